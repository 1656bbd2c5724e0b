// The counter as the shift runs it: the visitor placed at start-up, the
// inspection panel's test with its sound, sorting each case with its
// notices, the deposit settled, and a hostile slot that still plays.
#include <gtest/gtest.h>

#include <string>

#include "counter_rig.h"

namespace lomberhal::testing {
namespace {

// ---- Start-up ------------------------------------------------------------------------------

TEST(CounterStartUp, AReturnUnderWayStandsAtTheCounterBeforeTheFirstFrameAndNothingIsSaved) {
  CounterRig rig;
  // StoreReturn hands back the booking inside rig.season, so the count has to be changed before
  // StoreSlot writes that season out.
  rig.StoreReturn({2, 1, 1}, 150).InspectedCount = 1;
  rig.StoreSlot(Slot, rig.season);
  GarageShift& g = rig.Start();
  ASSERT_NE(g.ReturnAtCounter(), nullptr);
  EXPECT_EQ(g.ReturnAtCounter()->Client, "Bram Olthof");
  EXPECT_TRUE(rig.bay->customer->active);
  // The kit holds 2 + 1 + 1 = 4 cases and one is already inspected, which leaves three on the
  // counter.
  EXPECT_EQ(rig.bay->StagedShown(), 3);
  EXPECT_FALSE(rig.bay->returnCase->active);
  EXPECT_EQ(g.SaveCount(), 0);
}

TEST(CounterStartUp, ANewMorningAndANewSeasonEmptyTheCounter) {
  // Both ways of starting over must drop the visitor, because the bay keeps a raw pointer to a
  // booking of the season being left.
  for (const bool restart : {false, true}) {
    CounterRig rig;
    rig.StoreReturn({1, 0, 0}, 0);
    GarageShift& g = rig.Open();
    ASSERT_NE(g.ReturnAtCounter(), nullptr);
    if (restart)
      g.Restart();
    else
      g.StartMorning();
    EXPECT_EQ(rig.bay->Visitor, nullptr);
    EXPECT_FALSE(rig.bay->customer->active);
    EXPECT_FALSE(rig.bay->vehicle->active);
  }
}

TEST(CounterStartUp, AVisitorWhoseBookingIsGoneLeavesNothingBehind) {
  CounterRig rig;
  rig.StoreReturn({1, 0, 0}, 0);
  GarageShift& g = rig.Open();
  ASSERT_NE(rig.bay->Visitor, nullptr);
  const Booking* gone = rig.bay->Visitor;
  // Jobs owns its bookings, so erasing one frees it while the bay still points at it. The next
  // frame has to notice this by comparing addresses, without reading through the old pointer.
  std::erase_if(g.State.Jobs, [gone](const std::unique_ptr<Booking>& j) { return j.get() == gone; });
  rig.Frame();
  EXPECT_EQ(rig.bay->Visitor, nullptr);
  EXPECT_FALSE(rig.bay->customer->active);
  EXPECT_EQ(g.ReturnAtCounter(), nullptr);
}

// ---- Testing ----------------------------------------------------------------------------------

struct TestCase {
  const char* name;
  std::vector<std::int32_t> kit;
  std::string_view good, defect;
};
// Each row's kit holds a single case of one kind, so the case under test, and with it the expected
// sound, is known from the row.
class CounterTest : public ::testing::TestWithParam<TestCase> {};

TEST_P(CounterTest, TestingMarksTheCaseTestedStartsTheInstrumentAndPlaysItsSound) {
  CounterRig rig;
  rig.StoreReturn(GetParam().kit, 150);
  GarageShift& g = rig.Open();
  Booking& job = rig.Job();
  // Counted after opening, so that saves made while starting up do not enter the comparison.
  const int saves = g.SaveCount();

  g.Show(ShiftPanel::Street);
  g.TestItem();
  EXPECT_FALSE(job.ConditionTested) << "only from the inspection panel";

  g.Show(ShiftPanel::Inspection);
  rig.clock.Advance(2.0);
  g.TestItem();
  EXPECT_TRUE(job.ConditionTested);
  EXPECT_EQ(g.SaveCount(), saves + 1);
  EXPECT_DOUBLE_EQ(g.TestStarted(), rig.clock.RealSeconds());
  // The row does not choose the outcome: the season decides whether this case is damaged, and the
  // expected sound follows from that.
  const bool damaged = g.State.HasDamage(&job);
  EXPECT_EQ(g.LastTestSound(), damaged ? GetParam().defect : GetParam().good);

  // Testing again restarts the read-out without saving.
  rig.clock.Advance(1.0);
  g.TestItem();
  EXPECT_EQ(g.SaveCount(), saves + 1);
  EXPECT_DOUBLE_EQ(g.TestStarted(), rig.clock.RealSeconds());
}

const TestCase TestCases[] = {
    {"speaker", {1, 0, 0}, "TestSpeakerGoed", "TestSpeakerDefect"},
    {"lamp", {0, 1, 0}, "", ""},
    {"stage_deck", {0, 0, 1}, "TestSluitingGoed", "TestSluitingDefect"},
};
INSTANTIATE_TEST_SUITE_P(Kinds, CounterTest, ::testing::ValuesIn(TestCases), CaseName<::testing::TestParamInfo<TestCase>>);

TEST(CounterTestSounds, EveryNamedSoundIsAnAssetOfTheGame) {
  for (const std::int32_t kind : {0, 2})
    for (const bool damaged : {false, true}) {
      const std::string name(GarageShift::TestSound(kind, damaged));
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(LOMBERHAL_ASSETS_DIR) / (name + ".wav"))) << name;
    }
  // One kind past each end of the range 0 to 2.
  EXPECT_EQ(GarageShift::TestSound(3, true), "");
  EXPECT_EQ(GarageShift::TestSound(-1, false), "");
}

