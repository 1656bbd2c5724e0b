// The zone hint: a speech bubble over the work spot the player stands at,
// saying what can be done there; a tap on it acts as E would. It keeps clear
// of the top-left cards and the phone key, and draws nothing for a spot
// behind the camera or off the screen.
//
//   where ....... ZoneTarget, HintOffset
//   bubble ...... ZoneHint
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/mover.h"
#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
constexpr float BoxHeight = 31.0f;
constexpr int PlainSize = 13;
constexpr float IconSize = 13.0f;

struct SpotHint {
  WorkSpot spot;
  glm::vec3 offset;
};
// Where above each spot's point the bubble points (the shelves apart: they
// face another way in the expanded garage).
constexpr std::array<SpotHint, 6> Offsets{{
    {WorkSpot::RepairBench, {0.58f, 1.78f, 0.0f}},
    {WorkSpot::Dock, {0.0f, 0.22f, 0.0f}},
    {WorkSpot::PlanningTable, {-0.7f, 1.23f, 0.12f}},
    {WorkSpot::Pickup, {-1.02f, 1.5f, 0.0f}},
    {WorkSpot::HomeOffice, {0.0f, 1.23f, 1.05f}},
    {WorkSpot::Kitchen, {0.67f, 1.12f, 0.42f}},
}};
constexpr glm::vec3 OtherOffset{0.0f, 1.18f, 0.0f};

Glyph SpotGlyph(WorkSpot spot) {
  switch (spot) {
    case WorkSpot::RepairBench:
      return Glyph::Tool;
    case WorkSpot::Pickup:
      return Glyph::Return;
    case WorkSpot::PlanningTable:
      return Glyph::Book;
    default:
      return Glyph::Pin;
  }
}
}  // namespace

engine::SceneObject* GarageHud::ZoneTarget() const {
  const Booking* job = view.State().ActiveProduction();
  if (job != nullptr && job->OnSite()) return view.SiteTarget(job);
  return view.NearbyPoint();
}

glm::vec3 GarageHud::HintOffset() const {
  const WorkSpot near = view.Near();
  if (near == WorkSpot::Speaker || near == WorkSpot::Lamp || near == WorkSpot::StageDeck)
    return view.UsesLongShelves() ? glm::vec3(0.72f, 1.38f, 0.0f) : glm::vec3(0.0f, 1.38f, 0.74f);
  for (const SpotHint& h : Offsets)
    if (h.spot == near) return h.offset;
  return OtherOffset;
}

void GarageHud::ZoneHint(float hintWidth, float cardsBottom) {
  const std::optional<std::string_view> prompt = view.Prompt();
  if (!prompt || prompt->empty()) return;
  engine::SceneObject* target = ZoneTarget();
  if (target == nullptr) return;
  const auto anchor = ToCanvas(target->WorldPosition() + HintOffset());
  if (!anchor || anchor->x < 0 || anchor->x > w || anchor->y < 0 || anchor->y > h) return;
  const float ax = anchor->x, ay = anchor->y;

  if (!zone.styled) {
    zone.text.font = font;
    zone.text.fontSize = PlainSize;
    zone.text.bold = true;
    zone.text.anchor = engine::Anchor::MiddleCenter;
    zone.text.color = Cream;
    zone.styled = true;
  }
  // Measured once per new text or text size; at a larger size the bubble
  // grows with its text, as far as the screen is wide.
  const int asked = static_cast<int>(std::lround(static_cast<float>(PlainSize) * typeGrowth));
  if (*prompt != zone.label || zone.width <= 0.0f || zone.asked != asked) {
    zone.label.assign(prompt->data(), prompt->size());
    zone.asked = asked;
    zone.text.fontSize = asked;
    zone.width = glass->Measure(zone.label, zone.text, 0.0f).x;
    while (zone.text.fontSize > PlainSize && zone.width + 19.0f + IconSize * typeGrowth > w - 12.0f) {
      --zone.text.fontSize;
      zone.width = glass->Measure(zone.label, zone.text, 0.0f).x;
    }
  }
  zone.point = target;
  const float g = static_cast<float>(zone.text.fontSize) / static_cast<float>(PlainSize);
  const float box = BoxHeight * g, icon = IconSize * g;
  const float bw = std::ceil(zone.width) + 19.0f + icon;

  // The bubble leans away from the player so that it never covers them.
  engine::SceneObject* const walking = view.Player();
  const glm::vec3 player = walking != nullptr ? walking->WorldPosition() : glm::vec3(0.0f);
  const auto seen = ToCanvas(player + glm::vec3(0.0f, 1.35f, 0.0f));
  const bool playerLeft = seen && seen->x < ax;
  float x = playerLeft ? ax - 0.16f * bw : ax - 0.84f * bw;
  x = std::clamp(x, 6.0f, std::max(6.0f, w - bw - 6.0f));

  const bool underCard = x < hintWidth + 14.0f;
  float lowest = underCard ? cardsBottom : 6.0f;
  if (x + bw > w - 70.0f) lowest = underCard ? cardsBottom : 76.0f;  // the phone key

  float top = ay - box - 8.0f;
  const bool below = top < lowest;
  if (below) top = std::max(lowest, ay + 8.0f);
  if (top + box > h - 5.0f) return;

  const float tipX = std::clamp(ax, x + 14.0f, x + bw - 14.0f) - 7.0f;
  glass->SpeechTip({tipX, below ? top - 8.0f : top + box - 1.0f, 14, 9}, below);
  Surface(x, top, bw, box, Finish::Panel);
  Icon(SpotGlyph(view.Near()), x + 8, top + (box - icon) / 2, icon, Gold);
  glass->Label({x + 11 + icon, top, bw - 16 - icon, box}, zone.label, zone.text);

  // Acts only on what the player saw: the same place and the same offer.
  targets.push_back({{x, top + box / 2 - 22.0f, bw, std::max(44.0f, box + 13.0f)}, Act([hud = this] {
                       const std::optional<std::string_view> now = hud->view.Prompt();
                       if (hud->ZoneTarget() == hud->zone.point && now && *now == hud->zone.label) hud->cmd.Interact();
                     }),
                     Named(Control::ZoneHint)});
}

}  // namespace lomberhal
