// Where the phone's buttons stand and how the player finds them: a button
// is there when one of that place and size is drawn this frame.
#include "phone_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "garage/hud/garage_hud.h"
#include "garage/hud/office_rules.h"
#include "phone_moves.h"

namespace lomberhal::career::phone {

namespace {
// Content rows from here down are the app's foot.
constexpr float FootRow = 300.0f;
constexpr float TallFootShift = 86.0f;
constexpr float WideFootShift = -8.0f;
// Two rectangles are the same button when their edges agree this closely.
constexpr float SameEdge = 0.5f;

// The phone's size in its own units, upright or on its side.
glm::vec2 PhoneSize(bool wide) { return wide ? glm::vec2{798, 396} : glm::vec2{342, 692}; }

glm::vec2 Middle(const engine::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

engine::Rect OnCanvas(const Player& p, const engine::Rect& phone) {
  const glm::vec2 a = p.PhoneToCanvas({phone.x, phone.y});
  const glm::vec2 b = p.PhoneToCanvas({phone.x + phone.w, phone.y + phone.h});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

bool Same(const engine::Rect& a, const engine::Rect& b) {
  return std::abs(a.x - b.x) < SameEdge && std::abs(a.y - b.y) < SameEdge && std::abs(a.w - b.w) < SameEdge &&
         std::abs(a.h - b.h) < SameEdge;
}

// A launcher cell as the home screen lays it out: centred at cx, its icon's
// top at cy, `side` tall, with its label under it.
engine::Rect Cell(float cx, float cy, float cell, float side) { return {cx - cell / 2 + 1, cy - 5, cell - 2, side + 30}; }
}  // namespace

Column ColumnOf(const Player& p) {
  const bool wide = p.PhoneIsWide();
  return wide ? Column{245, 15, 508, true} : Column{31, 88, 280, false};
}

// ---- Places on the phone ----------------------------------------------------------

engine::Rect ActButton(const Column& c, float row) {
  const float shift = row < FootRow ? 0.0f : c.wide ? WideFootShift : TallFootShift;
  return {c.x, c.y + row + shift, c.w, 38};
}

// A pair goes down on the tall phone whatever its row.
engine::Rect PairButton(const Column& c, float row, bool right) {
  const float shift = c.wide ? (row < FootRow ? 0.0f : WideFootShift) : TallFootShift;
  const float half = (c.w - 6.0f) / 2.0f;
  return {right ? c.x + half + 6.0f : c.x, c.y + row + shift, half, 38};
}

engine::Rect PlainButton(const Column& c, float row, float left, float width, float height) {
  return {c.x + left, c.y + row, width, height};
}

engine::Rect NextPage(const Column& c) {
  const engine::Rect row = ActButton(c, 319);
  return {c.x + c.w - 48, row.y, 48, 36};
}

engine::Rect TabButton(const Column& c, float row, bool right) {
  return {right ? c.x + c.w / 2 : c.x, c.y + row - 3, c.w / 2, 40};
}

engine::Rect ListRow(const Column& c, bool requests, int row) {
  const float top = c.y + (requests ? 112.0f : 90.0f) + (c.wide ? 54.0f : 60.0f) * static_cast<float>(row);
  return {c.x, top, c.w, 51};
}

engine::Rect BackKey(const Column& c) { return {c.x + c.w - 72, c.y + 22, 72, 35}; }

engine::Rect HomeHandle(bool wide) {
  const glm::vec2 size = PhoneSize(wide);
  const float x = size.x / 2 - 41, y = size.y - (wide ? 30.0f : 25.0f);
  return {x - 17, y - (wide ? 3.0f : 14.0f), 116, 29};
}

engine::Rect HomeClose(bool wide) {
  const float x = PhoneSize(wide).x - (wide ? 65.0f : 64.0f), y = wide ? 42.0f : 54.0f;
  return {x - 5, y - 5, 40, 40};
}

engine::Rect LauncherIcon(bool wide, Icon icon) {
  const auto index = static_cast<int>(icon);
  if (icon == Icon::Business) return wide ? Cell(706, 101, 91, 48) : Cell(77, 378, 94, 49);
  // The dock along the bottom holds the first four.
  const glm::vec2 size = PhoneSize(wide);
  const float dw = wide ? 458.0f : size.x - 48.0f;
  const float dx = (size.x - dw) / 2.0f, dy = size.y - (wide ? 126.0f : 150.0f);
  const float cell = (dw - 12.0f) / 4.0f;
  return Cell(dx + 6 + cell * (static_cast<float>(index) + 0.5f), dy + 9, cell, wide ? 48.0f : 51.0f);
}

// ---- Places on the canvas ---------------------------------------------------------

engine::Rect StreetPhoneKey(const Player& p) { return {p.CanvasSize().x - 64.0f, 5, 60, 66}; }

engine::Rect CallButton(const Player& p, bool right) {
  const glm::vec2 size = p.CanvasSize();
  const float cw = std::min(size.x - 24.0f, 348.0f);
  const float x = (size.x - cw) / 2.0f, y = (size.y - 174.0f) / 2.0f;
  const float bw = (cw - 44.0f) / 2.0f;
  return {right ? x + 28 + bw : x + 16, y + 120, bw, 39};
}

// ---- Seeing and tapping -----------------------------------------------------------

bool ShowsOnCanvas(const Player& p, const engine::Rect& canvas) {
  const std::vector<engine::Rect> buttons = p.Buttons();
  return std::any_of(buttons.begin(), buttons.end(), [&](const engine::Rect& b) { return Same(b, canvas); });
}

bool Shows(const Player& p, const engine::Rect& phone) { return ShowsOnCanvas(p, OnCanvas(p, phone)); }

bool TapOnCanvas(Player& p, const engine::Rect& canvas) {
  if (!ShowsOnCanvas(p, canvas)) return false;
  p.TapCanvas(Middle(canvas));
  return true;
}

bool Tap(Player& p, const engine::Rect& phone) { return TapOnCanvas(p, OnCanvas(p, phone)); }

bool OnStreet(const Player& p) { return ShowsOnCanvas(p, StreetPhoneKey(p)); }

bool CallRinging(const Player& p) { return ShowsOnCanvas(p, CallButton(p, false)); }

bool PhoneUp(const Player& p) { return !CallRinging(p) && Shows(p, HomeHandle(p.PhoneIsWide())); }

bool OnHomeScreen(const Player& p) { return PhoneUp(p) && Shows(p, HomeClose(p.PhoneIsWide())); }

bool InApp(const Player& p) { return PhoneUp(p) && Shows(p, BackKey(ColumnOf(p))); }

// ---- Roads through the phone --------------------------------------------------------

bool OpenApp(Player& p, Icon icon) {
  if (!OpenPhone(p)) return GiveUp(p);
  if (!Tap(p, LauncherIcon(p.PhoneIsWide(), icon)) || !InApp(p)) return GiveUp(p);
  return true;
}

bool OpenThread(Player& p, const Season& saved, std::int32_t jobId) {
  const Booking* job = saved.Find(jobId);
  if (job == nullptr) return false;
  const bool mail = job->ByMail();
  std::vector<Booking*> list;
  office::InboxList(saved, mail ? App::Mail : App::Calls, false, list);
  const auto it = std::find(list.begin(), list.end(), job);
  if (it == list.end()) return false;
  if (!OpenApp(p, mail ? Icon::Mail : Icon::Calls)) return false;
  const Column c = ColumnOf(p);
  const int index = static_cast<int>(it - list.begin());
  const int rows = office::RowsPerPage(false, c.wide);
  const int page = index / rows;
  for (int i = 0; i < page; ++i)
    if (!Tap(p, NextPage(c))) return GiveUp(p);
  // The list as saved must be the list shown: as many rows on the page.
  const int expected = std::min(rows, static_cast<int>(list.size()) - page * rows);
  int shown = 0;
  while (shown < rows && Shows(p, ListRow(c, false, shown))) ++shown;
  if (shown != expected) return GiveUp(p);
  // An open thread has no list rows left.
  if (!Tap(p, ListRow(c, false, index % rows)) || Shows(p, ListRow(c, false, 0))) return GiveUp(p);
  return true;
}

bool GiveUp(Player& p) {
  ClosePhone(p);
  return false;
}

}  // namespace lomberhal::career::phone
