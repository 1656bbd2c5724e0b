// The bank app's buttons against the season: over a table of incomes, loans
// and cash, each borrow and repay button is enabled only when the season
// would lend or take the amount it names; and the bank's two lines.
#include <gtest/gtest.h>

#include <string>

#include "garage/hud/apps/company_offers.h"
#include "offer_states.h"

namespace lomberhal::testing {
namespace {

TEST(BankOffers, EachButtonIsEnabledExactlyWhenTheBankWouldTakeItsAmount) {
  int lent = 0, repaid = 0;
  for (const std::int32_t income : {0, 150, 199, 200, 201, 1000})
    for (const std::int32_t loan : {-30, 0, 50, 80, 100, 101, 150, 450, 500})
      for (const std::int32_t cash : {-20, 0, 50, 80, 100, 101, 150, 1450})
        for (const bool finished : {false, true}) {
          Season s = Season::New(9);
          s.EnterGarageCareer();
          s.Income = income;
          s.Loan = loan;
          s.Cash = cash;
          s.Finished = finished;
          SCOPED_TRACE("income " + std::to_string(income) + ", loan " + std::to_string(loan) + ", cash " +
                       std::to_string(cash) + (finished ? ", finished" : ""));
          const BankOffer o = BankOfferOf(s);
          const std::int32_t all = s.CreditAvailable();
          EXPECT_EQ(o.borrowStep, Accepts(s, [&](Season& c) { return c.Borrow(o.draw); }));
          EXPECT_EQ(o.repayStep, Accepts(s, [&](Season& c) { return c.Repay(o.repay); }));
          // The one-tap buttons are for more than one step: below that the
          // step button already lends the rest or clears the loan.
          EXPECT_EQ(o.borrowAll, all > o.draw && Accepts(s, [&](Season& c) { return c.Borrow(all); }));
          EXPECT_EQ(o.repayAll, s.Loan > 100 && Accepts(s, [&](Season& c) { return c.Repay(c.Loan); }));
          EXPECT_LE(o.draw, 100);
          EXPECT_LE(o.repay, 100);
          lent += o.borrowStep;
          repaid += o.repayStep;
        }
  EXPECT_GT(lent, 0);
  EXPECT_GT(repaid, 0);
}

TEST(BankOffers, TheCreditGrowsWithIncomeAndIsDrawnInSteps) {
  Season s = Season::New(9);
  s.EnterGarageCareer();
  s.Income = 1000;
  BankOffer o = BankOfferOf(s);
  EXPECT_EQ(s.CreditLimit(), 500);
  EXPECT_EQ(o.draw, 100);
  EXPECT_TRUE(o.borrowAll);
  ASSERT_TRUE(s.Borrow(450));
  o = BankOfferOf(s);
  EXPECT_EQ(o.draw, 50);
  EXPECT_FALSE(o.borrowAll);  // the step already lends all that is left

  Season small = Season::New(9);
  small.EnterGarageCareer();
  small.Loan = 80;
  small.Cash = 50;
  o = BankOfferOf(small);
  EXPECT_EQ(o.repay, 50);
  EXPECT_TRUE(o.repayStep);
  EXPECT_FALSE(o.repayAll);
}

TEST(BankLines, TheLimitSaysWhereItComesFromAndTheReserveWhatIsLeft) {
  Season s = Season::New(9);
  s.EnterGarageCareer();
  s.Jobs.clear();
  s.Day = 5;
  s.Income = 1000;
  s.Loan = 120;
  s.Cash = 1450;
  std::string out;
  CreditLine(s, out);
  EXPECT_EQ(out, "Kredietlimiet € 500 · 50% van je ontvangen huuromzet (€ 1.000).");
  ReserveLine(s, out);
  // One day of fixed costs (65) and the day's interest (3) kept back.
  EXPECT_EQ(out, "Gereserveerd € 68 · vrij € 1.382. Dagrente 2% · vandaag € 3.");
  // Short of money at the garage: the cable job is the way out.
  s.Cash = 10;
  s.WorkMinutes = 100;
  ASSERT_TRUE(s.CanDoCableWork());
  CreditLine(s, out);
  EXPECT_EQ(out, "Kredietlimiet € 500 · Bijverdienen aan het gereedschapsbord: twee haspels voor € 75.");
}

}  // namespace
}  // namespace lomberhal::testing
