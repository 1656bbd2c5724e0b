// The counter's moves played by input alone on prepared seasons, wide and
// tall: a pickup packed from the shelves and sealed, handed over when its
// customer stands at the counter, and a return taken in, tested case by
// case and its deposit settled. Each is held against the season file and
// the game itself.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "career_player.h"
#include "player_fixture.h"
#include "common/temp_folder.h"
#include "counter_moves.h"
#include "engine/mover.h"
#include "garage/world/garage_shift.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {
namespace {

using career::Player;

constexpr std::int32_t kSeed = 4242;
constexpr std::int32_t kDay = 2;

struct Size {
  int width, height;
  const char* name;
};
constexpr std::array<Size, 2> Sizes{{{1280, 800, "1280x800"}, {720, 1280, "720x1280"}}};

// Day 2 at 08:30 of the garage career, the clock running.
Season Morning() {
  Season s = Season::New(kSeed);
  s.EnterGarageCareer();
  s.Day = kDay;
  s.WorkMinutes = 30.0f;
  s.ClockPaused = false;
  return s;
}

// The first job number from the season's next whose cases, in turn, test
// damaged or sound as `damage` says, on return day `due`.
std::int32_t IdFor(const Season& s, std::int32_t due, const std::vector<bool>& damage) {
  for (std::int32_t id = s.NextId;; ++id) {
    Booking probe;
    probe.Id = id;
    probe.Due = due;
    bool fits = true;
    for (std::size_t i = 0; i < damage.size() && fits; ++i) {
      probe.InspectedCount = static_cast<std::int32_t>(i);
      fits = s.HasDamage(&probe) == damage[i];
    }
    if (fits) return id;
  }
}

// A neighbour's pickup, first on the season's list.
Booking& AddPickup(Season& s, std::int32_t id, std::vector<std::int32_t> kit, Stage stage) {
  auto job = std::make_unique<Booking>();
  job->Id = id;
  s.NextId = id + 1;
  job->Title = "Buurtborrel";
  job->Place = "Rotterdam";
  job->Client = "Fenne de Wit";
  job->Kit = std::move(kit);
  job->Stage = stage;
  job->IsPickup = true;
  job->Fee = 120;
  job->Nights = 1;
  job->Due = kDay + 1;
  job->PlannedDay = kDay;
  job->PickupMinute = 200;
  job->ReturnSlot = 60;
  job->Vehicle = CollectionVehicle::Aanhanger;
  Booking& ref = *job;
  s.Jobs.insert(s.Jobs.begin(), std::move(job));
  return ref;
}

// The player on a stored season, past the title; shots under
// career_screenshots/NAME-WxH/ in the test's working folder.
struct Counter {
  TempFolder data;
  std::unique_ptr<Player> player;
  Counter(const Season& season, Size size, const std::string& name)
      : player(PlayerAt(data.Path(), season, size.width, size.height,
                        std::filesystem::current_path() / "career_screenshots" / (name + "-" + size.name))) {}
  const GarageShift& Game() const { return player->GameForTests(); }
  Season Saved() const { return player->Saved().value_or(Season{}); }
  const Booking& Job(std::int32_t id) const { return *Game().State.Find(id); }
  // How far the player's count of where it stands is from the figure.
  float Drift() const {
    const glm::vec3 figure = Game().walker->Owner()->WorldPosition(), here = player->Here();
    return glm::length(glm::vec2(figure.x - here.x, figure.z - here.z));
  }
};

// ---- Packing ------------------------------------------------------------------------------

struct Packing {
  const char* name;
  std::vector<std::int32_t> kit;
  bool cart, expanded;
};
const std::array<Packing, 3> Packings{{
    {"one-of-each", {1, 1, 1}, false, false},
    {"cart", {2, 1, 0}, true, false},
    {"expanded", {1, 0, 1}, false, true},
}};

TEST(CounterMoves, PackPickupFetchesEveryCaseToTheCounterAndSealsTheOrder) {
  for (const Size size : Sizes)
    for (const Packing& c : Packings) {
      SCOPED_TRACE(std::string(c.name) + " " + size.name);
      Season s = Morning();
      s.HasCart = c.cart;
      s.HasWarehouse = c.expanded;
      const std::int32_t id = AddPickup(s, s.NextId, c.kit, Stage::Booked).Id;
      Counter w(s, size, std::string("pack-") + c.name);
      ASSERT_EQ(w.Game().Order(), &w.Job(id));

      ASSERT_TRUE(career::PackPickup(*w.player, id)) << w.Game().Notice;
      const Season saved = w.Saved();
      const Booking* job = saved.Find(id);
      ASSERT_NE(job, nullptr);
      EXPECT_EQ(job->Stage, Stage::Packed);
      EXPECT_EQ(job->Loaded, c.kit);
      EXPECT_EQ(saved.CarriedItemPlusOne, 0);
      EXPECT_EQ(w.Game().Notice, "Bestelling klaar voor Fenne de Wit.");
      EXPECT_EQ(w.Game().Carry, -1);
      EXPECT_LT(w.Drift(), 0.15f) << "the count still holds for the next move";
      EXPECT_EQ(w.Game().Panel, ShiftPanel::Street);
      EXPECT_FALSE(saved.FastClock);
      EXPECT_FALSE(saved.ClockPaused);
    }
}

TEST(CounterMoves, PackPickupRefusesWhatIsNotTheOrderInHand) {
  Season s = Morning();
  const std::int32_t first = AddPickup(s, 60, {1, 0, 0}, Stage::Booked).Id;
  const std::int32_t second = AddPickup(s, 61, {0, 1, 0}, Stage::Booked).Id;  // now first on the list
  Counter w(s, Sizes[0], "pack-refused");
  EXPECT_FALSE(career::PackPickup(*w.player, first)) << "another order is worked first";
  EXPECT_FALSE(career::PackPickup(*w.player, 999)) << "no such job";
  EXPECT_EQ(w.Saved().Find(first)->Loaded, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(w.Saved().Find(second)->Stage, Stage::Booked);
}

// A paused clock is set going for the work and paused again after it.
TEST(CounterMoves, PackPickupOnAPausedClockLeavesItPaused) {
  Season s = Morning();
  s.ClockPaused = true;
  const std::int32_t id = AddPickup(s, s.NextId, {0, 1, 0}, Stage::Booked).Id;
  Counter w(s, Sizes[0], "pack-paused");
  ASSERT_TRUE(career::PackPickup(*w.player, id)) << w.Game().Notice;
  EXPECT_EQ(w.Saved().Find(id)->Stage, Stage::Packed);
  EXPECT_TRUE(w.Saved().ClockPaused);
  EXPECT_TRUE(w.Game().State.ClockPaused);
}

// ---- Handing over ---------------------------------------------------------------------------

TEST(CounterMoves, HandOverWaitsForTheCustomerAndTakesFeeAndDeposit) {
  for (const Size size : Sizes)
    for (const bool fast : {false, true}) {
      SCOPED_TRACE(std::string(size.name) + (fast ? " fast" : " normal"));
      Season s = Morning();
      s.FastClock = fast;
      Booking& order = AddPickup(s, s.NextId, {1, 1, 0}, Stage::Packed);
      order.Loaded = order.Kit;
      order.PickupMinute = 75;
      const std::int32_t id = order.Id;
      const std::int32_t cash = s.Cash;
      Counter w(s, size, std::string("handover") + (fast ? "-fast" : ""));

      EXPECT_FALSE(career::HandOver(*w.player, id + 1)) << "no such job";
      ASSERT_TRUE(career::HandOver(*w.player, id)) << w.Game().Notice;
      const Season saved = w.Saved();
      const Booking* job = saved.Find(id);
      ASSERT_NE(job, nullptr);
      EXPECT_EQ(job->Stage, Stage::Away);
      EXPECT_GT(job->DepositReceived, 0);
      EXPECT_EQ(saved.Cash, cash + job->Fee) << "the deposit is held apart";
      EXPECT_EQ(saved.HeldDeposits(), job->DepositReceived);
      EXPECT_GE(saved.WorkMinutes, 75.0f);
      EXPECT_LT(saved.WorkMinutes, 75.0f + 15.0f) << "no longer waited than needed";
      EXPECT_EQ(saved.FastClock, fast) << "the speed as it was found";
      EXPECT_EQ(w.Game().Panel, ShiftPanel::Street);
      EXPECT_FALSE(career::HandOver(*w.player, id)) << "handed over once";
    }
}

// A player whose count of its steps is off misses the counter's bubble,
// finds its place at the counter corner, walks again and serves the customer.
TEST(CounterMoves, HandOverAfterLosingCountFindsTheCounterAgain) {
  Season s = Morning();
  Booking& order = AddPickup(s, s.NextId, {1, 0, 0}, Stage::Packed);
  order.Loaded = order.Kit;
  order.PickupMinute = 50;
  Counter w(s, Sizes[0], "handover-lost");
  w.player->PlacedAt(w.player->Here() + glm::vec3(-1.2f, 0.0f, 0.0f));
  ASSERT_TRUE(career::HandOver(*w.player, order.Id)) << w.Game().Notice;
  EXPECT_EQ(w.Saved().Find(order.Id)->Stage, Stage::Away);
}

// ---- Returns --------------------------------------------------------------------------------

struct Returning {
  const char* name;
  std::vector<std::int32_t> kit;
  std::vector<bool> damage;
  std::int32_t deposit;
};
const std::array<Returning, 3> Returns{{
    {"sound", {1, 0, 0}, {false}, 30},
    {"damaged", {1, 1, 0}, {false, true}, 60},
    {"no-deposit", {0, 1, 1}, {true, false}, 0},
}};

TEST(CounterMoves, ServeReturnTestsEveryCaseSortsItAndSettlesTheDeposit) {
  for (const Size size : Sizes)
    for (const Returning& c : Returns) {
      SCOPED_TRACE(std::string(c.name) + " " + size.name);
      Season s = Morning();
      Booking& back = AddPickup(s, IdFor(s, kDay, c.damage), c.kit, Stage::Away);
      back.Loaded = back.Kit;
      back.Due = kDay;
      back.ReturnSlot = 60;
      back.DepositReceived = c.deposit;
      const std::int32_t id = back.Id;
      const std::vector<std::int32_t> broken = s.Broken;
      const std::int32_t cash = s.Cash;
      Counter w(s, size, std::string("return-") + c.name);
      ASSERT_EQ(w.Game().State.NextReturn(), &w.Job(id));

      ASSERT_TRUE(career::ServeReturn(*w.player)) << w.Game().Notice;
      const Season saved = w.Saved();
      const Booking* job = saved.Find(id);
      ASSERT_NE(job, nullptr);
      EXPECT_EQ(job->Stage, Stage::Returned);
      EXPECT_EQ(job->InspectedCount, job->CaseCount());
      std::int32_t damaged = 0;
      std::vector<std::int32_t> expectBroken = broken;
      std::int32_t bill = 0;
      // The cases are inspected article by article, in kit order.
      std::size_t at = 0;
      for (std::int32_t kind = 0; kind < 3; ++kind)
        for (std::int32_t n = 0; n < job->KitCount(kind); ++n, ++at)
          if (c.damage[at]) {
            ++damaged;
            ++expectBroken[static_cast<std::size_t>(kind)];
            bill += Season::RepairPrices[static_cast<std::size_t>(kind)];
          }
      EXPECT_EQ(job->DamageCount, damaged);
      EXPECT_EQ(saved.Broken, expectBroken) << "a damaged case goes to the tool board";
      EXPECT_EQ(job->RepairBill, bill);
      EXPECT_EQ(job->DepositDeducted, std::min(c.deposit, bill)) << "the repairs are kept from the deposit";
      EXPECT_EQ(saved.Cash, cash + job->DepositDeducted);
      EXPECT_EQ(saved.HeldDeposits(), 0);
      EXPECT_EQ(saved.NextReturn(), nullptr);
      EXPECT_FALSE(saved.FastClock);
      EXPECT_EQ(w.Game().Panel, ShiftPanel::Street);
      EXPECT_FALSE(career::ServeReturn(*w.player)) << "nobody else comes";
    }
}

// One morning at the counter: a pickup packed and handed over, then the
// customer of an earlier rental comes back while the first drives off.
TEST(CounterMoves, AMorningAtTheCounterPlaysTheMovesOneAfterAnother) {
  Season s = Morning();
  Booking& back = AddPickup(s, IdFor(s, kDay, {false, false}), {1, 1, 0}, Stage::Away);
  back.Client = "Bram Olthof";
  back.Loaded = back.Kit;
  back.Due = kDay;
  back.ReturnSlot = 95;
  back.DepositReceived = 40;
  const std::int32_t returning = back.Id;
  Booking& order = AddPickup(s, s.NextId, {0, 1, 1}, Stage::Booked);
  order.PickupMinute = 70;
  const std::int32_t outgoing = order.Id;
  Counter w(s, Sizes[0], "morning");

  ASSERT_TRUE(career::PackPickup(*w.player, outgoing)) << w.Game().Notice;
  ASSERT_TRUE(career::HandOver(*w.player, outgoing)) << w.Game().Notice;
  ASSERT_TRUE(career::ServeReturn(*w.player)) << w.Game().Notice;
  const Season saved = w.Saved();
  EXPECT_EQ(saved.Find(outgoing)->Stage, Stage::Away);
  EXPECT_EQ(saved.Find(returning)->Stage, Stage::Returned);
  EXPECT_EQ(saved.Find(returning)->DepositDeducted, 0);
  EXPECT_EQ(saved.HeldDeposits(), saved.Find(outgoing)->DepositReceived);
  EXPECT_EQ(w.Game().Notice, "Bram Olthof krijgt € 40 borg terug. Verrekend € 0.");
}

}  // namespace
}  // namespace lomberhal::testing
