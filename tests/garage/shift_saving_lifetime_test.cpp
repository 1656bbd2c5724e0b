// The shift's saving and lifecycle parts on their own: the season's home in
// an in-memory preference store, the save count and the autosave's timer;
// started and closed once, focus and pause, the clock frame left out after
// a change, the frame's real time and the world hidden behind the title.
#include <gtest/gtest.h>

#include "garage/world/shift_lifetime.h"
#include "garage/world/shift_saving.h"
#include "memory_preferences.h"
#include "model/season.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {
namespace {

TEST(ShiftSaving, OpensTheSlotSavesIntoItAndCountsTheSaves) {
  MemoryPreferences preferences;
  ShiftSaving saving(preferences);
  EXPECT_EQ(&saving.Preferences(), &preferences);
  EXPECT_FALSE(saving.IsOpen());
  saving.Save(Season::New(5));  // nothing to save into yet
  EXPECT_EQ(saving.Count(), 0);
  EXPECT_EQ(saving.Message(), "");

  const SavePlatform& platform = saving.OwnPlatform(SavePlatform{});
  EXPECT_FALSE(platform.windows);
  Season season = saving.Open(platform, 77);
  ASSERT_TRUE(saving.IsOpen());
  EXPECT_NE(saving.Keeper(), nullptr);
  EXPECT_EQ(saving.Message(), "");
  EXPECT_EQ(season.Day, 1) << "no slot yet: a new season";

  season.Cash = 4321;
  EXPECT_FALSE(saving.Autosave(11.9));
  EXPECT_TRUE(saving.Autosave(0.1)) << "due after 12 seconds of running clock";
  saving.Save(season);
  EXPECT_EQ(saving.Count(), 1);
  EXPECT_EQ(saving.Timer(), 0.0) << "a save starts the autosave again";
  const auto stored = ReadSlot(preferences, Slot);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Cash, 4321);

  ShiftSaving again(preferences);
  EXPECT_EQ(again.Open(SavePlatform{}, 78).Cash, 4321) << "read back";
  saving.Close();
}

TEST(ShiftLifetime, StartsAndEndsOnce) {
  ShiftLifetime life;
  EXPECT_FALSE(life.Live());
  EXPECT_TRUE(life.Begin());
  EXPECT_FALSE(life.Begin());
  EXPECT_TRUE(life.Live());
  EXPECT_TRUE(life.End());
  EXPECT_FALSE(life.End());
  EXPECT_FALSE(life.Live());
  EXPECT_TRUE(life.Started());
  EXPECT_TRUE(life.Closed());
}

TEST(ShiftLifetime, AChangeOfFocusOrPauseLeavesOneClockFrameOut) {
  ShiftLifetime life;
  EXPECT_TRUE(life.Present());
  EXPECT_TRUE(life.TakeClockFrame());
  life.Focus(false);
  EXPECT_FALSE(life.Present());
  EXPECT_FALSE(life.HasFocus());
  EXPECT_TRUE(life.SkipsClockFrame());
  EXPECT_FALSE(life.TakeClockFrame());
  EXPECT_TRUE(life.TakeClockFrame()) << "one frame only";
  life.Focus(true);
  life.Pause(true);
  EXPECT_TRUE(life.Suspended());
  EXPECT_FALSE(life.Present());
  EXPECT_FALSE(life.TakeClockFrame());
  life.Pause(false);
  EXPECT_TRUE(life.Present());
  life.SkipClockFrame();
  EXPECT_FALSE(life.TakeClockFrame());
}

TEST(ShiftLifetime, TheFrameTimeStartsAtZeroAndNeverRunsBack) {
  ShiftLifetime life;
  EXPECT_EQ(life.NextFrame(10.0), 0.0);
  EXPECT_DOUBLE_EQ(life.NextFrame(10.25), 0.25);
  EXPECT_DOUBLE_EQ(life.FrameDelta(), 0.25);
  EXPECT_EQ(life.NextFrame(9.0), 0.0) << "a clock that went back";
  EXPECT_DOUBLE_EQ(life.NextFrame(9.5), 0.5);
}

TEST(ShiftLifetime, TheHiddenWorldGetsItsOwnLayersBack) {
  ShiftLifetime life;
  std::uint32_t mask = 0x35u;
  life.HideWorld(true, mask);
  EXPECT_EQ(mask, 0u);
  EXPECT_TRUE(life.WorldHidden());
  life.HideWorld(true, mask);  // already hidden: the kept layers stay
  life.HideWorld(false, mask);
  EXPECT_EQ(mask, 0x35u);
  EXPECT_FALSE(life.WorldHidden());
  life.HideWorld(false, mask);
  EXPECT_EQ(mask, 0x35u);
}

}  // namespace
}  // namespace lomberhal::testing
