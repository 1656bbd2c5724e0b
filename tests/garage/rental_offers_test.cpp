// The rental software's buttons against the season: over a table of seasons
// each purchase button is enabled exactly when the season carries the
// purchase out; and the labels the inventory and the licence apps show.
#include <gtest/gtest.h>

#include <limits>

#include "garage/hud/apps/rental_offers.h"
#include "offer_states.h"

namespace lomberhal::testing {
namespace {

// Each situation is a small edit to a season and each charge is a price a button may ask;
// OfferStates turns the two lists into the named states that the first test walks through. A new
// purchase needs its price added here.
std::vector<OfferState> RentalStates() {
  // SpecialtyStock works as bits: 1 is the microphones alone, 3 both specialties. A licence counts
  // for the one day it names, so LicenseDay = Day - 1 has already run out. The full PA shelf
  // stands at the largest 32-bit count, where one more piece would overflow.
  const std::vector<Situation> situations{
      {"a new career", [](Season&) {}},
      {"one job returned", [](Season& s) { ReturnJobs(s, 1); }},
      {"three jobs returned", [](Season& s) { ReturnJobs(s, 3); }},
      {"the microphones owned", [](Season& s) { ReturnJobs(s, 3), s.SpecialtyStock = 1; }},
      {"both specialties owned", [](Season& s) { ReturnJobs(s, 3), s.SpecialtyStock = 3; }},
      {"the last day", [](Season& s) { ReturnJobs(s, 3), s.Day = Season::LastDay; }},
      {"a finished season", [](Season& s) { ReturnJobs(s, 3), s.Finished = true, s.HasWarehouse = true; }},
      {"a production booked", [](Season& s) { AddBooking(s, Stage::Booked)->PlannedDay = 5; }},
      {"the warehouse built", [](Season& s) { s.HasWarehouse = true; }},
      {"the cart bought", [](Season& s) { s.HasWarehouse = s.HasCart = true; }},
      {"a full PA shelf", [](Season& s) { s.Stock[0] = std::numeric_limits<std::int32_t>::max(); }},
      {"the package owned, unlicensed", [](Season& s) { s.SoftwareOwned = true, s.LicenseDay = s.Day - 1; }},
      {"licensed today", [](Season& s) { s.SoftwareOwned = true, s.LicenseDay = s.Day; }},
      {"licensed with renewal",
       [](Season& s) { s.SoftwareOwned = s.RenewLicense = true, s.LicenseDay = s.Day; }},
      {"the consultant hired",
       [](Season& s) { s.SoftwareOwned = s.ConsultantHired = s.AutoDocuments = true, s.LicenseDay = s.Day; }},
      {"automation switched off",
       [](Season& s) { s.SoftwareOwned = s.ConsultantHired = true, s.LicenseDay = s.Day; }},
      {"a consultant but no licence today",
       [](Season& s) { s.SoftwareOwned = s.ConsultantHired = true, s.LicenseDay = 1; }},
  };
  std::vector<Charge> charges;
  for (const std::int32_t p : Season::Prices) charges.push_back({p});
  for (const std::int32_t p : Season::SpecialtyPrices) charges.push_back({p});
  charges.push_back({Season::CartPrice});
  charges.push_back({Season::ConsultancyPrice});
  charges.push_back({Season::LicensePrice, 0, true});
  // The first purchase takes the package and its first day in one payment, so the sum is a price
  // of its own beside the plain licence day.
  charges.push_back({Season::SoftwarePrice + Season::LicensePrice, 0, true});
  return OfferStates(situations, charges);
}

TEST(RentalOffers, EveryPurchaseIsOfferedExactlyWhenTheSeasonWouldMakeIt) {
  // Only the stock rows feed these two counters; the other purchases are compared but not counted.
  int offered = 0, refused = 0;
  for (const OfferState& state : RentalStates()) {
    SCOPED_TRACE(state.name);
    const Season& s = state.season;
    for (int k = 0; k < 3; ++k) {
      // The expected answer comes from the season's own Buy, not from a second copy of the rule.
      // The state is const, so every attempt below starts from the same season, whatever the one
      // before it bought.
      const bool accepted = Accepts(s, [k](Season& c) { return c.Buy(k); });
      EXPECT_EQ(CanBuyStock(s, k), accepted) << "stock " << k;
      (accepted ? offered : refused)++;
    }
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(CanBuySpecialty(s, k), Accepts(s, [k](Season& c) { return c.BuySpecialty(k); }))
          << "specialty " << k;
    EXPECT_EQ(CanBuyCart(s), Accepts(s, [](Season& c) { return c.BuyCart(); }));
    EXPECT_EQ(CanActivateLicense(s), Accepts(s, [](Season& c) { return c.ActivateLicense(); }));
    EXPECT_EQ(CanHireConsultant(s), Accepts(s, [](Season& c) { return c.HireConsultant(); }));
    // The button is a switch, so the season is asked for the opposite of what it has now: off
    // where documents are automatic, on where they are not.
    EXPECT_EQ(CanSwitchAutomation(s),
              Accepts(s, [](Season& c) { return c.SetAutomation(!c.AutoDocuments); }));
    // Renewal is a free choice, so no purchase is tried: a finished season alone locks it, while
    // cash and licence play no part.
    EXPECT_EQ(CanSwitchRenewal(s), !s.Finished);
  }
  // The table reaches both sides of the rule.
  EXPECT_GT(offered, 0);
  EXPECT_GT(refused, 0);
}

TEST(RentalOffers, IndexesOutsideTheCatalogueBuyNothing) {
  Season s = Season::New(5);
  s.EnterGarageCareer();
  // Plenty of cash and three returned jobs leave the index as the reason for a refusal.
  s.Cash = 100000;
  ReturnJobs(s, 3);
  // Valid stock indexes are 0 to 2, so -1 and 3 are the nearest wrong ones on either side.
  for (const int bad : {-1, 3, 99, std::numeric_limits<int>::min()}) EXPECT_FALSE(CanBuyStock(s, bad)) << bad;
  for (const int bad : {-1, 2, 99}) {
    EXPECT_FALSE(CanBuySpecialty(s, bad)) << bad;
    std::string label;
    SpecialtyLabel(s, bad, label);  // a locked card with no milestone to name
    EXPECT_TRUE(label.empty()) << bad;
  }
}

TEST(RentalLabels, StockRowsShowFreeAndBrokenPiecesAndThePrice) {
  Season s = Season::New(5);
  s.EnterGarageCareer();
  s.Jobs.clear();
  s.Broken = {1, 0, 2};
  // One string serves all the calls, so each label function has to replace the old text; appending
  // would fail the second check.
  std::string out;
  StockLine(s, 0, out);
  EXPECT_EQ(out, "1 vrij · 1 defect");
  StockLine(s, 2, out);
  // Broken pieces can outnumber the shelf, and the line then shows a negative count instead of
  // stopping at 0.
  EXPECT_EQ(out, "-1 vrij · 2 defect");
  StockPriceLabel(0, out);
  EXPECT_EQ(out, "+1  € 310");
  StockPriceLabel(1, out);
  EXPECT_EQ(out, "+1  € 180");
}

TEST(RentalLabels, SpecialtyCardsWaitForTheirMilestoneThenSellThenShowOwnership) {
  Season s = Season::New(5);
  s.EnterGarageCareer();
  s.Jobs.clear();
  // Two returned jobs open the first specialty and leave the second one short of its three.
  ReturnJobs(s, 2);
  s.Day = 6;
  std::string out;
  SpecialtyLabel(s, 1, out);
  EXPECT_EQ(out, "Vanaf 3 afgeronde klussen");
  EXPECT_FALSE(CanBuySpecialty(s, 1));
  SpecialtyLabel(s, 0, out);
  EXPECT_EQ(out, "Kopen · € 260");
  EXPECT_TRUE(CanBuySpecialty(s, 0));
  ASSERT_TRUE(s.BuySpecialty(0));
  SpecialtyLabel(s, 0, out);
  EXPECT_EQ(out, "In bezit");
  EXPECT_FALSE(CanBuySpecialty(s, 0));
  // On the last day neither is sold, money and milestones or not.
  ReturnJobs(s, 1);
  s.Cash = 100000;
  s.Day = Season::LastDay;
  EXPECT_FALSE(CanBuySpecialty(s, 1));
  // The label follows milestone and ownership, not the calendar: with the third job in it shows
  // the price, though the last day keeps the button disabled.
  SpecialtyLabel(s, 1, out);
  EXPECT_EQ(out, "Kopen · € 590");
  EXPECT_EQ(SpecialtySubtitle(0), "Werftheater · spraak en toneel");
  EXPECT_EQ(SpecialtySubtitle(1), "Parkbioscoop · beeld en geluid");
}

TEST(RentalLabels, TheCartNeedsTheWarehouseAndIsBoughtOnce) {
  Season s = Season::New(5);
  s.EnterGarageCareer();
  // Far more than the € 390 asked, so the first refusal can only come from the missing warehouse.
  s.Cash = 5000;
  std::string out;
  CartLabel(s, out);
  EXPECT_EQ(out, "Magazijnkar · uitbouw nodig");
  EXPECT_FALSE(CanBuyCart(s));
  s.HasWarehouse = true;
  CartLabel(s, out);
  EXPECT_EQ(out, "Magazijnkar · € 390");
  EXPECT_TRUE(CanBuyCart(s));
  ASSERT_TRUE(s.BuyCart());
  CartLabel(s, out);
  EXPECT_EQ(out, "Magazijnkar in gebruik");
  EXPECT_FALSE(CanBuyCart(s));
}

TEST(RentalLabels, ThePackageCostsItsFirstDayTooThenADayAtATime) {
  Season s = Season::New(5);
  s.EnterGarageCareer();
  s.Cash = 5000;
  std::string out;
  LicensePurchaseLabel(s, out);
  // € 260 is the package with its first day; once it is owned, a day alone costs € 20, as checked
  // further down.
  EXPECT_EQ(out, "Pakket kopen · € 260");
  ASSERT_TRUE(s.ActivateLicense());
  EXPECT_EQ(RenewalLabel(s), "Verlenging € 20/dag · aan");
  s.RenewLicense = false;
  EXPECT_EQ(RenewalLabel(s), "Verlenging € 20/dag · uit");
  // Moving the day by hand leaves LicenseDay on yesterday: the package is still owned but the
  // licence has lapsed, so the label changes from buying to activating.
  s.Day += 1;
  LicensePurchaseLabel(s, out);
  EXPECT_EQ(out, "Activeren · € 20");
  EXPECT_EQ(LicensePurchasePrice(s), 20);
  s.LicenseDay = s.Day;
  ASSERT_TRUE(s.HireConsultant());
  // Hiring alone leaves automation on; SetAutomation has not been called yet.
  EXPECT_EQ(AutomationLabel(s), "Automatisering · aan");
  ASSERT_TRUE(s.SetAutomation(false));
  EXPECT_EQ(AutomationLabel(s), "Automatisering · uit");
}

}  // namespace
}  // namespace lomberhal::testing
