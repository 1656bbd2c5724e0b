// Acting at the spots: every notice E can bring, the panels the home spots
// open, a loose article taken and put back, the cases of a booked order
// carried to the dock, sealed and sent off in the van, the expansion; the
// stock, cart and van on show; the sun after a new morning; a hostile save
// slot that still plays; and no action lost when the game is killed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/rotation.h"
#include "world_rig.h"

namespace lomberhal::testing {
namespace {

// Stop indices start at 0, so -1 can't clash with one. The counter isn't a numbered stop; StandFor
// finds it through the pickup bay.
constexpr int Counter = -1;

// One press of E: where the player stands, what is changed in the season beforehand and the exact
// notice that must follow.
struct NoticeCase {
  const char* name;
  int stop;  // a stop index, Counter, or 99 for nowhere
  std::function<void(WorldRig&, GarageShift&)> setUp;
  std::string notice;  // empty: nothing told
};

// Translates a case's stop into a place to stand: the bay's handover point for the counter, a
// point far from every spot for 99, and otherwise the stop with that index.
void StandFor(WorldRig& rig, int stop) {
  if (stop == Counter)
    rig.StandAt(rig.bay->handover->WorldPosition());
  else if (stop == 99)
    rig.StandAt({-20.0f, 0.0f, 20.0f});
  else
    rig.StandAtStop(stop);
}

// Stands in the tables where nothing needs preparing. An empty std::function would throw when
// called, so the cases need a real one.
void NoSetUp(WorldRig&, GarageShift&) {}
// Serves as a set-up of its own and is also called from larger set-ups that need a stopped clock.
void Paused(WorldRig&, GarageShift& g) { g.State.ClockPaused = true; }

// AddOrder takes the number of speakers, LED spots and stage decks; its second argument makes the
// order a pickup instead of a van delivery. The names and notices together show which refusal wins
// when several could apply.
const NoticeCase Notices[] = {
    {"nothing near, no order", 99, NoSetUp, "Open Mail of Telefoon en neem een aanvraag aan."},
    {"nothing near, an order", 99, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 0, 0}); }, ""},
    {"dock, no order, vans left", 4, NoSetUp, "Open Mail of Telefoon en neem een aanvraag aan."},
    {"paused at the dock", 4,
     [](WorldRig& r, GarageShift& g) {
       // The order comes first so that there is work at the dock. Without one, E would ask for a
       // new request and the pause would go untested.
       r.AddOrder({1, 0, 0});
       Paused(r, g);
     },
     "Hervat de tijd om verder te werken."},
    {"holding a loose article at the dock", 4, [](WorldRig&, GarageShift& g) { g.State.HandItem = 1; },
     "Breng het artikel naar het gereedschapsbord of terug naar het eigen rek."},
    {"taking with the clock paused", 1, Paused, "Hervat de tijd via Instellingen."},
    {"taking with none free", 1, [](WorldRig&, GarageShift& g) { g.State.Stock[0] = 0; },
     "Alle exemplaren zijn gereserveerd of in gebruik."},
    {"a second case at a shelf", 1, [](WorldRig& r, GarageShift& g) { r.AddOrder({2, 0, 0}), g.Carry = 0, g.Pieces = 1; },
     "Breng je flightcase eerst naar het laadvlak."},
    {"enough of this article", 2, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 0, 0}); },
     "Van dit artikel heb je genoeg voor de opdracht."},
    {"one case for the van", 2, [](WorldRig& r, GarageShift&) { r.AddOrder({0, 1, 0}); },
     "Breng de led-spot naar het laadvlak."},
    {"one case for the counter", 1, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 0, 0}, true); },
     "Breng de pa-speaker naar het afhaalvak."},
    {"two cases on the cart", 2,
     [](WorldRig& r, GarageShift& g) {
       // Three spots are wanted but the cart holds two, so the notice speaks of two cases.
       r.AddOrder({0, 3, 0});
       g.State.HasCart = true;
     },
     "Twee cases op de kar · naar het laadvlak."},
    {"a pickup order at the dock", 4, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 0, 0}, true); },
     "Deze bestelling gaat naar het afhaalvak."},
    {"a van order at the counter", Counter, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 0, 0}); },
     "Deze bestelling gaat naar de verhuurbus."},
    {"the van is away", 4, [](WorldRig& r, GarageShift& g) { r.AddOrder({1, 0, 0}), g.scene.van->active = false; },
     "Wacht tot de volgende bus geparkeerd staat."},
    {"sealing too early", 4, [](WorldRig& r, GarageShift&) { r.AddOrder({1, 0, 0}); },
     "Haal de ontbrekende artikelen uit de rekken."},
    {"the pickup customer not yet there", Counter,
     [](WorldRig& r, GarageShift& g) {
       // The order is sealed and ready, but no visitor stands at the bay, so there is nobody to
       // hand it to.
       Booking& b = r.AddOrder({1, 0, 0}, true);
       b.Stage = Stage::Packed;
       g.State.WorkMinutes = 200;
     },
     "De afhaalklant is nog niet aan de beurt."},
    {"a return with the clock paused", Counter,
     [](WorldRig& r, GarageShift& g) {
       // Everything for the return is in place, with the customer at the counter and the booking
       // out, so the stopped clock is the only thing left to refuse it.
       Booking& b = r.AddOrder({1, 0, 0}, true);
       b.Stage = Stage::Away;
       r.bay->Visitor = &b;
       r.bay->Returning = r.bay->AtCounter = true;
       Paused(r, g);
     },
     "Hervat de tijd om de retour aan te nemen."},
    {"expanding too early", 5, NoSetUp, "Uitbouw vanaf twee afgeronde klussen en € 850."},
};

