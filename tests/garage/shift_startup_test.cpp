// The controller's start-up, saving and lifecycle on a season, without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shift_rig.h"
#include "store/season_store.h"

namespace lomberhal::testing {
namespace {

// ---- Where the season comes from -----------------------------------------------------

TEST(StartUp, TheCurrentSlotIsPlayedFirst) {
  // Both slots hold a valid season with a different amount of cash, so 2222 can only have come
  // from the current one. Day 3 is what SeasonWithCash gives when no day is passed.
  ShiftRig rig;
  rig.StoreSlot(Slot, SeasonWithCash(2222));
  rig.StoreSlot(PreviousSlot, SeasonWithCash(1111));
  GarageShift& shift = rig.Start();
  EXPECT_EQ(shift.State.Cash, 2222);
  EXPECT_EQ(shift.State.Day, 3);
}

// The damage differs in kind: the first text breaks off and does not parse, while "[]" is valid
// JSON of the wrong shape, an array where a season is expected. A fresh rig per round keeps one
// round's slots out of the next.
TEST(StartUp, ADamagedCurrentSlotFallsBackToThePreviousOne) {
  for (const std::string& damage : {std::string("{niet een seizoen"), std::string(), std::string("[]")}) {
    ShiftRig rig;
    // Raw text goes straight into the entries, because StoreSlot takes a Season and could not
    // produce damaged text.
    rig.preferences.entries[std::string(Slot)] = damage;
    rig.StoreSlot(PreviousSlot, SeasonWithCash(1111));
    EXPECT_EQ(rig.Start().State.Cash, 1111) << damage;
  }
}

// Both bad seasons parse well and differ from a good one in a single field, so that field must be
// the reason they are refused. Day 15 lies one past day 14, which is still accepted for a finished
// season.
TEST(StartUp, ASlotOfAnotherVersionOrAWrongDayIsPassedOver) {
  Season wrongDay = SeasonWithCash(3333);
  wrongDay.Day = 15;
  Season wrongVersion = SeasonWithCash(4444);
  wrongVersion.Version = 2;
  for (const Season* bad : {&wrongDay, &wrongVersion}) {
    ShiftRig rig;
    rig.StoreSlot(Slot, *bad);
    rig.StoreSlot(PreviousSlot, SeasonWithCash(1111));
    EXPECT_EQ(rig.Start().State.Cash, 1111);
  }
}

// Start-up may read a damaged slot but must leave it as it was: "kapot" is still there afterwards,
// and nothing was written or flushed. The new season exists in memory until the first save.
TEST(StartUp, NoGoodSlotStartsANewSeasonSeededWithTheTickAndWritesNothing) {
  ShiftRig rig;
  rig.preferences.entries[std::string(Slot)] = std::string("kapot");
  GarageShift& shift = rig.Start();
  EXPECT_EQ(shift.State.Day, 1);
  EXPECT_TRUE(shift.State.Career);  // adopted for the garage career
  // This works because the rig's clock stands still between Start and this line: the same tick
  // count gives the same seed.
  EXPECT_EQ(shift.State.Seed, Season::New(rig.clock.TickCount()).Seed);
  EXPECT_EQ(rig.preferences.writes, 0);
  EXPECT_EQ(rig.preferences.flushes, 0);
  EXPECT_EQ(shift.SaveCount(), 0);
  EXPECT_EQ(rig.preferences.Text(Slot), "kapot");
  EXPECT_EQ(shift.Panel, ShiftPanel::Street);
  EXPECT_TRUE(shift.OnTitle());
}

// The Finished flag is stored with the season, so a restart after the last day leads back to the
// result and not to the street.
TEST(StartUp, AFinishedSeasonOpensOnItsResult) {
  ShiftRig rig;
  Season done = SeasonWithCash(900, 14);
  done.Finished = true;
  rig.StoreSlot(Slot, done);
  EXPECT_EQ(rig.Start().Panel, ShiftPanel::Result);
}

// Work minutes count from 08:00 and run from 0 to 600, which is 18:00, both ends included. NaN
// needs its own case since it compares false with both bounds, so a plain "below 0 or above 600"
// test would let it through.
TEST(StartUp, AClockOutsideTheWorkingDayStartsTheMorningAgain) {
  for (const float minutes : {-5.0f, 601.0f, std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity()}) {
    ShiftRig rig;
    Season s = SeasonWithCash(2000);
    s.WorkMinutes = minutes;
    rig.StoreSlot(Slot, s);
    EXPECT_EQ(rig.Start().State.WorkMinutes, 0.0f) << minutes;
  }
  // The upper bound itself is kept: 600 is the closing minute and must not be reset to the
  // morning, where 601 is.
  ShiftRig rig;
  Season s = SeasonWithCash(2000);
  s.WorkMinutes = 600.0f;
  rig.StoreSlot(Slot, s);
  EXPECT_EQ(rig.Start().State.WorkMinutes, 600.0f);
}

// ---- Cases carried through a restart ------------------------------------------------------

// A season whose first job is booked and being packed, with cases in hand.
Season Packing(std::int32_t item, std::int32_t pieces, bool cart, bool forThisOrder = true) {
  // EXPECT_ is used here because the ASSERT_ macros return from the function without a value,
  // which does not compile in a function that returns a Season.
  Season s = SeasonWithCash(2000);
  EXPECT_FALSE(s.Jobs.empty());
  Booking& job = *s.Jobs.front();
  job.Stage = Stage::Booked;
  s.HasCart = cart;
  // The article is stored one higher than its index, so that 0 can mean empty-handed: 3 stands for
  // index 2.
  s.CarriedItemPlusOne = item;
  s.CarriedPieces = pieces;
  // The cases belong to one booking. An id 100 higher differs from this job's id, which makes the
  // stored cases those of another order.
  s.CarriedForBooking = forThisOrder ? job.Id : job.Id + 100;
  return s;
}

TEST(StartUp, CarriedCasesComeBackForTheirOrderClampedToWhatCanBeCarried) {
  // The first four fields are what the slot holds; carry and held are what the shift must make of
  // them. Carry is the zero-based article or -1 for empty hands, and held is the number of pieces.
  struct Case {
    std::int32_t item, pieces;
    bool cart, forThisOrder;
    std::int32_t carry, held;
  };
  // The pieces are brought between 1 and the limit, which is 1 by hand and 2 with the cart: 5
  // becomes 1 or 2, and 0 becomes 1. The article is not clamped: 4 would be index 3, beyond the
  // last index 2, so the hands come back empty with -1 and 0 pieces.
  const Case cases[] = {
      {3, 2, true, true, 2, 2},    // the stage decks, two on the cart
      {3, 5, false, true, 2, 1},   // five without a cart: one
      {3, 5, true, true, 2, 2},    // five with a cart: two
      {1, 0, false, true, 0, 1},   // none claimed, one in hand
      {2, 1, false, false, -1, 0}, // for another order: empty-handed
      {4, 1, false, true, -1, 0},  // no such article
      {0, 1, false, true, -1, 0},  // nothing carried
  };
  for (const Case& c : cases) {
    ShiftRig rig;
    // The season passes through the stored slot, so the fields must survive being written and read
    // before Start restores them.
    rig.StoreSlot(Slot, Packing(c.item, c.pieces, c.cart, c.forThisOrder));
    GarageShift& shift = rig.Start();
    EXPECT_EQ(shift.Carry, c.carry) << c.item << " " << c.pieces;
    EXPECT_EQ(shift.Pieces, c.held) << c.item << " " << c.pieces;
  }
}

// Carry and Pieces live on the shift while the season has its own stored copies. Save brings those
// copies up to date first, otherwise a restart would restore cases that were put down long ago.
TEST(Saving, CarriedCasesAreWrittenIntoTheSeasonBeforeEverySave) {
  ShiftRig rig;
  rig.StoreSlot(Slot, Packing(3, 2, true));
  GarageShift& shift = rig.Start();
  const std::int32_t order = shift.Order()->Id;
  shift.Save();
  auto saved = ReadSlot(rig.preferences, Slot);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->CarriedItemPlusOne, 3);
  EXPECT_EQ(saved->CarriedPieces, 2);
  EXPECT_EQ(saved->CarriedForBooking, order);

