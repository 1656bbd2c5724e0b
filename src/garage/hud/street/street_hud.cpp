// The walking overlay: the status card (day, clock, cash, reputation, the
// day's progress), the hint bar with the task line, the guide marker in the
// world, the pulsing marker over the tool board, the phone key and the zone
// hint.
//
//   overlay ....... Street, StatusCard, HintBar
//   task line ..... CurrentTaskLine (made again only when its inputs change)
//   markers ....... GuideMarker, GuideAnchor, BoardMarker
//   world points .. ToCanvas
//   buffers ....... Line
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/camera.h"
#include "engine/screen.h"
#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
constexpr engine::Color DayTrack{0.67f, 0.85f, 0.83f, 0.24f};
constexpr float MarkerLift = 1.05f;
constexpr float DockFloorLift = 0.09f;  // on the load floor behind the parked van
constexpr float MarkerRadius = 9.0f;
// The player's figure as the camera sees it: arms out, cap on.
constexpr float FigureHalfWidth = 0.32f, FigureHeight = 1.8f;

void AppendTwoDigits(std::string& out, std::int32_t v) {
  if (v >= 0 && v < 10) out += '0';
  out += std::to_string(v);
}
}  // namespace

std::string& GarageHud::Line(std::size_t i) {
  std::string& s = texts.panel[i];
  s.clear();
  return s;
}

// ---- Overlay ----------------------------------------------------------------------------

// The guide marker points into the world, so it lies under the cards: a
// place behind the status card or the hint bar never hides their text.
void GarageHud::Street() {
  const TaskLine& line = CurrentTaskLine();
  GuideMarker(line);
  const float cardBottom = StatusCard(std::min(w - 172.0f, 264.0f));
  BoardMarker();
  PhoneKey(w - 64.0f, 5.0f);
  const float hintWidth = std::min(w - 117.0f, 335.0f);
  const float hintBottom = HintBar(hintWidth, cardBottom + 5.0f, line);
  ZoneHint(hintWidth, hintBottom + 6.0f);
}

float GarageHud::TextRun(std::string_view value, float x, float y, float width, float height, int size,
                         engine::Color color, bool bold) {
  constexpr engine::Anchor left = engine::Anchor::MiddleLeft;
  const int shown = GrownSize(value, width, height, size, bold, left);
  Text(value, x, y, width, height, size, color, bold, left);
  return x + glass->Measure(value, StyleFor(shown, bold, left), 0.0f).x;
}

// At a larger text size the card grows with its type, as far as the phone
// key leaves room, and each figure moves along as far as the one before it
// reaches: a longer sum never runs into the star.
float GarageHud::StatusCard(float width) {
  const Season& s = view.State();
  const float g = typeGrowth;
  const auto X = [g](float x) { return 9.0f + (x - 9.0f) * g; };
  const auto Y = [g](float y) { return 8.0f + (y - 8.0f) * g; };
  const float room = std::max(width, w - 75.0f);
  const float card = std::min(width * g, room);
  const float right = 9.0f + card;
  const float gap = 4.0f * g;

  Surface(9, 8, card, 52 * g, Finish::Panel);
  Icon(Glyph::Sun, X(21), Y(15), 16 * g, Gold);
  std::string& day = Line(0);
  day += "DAG ";
  AppendTwoDigits(day, s.Day);
  const float dayEnd = TextRun(day, X(41), Y(12), 58 * g, 21 * g, 11, Mint, true);
  const float minute = std::isfinite(s.WorkMinutes) ? s.WorkMinutes : 0.0f;
  const float clock = std::max(X(99), dayEnd + gap);
  Text(Season::ClockText(static_cast<std::int32_t>(minute)), clock, Y(10), 54 * g, 24 * g, 16, Cream, true, engine::Anchor::MiddleLeft);
  Icon(Glyph::Wallet, X(22), Y(36), 14 * g, Mint);
  const float cashEnd = TextRun(Season::Money(s.Cash), X(42), Y(31), 91 * g, 23 * g, 15, Cream, true);
  const float star = std::max(X(128), cashEnd + gap);
  Icon(Glyph::Star, star, Y(36), 14 * g, Gold);
  std::string& rep = Line(1);
  rep += "Rep ";
  rep += std::to_string(s.Reputation);
  const float repX = star + 18 * g;
  Text(rep, repX, Y(32), std::max(0.0f, right - repX - 8), 22 * g, 13, Cream, true, engine::Anchor::MiddleLeft);
  const float f = std::clamp(minute / static_cast<float>(Season::DayMinutes), 0.0f, 1.0f);
  // The clock's mark at the bar's right end, the bar shortened to make room.
  const float mark = ClockMarkWidth();
  const float bar = card - 40 * g - (mark > 0 ? mark + 4 : 0.0f);
  Round(X(28), Y(56), bar, 2, DayTrack, 1);
  Round(X(28), Y(56), std::max(2.0f, bar * f), 2, Gold, 1);
  ClockMark(X(28) + bar + 4, Y(56) - 7, 10);
  return 8.0f + 52.0f * g;
}

