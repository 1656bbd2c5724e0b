// One short walk through the real garage in an offscreen window, played with
// the keys and a finger as a player would: from the spawn to the spot shelf,
// take a spot and put it back, out of the front and along to the dock. Screenshots of
// the shelf and the dock in a wide and a tall window go to
// garage_screenshots/ in the test folder.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera.h"
#include "engine/headless.h"
#include "engine/mover.h"
#include "garage/world/garage_binding.h"
#include "garage/world/garage_shift.h"
#include "garage_window.h"
#include "shift_rig.h"
#include "store/garage_slot.h"
#include "walking_keys.h"

namespace lomberhal::testing {
namespace {

struct WalkWindow {
  TempFolder data;
  GarageWindow window{data.Path(), 1280, 800, engine::kFakeUtcStart, BuildGarage};
  engine::Headless* run = window.run.get();
  GarageShift* shift = window.shift;
  WalkingKeys keys{run};

  glm::vec3 At() const { return shift->walker->Owner()->WorldPosition(); }


  // Walks with the keys towards a floor point; false if it was not reached.
  bool WalkTo(glm::vec2 target, float within = 0.25f) {
    for (int frame = 0; frame < 400; ++frame) {
      const glm::vec3 at = At();
      const glm::vec2 to = target - glm::vec2(at.x, at.z);
      if (glm::length(to) < within) {
        Stop();
        return true;
      }
      keys.Toward(to, *shift->overview);
      run->Frames(1);
    }
    Stop();
    return false;
  }
  void Stop() {
    keys.Stop();
    run->Wait(0.3);  // the camera catches up
  }
  void Shot(const char* name) { EXPECT_TRUE(run->Screenshot(ShotsFolder() / name)) << name; }
};

TEST(WorldWalkWindow, FromTheSpawnToAShelfAndBackThenToTheDock) {
  WalkWindow win;
  win.run->PressKey(engine::Key::Return);
  win.run->Wait(0.4);
  GarageShift& g = *win.shift;
  ASSERT_FALSE(g.OnTitle());

  ASSERT_TRUE(win.WalkTo({-3.8f, 3.1f})) << win.At().x << "," << win.At().z;
  EXPECT_EQ(g.Near, WorkSpot::Lamp);
  ASSERT_TRUE(g.Prompt().has_value());
  EXPECT_EQ(*g.Prompt(), "LED-spot meenemen");
  win.Shot("garage-walk-shelf-1280x800.png");
  win.run->PressKey(engine::Key::E);
  EXPECT_EQ(g.State.HandItem, 2);
  EXPECT_EQ(*g.Prompt(), "Terugzetten in rek");
  win.run->Resize(720, 1280);
  win.run->Wait(0.5);
  win.Shot("garage-walk-shelf-720x1280.png");
  win.run->PressKey(engine::Key::E);
  EXPECT_EQ(g.State.HandItem, 0);
  EXPECT_EQ(g.Notice, "Weer terug in het rek.");

  // A thumb on the glass, pulled down: the player walks back towards the camera.
  const glm::vec3 before = win.At();
  win.run->FingerDown(5, 360, 900);
  win.run->FingerMove(5, 360, 980);
  EXPECT_EQ(g.StickFinger(), 5);
  EXPECT_LT(g.StickValue().y, -0.9f);
  win.run->Wait(0.4);
  win.run->FingerUp(5, 360, 980);
  EXPECT_EQ(g.StickValue(), glm::vec2(0.0f));
  const glm::vec3 back = before - win.At();
  EXPECT_GT(glm::dot(glm::vec2(back.x, back.z), glm::normalize(glm::vec2(g.overview->Forward().x, g.overview->Forward().z))),
            1.0f)
      << "walked back about 1.7 units";

  ASSERT_TRUE(win.WalkTo({-2.0f, 0.6f})) << win.At().x << "," << win.At().z;
  ASSERT_TRUE(win.WalkTo({-1.2f, -1.2f})) << win.At().x << "," << win.At().z;
  ASSERT_TRUE(win.WalkTo({1.25f, -1.0f})) << win.At().x << "," << win.At().z;
  EXPECT_EQ(g.Near, WorkSpot::Dock);
  win.Shot("garage-walk-dock-720x1280.png");
  win.run->Resize(1280, 800);
  win.run->Wait(0.5);
  win.Shot("garage-walk-dock-1280x800.png");
  win.run->PressKey(engine::Key::E);
  EXPECT_EQ(g.Notice, "Open Mail of Telefoon en neem een aanvraag aan.");

  // Every action was saved: the slot holds the spot back on its shelf.
  const std::optional<Season> stored = ReadSlot(*win.window.preferences, Slot);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->HandItem, 0);
}

}  // namespace
}  // namespace lomberhal::testing
