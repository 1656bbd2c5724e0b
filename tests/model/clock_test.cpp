// The clock and the day cycle: running the working day, closing it (costs,
// interest, payments, returning deliveries and pickups) and the season result.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "model/season.h"
#include "season_builders.h"

namespace lomberhal {
namespace {

using testing::AddJob;
using testing::ExpectRefused;

// Journal lines start with a six-character day stamp such as "D03   ", which is cut off before
// comparing. The length check comes first because substr throws when it starts past the end of a
// string.
bool HasLine(const Season& s, const std::string& text) {
  return std::any_of(s.Journal.begin(), s.Journal.end(),
                     [&](const std::string& line) { return line.size() >= 6 && line.substr(6) == text; });
}

// Index of the newest journal line with this text (lower is newer); -1 when absent.
long LineIndex(const Season& s, const std::string& text) {
  // New lines go in at the front of the journal, so the first match from index 0 is the latest
  // one.
  for (std::size_t i = 0; i < s.Journal.size(); ++i)
    if (s.Journal[i].size() >= 6 && s.Journal[i].substr(6) == text) return static_cast<long>(i);
  return -1;
}

// ---- The clock ---------------------------------------------------------------

TEST(Clock, RateFollowsPauseAndSpeed) {
  Season s;
  EXPECT_EQ(s.ClockRate(), 1);
  s.FastClock = true;
  EXPECT_EQ(s.ClockRate(), 3);
  // Pause wins over the fast setting: the rate is 0 with FastClock on as well as off.
  s.ClockPaused = true;
  EXPECT_EQ(s.ClockRate(), 0);
  s.FastClock = false;
  EXPECT_EQ(s.ClockRate(), 0);
}

TEST(Clock, RefusedTimeChangesNothing) {
  Season s = Season::New(11);
  s.Career = true;
  s.WorkMinutes = 100.0f;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // NaN needs its own case because every ordered comparison with it is false, so a plain test for
  // seconds <= 0 would let it through. The tiny negative value checks that the sign counts,
  // however small the number.
  for (float seconds : {0.0f, -1.0f, -1e-45f, nan, inf, -inf}) {
    const Season before(s);
    s.AdvanceTime(seconds);
    EXPECT_TRUE(Identical(before, s)) << seconds;
  }
  s.ClockPaused = true;
  const Season paused(s);
  s.AdvanceTime(1.0f);
  EXPECT_TRUE(Identical(paused, s));
  s.ClockPaused = false;
  s.Finished = true;
  const Season finished(s);
  s.AdvanceTime(1.0f);
  EXPECT_TRUE(Identical(finished, s));
}

TEST(Clock, DeskDayOfFourRealMinutesClosesOnce) {
  Season s = Season::New(3);
  // One real second is 2.5 game minutes at normal speed, so 240 seconds fill the 600 minutes of a
  // working day. The close resets the clock to 0 for the next morning.
  s.AdvanceTime(240.0f);
  EXPECT_EQ(s.Day, 2);
  EXPECT_EQ(s.WorkMinutes, 0.0f);
  EXPECT_FALSE(s.Finished);

  s.AdvanceTime(60.0f);
  EXPECT_EQ(s.WorkMinutes, 150.0f);
  s.FastClock = true;
  // Ten seconds at triple speed add 10 × 2.5 × 3 = 75 minutes to the 150 already there.
  s.AdvanceTime(10.0f);
  EXPECT_EQ(s.WorkMinutes, 225.0f);
}

TEST(Clock, LongCallRunsThroughSeveralDaysToTheSeasonEnd) {
  Season s = Season::New(3);
  s.AdvanceTime(240.0f * 3);
  EXPECT_EQ(s.Day, 4);
  // The time left over after a close runs on into the next day, so the loop must stop by itself
  // once the season is finished. The clock then rests at 600 on day 14 and does not wrap to a new
  // morning.
  s.AdvanceTime(1e30f);
  EXPECT_TRUE(s.Finished);
  EXPECT_EQ(s.Day, 14);
  EXPECT_EQ(s.WorkMinutes, 600.0f);
  EXPECT_EQ(s.Journal[0], "D14   Seizoen afgesloten.");
}

TEST(Clock, DamagedStoredClockStillReachesTheClose) {
  // A clock before 08:00 (or not a number) restarts at 08:00; one past 18:00 closes at once.
  const std::pair<float, std::int32_t> cases[] = {
      {std::numeric_limits<float>::quiet_NaN(), 2}, {-1e30f, 2}, {-5.0f, 2}, {1e30f, 3}, {601.0f, 3}};
  // The 240 seconds are one full day. A clock restarted at 0 closes once and reaches day 2; one
  // already past 600 closes first, then runs the full day and reaches day 3.
  for (auto [stored, day] : cases) {
    Season s;
    s.Career = true;
    // Staff forces steps of at most three minutes. Added to -1e30f such a step is lost in float
    // rounding, so without the restart at 0 the clock would never reach the close.
    s.Employees = 1;
    s.WorkMinutes = stored;
    s.AdvanceTime(240.0f);
    EXPECT_EQ(s.Day, day) << stored;
    EXPECT_EQ(s.WorkMinutes, 0.0f) << stored;
  }
}

// A garage-career production being loaded by a permanent stagehand: the crew
// gathers minutes outside lunch and acts on every sixth, so its minutes show
// exactly where the clock's steps fell.
class GarageClock : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Career = true;
    s.Day = 3;
    s.Employees = 1;  // stagehand
    // Stock and kit are larger than what these tests load, so the crew never runs out of work and
    // the loaded count depends on time alone.
    s.Stock = {20, 20, 20};
    job = AddJob(s, 4, Stage::Booked);
    job->Kit = {9, 9, 9};
    job->Production = ProductionStep::Loading;
  }
  Season s;
  // The season owns the booking; this is a plain pointer into it, valid while the booking stays in
  // the season.
  Booking* job = nullptr;
};

