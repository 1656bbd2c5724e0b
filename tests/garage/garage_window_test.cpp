// The stand-in garage played as a player plays it, in an offscreen window:
// a finger on "Spelen" while the window turns, a quick double tap, and staff
// who work on while the game is closed for half a minute.
#include <gtest/gtest.h>

#include "garage_window.h"
#include "model/season.h"
#include "shift_rig.h"

namespace lomberhal::testing {
namespace {

TEST(GarageWindowPlay, AFingerHeldWhileTheWindowTurnsPlaysNothingATapAfterwardsDoes) {
  TempFolder data;
  GarageWindow window(data.Path(), 1280, 800);
  const glm::vec2 wide = window.PlayButton();
  window.run->FingerDown(1, wide.x, wide.y);
  EXPECT_EQ(window.shift->TapFinger(), 1);
  window.run->Resize(800, 1280);
  EXPECT_EQ(window.shift->TapFinger(), -1);  // let go in the frame the screen turned
  window.run->FingerUp(1, wide.x, wide.y);
  EXPECT_TRUE(window.shift->OnTitle());
  EXPECT_FLOAT_EQ(window.shift->Hud()->W(), 400.0f);

  window.run->Frames(1);
  const glm::vec2 tall = window.PlayButton();
  EXPECT_NE(tall, wide);
  window.run->Tap(tall.x, tall.y);
  EXPECT_FALSE(window.shift->OnTitle());
  EXPECT_TRUE(window.run->Screenshot(ShotsFolder() / "play-stand-in-tall.png"));
}

TEST(GarageWindowPlay, ACancelledFingerOnSpelenPlaysNothing) {
  TempFolder data;
  GarageWindow window(data.Path(), 1280, 800);
  const glm::vec2 play = window.PlayButton();
  window.run->FingerDown(4, play.x, play.y);
  window.run->FingerCancel(4);
  window.run->Frames(2);
  EXPECT_TRUE(window.shift->OnTitle());
}

TEST(GarageWindowPlay, StaffWorkOnWhileTheGameIsClosedAndReportWhenItComesBack) {
  TempFolder data;
  {
    FilePreferences earlier(data.Path() / "preferences.json");
    Season s = SeasonWithCash(2500);
    s.Employees = 1;
    s.OfflineShift = true;
    ASSERT_TRUE(WriteSlot(earlier, s));
  }
  std::int64_t left = 0;
  {
    GarageWindow first(data.Path(), 1280, 800);
    first.run->PressKey(engine::Key::Return);
    ASSERT_FALSE(first.shift->OnTitle());
    first.run->Quit();
    left = ReadSlot(FilePreferences(data.Path() / "preferences.json"), Slot)->AwaySinceUtc;
    ASSERT_NE(left, 0);
  }
  const float before = ReadSlot(FilePreferences(data.Path() / "preferences.json"), Slot)->WorkMinutes;
  // Half a minute later the player starts the game again.
  GarageWindow second(data.Path(), 1280, 800, left + 30LL * 10'000'000LL);
  EXPECT_EQ(second.shift->State.AwaySinceUtc, left);  // the title screen runs no shift
  const glm::vec2 play = second.PlayButton();
  second.run->Click(play.x, play.y);
  ASSERT_FALSE(second.shift->OnTitle());
  EXPECT_EQ(second.shift->State.AwaySinceUtc, 0);
  EXPECT_GE(second.shift->State.WorkMinutes - before, 75.0f);
  EXPECT_LT(second.shift->State.WorkMinutes - before, 76.0f);
  EXPECT_EQ(second.shift->Notice, second.shift->State.LastShiftReport);
  EXPECT_EQ(ReadSlot(*second.preferences, Slot)->AwaySinceUtc, 0);
}

}  // namespace
}  // namespace lomberhal::testing