class WorldInteract : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(WorldInteract, TellsWhatHappened) {
  const NoticeCase& c = GetParam();
  WorldRig rig;
  GarageShift& g = rig.Play();
  // Set before the case's own set-up, so that a case can still choose another time, as the one
  // with minute 200 does.
  g.State.WorkMinutes = 60;
  c.setUp(rig, g);
  StandFor(rig, c.stop);
  // Cleared last, so that a notice from the set-up or from walking to the spot can't pass for the
  // answer to E. This matters most where the expected text is empty.
  g.Notice.clear();
  const Season before = g.State;
  g.Interact();
  EXPECT_EQ(g.Notice, c.notice);
  EXPECT_EQ(g.Panel, ShiftPanel::Street);
  // find returns 0 when the notice begins with the text. Those two beginnings belong to cases that
  // were really taken, which changes the season; all other notices are refusals. "Breng het
  // artikel" and "Breng je flightcase" don't match and so count as refusals too.
  if (c.notice.find("Breng de") != 0 && c.notice.find("Twee cases") != 0) {
    EXPECT_TRUE(Identical(before, g.State)) << "a refusal changes nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Notices, WorldInteract, ::testing::ValuesIn(Notices),
                         [](const auto& info) { return CaseName(info); });

TEST(WorldInteractPanels, TheHomeSpotsTheDockAndTheCounterOpenTheirPanels) {
  // A spot, the state it is visited in and the panel that E must open there.
  struct Case {
    int stop;
    std::function<void(WorldRig&, GarageShift&)> setUp;
    ShiftPanel panel;
  };
  // Stops 4 and 5 depend on the season: the dock closes the day once all vans have made their
  // trip, and stop 5 opens the phone once the garage is expanded. An article under care goes
  // before the expansion and opens the repairs.
  const Case cases[] = {
      {0, NoSetUp, ShiftPanel::Repairs},
      {6, NoSetUp, ShiftPanel::Coaster},
      {7, NoSetUp, ShiftPanel::Office},
      {8, NoSetUp, ShiftPanel::Kitchen},
      {4, [](WorldRig&, GarageShift& g) { g.State.Trips = g.State.Vans; }, ShiftPanel::CloseDay},
      {5, [](WorldRig&, GarageShift& g) { g.State.HasWarehouse = true; }, ShiftPanel::Phone},
      {Counter, NoSetUp, ShiftPanel::Phone},
      {5, [](WorldRig&, GarageShift& g) { g.State.HandItem = 1, g.State.HandTask = CareKind::Cleaning; },
       ShiftPanel::Repairs},
  };
  // Each case gets a new rig, because a panel left open by the previous one would swallow the next
  // E.
  for (const Case& c : cases) {
    WorldRig rig;
    GarageShift& g = rig.Play();
    c.setUp(rig, g);
    StandFor(rig, c.stop);
    g.Interact();
    EXPECT_EQ(g.Panel, c.panel) << "stop " << c.stop;
  }
  // The phone panel alone doesn't tell which app is shown, so the counter is visited once more to
  // check the app and its pickup filter.
  WorldRig rig;
  GarageShift& g = rig.Play();
  StandFor(rig, Counter);
  g.Interact();
  EXPECT_EQ(rig.Hud().app, App::Requests);
  EXPECT_TRUE(rig.Hud().pickupRequests) << "the counter opens the pickup requests";
  g.Interact();
  EXPECT_EQ(g.Panel, ShiftPanel::Phone) << "E does nothing while a panel is open";
}

// ---- Walkthroughs ------------------------------------------------------------------------

TEST(WorldWalkthrough, ALooseArticleTakenFromItsShelfAndPutBack) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  // There is no order, so E at a shelf takes a loose article instead of a case for a booking.
  rig.StandAtStop(2);
  const int saves = g.SaveCount();
  rig.PressE();
  // HandItem counts articles from 1 with 0 for empty hands, while Carry counts from 0 with -1 for
  // none. The LED spot is 2 here and would be 1 in Carry.
  EXPECT_EQ(g.State.HandItem, 2);
  EXPECT_EQ(g.Notice, "LED-spot meegenomen. Loop naar het gereedschapsbord rechts.");
  EXPECT_TRUE(g.scene.cargo->active) << "the spot is in the player's hands";
  EXPECT_GT(g.SaveCount(), saves);