  // Carry alone is set to -1 and Pieces is left as it was. The save must still store 0 for the
  // article, the pieces and the booking, so Carry decides whether anything is in hand.
  shift.Carry = -1;
  shift.Save();
  saved = ReadSlot(rig.preferences, Slot);
  EXPECT_EQ(saved->CarriedItemPlusOne, 0);
  EXPECT_EQ(saved->CarriedPieces, 0);
  EXPECT_EQ(saved->CarriedForBooking, 0);
}

// ---- Saving through the slot --------------------------------------------------------------

TEST(Saving, EachSaveKeepsTheSaveBeforeItAsThePreviousSlot) {
  // A save first moves the current slot's text to the previous slot and then writes the new
  // season. After two saves the previous slot holds the first text, character for character, and
  // the current one has the 5150.
  ShiftRig rig;
  GarageShift& shift = rig.Start();
  shift.Save();
  // A copy is taken because the second save replaces the text under this key.
  const std::string first = rig.preferences.Text(Slot);
  EXPECT_FALSE(first.empty());
  EXPECT_FALSE(rig.preferences.HasKey(PreviousSlot));  // a fresh device has no earlier save
  shift.State.Cash = 5150;
  shift.Save();
  EXPECT_EQ(rig.preferences.Text(PreviousSlot), first);
  EXPECT_EQ(ReadSlot(rig.preferences, Slot)->Cash, 5150);
  EXPECT_TRUE(shift.SaveWarning.empty());
  EXPECT_EQ(shift.AutosaveTimer(), 0.0);
}

TEST(Saving, AFailedFlushIsReportedAndTheNextGoodSaveClearsIt) {
  ShiftRig rig;
  GarageShift& shift = rig.Start();
  // The flush fails while the game goes on: the warning appears, and the 321 in memory must not be
  // rolled back to an earlier season.
  rig.preferences.failFlush = true;
  shift.State.Cash = 321;
  shift.Save();
  EXPECT_EQ(shift.SaveWarning, "Je apparaat kon de voortgang niet opslaan.");
  EXPECT_EQ(shift.State.Cash, 321);
  rig.preferences.failFlush = false;
  shift.Save();
  EXPECT_TRUE(shift.SaveWarning.empty());
}

// Start has to fall back to the previous slot here, so that slot is the one good copy on the
// device. If Save moved the broken current text over it as usual, a failure during the write could
// lose the season altogether.
TEST(Saving, ADamagedCurrentSlotIsReplacedWithoutTouchingTheGoodPrevious) {
  ShiftRig rig;
  rig.preferences.entries[std::string(Slot)] = std::string("{\"Version\": 2");
  rig.StoreSlot(PreviousSlot, SeasonWithCash(1111));
  const std::string previous = rig.preferences.Text(PreviousSlot);
  GarageShift& shift = rig.Start();
  shift.Save();
  EXPECT_EQ(rig.preferences.Text(PreviousSlot), previous);
  // The season loaded from the previous slot is now in the current one too, so both slots are
  // readable again.
  EXPECT_EQ(ReadSlot(rig.preferences, Slot)->Cash, 1111);
}

// ---- Hostile preferences -------------------------------------------------------------------

TEST(HostilePreferences, NonsenseUnderEveryKeyStillStartsAPlayableGameAndLosesNothingElse) {
  ShiftRig rig;
  // Entries can hold a text or a number, so a key may carry the wrong type as well as the wrong
  // content. Start must cope with both without throwing.
  rig.preferences.entries[std::string(Slot)] = std::string(8'000'000, '[');  // huge and not JSON
  rig.preferences.entries[std::string(PreviousSlot)] = std::int32_t{12};     // not even a text
  rig.preferences.entries[std::string(GarageShift::OrientationKey)] = std::string("liggend");
  rig.preferences.entries["Lomberhal.Anders"] = std::string("van iemand anders");
  // Passing true starts the shift as on a phone, which is what makes it look at the orientation
  // key at all. The text under that key counts as mode 0.
  GarageShift& shift = rig.Start(true);
  EXPECT_EQ(shift.State.Day, 1);
  EXPECT_EQ(shift.OrientationMode(), 0);
  EXPECT_EQ(rig.preferences.writes, 0);

  // Playable: the title lets the player in and the first save works.
  rig.PressKey(engine::Key::Return);
  EXPECT_FALSE(shift.OnTitle());
  shift.Save();
  EXPECT_TRUE(shift.SaveWarning.empty());
  // The seed identifies the season: a match shows that the new game was saved in place of the
  // nonsense.
  EXPECT_EQ(ReadSlot(rig.preferences, Slot)->Seed, shift.State.Seed);
  EXPECT_EQ(rig.preferences.Text("Lomberhal.Anders"), "van iemand anders");
  // std::get throws when the entry is no longer a number, so this also fails if the save turned it
  // into a text. The unreadable current slot was not moved here.
  EXPECT_EQ(std::get<std::int32_t>(rig.preferences.entries[std::string(PreviousSlot)]), 12);
  EXPECT_EQ(rig.preferences.Text(GarageShift::OrientationKey), "liggend");
}

// ---- Orientation --------------------------------------------------------------------------

TEST(Orientation, AStoredChoiceIsClampedOnAPhone) {
  // Modes run from 0 to 2, and the stored number is brought into that range: 7 becomes 2, -3
  // becomes 0 and 1 stays 1. The label and the orientation asked of the screen must follow the
  // clamped mode, not the stored number.
  struct Case {
    std::int32_t stored;
    int mode;
    std::string_view label;
    engine::Orientation asked;
  };
  for (const Case c : {Case{7, 2, "Liggend", engine::Orientation::LandscapeLeft},
                       Case{-3, 0, "Automatisch", engine::Orientation::Automatic},
                       Case{1, 1, "Staand", engine::Orientation::Portrait}}) {
    ShiftRig rig(1080, 2400);
    rig.preferences.entries[std::string(GarageShift::OrientationKey)] = c.stored;
    GarageShift& shift = rig.Start(true);
    EXPECT_EQ(shift.OrientationMode(), c.mode) << c.stored;
    EXPECT_EQ(shift.OrientationLabel(), c.label);
    EXPECT_EQ(rig.screen.RequestedOrientation(), c.asked);
    EXPECT_EQ(rig.preferences.writes, 0);  // clamped in memory, not written back
  }
}

// The cycle runs 0, 1, 2 and back to 0. Starting at 2, the first step wraps to automatic and the
// second reaches portrait.
TEST(Orientation, CyclingFromLandscapeReturnsToAutomaticAndIsStored) {
  ShiftRig rig(1080, 2400);
  rig.preferences.entries[std::string(GarageShift::OrientationKey)] = std::int32_t{2};
  GarageShift& shift = rig.Start(true);
  shift.CycleOrientation();
  EXPECT_EQ(shift.OrientationLabel(), "Automatisch");
  EXPECT_EQ(rig.preferences.GetInt(GarageShift::OrientationKey), 0);
  // One change of mode costs one flush, so the choice is on the device at once and does not wait
  // for a season save.
  EXPECT_EQ(rig.preferences.flushes, 1);
  shift.CycleOrientation();
  EXPECT_EQ(rig.screen.RequestedOrientation(), engine::Orientation::Portrait);
}

// The stored 1 would ask for portrait if it were read, so the automatic orientation shows that the
// key was ignored. Cycling must do nothing here, even when called directly.
TEST(Orientation, TheDesktopNeverReadsActsOnOrStoresTheKey) {
  ShiftRig rig;
  rig.preferences.entries[std::string(GarageShift::OrientationKey)] = std::int32_t{1};
  GarageShift& shift = rig.Start(false);
  EXPECT_FALSE(shift.CanChooseOrientation());
  EXPECT_EQ(shift.OrientationMode(), 0);
  EXPECT_EQ(rig.screen.RequestedOrientation(), engine::Orientation::Automatic);
  shift.CycleOrientation();
  EXPECT_EQ(shift.OrientationMode(), 0);
  EXPECT_EQ(rig.preferences.writes, 0);
}

// ---- Focus, pause, quit -------------------------------------------------------------------

// A season with a permanent stagehand and the offline shift on.
Season Staffed() {
  Season s = SeasonWithCash(2500);
  s.Employees = 1;
  s.OfflineShift = true;
  return s;
}

// The season has staff and the offline shift on, so the title screen is the reason no away time is
// recorded. Focus and pause are still tracked, because play may begin later with the right flags.
TEST(Lifecycle, FocusLostOnTheTitleScreenSavesNothingAndMarksNothingAway) {
  ShiftRig rig;
  rig.StoreSlot(Slot, Staffed());
  GarageShift& shift = rig.Start();
  shift.OnFocus(false);
  EXPECT_FALSE(shift.HasFocus());
  EXPECT_TRUE(shift.SkipClockFrame());
  shift.OnPause(true);
  EXPECT_TRUE(shift.Suspended());
  shift.OnQuit();
  EXPECT_EQ(shift.State.AwaySinceUtc, 0);
  EXPECT_EQ(shift.SaveCount(), 0);
  EXPECT_EQ(rig.preferences.writes, 0);
}

TEST(Lifecycle, LeavingPlayMarksTheSeasonAwayAndSavesComingBackRunsTheShift) {
  ShiftRig rig;
  rig.StoreSlot(Slot, Staffed());
  GarageShift& shift = rig.Start();
  rig.EnterPlay();
  EXPECT_TRUE(shift.SkipClockFrame());
  shift.OnFocus(false);
  // The clock stands still here, so the stamp equals the current time exactly. It must be in the
  // stored season as well, since the game may be ended while it is in the background.
  EXPECT_EQ(shift.State.AwaySinceUtc, rig.clock.UtcTicks());
  EXPECT_EQ(ReadSlot(rig.preferences, Slot)->AwaySinceUtc, rig.clock.UtcTicks());
  EXPECT_EQ(shift.TapFinger(), -1);

  // Thirty real seconds away: 75 game minutes for the staff.
  rig.clock.ShiftWallClock(30LL * 10'000'000LL);
  shift.OnFocus(true);
  EXPECT_EQ(shift.State.AwaySinceUtc, 0);
  EXPECT_NEAR(shift.State.WorkMinutes, 75.0f, 0.01f);
  EXPECT_EQ(shift.Notice, shift.State.LastShiftReport);
  // Searching backwards from position 0 can match only at the start, so this checks the report's
  // opening words without fixing the rest.
  EXPECT_EQ(shift.Notice.rfind("Personeelsdienst 08:00", 0), 0u) << shift.Notice;
  EXPECT_DOUBLE_EQ(shift.NoticeUntil, rig.clock.RealSeconds() + 3.5);
  EXPECT_EQ(ReadSlot(rig.preferences, Slot)->WorkMinutes, shift.State.WorkMinutes);
}

// Pause and focus arrive as separate events, in either order. The first one to signal a leave sets
// the time, and the shift runs once the game is both resumed and focused.
TEST(Lifecycle, ASecondLeaveKeepsTheFirstTimeAndPausedStaffWaitForTheResume) {
  ShiftRig rig;
  rig.StoreSlot(Slot, Staffed());
  GarageShift& shift = rig.Start();
  rig.EnterPlay();
  shift.OnPause(true);
  const std::int64_t left = shift.State.AwaySinceUtc;
  // A zero here would make the comparisons below meaningless, because zero also means not away.
  ASSERT_NE(left, 0);
  // Ten seconds pass between the two leaves, so a second stamp would differ from the first and
  // cost the staff that time: 10 seconds at 2.5 minutes make the 25 expected at the end.
  rig.clock.ShiftWallClock(10LL * 10'000'000LL);
  shift.OnFocus(false);
  EXPECT_EQ(shift.State.AwaySinceUtc, left);
  shift.OnFocus(true);  // still in the background: nothing runs yet
  EXPECT_EQ(shift.State.AwaySinceUtc, left);
  shift.OnPause(false);
  EXPECT_EQ(shift.State.AwaySinceUtc, 0);
  EXPECT_NEAR(shift.State.WorkMinutes, 25.0f, 0.01f);
}

TEST(Lifecycle, QuittingFromPlaySavesAndDestroyDisposesTheOverlayOnce) {
  ShiftRig rig;
  GarageShift& shift = rig.Start();
  rig.EnterPlay();
  shift.State.Cash = 777;
  shift.OnQuit();
  EXPECT_EQ(ReadSlot(rig.preferences, Slot)->Cash, 777);
  // The pointer is taken beforehand and read after OnDestroy, so the recorder has to outlive the
  // shift's disposal of it. The second OnDestroy must find nothing left to dispose.
  RecordingDrawing* drawing = rig.drawing;
  shift.OnDestroy();
  shift.OnDestroy();
  EXPECT_EQ(drawing->disposals, 1);
}

// The season is staffed, so it is the open panel that keeps the away time at 0: staff do not work
// on while the player still has to choose. Progress is saved all the same, exactly once.
TEST(Lifecycle, ADecisionOnScreenSavesOnLeavingButRecordsNoAwayTime) {
  ShiftRig rig;
  rig.StoreSlot(Slot, Staffed());
  GarageShift& shift = rig.Start();
  rig.EnterPlay();
  shift.Show(ShiftPanel::Coaster);
  shift.OnFocus(false);
  EXPECT_EQ(shift.State.AwaySinceUtc, 0);
  EXPECT_EQ(shift.SaveCount(), 1);
}

// ---- Title screen frame -------------------------------------------------------------------

TEST(TitleFrame, ReturnEntersPlayWithoutAdvancingTheFirstFrame) {
  ShiftRig rig;
  GarageShift& shift = rig.Start();
  ASSERT_TRUE(shift.OnTitle());
  rig.PressKey(engine::Key::Return);
  EXPECT_FALSE(shift.OnTitle());
  // The frame that takes the key draws no street yet, and the title's own targets must be gone, or
  // a press could still land on them.
  EXPECT_TRUE(rig.Hud().Targets().empty());
}

TEST(TitleFrame, ClickingSpelenEntersPlay) {
  ShiftRig rig;
  GarageShift& shift = rig.Start();
  // The recorder knows what has been painted, so the button can be found only after a frame has
  // been drawn.
  rig.Paint();
  const HudOp* play = rig.drawing->FindText("Spelen");
  ASSERT_NE(play, nullptr);
  rig.Click({play->rect.x + 20, play->rect.y + 10});
  EXPECT_FALSE(shift.OnTitle());
  EXPECT_EQ(shift.SaveCount(), 0);  // entering plays on, it changes nothing to save
}

// ---- The season file store on Windows -------------------------------------------------------

TEST(WindowsStore, TheGaragePlaysFromTheSeasonFileAndNeverTouchesTheSlot) {
  TempFolder desktop, data;
  {
    // A store holds a lock on its file. This one has to be disposed before the game starts, or the
    // game would find the file taken and could not save.
    SeasonStore earlier(desktop.Path());
    earlier.Save(SeasonWithCash(6060));
    earlier.Dispose();
  }
  ShiftRig rig;
  // The platform is set before Start, because that is where the shift chooses between the file and
  // the slot. True stands for Windows, followed by the desktop folder and the data folder.
  rig.platform = {true, desktop.Path(), data.Path()};
  rig.StoreSlot(Slot, SeasonWithCash(1111));
  GarageShift& shift = rig.Start();
  EXPECT_EQ(shift.State.Cash, 6060);
  EXPECT_TRUE(shift.SaveWarning.empty());

  rig.EnterPlay();
  shift.State.Cash = 7070;
  shift.OnQuit();
  EXPECT_EQ(rig.preferences.writes, 0);
  // While the game runs, a second copy can read but not save.
  SeasonStore second(desktop.Path());
  EXPECT_EQ(second.Message(), "Opslaan niet beschikbaar. Controleer of het spel al openstaat.");
  EXPECT_EQ(second.Load().Cash, 7070);
  second.Dispose();
  shift.OnDestroy();
  SeasonStore after(desktop.Path());
  EXPECT_TRUE(after.Message().empty());  // the lock went with the game
}

TEST(WindowsStore, ALockedFileIsReportedAtStartUp) {
  TempFolder desktop, data;
  // This store keeps the lock until the test ends. The warning must be there straight after Start,
  // before any save has been tried.
  SeasonStore running(desktop.Path());
  ShiftRig rig;
  rig.platform = {true, desktop.Path(), data.Path()};
  GarageShift& shift = rig.Start();
  EXPECT_EQ(shift.SaveWarning, "Opslaan niet beschikbaar. Controleer of het spel al openstaat.");
}

TEST(SeasonHomes, TheDeskKeepsAFileEverywhereTheGarageOnlyOnWindows) {
  const SavePlatform linux{false, "/bureau", "/data"};
  const SavePlatform windows{true, "/bureau", "/data"};
  EXPECT_TRUE(KeepsSeasonFile(FrontEnd::Desk, linux));
  EXPECT_TRUE(KeepsSeasonFile(FrontEnd::Desk, windows));
  EXPECT_FALSE(KeepsSeasonFile(FrontEnd::Garage, linux));
  EXPECT_TRUE(KeepsSeasonFile(FrontEnd::Garage, windows));
  // The folder follows the platform and not the front end: the desktop folder on Windows, the data
  // folder elsewhere.
  EXPECT_EQ(SeasonFolder(linux), "/data");
  EXPECT_EQ(SeasonFolder(windows), "/bureau");
}

}  // namespace
}  // namespace lomberhal::testing