TEST_F(GarageClock, StepsStopAtTheStartOfLunch) {
  // 3 real seconds = 7.5 game minutes: 266→269→270 outside lunch, then 273, 273.5 at lunch.
  s.WorkMinutes = 266.0f;
  s.AdvanceTime(3.0f);
  EXPECT_EQ(s.WorkMinutes, 273.5f);
  // Minutes count from 08:00, so lunch runs from 270 to 300. The crew is credited 3 + 1 = 4. A
  // second step of three full minutes would have credited 6 and loaded a case.
  EXPECT_EQ(job->CrewMinutes, 4.0f) << "the crew ate from 12:30 exactly";
}

TEST_F(GarageClock, StepsStopAtTheEndOfLunch) {
  s.WorkMinutes = 298.0f;
  s.AdvanceTime(3.0f);  // 298→300 at lunch, then 303 and 305.5 at work
  EXPECT_EQ(s.WorkMinutes, 305.5f);
  // A step is judged by where it starts. Cutting the first one at 300 lets the next start at work,
  // giving 3 + 2.5 = 5.5. Uncut, it would run from 298 to 301 as lunch and lose a minute of work.
  EXPECT_EQ(job->CrewMinutes, 5.5f);
}

TEST_F(GarageClock, StepsWithStaffAreAtMostThreeMinutes) {
  s.WorkMinutes = 200.0f;
  s.AdvanceTime(3.0f);  // 3 + 3 (a case is loaded, minutes reset) + 1.5
  EXPECT_EQ(s.WorkMinutes, 207.5f);
  EXPECT_EQ(job->CrewMinutes, 1.5f);
  // Two steps of three minutes reach the six that load one case, after which CrewMinutes starts
  // again from zero. The last 1.5 minutes are kept towards the next case.
  EXPECT_EQ(job->Loaded[0], 1);
}

TEST_F(GarageClock, NoonToTwoRunsThroughLunchInShortSteps) {
  s.WorkMinutes = 240.0f;
  s.AdvanceTime(48.0f);  // two game hours
  EXPECT_EQ(s.WorkMinutes, 360.0f);
  // 30 minutes before lunch and 60 after: fifteen loaded cases, no minutes left over.
  EXPECT_EQ(job->Loaded[0] + job->Loaded[1] + job->Loaded[2], 15);
  EXPECT_EQ(job->CrewMinutes, 0.0f);
}

// The cuts at 270 and 300 are made for permanent staff. With freelancers alone the step from 269
// runs on to 272 and counts as work in full, so six minutes are reached and a case is loaded. The
// step from 272 starts in lunch and adds nothing.
TEST_F(GarageClock, FreelancersAloneKeepStepsShortButSkipNoLunch) {
  s.Employees = 0;
  job->Freelancers = 1;
  s.WorkMinutes = 266.0f;
  s.AdvanceTime(3.0f);  // 266→269 at work, 269→272 counts as work, 272→273.5 at lunch
  EXPECT_EQ(s.WorkMinutes, 273.5f);
  EXPECT_EQ(job->Loaded[0], 1);
  EXPECT_EQ(job->CrewMinutes, 0.0f);
}

TEST_F(GarageClock, WithoutStaffTheClockTakesOneStep) {
  s.Employees = 0;
  s.WorkMinutes = 200.0f;
  s.AdvanceTime(3.0f);
  EXPECT_EQ(s.WorkMinutes, 207.5f);
  // The three-minute limit exists for the crew's sake. Without anyone at work the 7.5 minutes pass
  // in one go and the production gains nothing.
  EXPECT_EQ(job->CrewMinutes, 0.0f) << "nobody on the crew";
}

