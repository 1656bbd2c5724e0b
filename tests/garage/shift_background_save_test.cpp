// The shift's saves written behind the game: a save hands the season over
// and the frame goes on, while leaving (the system's pause, focus lost, a
// quit) waits until every save is on the disk, in either home of the
// season; a write that fails shows the device's text once it has ended,
// and the next good save writes everything and clears it. A hook on the
// writer thread stands in for a slow disk.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "common/temp_folder.h"
#include "engine/keys.h"
#include "garage_window.h"
#include "shift_rig.h"
#include "store/background_save.h"
#include "store/season_store.h"

namespace lomberhal::testing {
namespace {

void SlowDisk() { std::this_thread::sleep_for(std::chrono::milliseconds(150)); }

struct SlowWrites {
  SlowWrites() { store::BackgroundSave::SetBeforeEachWrite(SlowDisk); }
  ~SlowWrites() { store::BackgroundSave::SetBeforeEachWrite(nullptr); }
};

std::int32_t CashOnDisk(const std::filesystem::path& data) {
  const auto slot = ReadSlot(FilePreferences(data / "preferences.json"), Slot);
  return slot ? slot->Cash : -1;
}

struct Leaving {
  const char* name;
  std::function<void(engine::Headless&)> leave;
  bool endsTheGame = false;  // the shift is gone afterwards
};

TEST(BackgroundSave, LeavingWaitsUntilTheSaveOnItsWayIsOnTheDisk) {
  const Leaving cases[] = {
      {"the system's pause", [](engine::Headless& run) { run.Pause(); }},
      {"focus lost", [](engine::Headless& run) { run.FocusLost(); }},
      {"a quit", [](engine::Headless& run) { run.Quit(); }, true},
  };
  for (const Leaving& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder data;
    GarageWindow w(data.Path(), 1280, 800);
    w.run->PressKey(engine::Key::Return);
    ASSERT_FALSE(w.shift->OnTitle());
    SlowWrites slow;
    w.shift->State.Cash = 4321;
    const int saves = w.shift->SaveCount();
    const auto before = std::chrono::steady_clock::now();
    w.shift->Save();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100)) << "the save waited for the disk";
    EXPECT_EQ(w.shift->SaveCount(), saves + 1);
    c.leave(*w.run);
    EXPECT_EQ(CashOnDisk(data.Path()), 4321);
    if (!c.endsTheGame) {
      EXPECT_EQ(w.shift->SaveWarning, "");
    }
  }
}

TEST(BackgroundSave, OnWindowsThePauseWaitsForTheSeasonFileToo) {
  TempFolder desktop, data;
  ShiftRig rig;
  rig.platform = {true, desktop.Path(), data.Path()};
  GarageShift& shift = rig.Start();
  rig.EnterPlay();
  SlowWrites slow;
  shift.State.Cash = 8642;
  shift.Save();
  shift.OnPause(true);
  SeasonStore reader(desktop.Path());  // the game holds the lock: it only reads
  const auto stored = reader.Read(desktop.Path() / "seizoen.xml");
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->Cash, 8642);
  EXPECT_EQ(shift.SaveWarning, "");
  EXPECT_EQ(rig.preferences.writes, 0) << "the slot is not the Windows home";
}

TEST(BackgroundSave, AFailedWriteShowsTheDevicesTextAndTheNextGoodSaveWritesEverything) {
  TempFolder data;
  GarageWindow w(data.Path(), 1280, 800);
  w.run->PressKey(engine::Key::Return);
  GarageShift& shift = *w.shift;
  // A folder where the save must keep the previous file: every write fails.
  std::filesystem::create_directory(data.Path() / "preferences.json.bak");
  shift.State.Cash = 777;
  shift.Save();
  // The outcome shows in the frames after the write has ended.
  auto framesUntil = [&](auto&& done) {
    for (int frame = 0; frame < 400 && !done(); ++frame) {
      w.run->Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  framesUntil([&] { return !shift.SaveWarning.empty(); });
  EXPECT_EQ(shift.SaveWarning, "Je apparaat kon de voortgang niet opslaan.");
  EXPECT_EQ(shift.State.Cash, 777) << "the season in play is untouched";
  EXPECT_NE(CashOnDisk(data.Path()), 777);

  std::filesystem::remove(data.Path() / "preferences.json.bak");
  shift.State.Cash = 778;
  shift.Save();
  framesUntil([&] { return shift.SaveWarning.empty(); });
  EXPECT_EQ(shift.SaveWarning, "");
  shift.SettleSaves();
  EXPECT_EQ(CashOnDisk(data.Path()), 778);
}

}  // namespace
}  // namespace lomberhal::testing