// A larger text size makes the bar taller, so that a two-line task still
// takes the larger type.
float GarageHud::HintBar(float width, float top, const TaskLine& line) {
  const float height = 30.0f * typeGrowth, icon = 14.0f * typeGrowth, left = 27.0f + icon;
  Surface(10, top, width, height, Finish::Panel);
  Icon(line.target == guide::Counter ? Glyph::Return : Glyph::Pin, 21, top + (height - icon) / 2, icon, Gold);
  // A save problem outranks the notice, the notice outranks the task.
  std::string_view shown = task.hint;
  if (!view.SaveWarning().empty())
    shown = view.SaveWarning();
  else if (view.NoticeUntil() > Now())
    shown = view.Notice();
  else if (view.State().ClockPaused)
    shown = "Gepauzeerd · hervat via Instellingen";
  FitText(shown, left, top, width + 1 - left, height, 12, Cream, true, engine::Anchor::MiddleLeft);
  targets.push_back({{10, top - 1, width, height + 5}, Act([hud = this] { hud->OpenAgenda(); }), Named(Control::HintBar)});
  return top + height;
}

// ---- Task line --------------------------------------------------------------------------

const TaskLine& GarageHud::CurrentTaskLine() {
  const TaskLineInputs now = ReadTaskLineInputs(view);
  if (task.made && now == task.inputs) return task.line;
  task.inputs = now;
  task.made = true;
  ComposeTaskLine(view, task.line);

  const Season& s = view.State();
  task.hint.clear();
  task.hint += s.Eating() ? std::string_view("Lunch in je eigen keuken · verder om 13:00")
                         : std::string_view(task.line.text);
  const Booking* order = view.Order();
  if (task.line.target != guide::Counter && order != nullptr && order->DeadlineMinute > 0) {
    task.hint += "   ·   vóór ";
    task.hint += Season::ClockText(order->DeadlineMinute);
  }
  return task.line;
}

// ---- Markers ----------------------------------------------------------------------------

engine::SceneObject* GarageHud::GuideAnchor(int target, float& raise) const {
  raise = MarkerLift;
  const auto stop = [this](std::size_t i) { return i < view.Stops().size() ? view.Stops()[i] : nullptr; };
  engine::SceneObject* counter = view.CounterPoint();
  switch (target) {
    case guide::ToolBoard:
      return stop(0);
    case guide::FirstRack:
    case guide::FirstRack + 1:
    case guide::FirstRack + 2:
      return view.ShelfPoint(target - guide::FirstRack);
    case guide::Dock: {
      const Booking* order = view.Order();
      // A pickup order is handed over at the counter.
      if (order != nullptr && order->IsPickup) return counter;
      if (order != nullptr) {
        // Cases for a production go onto the load floor, not while the van is out.
        if (!view.VanParked()) return nullptr;
        raise = DockFloorLift;
      }
      return stop(4);
    }
    case guide::Counter:
      return counter;
    case guide::Site:
      return view.SiteTarget(view.State().ActiveProduction());
    default:
      return nullptr;
  }
}

// Kept on the screen: at its edge when the place lies beyond it. Over the
// player's figure it is drawn only once the player stands where its spot
// answers: a marker on the body says "you are there", so short of the spot
// the figure hides it, as it hides the floor behind it.
void GarageHud::GuideMarker(const TaskLine& line) {
  guideMarker.reset();
  const Season& s = view.State();
  if (line.target == guide::None || s.Finished || s.HideGuide || view.Overview() == nullptr) return;
  float raise = 0.0f;
  const engine::SceneObject* anchor = GuideAnchor(line.target, raise);
  if (anchor == nullptr) return;
  const engine::Camera& eye = *view.Overview();
  const glm::vec3 world = anchor->WorldPosition() + glm::vec3(0.0f, raise, 0.0f);
  const glm::vec3 screen = eye.WorldToScreen(world);
  const glm::vec2 p = CanvasOf(screen);
  const float x = std::clamp(p.x, 12.0f, std::max(12.0f, w - 12.0f));
  const float y = std::clamp(p.y, 12.0f, std::max(12.0f, h - 12.0f));
  if (OnPlayer({x, y}) && !AtGuidedSpot(line.target, anchor)) return;
  Round(x - 9, y - 9, 18, 18, Ink, 9);
  Round(x - 5, y - 5, 10, 10, Gold, 5);
  Round(x - 2, y - 2, 4, 4, Ink, 2);
  guideMarker = glm::vec2(x, y);
}

