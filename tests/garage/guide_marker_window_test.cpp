// The guide marker in the real garage, walked to as a player would: with the
// keys and the mover's collision, from in front of the place and from both
// sides, until the marker lies on the player's figure on the screen. Where
// it does, the spot answers: its prompt shows. And the marker never lies
// over the status card or the hint bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/camera.h"
#include "engine/headless.h"
#include "engine/mesh.h"
#include "engine/mover.h"
#include "garage/world/garage_binding.h"
#include "garage/world/garage_shift.h"
#include "garage/world/pickup_bay.h"
#include "garage_window.h"
#include "office_builders.h"
#include "shift_rig.h"
#include "store/garage_slot.h"
#include "walking_keys.h"

namespace lomberhal::testing {
namespace {

// The figure's outline on the canvas: the screen box of every mesh drawn
// under the player's body.
struct Box {
  glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
  bool Empty() const { return lo.x > hi.x; }
};
void AddMeshes(const GarageHud& hud, const engine::SceneObject& o, Box& box) {
  if (!o.active) return;
  if (const auto* r = o.Get<engine::MeshRenderer>(); r != nullptr && r->enabled && r->mesh) {
    const glm::mat4 m = o.WorldMatrix();
    for (int c = 0; c < 8; ++c) {
      const glm::vec3 local((c & 1) ? r->mesh->boundsMax.x : r->mesh->boundsMin.x,
                            (c & 2) ? r->mesh->boundsMax.y : r->mesh->boundsMin.y,
                            (c & 4) ? r->mesh->boundsMax.z : r->mesh->boundsMin.z);
      if (const auto p = hud.ToCanvas(glm::vec3(m * glm::vec4(local, 1.0f)))) {
        box.lo = glm::min(box.lo, *p);
        box.hi = glm::max(box.hi, *p);
      }
    }
  }
  for (const engine::SceneObject* child : o.Children()) AddMeshes(hud, *child, box);
}

struct MarkerWindow : StoredSeason {
  GarageWindow window;
  engine::Headless* run = window.run.get();
  GarageShift& g = *window.shift;
  WalkingKeys keys{run};

  explicit MarkerWindow(const Season& season, int width = 1280, int height = 800)
      : StoredSeason(season), window(data.Path(), width, height, engine::kFakeUtcStart, BuildGarage) {
    run->PressKey(engine::Key::Return);
    run->Wait(0.4);
  }
  glm::vec3 At() const { return g.walker->Owner()->WorldPosition(); }

  // The marker's disc (radius 9) touches the figure's outline.
  bool MarkerOnPlayer() const {
    const std::optional<glm::vec2> m = g.Hud()->GuideMarkerAt();
    if (!m) return false;
    Box box;
    AddMeshes(*g.Hud(), *g.scene.body, box);
    if (box.Empty()) return false;
    const glm::vec2 d = *m - glm::clamp(*m, box.lo, box.hi);
    return glm::dot(d, d) <= 81.0f;
  }

