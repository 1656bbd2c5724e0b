// The offline shift: staff keep working while the player is away, until the
// player is needed, and leave a one-line report.
#include <gtest/gtest.h>

#include <climits>

#include "model/season.h"
#include "season_builders.h"

namespace lomberhal {
namespace {

using testing::AddJob;
using testing::ExpectRefused;

// One tick is 100 nanoseconds.
constexpr std::int64_t kSecond = 10'000'000;             // UTC ticks
constexpr std::int64_t kLeft = 638'000'000'000'000'000;  // some moment in our century

// Day 4 of a garage career at 10:00, a permanent chauffeur employed (so the
// workshop has someone to clean with), the shift switched on and the player gone.
class OfflineShift : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Career = true;
    s.Day = 4;
    s.CareDay = 4;
    s.WorkMinutes = 120.0f;
    // Staff must be there before the shift is switched on, and the shift must be on before
    // MarkAway records a time; either call would otherwise do nothing. A failed ASSERT here keeps
    // the test body from running.
    s.Employees = 2;
    s.NextId = 100;
    ASSERT_TRUE(s.SetOfflineShift(true));
    s.MarkAway(kLeft);
    ASSERT_EQ(s.AwaySinceUtc, kLeft);
  }
  std::int64_t CareDone() const {
    std::int64_t sum = 0;
    // Summed in 64 bits, so that adding up 32-bit counts can't overflow.
    for (std::int32_t n : s.CareDone) sum += n;
    return sum;
  }
  Season s;
};

// A second away is worth 2.5 minutes of work: 30 × 2.5 = 75, which takes the clock from 120 to
// 195, or 11:15. That is time for three pieces of 20 minutes, with 15 minutes over.
TEST_F(OfflineShift, ThirtySecondsAwayRunSeventyFiveMinutes) {
  ASSERT_TRUE(s.ResumeShift(kLeft + 30 * kSecond));
  EXPECT_EQ(s.WorkMinutes, 195.0f);
  EXPECT_EQ(s.AwaySinceUtc, 0);
  EXPECT_FALSE(s.ClockPaused);
  // The chauffeur cleans a piece every 20 minutes.
  EXPECT_EQ(CareDone(), 3);
  EXPECT_EQ(s.LastShiftReport, "Personeelsdienst 10:00\u201311:15 \u00b7 3 werkplaatstaken klaar.");
  EXPECT_EQ(s.Journal[0], "D04   " + s.LastShiftReport);
}

// Two days would be 432,000 minutes, but the shift stops at minute 600, which is 18:00 counted
// from 08:00.
TEST_F(OfflineShift, TwoDaysAwayEndAtSixAndPauseTheClock) {
  ASSERT_TRUE(s.ResumeShift(kLeft + 2 * 86400 * kSecond));
  EXPECT_EQ(s.WorkMinutes, 600.0f);
  EXPECT_TRUE(s.ClockPaused);
  EXPECT_EQ(s.Day, 4) << "the player closes the day";
  // Searching backwards from position 0 tests only whether the report starts with this text; the
  // task count after it is left open.
  EXPECT_EQ(s.LastShiftReport.rfind("Personeelsdienst 10:00\u201318:00", 0), 0u) << s.LastShiftReport;
}

TEST_F(OfflineShift, StopsWhenTheReturnCustomerArrives) {
  Booking* pickup = AddJob(s, 7, Stage::Away, true);
  pickup->Due = 4;
  pickup->ReturnSlot = 180;
  // An hour away allows 9000 minutes, so it is the customer at minute 180 who ends the shift,
  // after 60 minutes and three pieces.
  ASSERT_TRUE(s.ResumeShift(kLeft + 3600 * kSecond));
  EXPECT_EQ(s.WorkMinutes, 180.0f);
  EXPECT_EQ(s.LastShiftReport,
            "Personeelsdienst 10:00\u201311:00 \u00b7 3 werkplaatstaken klaar \u00b7 retour bij de balie.");
}

TEST_F(OfflineShift, ReturnAtTheCounterAlreadyLetsNothingRun) {
  Booking* pickup = AddJob(s, 7, Stage::Inspection, true);
  pickup->Due = 4;
  ASSERT_TRUE(s.ResumeShift(kLeft + 3600 * kSecond));
  // Resuming still succeeds and leaves a report, but no time passes. That differs from a refused
  // resume, which returns false.
  EXPECT_EQ(s.WorkMinutes, 120.0f);
  EXPECT_EQ(s.LastShiftReport, "Personeelsdienst 10:00\u201310:00.");
}

