// The pickup counter: the order of returns, receiving them on time, testing and
// sorting every case, and settling the deposit against the repairs.
#include <gtest/gtest.h>

#include <climits>

#include "model/season.h"

namespace lomberhal {
namespace {

class Counter : public ::testing::Test {
 protected:
  // Day 4 is today for the whole fixture: a due day of 4 is a return for today, 3 is overdue and 5
  // is tomorrow.
  void SetUp() override { s.Day = 4; }

  Booking* AddPickup(std::int32_t id, std::int32_t due, bool business, std::vector<std::int32_t> kit,
                     Stage stage = Stage::Away) {
    auto b = std::make_unique<Booking>();
    // The caller picks the id because it matters twice: it breaks ties in the order of returns,
    // and it goes into the damage hash, so changing one can change which cases are damaged.
    b->Id = id;
    b->IsPickup = true;
    b->IsBusiness = business;
    b->Title = "Verhuur Afhaalbalie";
    b->Client = "Fenne";
    b->Place = "Afhaalbalie";
    b->Kit = std::move(kit);
    b->Loaded = b->Kit;
    b->Created = due - 1;
    b->Nights = 1;
    b->Due = due;
    b->Stage = stage;
    // Must come after Kit is set, since the quote depends on what is hired: 80 for [1, 1, 0] and
    // 150 for [1, 2, 1].
    b->DepositReceived = b->QuotedDeposit();
    // Taken before the move, after which b is null. The pointer is good until the job leaves the
    // list.
    Booking* j = b.get();
    s.Jobs.push_back(std::move(b));
    return j;
  }

  // Tests and sorts the next case the way the test result says.
  void InspectNext(Booking* j) {
    // An ASSERT that fails here leaves this helper, not the calling test, so the checks after the
    // call still run.
    ASSERT_TRUE(s.Examine(j));
    ASSERT_TRUE(s.SortReturn(j, s.HasDamage(j)));
  }