TEST(ClockDeadlines, PassedDeadlinesMissBookingsAndExpireRequests) {
  Season s;
  s.Day = 3;
  s.Reputation = 50;
  Booking* booked = AddJob(s, 1, Stage::Booked);
  Booking* offer = AddJob(s, 2, Stage::Offer);
  Booking* later = AddJob(s, 3, Stage::Booked);
  Booking* away = AddJob(s, 4, Stage::Away);
  Booking* notYet = AddJob(s, 5, Stage::Packed);
  booked->DeadlineMinute = 100;
  offer->DeadlineMinute = 100;
  later->DeadlineMinute = 100;
  later->ServiceDay = 4;  // works tomorrow: today's clock does not count
  away->DeadlineMinute = 100;
  notYet->DeadlineMinute = 300;
  // 48 seconds are 120 game minutes, past the deadlines at 100 but not the one at 300. A delivery
  // that has already left can no longer miss its departure.
  s.AdvanceTime(48.0f);  // to 120
  EXPECT_EQ(booked->Stage, Stage::Missed);
  EXPECT_EQ(offer->Stage, Stage::Missed);
  EXPECT_EQ(later->Stage, Stage::Booked);
  EXPECT_EQ(away->Stage, Stage::Away);
  EXPECT_EQ(notYet->Stage, Stage::Packed);
  EXPECT_EQ(s.Reputation, 44) << "only the booked job costs reputation";
  // The expired request leaves no journal line and costs no reputation, so the single line belongs
  // to the booked job, which takes off 6.
  ASSERT_EQ(s.Journal.size(), 1u);
  EXPECT_EQ(s.Journal[0], "D03   Levering gemist: Klus 1. Reputatie \u22126.");
}

TEST(ClockLastDay, ProductionOutHoldsTheLastDayAndOnlyItsCrewWorks) {
  Season s;
  s.Career = true;
  s.Day = 14;
  s.WorkMinutes = 600.0f;
  s.Employees = 2;  // chauffeur
  Booking* p = AddJob(s, 6, Stage::Away);
  p->Production = ProductionStep::Inbound;
  p->Distance = 300;
  p->Due = 14;
  // The season cannot finish while a production is still on its way back. EndDay leaves the clock
  // at 600 and the day open, and each later AdvanceTime must keep the crew moving or the season
  // would never end.
  s.EndDay();
  EXPECT_FALSE(s.Finished);
  EXPECT_EQ(s.WorkMinutes, 600.0f);

  // Cash is noted after the held close. A close that slipped through during the next 100 seconds
  // would charge fixed costs and show up here.
  const std::int32_t cash = s.Cash;
  s.AdvanceTime(100.0f);
  EXPECT_FALSE(s.Finished);
  EXPECT_EQ(s.Day, 14);
  EXPECT_EQ(s.Cash, cash) << "no close while the production is out";
  EXPECT_GT(p->RouteKm, 0.0f) << "the chauffeur drives on";
}

// ---- Closing the day -----------------------------------------------------------

TEST(EndDay, FinishedSeasonIsLeftAlone) {
  Season s = Season::New(5);
  s.Finished = true;
  const Season before(s);
  s.EndDay();
  EXPECT_TRUE(Identical(before, s));
}

TEST(EndDay, PickupStillOutOnTheLastDayHoldsTheClose) {
  Season s;
  s.Career = true;
  s.Day = 14;
  s.WorkMinutes = 400.0f;
  Booking* pickup = AddJob(s, 2, Stage::Away);
  pickup->IsPickup = true;
  pickup->Due = 14;
  // The expected state is a copy in which just the clock is moved to closing time, so the
  // comparison shows that a held close changes nothing else.
  Season expected(s);
  expected.WorkMinutes = 600.0f;
  s.EndDay();
  EXPECT_TRUE(Identical(expected, s)) << "no costs, no payments, not finished";
}

TEST(EndDay, FixedCostsAndInterest) {
  struct Case {
    std::int32_t loan, interest;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {50, 1}, {51, 2}, {1000, 20}, {INT_MAX, 42949673}};
  for (const Case& c : cases) {
    Season s;
    s.Day = 5;
    s.Loan = c.loan;
    s.EndDay();
    // The close takes the fixed 65 plus the interest, rounded up to a whole euro: a loan of 51
    // leaves 1450 - 65 - 2 = 1383. With no interest the journal line is left out too.
    EXPECT_EQ(s.Cash, 1450 - 65 - c.interest) << c.loan;
    EXPECT_EQ(s.Expenses, 65 + c.interest) << c.loan;
    EXPECT_EQ(HasLine(s, "Dagrente bank " + Season::Money(c.interest) + "."), c.interest > 0) << c.loan;
  }
}

