// Whole seasons played through the season's operations only: the proof that
// the rules fit together from the first request to the festival.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "autoplay.h"
#include "model/season.h"

namespace lomberhal {
namespace {

bool JournalHas(const Season& s, const std::string& text) {
  return std::any_of(s.Journal.begin(), s.Journal.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(GarageSeason, WalkthroughDeliversTheFestivalAndWins) {
  Season s = Season::New(2026);
  s.EnterGarageCareer();
  SeasonHand hand(s);

  // Day 1. The first request is always the concert on the quay, worked on day 2.
  Booking* concert = s.Find(1);
  ASSERT_NE(concert, nullptr);
  EXPECT_TRUE(concert->FirstConcert());
  EXPECT_EQ(concert->WorkDay(), 2);

  // Fenne rings while the concert's quote is being written; she gets her spot.
  Booking* fenne = s.StartOpeningCall(concert);
  ASSERT_NE(fenne, nullptr);
  EXPECT_EQ(s.InterruptedQuote, concert->Id);
  ASSERT_TRUE(s.AgreeOpeningPickup(fenne));
  EXPECT_EQ(fenne->Stage, Stage::Booked);

  // The quote goes out 10 % above list; the customer answers by mail.
  ASSERT_TRUE(hand.Quote(concert, 10));
  EXPECT_EQ(s.InterruptedQuote, 0);
  EXPECT_EQ(concert->Reply, QuoteReply::Waiting);
  hand.Wait(13.0f);
  ASSERT_EQ(concert->Reply, QuoteReply::Accepted);
  ASSERT_TRUE(hand.Book(concert));
  EXPECT_EQ(concert->Stage, Stage::Scheduled);

  // Fenne collects at the counter at her agreed time and pays rent and deposit.
  ASSERT_TRUE(hand.LoadAndPack(fenne));
  hand.WaitUntil(fenne->PickupMinute);
  const std::int32_t cashBefore = s.Cash;
  ASSERT_TRUE(hand.HandOver(fenne));
  EXPECT_EQ(fenne->Stage, Stage::Away);
  EXPECT_EQ(fenne->DepositReceived, fenne->QuotedDeposit());
  EXPECT_EQ(s.Cash, cashBefore + fenne->Fee);

  // Day 2. The concert's packing list is ready in the morning.
  hand.WaitUntil(Season::DayMinutes);
  ASSERT_EQ(s.Day, 2);
  ASSERT_EQ(concert->Stage, Stage::Booked);
  EXPECT_EQ(concert->Production, ProductionStep::Loading);

  // Fenne brings the spot back: inspected case by case, deposit settled.
  hand.WaitUntil(s.ReturnAppointment(fenne));
  ASSERT_TRUE(hand.ServeReturn());
  EXPECT_EQ(fenne->Stage, Stage::Returned);
  EXPECT_EQ(fenne->InspectedCount, 1);

  // The concert: load, leave at the planned time, drive past both barriers,
  // build up, the three cues, strike, drive home and unload.
  ASSERT_TRUE(hand.LoadAndPack(concert));
  ASSERT_TRUE(hand.Depart(concert));
  EXPECT_EQ(concert->Production, ProductionStep::Outbound);
  ASSERT_TRUE(hand.DriveLeg(concert));
  EXPECT_EQ(concert->Production, ProductionStep::Setup);
  EXPECT_EQ(concert->RoadGate, 0);  // reset for the next step, after passing both
  ASSERT_TRUE(hand.RunOnSite(concert));
  EXPECT_EQ(hand.tally.cues, 3);
  EXPECT_EQ(hand.tally.barriersStopped, 0);
  EXPECT_EQ(concert->Stage, Stage::Returned);
  EXPECT_EQ(concert->Performances, 1);
  EXPECT_TRUE(JournalHas(s, "Kadeconcert afgerond. Te factureren "));

  // The invoice goes out and is paid two mornings later.
  hand.SendInvoices();
  EXPECT_EQ(concert->InvoiceSentDay, 2);
  EXPECT_EQ(concert->PaymentDueDay, 4);

  // The rest of the season, played the same way day after day.
  Autoplay play(s);
  while (!s.Finished) play.PlayGarageDay();
  const PlayTally& t = play.hand().tally;

  EXPECT_TRUE(concert->Paid);
  EXPECT_GE(t.crewHired, 1) << "crew is hired once a job has come back";
  EXPECT_GE(t.careDone, 1) << "the workshop cleans or maintains units";
  EXPECT_GE(hand.tally.inspections + t.inspections, 3) << "pickups come back over the counter";
  EXPECT_GE(t.deposits, 1) << "deposits are settled with the repairs";
  EXPECT_GE(t.productionsDone, 3);
  EXPECT_TRUE(JournalHas(s, "Festival Kade afgerond."));
  EXPECT_TRUE(s.FestivalDone());
  EXPECT_TRUE(s.Won()) << "cash " << s.Cash << ", loan " << s.Loan;
  EXPECT_EQ(s.Journal.front().substr(0, 3), "D14");
}

TEST(DeskSeason, PlaysToTheEndWithDeliveriesAndPickups) {
  Season s = Season::New(2026);
  Autoplay play(s);
  play.PlayDeskSeason();
  const PlayTally& t = play.hand().tally;
  EXPECT_TRUE(s.Finished);
  EXPECT_EQ(s.Day, Season::LastDay);
  EXPECT_GE(t.departures, 5);
  EXPECT_GE(t.handovers, 3) << "the desk hands pickups over at once";
  // Every pickup handed over at the desk has come back by the end.
  for (const auto& j : s.Jobs) {
    if (j->IsPickup) {
      EXPECT_NE(j->Stage, Stage::Away) << j->Title << " on day " << j->Due;
    }
  }
  EXPECT_GT(s.Completed(), 5);
}

TEST(SeasonDeterminism, SameSeedSameCallsSameSeason) {
  Season a = Season::New(-2147483647 - 1);
  Season b = Season::New(-2147483647 - 1);
  Autoplay(a).PlayGarageSeason();
  Autoplay(b).PlayGarageSeason();
  EXPECT_TRUE(Identical(a, b));
}

}  // namespace
}  // namespace lomberhal
