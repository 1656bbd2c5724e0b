// The offline shift as a player meets it, through the driver program in
// processes of their own: the staff work the hours the game was closed, up
// to the day's end or a customer's return, and the report is told when it
// comes back; a restart with no time passed gives no work; and losing focus
// saves, marking the player away only when no decision waits on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/game_process.h"
#include "common/temp_folder.h"
#include "engine/clock.h"
#include "garage_window.h"
#include "model/season.h"
#include "pickup_rig.h"
#include "shift_rig.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {
namespace {

#ifdef LOMBERHAL_DRIVER

constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::string_view Morning = "2026-03-02T08:00:00Z";
constexpr std::string_view ThreeHoursLater = "2026-03-02T11:00:00Z";
// From the title screen into play, as a player starts the shift.
constexpr std::string_view EnterPlay = "frames 2\nkey return\nwait 0.4\n";

std::int64_t Ticks(std::string_view utc) { return *engine::UtcTicksFromText(utc); }

// What the game stored: the current slot and the one before it (every save
// turns the current slot into the previous one).
struct Stored {
  std::optional<Season> now, before;
};

// One run of the driver on the garage in the data folder, its script in a
// file beside the season, and what the game stored by the end of it.
Stored PlayGarage(const std::filesystem::path& data, std::string_view utc, std::string_view script,
                  std::string_view size = "1280x800") {
  const std::filesystem::path file = data / "script.txt";
  std::ofstream(file, std::ios::binary) << script;
  GameProcess driver(
      LOMBERHAL_DRIVER,
      {"--scene", "garage", "--data-dir", data.string(), "--seed", "41", "--utc",
       std::string(utc), "--size", std::string(size), "--out", ShotsFolder().string(), file.string()},
      OffscreenEnvironment());
  if (!driver.Started()) {
    ADD_FAILURE() << "the driver did not start";
    return {};
  }
  // Its error output is read only once it has ended: a running driver holds the pipe open.
  const int exit = driver.WaitForExit(600);
  if (exit < 0) ADD_FAILURE() << "the driver still runs after ten minutes";
  if (exit > 0) ADD_FAILURE() << "the driver ended with " << exit << ": " << driver.Errors();
  const FilePreferences preferences(data / "preferences.json");
  return {ReadSlot(preferences, Slot), ReadSlot(preferences, PreviousSlot)};
}

// The player starts the game three hours later, sees the street and closes it again.
Stored ComeBackHoursLater(const std::filesystem::path& data, const std::string& shot) {
  return PlayGarage(data, ThreeHoursLater, std::string(EnterPlay) + "screenshot " + shot + "\nquit\n");
}

// Day 3 of a garage season with a stagehand on the payroll and the offline
// shift switched on, the clock at the start of the day.
Season StaffedSeason() {
  Season s = SeasonWithCash(2500);
  s.Employees = 1;
  s.OfflineShift = true;
  return s;
}

void StoreSeason(const std::filesystem::path& data, const Season& season = StaffedSeason()) {
  FilePreferences preferences(data / "preferences.json");
  ASSERT_TRUE(WriteSlot(preferences, season));
}

std::int64_t CareDoneSum(const Season& s) {
  return std::accumulate(s.CareDone.begin(), s.CareDone.end(), 0LL);
}

bool Logged(const Season& s, std::string_view line) {
  for (const std::string& entry : s.Journal)
    if (entry.find(line) != std::string::npos) return true;
  return false;
}

TEST(OfflineShiftDriver, StaffWorkTheHoursTheGameWasClosedAndTheReportIsTold) {
  TempFolder left;
  StoreSeason(left.Path());
  // The player starts the shift, plays a few seconds and closes the game.
  const Stored closed = PlayGarage(left.Path(), Morning, std::string(EnterPlay) + "wait 3\nquit\n");
  ASSERT_TRUE(closed.now);
  const Season& before = *closed.now;
  // Marked away at the quit, some 3.5 seconds after the start.
  EXPECT_GT(before.AwaySinceUtc, Ticks(Morning) + 3 * TicksPerSecond);
  EXPECT_LT(before.AwaySinceUtc, Ticks(Morning) + 4 * TicksPerSecond);
  EXPECT_GT(before.WorkMinutes, 8.0f);  // 2.5 game minutes a second
  EXPECT_LT(before.WorkMinutes, 10.0f);
  EXPECT_EQ(CareDoneSum(before), 0);
  EXPECT_TRUE(before.LastShiftReport.empty());

  // The same closed game, started once three hours later and once at the
  // morning's time again, before the moment it was left.
  TempFolder later, sameTime;
  for (const TempFolder* copy : {&later, &sameTime})
    std::filesystem::copy(
        left.Path(), copy->Path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);

  const Stored worked = ComeBackHoursLater(later.Path(), "offline-shift-report");
  ASSERT_TRUE(worked.now && worked.before);
  const Season& after = *worked.now;
  // Three hours is more than a working day: the staff work to its end and
  // the clock waits there for the player to close the day.
  EXPECT_FLOAT_EQ(after.WorkMinutes, 600.0f);
  EXPECT_TRUE(after.ClockPaused);
  EXPECT_EQ(after.Day, before.Day);
  // Every sound piece cleaned once and maintained once.
  ASSERT_EQ(after.CareDone.size(), 6u);
  for (std::int32_t code = 1; code <= 6; ++code) {
    const std::size_t item = static_cast<std::size_t>((code - 1) % 3);
    EXPECT_EQ(after.CareDone[static_cast<std::size_t>(code - 1)], after.Stock[item] - after.Broken[item])
        << "task " << code;
  }
  const std::int64_t done = CareDoneSum(after);
  EXPECT_GT(done, 0);
  const std::string report = "Personeelsdienst " +
                             Season::ClockText(static_cast<std::int32_t>(before.WorkMinutes)) + "–18:00 · " +
                             std::to_string(done) + " werkplaatstaken klaar.";
  EXPECT_EQ(after.LastShiftReport, report);
  EXPECT_TRUE(Logged(after, report));
  // Nothing left to make up for; a paused clock is no reason to be away.
  EXPECT_EQ(after.AwaySinceUtc, 0);
  // The shift was saved as it came back, before the player did anything.
  EXPECT_EQ(worked.before->LastShiftReport, report);
  EXPECT_FLOAT_EQ(worked.before->WorkMinutes, 600.0f);
  EXPECT_EQ(worked.before->AwaySinceUtc, 0);

  const Stored restarted = PlayGarage(sameTime.Path(), Morning, std::string(EnterPlay) + "quit\n");
  ASSERT_TRUE(restarted.now && restarted.before);
  // No time passed since the leave: no work, no report, the leave time
  // dropped as it came back and taken afresh at this quit.
  EXPECT_EQ(restarted.before->AwaySinceUtc, 0);
  EXPECT_FLOAT_EQ(restarted.before->WorkMinutes, before.WorkMinutes);
  const Season& same = *restarted.now;
  EXPECT_LT(same.WorkMinutes - before.WorkMinutes, 2.0f);  // the half second of this run alone
  EXPECT_EQ(CareDoneSum(same), 0);
  EXPECT_TRUE(same.LastShiftReport.empty());
  EXPECT_FALSE(Logged(same, "Personeelsdienst"));
  EXPECT_GT(same.AwaySinceUtc, Ticks(Morning));
  EXPECT_LT(same.AwaySinceUtc, before.AwaySinceUtc);
}

TEST(OfflineShiftDriver, TheShiftEndsWhenACustomerBringsTheGearBackToTheCounter) {
  TempFolder data;
  Season season = StaffedSeason();
  season.Jobs.push_back(ComingBack(900, season.Day, CollectionVehicle::Auto, {1, 1, 0}));
  const std::int32_t appointment = season.ReturnAppointment(season.Jobs.back().get());
  ASSERT_GT(appointment, 30);
  ASSERT_LT(appointment, 180);
  StoreSeason(data.Path(), season);
  const Stored closed = PlayGarage(data.Path(), Morning, std::string(EnterPlay) + "wait 1\nquit\n");
  ASSERT_TRUE(closed.now);
  const float left = closed.now->WorkMinutes;

  const Stored stored = ComeBackHoursLater(data.Path(), "offline-shift-return");
  ASSERT_TRUE(stored.now && stored.before);
  // Saved as it came back: the staff worked up to the appointment and no further.
  const Season& resumed = *stored.before;
  EXPECT_FLOAT_EQ(resumed.WorkMinutes, static_cast<float>(appointment));
  EXPECT_FALSE(resumed.ClockPaused);
  EXPECT_GT(CareDoneSum(resumed), 0);
  EXPECT_EQ(resumed.LastShiftReport,
            "Personeelsdienst " + Season::ClockText(static_cast<std::int32_t>(left)) + "–" +
                Season::ClockText(appointment) + " · " + std::to_string(CareDoneSum(resumed)) +
                " werkplaatstaken klaar · retour bij de balie.");
  // The customer waits at the counter while the clock runs on: the quit
  // marks the player away again.
  EXPECT_GT(stored.now->WorkMinutes, resumed.WorkMinutes);
  EXPECT_GT(stored.now->AwaySinceUtc, Ticks(ThreeHoursLater));
}

// Going away and coming back within one run: the window's focus, or the
// system sending the game to the background.
struct AbsenceCase {
  const char* how;
  std::string_view leave, back;
};
const AbsenceCase kAbsences[] = {
    {"the window loses focus and gets it back", "focus lost", "focus gained"},
    {"the system sends the game to the background and back", "pause", "resume"},
};

TEST(OfflineShiftDriver, ComingBackRunsTheShiftForTheTimeTheGameWasAway) {
  for (const AbsenceCase& c : kAbsences) {
    SCOPED_TRACE(c.how);
    TempFolder data;
    StoreSeason(data.Path());
    const std::string script = std::string(EnterPlay) + "wait 1\n" + std::string(c.leave) + "\nwait 10\n" +
                               std::string(c.back) + "\nquit\n";
    // A small window: no taps here.
    const Stored stored = PlayGarage(data.Path(), Morning, script, "320x200");
    ASSERT_TRUE(stored.before);
    // Saved as the game came back: ten seconds away are 25 game minutes
    // after the 1.5 seconds played before, some 3.7 minutes.
    const Season& back = *stored.before;
    EXPECT_EQ(back.AwaySinceUtc, 0);
    EXPECT_GT(back.WorkMinutes, 28.0f);
    EXPECT_LT(back.WorkMinutes, 29.5f);
    EXPECT_EQ(CareDoneSum(back), 1);  // one cleaning of 20 minutes
    EXPECT_EQ(back.LastShiftReport, "Personeelsdienst 08:03–08:28 · 1 werkplaatstaken klaar.");
  }
}

// Losing focus always saves; it marks the player away, so that the staff make
// up for the time, only when no decision waits on the screen (the clock
// stands still while the player reads one).
struct LeaveCase {
  const char* where;
  std::string_view open;  // the taps that bring the view up, at 1280x800
  bool away;
};
const LeaveCase kLeaveCases[] = {
    {"on the street", "", true},
    // The phone in the top-right corner, then the beer mat on its home screen.
    {"on the beer mat", "click 1210 75\nwait 0.4\nclick 290 398\nwait 0.4\n", false},
    // The phone, Mail, then the first request in the inbox.
    {"reading a request", "click 1210 75\nwait 0.4\nclick 378 565\nwait 0.4\nclick 800 292\nwait 0.4\n",
     false},
};

TEST(OfflineShiftDriver, LosingFocusSavesAndMarksAwayOnlyWithoutADecisionOnTheScreen) {
  std::vector<float> clocks;
  for (const LeaveCase& c : kLeaveCases) {
    SCOPED_TRACE(c.where);
    TempFolder data;
    StoreSeason(data.Path());
    const std::string script =
        std::string(EnterPlay) + "wait 1\n" + std::string(c.open) + "wait 2\nfocus lost\nwait 1\nquit\n";
    const Stored stored = PlayGarage(data.Path(), Morning, script);
    ASSERT_TRUE(stored.now && stored.before);
    // Two saves after the clock moved on: the focus loss and the quit. The
    // clock stood between them, so they hold the same time.
    EXPECT_GT(stored.before->WorkMinutes, 3.0f);
    EXPECT_FLOAT_EQ(stored.before->WorkMinutes, stored.now->WorkMinutes);
    EXPECT_EQ(stored.before->AwaySinceUtc, stored.now->AwaySinceUtc);
    if (c.away) {
      // Marked at the focus loss, some 3.5 seconds in, not at the quit a second later.
      EXPECT_GT(stored.now->AwaySinceUtc, Ticks(Morning) + 3 * TicksPerSecond);
      EXPECT_LT(stored.now->AwaySinceUtc, Ticks(Morning) + 4 * TicksPerSecond);
    } else {
      EXPECT_EQ(stored.now->AwaySinceUtc, 0);
    }
    clocks.push_back(stored.now->WorkMinutes);
  }
  // On the street the clock ran on for the two seconds before the focus
  // loss; on a decision view it stood from the tap that opened it.
  ASSERT_EQ(clocks.size(), 3u);
  EXPECT_GT(clocks[0] - clocks[1], 2.0f);
  EXPECT_GT(clocks[0] - clocks[2], 2.0f);
}

#endif  // LOMBERHAL_DRIVER

}  // namespace
}  // namespace lomberhal::testing