TEST(EndDay, StaffAndVansRaiseTheFixedCosts) {
  Season s;
  s.Vans = 2;
  s.CrewLimit = 4;
  s.Employees = 7;  // 35 + 30 + 45
  s.EndDay();
  // Crew capacity is a cost of its own beside the wages: a CrewLimit of 4 gives 60 where the
  // default gives 45. Together this makes 215.
  EXPECT_EQ(s.Expenses, 50 + 60 + 110 - 5);
}

TEST(EndDay, LastDayEndsTheSeason) {
  Season s;
  s.Day = 14;
  s.WorkMinutes = 590.0f;
  s.Loan = 100;
  s.EndDay();
  EXPECT_TRUE(s.Finished);
  EXPECT_EQ(s.Day, 14);
  EXPECT_EQ(s.WorkMinutes, 600.0f);
  EXPECT_EQ(s.Cash, 1450 - 65 - 2);
  // The newest line comes first, so the interest was booked before the season was declared closed.
  // The last day pays its costs like any other, but Day stays at 14.
  ASSERT_EQ(s.Journal.size(), 2u);
  EXPECT_EQ(s.Journal[0], "D14   Seizoen afgesloten.");
  EXPECT_EQ(s.Journal[1], "D14   Dagrente bank € 2.");
}

TEST(EndDay, StartsTheNextMorningAndClearsTheDaysFlags) {
  Season s;
  s.Day = 4;
  s.WorkMinutes = 600.0f;
  s.Crew = 3;
  s.Trips = 1;
  s.OpeningCallRinging = true;
  s.OfflineShift = true;
  s.AwaySinceUtc = 12345;
  s.CarriedItemPlusOne = 2;
  s.CarriedForBooking = 9;
  s.EndDay();
  // These fields describe one working day, so a new morning must begin with them cleared. Crew and
  // trips left over would count against the next day, and the carried item would stay tied to a
  // booking of yesterday.
  EXPECT_EQ(s.Day, 5);
  EXPECT_EQ(s.WorkMinutes, 0.0f);
  EXPECT_EQ(s.Crew, 0);
  EXPECT_EQ(s.Trips, 0);
  EXPECT_FALSE(s.OpeningCallRinging);
  EXPECT_FALSE(s.OfflineShift);
  EXPECT_EQ(s.AwaySinceUtc, 0);
  EXPECT_EQ(s.CarriedItemPlusOne, 0);
  EXPECT_EQ(s.CarriedForBooking, 0);
}

TEST(EndDay, UnfinishedBookingsAreMissed) {
  Season s;
  s.Career = true;
  s.Day = 4;
  s.Reputation = 10;
  Booking* booked = AddJob(s, 1, Stage::Booked);
  Booking* packed = AddJob(s, 2, Stage::Packed);
  Booking* today = AddJob(s, 3, Stage::Scheduled);
  Booking* tomorrow = AddJob(s, 4, Stage::Scheduled);
  // A scheduled departure is missed when its service day is the day being closed; one on day 6 is
  // left alone.
  today->ServiceDay = 4;
  tomorrow->ServiceDay = 6;
  s.EndDay();
  EXPECT_EQ(booked->Stage, Stage::Missed);
  EXPECT_EQ(packed->Stage, Stage::Missed);
  EXPECT_EQ(today->Stage, Stage::Missed);
  EXPECT_EQ(tomorrow->Stage, Stage::Scheduled);
  // Three missed bookings at 6 each would bring 10 down to -8, so the score is clamped.
  EXPECT_EQ(s.Reputation, 0) << "never below zero";
  EXPECT_TRUE(HasLine(s, "Levering gemist: Klus 3. Reputatie \u22126."));
}

TEST(EndDay, RequestsExpireOrCarryTheirReplyOver) {
  Season s;
  s.Day = 4;
  Booking* waitingLater = AddJob(s, 1, Stage::Offer);
  waitingLater->Reply = QuoteReply::Waiting;
  waitingLater->QuoteDay = 4;
  waitingLater->ServiceDay = 6;
  waitingLater->ReplyMinute = 605;
  Booking* waitingEarly = AddJob(s, 2, Stage::Offer);
  waitingEarly->Reply = QuoteReply::Waiting;
  waitingEarly->QuoteDay = 4;
  waitingEarly->ServiceDay = 7;
  waitingEarly->ReplyMinute = INT_MIN;
  Booking* quotedToday = AddJob(s, 3, Stage::Offer);
  quotedToday->QuoteDay = 3;
  s.EndDay();
  // The reply time is moved back by the 600 minutes of a working day: 605 becomes minute 5 of the
  // next morning. A result below zero, as with INT_MIN, becomes 0, so the reply is due when the
  // day opens.
  EXPECT_EQ(waitingLater->ReplyMinute, 5);
  EXPECT_EQ(waitingEarly->ReplyMinute, 0);
  EXPECT_EQ(waitingLater->Stage, Stage::Offer);
  // This one was quoted but has no reply waiting, so it turns into a missed booking. A request
  // that was never quoted is removed altogether, as the next test shows.
  EXPECT_EQ(quotedToday->Stage, Stage::Missed);
  EXPECT_TRUE(s.Owns(quotedToday)) << "a quoted request stays on record";
}