TEST_F(OfflineShift, PickupCustomerDueStopsTheShift) {
  Booking* order = AddJob(s, 7, Stage::Packed, true);
  order->PickupMinute = 150;
  // From 120 to 150 is half an hour: one piece is done and the second is only begun.
  ASSERT_TRUE(s.ResumeShift(kLeft + 3600 * kSecond));
  EXPECT_EQ(s.WorkMinutes, 150.0f);
  EXPECT_EQ(s.LastShiftReport, "Personeelsdienst 10:00\u201310:30 \u00b7 1 werkplaatstaken klaar.");
}

// The clock runs on through the half hour of lunch, so 269.5 + 100 gives 369.5 although no care is
// done in that time. Halves are exact in a float, which allows comparing with EXPECT_EQ.
TEST_F(OfflineShift, StepsNeverCrossLunch) {
  s.WorkMinutes = 269.5f;
  ASSERT_TRUE(s.ResumeShift(kLeft + 40 * kSecond));  // 100 minutes
  EXPECT_EQ(s.WorkMinutes, 369.5f);
  // Half a minute of care before lunch, none at lunch, then 69.5: three
  // pieces of 20 minutes done and 9.5 minutes into the fourth.
  EXPECT_EQ(CareDone(), 3);
  EXPECT_EQ(s.StaffProgress[1], 9.5f);
}

TEST_F(OfflineShift, RepliesFallDueDuringTheShift) {
  Booking* quote = AddJob(s, 8, Stage::Offer);
  quote->QuoteDay = 4;
  quote->Reply = QuoteReply::Waiting;
  quote->ReplyMinute = 130;
  quote->Fee = 100;
  // Ten seconds are 25 minutes, so the clock passes the reply at minute 130 on its way to 145.
  ASSERT_TRUE(s.ResumeShift(kLeft + 10 * kSecond));
  EXPECT_EQ(quote->Reply, QuoteReply::Accepted);
}

// Today's show is played and the second night is still to come, so the production can't move on.
// The chauffeur could clean meanwhile, but the shift does not run on for that alone.
TEST_F(OfflineShift, ShowOfTodayPlayedMeansNothingToDo) {
  Booking* p = AddJob(s, 9, Stage::Away);
  p->Production = ProductionStep::Show;
  p->LastShowDay = 4;
  p->Nights = 2;
  p->Freelancers = 4;  // the show technician
  ASSERT_TRUE(s.ResumeShift(kLeft + 600 * kSecond));
  EXPECT_EQ(s.WorkMinutes, 120.0f);
  EXPECT_EQ(s.LastShiftReport, "Personeelsdienst 10:00\u201310:00.");
}

// A freelancer on a running production counts as shift staff even with nobody employed, so the
// resume is accepted. Lacking the right role stops the clock; it does not refuse the shift.
TEST_F(OfflineShift, CrewWithoutTheRoleTheStepNeedsStopsAtOnce) {
  s.Employees = 0;
  Booking* p = AddJob(s, 9, Stage::Away);
  p->Production = ProductionStep::Setup;
  p->Freelancers = 2;  // a chauffeur only; setting up needs a stagehand
  ASSERT_TRUE(s.HasShiftStaff());
  ASSERT_TRUE(s.ResumeShift(kLeft + 600 * kSecond));
  EXPECT_EQ(s.WorkMinutes, 120.0f);
  EXPECT_EQ(s.LastShiftReport, "Personeelsdienst 10:00\u201310:00.");
}

TEST_F(OfflineShift, ThePlayerHoldingSomethingStopsIt) {
  // No time passes while HandItem is set, although the resume itself succeeds.
  s.HandItem = 1;
  ASSERT_TRUE(s.ResumeShift(kLeft + 600 * kSecond));
  EXPECT_EQ(s.WorkMinutes, 120.0f);
}

TEST_F(OfflineShift, CrewDrivesTheProductionHomeAndStopsWhenItIsBack) {
  Booking* p = AddJob(s, 9, Stage::Away);
  p->Production = ProductionStep::Setup;
  // Employees 1 is the stagehand's bit and replaces the chauffeur from SetUp. No end time is fixed
  // below; the checks ask only that the clock moved and Setup was left.
  s.Employees = 1;  // a stagehand builds up
  ASSERT_TRUE(s.ResumeShift(kLeft + 60 * kSecond));
  EXPECT_GT(s.WorkMinutes, 120.0f);
  EXPECT_NE(p->Production, ProductionStep::Setup) << "six minutes per case: the set-up is done";
}