  // The speaker shelf is tried first: an article goes back only to its own shelf, and E elsewhere
  // must leave it in hand.
  rig.StandAtStop(1);
  rig.PressE();
  EXPECT_EQ(g.State.HandItem, 2) << "another shelf does not take it";
  rig.StandAtStop(2);
  EXPECT_EQ(*g.Prompt(), "Terugzetten in rek");
  rig.PressE();
  EXPECT_EQ(g.State.HandItem, 0);
  EXPECT_EQ(g.Notice, "Weer terug in het rek.");
  EXPECT_FALSE(g.scene.cargo->active);
}

TEST(WorldWalkthrough, TheCasesOfABookedOrderCarriedToTheDockSealedAndSentOff) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  Booking& order = rig.AddOrder({2, 1, 0});
  // Brings the displays in line with the new order before the starting count is taken; otherwise
  // the later difference of one could have another cause.
  g.RefreshDepot();
  // The nine displays stand three to an article, and the first three are the speakers.
  const auto shownSpeakers = [&] {
    int n = 0;
    for (int i = 0; i < 3; ++i) n += g.scene.stockDisplays[static_cast<std::size_t>(i)]->active ? 1 : 0;
    return n;
  };
  const int speakersAtStart = shownSpeakers();

  rig.StandAtStop(1);
  rig.PressE();
  // Index 0 is the speaker, a case in hand; empty hands would be -1.
  EXPECT_EQ(g.Carry, 0);
  EXPECT_EQ(g.Pieces, 1);
  EXPECT_EQ(shownSpeakers(), speakersAtStart - 1) << "the case left the shelf";
  EXPECT_TRUE(g.scene.cargo->active);
  rig.StandAtStop(4);
  EXPECT_EQ(*g.Prompt(), "Case inladen");
  rig.PressE();
  EXPECT_EQ(g.Notice, "Flightcase op het laadvlak.");
  EXPECT_EQ(order.Loaded[0], 1);
  EXPECT_EQ(g.Carry, -1);
  EXPECT_FALSE(g.scene.cargo->active);

  // What is left of the kit is one speaker and one spot. Without a cart each case needs its own
  // walk to the dock.
  for (const int stop : {1, 2}) {
    rig.StandAtStop(stop);
    rig.PressE();
    rig.StandAtStop(4);
    rig.PressE();
  }
  EXPECT_EQ(order.Loaded, (std::vector<std::int32_t>{2, 1, 0}));
  EXPECT_EQ(*g.Prompt(), "Cases verzegelen");
  // From here the player stays at the dock and the same key moves on by the order's stage: first
  // it seals the full kit, then it sends the van.
  rig.PressE();
  EXPECT_EQ(order.Stage, Stage::Packed);
  EXPECT_EQ(g.Notice, "Flightcases verzegeld. De bus kan vertrekken.");
  EXPECT_EQ(*g.Prompt(), "Bus versturen");
  rig.PressE();
  EXPECT_EQ(order.Stage, Stage::Away);
  EXPECT_EQ(g.Notice, "De bus rijdt naar Rotterdam.");
  // A trip under way has a time of 0 or more; a negative time means that no van is moving.
  EXPECT_GE(g.TripTime(), 0.0);
  EXPECT_EQ(*g.Prompt(), "Dag afsluiten") << "the day's one trip is gone";

  // The van's departure: the tail lift closed at 0.8 s, gone and parked again after 6 s.
  g.AnimateVehicles(0.8 - g.TripTime());  // the frames of the press already ran a little
  EXPECT_NEAR(glm::degrees(glm::pitch(g.scene.tailLift->rotation)), 90.0f, 0.1f);
  EXPECT_EQ(g.scene.van->position, WorldPlan::VanPark);
  // The steps add up from 0.8 s: 1.8 s is in the backing out, 3.8 s in the drive away and 6.1 s
  // just past the end of the six-second departure.
  g.AnimateVehicles(1.0);
  EXPECT_LT(g.scene.van->position.z, WorldPlan::VanPark.z) << "backing out";
  g.AnimateVehicles(2.0);
  EXPECT_GT(g.scene.van->position.x, WorldPlan::VanPark.x + 2.1f) << "driving off";
  g.AnimateVehicles(2.3);
  EXPECT_LT(g.TripTime(), 0.0);
  EXPECT_EQ(g.scene.van->position, WorldPlan::VanPark);
  // The van is put back at its parking place but stays hidden, since the only trip of the day has
  // been used.
  EXPECT_FALSE(g.scene.van->active) << "the day's one van is on its trip";
  // The tail lift is lowered again to its parked angle, ready for the next loading.
  EXPECT_NEAR(glm::degrees(glm::pitch(g.scene.tailLift->rotation)), -24.0f, 0.1f);
}