TEST(EndDay, UnquotedRequestsVanishAfterTheirLastDay) {
  struct Case {
    bool career;
    std::int32_t serviceDay;
    bool gone;
  };
  // Closing day 4.
  const Case cases[] = {
      {false, 0, true}, {false, 5, false}, {true, 0, true}, {true, 5, true}, {true, 6, false}};
  for (const Case& c : cases) {
    Season s;
    s.Day = 4;
    s.NextId = 100;  // the morning's new requests must not reuse the numbers below
    s.Career = c.career;
    AddJob(s, 1, Stage::Offer)->ServiceDay = c.serviceDay;
    s.EndDay();
    // The lookup goes by number because a removed request is destroyed, and a pointer kept from
    // AddJob would then dangle.
    EXPECT_EQ(s.Find(1) == nullptr, c.gone) << c.career << " " << c.serviceDay;
  }

  Season s;
  s.Day = 4;
  s.NextId = 100;
  Booking* expiredRush = AddJob(s, 1, Stage::Missed);
  expiredRush->Created = 3;
  expiredRush->DeadlineMinute = 240;
  Booking* expiredToday = AddJob(s, 2, Stage::Missed);
  expiredToday->DeadlineMinute = 240;
  Booking* missedDelivery = AddJob(s, 3, Stage::Missed);
  missedDelivery->Created = 1;
  s.EndDay();
  // The expired request created on day 3 is cleaned up, while the one with the creation day AddJob
  // gave it is kept for now. The third has no deadline set and stays on record despite being
  // older.
  EXPECT_EQ(s.Find(1), nullptr);
  EXPECT_EQ(s.Find(2), expiredToday);
  EXPECT_EQ(s.Find(3), missedDelivery);
}

TEST(EndDay, InvoicesFallingDueArePaid) {
  Season s;
  s.Day = 5;
  Booking* due = AddJob(s, 7, Stage::Returned);
  due->Fee = 400;
  due->FuelCode = 50;
  due->ReferenceFee = 400;
  due->InvoiceSentDay = 4;
  due->PaymentDueDay = 6;
  Booking* later = AddJob(s, 8, Stage::Returned);
  later->Fee = 300;
  later->InvoiceSentDay = 5;
  later->PaymentDueDay = 7;
  Booking* unsent = AddJob(s, 9, Stage::Returned);
  unsent->Fee = 300;
  unsent->PaymentDueDay = 6;
  s.EndDay();
  EXPECT_TRUE(due->Paid);
  // Payments run after the day has moved on, so an invoice due on day 6 is paid by the close of
  // day 5 and dated 6. It brings in 400 - 50 = 350. An invoice that was never sent is not paid,
  // even when its due day has come.
  EXPECT_EQ(due->PaidDay, 6);
  EXPECT_FALSE(later->Paid);
  EXPECT_FALSE(unsent->Paid);
  EXPECT_EQ(s.Income, 350);
  EXPECT_EQ(s.Cash, 1450 - 65 + 350);
  EXPECT_TRUE(HasLine(s, "Klant 7 betaalt factuur HU-0007 \u00b7 \u20ac 350."));
}