// ---- Sorting -----------------------------------------------------------------------------------

// The first job number from `from` whose four cases test with exactly one damaged.
std::int32_t OneDamagedInFour(const Season& s, std::int32_t from) {
  // The search has no upper limit and ends only when a number fits. The probe carries just a
  // number, a due day and a count, so its answer holds for the stored booking only while HasDamage
  // depends on nothing else in which the two differ.
  for (std::int32_t id = from;; ++id) {
    Booking probe;
    probe.Id = id;
    probe.Due = kDay;
    int damaged = 0;
    // HasDamage answers for the case that InspectedCount points at, so the booking's own field
    // serves as the loop counter.
    for (probe.InspectedCount = 0; probe.InspectedCount < 4; ++probe.InspectedCount)
      damaged += s.HasDamage(&probe);
    if (damaged == 1) return id;
  }
}

TEST(CounterSort, TheWrongWayIsRefusedWithItsNoticeAndTheLastCaseEndsTheReturn) {
  CounterRig rig;
  // Without a deposit there is no slip to settle, so sorting the fourth case closes the return by
  // itself. One damaged case among four makes the loop meet both refusals.
  rig.StoreReturn({2, 1, 1}, 0, OneDamagedInFour(rig.season, 40));
  GarageShift& g = rig.Open();
  Booking& job = rig.Job();
  // Summed over the kinds, because the search does not fix which of the four cases is the damaged
  // one.
  const std::int32_t brokenBefore = g.State.Broken[0] + g.State.Broken[1] + g.State.Broken[2];
  for (int piece = 0; piece < 4; ++piece) {
    ASSERT_EQ(g.Panel, ShiftPanel::Inspection);
    g.TestItem();
    const bool damaged = g.State.HasDamage(&job);
    const int saves = g.SaveCount();
    // The argument is true for the tool board and false for release, so the negated value is the
    // wrong way for either outcome.
    g.SortItem(!damaged);
    EXPECT_EQ(job.InspectedCount, piece) << "refused: nothing changes";
    EXPECT_EQ(g.SaveCount(), saves);
    EXPECT_EQ(g.Notice, damaged ? "Er is schade. Stuur dit artikel naar het gereedschapsbord."
                                : "De test is goed. Geef dit artikel vrij.");
    g.SortItem(damaged);
    EXPECT_EQ(job.InspectedCount, piece + 1);
    EXPECT_EQ(g.SaveCount(), saves + 1);
  }
  EXPECT_EQ(job.Stage, Stage::Returned);
  EXPECT_EQ(job.DamageCount, 1);
  EXPECT_EQ(g.State.Broken[0] + g.State.Broken[1] + g.State.Broken[2], brokenBefore + 1);
  EXPECT_EQ(g.Panel, ShiftPanel::Street);
  EXPECT_EQ(g.Notice, "Retour afgerond · 3 vrijgegeven · 1 naar het gereedschapsbord");
  EXPECT_TRUE(rig.bay->Leaving());
}

TEST(CounterSort, WithADepositTheLastCaseLeavesTheSlipOpen) {
  CounterRig rig;
  rig.StoreReturn({1, 0, 0}, 150);
  GarageShift& g = rig.Open();
  Booking& job = rig.Job();
  g.TestItem();
  // The last case is sorted, but the deposit of 150 is still held, so the booking waits for
  // RefundDeposit and the customer stays at the counter.
  g.SortItem(g.State.HasDamage(&job));
  EXPECT_TRUE(job.AwaitingRefund());
  EXPECT_EQ(g.Panel, ShiftPanel::Inspection);
  EXPECT_FALSE(rig.bay->Leaving());
  // No case left: testing does nothing more.
  const int saves = g.SaveCount();
  g.TestItem();
  EXPECT_EQ(g.SaveCount(), saves);
}

// ---- The deposit --------------------------------------------------------------------------------

