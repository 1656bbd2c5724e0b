// The office work done on the phone by the player made of input, from a
// season prepared with the model and put in the game's slot before it
// starts: each move is checked on the season the game saved and on the
// game itself, on a wide window (the phone on its side) and a tall one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "career_player.h"
#include "player_fixture.h"
#include "common/temp_folder.h"
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"
#include "phone_moves.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {
namespace {

using career::Player;

struct Window {
  int width, height;
  const char* name;
};
constexpr Window Wide{1280, 800, "1280x800"};
constexpr Window Tall{720, 1280, "720x1280"};
constexpr Window Windows[] = {Wide, Tall};

constexpr std::int32_t Seed = 5;

// A season past its first morning's call, with a change made to it.
Season Prepared(const std::function<void(Season&)>& change) {
  // The change runs last, so it works on the season as it stands after the career has begun. The
  // opening call counts as made, which keeps the neighbour from ringing into the other tests.
  Season s = Season::New(Seed);
  s.OpeningCallMade = true;
  s.EnterGarageCareer();
  // Prepared(nullptr) gives an empty function, and calling one throws, hence the test.
  if (change) change(s);
  return s;
}

// The game in a window, on a prepared season (or none: a first start),
// played from the title screen on.
struct Game {
  // Declared before the player so that the folder is there when the game starts and is removed
  // after the game has ended.
  TempFolder data;
  std::unique_ptr<Player> player;
  // With std::nullopt there is no stored season and the game begins its own, which the opening
  // call test needs.
  Game(const Window& window, const std::string& shots, const std::optional<Season>& prepared)
      : player(PlayerAt(data.Path(), prepared, window.width, window.height,
                        std::filesystem::current_path() / "career_screenshots" / (shots + "-" + window.name))) {}
  const GarageShift& Shift() const { return player->GameForTests(); }
  Season Saved() const {
    std::optional<Season> s = player->Saved();
    EXPECT_TRUE(s.has_value());
    return s ? std::move(*s) : Season{};
  }
  // A booking of a season the test holds.
  const Booking& Job(Season&&, std::int32_t) const = delete;
  // The result points into the season passed in, so that season must outlive it. The deleted
  // overload above turns Job(game.Saved(), id) into a compile error, since that season would be
  // gone by the end of the statement.
  const Booking& Job(const Season& s, std::int32_t id) const {
    const Booking* j = s.Find(id);
    EXPECT_NE(j, nullptr) << id;
    // Static, so that the reference is still valid after the return when the booking was not
    // found. The failure is already recorded and the test reads an empty booking instead of a null
    // pointer.
    static const Booking none;
    return j != nullptr ? *j : none;
  }
  // Every move ends on the street with the phone away.
  void ExpectStreet() const { EXPECT_EQ(Shift().Panel, ShiftPanel::Street); }
};

// The first open request of the season that `pick` accepts.
Booking* FirstRequest(Season& s, const std::function<bool(const Booking&)>& pick) {
  // A QuoteDay of 0 means no quote has gone out, so a request already priced is passed over. The
  // pointer belongs to the season and must not be used after it.
  for (const auto& j : s.Jobs)
    if (j && j->Stage == Stage::Offer && j->QuoteDay == 0 && pick(*j)) return j.get();
  return nullptr;
}

// A request the customer agreed to at its list price.
void Agree(Booking& j, std::int32_t day) {
  j.QuoteDay = day;
  j.Reply = QuoteReply::Accepted;
  // No discount or increase is involved, so the reference price is the fee as it stands.
  j.ReferenceFee = j.Fee;
}

// A job done and back: its equipment returned, its price agreed.
void Return(Booking& j, std::int32_t day) {
  // Agreed first, then moved to Returned. Once the stage has left Offer, FirstRequest no longer
  // finds the job.
  Agree(j, day);
  j.Stage = Stage::Returned;
  j.PlannedDay = day;
}

// ---- The phone itself --------------------------------------------------------------

TEST(PhoneMoves, OpensOnItsHomeScreenAndGoesAwayFromDeepInsideAnApp) {
  for (const Window& window : Windows) {
    SCOPED_TRACE(window.name);
    Game game(window, "phone", Prepared(nullptr));
    ASSERT_TRUE(career::OpenPhone(*game.player));
    EXPECT_EQ(game.Shift().Panel, ShiftPanel::Phone);
    EXPECT_EQ(game.Shift().Hud()->app, App::Home);
    EXPECT_TRUE(game.player->Shot("home"));
    career::ClosePhone(*game.player);
    game.ExpectStreet();

    // Opening it again lands on the home screen, not where it was left.
    ASSERT_TRUE(career::OpenPhone(*game.player));
    // The tap points are places on the phone's own screen, one for the phone on its side and one
    // for it upright. They depend on the layout of the home screen and the mail list, and the
    // asserts after each tap tell when the layout has moved.
    game.player->TapPhone(game.player->PhoneIsWide() ? glm::vec2{231.75f, 313} : glm::vec2{65.25f, 586.5f});
    ASSERT_EQ(game.Shift().Hud()->app, App::Mail);
    game.player->TapPhone(game.player->PhoneIsWide() ? glm::vec2{499, 120} : glm::vec2{171, 203});
    ASSERT_NE(game.Shift().Hud()->opened, 0);
    // Called while the phone is still out with a mail open, not from the street: the move itself
    // has to get back to the home screen.
    ASSERT_TRUE(career::OpenPhone(*game.player));
    EXPECT_EQ(game.Shift().Hud()->app, App::Home);
    career::ClosePhone(*game.player);
    game.ExpectStreet();
  }
}

// ---- The first morning -------------------------------------------------------------

TEST(PhoneMoves, TheNeighboursCallOverTheFirstQuoteIsAnsweredAndHerPickupAgreed) {
  for (const Window& window : Windows) {
    SCOPED_TRACE(window.name);
    // A first start, because Prepared marks the opening call as made and she would then not ring.
    Game game(window, "opening-call", std::nullopt);
    ASSERT_TRUE(career::TakeOpeningCall(*game.player));
    const Season s = game.Saved();
    EXPECT_TRUE(s.OpeningCallMade);
    EXPECT_FALSE(s.OpeningCallRinging);
    // Found by its OpeningPickup flag, as the test does not know the job number the game gives it.
    const auto fenne = std::find_if(s.Jobs.begin(), s.Jobs.end(), [](const auto& j) { return j->OpeningPickup; });
    ASSERT_NE(fenne, s.Jobs.end());
    EXPECT_EQ((*fenne)->Stage, Stage::Booked);
    EXPECT_NE(s.InterruptedQuote, 0) << "the interrupted quote stays open";
    EXPECT_FALSE(game.Shift().State.OpeningCallRinging);
    game.ExpectStreet();
    // She rings once a season.
    EXPECT_FALSE(career::TakeOpeningCall(*game.player));
    game.ExpectStreet();
  }
}

// ---- Quotes --------------------------------------------------------------------------

struct QuoteCase {
  const char* name;
  bool byMail;
  std::int32_t percent;
};

TEST(PhoneMoves, AQuoteGoesOutAtThePriceChosenInFivePercentSteps) {
  const QuoteCase cases[] = {{"mail, 10 % up", true, 10}, {"call, 15 % down", false, -15}, {"list price", true, 0}};
  for (const Window& window : Windows) {
    SCOPED_TRACE(window.name);
    const Season start = Prepared(nullptr);
    Game game(window, "quote", start);
    // Keeps the two mail cases on different requests, and its first entry is the quote that is
    // tried a second time at the end.
    std::vector<std::int32_t> taken;
    for (const QuoteCase& q : cases) {
      SCOPED_TRACE(q.name);
      // Read again in each round so that the pick sees the quotes sent before. The pointer j
      // points into this season, which therefore has to last until the end of the round.
      Season s = game.Saved();
      const Booking* j = FirstRequest(s, [&](const Booking& b) {
        return b.ByMail() == q.byMail && std::find(taken.begin(), taken.end(), b.Id) == taken.end();
      });
      ASSERT_NE(j, nullptr);
      taken.push_back(j->Id);
      // The list price has to be noted from the season before the move, since the sent quote's Fee
      // already has the percentage in it.
      const std::int32_t list = j->Fee;
      ASSERT_TRUE(career::SendQuote(*game.player, j->Id, q.percent));
      const Season after = game.Saved();
      const Booking& sent = game.Job(after, j->Id);
      EXPECT_EQ(sent.PricePercent, q.percent);
      EXPECT_EQ(sent.QuoteDay, after.Day);
      EXPECT_EQ(sent.Reply, QuoteReply::Waiting);
      // Whole euros, rounded to the nearest by adding 50 before the division: a list price of 125
      // at 10 % up is 13750 + 50 = 13800, so 138, where plain division would give 137.
      EXPECT_EQ(sent.Fee, (list * (100 + q.percent) + 50) / 100);
      EXPECT_EQ(game.Shift().State.Find(j->Id)->QuoteDay, after.Day);
      game.ExpectStreet();
    }
    // A quote already out cannot be sent again.
    EXPECT_FALSE(career::SendQuote(*game.player, taken.front(), 5));
    game.ExpectStreet();
  }
}

// A request further down the mail list than one page holds.
TEST(PhoneMoves, AQuoteOnTheListsSecondPage) {
  for (const Window& window : Windows) {
    SCOPED_TRACE(window.name);
    std::int32_t last = 0;
    const Season start = Prepared([&](Season& s) {
      const Booking* mail = FirstRequest(s, [](const Booking& b) { return b.ByMail(); });
      // Inside the lambda a failed ASSERT leaves the lambda alone and the test goes on; last is
      // then still 0.
      ASSERT_NE(mail, nullptr);
      // More mail of the morning: copies under new odd numbers.
      const Booking copy = *mail;
      for (int i = 0; i < 6; ++i) {
        auto extra = std::make_unique<Booking>(copy);
        // Makes the number odd the first time round, and the step of 2 below keeps it odd. From a
        // NextId of 12 the six copies get 13, 15, 17, 19, 21 and 23, and NextId ends at 25, past
        // the last one used.
        s.NextId += s.NextId % 2 == 0 ? 1 : 0;
        extra->Id = s.NextId;
        s.NextId += 2;
        last = extra->Id;
        s.Jobs.push_back(std::move(extra));
      }
    });
    Game game(window, "quote-page", start);
    ASSERT_TRUE(career::SendQuote(*game.player, last, 5));
    const Season after = game.Saved();
    // The prepared season is on its first day, so the quote's day is 1.
    EXPECT_EQ(game.Job(after, last).QuoteDay, 1);
    game.ExpectStreet();
  }
}

// A customer who asked for a lower price gets a new one, a step down.
TEST(PhoneMoves, ANewPriceForACustomerWhoAskedForLess) {
  for (const Window& window : Windows) {
    SCOPED_TRACE(window.name);
    std::int32_t id = 0, list = 0;
    const Season start = Prepared([&](Season& s) {
      Booking* j = FirstRequest(s, [](const Booking& b) { return !b.IsPickup; });
      ASSERT_NE(j, nullptr);
      list = j->Fee;
      j->ReferenceFee = list;
      j->PricePercent = 15;
      // The price the customer found too high: with a list price of 400 it is 460, and the new
      // quote at 5 % has to come to 420.
      j->Fee = (list * 115 + 50) / 100;
      j->QuoteDay = 1;
      j->QuoteRevision = 1;
      // This reply is what sets the job apart from a quote that is still waiting for an answer,
      // which SendQuote turns down.
      j->Reply = QuoteReply::Revise;
      id = j->Id;
    });
    Game game(window, "quote-revised", start);
    ASSERT_TRUE(career::SendQuote(*game.player, id, 5));
    const Season after = game.Saved();
    const Booking& sent = game.Job(after, id);
    EXPECT_EQ(sent.PricePercent, 5);
    EXPECT_EQ(sent.QuoteRevision, 2);
    // The percentage is taken from the list price, not from the price quoted before: 105 % of 400,
    // not of 460.
    EXPECT_EQ(sent.Fee, (list * 105 + 50) / 100);
    game.ExpectStreet();
  }
}

// ---- Appointments --------------------------------------------------------------------

struct BookingCase {
  const char* name;
  bool pickup, licensed;
};

TEST(PhoneMoves, AnAgreedOfferIsBookedOnTheBeerMatOrInThePlanner) {
  const BookingCase cases[] = {
      {"production on paper", false, false}, {"production, licensed", false, true}, {"pickup on paper", true, false}};
  for (const Window& window : Windows)
    for (const BookingCase& b : cases) {
      SCOPED_TRACE(std::string(window.name) + ", " + b.name);
      std::int32_t id = 0;
      const Season start = Prepared([&](Season& s) {
        // Comes before the search, which in the pickup case has to find a request with IsPickup
        // set.
        s.EnsurePickupBoard();
        // A request is taken when its kind fits and Block returns an empty text for it. Without
        // the second condition the booking could be refused for a reason this test is not about.
        Booking* j = FirstRequest(s, [&](const Booking& r) { return r.IsPickup == b.pickup && s.Block(s.Find(r.Id)).empty(); });
        ASSERT_NE(j, nullptr);
        Agree(*j, s.Day);
        // The number is kept, not the pointer, because the game and the saved seasons hold
        // bookings of their own.
        id = j->Id;
        if (b.licensed) {
          s.SoftwareOwned = true;
          s.LicenseDay = s.Day;
        }
      });
      // Each case gets its own folder name, so the shots of one do not land among those of
      // another.
      Game game(window, std::string("booking-") + (b.pickup ? "pickup" : b.licensed ? "planner" : "beer-mat"), start);
      ASSERT_TRUE(career::BookOffer(*game.player, id));
      const Season after = game.Saved();
      const Booking& booked = game.Job(after, id);
      EXPECT_TRUE(booked.Stage == Stage::Booked || booked.Stage == Stage::Scheduled);
      // Appointments fall on quarters of an hour: 75 would pass, 80 would not.
      EXPECT_EQ(booked.PlannedMinute % 15, 0);
      if (b.pickup) {
        EXPECT_EQ(booked.PickupMinute, booked.PlannedMinute);
      }
      EXPECT_EQ(game.Shift().State.Find(id)->Stage, booked.Stage);
      game.ExpectStreet();
      // Booked is booked: a second time there is nothing to agree.
      EXPECT_FALSE(career::BookOffer(*game.player, id));
    }
}

// ---- Invoices -------------------------------------------------------------------------

TEST(PhoneMoves, InvoicesGoOutForEveryJobOnAccountAndNoneForThePaidAtTheCounter) {
  for (const Window& window : Windows)
    for (const bool licensed : {false, true}) {
      SCOPED_TRACE(std::string(window.name) + (licensed ? ", from the invoices app" : ", from the threads"));
      std::vector<std::int32_t> onAccount;
      std::int32_t paidPickup = 0;
      const Season start = Prepared([&](Season& s) {
        s.EnsurePickupBoard();
        for (const auto& j : s.Jobs) {
          // Only open offers are turned into finished jobs. Return changes the stage while the
          // loop runs but adds and removes nothing, so the loop over the list stays valid.
          if (!j || j->Stage != Stage::Offer) continue;
          // The first three productions become jobs on account; of the pickups, one from a private
          // customer is marked as paid.
          if (!j->IsPickup && onAccount.size() < 3) {
            Return(*j, 1);
            onAccount.push_back(j->Id);
          } else if (j->IsPickup && !j->IsBusiness && paidPickup == 0) {
            Return(*j, 1);
            j->Paid = true;
            paidPickup = j->Id;
          }
        }
        // One drawn up already, waiting to be sent.
        s.Find(onAccount.back())->InvoiceDay = 1;
        if (licensed) {
          s.SoftwareOwned = true;
          s.LicenseDay = s.Day;
        }
      });
      // Checks the preparation: with fewer than three jobs the count expected from SendInvoices
      // would be wrong.
      ASSERT_EQ(onAccount.size(), 3u);
      ASSERT_NE(paidPickup, 0);
      Game game(window, licensed ? "invoices-app" : "invoices", start);
      // The count takes in the invoice that was already drawn up, because sending is what is
      // counted: two new ones and that one make 3. The paid pickup adds nothing.
      EXPECT_EQ(career::SendInvoices(*game.player), 3);
      const Season s = game.Saved();
      for (const std::int32_t id : onAccount) {
        // This holds for the invoice drawn up beforehand too, since its day was set to 1 and the
        // season is still on day 1.
        EXPECT_EQ(game.Job(s, id).InvoiceDay, s.Day) << id;
        EXPECT_EQ(game.Job(s, id).InvoiceSentDay, s.Day) << id;
        // Payment is due two days after sending, so on day 3 for an invoice sent on day 1.
        EXPECT_EQ(game.Job(s, id).PaymentDueDay, s.Day + 2) << id;
      }
      EXPECT_EQ(game.Job(s, paidPickup).InvoiceSentDay, 0);
      game.ExpectStreet();
      EXPECT_EQ(career::SendInvoices(*game.player), 0) << "all sent";
    }
}

// ---- The company ----------------------------------------------------------------------

TEST(PhoneMoves, StaffIsTakenOnOnceAJobIsDone) {
  for (const Window& window : Windows) {
    SCOPED_TRACE(window.name);
    {
      // In a block of its own, so that this game is closed before the second one starts.
      Game locked(window, "staff-locked", Prepared(nullptr));
      EXPECT_FALSE(career::HireStaff(*locked.player, 0)) << "no job done yet";
      locked.ExpectStreet();
    }

    const Season start = Prepared([](Season& s) {
      for (const auto& j : s.Jobs)
        if (j && !j->IsPickup) {
          Return(*j, 1);
          // Marked as paid so that the job is wholly finished; one such job is enough, hence the
          // break.
          j->Paid = true;
          break;
        }
      s.Cash = 2000;
    });
    Game game(window, "staff", start);
    for (const std::int32_t role : {1, 0}) {
      SCOPED_TRACE(role);
      // Read again for each role, because the hire before it has already lowered the cash.
      const std::int32_t cash = game.Saved().Cash;
      ASSERT_TRUE(career::HireStaff(*game.player, role));
      const Season s = game.Saved();
      // Staff are kept as one bit per role: role 0 is the value 1 and role 1 the value 2, so both
      // in service make 3.
      EXPECT_NE(s.Employees & (1 << role), 0);
      // Taking someone on costs three times the role's salary at once.
      EXPECT_EQ(s.Cash, cash - 3 * Season::Salary[static_cast<std::size_t>(role)]);
      game.ExpectStreet();
    }
    EXPECT_FALSE(career::HireStaff(*game.player, 1)) << "already in service";
  }
}

TEST(PhoneMoves, ArticlesAreBoughtOneAtATime) {
  for (const Window& window : Windows) {
    SCOPED_TRACE(window.name);
    Game game(window, "stock", Prepared(nullptr));
    for (const std::int32_t kind : {0, 1, 2}) {
      SCOPED_TRACE(kind);
      // A fresh reading for each article, so that the purchase before it does not count in the
      // differences below.
      const Season before = game.Saved();
      ASSERT_TRUE(career::BuyArticle(*game.player, kind));
      const Season after = game.Saved();
      const auto k = static_cast<std::size_t>(kind);
      EXPECT_EQ(after.Stock[k], before.Stock[k] + 1);
      EXPECT_EQ(after.Cash, before.Cash - Season::Prices[k]);
      EXPECT_EQ(game.Shift().State.Stock[k], after.Stock[k]);
      game.ExpectStreet();
    }
  }
}

TEST(PhoneMoves, AVehicleIsBoughtAndTheOwnCarChosenAgain) {
  for (const Window& window : Windows) {
    SCOPED_TRACE(window.name);
    Game game(window, "fleet", Prepared(nullptr));
    const std::int32_t cash = game.Saved().Cash;
    ASSERT_TRUE(career::ChooseVehicle(*game.player, 1));
    Season s = game.Saved();
    EXPECT_EQ(s.SelectedVehicle, 1);
    // Owned vehicles are bits by their number, so vehicle 1 is the value 2.
    EXPECT_NE(s.FleetMask & 2, 0);
    EXPECT_EQ(s.Cash, cash - Season::VehiclePrice[1]);
    game.ExpectStreet();
    ASSERT_TRUE(career::ChooseVehicle(*game.player, 0));
    s = game.Saved();
    EXPECT_EQ(s.SelectedVehicle, 0);
    // The cash is still lower by the one purchase and no more, measured from before the first
    // choice.
    EXPECT_EQ(s.Cash, cash - Season::VehiclePrice[1]) << "an owned vehicle costs nothing to choose";
    EXPECT_EQ(game.Shift().State.SelectedVehicle, 0);
    game.ExpectStreet();
    EXPECT_FALSE(career::ChooseVehicle(*game.player, 4)) << "the big lorry is more than the cash";
    game.ExpectStreet();
  }
}

TEST(PhoneMoves, TheBankLendsInStepsOrAllAndIsPaidBackUpToTheAmount) {
  for (const Window& window : Windows) {
    SCOPED_TRACE(window.name);
    Game game(window, "bank", Prepared([](Season& s) { s.Income = 1200; }));  // € 600 of credit
    ASSERT_TRUE(career::Borrow(*game.player, 250));
    // Borrowing rounds up to whole steps: two steps make 200, short of the 250 asked, so a third
    // is taken.
    EXPECT_EQ(game.Saved().Loan, 300) << "three steps of € 100";
    game.ExpectStreet();
    ASSERT_TRUE(career::Borrow(*game.player, 300));
    // The 600 of credit less the 300 already lent leaves exactly the 300 asked.
    EXPECT_EQ(game.Saved().Loan, 600) << "the rest at once";
    EXPECT_FALSE(career::Borrow(*game.player, 50)) << "no credit left";
    ASSERT_TRUE(career::Repay(*game.player, 150));
    // Repaying rounds down where borrowing rounds up: 100 of the 150 is paid, and 600 becomes 500.
    EXPECT_EQ(game.Saved().Loan, 500) << "one step; the next would be more than asked";
    ASSERT_TRUE(career::Repay(*game.player, 1000));
    // More was offered than the 500 owed; the loan stops at zero and does not go below it.
    EXPECT_EQ(game.Saved().Loan, 0);
    EXPECT_EQ(game.Shift().State.Loan, 0);
    game.ExpectStreet();
    EXPECT_FALSE(career::Repay(*game.player, 100)) << "nothing owed";
  }
}

}  // namespace
}  // namespace lomberhal::testing
