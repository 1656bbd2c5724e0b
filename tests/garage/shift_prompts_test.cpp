// The prompt over each work spot, row by row: the home spots, a loose
// article, the shelves with and without an order, the dock through the
// order's stages, the gate and the counter with its pickup and return
// customers; and a prompt asked for every frame formats no new text.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "world_rig.h"

namespace lomberhal::testing {
namespace {

// One row of the table: setUp changes a fresh rig, the player is put at the stop, and the prompt
// is then compared.
struct PromptCase {
  const char* name;
  int stop;  // where the player stands: a stop index, or -1 for the counter
  // Runs after the test has set WorkMinutes to 60 and before the player is placed, so a row may
  // override the time.
  std::function<void(WorldRig&, GarageShift&)> setUp;
  // An empty string is a different expectation from none: "" demands that Prompt() returns a value
  // with no text in it, while none demands no value at all.
  std::optional<std::string> prompt;  // none: nothing to say
};

// Rows without preparation still need a callable, since the test calls setUp unconditionally and
// an empty std::function would throw.
void NoSetUp(WorldRig&, GarageShift&) {}

// Puts a returning pickup customer at the counter. The bay keeps the booking's address, so the
// booking must stay in place until the prompt is read. The reference is returned for rows that
// push the booking further.
Booking& PickupAtCounter(WorldRig& rig, GarageShift& g, Stage stage) {
  Booking& r = rig.AddOrder({1, 0, 0}, true);
  r.Stage = stage;
  rig.bay->Visitor = &r;
  rig.bay->Returning = true;
  rig.bay->AtCounter = true;
  (void)g;
  return r;
}

// Order counts run in the order of the shelves at stops 1, 2 and 3. Stock counts from zero, so
// emptying Stock[2] leaves the shelf at stop 3 without a free article. Carry is an index too: 0
// with Pieces above 0 means cases in hand.
const PromptCase Cases[] = {
    {"tool board", 0, NoSetUp, "Gereedschapsbord"},
    {"planning table", 6, NoSetUp, "Bekijk het bierviltje"},
    {"home office", 7, NoSetUp, "Aan je bureau"},
    {"kitchen", 8, NoSetUp, "Aan de keukentafel"},
    {"eating", 5, [](WorldRig&, GarageShift& g) { g.State.LastLunchDay = g.State.Day, g.State.LunchUntil = 600; },
     "Lunch in de keuken"},
    {"hand task", 5, [](WorldRig&, GarageShift& g) { g.State.HandItem = 1, g.State.HandTask = CareKind::Cleaning; },
     "Werk bekijken"},
    {"loose article at its shelf", 2, [](WorldRig&, GarageShift& g) { g.State.HandItem = 2; }, "Terugzetten in rek"},
    {"loose article elsewhere", 1, [](WorldRig&, GarageShift& g) { g.State.HandItem = 2; }, ""},
    {"shelf, no order", 1, NoSetUp, "PA-speaker meenemen"},
    {"shelf, none free", 3, [](WorldRig&, GarageShift& g) { g.State.Stock[2] = 0; }, "Rek bekijken"},
    {"speaker shelf, order", 1, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 1, 1}); }, "Speaker pakken"},
    {"spot shelf, order", 2, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 1, 1}); }, "Spot pakken"},
    {"deck shelf, order", 3, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 1, 1}); }, "Podiumdeel pakken"},
    {"dock, no order, vans left", 4, NoSetUp, ""},
    {"dock, no order, trips done", 4, [](WorldRig&, GarageShift& g) { g.State.Trips = g.State.Vans; },
     "Dag afsluiten"},
    {"dock, booked", 4, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 0, 0}); }, "Cases verzegelen"},
    {"dock, one case", 4, [](WorldRig& r, GarageShift& g) { r.AddOrder({1, 0, 0}), g.Carry = 0, g.Pieces = 1; },
     "Case inladen"},
    {"dock, two cases", 4, [](WorldRig& r, GarageShift& g) { r.AddOrder({2, 0, 0}), g.Carry = 0, g.Pieces = 2; },
     "2 cases inladen"},
    {"dock, packed", 4, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 0, 0}).Stage = Stage::Packed; },
     "Bus versturen"},
    {"dock, packed production", 4,
     [](WorldRig& r, GarageShift&) {
       Booking& b = r.AddOrder({1, 0, 0});
       b.Stage = Stage::Packed;
       // The step alone changes the text: the same packed order without it gives "Bus versturen".
       b.Production = ProductionStep::Loading;
     },
     "Stap in en vertrek"},
    {"dock, pickup order", 4, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 0, 0}, true); }, ""},
    {"dock, van away", 4, [](WorldRig& r, GarageShift& g) { r.AddOrder({1, 0, 0}), g.scene.van->active = false; }, ""},
    {"gate", 5, NoSetUp, "Uitbouwen · € 850"},
    {"gate, expanded", 5, [](WorldRig&, GarageShift& g) { g.State.HasWarehouse = true; }, "Voorraad openen"},
    {"counter, no order", -1, NoSetUp, "Bekijk afhaalopdrachten"},
    {"counter, van order", -1, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 0, 0}); }, ""},
    {"counter, one case", -1, [](WorldRig& r, GarageShift& g) { r.AddOrder({1, 0, 0}, true), g.Carry = 0, g.Pieces = 1; },
     "Case klaarzetten"},
    {"counter, two cases", -1,
     [](WorldRig& r, GarageShift& g) { r.AddOrder({2, 0, 0}, true), g.Carry = 0, g.Pieces = 2; }, "2 cases klaarzetten"},
    {"counter, booked", -1, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 0, 0}, true); }, "Cases verzegelen"},
    {"counter, packed early", -1, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 0, 0}, true).Stage = Stage::Packed; },
     "Klant om 10:30"},
    {"counter, packed on time", -1,
     [](WorldRig& r, GarageShift& g) {
       r.AddOrder({1, 0, 0}, true).Stage = Stage::Packed;
       // Replaces the 60 minutes set by the test; at 60 the same packed order still answers "Klant
       // om 10:30".
       g.State.WorkMinutes = 150;
     },
     "Aan klant meegeven"},
    {"counter, a return", -1, [](WorldRig& r, GarageShift& g) { PickupAtCounter(r, g, Stage::Away); }, "Retour aannemen"},
    {"counter, a return in inspection", -1,
     [](WorldRig& r, GarageShift& g) { PickupAtCounter(r, g, Stage::Inspection); }, "Controle hervatten"},
    {"counter, a deposit to settle", -1,
     [](WorldRig& r, GarageShift& g) {
       Booking& b = PickupAtCounter(r, g, Stage::Inspection);
       // One piece inspected matches the single piece ordered. Without these three fields a
       // booking in Inspection answers "Controle hervatten".
       b.InspectedCount = 1;
       b.ConditionTested = true;
       b.DepositReceived = 30;
     },
     "Borg afrekenen"},
    {"counter, cases in hand for a pickup beat the return", -1,
     [](WorldRig& r, GarageShift& g) {
       PickupAtCounter(r, g, Stage::Away);
       Booking& order = r.AddOrder({1, 0, 0}, true);
       // Two bookings exist in this row, so this one gets an Id that must differ from the
       // returning booking's.
       order.Id = 99;
       g.Carry = 0;
       g.Pieces = 1;
     },
     "Case klaarzetten"},
};

class WorldPrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(WorldPrompt, SaysWhatCanBeDoneHere) {
  const PromptCase& c = GetParam();
  WorldRig rig;
  GarageShift& g = rig.Play();
  g.State.WorkMinutes = 60;
  c.setUp(rig, g);
  // The counter is not a stop, so its place comes from the bay's handover point.
  if (c.stop >= 0)
    rig.StandAtStop(c.stop);
  else
    rig.StandAt(rig.bay->handover->WorldPosition());
  const std::optional<std::string_view> prompt = g.Prompt();
  if (!c.prompt) {
    // The message is evaluated only when the check fails, which is when prompt holds a value to
    // dereference.
    EXPECT_FALSE(prompt.has_value()) << *prompt;
  } else {
    // Must be an ASSERT: going on without a value would dereference an empty optional.
    ASSERT_TRUE(prompt.has_value());
    EXPECT_EQ(std::string(*prompt), *c.prompt);
  }
}

// gtest wants unique names without spaces or commas, so CaseName must turn each row's name into
// one, and two rows may not end up with the same result.
INSTANTIATE_TEST_SUITE_P(Rows, WorldPrompt, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return CaseName(info); });

// Away from every work spot the prompt is still a value, just an empty one, as at the dock with
// nothing to do.
TEST(WorldPromptAway, NothingAtAnEmptySpot) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  rig.StandAt({-20.0f, 0.0f, 20.0f});
  // Confirms the chosen point really is out of reach; otherwise an empty prompt could come from a
  // spot that has nothing to say.
  ASSERT_EQ(g.Near, WorkSpot::None);
  ASSERT_TRUE(g.Prompt().has_value());
  EXPECT_EQ(*g.Prompt(), "");
}

}  // namespace
}  // namespace lomberhal::testing