TEST(CounterDeposit, SettlingPaysBackWhatTheSeasonSaysAndTheCustomerLeaves) {
  for (const bool deduct : {false, true}) {
    CounterRig rig;
    Booking& stored = rig.StoreReturn({1, 0, 0}, 150);
    stored.InspectedCount = 1;  // tested and sorted: the repair is billed
    stored.DamageCount = 1;
    stored.RepairBill = 42;
    GarageShift& g = rig.Open();
    // From here on the loaded booking counts; `stored` belongs to the rig's season and does not
    // follow what the shift does.
    Booking& job = rig.Job();
    ASSERT_TRUE(job.AwaitingRefund());
    const std::int32_t cash = g.State.Cash;

    g.Show(ShiftPanel::Street);
    g.RefundDeposit(deduct);
    EXPECT_EQ(job.Stage, Stage::Inspection) << "only from the inspection panel";

    g.Show(ShiftPanel::Inspection);
    const int saves = g.SaveCount();
    g.RefundDeposit(deduct);
    EXPECT_EQ(job.Stage, Stage::Returned);
    EXPECT_EQ(job.DepositDeducted, deduct ? 42 : 0);
    // The deposit is not part of Cash, so only the part that is kept gets added: 42 when
    // deducting, with 108 of the 150 going back, and otherwise 0.
    EXPECT_EQ(g.State.Cash, cash + job.DepositDeducted);
    EXPECT_EQ(g.SaveCount(), saves + 1);
    EXPECT_EQ(g.Panel, ShiftPanel::Street);
    EXPECT_TRUE(rig.bay->Leaving());
    EXPECT_EQ(g.Notice, "Bram Olthof krijgt " + Season::Money(150 - job.DepositDeducted) + " borg terug. Verrekend " +
                            Season::Money(job.DepositDeducted) + ".");
    // Settled once: a second press changes nothing.
    g.Show(ShiftPanel::Inspection);
    // The panel is opened again first, so it is the settled booking that stops the second payment
    // and not the closed panel.
    g.RefundDeposit(deduct);
    EXPECT_EQ(g.State.Cash, cash + job.DepositDeducted);
  }
}

// ---- A hostile slot --------------------------------------------------------------------------------

TEST(CounterHostileSlot, OutOfRangeVehicleKitAndCountsStillPlay) {
  CounterRig rig;
  rig.season.Cash = 1234;
  // This kit adds up to 2147483650, more than 32 bits can hold; the panel is expected to show the
  // total capped at 2147483647.
  Booking& back = rig.StoreReturn({2147483647, 0, 3}, 150);
  back.InspectedCount = -20;
  auto order = PickupOrder(41, 125);
  order->Loaded = {2147483647, 2147483647, -1};
  rig.season.Jobs.push_back(std::move(order));
  GarageShift& g = rig.Open();
  ASSERT_EQ(g.State.Cash, 1234) << "the stored season was loaded";
  ASSERT_NE(g.ReturnAtCounter(), nullptr);
  // The store refuses a vehicle outside the list; one that slipped through
  // memory is bounded all the same.
  rig.Job().Vehicle = static_cast<CollectionVehicle>(77);
  // The pickup order was pushed last, so it is the one at the back.
  g.State.Jobs.back()->Vehicle = static_cast<CollectionVehicle>(-9);
  // The bay is emptied and then updated with zero seconds and restore set, so the visitor and
  // vehicle are chosen afresh from the changed values and put in place at once.
  rig.bay->ResetBay();
  g.UpdateBay(0.0, true);
  EXPECT_EQ(rig.bay->DisplayedVehicle, CollectionVehicle::Bestelbus);
  EXPECT_EQ(rig.bay->StagedShown(), 6);
  // The panel, the test, the sort and the tool board, again and again.
  for (int i = 0; i < 3; ++i) {
    // The count starts at -20, so even one step up in each pass leaves it below zero, and the
    // panel must read case 1 all three times.
    rig.Paint();
    EXPECT_NE(rig.drawing->FindText("ARTIKEL 1 VAN 2147483647"), nullptr) << "counted from the first case";
    g.TestItem();
    rig.Paint();
    g.SortItem(g.State.HasDamage(&rig.Job()));
    rig.Frame();
  }
  for (int i = 0; i < 90; ++i) rig.Frame();
  g.Show(ShiftPanel::Repairs);
  rig.Paint();
  EXPECT_NE(rig.drawing->FindText("Gereedschapsbord"), nullptr);
  // The other customer's negative count shows no staged case.
  rig.Job().Stage = Stage::Returned;
  // With the return closed, the pickup order is next to be shown. Its vehicle -9 is bounded to the
  // first in the list, as 77 was to the last.
  rig.bay->ResetBay();
  g.UpdateBay(0.0, true);
  EXPECT_EQ(rig.bay->DisplayedVehicle, CollectionVehicle::Auto);
  // The -1 adds no case, while the two huge counts fill all six places on the counter.
  EXPECT_EQ(rig.bay->StagedShown(), 6);
}

}  // namespace
}  // namespace lomberhal::testing
