// The street overlay: the task line rule by rule, the hint bar's notices,
// the status card's width, the guide marker kept on the screen and the
// markers behind the camera left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "garage/hud/street/task_line.h"
#include "garage/world/pickup_bay.h"
#include "street_rig.h"

namespace lomberhal::testing {
namespace {

// A season whose only job is a production of today: two PA and one LED,
// nothing loaded yet. Today's pickup board is already out.
Season OneJob(bool pickup = false) {
  // The caller may still change the season returned here. The rigs below get it as an argument and
  // keep their own `State`, so changes after that go through `shift.State`.
  Season s = SeasonWithCash(2000);
  s.CollectionBoardDay = s.Day;
  // Jobs holds owning pointers, so growing an empty list would add a null one. The next line
  // relies on SeasonWithCash bringing at least one job along.
  s.Jobs.resize(1);
  Booking& job = *s.Jobs.front();
  job.IsPickup = pickup;
  job.Stage = Stage::Booked;
  job.Title = "Kadeconcert";
  job.Client = "Podium aan de Maas";
  job.Place = "Rotterdam";
  // The counts run PA first, then LED. Their sum is the 3 in "0 / 3 ingeladen", and `Loaded` uses
  // the same order.
  job.Kit = {2, 1, 0};
  job.Loaded = {0, 0, 0};
  job.ServiceDay = s.Day;
  // Minutes count from the opening at 08:00, so the 150 that the hint bar tests set here reads as
  // 10:30.
  job.DeadlineMinute = 0;
  job.PlannedDay = 0;
  job.Production = ProductionStep::None;
  return s;
}

// One row of the table. `arrange` changes the season before the rig is built, and `expected` is a
// function because some texts can only be worked out from the arranged season.
struct LineCase {
  const char* name;
  std::function<void(Season&, Booking&)> arrange;
  // The article kind in the player's hands, counted from 0 for the PA speaker; -1 means empty
  // hands.
  std::int32_t carry;
  std::function<std::string(const Season&)> expected;
  // Where the guide marker points: 0 is the tool board, 1 the PA shelf, 2 the LED shelf, 4 the
  // dock, and -1 means no marker.
  int target;
};

// The lambda keeps its own copy of the text, since the parameter is gone by the time a case is
// compared.
std::function<std::string(const Season&)> Is(std::string text) {
  return [text](const Season&) { return text; };
}

// Day `day` with every van on the road, no return due, nothing scheduled and
// the only job a pickup request still open (of an earlier day, so that the
// agenda has no row for it; the day's pickup board already out).
void VansOutWithAPickupOffer(Season& s, Booking& j, std::int32_t day) {
  // The order matters: ServiceDay takes the old day before `s.Day` moves on. Swapped, the offer
  // would be for `day` itself and could bring an agenda row. `day` must therefore lie after the
  // season's current day.
  j.IsPickup = true;
  j.Stage = Stage::Offer;
  j.ServiceDay = s.Day;
  s.Day = day;
  s.CollectionBoardDay = day;
  s.Trips = s.Vans;
}

// `text`, once the season is idle with a pickup offer open and no agenda row.
std::function<std::string(const Season&)> IdleWithAPickupOffer(std::string text) {
  // Checks that the situation is really the one meant. If a precondition fails, the text in
  // brackets matches no task line, and the failure message names what was in the way.
  return [text](const Season& s) {
    if (!s.HasPickupOffer()) return std::string("(no pickup offer)");
    if (!s.Agenda().empty()) return "(an agenda row: " + s.Agenda().front().Title + ")";
    if (s.NextReturn() != nullptr) return std::string("(a return due)");
    return text;
  };
}

// Each row sets up one situation and checks both the text and the marker's target. Several rows
// meet the conditions of more than one rule, so they also pin down which rule goes first.
TEST(TaskLine, TheFirstRuleThatAppliesThenTripAgendaCareAndLunch) {
  const LineCase cases[] = {
      {"finished", [](Season& s, Booking&) { s.Finished = true; }, -1, Is("Je seizoen is afgerond"), 0},
      {"loading", [](Season&, Booking&) {}, -1, Is("Kadeconcert  ·  0 / 3 ingeladen"), 1},
      {"loading the LED", [](Season&, Booking& j) { j.Loaded = {2, 0, 0}; }, -1,
       Is("Kadeconcert  ·  2 / 3 ingeladen"), 2},
      {"all loaded", [](Season&, Booking& j) { j.Loaded = {2, 1, 0}; }, -1, Is("Verzegel de cases"), 4},
      {"a case for the van", [](Season&, Booking&) {}, 0, Is("Breng de pa-speaker naar het laadvlak"), 4},
      {"a case for the counter", [](Season&, Booking& j) { j.IsPickup = true; }, 1,
       Is("Breng de cases naar het afhaalvak"), 4},
      {"packed, the trip today",
       [](Season& s, Booking& j) {
         // Packed and planned for today is what brings up the departure line; minute 120 after
         // 08:00 gives the 10:00 in it.
         j.Stage = Stage::Packed;
         j.PlannedDay = s.Day;
         j.PlannedMinute = 120;
       },
       -1, Is("Vertrek vanaf het laadvlak · Rit 10:00"), 4},
      {"a pickup before its time",
       [](Season&, Booking& j) {
         j.IsPickup = true;
         j.Stage = Stage::Packed;
         // Minute 90 is 09:30, still ahead on the season's clock. The next case differs only in
         // having minute 30, 08:30, which counts as already reached.
         j.PickupMinute = 90;
       },
       -1, Is("Klant verwacht om 09:30"), 4},
      {"a pickup whose customer came",
       [](Season&, Booking& j) {
         j.IsPickup = true;
         j.Stage = Stage::Packed;
         j.PickupMinute = 30;
       },
       -1, Is("Geef de bestelling aan Podium aan de Maas"), 4},
      {"on site", [](Season&, Booking& j) {
         j.Stage = Stage::Away;
         j.Production = ProductionStep::Setup;
         // One step of the setup is done, so the line names the second, the PA. The stagehand's
         // case below leaves the count alone and gets the first step, the stage floor.
         j.Operations = 1;
       },
       -1, Is("Sluit de PA aan"), 11},
      {"on site with a hired stagehand",
       [](Season&, Booking& j) {
         j.Stage = Stage::Away;
         j.Production = ProductionStep::Setup;
         j.Freelancers = 1;  // the stagehand's bit
       },
       -1, Is("Stagehand · Leg het podium"), 11},
      {"unloading, a LED case in hand",
       [](Season&, Booking& j) {
         j.Stage = Stage::Away;
         j.Production = ProductionStep::Unloading;
         j.ReturnInHand = true;
         // Operations walks through the kit {2, 1, 0} piece by piece: 0 and 1 are the PA speakers,
         // 2 is the LED, hence shelf 2 as the target.
         j.Operations = 2;  // both PA are in: the LED is next
       },
       -1, Is("Terug naar het rek"), 2},
      {"a fuel code first",
       [](Season& s, Booking& j) {
         // With the cash below zero the call for a fuel code goes ahead of the departure and
         // loading lines, while the marker stays at the dock.
         s.Cash = -100;
         j.Fee = 5000;
         j.Distance = 40;
         j.Stage = Stage::Packed;
         j.Production = ProductionStep::Loading;
       },
       -1, Is("Bel voor een tankcode · Kadeconcert"), 4},
      {"a unit to the tool board", [](Season& s, Booking&) { s.HandItem = 2; }, -1,
       Is("Breng de LED-spot naar het gereedschapsbord"), 0},
      {"care at the tool board",
       [](Season& s, Booking&) {
         // HandItem counts from 1, unlike Carry: 1 is the PA speaker and 2 the LED spot.
         s.HandItem = 1;
         s.HandTask = CareKind::Cleaning;
       },
       -1, [](const Season&) { return Season::CareName(CareKind::Cleaning) + " · PA-speaker"; }, 0},
      {"lunch hides the marker",
       [](Season& s, Booking&) {
         // Lunch needs both today's date and an end still to come: 280 lies before 300. The text
         // stays the loading line and only the target drops to -1.
         s.LastLunchDay = s.Day;
         s.WorkMinutes = 280;
         s.LunchUntil = 300;
       },
       -1, Is("Kadeconcert  ·  0 / 3 ingeladen"), -1},
      {"nothing to do", [](Season& s, Booking&) { s.Jobs.clear(); }, -1, Is("Open Mail of Telefoon voor aanvragen"),
       -1},
      {"the last day",
       [](Season& s, Booking&) {
         // Clearing the list destroys the booking that the second argument refers to, which is why
         // the parameter has no name here.
         s.Jobs.clear();
         s.Day = 14;
       },
       -1, Is("Laatste werkdag · sluiting om 18:00"), -1},
      {"the last day, every van out, a pickup offer open",
       [](Season& s, Booking& j) { VansOutWithAPickupOffer(s, j, Season::LastDay); }, -1,
       IdleWithAPickupOffer("Laatste werkdag · sluiting om 18:00"), -1},
      {"the day before, every van out, a pickup offer open",
       [](Season& s, Booking& j) { VansOutWithAPickupOffer(s, j, Season::LastDay - 1); }, -1,
       IdleWithAPickupOffer("Afhaalboekingen op je telefoon"), -1},
      {"every van out",
       [](Season& s, Booking&) {
         // No job is left and as many trips run as there are vans, so the line about the vans
         // replaces the one about mail and phone.
         s.Jobs.clear();
         s.Trips = s.Vans;
       },
       -1, Is("Bussen onderweg · retour bij dagopening"), -1},
      {"on the road, a trip planned",
       [](Season& s, Booking& j) {
         j.Stage = Stage::Away;
         j.Production = ProductionStep::Outbound;
         // The copy is taken after `j` went on the road, so its stage and production step must be
         // set back, and it needs an id of its own. `j` stays valid after the push, because the
         // list moves pointers and not bookings.
         auto later = std::make_unique<Booking>(j);
         later->Id = j.Id + 1;
         later->Title = "Zondagsjazz";
         later->Stage = Stage::Scheduled;
         later->Production = ProductionStep::None;
         later->ServiceDay = s.Day + 2;
         // Minute 180 is 11:00. The day in the expected text is written out, so it depends on the
         // day SeasonWithCash starts on.
         later->PlannedMinute = 180;
         s.Jobs.push_back(std::move(later));
       },
       -1, Is("Zondagsjazz · vertrek dag 5 om 11:00"), -1},
      {"the agenda speaks when nothing is going on",
       [](Season&, Booking& j) { j.Stage = Stage::Offer; }, -1,
       [](const Season& s) {
         // Built from the first agenda row itself, so the case checks that the line follows the
         // agenda without fixing the row's wording.
         const auto rows = s.Agenda();
         return rows.empty() ? std::string("(no row)") : rows.front().Title + " · " + rows.front().Job->Title;
       },
       -1},
  };
  // Every row gets a fresh season and rig, so nothing carries over. The checks are EXPECTs, so one
  // failing row doesn't keep the later ones from running.
  for (const LineCase& c : cases) {
    Season s = OneJob();
    c.arrange(s, *s.Jobs.front());
    StreetRig street(s);
    // Carry belongs to the shift and not to the season, so it can only be set once the rig exists.
    street.shift->Carry = c.carry;
    TaskLine line;
    ComposeTaskLine(street.shift->View(), line);
    EXPECT_EQ(line.text, c.expected(street.shift->State)) << c.name;
    EXPECT_EQ(line.target, c.target) << c.name;
  }
}

// ---- Hint bar -----------------------------------------------------------------------------

// The text drawn in the hint bar.
std::string HintShown(StreetRig& street) {
  // Paints first, so the answer reflects the state at the moment of the call. The text is
  // recognised by its exact place, (41, 65); a layout change there makes this return "(none)".
  street.Paint();
  for (const HudOp& op : street.Drawing().ops)
    if (op.kind == HudOp::TextOp && op.rect.x == 41.0f && op.rect.y == 65.0f) return op.text;
  return "(none)";
}

// Each message is added while the earlier ones still hold, so what shows proves the precedence:
// save problem over notice, notice over pause, pause over the task line.
TEST(HintBar, PauseThenNoticeThenSaveProblemEachReplacesTheLine) {
  Season s = OneJob();
  s.Jobs.front()->DeadlineMinute = 150;
  StreetRig street(s);
  GarageShift& shift = *street.shift;
  EXPECT_EQ(HintShown(street), "Kadeconcert  ·  0 / 3 ingeladen   ·   vóór 10:30");
  shift.State.ClockPaused = true;
  EXPECT_EQ(HintShown(street), "Gepauzeerd · hervat via Instellingen");
  shift.Tell("Case ingeladen.");
  EXPECT_EQ(HintShown(street), "Case ingeladen.");
  shift.SaveWarning = "Opslaan mislukt.";
  EXPECT_EQ(HintShown(street), "Opslaan mislukt.");
  shift.SaveWarning.clear();
  // Runs the clock past the notice's time. The pause was never lifted, so its text comes back and
  // not the task line.
  street.rig.clock.Advance(3.6);
  EXPECT_EQ(HintShown(street), "Gepauzeerd · hervat via Instellingen");
}

TEST(HintBar, TheCustomerAtTheCounterGetsNoDeadlineAndTheBarOpensTheAgenda) {
  Season s = OneJob();
  Booking& order = *s.Jobs.front();
  order.DeadlineMinute = 150;
  // The copy also takes over the deadline of minute 150, so the customer's line below lacks a
  // deadline although the booking has one.
  auto back = std::make_unique<Booking>(order);
  back->Id = order.Id + 1;
  back->IsPickup = true;
  back->Client = "Atelier Bloem";
  back->Stage = Stage::Inspection;
  back->Due = s.Day;
  s.Jobs.push_back(std::move(back));
  StreetRig street(s);
  GarageShift& shift = *street.shift;
  engine::SceneObject* counter = street.rig.scene.Create("Balie");
  counter->position = {-4.0f, 0.0f, -1.5f};
  shift.pickup = counter->Add<PickupBay>();
  shift.pickup->handover = counter;
  // Must point into the shift's own season and not into `s`. It is a plain pointer, so the booking
  // has to stay in the list as long as the visitor is there.
  shift.pickup->Visitor = shift.State.Jobs.back().get();
  shift.pickup->Returning = true;
  shift.pickup->AtCounter = true;

  shift.Carry = 0;  // with a case in hand the customer waits
  EXPECT_EQ(HintShown(street), "Breng de pa-speaker naar het laadvlak   ·   vóór 10:30");
  shift.Carry = -1;
  shift.Save();  // as every action does
  EXPECT_EQ(HintShown(street), "Atelier Bloem wacht met een retour");
  bool returnIcon = false;
  // The icon's x of 21 ties it to the hint bar, so a return icon drawn elsewhere doesn't count.
  for (const HudOp& op : street.Drawing().ops)
    returnIcon |= op.kind == HudOp::IconOp && op.glyph == Glyph::Return && op.rect.x == 21.0f;
  EXPECT_TRUE(returnIcon);
  // The marker floats 1.05 units above its place. The ring's rectangle starts 9 units left of its
  // centre, hence the + 9 in the comparison.
  const auto at = street.Hud().ToCanvas(counter->WorldPosition() + glm::vec3(0, 1.05f, 0));
  ASSERT_NE(street.GuideRing(), nullptr);
  EXPECT_NEAR(street.GuideRing()->rect.x + 9, at->x, 1e-3);

  // A point inside the bar, passed twice for a tap without movement. Coaster is the panel the
  // test's name calls the agenda.
  const glm::vec2 bar{20, 80};
  EXPECT_TRUE(street.Hud().Tap(bar, bar));
  EXPECT_EQ(shift.Panel, ShiftPanel::Coaster);
}

// ---- Status card --------------------------------------------------------------------------

TEST(StatusCard, FullWidthInLandscapeNarrowerOnATallScreen) {
  struct Size {
    int width, height;
    float card;
  };
  for (const Size size : {Size{1280, 800, 264.0f}, Size{720, 1280, 400.0f - 172.0f}}) {
    Season s = OneJob();
    s.Day = 3;
    s.Cash = 1450;
    s.Reputation = 47;
    // 300 minutes after 08:00 is 13:00, and half of a working day that ends at 18:00, which the
    // day bar checks below.
    s.WorkMinutes = 300.0f;
    StreetRig street(s, size.width, size.height);
    street.Paint();
    // The first glass drawn (the guide marker lies under it, drawn before).
    const auto first = std::find_if(street.Drawing().ops.begin(), street.Drawing().ops.end(),
                                    [](const HudOp& op) { return op.kind == HudOp::SurfaceOp; });
    ASSERT_NE(first, street.Drawing().ops.end());
    const HudOp& card = *first;
    EXPECT_EQ(card.rect, (engine::Rect{9, 8, size.card, 52}));
    EXPECT_NE(street.Drawing().FindText("DAG 03"), nullptr);
    EXPECT_NE(street.Drawing().FindText("13:00"), nullptr);
    EXPECT_NE(street.Drawing().FindText("€ 1.450"), nullptr);
    // The reputation's room shrinks with the card: 264 - 145 = 119 in landscape, 228 - 145 = 83 on
    // the tall screen.
    EXPECT_EQ(street.Drawing().FindText("Rep 47")->rect.w, size.card - 145);
    // The day bar half full.
    bool half = false;
    // Half of the bar is (264 - 40) * 0.5 = 112 units in landscape and (228 - 40) * 0.5 = 94 on
    // the tall screen.
    for (const HudOp& op : street.Drawing().ops)
      half |= op.kind == HudOp::RoundOp && op.color == GarageHud::Gold && op.rect.y == 56.0f &&
              op.rect.w == (size.card - 40) * 0.5f;
    EXPECT_TRUE(half) << size.width;
  }
}

// ---- Markers ------------------------------------------------------------------------------

TEST(GuideMarker, StaysOnTheScreenWhenItsPlaceLiesBeyondIt) {
  StreetRig street(OneJob());
  GarageShift& shift = *street.shift;
  street.Paint();
  const HudOp* ring = street.GuideRing();
  ASSERT_NE(ring, nullptr);  // over the PA shelf, inside the screen
  const auto shelf = street.Hud().ToCanvas(shift.stops[1]->WorldPosition() + glm::vec3(0, 1.05f, 0));
  ASSERT_TRUE(shelf);
  EXPECT_NEAR(ring->rect.x + 9, shelf->x, 1e-3);
  EXPECT_NEAR(ring->rect.y + 9, shelf->y, 1e-3);

  shift.stops[1]->position = {60.0f, 0.0f, -40.0f};  // far off to one side
  street.Paint();
  // Looked up again after painting, so that the checks read the new drawing's ring.
  ring = street.GuideRing();
  ASSERT_NE(ring, nullptr);
  const float x = ring->rect.x + 9, y = ring->rect.y + 9;
  // The centre must sit exactly on one of the margins 12 units from the edge. The four checks
  // after it hold the other axis too, which could otherwise lie off the screen.
  EXPECT_TRUE(x == 12.0f || x == street.Hud().W() - 12.0f || y == 12.0f || y == street.Hud().H() - 12.0f)
      << x << " " << y;
  EXPECT_GE(x, 12.0f);
  EXPECT_LE(x, street.Hud().W() - 12.0f);
  EXPECT_GE(y, 12.0f);
  EXPECT_LE(y, street.Hud().H() - 12.0f);
}

TEST(GuideMarker, NoneWhileEatingOrHiddenOrForAProductionWhileTheVanIsOut) {
  Season s = OneJob();
  s.Jobs.front()->Loaded = {2, 1, 0};  // seal at the dock: the marker sits on the load floor
  StreetRig street(s);
  GarageShift& shift = *street.shift;
  engine::SceneObject* van = street.rig.scene.Create("Bus");
  shift.scene.van = van;
  street.Paint();
  ASSERT_NE(street.GuideRing(), nullptr);
  // At the dock the marker lies just 0.09 above the floor, not at the 1.05 used over shelves and
  // counter.
  const auto floor = street.Hud().ToCanvas(shift.stops[4]->WorldPosition() + glm::vec3(0, 0.09f, 0));
  EXPECT_NEAR(street.GuideRing()->rect.y + 9, floor->y, 1e-3);

  van->active = false;  // the van is out
  street.Paint();
  EXPECT_EQ(street.GuideRing(), nullptr);
  // The van returns first, so that the missing ring below can only come from HideGuide.
  van->active = true;
  shift.State.HideGuide = true;
  street.Paint();
  EXPECT_EQ(street.GuideRing(), nullptr);
}

TEST(BoardMarker, PulsesOverTheToolBoardButNotBehindTheCameraNorWhileOnTheRoad) {
  Season s = OneJob();
  s.Broken = {0, 1, 0};
  StreetRig street(s);
  GarageShift& shift = *street.shift;
  street.Paint();
  const HudOp* mark = street.Drawing().FindText("!");
  ASSERT_NE(mark, nullptr);
  const auto at = street.Hud().ToCanvas(shift.stops[0]->WorldPosition() + glm::vec3(0.6f, 2.51f, 0));
  EXPECT_NEAR(mark->rect.x + 10, at->x, 1e-3);

  // Taken from the shift's season, since that is the one being painted; `s` only served to build
  // the rig.
  Booking& job = *shift.State.Jobs.front();
  job.Stage = Stage::Away;
  job.Production = ProductionStep::Outbound;
  street.Paint();
  EXPECT_EQ(street.Drawing().FindText("!"), nullptr);
  // The stage is still Away. The production step alone tells a crew on the road from one unloading
  // at the garage.
  job.Production = ProductionStep::Unloading;  // back at the garage
  street.Paint();
  EXPECT_NE(street.Drawing().FindText("!"), nullptr);

  // Subtracting the marker's offset puts the marker itself, and not the board, at the point behind
  // the camera. The LED is still broken, so only the view hides the mark.
  shift.stops[0]->position = street.BehindCamera() - glm::vec3(0.6f, 2.51f, 0);
  street.Paint();
  EXPECT_EQ(street.Drawing().FindText("!"), nullptr);
  shift.State.Broken = {0, 0, 0};
  // Back in view, so the mark now stays away because nothing is broken.
  shift.stops[0]->position = StreetRig::Stops[0];
  street.Paint();
  EXPECT_EQ(street.Drawing().FindText("!"), nullptr);
}

// ---- Zone hint ----------------------------------------------------------------------------

TEST(ZoneHint, OverTheSpotItActsThereAndBehindTheCameraItIsGone) {
  StreetRig street;
  GarageShift& shift = *street.shift;
  // Set by hand in place of walking there. The spot decides the label and its offset, the point
  // decides where it hangs, so the two must agree.
  shift.Near = WorkSpot::RepairBench;
  shift.NearbyPoint = shift.stops[0];
  street.Paint();
  const HudOp* label = street.Drawing().FindText("Gereedschapsbord");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(street.Drawing().Count(HudOp::TipOp), 1);
  // 16 characters of 6.5 units in the recorder, rounded up, and 32 of room.
  EXPECT_FLOAT_EQ(label->rect.w, 104.0f + 32.0f - 29.0f);
  const auto anchor = street.Hud().ToCanvas(shift.stops[0]->WorldPosition() + street.Hud().HintOffset());
  ASSERT_TRUE(anchor);
  EXPECT_LE(label->rect.y + 31, anchor->y);  // above its spot
  EXPECT_GE(label->rect.y, 6.0f);

  EXPECT_TRUE(street.TapText("Gereedschapsbord"));
  EXPECT_EQ(shift.Panel, ShiftPanel::Repairs);
  // The tap opened a panel. Back to the street, so that the missing hint below is due to the
  // camera alone.
  shift.Show(ShiftPanel::Street);

  shift.stops[0]->position = street.BehindCamera() - street.Hud().HintOffset();
  street.Paint();
  EXPECT_EQ(street.Drawing().FindText("Gereedschapsbord"), nullptr);
  EXPECT_EQ(street.Drawing().Count(HudOp::TipOp), 0);
}

TEST(ZoneHint, OffsetsByTheSpotAndTheShelvesOfTheExpandedGarage) {
  StreetRig street;
  GarageShift& shift = *street.shift;
  GarageHud& hud = street.Hud();
  shift.Near = WorkSpot::Pickup;
  EXPECT_EQ(hud.HintOffset(), glm::vec3(-1.02f, 1.5f, 0.0f));
  shift.Near = WorkSpot::Gate;
  EXPECT_EQ(hud.HintOffset(), glm::vec3(0.0f, 1.18f, 0.0f));
  shift.Near = WorkSpot::Lamp;
  EXPECT_EQ(hud.HintOffset(), glm::vec3(0.0f, 1.38f, 0.74f));
  // Built, but without its nine long shelves the starter shelves stay.
  shift.State.HasWarehouse = true;
  EXPECT_EQ(hud.HintOffset(), glm::vec3(0.0f, 1.38f, 0.74f));
  // The ninth shelf is what switches the offset: from 0.74 along z, in front of a starter shelf,
  // to 0.72 along x for a long one.
  for (int i = 0; i < 9; ++i) shift.scene.longShelves.push_back(street.rig.scene.Create("Lang rek"));
  EXPECT_EQ(hud.HintOffset(), glm::vec3(0.72f, 1.38f, 0.0f));
}

TEST(ZoneHint, BelowItsSpotWhenAboveWouldCoverTheCards) {
  StreetRig street;
  GarageShift& shift = *street.shift;
  shift.Near = WorkSpot::RepairBench;
  shift.NearbyPoint = shift.stops[0];
  // The spot high up on the left, right under the status card.
  const engine::Camera& eye = *street.camera;
  // Two pixels make one canvas unit here; the third number is the distance from the camera.
  const glm::vec3 pixel{200.0f, 2 * 80.0f, 18.0f};  // canvas (100, 80)
  shift.stops[0]->position = eye.ScreenToWorld(pixel) - street.Hud().HintOffset();
  street.Paint();
  const HudOp* label = street.Drawing().FindText("Gereedschapsbord");
  ASSERT_NE(label, nullptr);
  EXPECT_FLOAT_EQ(label->rect.y, 101.0f);  // under the cards, the tip pointing up
  const HudOp* tip = nullptr;
  for (const HudOp& op : street.Drawing().ops)
    if (op.kind == HudOp::TipOp) tip = &op;
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->pointsUp);
  // The tip starts 8 units above the label, and both lie below the spot at canvas height 80.
  EXPECT_FLOAT_EQ(tip->rect.y, 93.0f);
}

}  // namespace
}  // namespace lomberhal::testing
