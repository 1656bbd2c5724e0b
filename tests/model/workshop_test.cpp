// Workshop care at the tool board, the staff's own care rounds, lunch in the
// kitchen and the neighbour's cable reels.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "model/season.h"

namespace lomberhal {
namespace {

// A garage season at 10:00 on day 1 with nothing going on.
Season Garage() {
  // A default Season is on day 1 and has two PA-speakers free; the tests below build on both.
  Season s;
  s.Career = true;
  s.FleetMask = 1;
  s.WorkMinutes = 120.0f;
  // CareDay equal to Day marks the care counts as today's. With another value PrepareWorkshop
  // would start a new day and clear any CareDone a test had set.
  s.CareDay = 1;
  return s;
}

// The returned pointer is owned by the season's job list. It stays valid when the list grows,
// because the list holds unique_ptrs and the booking itself does not move.
Booking* AddProduction(Season& s, ProductionStep step, Stage stage = Stage::Away) {
  auto job = std::make_unique<Booking>();
  job->Id = s.NextId++;
  job->Created = s.Day;
  job->Title = "Kadeconcert";
  job->Client = "Podium aan de Maas";
  job->Place = "Rotterdam";
  job->Kit = {1, 0, 0};
  job->Nights = 1;
  job->Distance = 12;
  job->Stage = stage;
  job->Production = step;
  s.Jobs.push_back(std::move(job));
  // The pointer is read back from the list because `job` is empty after the move.
  return s.Jobs.back().get();
}

// Runs the workshop in clock steps of `step` minutes.
void Tick(Season& s, std::int32_t steps, float step = 3.0f) {
  // Passing false leaves the lunch break out, so staff work through every step.
  for (std::int32_t i = 0; i < steps; ++i) s.TickWorkshop(step, false);
}

// ---- Task codes ----------------------------------------------------------------

TEST(WorkshopCodes, TaskCodesKindsDurationsAndNames) {
  // With three catalogue items, cleaning is item + 1 and maintenance is item + 4, so maintenance
  // of item 2 is 6. A code minus one is also the index in CareDone. Anything outside the three
  // items or two kinds gives 0, and INT_MAX must be turned away before the addition can overflow.
  struct Case {
    std::int32_t item;
    CareKind kind;
    std::int32_t code;
  };
  const Case cases[] = {
      {0, CareKind::Cleaning, 1},       {1, CareKind::Cleaning, 2},
      {2, CareKind::Cleaning, 3},       {0, CareKind::Maintenance, 4},
      {1, CareKind::Maintenance, 5},    {2, CareKind::Maintenance, 6},
      {0, CareKind::None, 0},           {3, CareKind::Cleaning, 0},
      {-1, CareKind::Maintenance, 0},   {INT_MAX, CareKind::Maintenance, 0},
      {1, static_cast<CareKind>(9), 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Season::TaskCode(c.item, c.kind), c.code) << c.item << "/" << static_cast<int>(c.kind);
  for (std::int32_t code : {1, 2, 3}) EXPECT_EQ(Season::StaffCareKind(code), CareKind::Cleaning);
  for (std::int32_t code : {4, 5, 6}) EXPECT_EQ(Season::StaffCareKind(code), CareKind::Maintenance);
  // These are the player's times. Staff need ten minutes more for the same task, 20 and 30, as the
  // staff tests show.
  EXPECT_EQ(Season::CareDuration(CareKind::Cleaning), 10);
  EXPECT_EQ(Season::CareDuration(CareKind::Maintenance), 20);
  EXPECT_EQ(Season::CareName(CareKind::Cleaning), "Schoonmaken");
  EXPECT_EQ(Season::CareName(CareKind::Maintenance), "Onderhoud");
}

// ---- Preparing the arrays --------------------------------------------------------

TEST(WorkshopPrepare, RecreatesArraysOfAnotherLengthAndStartsTheDay) {
  // CareDone has six places, three items times two kinds, and the staff arrays have one place for
  // each of the three roles. An array of another length is replaced by zeros, not padded or cut,
  // so the 1 and 2 set here are lost.
  Season s = Garage();
  s.CareDone = {1, 2};
  s.StaffCare = {};
  s.StaffProgress = {1.0f, 2.0f, 3.0f, 4.0f};
  s.PrepareWorkshop();
  EXPECT_EQ(s.CareDone, std::vector<std::int32_t>(6, 0));
  EXPECT_EQ(s.StaffCare, std::vector<std::int32_t>(3, 0));
  EXPECT_EQ(s.StaffProgress, std::vector<float>(3, 0.0f));

  s.CareDone = {1, 0, 0, 0, 0, 2};
  s.StaffCare = {4, 0, 0};
  s.PrepareWorkshop();  // the same day keeps what was done
  EXPECT_EQ(s.CareDone, (std::vector<std::int32_t>{1, 0, 0, 0, 0, 2}));
  // Only the daily counts are cleared when the day changes. StaffCare is left alone, so somebody
  // halfway through a task does not lose it overnight.
  s.Day = 2;
  s.PrepareWorkshop();
  EXPECT_EQ(s.CareDone, std::vector<std::int32_t>(6, 0));
  EXPECT_EQ(s.CareDay, 2);
  EXPECT_EQ(s.StaffCare, (std::vector<std::int32_t>{4, 0, 0}));  // a task in hand carries on
}

TEST(WorkshopPrepare, InWorkshopCountsTheHandAndTheStaff) {
  // HandItem is the item index plus one, with 0 for empty hands. Codes 1 and 4 are both item 0, so
  // with the piece in hand the PA-speaker counts 1 + 2 = 3, while code 2 gives the LED-spot its
  // single count. The held piece counts although no task has started.
  Season s = Garage();
  s.HandItem = 1;
  s.StaffCare = {1, 4, 2};
  EXPECT_EQ(s.InWorkshop(0), 3);
  EXPECT_EQ(s.InWorkshop(1), 1);
  EXPECT_EQ(s.InWorkshop(2), 0);
  EXPECT_EQ(s.InWorkshop(3), 0);
  // Codes outside 1..6 and arrays of another length are nobody at work.
  s.StaffCare = {7, -2, 0};
  EXPECT_EQ(s.InWorkshop(0), 1);
  EXPECT_EQ(s.InWorkshop(1), 0);
  // Both entries would be valid codes, yet an array of two is ignored as a whole and just the held
  // piece remains.
  s.StaffCare = {1, 1};
  EXPECT_EQ(s.InWorkshop(0), 1);
}

// ---- The player's care ---------------------------------------------------------------

TEST(WorkshopHand, TakeARackPieceCleanItAndItComesBack) {
  Season s = Garage();
  ASSERT_TRUE(s.TakeLooseItem(0));
  EXPECT_EQ(s.HandItem, 1);
  EXPECT_EQ(s.Free(0), 1);
  ASSERT_TRUE(s.StartCare(CareKind::Cleaning));
  EXPECT_EQ(s.HandTask, CareKind::Cleaning);
  // The snapshot comes after StartCare, so it holds the running task and the comparison shows only
  // what the two refused calls did.
  const Season before(s);
  EXPECT_FALSE(s.ReturnLooseItem(0));  // working cannot be undone
  EXPECT_FALSE(s.StartCare(CareKind::Maintenance));
  EXPECT_TRUE(Identical(before, s));

  // Cleaning takes 10 minutes: 9.5 leaves it unfinished and 9.5 + 0.5 reaches the limit exactly,
  // which is enough. Both steps are exact in binary floating point, so rounding cannot blur the
  // boundary.
  s.TickWorkshop(9.5f, false);
  EXPECT_EQ(s.HandItem, 1);
  s.TickWorkshop(0.5f, false);
  EXPECT_EQ(s.HandItem, 0);
  EXPECT_EQ(s.HandTask, CareKind::None);
  EXPECT_EQ(s.HandMinutes, 0.0f);
  EXPECT_EQ(s.CareDone, (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0}));
  ASSERT_FALSE(s.Journal.empty());
  EXPECT_EQ(s.Journal.front(), "D01   PA-speaker schoongemaakt.");
  EXPECT_EQ(s.Free(0), 2);
}

TEST(WorkshopHand, MaintenanceTakesTwentyMinutes) {
  Season s = Garage();
  ASSERT_TRUE(s.TakeLooseItem(2));
  ASSERT_TRUE(s.StartCare(CareKind::Maintenance));
  s.TickWorkshop(19.0f, false);
  EXPECT_EQ(s.HandTask, CareKind::Maintenance);
  s.TickWorkshop(1.0f, false);
  // Item 2 with maintenance is code 6, so the count lands in the last place, index 5.
  EXPECT_EQ(s.CareDone, (std::vector<std::int32_t>{0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(s.Journal.front(), "D01   Podiumdeel onderhouden.");
}

TEST(WorkshopHand, APieceInCareIsNotFreeForABooking) {
  Season s = Garage();
  // There is a single Podiumdeel, so holding it brings the free count to 0 and a booking that
  // needs one has to be blocked.
  s.Stock = {2, 3, 1};
  ASSERT_TRUE(s.TakeLooseItem(2));
  EXPECT_EQ(s.Free(2), 0);
  EXPECT_FALSE(s.TakeLooseItem(2));
  auto job = std::make_unique<Booking>();
  job->Id = 1;
  job->Created = 1;
  job->Title = "Film in het Park";
  job->Client = "Buitenbeeld";
  job->Kit = {0, 0, 1};
  job->Nights = 1;
  job->IsPickup = true;
  job->LeadMinutes = 30;
  s.Jobs.push_back(std::move(job));
  EXPECT_EQ(s.Block(s.Jobs.back().get()), "Onvoldoende Podiumdeel beschikbaar op dag 1.");
  // The same shortage is worded differently outside the garage career: the text gives the number
  // missing, 1 needed minus 0 free, instead of the day.
  s.Career = false;
  EXPECT_EQ(s.Block(s.Jobs.back().get()), "Tekort: 1 × Podiumdeel.");
}

TEST(WorkshopHand, PutBackUntouched) {
  Season s = Garage();
  ASSERT_TRUE(s.TakeLooseItem(1));
  // Taken while the piece is in hand. The pause set below is lifted again before the comparison,
  // otherwise the test's own change could count as a difference.
  Season before(s);
  EXPECT_FALSE(s.ReturnLooseItem(0));
  EXPECT_FALSE(s.ReturnLooseItem(INT_MAX));
  s.ClockPaused = true;
  EXPECT_FALSE(s.ReturnLooseItem(1));
  s.ClockPaused = false;
  EXPECT_TRUE(Identical(before, s));
  // Once the season is over the piece stays where it is, like every other move.
  Season over(s);
  over.Finished = true;
  const Season overBefore(over);
  EXPECT_FALSE(over.ReturnLooseItem(1));
  EXPECT_TRUE(Identical(overBefore, over));
  EXPECT_TRUE(s.ReturnLooseItem(1));
  EXPECT_EQ(s.HandItem, 0);
}

TEST(WorkshopHand, TakeLooseItemRefusals) {
  // Each row spoils one condition of a garage where taking the piece would otherwise succeed, so a
  // refusal points at that one condition.
  struct Case {
    const char* name;
    std::function<void(Season&)> setup;
    std::int32_t item;
  };
  const Case cases[] = {
      {"desk", [](Season& s) { s.Career = false; }, 0},
      {"finished", [](Season& s) { s.Finished = true; }, 0},
      {"paused", [](Season& s) { s.ClockPaused = true; }, 0},
      {"eating",
       [](Season& s) {
         // Eating depends on the clock, the day of the last lunch and the end time together, so
         // all three are set: 280 lies before 300 and the lunch is today's.
         s.WorkMinutes = 280.0f;
         s.LastLunchDay = 1;
         s.LunchUntil = 300.0f;
       },
       0},
      {"item -1", [](Season&) {}, -1},
      {"item 3", [](Season&) {}, 3},
      {"already holding", [](Season& s) { s.HandItem = 2; }, 0},
      {"carrying cases", [](Season& s) { s.CarriedItemPlusOne = 1; }, 0},
      {"none free",
       [](Season& s) {
         // Both PA-speakers of the default stock are broken, so 2 - 2 leaves none to take.
         s.Broken = {2, 0, 0};
       },
       0},
  };
  for (const Case& c : cases) {
    Season s = Garage();
    c.setup(s);
    // Copied after the setup, so the spoiled condition is part of the reference and does not count
    // as a change.
    const Season before(s);
    EXPECT_FALSE(s.TakeLooseItem(c.item)) << c.name;
    EXPECT_TRUE(Identical(before, s)) << c.name;
  }
}

TEST(WorkshopHand, StartCareRefusals) {
  struct Case {
    const char* name;
    std::function<void(Season&)> setup;
    CareKind task;
  };
  const Case cases[] = {
      {"paused", [](Season& s) { s.ClockPaused = true; }, CareKind::Cleaning},
      {"finished", [](Season& s) { s.Finished = true; }, CareKind::Cleaning},
      {"eating",
       [](Season& s) {
         s.WorkMinutes = 270.0f;
         s.LastLunchDay = 1;
         s.LunchUntil = 300.0f;
       },
       CareKind::Cleaning},
      {"nothing carried", [](Season& s) { s.HandItem = 0; }, CareKind::Cleaning},
      {"no catalogue piece", [](Season& s) { s.HandItem = 9; }, CareKind::Cleaning},
      {"no task", [](Season&) {}, CareKind::None},
      {"unknown task", [](Season&) {}, static_cast<CareKind>(5)},
      {"already working", [](Season& s) { s.HandTask = CareKind::Maintenance; }, CareKind::Cleaning},
  };
  for (const Case& c : cases) {
    Season s = Garage();
    // Set before the row's setup, so that rows can replace it with 0 or 9. Left as it is, the
    // player holds an LED-spot and may start either task.
    s.HandItem = 2;
    c.setup(s);
    const Season before(s);
    EXPECT_FALSE(s.StartCare(c.task)) << c.name;
    EXPECT_TRUE(Identical(before, s)) << c.name;
  }
}

TEST(WorkshopHand, DamagedHandStateIsLetGoWithoutHarm) {
  Season s = Garage();
  // Items in hand run from 1 to 3, so 7 names nothing. Although 50 minutes is more than a cleaning
  // needs, no care is counted, and both the item and the task are dropped.
  s.HandItem = 7;
  s.HandTask = CareKind::Cleaning;
  s.HandMinutes = 50.0f;
  s.TickWorkshop(3.0f, false);
  EXPECT_EQ(s.HandItem, 0);
  EXPECT_EQ(s.HandTask, CareKind::None);
  EXPECT_EQ(s.CareDone, std::vector<std::int32_t>(6, 0));

  // Here the item is valid and only the task is unknown, so the task goes and the piece stays. The
  // two-place CareDone is rebuilt as six zeros, which also discards its INT_MAX.
  s.HandItem = 1;
  s.HandTask = static_cast<CareKind>(-3);
  s.CareDone = {INT_MAX, 0};  // wrong length and a full count
  s.TickWorkshop(30.0f, false);
  EXPECT_EQ(s.HandTask, CareKind::None);
  EXPECT_EQ(s.HandItem, 1);  // still in hand, no task
  EXPECT_EQ(s.CareDone, std::vector<std::int32_t>(6, 0));

  // The PA-speaker is still in hand from the step above, so StartCare can succeed. One more
  // cleaning on a full count must stay at INT_MAX, because adding to it would be signed overflow.
  s.CareDone = {INT_MAX, 0, 0, 0, 0, 0};
  ASSERT_TRUE(s.StartCare(CareKind::Cleaning));
  s.TickWorkshop(10.0f, false);
  EXPECT_EQ(s.CareDone[0], INT_MAX);
}

// ---- The staff ------------------------------------------------------------------------

TEST(WorkshopStaff, CareForEverySoundPieceOnceADay) {
  Season s = Garage();
  // Three in stock minus one broken leaves two sound pieces, each due one cleaning and one
  // maintenance. That is 2 × 20 + 2 × 30 = 100 minutes of the 600 ticked, so the counts stop at
  // two because the work is done, not because time ran out.
  s.Stock = {3, 0, 0};
  s.Broken = {1, 0, 0};
  s.Employees = 1;  // a stagehand
  Tick(s, 200);
  EXPECT_EQ(s.CareDone, (std::vector<std::int32_t>{2, 0, 0, 2, 0, 0}));
  EXPECT_EQ(s.StaffCare, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(s.NextCare(), 0);
  EXPECT_TRUE(s.Journal.empty());  // staff post no journal line
}

TEST(WorkshopStaff, StaffTakeTwentyAndThirtyMinutes) {
  Season s = Garage();
  s.Stock = {1, 0, 0};
  // Employees is a set of bits, one for each role. The value 4 is the third bit, so this person's
  // task and progress are at index 2.
  s.Employees = 4;  // a technician
  // Taking a task and working on it happen in the same tick, so after 19 steps of one minute the
  // cleaning stands at 19 and needs one more. Meanwhile the only PA-speaker is not free.
  Tick(s, 19, 1.0f);
  EXPECT_EQ(s.StaffCare[2], 1);
  EXPECT_EQ(s.InWorkshop(0), 1);
  EXPECT_EQ(s.Free(0), 0);
  Tick(s, 1, 1.0f);
  EXPECT_EQ(s.CareDone[0], 1);
  // The tick that finishes a task does not take a new one. Maintenance starts on the following
  // tick and therefore ends exactly 30 ticks later.
  EXPECT_EQ(s.StaffCare[2], 0);
  Tick(s, 30, 1.0f);  // the next tick takes the maintenance, 30 minutes
  EXPECT_EQ(s.CareDone[3], 1);
  EXPECT_EQ(s.StaffProgress[2], 0.0f);
}

TEST(WorkshopStaff, SeveralStaffShareTheWorkAndSkipThePlayersPiece) {
  Season s = Garage();
  s.Stock = {1, 1, 0};
  s.Employees = 7;
  s.HandItem = 1;
  s.HandTask = CareKind::Cleaning;
  // The only PA-speaker is in the player's hands: staff start on the LED-spot.
  EXPECT_EQ(s.NextCare(), 2);
  s.TickWorkshop(1.0f, false);
  // One LED-spot can occupy one person at a time. The first role takes it, and the other two stay
  // idle even though its maintenance is still open.
  EXPECT_EQ(s.StaffCare, (std::vector<std::int32_t>{2, 0, 0}));
}

TEST(WorkshopStaff, NextCareCountsThePlayersTaskOfTheSameKind) {
  Season s = Garage();
  s.Stock = {2, 0, 0};
  s.HandItem = 1;
  s.HandTask = CareKind::Cleaning;
  // One speaker cleaned plus one being cleaned covers both, so cleaning is complete and code 4 is
  // next.
  s.CareDone = {1, 0, 0, 0, 0, 0};
  EXPECT_EQ(s.NextCare(), 4);  // both PA-speakers are cleaned or being cleaned
  // The task in hand no longer counts as a cleaning. Only one of the two is covered, and cleaning
  // comes before maintenance again.
  s.HandTask = CareKind::Maintenance;
  EXPECT_EQ(s.NextCare(), 1);
  // Two cleaned, and one maintained plus the one in hand, covers everything, so 0 means no work is
  // left.
  s.CareDone = {2, 0, 0, 1, 0, 0};
  EXPECT_EQ(s.NextCare(), 0);
  s.CareDone = {};  // a missing count reads as nothing done yet
  EXPECT_EQ(s.NextCare(), 1);
}

TEST(WorkshopStaff, NoCareWithoutStaffDuringLunchOrWhileTheCrewIsOut) {
  // `staff` is the expected StaffCare after one tick, one code for each role, where 0 is someone
  // who took nothing.
  struct Case {
    const char* name;
    std::function<void(Season&)> setup;
    bool lunch;
    std::vector<std::int32_t> staff;
  };
  const Case cases[] = {
      {"no staff", [](Season& s) { s.Employees = 0; }, false, {0, 0, 0}},
      {"lunch", [](Season&) {}, true, {0, 0, 0}},
      {"on the road", [](Season& s) { AddProduction(s, ProductionStep::Outbound); }, false, {0, 0, 0}},
      {"show", [](Season& s) { AddProduction(s, ProductionStep::Show); }, false, {0, 0, 0}},
      // At the garage the role the production needs stays with it.
      {"loading",
       [](Season& s) { AddProduction(s, ProductionStep::Loading, Stage::Booked); },
       false,
       {0, 1, 2}},
      {"unloading", [](Season& s) { AddProduction(s, ProductionStep::Unloading); }, false, {0, 1, 2}},
      {"missed run",
       [](Season& s) { AddProduction(s, ProductionStep::Outbound, Stage::Missed); },
       false,
       {1, 1, 2}},
      {"only known roles", [](Season& s) { s.Employees = 8 | 2; }, false, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    Season s = Garage();
    // Two PA-speakers and one LED-spot give three roles a task each: 1, 1, 2, as in the missed
    // run. While loading or unloading, the job's kit holds one speaker and the first role stays
    // with it, so the second role gets the other speaker and the third moves on to the LED-spot.
    s.Stock = {2, 1, 0};
    // All three roles are hired unless the row's setup says otherwise. In 8 | 2 only the bit 2
    // belongs to a role, the second, so the bit 8 puts nobody to work.
    s.Employees = 7;
    c.setup(s);
    s.TickWorkshop(3.0f, c.lunch);
    EXPECT_EQ(s.StaffCare, c.staff) << c.name;
  }
}

TEST(WorkshopStaff, DamagedStaffStateIsRepairedBeforeWork) {
  Season s = Garage();
  s.Stock = {1, 0, 0};
  s.Employees = 1;
  // Both arrays have the wrong length and 99 is no task. They are rebuilt first, then the
  // stagehand takes code 1 and works the full 3 minutes within the same tick.
  s.StaffCare = {99, 0};
  s.StaffProgress = {};
  s.TickWorkshop(3.0f, false);
  EXPECT_EQ(s.StaffCare, (std::vector<std::int32_t>{1, 0, 0}));
  EXPECT_EQ(s.StaffProgress, (std::vector<float>{3.0f, 0.0f, 0.0f}));

  s.StaffCare = {-4, 0, 0};
  // The length is right this time, but the code is not. If the 500 minutes survived, the new
  // cleaning would be finished in its first tick.
  s.StaffProgress = {500.0f, 0.0f, 0.0f};
  s.TickWorkshop(3.0f, false);
  EXPECT_EQ(s.StaffCare, (std::vector<std::int32_t>{1, 0, 0}));
  EXPECT_EQ(s.StaffProgress[0], 3.0f);  // a fresh task starts from nothing
}

// ---- Lunch ---------------------------------------------------------------------------

TEST(WorkshopLunch, OnceADayInsideTheWindow) {
  struct Case {
    float minute;
    bool lunchTime;
  };
  // The window runs from 12:30 up to but not including 13:00, so 270 is in and 300 is out.
  const Case cases[] = {{269.9f, false}, {270.0f, true}, {299.9f, true}, {300.0f, false}};
  for (const Case& c : cases) {
    Season s = Garage();
    s.WorkMinutes = c.minute;
    EXPECT_EQ(s.LunchTime(), c.lunchTime) << c.minute;
    EXPECT_EQ(s.StartLunch(), c.lunchTime) << c.minute;
  }

  Season s = Garage();
  s.WorkMinutes = 270.0f;
  ASSERT_TRUE(s.StartLunch());
  EXPECT_EQ(s.LastLunchDay, 1);
  EXPECT_EQ(s.LunchUntil, 300.0f);
  EXPECT_TRUE(s.Eating());
  const Season before(s);
  EXPECT_FALSE(s.StartLunch());
  EXPECT_FALSE(s.TakeLooseItem(0));
  EXPECT_TRUE(Identical(before, s));
  // Lunch ends at the very minute stored in LunchUntil, so 300 no longer counts as eating.
  s.WorkMinutes = 300.0f;
  EXPECT_FALSE(s.Eating());
  // At 280 the clock is again below the old LunchUntil of 300, so only the day of the last lunch
  // can tell that this one has not started.
  s.Day = 2;
  s.WorkMinutes = 280.0f;
  EXPECT_FALSE(s.Eating());  // yesterday's lunch is over
  EXPECT_TRUE(s.StartLunch());
}

TEST(WorkshopLunch, Refusals) {
  struct Case {
    const char* name;
    std::function<void(Season&)> setup;
  };
  const Case cases[] = {
      {"paused", [](Season& s) { s.ClockPaused = true; }},
      {"finished", [](Season& s) { s.Finished = true; }},
      {"holding a piece", [](Season& s) { s.HandItem = 1; }},
      {"eaten today", [](Season& s) { s.LastLunchDay = 1; }},
  };
  for (const Case& c : cases) {
    Season s = Garage();
    // Inside the lunch window, so the time itself is never the reason for a refusal. The row for a
    // lunch already eaten sets no LunchUntil, which shows that the day alone is enough.
    s.WorkMinutes = 280.0f;
    c.setup(s);
    const Season before(s);
    EXPECT_FALSE(s.StartLunch()) << c.name;
    EXPECT_TRUE(Identical(before, s)) << c.name;
  }
}

// ---- Cable work ---------------------------------------------------------------------

// Short of money: one day of fixed costs (65) is kept back, the cash is 50.
Season ShortOfMoney() {
  Season s = Garage();
  // 50 - 65 leaves -15 of free cash. The work is offered only below zero, which is why the row
  // with 65 in cash, exactly 0 free, is refused.
  s.Cash = 50;
  return s;
}

TEST(WorkshopCable, OfferedWhileTwentyMinutesRemain) {
  // The day ends at minute 600. At 580 the twenty minutes would end exactly on closing time, and
  // that is already too late.
  Season s = ShortOfMoney();
  s.WorkMinutes = 579.0f;
  EXPECT_TRUE(s.CanDoCableWork());
  s.WorkMinutes = 580.0f;
  EXPECT_FALSE(s.CanDoCableWork());
}

TEST(WorkshopCable, NotOfferedWhenBusyOrNotShort) {
  struct Case {
    const char* name;
    std::function<void(Season&)> setup;
    bool offered;
  };
  const Case cases[] = {
      {"short", [](Season&) {}, true},
      {"free cash exactly 0", [](Season& s) { s.Cash = 65; }, false},
      {"desk", [](Season& s) { s.Career = false; }, false},
      {"finished", [](Season& s) { s.Finished = true; }, false},
      {"paused", [](Season& s) { s.ClockPaused = true; }, false},
      {"done today", [](Season& s) { s.CableWorkDay = 1; }, false},
      {"done yesterday", [](Season& s) { s.CableWorkDay = 1, s.Day = 2; }, true},
      {"holding a piece", [](Season& s) { s.HandItem = 3; }, false},
      {"carrying cases", [](Season& s) { s.CarriedItemPlusOne = 2; }, false},
      {"eating",
       [](Season& s) {
         s.WorkMinutes = 275.0f;
         s.LastLunchDay = 1;
         s.LunchUntil = 300.0f;
       },
       false},
      {"crew out", [](Season& s) { AddProduction(s, ProductionStep::Setup); }, false},
      // The departure's fuel money (42) is kept back as well.
      {"loading at the garage",
       [](Season& s) {
         // A production still being loaded at the garage does not stop the cable work, whereas one
         // at Setup has the crew away and does.
         AddProduction(s, ProductionStep::Loading, Stage::Booked);
         s.Cash = 41;
       },
       true},
  };
  for (const Case& c : cases) {
    Season s = ShortOfMoney();
    c.setup(s);
    EXPECT_EQ(s.CanDoCableWork(), c.offered) << c.name;
    // Where the offer is off, the action must be refused as well, so DoCableWork cannot be used to
    // get past CanDoCableWork.
    if (!c.offered) {
      const Season before(s);
      EXPECT_FALSE(s.DoCableWork()) << c.name;
      EXPECT_TRUE(Identical(before, s)) << c.name;
    }
  }
}

TEST(WorkshopCable, EarnsSeventyFiveAndTakesTwentyMinutes) {
  // The job costs twenty minutes of the working day at either clock speed. The small tolerance
  // leaves room for float rounding when the time is added up in steps.
  for (bool fast : {false, true}) {
    Season s = ShortOfMoney();
    s.FastClock = fast;
    s.WorkMinutes = 100.0f;
    ASSERT_TRUE(s.DoCableWork()) << fast;
    EXPECT_EQ(s.Cash, 125);
    EXPECT_EQ(s.ServiceIncome, 75);
    EXPECT_EQ(s.CableWorkDay, 1);
    EXPECT_NEAR(s.WorkMinutes, 120.0f, 0.001f) << fast;
    ASSERT_FALSE(s.Journal.empty());
    EXPECT_EQ(s.Journal.front(),
              "D01   Twee kabelhaspels van de buurman getest en opgerold. Direct € 75 ontvangen.");
    // Two conditions now rule out a second job: it was done today, and 125 - 65 leaves 60, so
    // money is no longer short.
    EXPECT_FALSE(s.CanDoCableWork());
    const Season before(s);
    EXPECT_FALSE(s.DoCableWork());
    EXPECT_TRUE(Identical(before, s));
  }
}

TEST(WorkshopCable, TheTwentyMinutesRunTheStaff) {
  Season s = ShortOfMoney();
  s.Stock = {1, 0, 0};
  s.Employees = 1;
  // From 60 to 80 stays clear of the lunch window, and staff cleaning takes exactly those 20
  // minutes, so the task only finishes if all of them reach the workshop.
  s.WorkMinutes = 60.0f;
  ASSERT_TRUE(s.DoCableWork());
  EXPECT_EQ(s.CareDone[0], 1);  // the stagehand cleaned the PA-speaker meanwhile
}

TEST(WorkshopCable, EarningsNeverOverflow) {
  Season s = ShortOfMoney();
  // 75 more would pass the largest 32-bit value by 65, so the total is held at INT_MAX instead of
  // wrapping to a negative income.
  s.ServiceIncome = INT_MAX - 10;
  ASSERT_TRUE(s.DoCableWork());
  EXPECT_EQ(s.ServiceIncome, INT_MAX);
}

}  // namespace
}  // namespace lomberhal
