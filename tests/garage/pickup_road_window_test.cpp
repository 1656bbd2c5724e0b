// The garage's first pickup played from the first morning to the deposit
// settled, in the real garage in a standing offscreen window (720 × 1280):
// a new season from a fixed seed, the first mail request quoted on the phone,
// the neighbour's call over it answered and the pickup agreed, the clock run
// fast until she stands at the counter, the spot fetched, sealed and handed
// over, the day closed on its panel, the spot brought back the next morning,
// tested, sorted and the slip settled. The player figure is put in place
// through the mover (walking would cost far more frames than it shows).
// Screenshots of every milestone go to garage_screenshots/.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "engine/mover.h"
#include "garage/hud/apps/office_rules.h"
#include "garage/world/garage_binding.h"
#include "garage/world/garage_shift.h"
#include "garage/world/pickup_bay.h"
#include "garage_window.h"
#include "shift_rig.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {
namespace {

constexpr std::int32_t kSeed = 1717;
// Behind the counter, within reach of its handover point.
constexpr glm::vec3 kBehindCounter{-5.3f, 0.08f, 0.1f};

// Places on the standing phone, in phone units.
constexpr glm::vec2 MailIcon{65.25f, 576.0f};
constexpr glm::vec2 FootButton{171.0f, 511.0f};
glm::vec2 ListRow(int i) { return {171.0f, 203.0f + 60.0f * static_cast<float>(i)}; }

struct Road {
  TempFolder data;
  std::unique_ptr<engine::Headless> run;
  std::unique_ptr<FilePreferences> preferences;
  GarageShift* g = nullptr;

  Road() {
    engine::HeadlessOptions options;
    options.seed = kSeed;
    options.width = 720;
    options.height = 1280;
    options.paths.dataDir = data.Path();
    options.paths.assetsDir = LOMBERHAL_ASSETS_DIR;
    run = std::make_unique<engine::Headless>(options);
    preferences = std::make_unique<FilePreferences>(data.Path() / "preferences.json");
    g = BuildGarage(run->GetScene(), *preferences);
    run->Frames(2);
  }
  ~Road() { run.reset(); }