TEST(EndDay, DeskDeliveryComesBackPaidWithReputation) {
  Season s;
  s.Day = 3;
  s.Reputation = 97;
  Booking* back = AddJob(s, 5, Stage::Away);
  back->Fee = 1200;
  back->Due = 4;
  Booking* headliner = AddJob(s, 7, Stage::Away);
  headliner->Headliner = true;
  headliner->Paid = true;
  headliner->Fee = 500;
  headliner->Due = 3;
  Booking* stillOut = AddJob(s, 8, Stage::Away);
  stillOut->Due = 5;
  Booking* onTheRoad = AddJob(s, 9, Stage::Away);
  onTheRoad->Production = ProductionStep::Setup;
  onTheRoad->Due = 4;
  s.EndDay();
  // Due is compared with the new morning, day 4, and an overdue return from day 3 comes along. The
  // delivery paid earlier brings in no second fee and gets the other journal text.
  EXPECT_EQ(back->Stage, Stage::Returned);
  EXPECT_TRUE(back->Paid);
  EXPECT_EQ(headliner->Stage, Stage::Returned);
  EXPECT_EQ(stillOut->Stage, Stage::Away);
  EXPECT_EQ(onTheRoad->Stage, Stage::Away) << "a garage production comes home by unloading";
  // Two returns on top of 97 would pass the maximum, so the score stops at 100.
  EXPECT_EQ(s.Reputation, 100);
  EXPECT_EQ(s.Cash, 1450 - 65 + 1200);
  EXPECT_TRUE(HasLine(s, "Klus 5 retour. \u20ac 1.200 ontvangen."));
  EXPECT_TRUE(HasLine(s, "Klus 7 retour in de voorraad."));
  // A lower index is newer, so booking 7 was handled after booking 5.
  EXPECT_LT(LineIndex(s, "Klus 7 retour in de voorraad."),
            LineIndex(s, "Klus 5 retour. \u20ac 1.200 ontvangen."))
      << "walked in list order";
}

TEST(EndDay, ReturningDeliverySometimesSendsAPieceToMaintenance) {
  struct Case {
    std::int32_t id;
    std::vector<std::int32_t> kit;
    std::vector<std::int32_t> broken;  // expected after day 3 closes into day 4
  };
  // (Id + 4) mod 3 = 0 sends a piece; the search starts at ((Id + 4) mod 5) mod 3.
  const Case cases[] = {
      {2, {1, 1, 1}, {0, 1, 0}},  // start at item 1
      {2, {1, 0, 1}, {0, 0, 1}},  // item 1 not in the kit: next one
      {2, {1, 0, 0}, {1, 0, 0}},  // wraps round to item 0
      {5, {1, 1, 1}, {0, 1, 0}},  // (9 mod 5) mod 3 = 1
      {8, {1, 1, 1}, {0, 0, 1}},  // (12 mod 5) mod 3 = 2
      {3, {1, 1, 1}, {0, 0, 0}},  // 7 mod 3 ≠ 0: no wear
  };
  for (const Case& c : cases) {
    Season s;
    s.Day = 3;
    Booking* j = AddJob(s, c.id, Stage::Away);
    j->Kit = c.kit;
    j->Due = 4;
    // The 4 in the formula is the new morning, not the day being closed. Wear depends on booking
    // number and day alone, without a random draw, so each outcome can be worked out beforehand.
    s.EndDay();
    EXPECT_EQ(s.Broken, c.broken) << c.id;
  }
  Season s;
  s.Day = 3;
  AddJob(s, 2, Stage::Away)->Due = 4;
  s.EndDay();
  // The piece goes to maintenance after the return is reported, so its line is the newer one.
  EXPECT_EQ(s.Journal[0], "D04   LED-spot naar het gereedschapsbord voor onderhoud.");
  EXPECT_EQ(s.Journal[1], "D04   Klus 2 retour. \u20ac 0 ontvangen.");
}

TEST(EndDay, WearOnADamagedRecordNeverWritesOutOfRange) {
  Season s;
  s.Day = 3;
  s.Broken = {0};  // a short board: the piece has nowhere to go
  Booking* j = AddJob(s, 2, Stage::Away);
  // The kit holds just item 2, which lies outside the one-entry board. The search does find a
  // piece, but the count must be skipped rather than written past the end.
  j->Kit = {0, 0, 4};
  j->Due = 4;
  s.EndDay();
  EXPECT_EQ(s.Broken, (std::vector<std::int32_t>{0}));

  Season t;
  t.Day = 3;
  Booking* k = AddJob(t, -10, Stage::Away);  // −10 + 4: remainder 0 by 3 and −1 by 5
  k->Kit = {1, 1, 1};
  k->Due = 4;
  t.EndDay();
  // In C++ a remainder keeps the sign of the dividend, so -6 % 5 is -1. The start has to be
  // wrapped into 0 to 2 before it is used as an index, which makes it item 2.
  EXPECT_EQ(t.Broken, (std::vector<std::int32_t>{0, 0, 1}));
}