  Season s;
};

TEST_F(Counter, TheEarliestReturnComesFirstAndAnOverdueOneBeforeAll) {
  EXPECT_EQ(s.NextReturn(), nullptr);
  Booking* business = AddPickup(9, 4, true, {1, 0, 0});  // 11:00
  Booking* nine = AddPickup(10, 4, false, {1, 0, 0});    // 09:00
  AddPickup(8, 5, false, {1, 0, 0});                     // tomorrow
  EXPECT_EQ(s.NextReturn(), nine);

  // An agreed slot replaces the usual 09:00. Both returns are now at 11:00 and job 9 goes before
  // job 10.
  nine->ReturnSlot = 180;  // same hour: the older job first
  EXPECT_EQ(s.NextReturn(), business);
  nine->ReturnSlot = 0;

  Booking* overdue = AddPickup(11, 3, true, {1, 0, 0});
  EXPECT_EQ(s.NextReturn(), overdue);

  // The 11:00 one is not next, so it cannot be handed in out of turn.
  s.WorkMinutes = 200.0f;
  const Season before = s;
  EXPECT_FALSE(s.ReceiveReturn(business));
  EXPECT_TRUE(Identical(before, s));
}

TEST_F(Counter, AReturnOnTheCounterStaysThereUntilItIsDone) {
  AddPickup(10, 4, false, {1, 0, 0});
  // It has the highest id and job 11 is two days overdue, yet the one already being inspected
  // keeps its place.
  Booking* held = AddPickup(12, 4, true, {1, 0, 0}, Stage::Inspection);
  AddPickup(11, 2, false, {1, 0, 0});
  EXPECT_EQ(s.NextReturn(), held);
  held->Stage = Stage::Returned;
  EXPECT_EQ(s.NextReturn()->Id, 11);
}

TEST_F(Counter, TheCustomerHandsInAtTheAgreedTime) {
  struct Case {
    std::int32_t due;
    float clock;
    bool received;
  };
  const Case cases[] = {
      {4, 59.5f, false},
      {4, 60.0f, true},  // 09:00 today
      {3, 29.0f, false},
      {3, 30.0f, true},  // overdue since yesterday: from 08:30
  };
  for (const Case& c : cases) {
    // Clearing the list frees the previous booking, so j is fetched anew in each round. The
    // journal is emptied along with it.
    s.Jobs.clear();
    s.Journal.clear();
    Booking* j = AddPickup(10, c.due, false, {1, 0, 0});
    s.WorkMinutes = c.clock;
    const Season before = s;
    EXPECT_EQ(s.ReceiveReturn(j), c.received) << c.due << " at " << c.clock;
    if (!c.received) {
      EXPECT_TRUE(Identical(before, s));
      continue;
    }
    EXPECT_EQ(j->Stage, Stage::Inspection);
    EXPECT_EQ(s.Journal.front(), "D04   Fenne heeft het materieel bij de afhaalbalie ingeleverd.");
    EXPECT_FALSE(s.ReceiveReturn(j));  // not twice
  }
}

TEST_F(Counter, ReceiveRefusesWhatIsNotAtTheCounter) {
  Booking* j = AddPickup(10, 4, false, {1, 0, 0});
  // 09:40, after the private return time, so none of the refusals below can be put down to the
  // clock.
  s.WorkMinutes = 100.0f;
  Booking stranger = *j;
  const Season before = s;
  EXPECT_FALSE(s.ReceiveReturn(nullptr));
  EXPECT_FALSE(s.ReceiveReturn(&stranger));
  s.Finished = true;
  EXPECT_FALSE(s.ReceiveReturn(j));
  // Restored before the comparison, because the snapshot was taken with Finished off.
  s.Finished = false;
  EXPECT_TRUE(Identical(before, s));
}

TEST_F(Counter, CasesAreTestedInKitOrderAndTheDepositCoversTheRepairs) {
  // Kit [1, 2, 1]; the seed makes both LED-spots come back damaged.
  s.Seed = 64;
  Booking* j = AddPickup(6, 4, false, {1, 2, 1}, Stage::Inspection);
  ASSERT_EQ(j->DepositReceived, 150);
  const std::int32_t cash = s.Cash;

  // Nothing is sorted before it is tested.
  Season before = s;
  // Sorting needs a test result first, and the deposit needs all cases sorted. Both calls are
  // refused without side effects.
  EXPECT_FALSE(s.SortReturn(j, false));
  EXPECT_FALSE(s.SettleDeposit(j, true));
  EXPECT_TRUE(Identical(before, s));

  ASSERT_TRUE(s.Examine(j));
  // One test per case: the next Examine has to wait until this case is sorted.
  EXPECT_FALSE(s.Examine(j));
  EXPECT_FALSE(s.HasDamage(j));
  before = s;
  EXPECT_FALSE(s.SortReturn(j, true));  // a sound case cannot go to the tool board
  EXPECT_TRUE(Identical(before, s));
  ASSERT_TRUE(s.SortReturn(j, false));
  EXPECT_EQ(s.Journal.front(), "D04   PA-speaker gecontroleerd en weer verhuurbaar.");
  // InspectionItem turns the number of sorted cases into a kit row. With [1, 2, 1], count 0 is row
  // 0, counts 1 and 2 are row 1 and count 3 is row 2.
  EXPECT_EQ(j->InspectionItem(), 1);

  ASSERT_TRUE(s.Examine(j));
  EXPECT_TRUE(s.HasDamage(j));
  before = s;
  EXPECT_FALSE(s.SortReturn(j, false));  // a damaged one cannot be released
  EXPECT_TRUE(Identical(before, s));
  ASSERT_TRUE(s.SortReturn(j, true));
  EXPECT_EQ(s.Journal.front(), "D04   LED-spot met schade naar het gereedschapsbord.");
  InspectNext(j);
  EXPECT_EQ(j->InspectionItem(), 2);
  EXPECT_FALSE(s.SettleDeposit(j, true));  // one case still to go
  InspectNext(j);
  EXPECT_EQ(s.Journal.front(), "D04   Podiumdeel gecontroleerd en weer verhuurbaar.");
  EXPECT_FALSE(s.Examine(j));  // nothing left to test

  EXPECT_EQ(j->InspectedCount, 4);
  EXPECT_EQ(j->DamageCount, 2);
  // Two LED-spots at 24 each.
  EXPECT_EQ(j->RepairBill, 48);
  EXPECT_EQ(s.Broken, (std::vector<std::int32_t>{0, 2, 0}));
  EXPECT_EQ(j->Stage, Stage::Inspection);  // the deposit is still held
  EXPECT_TRUE(j->AwaitingRefund());

  ASSERT_TRUE(s.SettleDeposit(j, true));
  EXPECT_EQ(j->DepositDeducted, 48);
  // Cash rises by what is withheld alone. The € 102 that goes back to the customer does not pass
  // through Cash, since a deposit is held apart from it.
  EXPECT_EQ(s.Cash, cash + 48);
  EXPECT_EQ(j->Stage, Stage::Returned);
  EXPECT_EQ(s.Reputation, 50);
  // Settling writes its own line first and then closes the return, so the refund is second from
  // the front.
  EXPECT_EQ(s.Journal[1], "D04   Fenne krijgt € 102 borg terug. Verrekend met reparaties: € 48.");
  EXPECT_EQ(s.Journal[0], "D04   Retour van Fenne afgerond. Schade bij 2 van 4 stuks.");
  EXPECT_FALSE(s.SettleDeposit(j, true));
}

TEST_F(Counter, TheDeductionIsTheRepairBillAtMostTheDeposit) {
  struct Case {
    bool deduct;
    std::int32_t repairBill, deducted;
    const char* line;
  };
  // Kit [1, 1, 0]: a deposit of 80.
  const Case cases[] = {
      {true, 66, 66, "D04   Fenne krijgt € 14 borg terug. Verrekend met reparaties: € 66."},
      {false, 66, 0, "D04   Fenne krijgt € 80 borg terug. Verrekend met reparaties: € 0."},
      {true, 200, 80, "D04   Fenne krijgt € 0 borg terug. Verrekend met reparaties: € 80."},
      {true, -30, 0,
       "D04   Fenne krijgt € 80 borg terug. Verrekend met reparaties: € 0."},  // a damaged record
  };
  for (const Case& c : cases) {
    s.Jobs.clear();
    s.Cash = 1000;
    Booking* j = AddPickup(5, 4, false, {1, 1, 0}, Stage::Inspection);
    // Marks both cases as done without testing them, so that the repair bill can be set freely.
    j->InspectedCount = 2;
    j->RepairBill = c.repairBill;
    ASSERT_TRUE(s.SettleDeposit(j, c.deduct));
    EXPECT_EQ(j->DepositDeducted, c.deducted);
    EXPECT_EQ(s.Cash, 1000 + c.deducted);
    EXPECT_EQ(s.Journal[1], c.line);
  }
}

TEST_F(Counter, BothCasesDamagedAreChargedAgainstTheDeposit) {
  s.Seed = 54;  // kit [1, 1, 0] of job 5 due on day 4: both cases damaged
  Booking* j = AddPickup(5, 4, false, {1, 1, 0}, Stage::Inspection);
  InspectNext(j);
  InspectNext(j);
  // The speaker adds 42 to the 24 of the LED-spot. The total stays under the deposit of 80 and is
  // charged in full.
  EXPECT_EQ(j->RepairBill, 66);
  EXPECT_TRUE(j->AwaitingRefund());
  const std::int32_t cash = s.Cash;
  ASSERT_TRUE(s.SettleDeposit(j, true));
  EXPECT_EQ(s.Cash, cash + 66);
}

TEST_F(Counter, WithoutADepositTheLastCaseClosesTheReturn) {
  s.Seed = 2;  // both cases sound
  Booking* j = AddPickup(5, 4, true, {1, 1, 0}, Stage::Inspection);
  // Overrides the deposit AddPickup filled in. With nothing to give back there is no settling
  // step, and sorting the last case closes the return by itself.
  j->DepositReceived = 0;
  InspectNext(j);
  EXPECT_EQ(j->Stage, Stage::Inspection);
  InspectNext(j);
  EXPECT_EQ(j->Stage, Stage::Returned);
  EXPECT_EQ(s.Journal.front(), "D04   Retour van Fenne afgerond. Schade bij 0 van 2 stuks.");
  EXPECT_FALSE(s.SettleDeposit(j, false));
}

TEST_F(Counter, SettleRefusesWhatIsNotAHeldDeposit) {
  Booking* j = AddPickup(5, 4, false, {1, 0, 0}, Stage::Inspection);
  // The single case is done, so this deposit could be settled. Each refusal below then comes from
  // the one thing that is wrong.
  j->InspectedCount = 1;
  Booking stranger = *j;
  const Season before = s;
  EXPECT_FALSE(s.SettleDeposit(nullptr, true));
  EXPECT_FALSE(s.SettleDeposit(&stranger, true));
  j->IsPickup = false;
  EXPECT_FALSE(s.SettleDeposit(j, true));
  j->IsPickup = true;
  s.Finished = true;
  EXPECT_FALSE(s.SettleDeposit(j, true));
  s.Finished = false;
  EXPECT_TRUE(Identical(before, s));
}

// The damage test is a fixed 32-bit hash of the season seed and the case; the
// expected answers were worked out by hand from the hash, wrap-around included.
TEST(DamageTest, IsAFixedHashOfSeedJobReturnDayAndCase) {
  struct Case {
    std::int32_t seed, id, due, inspected;
    bool damaged;
  };
  // The extremes and negative values pin down the overflow behaviour: the arithmetic has to wrap
  // at 32 bits. Changing the hash would also change which cases are damaged in an existing season.
  const Case cases[] = {
      {0, 0, 0, 0, true},
      {0, 1, 1, 0, false},
      {5, 7, 4, 0, false},
      {5, 7, 4, 1, true},
      {5, 7, 4, 2, false},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX, false},
      {INT_MIN, INT_MAX, INT_MAX, INT_MAX, true},
      {2147483628, INT_MAX, INT_MAX, INT_MAX, true},
      {INT_MIN + 8, -7, -3, 9, true},
      {INT_MIN, -1, INT_MIN, -5, false},
  };
  for (const Case& c : cases) {
    Season s;
    s.Seed = c.seed;
    // The booking is not in the season's list. Unlike the calls that change something, the damage
    // test just reads the three numbers.
    Booking b;
    b.Id = c.id;
    b.Due = c.due;
    // The count of sorted cases serves as the case number, so the answer moves on to the next case
    // once one has been sorted.
    b.InspectedCount = c.inspected;
    EXPECT_EQ(s.HasDamage(&b), c.damaged) << c.seed << " " << c.id << " " << c.due << " " << c.inspected;
  }
  Season s;
  EXPECT_FALSE(s.HasDamage(nullptr));
}

TEST(DamageTest, HitsAboutOneCaseInFive) {
  Season s;
  s.Seed = 99;
  Booking b;
  b.Due = 3;
  int damaged = 0;
  for (b.Id = 1; b.Id <= 200; ++b.Id)
    for (b.InspectedCount = 0; b.InspectedCount < 5; ++b.InspectedCount) damaged += s.HasDamage(&b) ? 1 : 0;
  // 200 jobs of 5 cases make 1000 tests, so one in five is 200 hits, with 50 to spare on either
  // side. The seed is fixed and the result is the same on every run.
  EXPECT_GT(damaged, 150);
  EXPECT_LT(damaged, 250);
}

// ---- A return that never passed a counter ------------------------------------

TEST_F(Counter, ClosingAPickupStillOutSettlesItWholeWithoutDamage) {
  Booking* j = AddPickup(5, 4, false, {1, 1, 0});
  const std::int32_t cash = s.Cash;
  s.CloseReturn(j);
  EXPECT_EQ(j->Stage, Stage::Returned);
  // All cases count as inspected although none was examined, which leaves no next item and makes
  // InspectionItem return -1.
  EXPECT_EQ(j->InspectedCount, 2);
  EXPECT_EQ(j->InspectionItem(), -1);
  EXPECT_EQ(j->DamageCount, 0);
  EXPECT_EQ(j->DepositDeducted, 0);  // the whole deposit goes back
  EXPECT_EQ(s.Cash, cash);
  EXPECT_EQ(s.Reputation, 50);
  EXPECT_EQ(s.Journal.front(), "D04   Retour van Fenne afgerond. Schade bij 0 van 2 stuks.");

  // Closing it again, or closing what is not a return, changes nothing.
  auto production = std::make_unique<Booking>();
  production->Stage = Stage::Away;
  production->Kit = {1, 0, 0};
  Booking* delivery = production.get();
  s.Jobs.push_back(std::move(production));
  Booking stranger = *j;
  // The stage by itself would allow closing, so this copy is refused for not being in the list.
  stranger.Stage = Stage::Inspection;
  const Season before = s;
  s.CloseReturn(j);
  s.CloseReturn(delivery);
  s.CloseReturn(&stranger);
  s.CloseReturn(nullptr);
  EXPECT_TRUE(Identical(before, s));
}

TEST_F(Counter, ADeskPickupComesBackAtTheCloseOfItsReturnDayWithItsDepositReleased) {
  Booking* j = AddPickup(4, 4, false, {1, 1, 0});
  j->Paid = true;
  ASSERT_EQ(s.HeldDeposits(), 80);

  // Career is off here, so there is no counter to hand things in at. The end of the return day
  // closes the pickup itself.
  s.EndDay();
  EXPECT_EQ(j->Stage, Stage::Returned);
  EXPECT_EQ(j->DamageCount, 0);
  EXPECT_EQ(j->DepositDeducted, 0);
  EXPECT_EQ(s.HeldDeposits(), 0);
  EXPECT_EQ(s.Reputation, 50);
  // The close of the day may write other lines as well, so the whole journal is searched instead
  // of looking at the front.
  bool logged = false;
  for (const auto& line : s.Journal)
    logged |= line.find("Retour van Fenne afgerond. Schade bij 0 van 2 stuks.") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace lomberhal
