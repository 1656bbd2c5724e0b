// The day records: what each close writes against what the day booked, the
// identity of the cash, and the closes that write nothing.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "autoplay.h"
#include "model/history.h"
#include "model/season.h"
#include "season_builders.h"

namespace lomberhal {
namespace {

using testing::AddJob;

// Cash at the close before `r`, or at the season's start.
std::int64_t CashBefore(const SeasonHistory& h, std::size_t index, std::int32_t start) {
  return index == 0 ? start : h.Days[index - 1].Cash;
}

// Walks the records by position, so each one is checked against the close just before it and the
// first against `start`. `start` therefore has to be read before the day's own actions. With
// "wages and interest" the cash must drop by 65 + 80 + 3 = 148.
void ExpectCashAddsUp(const Season& s, std::int32_t start) {
  for (std::size_t i = 0; i < s.History.Days.size(); ++i) {
    const DayRecord& r = s.History.Days[i];
    EXPECT_EQ(std::int64_t{r.Cash} - CashBefore(s.History, i, start), r.CashChange()) << "day " << r.Day;
  }
}

// One row of the table below. `setUp` runs before the starting cash is read, so cash assigned
// there is not part of the day's change; whatever `day` does is. Ledger lines left out of `booked`
// must come out as 0.
struct DayCase {
  const char* name;
  std::function<void(Season&)> setUp;  // before the day's actions
  std::function<void(Season&)> day;    // the day itself, then the close
  std::map<Ledger, std::int32_t> booked;
  std::int32_t expired = 0;
};

TEST(DayRecord, EachCloseRecordsWhatTheDayBooked) {
  const DayCase cases[] = {
      {"fixed costs only", [](Season&) {}, [](Season&) {}, {{Ledger::FixedCosts, 65}}},
      {"wages and interest",
       [](Season& s) {
         s.Employees = 0b101;  // stagehand and show technician
         s.Loan = 120;
       },
       [](Season&) {},
       {{Ledger::FixedCosts, 65}, {Ledger::Wages, 80}, {Ledger::Interest, 3}}},
      {"borrowed and repaid",
       [](Season& s) { s.Income = 1000; },
       [](Season& s) {
         // The close finds 300 − 100 = 200 still owed and charges 4, against 3 on the loan of 120
         // in the case above.
         ASSERT_TRUE(s.Borrow(300));
         ASSERT_TRUE(s.Repay(100));
       },
       {{Ledger::FixedCosts, 65}, {Ledger::Borrowed, 300}, {Ledger::Repaid, 100}, {Ledger::Interest, 4}}},
      {"a purchase and a repair",
       [](Season& s) { s.Broken[0] = 1; },
       [](Season& s) {
         ASSERT_TRUE(s.Buy(1));
         ASSERT_TRUE(s.Repair(0));
       },
       {{Ledger::FixedCosts, 65}, {Ledger::Purchases, 180}, {Ledger::Repairs, 42}}},
      {"an invoice paid after the day number moved on",
       [](Season& s) {
         // The close of day 1 moves the calendar to day 2, when this invoice falls due. The 500
         // still belongs in the record of day 1, because it came in during that close.
         Booking* j = AddJob(s, 7, Stage::Returned);
         j->Fee = 500;
         j->InvoiceSentDay = 1;
         j->PaymentDueDay = 2;
       },
       [](Season&) {},
       {{Ledger::FixedCosts, 65}, {Ledger::Payments, 500}}},
      {"a desk delivery coming back and the licence renewal",
       [](Season& s) {
         // Due back on day 2, so the close of day 1 brings it home and the fee arrives with it.
         // The licence renewal of 20 has no line of its own and lands under Purchases.
         Booking* j = AddJob(s, 5, Stage::Away);
         j->Fee = 240;
         j->Due = 2;
         s.SoftwareOwned = true;
         s.RenewLicense = true;
       },
       [](Season&) {},
       {{Ledger::FixedCosts, 65}, {Ledger::Payments, 240}, {Ledger::Purchases, 20}}},
      {"a delivery leaving pays its fuel",
       [](Season& s) {
         Booking* j = AddJob(s, 4, Stage::Packed);
         // The fee must not show up on any line: the job leaves on day 1 for three nights, so it
         // is due on day 4 and this close only sees the fuel.
         j->Fee = 300;
         j->Distance = 11;
         j->Nights = 3;  // back after this close
         j->Loaded = {1, 1, 0};
       },
       [](Season& s) { ASSERT_TRUE(s.Transition(s.Find(4), false)); },
       {{Ledger::FixedCosts, 65}, {Ledger::Fuel, 40}}},
      {"a pickup pays rent at the counter and leaves a deposit",
       [](Season& s) {
         // The deposit gets a line but is held apart from the cash. The day's cash moves by 115 −
         // 65 = 50, and the 80 must stay out of CashChange() or the sum check fails.
         Booking* j = AddJob(s, 3, Stage::Packed, true);
         j->Fee = 115;
         j->Nights = 3;
         j->Loaded = {1, 1, 0};
       },
       [](Season& s) { ASSERT_TRUE(s.Transition(s.Find(3), false)); },
       {{Ledger::FixedCosts, 65}, {Ledger::CounterRent, 115}, {Ledger::DepositsHeld, 80}}},
      {"a deposit settled with the repairs kept",
       [](Season& s) {
         // The deposit splits in two: 66 is kept for the repairs and the remaining 80 − 66 = 14
         // goes back to the customer.
         Booking* j = AddJob(s, 6, Stage::Inspection, true);
         j->DepositReceived = 80;
         j->RepairBill = 66;
         j->InspectedCount = 2;
       },
       [](Season& s) { ASSERT_TRUE(s.SettleDeposit(s.Find(6), true)); },
       {{Ledger::FixedCosts, 65}, {Ledger::RepairsRecovered, 66}, {Ledger::DepositsRefunded, 14}}},
      {"cable work in the garage",
       [](Season& s) {
         s.Career = true;
         // Being set before `start` is read, the 10 is the opening cash; the day then closes at 10
         // + 75 − 65 = 20.
         s.Cash = 10;  // below the reserve: the neighbour's job is on offer
       },
       [](Season& s) { ASSERT_TRUE(s.DoCableWork()); },
       {{Ledger::FixedCosts, 65}, {Ledger::ServiceWork, 75}}},
      {"a freelance hand for a production on the road",
       [](Season& s) {
         // Nobody is on the payroll here, so the 85 under Wages is the freelancer alone.
         s.Career = true;
         s.Cash = 2000;
         AddJob(s, 9, Stage::Returned);  // staff come with the first completed job
         Booking* p = AddJob(s, 8, Stage::Away);
         p->Production = ProductionStep::Setup;
       },
       [](Season& s) { ASSERT_TRUE(s.AssignWorker(0, false)); },
       {{Ledger::FixedCosts, 65}, {Ledger::Wages, 85}}},
      {"requests that run out",
       [](Season& s) {
         AddJob(s, 11, Stage::Offer);  // unquoted: gone with its last day
         Booking* quoted = AddJob(s, 12, Stage::Offer);
         quoted->QuoteDay = 1;  // quoted but never answered
       },
       [](Season&) {},
       {{Ledger::FixedCosts, 65}},
       2},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    Season s;
    c.setUp(s);
    const std::int32_t start = s.Cash;
    c.day(s);
    // An ASSERT inside a lambda leaves only that lambda, so the loop has to ask whether the day's
    // actions went through before it closes the day. The flag covers the whole test: once it is
    // set, later cases skip their checks too.
    if (::testing::Test::HasFatalFailure()) continue;
    s.EndDay();
    ASSERT_EQ(s.History.Days.size(), 1u);
    const DayRecord& r = s.History.Days[0];
    EXPECT_EQ(r.Day, 1);
    EXPECT_EQ(s.Day, 2);
    // Runs over every ledger line, not just the expected ones, so an amount booked on the wrong
    // line fails twice.
    for (std::size_t k = 0; k < LedgerCount; ++k) {
      const auto line = static_cast<Ledger>(k);
      const auto it = c.booked.find(line);
      EXPECT_EQ(r[line], it == c.booked.end() ? 0 : it->second) << LedgerNames[k];
    }
    // The record holds closing balances, taken after the close has booked its costs, so they equal
    // the season's values right after EndDay.
    EXPECT_EQ(r.Cash, s.Cash);
    EXPECT_EQ(r.Loan, s.Loan);
    EXPECT_EQ(r.Reputation, s.Reputation);
    EXPECT_EQ(r.Completed, s.Completed());
    EXPECT_EQ(r.Expired, c.expired);
    ExpectCashAddsUp(s, start);
    EXPECT_TRUE(s.History.Today.Empty()) << "the new day starts a fresh tally";
  }
}

TEST(DayRecord, AHeldLastDayWritesNoneAndTheFinalCloseWritesTheLast) {
  Season s;
  s.Career = true;  // the counter takes the return, so the last day waits for it
  s.Day = Season::LastDay;
  Booking* pickup = AddJob(s, 2, Stage::Away, true);
  pickup->Due = Season::LastDay;
  s.History.Days.push_back(DayRecord{.Day = 13, .Cash = 1450});
  const SeasonHistory before = s.History;
  s.EndDay();
  EXPECT_FALSE(s.Finished);
  EXPECT_EQ(s.History, before) << "a refused close writes no record";

  // Setting the stage by hand stands in for the counter taking the return, which is all the held
  // close was waiting for.
  pickup->Stage = Stage::Returned;
  s.EndDay();
  ASSERT_TRUE(s.Finished);
  ASSERT_EQ(s.History.Days.size(), 2u);
  EXPECT_EQ(s.History.Days.back().Day, Season::LastDay);
  EXPECT_EQ(s.History.Days.back().Cash, s.Cash);
  // A finished season closes nothing more, so the last record stays as it is.
  const SeasonHistory after = s.History;
  s.EndDay();
  s.AdvanceTime(240.0f);
  EXPECT_EQ(s.History, after);
}

TEST(DayRecord, AFullSeasonOfDeskDaysAddsUpDayByDay) {
  Season s = Season::New(4711);
  // A head start in the income counter, not in the cash; it is subtracted again when the payments
  // are added up at the end.
  s.Income = 4000;
  const std::int32_t start = s.Cash;
  for (int day = 1; day <= Season::LastDay; ++day) {
    if (day == 3) {
      ASSERT_TRUE(s.Borrow(500));
    }
    if (day == 5) {
      ASSERT_TRUE(s.Buy(2));
    }
    if (day == 9) {
      ASSERT_TRUE(s.Repay(200));
    }
    std::vector<Booking*> board;
    s.Board(board);
    // Book, pack and send what the board allows; the rest is missed.
    for (Booking* j : board) {
      // Each Transition moves a job one stage, so three steps take a new request from booked to
      // packed to on the road. The cases are picked between the first two, one at a time until
      // Pick refuses, and a refused Transition leaves the job where it is.
      for (int step = 0; step < 3; ++step) {
        if (j->Stage == Stage::Booked)
          for (std::int32_t item = 0; item < 3; ++item)
            while (s.Pick(j, item, 1)) {
            }
        if (!s.Transition(j, false)) break;
      }
    }
    s.EndDay();
  }
  ASSERT_TRUE(s.Finished);
  ASSERT_EQ(s.History.Days.size(), static_cast<std::size_t>(Season::LastDay));
  for (std::size_t i = 0; i < s.History.Days.size(); ++i) EXPECT_EQ(s.History.Days[i].Day, i + 1);
  ExpectCashAddsUp(s, start);
  EXPECT_TRUE(PlausibleHistory(s.History, s.Day, s.Finished));
  // Earlier records are never rewritten by later days.
  EXPECT_EQ(s.History.Days[2][Ledger::Borrowed], 500);
  // Records start at day 1, so day 9 sits at index 8.
  EXPECT_EQ(s.History.Days[8][Ledger::Repaid], 200);
  std::int64_t paid = 0, fuel = 0;
  for (const DayRecord& r : s.History.Days) {
    paid += r[Ledger::Payments] + r[Ledger::CounterRent];
    fuel += r[Ledger::Fuel];
  }
  EXPECT_GT(paid, 0) << "the board's jobs earned money";
  EXPECT_GT(fuel, 0);
  EXPECT_EQ(paid, s.Income - 4000) << "every payment of the season is in a record";
}

TEST(DayRecord, AWholeGarageCareerIsAccountedForDayByDay) {
  Season s = Season::New(2026);
  s.EnterGarageCareer();
  // Read after entering the career, so anything that step does to the cash stays out of the first
  // day's change.
  const std::int32_t start = s.Cash;
  Autoplay(s).PlayGarageSeason();
  ASSERT_TRUE(s.Finished);
  ASSERT_EQ(s.History.Days.size(), static_cast<std::size_t>(Season::LastDay));
  ExpectCashAddsUp(s, start);
  // Every euro the season counted as income or expense is on some day's lines.
  std::int64_t paid = 0, costs = 0, service = 0;
  for (const DayRecord& r : s.History.Days) {
    // Income is made up of these two lines. Service work has its own counter and is summed
    // separately.
    paid += r[Ledger::Payments] + r[Ledger::CounterRent];
    costs += r.Costs();
    service += r[Ledger::ServiceWork];
  }
  EXPECT_EQ(paid, s.Income);
  EXPECT_EQ(costs, s.Expenses);
  EXPECT_EQ(service, s.ServiceIncome);
  EXPECT_GT(s.History.Days.back().Completed, 0);
  EXPECT_TRUE(PlausibleHistory(s.History, s.Day, s.Finished));
}

TEST(DayRecord, PlausibleHistoriesKeepTheirDaysInOrderAndInRange) {
  SeasonHistory h;
  h.Days = {DayRecord{.Day = 1, .Reputation = 45}, DayRecord{.Day = 2, .Reputation = 50}};
  EXPECT_TRUE(PlausibleHistory(h, 3, false));
  // While the season runs, records must lie before the current day; once it is finished, the
  // current day may have one as well.
  EXPECT_FALSE(PlausibleHistory(h, 2, false)) << "a record of today before it closed";
  EXPECT_TRUE(PlausibleHistory(h, 2, true));
  const std::function<void(SeasonHistory&)> breaks[] = {
      [](SeasonHistory& x) { std::swap(x.Days[0], x.Days[1]); },
      [](SeasonHistory& x) { x.Days[1].Day = 1; },
      [](SeasonHistory& x) { x.Days[0].Day = 0; },
      [](SeasonHistory& x) { x.Days[1].Reputation = 101; },
      [](SeasonHistory& x) { x.Days[1][Ledger::Fuel] = -1; },
      [](SeasonHistory& x) { x.Days[1][Ledger::Payments] = HistoryAmountLimit + 1; },
      [](SeasonHistory& x) { x.Days[0].Loan = -5; },
      [](SeasonHistory& x) { x.Days[0].Expired = -1; },
      [](SeasonHistory& x) { x.Today.Day = 3; },
      [](SeasonHistory& x) { x.Today[Ledger::Wages] = -3; },
  };
  // Each damage goes to a fresh copy and is judged with the same day and flag that the intact
  // history passed above, so a refusal can only come from that one change.
  for (const auto& damage : breaks) {
    SeasonHistory bad = h;
    damage(bad);
    EXPECT_FALSE(PlausibleHistory(bad, 3, false));
  }
}

TEST(DayRecord, CopiesAndComparisonsCarryTheHistory) {
  Season s;
  s.EndDay();
  // Jobs are held through unique_ptr, so a Season cannot be copied member by member by default.
  // Both the copy constructor here and the assignment below have to bring the history along.
  Season copy(s);
  EXPECT_TRUE(Identical(s, copy));
  copy.History.Days[0].Cash += 1;
  EXPECT_FALSE(Identical(s, copy));
  copy = s;
  EXPECT_TRUE(Identical(s, copy));
  // The running tally of the open day counts in the comparison too, not just the closed records.
  copy.History.Today[Ledger::Fuel] = 5;
  EXPECT_FALSE(Identical(s, copy));
}

}  // namespace
}  // namespace lomberhal
