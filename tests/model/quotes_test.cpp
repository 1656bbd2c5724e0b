// Quotes: when a request may be quoted, the five-percent price steps, sending
// from the phone or the office software, and the customer's answer.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "model/season.h"

namespace lomberhal {
namespace {

// A garage season on `day` with one request in it.
struct QuoteDesk : ::testing::Test {
  // The returned pointer stays valid while further requests are added: Jobs holds unique_ptrs, so
  // a growing vector moves the pointers and not the bookings. With Created on today and no quote
  // yet, a fresh request can be quoted at once; tests override the fields they need.
  Booking* Request(std::int32_t id, std::int32_t fee, bool pickup = false, bool business = false) {
    auto j = std::make_unique<Booking>();
    j->Id = id;
    j->Created = s.Day;
    j->Title = "Aanvraag " + std::to_string(id);
    j->Client = "Podium aan de Maas";
    j->Kit = {1, 1, 0};
    j->IsPickup = pickup;
    j->IsBusiness = business;
    j->Nights = 1;
    j->Fee = fee;
    s.Jobs.push_back(std::move(j));
    return s.Jobs.back().get();
  }
  // Runs a rule through a member pointer and yields true only if it returned false and also left
  // the season identical. The snapshot has to be taken before the call, and since a copied season
  // owns its own bookings, a change made through j shows up as a difference.
  bool Unchanged(bool (Season::*rule)(Booking*), Booking* j) {
    const Season before(s);
    const bool acted = (s.*rule)(j);
    return !acted && Identical(before, s);
  }
  // A lambda called on the spot sets up the season, and gtest builds a new fixture for each test,
  // so changes to s never carry over.
  Season s = [] {
    Season g;
    g.Career = true;
    g.Day = 3;
    return g;
  }();
};

// ---- May it be quoted? ------------------------------------------------------------

TEST_F(QuoteDesk, CanOfferFollowsTheWorkDayTheReplyAndTheDeadline) {
  // A serviceDay of 0 stands for work on the day of creation, and a deadline of 0 sets no limit:
  // the second row may still be quoted at minute 590. The limit itself is already too late, so
  // with a deadline of 300 minute 299.5 passes and 300.0 does not.
  struct Case {
    const char* what;
    std::int32_t created, serviceDay, quoteDay;
    QuoteReply reply;
    std::int32_t deadline;
    float minutes;
    bool can;
  };
  using R = QuoteReply;
  // Today is day 3.
  const Case cases[] = {
      {"new today, work day ahead", 3, 5, 0, R::None, 0, 0.0f, true},
      {"new today, worked today", 3, 0, 0, R::None, 0, 590.0f, true},
      {"new today, before its soundcheck", 3, 0, 0, R::None, 300, 299.5f, true},
      {"new today, soundcheck begun", 3, 0, 0, R::None, 300, 300.0f, false},
      {"older, work day ahead", 2, 4, 0, R::None, 0, 0.0f, true},
      {"older, its day came unquoted", 2, 3, 0, R::None, 0, 0.0f, false},
      {"older, revise on its day", 2, 3, 2, R::Revise, 0, 100.0f, true},
      {"older, revise on its day after the deadline", 2, 3, 2, R::Revise, 240, 240.0f, false},
      {"older, its day has passed", 1, 2, 1, R::Revise, 0, 0.0f, false},
      {"waiting for the reply", 3, 5, 3, R::Waiting, 0, 0.0f, false},
      {"already accepted", 3, 5, 3, R::Accepted, 0, 0.0f, false},
      {"quoted outside the garage", 3, 5, 3, R::None, 0, 0.0f, false},
      {"revise, work day ahead", 2, 4, 2, R::Revise, 0, 0.0f, true},
  };
  for (const Case& c : cases) {
    // Earlier rows stay in the season, so the Id is taken from the list size to keep it unique: 1
    // for the first row, 2 for the second.
    Booking* j = Request(static_cast<std::int32_t>(s.Jobs.size()) + 1, 300);
    j->Created = c.created;
    j->ServiceDay = c.serviceDay;
    j->QuoteDay = c.quoteDay;
    j->Reply = c.reply;
    j->DeadlineMinute = c.deadline;
    s.WorkMinutes = c.minutes;
    EXPECT_EQ(s.CanOffer(j), c.can) << c.what;
  }
}

TEST_F(QuoteDesk, CanOfferRefusesWhatIsNotAnOpenRequestOfThisSeason) {
  Booking* j = Request(1, 300);
  ASSERT_TRUE(s.CanOffer(j));
  // The copy has the same Id and the same values as the real request, yet it is refused: what
  // counts is that the booking itself is in Jobs.
  Booking stranger = *j;
  EXPECT_FALSE(s.CanOffer(nullptr));
  EXPECT_FALSE(s.CanOffer(&stranger));
  for (const Stage st : {Stage::Booked, Stage::Scheduled, Stage::Missed, Stage::Returned}) {
    j->Stage = st;
    EXPECT_FALSE(s.CanOffer(j)) << static_cast<int>(st);
  }
  // Back to an open request, so that the finished season is the only reason left for the refusal.
  j->Stage = Stage::Offer;
  s.Finished = true;
  EXPECT_FALSE(s.CanOffer(j));
}

// ---- Price steps ------------------------------------------------------------------

TEST_F(QuoteDesk, PriceMovesInFivePercentStepsBetweenMinusTwentyAndPlusTwentyFive) {
  Booking* j = Request(1, 353);
  for (std::int32_t step = 1; step <= 5; ++step) {
    ASSERT_TRUE(s.AdjustOffer(j, 5));
    EXPECT_EQ(j->PricePercent, 5 * step);
  }
  EXPECT_EQ(j->ReferenceFee, 353);  // frozen at the first step
  EXPECT_EQ(j->Fee, 353);           // the price itself changes only when the quote is sent
  // (353 × 125 + 50) div 100 = 44175 div 100 = 441.
  EXPECT_EQ(j->ProposedPrice(), 441);
  const Season top(s);
  EXPECT_FALSE(s.AdjustOffer(j, 5));
  EXPECT_TRUE(Identical(top, s));
  // Nine steps of five lead from +25 down to -20.
  for (std::int32_t step = 0; step < 9; ++step) ASSERT_TRUE(s.AdjustOffer(j, -5));
  EXPECT_EQ(j->PricePercent, -20);
  const Season bottom(s);
  // From -20, the step -5 would pass the lower limit. Steps 10 and 1 would land inside the range
  // at -10 and -19, so they are refused for their size. INT_MIN and INT_MAX must be turned down
  // without an overflowing sum.
  for (const std::int32_t delta : {-5, 10, -10, 0, 1, INT_MIN, INT_MAX}) {
    EXPECT_FALSE(s.AdjustOffer(j, delta)) << delta;
    EXPECT_TRUE(Identical(bottom, s)) << delta;
  }
}

TEST_F(QuoteDesk, PriceStepsNeedTheGarageAndAQuotableRequest) {
  Booking* j = Request(1, 353);
  j->QuoteDay = 3;
  j->Reply = QuoteReply::Waiting;
  const Season waiting(s);
  EXPECT_FALSE(s.AdjustOffer(j, -5));
  EXPECT_TRUE(Identical(waiting, s));
  // Undoes the waiting quote, which leaves the missing garage career as the only obstacle.
  j->QuoteDay = 0;
  j->Reply = QuoteReply::None;
  s.Career = false;
  const Season desk(s);
  EXPECT_FALSE(s.AdjustOffer(j, 5));
  EXPECT_TRUE(Identical(desk, s));
  s.Career = true;
  j->PricePercent = INT_MAX;  // a damaged record refuses instead of overflowing
  EXPECT_FALSE(s.AdjustOffer(j, 5));
}

// ---- Sending --------------------------------------------------------------------

TEST_F(QuoteDesk, APaperQuoteMakesTheProposedPriceThePriceAndWaitsForTheCustomer) {
  Booking* j = Request(4, 353);  // even Id: the request came by phone
  // Holds the Id of this very request, so sending the quote must clear it; the next test keeps a
  // different Id there.
  s.InterruptedQuote = 4;
  // The fraction is dropped, not rounded: 127.9 counts as 127, which makes the reply due at 132
  // and not 133.
  s.WorkMinutes = 127.9f;
  ASSERT_TRUE(s.AdjustOffer(j, 5));
  ASSERT_TRUE(s.AdjustOffer(j, 5));
  ASSERT_TRUE(s.PaperQuote(j));
  EXPECT_EQ(j->Fee, 388);  // (353 × 110 + 50) div 100
  EXPECT_EQ(j->ReferenceFee, 353);
  EXPECT_EQ(j->Reply, QuoteReply::Waiting);
  EXPECT_EQ(j->QuoteRevision, 1);
  EXPECT_EQ(j->QuoteDay, 3);
  EXPECT_EQ(j->ReplyMinute, 132);  // 127 + 5
  EXPECT_EQ(s.InterruptedQuote, 0);
  EXPECT_EQ(j->QuoteNumber(), "OFF-0004");
  EXPECT_EQ(s.Journal.at(0), "D03   Offerte 4 verstuurd aan Podium aan de Maas voor € 388.");
  // Waiting for the answer: no second quote.
  EXPECT_TRUE(Unchanged(&Season::PaperQuote, j));
}

TEST_F(QuoteDesk, AnUntouchedPriceIsFrozenWhenTheQuoteIsSent) {
  Booking* j = Request(2, 1234);
  s.InterruptedQuote = 9;
  ASSERT_TRUE(s.PaperQuote(j));
  // No price step was made here, so sending has to freeze the list price itself.
  EXPECT_EQ(j->ReferenceFee, 1234);
  EXPECT_EQ(j->Fee, 1234);
  EXPECT_EQ(s.InterruptedQuote, 9);  // another quote was interrupted
  EXPECT_EQ(s.Journal.at(0), "D03   Offerte 2 verstuurd aan Podium aan de Maas voor € 1.234.");
}

TEST_F(QuoteDesk, MailCustomersAnswerAfterTwelveMinutesPhoneCustomersAfterFive) {
  struct Case {
    const char* what;
    std::int32_t id;
    bool encore, opening;
    std::int32_t specialty, after;
  };
  // Parity alone does not decide. Ids 8 and 10 are even, but a specialty or a follow-up answers at
  // the mail pace; Id 11 is odd, but an opening pickup answers at the phone pace.
  const Case cases[] = {
      {"phone", 6, false, false, 0, 5},          {"mail", 7, false, false, 0, 12},
      {"specialty", 8, false, false, 1, 12},     {"follow-up", 10, true, false, 0, 12},
      {"opening pickup", 11, false, true, 0, 5},
  };
  s.WorkMinutes = 598.0f;
  for (const Case& c : cases) {
    Booking* j = Request(c.id, 300, c.opening);
    j->ServiceDay = 4;
    j->ConcertEncore = c.encore;
    j->OpeningPickup = c.opening;
    j->Specialty = c.specialty;
    ASSERT_TRUE(s.PaperQuote(j)) << c.what;
    // Past closing time: the day's end moves it into the next morning.
    EXPECT_EQ(j->ReplyMinute, 598 + c.after) << c.what;
  }
}

TEST_F(QuoteDesk, TheOfficeSoftwareQuotesOnlyOnALicensedDay) {
  Booking* j = Request(1, 353);
  s.SoftwareOwned = true;
  // Today is day 3, so yesterday's licence no longer counts. The next refusal has the right day
  // but no software: both are needed.
  s.LicenseDay = 2;
  EXPECT_TRUE(Unchanged(&Season::MakeQuote, j));
  s.LicenseDay = 3;
  s.SoftwareOwned = false;
  EXPECT_TRUE(Unchanged(&Season::MakeQuote, j));
  s.SoftwareOwned = true;
  ASSERT_TRUE(s.MakeQuote(j));
  EXPECT_EQ(j->Reply, QuoteReply::Waiting);
}

TEST_F(QuoteDesk, OutsideTheGarageAQuoteOnlyStampsTheDay) {
  s.Career = false;
  Booking* j = Request(3, 353);
  // Would make the price 388 in the garage; here the fee must stay 353.
  j->PricePercent = 10;
  EXPECT_TRUE(Unchanged(&Season::PaperQuote, j));
  s.SoftwareOwned = true;
  s.LicenseDay = 3;
  ASSERT_TRUE(s.MakeQuote(j));
  EXPECT_EQ(j->QuoteDay, 3);
  EXPECT_EQ(j->Fee, 353);
  EXPECT_EQ(j->ReferenceFee, 0);
  EXPECT_EQ(j->Reply, QuoteReply::None);
  EXPECT_EQ(j->QuoteRevision, 0);
  EXPECT_EQ(s.Journal.at(0), "D03   Offerte 3 verstuurd aan Podium aan de Maas voor € 353.");
}

TEST_F(QuoteDesk, RecordQuoteRefusesWhatCannotBeQuoted) {
  Booking* j = Request(1, 353);
  Booking stranger = *j;
  EXPECT_TRUE(Unchanged(&Season::RecordQuote, nullptr));
  EXPECT_TRUE(Unchanged(&Season::RecordQuote, &stranger));
  j->Stage = Stage::Booked;
  EXPECT_TRUE(Unchanged(&Season::RecordQuote, j));
}

// INT_MAX × 125 does not fit in 32 bits, so the price has to stop at INT_MAX instead of wrapping
// round.
TEST_F(QuoteDesk, ADamagedPriceIsClampedNotOverflowed) {
  Booking* j = Request(1, INT_MAX);
  j->PricePercent = 25;
  ASSERT_TRUE(s.PaperQuote(j));
  EXPECT_EQ(j->Fee, INT_MAX);
  // Far beyond what a 32-bit minute can hold, so a plain conversion would be undefined; the test
  // asks only for a positive reply minute.
  s.WorkMinutes = 1.0e30f;
  Booking* k = Request(2, 100);
  ASSERT_TRUE(s.PaperQuote(k));  // the clock is far off, yet the reply minute is a number
  EXPECT_GT(k->ReplyMinute, 0);
}

// ---- The customer's answer --------------------------------------------------------

TEST_F(QuoteDesk, TheCustomerAcceptsUpToHisBudget) {
  struct Case {
    bool pickup, business;
    std::int32_t id, percent;
    QuoteReply reply;
  };
  using R = QuoteReply;
  // Private pickups accept up to 0, 5 or 10 percent above list (Id mod 3);
  // everyone else 5, 10 or 15.
  const Case cases[] = {
      {true, false, 3, 0, R::Accepted},    {true, false, 3, 5, R::Revise},
      {true, false, 4, 5, R::Accepted},    {true, false, 4, 10, R::Revise},
      {true, false, 5, 10, R::Accepted},   {true, false, 5, 15, R::Revise},
      {true, true, 3, 5, R::Accepted},     {true, true, 3, 10, R::Revise},
      {false, false, 6, 5, R::Accepted},   {false, false, 6, 10, R::Revise},
      {false, false, 8, 15, R::Accepted},  {false, false, 8, 20, R::Revise},
      {false, false, 7, -20, R::Accepted},
  };
  for (const Case& c : cases) {
    Booking* j = Request(c.id, 353, c.pickup, c.business);
    j->ServiceDay = 5;
    j->PricePercent = c.percent;
    ASSERT_TRUE(s.PaperQuote(j));
    // Called directly, so the answer comes without the clock having to reach ReplyMinute.
    s.ResolveQuote(j);
    EXPECT_EQ(j->Reply, c.reply) << c.pickup << c.business << " id " << c.id << " at " << c.percent;
    EXPECT_EQ(s.Journal.at(0), "D03   Podium aan de Maas " +
                                   std::string(c.reply == R::Accepted ? "gaat akkoord met de offerte."
                                                                      : "vraagt om een lagere prijs."));
    EXPECT_EQ(j->Approved(), c.reply == R::Accepted);
  }
}

TEST_F(QuoteDesk, AfterARevisionTheNextQuoteCarriesTheRevisionNumber) {
  Booking* j = Request(2, 353);  // Id mod 3 = 2: budget up to +15 % for a production
  j->ServiceDay = 4;
  j->PricePercent = 25;
  ASSERT_TRUE(s.PaperQuote(j));
  s.ResolveQuote(j);
  ASSERT_EQ(j->Reply, QuoteReply::Revise);
  // Two steps bring 25 down to 15, exactly the budget for this Id.
  ASSERT_TRUE(s.AdjustOffer(j, -5));
  ASSERT_TRUE(s.AdjustOffer(j, -5));
  ASSERT_TRUE(s.PaperQuote(j));
  EXPECT_EQ(j->QuoteRevision, 2);
  EXPECT_EQ(j->QuoteNumber(), "OFF-0002.2");
  // Working from the last quoted fee of 441 would give 507 instead.
  EXPECT_EQ(j->Fee, 406);  // (353 × 115 + 50) div 100, from the frozen list price
  s.ResolveQuote(j);
  EXPECT_EQ(j->Reply, QuoteReply::Accepted);
  // The next day, before the work day, it may be quoted again after a revise.
  j->Reply = QuoteReply::Revise;
  // ServiceDay is 4 as well, so this is the work day itself; an older request can still be quoted
  // then because its reply is Revise.
  s.Day = 4;
  EXPECT_TRUE(s.CanOffer(j));
}

TEST_F(QuoteDesk, OnlyTheLatestReplyIsHandedOverAndOnlyOnce) {
  EXPECT_EQ(s.TakeCustomerReply(), nullptr);
  Booking* a = Request(1, 300);
  Booking* b = Request(2, 300);
  a->ServiceDay = b->ServiceDay = 5;
  ASSERT_TRUE(s.PaperQuote(a));
  ASSERT_TRUE(s.PaperQuote(b));
  // Both answers arrive before anyone asks, so the second takes the place of the first, and
  // handing it over empties the slot.
  s.ResolveQuote(a);
  s.ResolveQuote(b);
  EXPECT_EQ(s.TakeCustomerReply(), b);
  EXPECT_EQ(s.TakeCustomerReply(), nullptr);

  // A copied season hands over its own booking.
  s.ResolveQuote(a);
  Season copy(s);
  EXPECT_EQ(copy.TakeCustomerReply(), copy.Jobs[0].get());
  // The copy has already handed over its reply, yet the original still has its own: taking from
  // one season does not empty the other.
  EXPECT_EQ(s.TakeCustomerReply(), a);
}

TEST_F(QuoteDesk, AReplyForABookingOfAnotherSeasonIsIgnored) {
  Season other;
  auto j = std::make_unique<Booking>();
  j->Client = "Elders";
  j->Kit = {1, 0, 0};
  other.Jobs.push_back(std::move(j));
  const Season before(s);
  s.ResolveQuote(other.Jobs[0].get());
  s.ResolveQuote(nullptr);
  EXPECT_TRUE(Identical(before, s));
  EXPECT_EQ(s.TakeCustomerReply(), nullptr);
}

TEST_F(QuoteDesk, ARemovedBookingIsNoLongerHandedOver) {
  Booking* j = Request(1, 300);
  j->ServiceDay = 5;
  ASSERT_TRUE(s.PaperQuote(j));
  s.ResolveQuote(j);
  // Destroys the booking while its reply is still pending. From here on j dangles and must not be
  // dereferenced, and the season may not hand it out either.
  s.Jobs.clear();
  EXPECT_EQ(s.TakeCustomerReply(), nullptr);
}

}  // namespace
}  // namespace lomberhal