TEST(WorldWalkthrough, AProductionLeavesAtTheWheelOrAsksForAFuelCode) {
  for (const bool broke : {false, true}) {
    WorldRig rig;
    GarageShift& g = rig.Play();
    Booking& job = rig.AddOrder({1, 0, 0});
    // The stage and production step are set directly, which skips the carrying and sealing and
    // starts at the moment of departure.
    job.Stage = Stage::Packed;
    job.Production = ProductionStep::Loading;
    job.Distance = 40;
    job.Fee = 900;
    // With no cash the fuel for the trip can't be paid, so the departure has to stop and ask
    // first.
    if (broke) g.State.Cash = 0;
    rig.StandAtStop(4);
    EXPECT_EQ(*g.Prompt(), "Stap in en vertrek");
    rig.PressE();
    if (broke) {
      EXPECT_EQ(g.Panel, ShiftPanel::Coaster) << "the fuel code is asked on the beer mat";
      EXPECT_EQ(job.Stage, Stage::Packed);
    } else {
      EXPECT_EQ(job.Stage, Stage::Away);
      EXPECT_TRUE(job.Driving());
      EXPECT_EQ(g.Notice, "Kies je rijstrook en geef gas.");
      // The animated departure is for vans that are sent off. A production is driven by the
      // player, so no trip time may start.
      EXPECT_LT(g.TripTime(), 0.0) << "the van is driven, not sent";
    }
  }
}

TEST(WorldWalkthrough, TwoCasesOnTheCartAtOnce) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  g.State.HasCart = true;
  Booking& order = rig.AddOrder({0, 3, 0});
  rig.StandAtStop(2);
  rig.PressE();
  // The cart takes two of the three spots that are needed; the third stays for a second walk,
  // where Pieces is 1 despite the cart.
  EXPECT_EQ(g.Pieces, 2);
  EXPECT_TRUE(g.scene.cartFrame->active);
  EXPECT_TRUE(g.scene.extraCase->active);
  // On the cart the first case rides at this fixed place, with the extra case shown beside the
  // cart's frame.
  EXPECT_EQ(g.scene.cargo->position, glm::vec3(0.0f, 0.21f, 0.65f));
  rig.StandAtStop(4);
  rig.PressE();
  EXPECT_EQ(g.Notice, "Twee cases ingeladen.");
  EXPECT_EQ(order.Loaded[1], 2);
  EXPECT_FALSE(g.scene.extraCase->active) << "the cart is empty again";
  rig.StandAtStop(2);
  rig.PressE();
  EXPECT_EQ(g.Pieces, 1) << "only one left to fetch";
  EXPECT_EQ(g.Notice, "Breng de led-spot naar het laadvlak.");
}