  void Stop() { keys.Stop(); }
  // Walks with the keys towards a floor point until the marker lies on the
  // figure (true), or the player got there or stuck without it (false).
  bool WalkUntilCovered(glm::vec2 target) {
    glm::vec2 last(At().x, At().z);
    int still = 0;
    for (int frame = 0; frame < 600; ++frame) {
      if (MarkerOnPlayer()) {
        Stop();
        return true;
      }
      const glm::vec3 at = At();
      const glm::vec2 to = target - glm::vec2(at.x, at.z);
      if (glm::length(to) < 0.05f) break;
      still = glm::length(glm::vec2(at.x, at.z) - last) < 0.001f ? still + 1 : 0;
      if (still > 20) break;
      last = {at.x, at.z};
      keys.Toward(to, *g.overview);
      run->Frames(1);
    }
    Stop();
    run->Frames(1);
    return MarkerOnPlayer();
  }
};

// ---- The places the guide points at ---------------------------------------------------------

Season WithOrder(std::vector<std::int32_t> kit, std::vector<std::int32_t> loaded, bool pickup) {
  Season s = OfficeSeason(3);
  s.WorkMinutes = 120.0f;
  Booking& j = AddRequest(s, 11, pickup);
  j.Kit = std::move(kit);
  j.Loaded = std::move(loaded);
  j.Stage = Stage::Booked;
  j.PlannedDay = 3;
  j.ServiceDay = 3;
  j.Due = 4;
  j.PickupMinute = 400;
  return s;
}
Season ToolBoardWithSpeaker() {
  Season s = OfficeSeason(3);
  s.WorkMinutes = 120.0f;
  s.HandItem = 1;
  return s;
}

struct MarkedPlace {
  const char* name;
  Season (*season)();
  engine::SceneObject* (*anchor)(GarageShift&);
};

const MarkedPlace kPlaces[] = {
    {"tool board", ToolBoardWithSpeaker, [](GarageShift& g) { return g.stops[0]; }},
    {"speaker shelf", [] { return WithOrder({1, 0, 0}, {0, 0, 0}, false); },
     [](GarageShift& g) { return g.ShelfPoint(0); }},
    {"spot shelf", [] { return WithOrder({0, 1, 0}, {0, 0, 0}, false); },
     [](GarageShift& g) { return g.ShelfPoint(1); }},
    {"stage deck shelf", [] { return WithOrder({0, 0, 1}, {0, 0, 0}, false); },
     [](GarageShift& g) { return g.ShelfPoint(2); }},
    {"dock", [] { return WithOrder({1, 0, 0}, {1, 0, 0}, false); }, [](GarageShift& g) { return g.stops[4]; }},
    {"pickup counter", [] { return WithOrder({1, 0, 0}, {1, 0, 0}, true); },
     [](GarageShift& g) { return g.pickup != nullptr ? g.pickup->handover : nullptr; }},
};

TEST(GuideMarkerWindow, WhereTheMarkerLiesOnThePlayerTheSpotAnswers) {
  for (const MarkedPlace& place : kPlaces) {
    SCOPED_TRACE(place.name);
    // A small window of the wide canvas (400 units high): the same marker
    // and figure in canvas units, a quarter of the pixels to draw.
    MarkerWindow win(place.season(), 640, 400);
    engine::SceneObject* anchor = place.anchor(win.g);
    ASSERT_NE(anchor, nullptr);
    const glm::vec3 p = anchor->WorldPosition();
    const glm::vec3 f = win.g.overview->Forward(), r = win.g.overview->Right();
    const glm::vec2 toward = glm::normalize(glm::vec2(f.x, f.z)), aside = glm::normalize(glm::vec2(r.x, r.z));
    const glm::vec2 spot(p.x, p.z);
    // From in front of the place (the camera's side) and from either side.
    const glm::vec2 starts[] = {spot - toward * 3.2f, spot - toward * 2.0f + aside * 2.6f,
                                spot - toward * 2.0f - aside * 2.6f};
    int covered = 0;
    for (const glm::vec2 start : starts) {
      win.g.walker->Teleport({start.x, 0.08f, start.y});
      win.run->Wait(0.2);
      if (win.MarkerOnPlayer()) continue;  // a start that stands in the place already tells nothing
      if (!win.WalkUntilCovered(spot)) continue;
      if (++covered == 1 && &place == &kPlaces[4])
        EXPECT_TRUE(win.run->Screenshot(ShotsFolder() / "guide-marker-dock-640x400.png"));
      EXPECT_FALSE(win.g.Prompt().value_or("").empty())
          << "from " << start.x << "," << start.y << " the marker covers the player at " << win.At().x << ","
          << win.At().z << " but nothing answers";
    }
    EXPECT_GE(covered, 1) << "walking there, the marker never came onto the player";
  }
}

// The task line's place behind the status card: the card's text stays on
// top, and the hint bar's.
TEST(GuideMarkerWindow, TheMarkerLiesUnderTheStatusCardAndTheHintBar) {
  MarkerWindow win(WithOrder({1, 0, 0}, {0, 0, 0}, false), 720, 1280);
  GarageHud& hud = *win.g.Hud();
  // Down the street, left of the garage, the speaker shelf lies above the
  // top of the screen. Standing nearer and nearer, its marker comes down
  // the screen until it stands in the hint bar's middle row.
  const engine::Rect bar{10, 65, std::min(hud.W() - 117.0f, 335.0f), 30};
  const glm::vec3 f = win.g.overview->Forward();
  const glm::vec2 ahead = glm::normalize(glm::vec2(f.x, f.z));
  for (float k = 1.0f; k < 6.0f; k += 0.1f) {
    win.g.walker->Teleport({-8.3f + ahead.x * k, 0.08f, -8.6f + ahead.y * k});
    win.run->Wait(0.8);
    const std::optional<glm::vec2> at = hud.GuideMarkerAt();
    if (at && bar.Contains(*at) && at->y > 76.0f && at->y < 84.0f) break;
  }
  const std::optional<glm::vec2> m = hud.GuideMarkerAt();
  ASSERT_TRUE(m.has_value());
  ASSERT_TRUE(bar.Contains(*m) && m->y > 72.0f && m->y < 88.0f) << m->x << "," << m->y;
  EXPECT_TRUE(win.run->Screenshot(ShotsFolder() / "guide-marker-under-cards-720x1280.png"));
  // The marker's gold ring does not show there: the bar is drawn over it.
  const glm::vec2 px = win.window.Pixel(*m + glm::vec2(3.5f, 0.0f));
  const engine::Rgba8 seen = win.run->Pixel(static_cast<int>(px.x), static_cast<int>(px.y));
  EXPECT_FALSE(Near(seen, engine::Rgba8{255, 209, 137, 255}, 40)) << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
}

}  // namespace
}  // namespace lomberhal::testing