TEST_F(OfflineShift, RefusedResumeOnlyForgetsTheLeaveTime) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table can't capture anything and must work
    // on the season passed in.
    void (*change)(Season&);
    std::int64_t now;
  };
  const Case cases[] = {
      {"clock set back", [](Season&) {}, kLeft - kSecond},
      {"same moment", [](Season&) {}, kLeft},
      {"shift off", [](Season& t) { t.OfflineShift = false; }, kLeft + 60 * kSecond},
      {"no staff", [](Season& t) { t.Employees = 0; }, kLeft + 60 * kSecond},
      {"paused", [](Season& t) { t.ClockPaused = true; }, kLeft + 60 * kSecond},
      {"finished", [](Season& t) { t.Finished = true; }, kLeft + 60 * kSecond},
      {"never left", [](Season& t) { t.AwaySinceUtc = 0; }, kLeft + 60 * kSecond},
      {"negative leave", [](Season& t) { t.AwaySinceUtc = -5; }, kLeft + 60 * kSecond},
  };
  for (const Case& c : cases) {
    Season t(s);
    c.change(t);
    // Copied after the change, so the only difference allowed between this and the refused season
    // is the cleared leave time.
    Season expected(t);
    expected.AwaySinceUtc = 0;
    EXPECT_FALSE(t.ResumeShift(c.now)) << c.what;
    EXPECT_TRUE(Identical(expected, t)) << c.what;
  }
}

// Leaving at tick 1 makes the time away nearly the whole 64-bit range, so it has to be limited
// before it becomes minutes. A float of -1e30 doesn't change when minutes are added, and the
// report shows both ends as 08:00.
TEST_F(OfflineShift, ExtremeTimesStayWithinOneDay) {
  ASSERT_TRUE(s.ResumeShift(LLONG_MAX));
  EXPECT_EQ(s.WorkMinutes, 600.0f);
  Season t;
  t.Career = true;
  t.Employees = 1;
  t.OfflineShift = true;
  t.AwaySinceUtc = 1;
  t.WorkMinutes = -1e30f;
  ASSERT_TRUE(t.ResumeShift(LLONG_MAX));
  EXPECT_EQ(t.LastShiftReport.rfind("Personeelsdienst 08:00\u201308:00", 0), 0u) << t.LastShiftReport;
}

TEST(OfflineShiftSwitch, OnlyWithStaffAndItClearsTheLeaveTime) {
  Season s;
  s.Career = true;
  EXPECT_FALSE(s.HasShiftStaff());
  {
    const Season before(s);
    EXPECT_FALSE(s.SetOfflineShift(true));
    EXPECT_FALSE(s.SetOfflineShift(false)) << "off already";
    EXPECT_TRUE(Identical(before, s));
  }
  Booking* p = AddJob(s, 3, Stage::Booked);
  p->Production = ProductionStep::Loading;
  // One freelancer on a production in progress is enough to allow the switch, without any
  // permanent staff.
  p->Freelancers = 1;
  EXPECT_TRUE(s.HasShiftStaff());
  ASSERT_TRUE(s.SetOfflineShift(true));
  s.MarkAway(kLeft);
  s.MarkAway(kLeft + 99);
  EXPECT_EQ(s.AwaySinceUtc, kLeft) << "a second leave keeps the first time";
  // Switching off drops the leave time, and switching on again doesn't bring it back; a new
  // MarkAway is needed before a shift can be resumed.
  ASSERT_TRUE(s.SetOfflineShift(false));
  EXPECT_EQ(s.AwaySinceUtc, 0);
  ASSERT_TRUE(s.SetOfflineShift(true));
  EXPECT_EQ(s.AwaySinceUtc, 0) << "nothing is made up for";
  s.Finished = true;
  const Season finished(s);
  EXPECT_FALSE(s.SetOfflineShift(false));
  EXPECT_TRUE(Identical(finished, s));
}

TEST(OfflineShiftSwitch, MarkAwayOnlyWhileTheShiftCanRun) {
  struct Case {
    const char* what;
    void (*change)(Season&);
  };
  const Case cases[] = {
      {"shift off", [](Season& t) { t.OfflineShift = false; }},
      {"no staff", [](Season& t) { t.Employees = 0; }},
      {"paused", [](Season& t) { t.ClockPaused = true; }},
      {"finished", [](Season& t) { t.Finished = true; }},
  };
  for (const Case& c : cases) {
    Season s;
    s.Career = true;
    // Employees 4 is the show technician, so every condition holds until the row breaks one. The
    // switch is set as a field because SetOfflineShift has its own conditions.
    s.Employees = 4;
    s.OfflineShift = true;
    c.change(s);
    s.MarkAway(kLeft);
    EXPECT_EQ(s.AwaySinceUtc, 0) << c.what;
  }
}

}  // namespace
}  // namespace lomberhal