TEST(WorldWalkthrough, ThePickupCustomerPaysAtTheCounter) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  Booking& order = rig.AddOrder({1, 0, 0}, true);
  rig.StandAtStop(1);
  rig.PressE();
  StandFor(rig, Counter);
  EXPECT_EQ(*g.Prompt(), "Case klaarzetten");
  rig.PressE();
  // The first press puts the case down, which completes the kit; the second seals it.
  rig.PressE();
  EXPECT_EQ(order.Stage, Stage::Packed);
  EXPECT_EQ(g.Notice, "Bestelling klaar voor Fenne de Wit.");
  g.State.WorkMinutes = 150;
  // The customer is placed at the counter by hand, so the test doesn't depend on the car's
  // arrival.
  rig.bay->Visitor = &order;
  rig.bay->AtCounter = true;
  rig.PressE();
  EXPECT_EQ(order.Stage, Stage::Away);
  // Only the beginning and the end of the notice are fixed. The amount in between follows from the
  // fee and the deposit.
  EXPECT_EQ(g.Notice.rfind("Fenne de Wit betaalt € ", 0), 0u) << g.Notice;
  EXPECT_NE(g.Notice.find(" incl. borg."), std::string::npos);
}

TEST(WorldWalkthrough, AReturnTakenInAtTheCounterOpensTheInspection) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  Booking& back = rig.AddOrder({1, 0, 0}, true);
  back.Stage = Stage::Away;
  back.Due = g.State.Day;
  rig.bay->Visitor = &back;
  rig.bay->Returning = rig.bay->AtCounter = true;
  StandFor(rig, Counter);
  EXPECT_EQ(*g.Prompt(), "Retour aannemen");

  // Five minutes before the appointment. Interact is called directly instead of pressing the key,
  // because a key press runs frames and these would move the clock.
  g.State.WorkMinutes = static_cast<float>(g.State.ReturnAppointment(&back)) - 5.0f;
  const int saves = g.SaveCount();
  g.Interact();
  EXPECT_EQ(back.Stage, Stage::Away) << "too early: the season refuses, silently";
  EXPECT_EQ(g.Panel, ShiftPanel::Street);
  EXPECT_EQ(g.SaveCount(), saves);

  // Now exactly on the appointment: the return is accepted from that minute on, not only after it.
  g.State.WorkMinutes += 5.0f;
  g.Interact();
  EXPECT_EQ(back.Stage, Stage::Inspection);
  EXPECT_EQ(g.Panel, ShiftPanel::Inspection);
  EXPECT_GT(g.SaveCount(), saves);
  // Closing the panel doesn't end the check. The booking stays in Inspection, and the counter
  // offers to go on with it.
  g.Show(ShiftPanel::Street);
  EXPECT_EQ(*g.Prompt(), "Controle hervatten");
  g.Interact();
  EXPECT_EQ(g.Panel, ShiftPanel::Inspection) << "an inspection under way opens again";
}

TEST(WorldWalkthrough, ExpandingTheGarageSwapsTheShelves) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  // Two returned bookings count as the two finished jobs the expansion asks for, and the 5000
  // below covers its price of 850.
  for (int i = 0; i < 2; ++i) rig.AddOrder({1, 0, 0}).Stage = Stage::Returned;
  g.State.Cash = 5000;
  EXPECT_TRUE(g.scene.starterGarage->active);
  EXPECT_FALSE(g.scene.deepGarage->active);
  rig.StandAtStop(5);
  rig.PressE();
  EXPECT_TRUE(g.State.HasWarehouse);
  EXPECT_EQ(g.Notice, "De achterwand is verplaatst. Je hebt drie lange stellingen en drie extra verhuurstukken.");
  EXPECT_FALSE(g.scene.starterGarage->active);
  EXPECT_TRUE(g.scene.deepGarage->active);
  EXPECT_TRUE(g.scene.longStock[0]->active) << "the stock moved to the long shelves";
  EXPECT_EQ(*g.Prompt(), "Voorraad openen");
  // The player stands where the speaker shelf was. The spot must be gone along with the shelf, or
  // E would still take stock there.
  rig.StandAtStop(1);
  EXPECT_EQ(g.Near, WorkSpot::None) << "the starter shelves are gone";
  rig.StandAt(WorldPlan::LongShelf(4));
  EXPECT_EQ(g.Near, WorkSpot::Lamp);
}

// ---- The depot's look ------------------------------------------------------------------------