// The marker's disc touches the figure's outline on the screen.
bool GarageHud::OnPlayer(glm::vec2 marker) const {
  const engine::SceneObject* player = view.Player();
  if (player == nullptr) return false;
  const glm::vec3 foot = player->WorldPosition();
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 at = foot + glm::vec3((corner & 1) ? FigureHalfWidth : -FigureHalfWidth,
                                          (corner & 2) ? FigureHeight : 0.0f,
                                          (corner & 4) ? FigureHalfWidth : -FigureHalfWidth);
    const std::optional<glm::vec2> c = ToCanvas(at);
    if (!c) return false;
    lo = glm::min(lo, *c);
    hi = glm::max(hi, *c);
  }
  const glm::vec2 nearest = glm::clamp(marker, lo, hi);
  const glm::vec2 d = marker - nearest;
  return glm::dot(d, d) <= MarkerRadius * MarkerRadius;
}

// The player stands where the marked place answers: its prompt shows, and
// it is the marked place's (any shelf of the marked article; on site the
// production's own prompt).
bool GarageHud::AtGuidedSpot(int target, const engine::SceneObject* anchor) const {
  const std::optional<std::string_view> prompt = view.Prompt();
  if (!prompt || prompt->empty()) return false;
  if (target == guide::Site) return true;
  if (target >= guide::FirstRack && target < guide::FirstRack + 3)
    return view.Near() == static_cast<WorkSpot>(static_cast<int>(WorkSpot::Speaker) + target - guide::FirstRack);
  return view.NearbyPoint() == anchor;
}

void GarageHud::BoardMarker() {
  const Season& s = view.State();
  if (s.Finished || view.Stops().empty() || view.Stops()[0] == nullptr) return;
  const std::int64_t broken = std::accumulate(s.Broken.begin(), s.Broken.end(), std::int64_t{0});
  if (broken <= 0 || !Season::AtGarage(s.ActiveProduction())) return;
  const auto p = ToCanvas(view.Stops()[0]->WorldPosition() + glm::vec3(0.6f, 2.51f, 0.0f));
  if (!p || p->x < 13 || p->x > w - 13 || p->y < 13 || p->y > h - 13) return;
  const float x = p->x, y = p->y;
  // A slow pulse, about two thirds of a beat a second.
  const float a = static_cast<float>((std::sin(4.0 * Now()) * 0.5 + 0.5) * 0.42 + 0.17);
  Round(x - 14, y - 14, 28, 28, {1.0f, 0.63f, 0.12f, a}, 14);
  Round(x - 10, y - 10, 20, 20, Gold, 10);
  Text("!", x - 10, y - 11, 20, 22, 17, Ink, true, engine::Anchor::MiddleCenter);
}

// ---- World points -----------------------------------------------------------------------

// The camera's pixels may differ from the screen's (the renderer keeps
// them equal); the overlay works in the screen's.
glm::vec2 GarageHud::CanvasOf(glm::vec3 cameraPixel) const {
  const engine::Camera& eye = *view.Overview();
  const engine::Screen& screen = view.Screen();
  const glm::ivec2 view = eye.Viewport();
  const float sx = view.x > 0 ? static_cast<float>(screen.Width()) / static_cast<float>(view.x) : 1.0f;
  const float sy = view.y > 0 ? static_cast<float>(screen.Height()) / static_cast<float>(view.y) : 1.0f;
  return {(cameraPixel.x * sx - ox) / scale, (cameraPixel.y * sy - oy) / scale};
}

std::optional<glm::vec2> GarageHud::ToCanvas(glm::vec3 world) const {
  if (view.Overview() == nullptr) return std::nullopt;
  const glm::vec3 p = view.Overview()->WorldToScreen(world);
  if (!(p.z > 0.0f)) return std::nullopt;  // behind the camera
  return CanvasOf(p);
}

}  // namespace lomberhal