  glm::vec2 Pixel(glm::vec2 canvas) const {
    const GarageHud& hud = *g->Hud();
    return {hud.Ox() + canvas.x * hud.Scale(), hud.Oy() + canvas.y * hud.Scale()};
  }
  void TapPhone(glm::vec2 at) {
    const GarageHud::PhonePlacement place = g->Hud()->PlacePhone();
    const glm::vec2 pixel = Pixel(place.offset + at * place.scale);
    run->Tap(pixel.x, pixel.y);
    run->Wait(0.4);
  }
  // The call card's right button ("Opnemen", then "Afhalen afspreken").
  void TapCallCardRight() {
    const GarageHud& hud = *g->Hud();
    const float cw = std::min(hud.W() - 24.0f, 348.0f);
    const float x = (hud.W() - cw) / 2.0f, y = (hud.H() - 174.0f) / 2.0f;
    const float bw = (cw - 44.0f) / 2.0f;
    const glm::vec2 p = Pixel({x + 28 + bw + bw / 2, y + 120 + 19.5f});
    run->Tap(p.x, p.y);
    run->Wait(0.4);
  }
  // A tap on a panel's bottom row: the whole row, or its left or right half.
  enum Row { Whole, LeftHalf, RightHalf };
  void PressRow(Row which) {
    const GarageHud& hud = *g->Hud();
    const float F = std::min(hud.W() - 18.0f, 550.0f), G = std::min(hud.H() - 12.0f, 383.0f);
    const float l = (hud.W() - F) / 2.0f + 14, c = F - 28, b = (hud.H() - G) / 2.0f + G - 53;
    const float hw = (c - 8) / 2;
    const float x = which == Whole ? l + c / 2 : which == LeftHalf ? l + hw / 2 : l + hw + 8 + hw / 2;
    const glm::vec2 p = Pixel({x, b + 21});
    run->Tap(p.x, p.y);
    run->Wait(0.4);
  }
  void StandAt(glm::vec3 at) {
    g->walker->Teleport(at);
    run->Frames(2);
  }
  void E() {
    run->Wait(0.4);  // a player's moment between two steps
    run->PressKey(engine::Key::E);
    run->Frames(1);
  }
  // Waits in steps of `step` seconds until `done` holds; false after `most` steps.
  bool WaitUntil(const std::function<bool()>& done, double step, int most) {
    for (int i = 0; i < most; ++i) {
      if (done()) return true;
      run->Wait(step);
    }
    return done();
  }
  void Shot(const char* name) {
    EXPECT_TRUE(run->Screenshot(ShotsFolder() / ("pickup-road-" + std::string(name) + "-720x1280.png"))) << name;
  }
};

TEST(PickupRoadWindow, TheFirstPickupFromTheMorningCallToTheDepositSettled) {
  Road road;
  GarageShift& g = *road.g;
  ASSERT_TRUE(g.OnTitle());
  road.run->PressKey(engine::Key::Return);
  road.run->Wait(0.4);
  ASSERT_FALSE(g.OnTitle());
  ASSERT_EQ(g.State.Day, 1);
  const std::int32_t startCash = g.State.Cash;
  EXPECT_EQ(g.State.HeldDeposits(), 0);

  // The phone (Escape on the street), Mail, the first request, its quote.
  road.run->PressKey(engine::Key::Escape);
  road.run->Wait(0.4);
  ASSERT_EQ(g.Panel, ShiftPanel::Phone);
  road.TapPhone(MailIcon);
  ASSERT_EQ(g.Hud()->app, App::Mail);
  std::vector<Booking*> list;
  office::InboxList(g.State, App::Mail, false, list);
  int row = -1;
  std::int32_t draft = 0;
  for (std::size_t i = 0; i < list.size() && i < 5 && row < 0; ++i)
    if (list[i]->Stage == Stage::Offer && list[i]->QuoteDay == 0 && !list[i]->IsPickup) {
      row = static_cast<int>(i);
      draft = list[i]->Id;
    }
  ASSERT_GE(row, 0) << "no mail request on the first morning";
  road.TapPhone(ListRow(row));
  ASSERT_EQ(g.Hud()->opened, draft);
  road.TapPhone(FootButton);  // "Offerte opstellen"
  ASSERT_EQ(g.Hud()->requestView, RequestView::Quote);

  // The neighbour rings over it.
  ASSERT_TRUE(g.State.OpeningCallRinging);
  Booking* fenne = g.OpeningCallJob();
  ASSERT_NE(fenne, nullptr);
  EXPECT_EQ(fenne->Client, "Fenne Ravels");
  EXPECT_EQ(fenne->Stage, Stage::Offer);
  EXPECT_EQ(g.State.InterruptedQuote, draft);
  road.run->Frames(1);
  road.Shot("1-call");
  road.TapCallCardRight();  // "Opnemen"
  ASSERT_TRUE(g.CallAnswered);
  const std::int32_t slot = g.State.FirstSlotForOffer(fenne);
  road.TapCallCardRight();  // "Afhalen afspreken"
  ASSERT_FALSE(g.State.OpeningCallRinging) << g.Notice;
  EXPECT_EQ(g.Notice, "Afhaling op het bierviltje. Je offerte staat nog open.");
  ASSERT_EQ(fenne->Stage, Stage::Booked);
  EXPECT_EQ(fenne->PickupMinute, slot);
  EXPECT_EQ(fenne->Fee, 55);
  EXPECT_EQ(fenne->Kit, (std::vector<std::int32_t>{0, 1, 0}));
  EXPECT_EQ(g.State.Cash, startCash) << "nothing is paid before the pickup";
  road.run->Frames(1);
  road.Shot("2-booked");

  // Back to the street; the spot fetched from its shelf to the counter and sealed.
  for (int i = 0; i < 8 && g.Panel != ShiftPanel::Street; ++i) {
    road.run->PressKey(engine::Key::Escape);
    road.run->Wait(0.4);
  }
  ASSERT_EQ(g.Panel, ShiftPanel::Street);
  ASSERT_EQ(g.Order(), fenne);
  for (std::int32_t kind = 0; kind < static_cast<std::int32_t>(fenne->Kit.size()); ++kind)
    for (std::int32_t n = 0; n < fenne->Kit[static_cast<std::size_t>(kind)]; ++n) {
      road.StandAt(g.ShelfPoint(kind)->WorldPosition());
      road.E();
      ASSERT_EQ(g.Carry, kind) << g.Notice;
      road.StandAt(kBehindCounter);
      ASSERT_EQ(g.Near, WorkSpot::Pickup);
      road.E();
      ASSERT_EQ(g.Carry, -1) << g.Notice;
    }
  road.E();
  ASSERT_EQ(fenne->Stage, Stage::Packed) << g.Notice;
  EXPECT_EQ(g.Notice, "Bestelling klaar voor Fenne Ravels.");

  // The fast clock until she stands at the counter.
  PickupBay& bay = *g.pickup;
  road.run->PressKey(engine::Key::Tab);
  road.run->Frames(1);
  ASSERT_TRUE(g.State.FastClock);
  ASSERT_TRUE(road.WaitUntil([&] { return bay.AtCounter && bay.Visitor == fenne; }, 0.5, 120))
      << "clock " << g.State.WorkMinutes << ", pickup at " << fenne->PickupMinute;
  EXPECT_FALSE(bay.Returning);
  EXPECT_GE(g.State.WorkMinutes, static_cast<float>(fenne->PickupMinute));
  EXPECT_EQ(g.State.Day, 1);
  road.Shot("3-at-counter");

  // Handed over: the fee and the deposit paid at the counter.
  road.StandAt(kBehindCounter);
  road.E();
  ASSERT_EQ(fenne->Stage, Stage::Away) << g.Notice;
  EXPECT_EQ(fenne->DepositReceived, 30);
  EXPECT_EQ(g.Notice, "Fenne Ravels betaalt " + Season::Money(fenne->Fee + fenne->DepositReceived) + " incl. borg.");
  EXPECT_EQ(g.State.Cash, startCash + fenne->Fee) << "the deposit is held apart";
  EXPECT_EQ(g.State.HeldDeposits(), fenne->DepositReceived);
  ASSERT_TRUE(road.WaitUntil([&] { return bay.Visitor == nullptr && !bay.vehicle->active; }, 0.5, 40));
  road.Shot("4-handed-over");

  // Days closed on their panel until the return day.
  ASSERT_GT(fenne->Due, g.State.Day);
  while (g.State.Day < fenne->Due) {
    const std::int32_t day = g.State.Day;
    g.Show(ShiftPanel::CloseDay);
    road.run->Wait(0.4);
    if (day + 1 == fenne->Due) road.Shot("5-close-day");
    road.PressRow(Road::Whole);  // "Bevestigen"
    ASSERT_EQ(g.State.Day, day + 1) << g.Notice;
  }
  EXPECT_EQ(fenne->Stage, Stage::Away);
  EXPECT_EQ(g.State.HeldDeposits(), fenne->DepositReceived) << "the deposit is held over the night";
  EXPECT_TRUE(g.State.FastClock) << "the clock stays fast over the night";
  const std::int32_t morningCash = g.State.Cash;

  // The fast clock until she is back at the counter with the spot.
  if (g.Panel != ShiftPanel::Street) g.Show(ShiftPanel::Street);
  ASSERT_TRUE(road.WaitUntil([&] { return bay.Returning && bay.AtCounter && bay.Visitor == fenne; }, 0.5, 120))
      << "clock " << g.State.WorkMinutes << ", return at " << g.State.ReturnAppointment(fenne);
  EXPECT_EQ(g.ReturnAtCounter(), fenne);
  road.StandAt(kBehindCounter);
  ASSERT_TRUE(g.Prompt().has_value());
  EXPECT_EQ(*g.Prompt(), "Retour aannemen");
  road.Shot("6-return");
  road.E();
  ASSERT_EQ(g.Panel, ShiftPanel::Inspection);
  ASSERT_EQ(fenne->Stage, Stage::Inspection);
  road.run->Wait(0.4);

  // The spot tested, then sorted where its read-out sends it.
  road.PressRow(Road::Whole);
  ASSERT_TRUE(fenne->ConditionTested);
  const bool damaged = g.State.HasDamage(fenne);
  EXPECT_FALSE(damaged) << "this season's spot comes back sound";
  road.run->Wait(1.0);  // the read-out has frozen
  road.Shot("7-tested");
  const std::int32_t broken = g.State.Broken[1];
  road.PressRow(damaged ? Road::RightHalf : Road::LeftHalf);
  ASSERT_EQ(fenne->InspectedCount, 1) << g.Notice;
  EXPECT_EQ(g.State.Broken[1], broken + (damaged ? 1 : 0));
  ASSERT_TRUE(fenne->AwaitingRefund());
  EXPECT_EQ(fenne->RepairBill, damaged ? Season::RepairPrices[1] : 0);
  road.run->Wait(0.2);
  road.Shot("8-slip");

  // The slip settled: what the damage costs is kept, the rest goes back.
  const bool keep = fenne->RecoverableDamage() > 0;
  road.PressRow(keep ? Road::RightHalf : Road::Whole);
  ASSERT_EQ(fenne->Stage, Stage::Returned) << g.Notice;
  EXPECT_EQ(g.Panel, ShiftPanel::Street);
  EXPECT_EQ(g.State.Cash, morningCash + fenne->DepositDeducted);
  EXPECT_EQ(g.State.HeldDeposits(), 0);
  EXPECT_EQ(fenne->DepositDeducted, keep ? fenne->RecoverableDamage() : 0);
  EXPECT_EQ(g.Notice, "Fenne Ravels krijgt " + Season::Money(fenne->DepositReceived - fenne->DepositDeducted) +
                          " borg terug. Verrekend " + Season::Money(fenne->DepositDeducted) + ".");
  road.Shot("9-settled");

  // Every step was saved: the slot holds the settled return.
  const std::optional<Season> stored = ReadSlot(*road.preferences, Slot);
  ASSERT_TRUE(stored.has_value());
  const Booking* saved = stored->Find(fenne->Id);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->Stage, Stage::Returned);
}

}  // namespace
}  // namespace lomberhal::testing