TEST(WorldDepot, EachShelfShowsWhatIsFreeOrStillToFetch) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  g.State.Stock = {2, 3, 1};
  g.RefreshDepot();
  // Three places per article, filled from the first: a stock of 2, 3 and 1 shows two, three and
  // one.
  const bool expected[9] = {true, true, false, true, true, true, true, false, false};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(g.scene.stockDisplays[static_cast<std::size_t>(i)]->active, expected[i]) << i;
}

TEST(WorldDepot, TheVanBodyFollowsTheChosenVehicleAndAHostileOneIsBounded) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  // There are five bodies, 0 to 4. A number above them shows the last and one below shows the
  // first, so one van body is always visible and the index stays in range.
  for (const auto& [chosen, shown] : std::vector<std::pair<int, int>>{{2, 2}, {99, 4}, {-7, 0}}) {
    g.State.SelectedVehicle = chosen;
    g.RefreshDepot();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g.scene.fleetBodies[static_cast<std::size_t>(i)]->active, i == shown) << chosen;
  }
}

TEST(WorldDepot, StartUpShowsTheLoadedSeasonWithoutSaving) {
  WorldRig rig;
  Season s = SeasonWithCash(900);
  s.HasWarehouse = true;
  s.HasCart = true;
  rig.StoreSlot(Slot, s);
  // A copy of the whole store, taken after the test's own write, so that the comparison at the end
  // catches a write to any key.
  const auto stored = rig.preferences.entries;
  GarageShift& g = rig.Start();
  EXPECT_FALSE(g.scene.starterGarage->active);
  EXPECT_TRUE(g.scene.deepGarage->active);
  EXPECT_TRUE(g.scene.cartFrame->active);
  EXPECT_FALSE(g.scene.cargo->active);
  EXPECT_EQ(g.SaveCount(), 0);
  EXPECT_EQ(rig.preferences.entries, stored) << "start-up writes nothing";
}

// ---- The sun ---------------------------------------------------------------------------------

TEST(WorldSun, ANewMorningBringsTheSunBackFromDusk) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  g.State.WorkMinutes = 590.0f;
  g.LightShift();
  const float duskPitch = glm::degrees(glm::pitch(rig.sunLight->Owner()->rotation));
  // The intensity follows half a sine over the 600 minutes: 1.01 at both ends and 1.13 at minute
  // 300. At 590 it is about 1.016.
  EXPECT_NEAR(rig.sunLight->intensity, 1.01f + 0.12f * std::sin(3.14159265f * 590.0f / 600.0f), 1e-4f);
  g.State.WorkMinutes = 591.0f;
  g.LightShift();
  EXPECT_EQ(g.LastLightMinute(), 590.0f) << "touched only every 2 game minutes";

  // The clock jumps back from 590 to 0, so the difference with the last light minute is negative.
  // A plain check for two minutes having passed would leave the dusk light on until late in the
  // day.
  g.State.WorkMinutes = 0.0f;  // the next morning
  g.LightShift();
  EXPECT_EQ(g.LastLightMinute(), 0.0f);
  EXPECT_NEAR(rig.sunLight->intensity, 1.01f, 1e-4f);
  EXPECT_NEAR(rig.sunLight->color.g, 0.87f, 1e-4f);
  // Directions are compared instead of quaternions, since a quaternion and its negative stand for
  // the same rotation.
  const glm::vec3 morning = engine::ForwardOf(rig.sunLight->Owner()->rotation);
  const glm::vec3 expected = engine::ForwardOf(engine::Euler(34.0f, -40.0f));
  EXPECT_NEAR(glm::distance(morning, expected), 0.0f, 1e-4f);
  EXPECT_NE(duskPitch, glm::degrees(glm::pitch(rig.sunLight->Owner()->rotation)));
}

TEST(WorldSun, TheFrameTurnsTheSunAsTheClockRuns) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  EXPECT_EQ(g.LastLightMinute(), 0.0f) << "the first frame of play set the sun";
  g.State.FastClock = true;
  for (int i = 0; i < 45; ++i) rig.Frame();  // 7.5 game minutes
  // With an update every two minutes the sun is last set at about minute 6 when the clock reaches
  // 7.5.
  EXPECT_GE(g.LastLightMinute(), 6.0f);
  EXPECT_LE(g.State.WorkMinutes - g.LastLightMinute(), 2.0f);
}

