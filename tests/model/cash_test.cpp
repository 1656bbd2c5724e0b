// Money of the business: spending, customer payments, the reserve kept back
// for the next departure, the bank loan, the licence and the consultant.
#include <gtest/gtest.h>

#include <climits>

#include "model/season.h"
#include "season_builders.h"

namespace lomberhal {
namespace {

using testing::AddJob;
using testing::ExpectRefused;

TEST(Cash, SpendAndPay) {
  Season s;
  s.Day = 4;
  // A new Season holds 1450 in cash, so spending 100 leaves 1350. Expenses keeps the running total
  // of what Spend took out.
  s.Spend(100);
  EXPECT_EQ(s.Cash, 1350);
  EXPECT_EQ(s.Expenses, 100);

  Booking* j = AddJob(s, 1, Stage::Returned);
  j->Fee = 400;
  j->FuelCode = 60;
  // Pay credits the fee minus the fuel code: 400 - 60 = 340, both to Cash and to Income. It stamps
  // PaidDay with the current day and writes no journal line, so a caller that wants a message must
  // add it.
  s.Pay(j);
  EXPECT_TRUE(j->Paid);
  EXPECT_EQ(j->PaidDay, 4);
  EXPECT_EQ(s.Cash, 1350 + 340) << "the fuel code was paid in advance";
  EXPECT_EQ(s.Income, 340);
  EXPECT_TRUE(s.Journal.empty());

  // The copy is taken after the first payment, so the comparison catches any field that a repeated
  // or null payment would touch, not just the cash.
  const Season before(s);
  s.Pay(j);
  s.Pay(nullptr);
  EXPECT_TRUE(Identical(before, s)) << "paying twice changes nothing";
}

// Unlike Borrow, Repay and ActivateLicense, these two do not look at Finished. They book the
// amount in whatever state the season is.
TEST(Cash, SpendAndPayWorkAfterTheSeasonEnds) {
  Season s;
  s.Finished = true;
  s.Spend(50);
  EXPECT_EQ(s.Cash, 1400);
  Booking* j = AddJob(s, 1, Stage::Returned);
  j->Fee = 10;
  s.Pay(j);
  EXPECT_EQ(s.Cash, 1410);
}

// Totals clamp at the limits of int instead of wrapping: INT_MIN - INT_MAX stays INT_MIN. In Pay
// the subtraction of the fuel code is itself out of range, as INT_MAX - INT_MIN does not fit, so
// that step has to saturate too.
TEST(Cash, SumsOfAHostileSaveSaturate) {
  Season s;
  s.Cash = INT_MIN;
  s.Expenses = INT_MAX;
  s.Spend(INT_MAX);
  EXPECT_EQ(s.Cash, INT_MIN);
  EXPECT_EQ(s.Expenses, INT_MAX);
  s.Cash = INT_MAX;
  s.Income = INT_MAX;
  Booking* j = AddJob(s, 1, Stage::Returned);
  j->Fee = INT_MAX;
  j->FuelCode = INT_MIN;
  s.Pay(j);
  EXPECT_EQ(s.Cash, INT_MAX);
  EXPECT_EQ(s.Income, INT_MAX);
}

TEST(Cash, FixedCostsPayrollAndInterest) {
  Season s;
  EXPECT_EQ(s.Payroll(), 0);
  EXPECT_EQ(s.Overhead(), 65);
  // Employees is a set of bits, not a head count: bit 1 costs 35, bit 2 costs 30 and bit 4 costs
  // 45, so 7 gives 110. Unknown bits cost nothing, which is why 8 gives 0 and -1, with every bit
  // set, still gives 110.
  const std::pair<std::int32_t, std::int32_t> payroll[] = {{1, 35},  {2, 30}, {4, 45},
                                                           {7, 110}, {8, 0},  {-1, 110}};
  for (auto [employees, sum] : payroll) {
    s.Employees = employees;
    EXPECT_EQ(s.Payroll(), sum) << employees;
  }
  s.Employees = 2;
  s.Vans = 2;
  // Against the 65 of a new season, the two vans add 25 and the payroll adds 30, which makes 120.
  EXPECT_EQ(s.Overhead(), 50 + 45 + 30 - 5);

  // Interest is 2% of the loan rounded up, so any positive loan costs at least 1: 50 gives exactly
  // 1, while 51 gives 1.02 and is charged as 2.
  const std::pair<std::int32_t, std::int32_t> interest[] = {{0, 0},  {1, 1},     {50, 1},
                                                            {51, 2}, {1000, 20}, {INT_MAX, 42949673}};
  for (auto [loan, due] : interest) {
    s.Loan = loan;
    EXPECT_EQ(s.Interest(), due) << loan;
  }
}

// Without Career the reserve is zero whatever the loan, the booked trip, the extra amount or the
// licence flag say, so the whole cash balance is free.
TEST(Reserve, DeskModeKeepsNothingBack) {
  Season s;
  s.Loan = 1000;
  AddJob(s, 1, Stage::Booked)->Distance = 50;
  EXPECT_EQ(s.Reserve(100, true), 0);
  EXPECT_EQ(s.ReservedCash(), 0);
  EXPECT_EQ(s.FreeCash(), s.Cash);
}

TEST(Reserve, GarageCareerKeepsTheDaysUntilTheNextDeparture) {
  Season s;
  s.Career = true;
  s.Day = 5;
  EXPECT_EQ(s.ReservedCash(), 65) << "one day of fixed costs";
  EXPECT_EQ(s.FreeCash(), 1450 - 65);
  // The first argument raises the 65 of that day to 95. The second asks for the licence to be
  // counted as renewed, which adds 20, the same as setting RenewLicense.
  EXPECT_EQ(s.Reserve(30, false), 95);
  EXPECT_EQ(s.Reserve(0, true), 85);
  s.RenewLicense = true;
  EXPECT_EQ(s.ReservedCash(), 85);
  s.RenewLicense = false;
  // A loan of 51 costs 2 interest a day, and that belongs to the daily costs held back: 65 + 2 =
  // 67.
  s.Loan = 51;
  EXPECT_EQ(s.ReservedCash(), 67);
  s.Loan = 0;

  // After the last day no further day has to be paid for, so nothing is reserved.
  s.Day = 14;
  EXPECT_EQ(s.ReservedCash(), 0);

  s.Day = 5;
  Booking* d = AddJob(s, 2, Stage::Booked);
  d->ServiceDay = 8;
  d->Distance = 21;  // Travel 0 × 6 + 42 + 18 = 60
  EXPECT_EQ(d->Travel(), 60);
  // From day 5 to a departure on day 8 three days of fixed costs are kept, plus the 60 for travel:
  // 255. A fuel code of 60 cancels the travel part.
  EXPECT_EQ(s.ReservedCash(), 60 + 3 * 65);
  d->FuelCode = 60;
  EXPECT_EQ(s.ReservedCash(), 3 * 65);
  d->FuelCode = 0;
  d->ServiceDay = 5;
  EXPECT_EQ(s.ReservedCash(), 60) << "a departure today keeps only its fuel";
  // With no service day and a creation day in the past, the wait counts as zero days, not as a
  // negative number that would lower the reserve.
  d->ServiceDay = 0;
  d->Created = 2;
  EXPECT_EQ(s.ReservedCash(), 60);

  s.Finished = true;
  EXPECT_EQ(s.ReservedCash(), 0);
}

// The day span, the daily costs and the fuel are each at an extreme here, so both the
// multiplication and the sums must clamp. With free cash at INT_MIN, even spending nothing is
// refused.
TEST(Reserve, HostileFiguresDoNotOverflow) {
  Season s;
  s.Career = true;
  s.Day = INT_MIN;
  s.Vans = INT_MAX;
  s.CrewLimit = INT_MAX;
  s.Loan = INT_MAX;
  Booking* d = AddJob(s, 2, Stage::Scheduled);
  d->ServiceDay = INT_MAX;
  d->Distance = INT_MAX;
  EXPECT_EQ(s.Reserve(INT_MAX, true), INT_MAX);
  s.Cash = INT_MIN;
  EXPECT_EQ(s.FreeCash(), INT_MIN);
  EXPECT_FALSE(s.CanSpend(0, 0, false));
}

TEST(Reserve, CanSpendAsksForTheSameReserveAsThePurchase) {
  Season s;
  s.Career = true;
  s.Day = 5;
  s.Cash = 200;
  // Of the 200 in cash 65 is held back, so 135 is the most that passes. Licence renewal lowers
  // that to 115, and an extra 35 of costs lowers it to 100. Negative amounts are refused outright.
  EXPECT_TRUE(s.CanSpend(135, 0, false));
  EXPECT_FALSE(s.CanSpend(136, 0, false));
  EXPECT_TRUE(s.CanSpend(115, 0, true));
  EXPECT_FALSE(s.CanSpend(116, 0, true));
  EXPECT_TRUE(s.CanSpend(100, 35, false));
  EXPECT_FALSE(s.CanSpend(101, 35, false));
  EXPECT_FALSE(s.CanSpend(-1, 0, false));
  EXPECT_TRUE(s.CanSpend(0, 0, false));
}

TEST(Bank, BorrowUpToHalfTheIncome) {
  Season s;
  s.Income = 1000;
  EXPECT_EQ(s.CreditLimit(), 500);
  EXPECT_EQ(s.CreditAvailable(), 500);
  ASSERT_TRUE(s.Borrow(500));
  EXPECT_EQ(s.Loan, 500);
  // Borrowing raises Cash and Loan together but leaves Income alone. Otherwise each loan would
  // raise the credit limit, which is half of the income.
  EXPECT_EQ(s.Cash, 1950);
  EXPECT_EQ(s.Income, 1000) << "a loan is no income";
  EXPECT_EQ(s.Journal[0], "D01   \u20ac 500 geleend bij de bank.");
  EXPECT_EQ(s.CreditAvailable(), 0);
  ExpectRefused(
      s, [&] { return s.Borrow(1); }, "over the limit");
  ExpectRefused(
      s, [&] { return s.Borrow(0); }, "nothing");
  ExpectRefused(
      s, [&] { return s.Borrow(-5); }, "negative");
  // The limit is now 1500 against a loan of 500, so 10 would fit. That leaves the finished season
  // as the reason to refuse.
  s.Income = 3000;
  s.Finished = true;
  ExpectRefused(
      s, [&] { return s.Borrow(10); }, "season over");
}

TEST(Bank, RepayNoMoreThanTheLoanOrTheCash) {
  Season s;
  s.Loan = 300;
  // The cash is below the loan here, so 250 passes the loan check and fails on cash. With 1000 in
  // cash, 301 fails on the loan instead.
  s.Cash = 200;
  ExpectRefused(
      s, [&] { return s.Repay(250); }, "more than the cash");
  s.Cash = 1000;
  ExpectRefused(
      s, [&] { return s.Repay(301); }, "more than the loan");
  ExpectRefused(
      s, [&] { return s.Repay(0); }, "nothing");
  ASSERT_TRUE(s.Repay(300));
  EXPECT_EQ(s.Loan, 0);
  EXPECT_EQ(s.Cash, 700);
  // Paying back principal is not a cost. The interest is what reaches Expenses, when a day closes.
  EXPECT_EQ(s.Expenses, 0);
  EXPECT_EQ(s.Journal[0], "D01   \u20ac 300 afgelost.");
  s.Loan = 10;
  s.Finished = true;
  ExpectRefused(
      s, [&] { return s.Repay(10); }, "season over");
}

TEST(Bank, HostileLoanDoesNotOverflow) {
  Season s;
  s.Income = INT_MAX;
  s.Loan = INT_MIN;
  // Half of INT_MAX minus INT_MIN does not fit in an int, so the available credit clamps. The loan
  // after borrowing is the exact sum, -1.
  EXPECT_EQ(s.CreditAvailable(), INT_MAX);
  s.Cash = INT_MAX;
  ASSERT_TRUE(s.Borrow(INT_MAX));
  EXPECT_EQ(s.Cash, INT_MAX);
  EXPECT_EQ(s.Loan, INT_MIN + INT_MAX);
}

TEST(Office, LicenceCostsThePackageOnceThenTwentyADay) {
  Season s;
  EXPECT_FALSE(s.Licensed());
  ASSERT_TRUE(s.ActivateLicense());
  EXPECT_TRUE(s.SoftwareOwned);
  EXPECT_TRUE(s.RenewLicense);
  EXPECT_TRUE(s.Licensed());
  // The first activation costs 240 for the package plus 20 for the day. SoftwareOwned remembers
  // the package, so the next one takes just 20 and the total becomes 280.
  EXPECT_EQ(s.Cash, 1450 - 260);
  EXPECT_EQ(s.Expenses, 260);
  EXPECT_EQ(s.Journal[0], "D01   Verhuurlicentie actief. Betaald \u20ac 260.");
  ExpectRefused(
      s, [&] { return s.ActivateLicense(); }, "twice on one day");

  s.Day = 2;
  s.RenewLicense = false;
  // A licence covers the day it was paid for. Owning the software is not enough on day 2.
  EXPECT_FALSE(s.Licensed());
  ASSERT_TRUE(s.ActivateLicense());
  EXPECT_EQ(s.Cash, 1450 - 280);
  EXPECT_EQ(s.Journal[0], "D02   Verhuurlicentie actief. Betaald \u20ac 20.");
}

TEST(Office, LicenceNeedsCashAboveTheReserveWithRenewal) {
  Season s;
  s.Career = true;
  s.Day = 5;
  s.Cash = 260 + 84;  // one day with a renewed licence costs 85
  ExpectRefused(
      s, [&] { return s.ActivateLicense(); }, "reserve");
  s.Cash = 260 + 85;
  EXPECT_TRUE(s.ActivateLicense());
  s.Finished = true;
  s.Day = 6;
  ExpectRefused(
      s, [&] { return s.ActivateLicense(); }, "season over");
}

TEST(Office, ConsultantSwitchesAutomationOn) {
  Season s;
  ExpectRefused(
      s, [&] { return s.HireConsultant(); }, "no licence");
  ASSERT_TRUE(s.ActivateLicense());
  // The consultant costs 180. This is a desk season without a reserve, so exactly 180 is enough
  // and leaves nothing.
  s.Cash = 179;
  ExpectRefused(
      s, [&] { return s.HireConsultant(); }, "too little cash");
  s.Cash = 180;
  ASSERT_TRUE(s.HireConsultant());
  EXPECT_EQ(s.Cash, 0);
  EXPECT_TRUE(s.ConsultantHired);
  EXPECT_TRUE(s.AutoDocuments);
  EXPECT_EQ(s.Journal[0], "D01   Consultancy afgerond. Documenten worden automatisch verwerkt.");
  s.Cash = 1000;
  ExpectRefused(
      s, [&] { return s.HireConsultant(); }, "hired already");
}

TEST(Office, AutomationSwitchesOnlyOnLicensedDays) {
  Season s;
  ASSERT_TRUE(s.ActivateLicense());
  ExpectRefused(
      s, [&] { return s.SetAutomation(true); }, "no consultant");
  ASSERT_TRUE(s.HireConsultant());
  // Hiring already switched the automation on, so asking for the same state again is refused as no
  // change.
  ExpectRefused(
      s, [&] { return s.SetAutomation(true); }, "already on");
  ASSERT_TRUE(s.SetAutomation(false));
  EXPECT_FALSE(s.AutoDocuments);
  s.Day = 2;
  ExpectRefused(
      s, [&] { return s.SetAutomation(true); }, "licence of yesterday");
  s.Day = 1;
  ASSERT_TRUE(s.SetAutomation(true));
  EXPECT_TRUE(s.AutoDocuments);
}

TEST(Office, AutomationRunsWhenSwitchedOn) {
  // A returned desk delivery waits for its invoice; switching automation on writes and sends it.
  Season s;
  // The fields are set directly because HireConsultant would switch the automation on itself, and
  // SetAutomation would then have nothing to change.
  s.SoftwareOwned = true;
  s.LicenseDay = 1;
  s.ConsultantHired = true;
  Booking* j = AddJob(s, 3, Stage::Returned);
  j->Fee = 200;
  j->ReferenceFee = 200;
  j->QuoteDay = 1;
  ASSERT_TRUE(s.SetAutomation(true));
  EXPECT_GT(j->InvoiceDay, 0);
}

TEST(Summary, OpenInvoicesDepositsAndRecoveredRepairs) {
  Season s;
  Booking* sent = AddJob(s, 1, Stage::Returned);
  sent->Fee = 500;
  sent->FuelCode = 80;
  sent->ReferenceFee = 500;
  sent->InvoiceSentDay = 1;
  Booking* paid = AddJob(s, 2, Stage::Returned);
  paid->Fee = 300;
  paid->ReferenceFee = 300;
  paid->InvoiceSentDay = 1;
  paid->Paid = true;
  Booking* privatePickup = AddJob(s, 3, Stage::Inspection);
  privatePickup->IsPickup = true;
  privatePickup->Fee = 90;
  privatePickup->ReferenceFee = 90;
  privatePickup->InvoiceSentDay = 1;
  privatePickup->DepositReceived = 70;
  Booking* out = AddJob(s, 4, Stage::Away);
  out->IsPickup = true;
  out->DepositReceived = 50;
  Booking* settled = AddJob(s, 5, Stage::Returned);
  settled->IsPickup = true;
  settled->DepositReceived = 120;
  settled->DepositDeducted = 42;
  paid->DepositDeducted = 8;
  // Open invoices count the sent one net of fuel, 500 - 80 = 420, and skip the paid one and the
  // pickup. Deposits are held until the booking is returned: 70 + 50. Recovered repairs add up
  // every deduction, 42 + 8, pickup or not.
  EXPECT_EQ(s.OpenInvoices(), 420);
  EXPECT_EQ(s.HeldDeposits(), 120);
  EXPECT_EQ(s.RecoveredRepairs(), 50);

  out->DepositReceived = INT_MAX;
  privatePickup->DepositReceived = INT_MAX;
  EXPECT_EQ(s.HeldDeposits(), INT_MAX);
}

}  // namespace
}  // namespace lomberhal
