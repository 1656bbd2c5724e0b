// The neighbour's call on the first morning: it rings once over the first
// production quote of day 1, holds the screen and the clock until it is
// answered and agreed or put off ("Later" or Escape), keeps ringing only
// while the game is in front of the player, and its notices are seen on
// the phone it was taken on. And the ringtone: two rings in a two-second loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/keys.h"
#include "garage/world/ringtone.h"
#include "house_labels.h"

namespace lomberhal::testing {
namespace {

// The controller in play on a new season's first morning, with an offline
// mixer so that the ringtone can be heard playing.
struct CallRig {
  engine::AudioMixer mixer{false};  // outlives the scene's audio sources
  ShiftRig rig;
  GarageShift* g = nullptr;
  Booking* draft = nullptr;  // a production request to quote
  Booking* pickup = nullptr;  // a pickup request

  explicit CallRig(int width = 1280, int height = 800) : rig(width, height) {
    rig.audio = &mixer;
    g = &rig.Start();
    rig.EnterPlay();
    rig.Frame();
    for (const auto& job : g->State.Jobs)
      if (job->Stage == Stage::Offer && !job->IsPickup && draft == nullptr) draft = job.get();
    // The first morning brings no pickup request of its own: one walks in.
    auto walkIn = std::make_unique<Booking>(*draft);
    walkIn->Id = g->State.NextId++;
    walkIn->IsPickup = true;
    walkIn->Place = "Afhaalbalie";
    g->State.Jobs.push_back(std::move(walkIn));
    pickup = g->State.Jobs.back().get();
  }
  // The quote sheet of `job` drawn, then the frame that follows.
  void Quote(Booking* job) {
    g->QueueOpeningCall(job);
    rig.Frame();
  }
  bool Ringing() const { return g->Ringtone() != nullptr && g->Ringtone()->IsPlaying(); }
  bool ClickLabel(std::string_view label) { return testing::ClickLabel(rig, label); }
  // A button of its own under a label: the card's modal target lies under everything.
  bool HasButtonAt(std::string_view label) { return TargetsAt(rig, label) > 1; }
};

TEST(OpeningCall, RingsOnceOverTheFirstProductionQuoteOfDayOne) {
  CallRig call;
  GarageShift& g = *call.g;
  ASSERT_NE(call.draft, nullptr);
  ASSERT_NE(call.pickup, nullptr);
  ASSERT_EQ(g.State.Day, 1);

  // A pickup's quote never starts it.
  call.Quote(call.pickup);
  EXPECT_FALSE(g.State.OpeningCallRinging);
  EXPECT_EQ(g.OpeningCallJob(), nullptr);

  const int saves = g.SaveCount();
  call.Quote(call.draft);
  ASSERT_TRUE(g.State.OpeningCallRinging);
  EXPECT_FALSE(g.CallAnswered);
  EXPECT_EQ(g.SaveCount(), saves + 1) << "the call's order is saved at once";
  Booking* fenne = g.OpeningCallJob();
  ASSERT_NE(fenne, nullptr);
  EXPECT_EQ(fenne->Client, "Fenne Ravels");
  EXPECT_EQ(g.State.InterruptedQuote, call.draft->Id);
  EXPECT_TRUE(call.Ringing());
  ASSERT_NE(g.RingtoneClip(), nullptr);
  EXPECT_EQ(g.RingtoneClip()->name, "Oproep buurtborrel");
  EXPECT_TRUE(g.Ringtone()->loop);

  // The card over everything: the clock waits, E does nothing, a tap beside
  // the card lands on nothing underneath.
  call.rig.Paint();
  ASSERT_NE(call.rig.drawing->FindText("INKOMENDE OPROEP"), nullptr);
  EXPECT_NE(call.rig.drawing->FindText("Fenne Ravels"), nullptr);
  EXPECT_NE(call.rig.drawing->FindText("Buurtborrel \u00b7 iemand uit de straat belt je tijdens het offreren."),
            nullptr);
  const engine::Rect modal = call.rig.Hud().Targets().front().rect;
  EXPECT_EQ(modal.w, call.rig.Hud().W());
  EXPECT_EQ(modal.h, call.rig.Hud().H());
  const float minutes = g.State.WorkMinutes;
  for (int i = 0; i < 20; ++i) call.rig.Frame();
  EXPECT_EQ(g.State.WorkMinutes, minutes);
  call.rig.PressKey(engine::Key::E);
  call.rig.Click({20, 380});  // the street's corner, under the dimmed screen
  EXPECT_EQ(g.Panel, ShiftPanel::Street);
  EXPECT_TRUE(g.State.OpeningCallRinging);

  // Once per season: another quote, the same morning, rings nothing new.
  call.ClickLabel("Later");
  const std::size_t jobs = g.State.Jobs.size();
  call.Quote(call.draft);
  EXPECT_FALSE(g.State.OpeningCallRinging);
  EXPECT_EQ(g.State.Jobs.size(), jobs);
}

TEST(OpeningCall, NeverRingsAfterTheFirstDay) {
  CallRig call;
  call.g->State.Day = 2;
  call.Quote(call.draft);
  EXPECT_FALSE(call.g->State.OpeningCallRinging);
  EXPECT_FALSE(call.g->State.OpeningCallMade);
  EXPECT_EQ(call.g->Ringtone(), nullptr) << "no ringtone is made for a call that never came";
}

TEST(OpeningCall, AnsweredItOffersTheFirstSlotAndBooksThePickup) {
  CallRig call;
  GarageShift& g = *call.g;
  call.Quote(call.draft);
  ASSERT_TRUE(call.ClickLabel("Opnemen"));
  EXPECT_TRUE(g.CallAnswered);
  EXPECT_TRUE(g.State.OpeningCallRinging);
  call.rig.Frame();
  EXPECT_FALSE(call.Ringing()) << "picked up: the ringing stops";

  Booking* fenne = g.OpeningCallJob();
  const std::int32_t slot = g.State.FirstSlotForOffer(fenne);
  call.rig.Paint();
  EXPECT_NE(call.rig.drawing->FindText("IN GESPREK"), nullptr);
  EXPECT_NE(call.rig.drawing->FindText("Ik kan om " + Season::ClockText(slot) +
                                       " met de auto komen. E\u00e9n LED-spot voor de buurtborrel. \u20ac 55 huur en "
                                       "\u20ac 30 borg?"),
            nullptr);

  // The model's own result of agreeing, on a twin of the season.
  Season twin = g.State;
  ASSERT_TRUE(twin.AgreeOpeningPickup(twin.Find(fenne->Id)));
  const int saves = g.SaveCount();
  ASSERT_TRUE(call.ClickLabel("Afhalen afspreken"));
  EXPECT_FALSE(g.State.OpeningCallRinging);
  EXPECT_FALSE(g.CallAnswered);
  EXPECT_EQ(g.SaveCount(), saves + 1);
  EXPECT_EQ(fenne->Stage, twin.Find(fenne->Id)->Stage);
  EXPECT_EQ(fenne->PickupMinute, twin.Find(fenne->Id)->PickupMinute);
  EXPECT_EQ(fenne->Fee, 55);
  EXPECT_EQ(g.State.Journal, twin.Journal);
  EXPECT_EQ(g.Notice, "Afhaling op het bierviltje. Je offerte staat nog open.");
  EXPECT_GT(g.NoticeUntil, g.RealTime());
  call.rig.Paint();
  EXPECT_EQ(call.rig.drawing->FindText("IN GESPREK"), nullptr) << "the card is gone";
}

TEST(OpeningCall, WithTheClockPausedTheAnsweredCallCannotBook) {
  CallRig call;
  GarageShift& g = *call.g;
  call.Quote(call.draft);
  ASSERT_TRUE(call.ClickLabel("Opnemen"));
  g.State.ClockPaused = true;
  call.rig.Paint();
  EXPECT_NE(call.rig.drawing->FindText("Hervat de klok om te boeken."), nullptr);
  EXPECT_FALSE(call.HasButtonAt("Afhalen afspreken"));
  EXPECT_TRUE(call.HasButtonAt("Later"));

  // Asked anyway, the season refuses and the call stays as it was.
  const int saves = g.SaveCount();
  g.FinishOpeningCall(true);
  EXPECT_TRUE(g.State.OpeningCallRinging);
  EXPECT_TRUE(g.CallAnswered);
  EXPECT_EQ(g.SaveCount(), saves);
  EXPECT_EQ(g.OpeningCallJob()->Stage, Stage::Offer);
}

// "Later" and Escape both put the call off: the order stays for a call back.
TEST(OpeningCall, LaterOrEscapePutsItOffAndFenneWaitsForACallBack) {
  for (const bool escape : {false, true}) {
    CallRig call;
    GarageShift& g = *call.g;
    call.Quote(call.draft);
    const int saves = g.SaveCount();
    if (escape) {
      call.rig.PressKey(engine::Key::Escape);
    } else {
      ASSERT_TRUE(call.ClickLabel("Later"));
    }
    EXPECT_FALSE(g.State.OpeningCallRinging) << escape;
    EXPECT_TRUE(g.State.OpeningCallMade);
    EXPECT_EQ(g.SaveCount(), saves + 1);
    EXPECT_EQ(g.Notice, "Je kunt Fenne terugbellen via Telefoon.");
    EXPECT_EQ(g.Panel, ShiftPanel::Street) << "Escape only declined, it opened no phone";
    call.rig.Frame();
    EXPECT_FALSE(call.Ringing());
    ASSERT_NE(g.OpeningCallJob(), nullptr);
    EXPECT_EQ(g.OpeningCallJob()->Stage, Stage::Offer);
  }
}

// The ringtone is the game's voice in front of the player; leaving the
// window saves, but a ringing call is a decision, so no away time starts.
TEST(OpeningCall, FocusLostWhileRingingSavesStopsTheRingAndMarksNothingAway) {
  CallRig call;
  GarageShift& g = *call.g;
  g.State.OfflineShift = true;
  g.State.Employees = 1;  // staff who would work on while the player is away
  call.Quote(call.draft);
  ASSERT_TRUE(call.Ringing());

  const int saves = g.SaveCount();
  g.OnFocus(false);
  EXPECT_EQ(g.SaveCount(), saves + 1);
  EXPECT_EQ(g.State.AwaySinceUtc, 0);
  call.rig.Frame();
  EXPECT_FALSE(call.Ringing());
  g.OnFocus(true);
  call.rig.Frame();
  EXPECT_TRUE(call.Ringing()) << "back in front of the player, it rings again";

  // Once the call is over, leaving marks the season away as usual.
  call.ClickLabel("Later");
  g.OnFocus(false);
  EXPECT_NE(g.State.AwaySinceUtc, 0);
}

TEST(OpeningCall, TheControllerOwnsItsRingtoneAndLetsGoOfItWhenDestroyed) {
  CallRig call;
  call.Quote(call.draft);
  ASSERT_TRUE(call.Ringing());
  call.g->Close();
  EXPECT_EQ(call.g->RingtoneClip(), nullptr);
  EXPECT_EQ(call.mixer.VoiceCount(), 0);
}

// The phone open on the quote that brought the call: the card lies over the
// phone, and once the call is over its notice is drawn on the phone, over
// the handset's frame, where the player is looking.
TEST(OpeningCall, ItsNoticesAreSeenOnThePhoneTheCallCameOver) {
  for (const bool book : {false, true}) {
    CallRig call(720, 1280);
    GarageShift& g = *call.g;
    GarageHud& hud = call.rig.Hud();
    hud.OpenPhone();
    hud.Go(call.draft->ByMail() ? App::Mail : App::Calls);
    hud.opened = call.draft->Id;
    hud.requestView = RequestView::Quote;
    call.rig.Paint();  // the quote sheet queues the call
    call.rig.Frame();
    ASSERT_TRUE(g.State.OpeningCallRinging) << book;
    if (book) { ASSERT_TRUE(call.ClickLabel("Opnemen")); }
    ASSERT_TRUE(call.ClickLabel(book ? "Afhalen afspreken" : "Later"));
    ASSERT_EQ(g.Panel, ShiftPanel::Phone);
    EXPECT_EQ(hud.requestView, RequestView::Quote) << "the quote is still open";

    call.rig.Paint();
    const std::string told =
        book ? "Afhaling op het bierviltje. Je offerte staat nog open." : "Je kunt Fenne terugbellen via Telefoon.";
    const auto& ops = call.rig.drawing->ops;
    const auto notice = std::find_if(ops.begin(), ops.end(),
                                     [&](const HudOp& op) { return op.kind == HudOp::TextOp && op.text == told; });
    const auto frame = std::find_if(ops.begin(), ops.end(), [&](const HudOp& op) {
      return op.kind == HudOp::PictureOp && op.picture == &call.rig.drawing->frame;
    });
    ASSERT_NE(notice, ops.end()) << book;
    ASSERT_NE(frame, ops.end());
    EXPECT_GT(notice - ops.begin(), frame - ops.begin());
  }
}

// A slot that rings with no caller in its bookings plays on: the clock
// runs, and start-up writes nothing.
TEST(OpeningCall, ASavedRingWithNobodyOnTheLineIsDropped) {
  ShiftRig rig;
  Season hostile = SeasonWithCash(900, 1);
  hostile.OpeningCallMade = true;
  hostile.OpeningCallRinging = true;
  for (const auto& job : hostile.Jobs) job->OpeningPickup = false;
  rig.StoreSlot(Slot, hostile);
  GarageShift& g = rig.Start();
  EXPECT_FALSE(g.State.OpeningCallRinging);
  EXPECT_EQ(g.SaveCount(), 0);
  rig.EnterPlay();
  const int saves = g.SaveCount();
  rig.Frame();
  EXPECT_FALSE(g.Hud()->ReadingDecision());
  const float minutes = g.State.WorkMinutes;
  for (int i = 0; i < 45; ++i) rig.Frame();
  EXPECT_GT(g.State.WorkMinutes, minutes);
  EXPECT_EQ(g.SaveCount(), saves);
}

// ---- The ringtone -------------------------------------------------------------------

TEST(Ringtone, TwoRingsOfADoubleToneInATwoSecondLoop) {
  const auto clip = ringtone::Synthesise();
  EXPECT_EQ(clip->name, "Oproep buurtborrel");
  EXPECT_EQ(clip->frequency, 16000);
  EXPECT_EQ(clip->channels, 1);
  ASSERT_EQ(clip->Frames(), 32000u);

  // A few samples worked out by hand: 0.1875 s lies on a trough of the
  // 660 Hz tone and a zero of the 880 Hz one; 0.40625 s inside the second ring.
  struct Case {
    int index;
    float value;
  };
  for (const Case c : {Case{0, 0.0f}, Case{5, 0.0051999f}, Case{100, 0.0437522f}, Case{3000, -0.11f},
                       Case{4500, 0.0f}, Case{6500, 0.0777817f}, Case{10000, 0.0f}, Case{31999, 0.0f}})
    EXPECT_NEAR(clip->samples[static_cast<std::size_t>(c.index)], c.value, 1e-5f) << c.index;

  // Sounding stretches: exactly two, from 0 s and from 0.34 s, each 0.23 s long.
  std::vector<std::pair<int, int>> rings;
  for (int i = 0; i < 32000; ++i) {
    if (clip->samples[static_cast<std::size_t>(i)] == 0.0f) continue;
    if (rings.empty() || i - rings.back().second > 400) rings.push_back({i, i});
    rings.back().second = i;
  }
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_NEAR(rings[0].first / 16000.0, 0.0, 0.001);
  EXPECT_NEAR(rings[0].second / 16000.0, 0.23, 0.001);
  EXPECT_NEAR(rings[1].first / 16000.0, 0.34, 0.001);
  EXPECT_NEAR(rings[1].second / 16000.0, 0.57, 0.001);
  for (const float v : clip->samples) EXPECT_LE(std::abs(v), 0.19f);
}

}  // namespace
}  // namespace lomberhal::testing
