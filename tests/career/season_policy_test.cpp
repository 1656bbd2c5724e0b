// The season policy both players of the career follow, on hand-made
// seasons: the quote's price, the order and the holding back of bookings,
// when to hire, and the festival's fleet and stock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "season_policy.h"

namespace lomberhal::testing {
namespace {

// The job list is emptied after entering the career, so a test's season holds just the bookings it
// adds and the id lists below can be exact.
Season Morning(std::int32_t day) {
  Season s = Season::New(5);
  s.EnterGarageCareer();
  s.Jobs.clear();
  s.Day = day;
  s.WorkMinutes = 30.0f;
  s.Cash = 5000;
  return s;
}

// The season owns the booking through a pointer, so the returned reference stays valid when later
// calls grow the list. Created is taken from the season's day at the time of the call, so set the
// day first.
Booking& AddJob(Season& s, std::int32_t id, std::int32_t serviceDay, std::int32_t fee) {
  auto b = std::make_unique<Booking>();
  b->Id = id;
  b->Kit = {1, 1, 0};
  b->Created = s.Day;
  b->ServiceDay = serviceDay;
  b->Nights = 1;
  b->Fee = fee;
  b->Distance = 12;
  s.Jobs.push_back(std::move(b));
  return *s.Jobs.back();
}

// A reply alone is not enough: the quote day is set as well, since a quote day of 0 stands for a
// request not yet quoted in the cases below.
Booking& AddAccepted(Season& s, std::int32_t id, std::int32_t serviceDay, std::int32_t fee) {
  Booking& j = AddJob(s, id, serviceDay, fee);
  j.QuoteDay = s.Day;
  j.Reply = QuoteReply::Accepted;
  return j;
}

// Plain ids let a test compare both membership and order, and a failure prints numbers instead of
// pointers.
std::vector<std::int32_t> Ids(const std::vector<const Booking*>& jobs) {
  std::vector<std::int32_t> ids;
  for (const Booking* j : jobs) ids.push_back(j->Id);
  return ids;
}

TEST(SeasonPolicy, AQuoteAsksWhatTheCustomerAcceptsAndFiveLessWhenAskedForLess) {
  struct Case {
    const char* what;
    std::int32_t id;
    bool pickup, business;
    std::int32_t quoteDay;
    QuoteReply reply;
    std::int32_t percent;
    // Empty means there is no quote to send now, which differs from 0, a quote with nothing added.
    std::optional<std::int32_t> expected;
  };
  const Case cases[] = {
      {"a new private pickup, id % 3 == 0", 3, true, false, 0, QuoteReply::Waiting, 0, 0},
      {"a new private pickup, id % 3 == 2", 5, true, false, 0, QuoteReply::Waiting, 0, 10},
      {"a new business pickup", 4, true, true, 0, QuoteReply::Waiting, 0, 10},
      {"a new production", 7, false, false, 0, QuoteReply::Waiting, 0, 10},
      {"a customer asking for less", 7, false, false, 2, QuoteReply::Revise, 15, 10},
      {"an answer still to come", 7, false, false, 2, QuoteReply::Waiting, 10, std::nullopt},
      {"an accepted quote", 7, false, false, 2, QuoteReply::Accepted, 10, std::nullopt},
  };
  for (const Case& c : cases) {
    Season s = Morning(2);
    Booking& j = AddJob(s, c.id, 4, 400);
    j.IsPickup = c.pickup;
    j.IsBusiness = c.business;
    j.QuoteDay = c.quoteDay;
    j.Reply = c.reply;
    j.PricePercent = c.percent;
    EXPECT_EQ(policy::QuotePercent(s, j), c.expected) << c.what;
  }
  // Job 7 would get 10 percent as in the table, but its service day 4 lies before day 5. Created
  // is moved back to 3 because AddJob stamped it with day 5, after the service itself.
  Season s = Morning(5);
  Booking& gone = AddJob(s, 7, 4, 400);
  gone.Created = 3;
  EXPECT_EQ(policy::QuotePercent(s, gone), std::nullopt) << "a request whose day has passed";
}

TEST(SeasonPolicy, TheFestivalIsBookedFirstThenTheBestPaidAndNothingTakesItsDaysBeforeIt) {
  Season s = Morning(8);
  AddAccepted(s, 1, 9, 300);
  AddAccepted(s, 2, 9, 900);
  AddAccepted(s, 3, 11, 2000);         // a production on the festival's days
  AddAccepted(s, 4, 12, 200).IsPickup = true;  // a pickup takes no crew
  Booking& festival = AddAccepted(s, 5, 13, 1500);
  festival.Headliner = true;
  AddJob(s, 6, 9, 5000);  // not quoted yet
  EXPECT_FALSE(policy::FestivalTaken(s));
  // Job 3 pays the most, 2000, yet is held back while the festival is unbooked; job 4 falls on day
  // 12 but stays as a pickup. The others follow by fee: 1500, 900, 300, 200.
  EXPECT_EQ(Ids(policy::OffersToBook(s)), (std::vector<std::int32_t>{5, 2, 1, 4}));

  // Once scheduled, the festival leaves the offers itself and no longer holds job 3 back, which
  // now leads by its fee.
  festival.Stage = Stage::Scheduled;
  EXPECT_TRUE(policy::FestivalTaken(s));
  EXPECT_EQ(Ids(policy::OffersToBook(s)), (std::vector<std::int32_t>{3, 2, 1, 4}));

  Season early = Morning(6);
  AddAccepted(early, 3, 11, 2000);
  EXPECT_EQ(Ids(policy::OffersToBook(early)), (std::vector<std::int32_t>{3})) << "before day 7 nothing waits";
}

TEST(SeasonPolicy, CrewIsHiredAfterTheFirstJobDoneAChauffeurFirst) {
  Season s = Morning(3);
  EXPECT_FALSE(policy::WantsToHire(s, 1)) << "no job done yet";
  // The returned job is the one thing that changes between the refusal above and the acceptance
  // below.
  AddJob(s, 1, 2, 400).Stage = Stage::Returned;
  EXPECT_EQ(policy::HireOrder.front(), 1);
  EXPECT_TRUE(policy::WantsToHire(s, 1));
  // Employees holds one bit per role, so hiring role 1 leaves role 0 open.
  s.Employees = 1 << 1;
  EXPECT_FALSE(policy::WantsToHire(s, 1)) << "already hired";
  EXPECT_TRUE(policy::WantsToHire(s, 0));
  // Taking away FreeCash and adding a target makes the free cash exactly that target, whatever the
  // season sets aside, as long as that part does not depend on cash. Exactly 1200 plus three
  // salaries is still refused; one more is enough, so the limit is strict.
  s.Cash = s.Cash - s.FreeCash() + 1200 + 3 * Season::Salary[0];
  EXPECT_FALSE(policy::WantsToHire(s, 0)) << "the reserve would be too small";
  s.Cash += 1;
  EXPECT_TRUE(policy::WantsToHire(s, 0));
}

TEST(SeasonPolicy, TheFestivalsFleetAndStockComeOnTheirDaysWithCashKept) {
  Season s = Morning(5);
  s.Stock = {2, 2, 1};
  EXPECT_TRUE(policy::WantsCarWithTrailer(s));
  EXPECT_FALSE(policy::WantsLorry(s));
  EXPECT_FALSE(policy::WantsFestivalStock(s, 0)) << "stock waits for day 6";
  s.Day = 8;
  EXPECT_TRUE(policy::WantsLorry(s));
  EXPECT_TRUE(policy::WantsFestivalStock(s, 0));
  // The shortfall is measured against free cash, with the kept cash added on top of the price.
  EXPECT_EQ(policy::LorryShortfall(s), Season::VehiclePrice[policy::Lorry] + policy::CashKept - s.FreeCash());
  EXPECT_EQ(policy::CashToSpare(s), s.FreeCash() - policy::CashKept);
  s.FleetMask |= 1 << policy::Lorry;
  EXPECT_FALSE(policy::WantsLorry(s));
  // Stock now equals the festival kit, so each article is refused for being complete, not for lack
  // of cash.
  s.Stock.assign(policy::FestivalKit.begin(), policy::FestivalKit.end());
  for (std::int32_t i = 0; i < 3; ++i) EXPECT_FALSE(policy::WantsFestivalStock(s, i)) << "the kit is complete";
  // Empty stock makes every article that the kit asks for short again, so the answers below turn
  // on cash. Free cash is set to one speaker's price plus 400: too little to buy the speaker,
  // enough for the spot.
  s.Stock = {0, 0, 0};
  s.Cash = s.Cash - s.FreeCash() + Season::Prices[0] + 400;
  EXPECT_FALSE(policy::WantsFestivalStock(s, 0)) << "no cash to spare for a speaker";
  EXPECT_TRUE(policy::WantsFestivalStock(s, 1)) << "but for a spot";
}

}  // namespace
}  // namespace lomberhal::testing
