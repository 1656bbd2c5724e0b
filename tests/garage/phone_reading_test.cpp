// A decision view holds the season's clock: the ringing opening call, the
// beer mat, the planner, a customer's answer opened in a message or shown
// on the quotes list; the clock runs again once the player leaves it.
#include <gtest/gtest.h>

#include "phone_rig.h"

namespace lomberhal::testing {
namespace {

// One real second of play: whether the season's clock moved.
bool ClockRuns(GarageShift& g) {
  const float before = g.State.WorkMinutes;
  g.TickClock(1.0);
  return g.State.WorkMinutes > before;
}

struct ReadingRig : PhoneRig {
  GarageShift* g = nullptr;
  Booking* answered = nullptr;  // the customer accepted its quote
  Booking* waiting = nullptr;   // the customer has not answered yet
  ReadingRig() {
    g = &StartInPlay();
    g->State.ClockPaused = false;
    g->State.WorkMinutes = 100.0f;
    answered = &AddRequest(g->State, 1, 2);
    answered->Reply = QuoteReply::Accepted;
    answered->QuoteDay = 2;
    waiting = &AddRequest(g->State, 4, 3);
    waiting->Reply = QuoteReply::Waiting;
    waiting->ReplyMinute = 590;  // the answer comes late in the day
    waiting->QuoteDay = 3;
  }
};

TEST(ReadingDecision, AnAnswerOpenedInAMessageHoldsTheClockUntilThePlayerGoesBack) {
  ReadingRig rig;
  GarageHud& hud = rig.OpenApp(App::Mail);
  EXPECT_FALSE(hud.ReadingDecision());
  EXPECT_TRUE(ClockRuns(*rig.g));
  hud.opened = rig.answered->Id;
  EXPECT_TRUE(hud.ReadingDecision());
  EXPECT_FALSE(ClockRuns(*rig.g));
  hud.requestView = RequestView::Quote;  // its quote sheet too
  EXPECT_FALSE(ClockRuns(*rig.g));
  hud.PhoneBack();
  hud.PhoneBack();
  EXPECT_FALSE(hud.ReadingDecision());
  EXPECT_TRUE(ClockRuns(*rig.g));

  // A quote still waiting for its answer, a booked job or a number the
  // season does not know hold nothing.
  for (std::int32_t id : {rig.waiting->Id, 77}) {
    hud.opened = id;
    EXPECT_FALSE(hud.ReadingDecision()) << id;
  }
  hud.opened = rig.answered->Id;
  rig.answered->Stage = Stage::Booked;
  EXPECT_FALSE(hud.ReadingDecision());
  rig.answered->Stage = Stage::Offer;
  // The phone closed over it: the street does not wait.
  rig.g->Show(ShiftPanel::Street);
  EXPECT_FALSE(hud.ReadingDecision());
  EXPECT_TRUE(ClockRuns(*rig.g));
}

TEST(ReadingDecision, TheQuotesListHoldsTheClockOnAnAnsweredQuotesPage) {
  ReadingRig rig;
  GarageHud& hud = rig.OpenApp(App::Quotes);
  // Newest first: the waiting quote of today, then yesterday's answered one.
  hud.page = 0;
  EXPECT_FALSE(hud.ReadingDecision());
  hud.page = 1;
  EXPECT_TRUE(hud.ReadingDecision());
  EXPECT_FALSE(ClockRuns(*rig.g));
  hud.page = 9;  // past the end: the last page, as the list shows it
  EXPECT_TRUE(hud.ReadingDecision());
  hud.page = -3;
  EXPECT_FALSE(hud.ReadingDecision());
  // An opened message does not count in the quotes list; its page does.
  hud.page = 0;
  hud.opened = rig.answered->Id;
  EXPECT_FALSE(hud.ReadingDecision());
  rig.g->State.Jobs.clear();
  EXPECT_FALSE(hud.ReadingDecision());
  EXPECT_TRUE(ClockRuns(*rig.g));
}

TEST(ReadingDecision, ThePlannerTheBeerMatAndTheRingingCallHoldTheClock) {
  ReadingRig rig;
  GarageHud& hud = rig.OpenApp(App::Planner);
  EXPECT_TRUE(hud.ReadingDecision());
  EXPECT_FALSE(ClockRuns(*rig.g));
  hud.PhoneBack();  // to the rental menu
  EXPECT_TRUE(ClockRuns(*rig.g));

  rig.g->Show(ShiftPanel::Coaster);
  EXPECT_TRUE(hud.ReadingDecision());
  EXPECT_FALSE(ClockRuns(*rig.g));
  rig.g->Show(ShiftPanel::Season);
  EXPECT_FALSE(hud.ReadingDecision());

  rig.g->State.OpeningCallRinging = true;
  EXPECT_TRUE(hud.ReadingDecision());
  EXPECT_FALSE(ClockRuns(*rig.g));
  rig.g->State.OpeningCallRinging = false;
  EXPECT_TRUE(ClockRuns(*rig.g));
}

TEST(ReadingDecision, LeavingTheGameWhileReadingRecordsNoAwayTime) {
  ReadingRig rig;
  Season& s = rig.g->State;
  s.Employees = 1;  // staff who would work on while the player is away
  s.OfflineShift = true;
  GarageHud& hud = rig.OpenApp(App::Mail);
  hud.opened = rig.answered->Id;
  const int saves = rig.g->SaveCount();
  rig.g->OnFocus(false);
  EXPECT_EQ(s.AwaySinceUtc, 0) << "the answer waits for the player, so does the staff's shift";
  EXPECT_EQ(rig.g->SaveCount(), saves + 1) << "but the game is saved";
  rig.g->OnFocus(true);
  hud.PhoneBack();
  rig.g->OnFocus(false);
  EXPECT_NE(s.AwaySinceUtc, 0);
}

}  // namespace
}  // namespace lomberhal::testing