TEST(EndDay, LicenceRenewsFromPlainCash) {
  struct Case {
    bool owned;
    std::int32_t cash;
    bool renewed;
  };
  // The fixed 65 goes off first, so 85 leaves exactly the 20 for the licence and 84 falls one
  // short. No reserve is kept back here, unlike in ActivateLicense.
  const Case cases[] = {{true, 1000, true}, {true, 85, true}, {true, 84, false}, {false, 1000, false}};
  for (const Case& c : cases) {
    Season s;
    s.Day = 3;
    s.Cash = c.cash;
    s.SoftwareOwned = c.owned;
    s.RenewLicense = true;
    s.LicenseDay = 3;
    s.EndDay();
    // A renewal that fails also switches RenewLicense off, so it is not tried again each night.
    // Software that is not owned ends the same way, with the same message.
    EXPECT_EQ(s.RenewLicense, c.renewed) << c.cash;
    EXPECT_EQ(s.LicenseDay, c.renewed ? 4 : 3);
    EXPECT_EQ(s.Cash, c.cash - 65 - (c.renewed ? 20 : 0));
    EXPECT_EQ(HasLine(s, "Saldo te laag voor licentieverlenging."), !c.renewed);
  }
  // With renewal off the close charges nothing for the licence and leaves LicenseDay as it was.
  Season off;
  off.SoftwareOwned = true;
  off.EndDay();
  EXPECT_EQ(off.LicenseDay, 0);
  EXPECT_EQ(off.Cash, 1450 - 65);
}

TEST(EndDay, HostileNumbersDoNotOverflow) {
  Season s;
  s.Day = 3;
  s.Cash = INT_MIN;
  s.Vans = INT_MAX;
  s.CrewLimit = INT_MAX;
  s.Loan = INT_MAX;
  s.Reputation = INT_MAX;
  s.Expenses = INT_MAX;
  // The largest booking number also strains the wear formula, which adds the day to it: INT_MAX +
  // 4 does not fit in 32 bits.
  Booking* j = AddJob(s, INT_MAX, Stage::Away);
  j->Due = 4;
  j->Fee = INT_MAX;
  s.EndDay();
  EXPECT_EQ(s.Day, 4);
  EXPECT_EQ(s.Reputation, 100);
}

// ---- Desk pickups --------------------------------------------------------------

Booking* DeskPickupOut(Season& s, std::int32_t id, std::int32_t due) {
  Booking* j = AddJob(s, id, Stage::Away);
  j->IsPickup = true;
  j->Place = "Afhaalbalie";
  j->Kit = {1, 2, 0};
  j->Due = due;
  j->DepositReceived = j->QuotedDeposit();
  // The rent counts as received at the handover, so the return must not bring it in again.
  j->Paid = true;
  return j;
}

TEST(DeskPickup, ComesBackOnItsReturnDayAsASoundCounterReturn) {
  Season s;
  s.Day = 2;
  s.Reputation = 50;
  Booking* back = DeskPickupOut(s, 4, 3);
  Booking* later = DeskPickupOut(s, 5, 4);
  // Each pickup holds a deposit of 110. It is tracked on the booking and not in Cash, so releasing
  // it on return leaves the balance at 1450 minus the fixed 65.
  EXPECT_EQ(s.HeldDeposits(), 220);
  s.EndDay();
  EXPECT_EQ(back->Stage, Stage::Returned);
  EXPECT_EQ(back->DamageCount, 0);
  EXPECT_EQ(later->Stage, Stage::Away);
  EXPECT_EQ(s.HeldDeposits(), 110) << "the returned deposit is released";
  EXPECT_EQ(s.Cash, 1450 - 65) << "the deposit was never cash";
  EXPECT_EQ(s.Reputation, 55);
  EXPECT_TRUE(HasLine(s, "Retour van Klant 4 afgerond. Schade bij 0 van 3 stuks."));
}

TEST(DeskPickup, TomorrowsReturnPaymentIsWhatTheCloseBringsIn) {
  Season s;
  s.Day = 3;
  auto out = [&s](std::int32_t id, std::int32_t fee, std::int32_t due) {
    Booking* j = AddJob(s, id, Stage::Away);
    j->Fee = fee;
    j->Due = due;
    return j;
  };
  out(1, 600, 4);
  Booking* fuel = out(2, 500, 4);
  fuel->FuelCode = 60;  // the client advanced the fuel
  out(3, 450, 4)->Paid = true;
  Booking* later = out(4, 700, 5);
  out(5, 800, 4)->Production = ProductionStep::Setup;  // a garage production comes home by unloading
  Booking* pickup = DeskPickupOut(s, 6, 4);            // paid its rent when handed over
  pickup->Fee = 180;

  // The forecast is asked before the close, on day 3, for returns due on day 4: 600, plus 500 - 60
  // = 440 after the advanced fuel. The bookings already paid, due later or out as a production add
  // nothing.
  EXPECT_EQ(s.ReturnPaymentTomorrow(), 600 + 440);
  const std::int32_t income = s.Income;
  s.EndDay();
  EXPECT_EQ(s.Income - income, 600 + 440) << "what was promised came in";
  EXPECT_EQ(pickup->Stage, Stage::Returned);
  EXPECT_EQ(fuel->Stage, Stage::Returned);

  // The last close ends the season before anything comes back.
  s.Day = Season::LastDay;
  // The booking would be due the morning after the last day, but that morning never comes, so the
  // forecast must not promise its fee.
  later->Due = Season::LastDay + 1;
  EXPECT_EQ(s.ReturnPaymentTomorrow(), 0);
}

