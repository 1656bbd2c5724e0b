// One pickup rental played in the real garage in an offscreen window, from a
// booked order to the deposit settled: the cases fetched to the counter and
// sealed, the customer driving up with a trailer, collecting and driving
// off; the next morning the customer brings it back, every piece is tested
// and sorted on the inspection panel and the slip is settled. Screenshots of
// the counter, the inspection and the slip (both wide and tall) go to
// garage_screenshots/.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/headless.h"
#include "engine/mover.h"
#include "garage/world/garage_binding.h"
#include "garage/world/garage_shift.h"
#include "garage/world/pickup_bay.h"
#include "garage_window.h"
#include "shift_rig.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {
namespace {

constexpr std::int32_t kSeed = 4242;
// Behind the counter, within reach of its handover point.
constexpr glm::vec3 kBehindCounter{-5.3f, 0.08f, 0.1f};

// A job number whose two returned cases test sound and then damaged, so that
// the slip has a repair to settle.
std::int32_t SoundThenDamaged(const Season& s, std::int32_t due) {
  for (std::int32_t id = s.NextId;; ++id) {
    Booking probe;
    probe.Id = id;
    probe.Due = due;
    probe.InspectedCount = 0;
    const bool first = s.HasDamage(&probe);
    probe.InspectedCount = 1;
    if (!first && s.HasDamage(&probe)) return id;
  }
}

// Day 2 at 08:30: a neighbour's party booked for 08:45 with a trailer, a
// speaker and a spot, back tomorrow at 08:30.
Season BookedPickup() {
  Season s = Season::New(kSeed);
  s.EnterGarageCareer();
  s.Day = 2;
  s.WorkMinutes = 30.0f;
  s.ClockPaused = false;
  auto job = std::make_unique<Booking>();
  job->Id = SoundThenDamaged(s, 3);
  s.NextId = job->Id + 1;
  job->Title = "Buurtborrel";
  job->Place = "Rotterdam";
  job->Client = "Fenne de Wit";
  job->Kit = {1, 1, 0};
  job->Stage = Stage::Booked;
  job->IsPickup = true;
  job->Fee = 120;
  job->Nights = 1;
  job->Due = 3;
  job->PlannedDay = 2;
  job->PickupMinute = 45;
  job->ReturnSlot = 30;
  job->Vehicle = CollectionVehicle::Aanhanger;
  s.Jobs.insert(s.Jobs.begin(), std::move(job));
  return s;
}

struct CounterWindow : StoredSeason {
  GarageWindow window;
  engine::Headless* run = window.run.get();
  FilePreferences* preferences = window.preferences.get();
  GarageShift* shift = window.shift;

  explicit CounterWindow(const Season& season)
      : StoredSeason(season), window(data.Path(), 1280, 800, engine::kFakeUtcStart, BuildGarage) {}

  PickupBay& Bay() const { return *shift->pickup; }
  Booking& Job() const { return *shift->State.Jobs.front(); }

  void StandAt(glm::vec3 at) {
    shift->walker->Teleport(at);
    run->Frames(2);
  }
  void E() {
    run->Wait(0.4);  // a player's moment between two steps
    run->PressKey(engine::Key::E);
    run->Frames(1);
  }
  // Frames until `done` holds; false after `most` frames.
  bool RunUntil(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most; ++i) {
      if (done()) return true;
      run->Frames(1);
    }
    return done();
  }
  // A click on the panel's bottom row: the whole row, or its left or right half.
  enum Row { Whole, LeftHalf, RightHalf };
  void PressRow(Row which) {
    const GarageHud& hud = *shift->Hud();
    const float F = std::min(hud.W() - 18.0f, 550.0f), G = std::min(hud.H() - 12.0f, 383.0f);
    const float l = (hud.W() - F) / 2.0f + 14, c = F - 28, b = (hud.H() - G) / 2.0f + G - 53;
    const float hw = (c - 8) / 2;
    const float x = which == Whole ? l + c / 2 : which == LeftHalf ? l + hw / 2 : l + hw + 8 + hw / 2;
    const glm::vec2 p{hud.Ox() + x * hud.Scale(), hud.Oy() + (b + 21) * hud.Scale()};
    run->Click(p.x, p.y);
    run->Wait(0.4);
  }
  void Shot(const char* name) { EXPECT_TRUE(run->Screenshot(ShotsFolder() / name)) << name; }
};