TEST(WorldSun, ClosingTheDayAtDuskGivesTheNextMorningItsMorningSun) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  g.State.WorkMinutes = 598.0f;
  rig.Frame();
  // Makes sure that the frame really set the evening light; otherwise the check after the new
  // morning would prove nothing.
  ASSERT_GE(g.LastLightMinute(), 598.0f);
  g.Show(ShiftPanel::CloseDay);
  g.NextDay();
  ASSERT_EQ(g.State.Day, 2);
  // One frame has to be enough, with no wait for two game minutes to pass first.
  rig.Frame();
  EXPECT_LT(g.LastLightMinute(), 1.0f) << "the sun left dusk with the new morning";
  EXPECT_NEAR(rig.sunLight->intensity, 1.01f, 0.01f);
}

// ---- A hostile slot ----------------------------------------------------------------------------

TEST(WorldHostileSlot, PlaysOnWithTheNearestSoundValues) {
  WorldRig rig;
  Season s = SeasonWithCash(900);
  s.HandItem = 9;
  s.SelectedVehicle = 1234567;
  // Stored as the article plus one, so that 0 means empty hands. A negative number is read as
  // empty hands as well, hence Carry at -1.
  s.CarriedItemPlusOne = -40;
  auto job = std::make_unique<Booking>();
  job->Id = 5;
  job->Stage = Stage::Booked;
  job->Kit = {2, 1, 0};
  job->Loaded = {7, 0, 0};  // more loaded than the kit holds
  job->Title = "Kadeconcert";
  job->Client = "Podium aan de Maas";
  s.Jobs.push_back(std::move(job));
  rig.StoreSlot(Slot, s);
  GarageShift& g = rig.Play();
  // Shows that the slot was read and repaired. Had it been rejected for a new season, the checks
  // below would be about something else.
  ASSERT_EQ(g.State.Cash, 900) << "the stored season was loaded";
  EXPECT_EQ(g.State.HandItem, 3) << "taken as the nearest article";
  EXPECT_EQ(g.Carry, -1);
  rig.StandAtStop(3);
  EXPECT_EQ(*g.Prompt(), "Terugzetten in rek");
  rig.PressE();
  EXPECT_EQ(g.State.HandItem, 0) << "the odd piece went back onto the stage-deck shelf";
  // Every spot asked and pressed, with the overfull order in hand.
  for (int stop = 0; stop < 9; ++stop) {
    rig.StandAtStop(stop);
    (void)g.Prompt();
    g.Interact();
    // A spot may have opened a panel, and E does nothing while one is open, so it is closed before
    // the next spot.
    g.Show(ShiftPanel::Street);
    rig.Frame();
  }
  rig.StandAtStop(1);
  rig.PressE();
  // Seven loaded against a kit of two leaves a negative number still to fetch. That must count as
  // enough, not as a reason to hand out another case.
  EXPECT_EQ(g.Notice, "Van dit artikel heb je genoeg voor de opdracht.");
  g.RefreshDepot();
  EXPECT_TRUE(g.scene.fleetBodies.back()->active);
}

// ---- Killed mid-day ----------------------------------------------------------------------------

TEST(WorldRestart, NoActionIsLostWhenTheGameIsKilled) {
  WorldRig first;
  GarageShift& g = first.Play();
  first.AddOrder({2, 1, 0});
  // The order was put straight into the season, so it is saved once by hand. From here on the test
  // relies on the saves that the actions make themselves.
  g.Save();
  first.StandAtStop(1);
  first.PressE();
  first.StandAtStop(4);
  first.PressE();  // one speaker loaded
  first.StandAtStop(1);
  first.PressE();  // the second in hand
  ASSERT_EQ(g.Carry, 0);

  // Killed: no quit, no focus loss; a new run starts on what the slot holds.
  WorldRig second;
  // The stored entries are all that passes from one run to the other; nothing of the first shift's
  // memory comes along.
  second.preferences.entries = first.preferences.entries;
  GarageShift& h = second.Play();
  const Booking* order = h.Order();
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->Loaded[0], 1);
  EXPECT_EQ(h.Carry, 0);
  EXPECT_EQ(h.Pieces, 1);
  EXPECT_TRUE(h.scene.cargo->active) << "the case is in hand again";
  // The clock may lag by what ran since the last save, at most one autosave interval: 12 s at 600
  // / 240 = 2.5 minutes per second is 30 game minutes.
  EXPECT_NEAR(h.State.WorkMinutes, g.State.WorkMinutes, 12.0f * 600.0f / 240.0f);
}

}  // namespace
}  // namespace lomberhal::testing