TEST(DeskPickup, ThePickupOfTheLastDayDoesNotHoldTheSeasonOpen) {
  Season s;
  s.Day = 14;
  Booking* j = DeskPickupOut(s, 4, 14);
  s.EndDay();
  // In a desk season the pickup due on the last day is taken back during that close, so nothing is
  // left outside to hold it. In the garage career the same situation keeps the day open.
  EXPECT_EQ(j->Stage, Stage::Returned);
  EXPECT_TRUE(s.Finished);
}

TEST(DeskPickup, TheGarageCounterStillTakesItsOwnReturns) {
  Season s;
  s.Career = true;
  s.Day = 2;
  Booking* j = DeskPickupOut(s, 4, 3);
  s.EndDay();
  // In the garage career the close does not process the return. The booking stays away with its
  // deposit held, even though its return day has arrived.
  EXPECT_EQ(j->Stage, Stage::Away);
  EXPECT_EQ(s.HeldDeposits(), 110);
}

TEST(DeskPickup, WholeRoadThroughADeskSeason) {
  Season s = Season::New(42);
  s.AddPickup(false);
  Booking* pickup = nullptr;
  for (const auto& j : s.Jobs)
    if (j->IsPickup && j->Stage == Stage::Offer) pickup = j.get();
  ASSERT_NE(pickup, nullptr);
  // The first Work accepts the request, the picks fill the kit, the second Work packs it and the
  // third hands it over. The order matters, as each step relies on the stage the one before it
  // left behind.
  ASSERT_TRUE(s.Work(pickup)) << s.Block(pickup);
  for (std::int32_t item = 0; item < 3; ++item)
    for (std::int32_t n = 0; n < pickup->KitCount(item); ++n) ASSERT_TRUE(s.Pick(pickup, item, 1));
  ASSERT_TRUE(s.Work(pickup)) << s.Block(pickup);
  ASSERT_EQ(pickup->Stage, Stage::Packed);
  ASSERT_TRUE(s.Work(pickup)) << "handed over at once: " << s.Block(pickup);
  ASSERT_EQ(pickup->Stage, Stage::Away);
  // Due is read after the handover, so the loop follows the return day that the finished booking
  // really has.
  const std::int32_t due = pickup->Due;
  const std::int32_t reputation = s.Reputation;
  EXPECT_GT(s.HeldDeposits(), 0);
  while (s.Day < due) {
    EXPECT_EQ(pickup->Stage, Stage::Away);
    s.EndDay();
  }
  EXPECT_EQ(pickup->Stage, Stage::Returned);
  EXPECT_EQ(s.HeldDeposits(), 0);
  // The return adds 5, capped at 100. Other bookings may be missed along the way, so the check
  // leaves room for three losses of 6.
  EXPECT_GE(s.Reputation, std::min(100, reputation + 5) - 6 * 3);
  EXPECT_TRUE(HasLine(s, "Retour van " + pickup->Client + " afgerond. Schade bij 0 van " +
                             std::to_string(pickup->CaseCount()) + " stuks."));
}

// ---- Season result -------------------------------------------------------------

TEST(SeasonResult, CompletedFestivalAndWon) {
  Season s;
  EXPECT_EQ(s.Completed(), 0);
  EXPECT_FALSE(s.FestivalDone());
  EXPECT_FALSE(s.Won());
  AddJob(s, 1, Stage::Returned);
  AddJob(s, 2, Stage::Away);
  Booking* festival = AddJob(s, 3, Stage::Away);
  festival->Headliner = true;
  EXPECT_EQ(s.Completed(), 1);
  EXPECT_FALSE(s.FestivalDone()) << "the festival is done once it is back";
  festival->Stage = Stage::Returned;
  EXPECT_EQ(s.Completed(), 2);
  EXPECT_TRUE(s.FestivalDone());
  // Cash equal to the loan is enough to win, and one euro less than the loan is not. The festival
  // is back by now, so the money decides.
  s.Cash = 500;
  s.Loan = 500;
  EXPECT_TRUE(s.Won());
  s.Loan = 501;
  EXPECT_FALSE(s.Won());
  // Cash minus loan would not fit in an int for these values and could come out with the wrong
  // sign, turning a win into a loss or the reverse.
  s.Cash = INT_MAX;
  s.Loan = INT_MIN;
  EXPECT_TRUE(s.Won());
  s.Cash = INT_MIN;
  s.Loan = INT_MAX;
  EXPECT_FALSE(s.Won());
}

}  // namespace
}  // namespace lomberhal