TEST(PickupWindow, ABookedPickupCollectedBroughtBackTestedSortedAndSettled) {
  CounterWindow win(BookedPickup());
  GarageShift& g = *win.shift;
  PickupBay& bay = win.Bay();
  ASSERT_NE(bay.returnCase, nullptr) << "the scene made the returned case before the first frame";
  win.run->PressKey(engine::Key::Return);
  win.run->Wait(0.4);
  ASSERT_FALSE(g.OnTitle());
  Booking& job = win.Job();
  ASSERT_EQ(g.Order(), &job);

  // Both cases fetched from their shelves to the counter, then sealed.
  for (const std::int32_t kind : {0, 1}) {
    win.StandAt(g.ShelfPoint(kind)->WorldPosition());
    win.E();
    ASSERT_EQ(g.Carry, kind) << g.Notice;
    win.StandAt(kBehindCounter);
    ASSERT_EQ(g.Near, WorkSpot::Pickup);
    win.E();
    ASSERT_EQ(g.Carry, -1) << g.Notice;
  }
  win.E();
  ASSERT_EQ(job.Stage, Stage::Packed) << g.Notice;
  EXPECT_EQ(g.Notice, "Bestelling klaar voor Fenne de Wit.");

  // Triple speed: the trailer drives up, the customer walks in.
  win.run->PressKey(engine::Key::Tab);
  ASSERT_TRUE(win.RunUntil([&] { return bay.AtCounter && bay.Visitor == &job; }, 900));
  EXPECT_FALSE(bay.Returning);
  EXPECT_TRUE(bay.bodies[1]->active);
  EXPECT_EQ(bay.StagedShown(), 2);
  EXPECT_GE(g.State.WorkMinutes, 45.0f);
  win.run->Wait(0.5);  // the camera settles
  win.Shot("pickup-counter-1280x800.png");

  win.E();
  ASSERT_EQ(job.Stage, Stage::Away);
  EXPECT_GT(job.DepositReceived, 0);
  EXPECT_EQ(g.Notice, "Fenne de Wit betaalt " + Season::Money(job.Fee + job.DepositReceived) + " incl. borg.");
  EXPECT_TRUE(bay.Leaving());
  ASSERT_TRUE(win.RunUntil([&] { return bay.Visitor == nullptr && !bay.vehicle->active; }, 400));

  // The next morning the customer brings it back, the case riding on the trailer.
  g.NextDay();
  ASSERT_EQ(g.State.Day, 3);
  bool onTrailer = false, inHands = false;
  ASSERT_TRUE(win.RunUntil(
      [&] {
        onTrailer |= bay.returnCase->ActiveInHierarchy() && bay.returnCase->Parent() == bay.trailer;
        inHands |= bay.returnCase->ActiveInHierarchy() && bay.returnCase->Parent() == bay.customer;
        return bay.Returning && bay.AtCounter;
      },
      900));
  EXPECT_TRUE(onTrailer);
  EXPECT_TRUE(inHands);
  EXPECT_EQ(g.ReturnAtCounter(), &job);
  win.StandAt(kBehindCounter);
  EXPECT_EQ(*g.Prompt(), "Retour aannemen");
  win.E();
  ASSERT_EQ(g.Panel, ShiftPanel::Inspection);
  ASSERT_EQ(job.Stage, Stage::Inspection);
  win.run->Wait(0.4);

  // The speaker tests sound and goes back to the shelf.
  win.PressRow(CounterWindow::Whole);
  ASSERT_TRUE(job.ConditionTested);
  EXPECT_EQ(g.LastTestSound(), "TestSpeakerGoed");
  win.PressRow(CounterWindow::LeftHalf);
  ASSERT_EQ(job.InspectedCount, 1);
  // The spot shows a dark segment and goes to the tool board.
  win.PressRow(CounterWindow::Whole);
  ASSERT_TRUE(job.ConditionTested);
  ASSERT_TRUE(g.State.HasDamage(&job));
  win.run->Wait(1.0);  // the read-out has frozen
  win.Shot("pickup-inspection-1280x800.png");
  win.run->Resize(720, 1280);
  win.run->Wait(0.5);
  win.Shot("pickup-inspection-720x1280.png");
  win.run->Resize(1280, 800);
  win.run->Wait(0.5);
  const std::int32_t broken = g.State.Broken[1];
  win.PressRow(CounterWindow::LeftHalf);
  EXPECT_EQ(g.Notice, "Er is schade. Stuur dit artikel naar het gereedschapsbord.");
  EXPECT_EQ(job.InspectedCount, 1);
  win.PressRow(CounterWindow::RightHalf);
  ASSERT_EQ(job.InspectedCount, 2);
  EXPECT_EQ(g.State.Broken[1], broken + 1);

  // The slip: the repair kept from the deposit.
  ASSERT_TRUE(job.AwaitingRefund());
  EXPECT_EQ(job.RepairBill, Season::RepairPrices[1]);
  win.run->Wait(0.2);
  win.Shot("pickup-slip-1280x800.png");
  win.run->Resize(720, 1280);
  win.run->Wait(0.5);
  win.Shot("pickup-slip-720x1280.png");
  win.run->Resize(1280, 800);
  win.run->Wait(0.5);
  const std::int32_t cash = g.State.Cash;
  win.PressRow(CounterWindow::RightHalf);
  ASSERT_EQ(job.Stage, Stage::Returned);
  EXPECT_EQ(g.State.Cash, cash + job.RecoverableDamage());
  EXPECT_EQ(g.Panel, ShiftPanel::Street);
  EXPECT_EQ(g.Notice, "Fenne de Wit krijgt " + Season::Money(job.DepositReceived - job.DepositDeducted) +
                          " borg terug. Verrekend " + Season::Money(job.DepositDeducted) + ".");
  EXPECT_TRUE(win.RunUntil([&] { return bay.Visitor == nullptr; }, 400));

  // Every step was saved: the slot holds the settled return.
  const std::optional<Season> stored = ReadSlot(*win.preferences, Slot);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->Jobs.front()->Stage, Stage::Returned);
}

// The real scene binds its returned case to the bay before the controller
// starts, so the start-up's placing of a return under way finds it.
TEST(PickupWindow, AReturnUnderWayStandsAtTheCounterFromTheFirstFrame) {
  Season s = BookedPickup();
  Booking& job = *s.Jobs.front();
  job.Stage = Stage::Inspection;
  job.Due = s.Day;
  job.InspectedCount = 1;
  job.DepositReceived = 80;
  CounterWindow win(s);
  PickupBay& bay = win.Bay();
  ASSERT_TRUE(win.shift->OnTitle());
  ASSERT_NE(bay.returnCase, nullptr);
  EXPECT_EQ(bay.returnCase->Name(), "Flightcase van retourklant");
  EXPECT_FALSE(bay.returnCase->active);
  EXPECT_EQ(bay.Visitor, &win.Job());
  EXPECT_TRUE(bay.AtCounter);
  EXPECT_TRUE(bay.customer->active);
  EXPECT_TRUE(bay.bodies[1]->active);
  EXPECT_EQ(bay.StagedShown(), 1);
  EXPECT_EQ(win.shift->SaveCount(), 0);
}

}  // namespace
}  // namespace lomberhal::testing
