// The production as the world plays it: the task's name and place for every
// step and specialty, the venue flipping on and off with the player and the
// camera moved and every pointer dropped, the set-up pieces, the film and
// the lights by the cues, start-up and the return from away writing the
// slot no more than they must, the cases unloaded with the run's last line,
// and a hostile slot that still plays.
#include <gtest/gtest.h>

#include <cmath>

#include "production_rig.h"

namespace lomberhal::testing {
namespace {

// ---- The task's name and place ---------------------------------------------------------------

struct TaskRow {
  const char* what;
  ProductionStep step;
  std::int32_t specialty;
  bool encore;
  std::int32_t operations;
  // Matters in the last row only, where the name turns from fetching a case to bringing it to the
  // rack.
  bool inHand;
  bool betweenShows;
  const char* name;
  int site;  // siteStops entry, -1 for none
};

// Name and place limit a damaged count separately. With 99 the name stays at the last of the three
// set-up tasks, while the place goes on to entry 3, the point the show uses. With -4 both fall
// back to the first. The strike runs the other way round: entry 3 first, then entry 0. The steps
// on the road and at the dock have no place at the venue, hence -1.
const TaskRow TaskRows[] = {
    {"the stage first", ProductionStep::Setup, 0, false, 0, false, false, "Leg het podium", 0},
    {"then the PA", ProductionStep::Setup, 0, false, 1, false, false, "Sluit de PA aan", 1},
    {"then the spots", ProductionStep::Setup, 0, false, 2, false, false, "Richt de spots", 2},
    {"a speaker's wireless microphone", ProductionStep::Setup, 1, false, 1, false, false,
     "Koppel de draadloze microfoon", 1},
    {"a speaker's stage", ProductionStep::Setup, 1, false, 0, false, false, "Leg het podium", 0},
    {"a speaker's spots", ProductionStep::Setup, 1, false, 2, false, false, "Richt de spots", 2},
    {"a film's PA", ProductionStep::Setup, 2, false, 1, false, false, "Sluit de PA aan", 1},
    {"a film's projector", ProductionStep::Setup, 2, false, 2, false, false, "Stel de projector scherp", 2},
    {"an encore's microphone", ProductionStep::Setup, 0, true, 1, false, false, "Test de spreekmicrofoon", 1},
    {"an encore's spots", ProductionStep::Setup, 0, true, 2, false, false, "Richt de spots", 2},
    {"a damaged count past the tasks", ProductionStep::Setup, 0, false, 99, false, false, "Richt de spots", 3},
    {"a damaged count below them", ProductionStep::Setup, 0, false, -4, false, false, "Leg het podium", 0},
    {"the show", ProductionStep::Show, 0, false, 1, false, false, "Bedien de mengtafel", 3},
    {"between two shows", ProductionStep::Show, 2, false, 0, false, true, "Volgende speeldag", 3},
    {"the strike begins at the desk", ProductionStep::Strike, 0, false, 0, false, false, "Koppel de regie los", 3},
    {"then the stage set", ProductionStep::Strike, 0, false, 1, false, false, "Pak de podiumset in", 0},
    {"loading", ProductionStep::Loading, 0, false, 0, false, false, "Verzamel de cases", -1},
    {"driving out", ProductionStep::Outbound, 0, false, 0, false, false, "Rijd naar Rotterdam", -1},
    {"driving home", ProductionStep::Inbound, 0, false, 0, false, false, "Rijd naar de garage", -1},
    {"unloading", ProductionStep::Unloading, 0, false, 1, false, false, "Los een case", -1},
    {"a case in hand", ProductionStep::Unloading, 0, false, 1, true, false, "Terug naar het rek", -1},
};

// Each row works on its own copy of a booking that is never put into the season, so TaskName and
// SiteTarget have to answer from the booking they are handed. The rig is shared by all rows.
TEST(ProductionTask, EveryStepAndSpecialtyHasItsNameAndPlace) {
  ProductionRig rig;
  GarageShift& g = rig.Play();
  for (const TaskRow& row : TaskRows) {
    SCOPED_TRACE(row.what);
    Booking job = *ProductionRig::Production(g.State, row.step, row.specialty);
    job.ConcertEncore = row.encore;
    job.Operations = row.operations;
    job.ReturnInHand = row.inHand;
    // A show already played on the season's current day is what makes the booking wait for the
    // next one.
    job.LastShowDay = row.betweenShows ? g.State.Day : 0;
    EXPECT_EQ(g.TaskName(&job), row.name);
    EXPECT_EQ(g.SiteTarget(&job), row.site < 0 ? nullptr : g.scene.siteStops[static_cast<std::size_t>(row.site)]);
  }
  Booking none = *ProductionRig::Production(g.State, ProductionStep::Setup);
  // The set-up tasks use entries 0 to 2, which are all still there after the pop. The null
  // therefore comes from the number of points, not from a missing entry. This changes the shared
  // scene, so it has to come after the rows.
  g.scene.siteStops.pop_back();
  EXPECT_EQ(g.SiteTarget(&none), nullptr) << "a venue with fewer than four points has none";
  EXPECT_EQ(g.SiteTarget(nullptr), nullptr);
}

// ---- The venue set on and off ------------------------------------------------------------------

TEST(ProductionVenue, ArrivingTeleportsThePlayerAndCameraAndDropsEveryPointer) {
  // The season is stored just before the end of the route, so that the single Drive call below
  // arrives. The test then follows the scene to the venue and back, and counts the saves on the
  // way.
  ProductionRig rig;
  Season s = ProductionRig::WithProduction(ProductionStep::Outbound, 1);
  s.Jobs.back()->RoadGate = 2;  // both barriers passed
  s.Jobs.back()->RouteKm = 11.5f;
  rig.StoreSlot(Slot, s);
  GarageShift& g = rig.Play();
  ASSERT_FALSE(g.AtVenue());
  EXPECT_FALSE(g.scene.venue->active);
  // The offset from player to camera is measured before the move. Afterwards the camera must stand
  // at the arrival point plus this same offset; one that still had to glide there would fail.
  const glm::vec3 arm = g.overview->Position() - rig.PlayerAt();

  // A finger on the world (the stick) and the mouse held when the van arrives.
  g.Press(7, {200.0f, 200.0f});
  ASSERT_EQ(g.StickFinger(), 7);
  // Counted after the press and before the arrival, so that the difference below belongs to the
  // sync alone.
  const int saves = g.SaveCount();
  // Drive moves the booking on to its next step. The scene follows in SyncProduction, which turns
  // the venue on, moves the player and camera and lets go of the held pointer.
  ASSERT_TRUE(g.State.Drive(&rig.Job(), 1.0f, 1));
  g.SyncProduction();

  EXPECT_TRUE(g.AtVenue());
  EXPECT_TRUE(g.scene.venue->active);
  EXPECT_EQ(g.StickFinger(), -1);
  EXPECT_EQ(g.TapFinger(), -1);
  EXPECT_FALSE(g.MouseDown());
  const glm::vec3 arrival = VenuePlan::Venue + glm::vec3(-3.5f, 0.15f, -1.3f);
  EXPECT_LT(glm::distance(rig.PlayerAt(), arrival), 1e-4f);
  EXPECT_LT(glm::distance(g.overview->Position(), arrival + arm), 1e-3f) << "the camera is there at once";
  EXPECT_TRUE(g.walker->enabled) << "collision is back on";
  // A speaker event: its dressing and the storyteller, not the singer.
  EXPECT_FALSE(g.scene.scenery[0]->active);
  // The specialty is the index of the dressing: 1 leaves entry 1 on and entries 0 and 2 off.
  EXPECT_TRUE(g.scene.scenery[1]->active);
  EXPECT_FALSE(g.scene.scenery[2]->active);
  EXPECT_FALSE(g.scene.concertSinger->active);
  EXPECT_TRUE(g.scene.storyteller->active);
  EXPECT_EQ(g.VisibleStep(), ProductionStep::Setup);
  EXPECT_EQ(g.SaveCount(), saves + 1) << "the new step is saved once";
  g.SyncProduction();
  EXPECT_EQ(g.SaveCount(), saves + 1) << "the same step again saves nothing";

  // The strike done: home, at the dock, facing the van's tail.
  g.State.BeginStep(&rig.Job(), ProductionStep::Inbound);
  // The way home is checked with the mouse instead of a finger, since the press has its own id and
  // must be dropped just the same.
  g.Press(GarageShift::MouseId, {300.0f, 300.0f});
  ASSERT_EQ(g.StickFinger(), GarageShift::MouseId);
  g.SyncProduction();
  EXPECT_FALSE(g.AtVenue());
  EXPECT_FALSE(g.scene.venue->active);
  EXPECT_EQ(g.StickFinger(), -1);
  const glm::vec3 dock = WorldPlan::Stops[4] - glm::vec3(0.0f, 0.0f, 0.6f) + glm::vec3(0.0f, 0.12f, 0.0f);
  EXPECT_LT(glm::distance(rig.PlayerAt(), dock), 1e-4f);
}

TEST(ProductionVenue, SetupPiecesFilmAndLightsFollowTheTasksAndCues) {
  ProductionRig rig;
  rig.StoreSlot(Slot, ProductionRig::WithProduction(ProductionStep::Setup, 2));
  GarageShift& g = rig.Play();
  Booking& job = rig.Job();
  ASSERT_TRUE(g.AtVenue());
  // The count changes while the step stays Setup, so SyncProduction has to restage the pieces even
  // without a change of step.
  job.Operations = 2;
  g.SyncProduction();
  EXPECT_TRUE(g.scene.venueParts[4]->active);
  EXPECT_TRUE(g.scene.venueParts[5]->active);
  EXPECT_FALSE(g.scene.venueParts[6]->active) << "the third piece waits for its task";
  EXPECT_FALSE(g.scene.venueParts[3]->active);

  ASSERT_TRUE(g.State.ProductionAction(&job));  // the third task: the show begins
  g.SyncProduction();
  EXPECT_TRUE(g.scene.venueParts[6]->active);
  EXPECT_TRUE(g.scene.venueParts[3]->active) << "the show's light";
  // The loop variable equals Operations at each sync. The action is taken only in the first two
  // rounds, so the loop ends with two cues given and the third still open, which the second night
  // below needs.
  for (int cue = 0; cue < 3; ++cue) {
    SCOPED_TRACE(cue);
    g.SyncProduction();
    EXPECT_EQ(g.scene.projectedFilm->active, cue >= 2) << "the film from the third cue on";
    for (std::size_t i = 0; i < g.scene.showLights.size(); ++i) {
      // The time is read after the sync and before the next frame, so it is the moment the lights
      // were set for. Reading it after rig.Frame() would compare with a later angle.
      const double t = g.RealTime();
      const float want = cue >= 2 ? static_cast<float>(1.8 + 0.7 * std::sin(3.0 * t + double(i))) : 0.7f;
      EXPECT_NEAR(g.scene.showLights[i]->intensity, want, 1e-5f);
    }
    if (cue < 2) {
      ASSERT_TRUE(g.State.ProductionAction(&job));
    }
    rig.Frame();
  }
  // A second night: between the shows the film and the show's light are off.
  job.Nights = 2;
  // This is the third cue. With two nights booked it closes the first evening and leaves the
  // production between shows, where a single night would have gone on to the strike.
  ASSERT_TRUE(g.State.ProductionAction(&job));
  ASSERT_TRUE(g.State.BetweenShows(&job));
  g.SyncProduction();
  EXPECT_FALSE(g.scene.projectedFilm->active);
  EXPECT_FALSE(g.scene.venueParts[3]->active);
}

// ---- Saving no more than needed ----------------------------------------------------------------

TEST(ProductionSaving, StartUpWithAProductionOnSiteWritesNothing) {
  // A save moves the stored slot to the previous one. If start-up saved what it had just loaded,
  // the older slot would be lost for nothing. The whole set of entries is compared, so a changed
  // previous slot is noticed too.
  ProductionRig rig;
  rig.StoreSlot(Slot, ProductionRig::WithProduction(ProductionStep::Show));
  const auto stored = rig.preferences.entries;
  // Start stops short of play: the venue must already be shown before EnterPlay.
  GarageShift& g = rig.Start();
  EXPECT_TRUE(g.AtVenue()) << "the scene shows the loaded production";
  EXPECT_EQ(g.VisibleStep(), ProductionStep::Show);
  rig.EnterPlay();
  rig.Frame();
  rig.Frame();
  EXPECT_EQ(g.SaveCount(), 0);
  EXPECT_EQ(rig.preferences.writes, 0);
  EXPECT_EQ(rig.preferences.entries, stored) << "the previous slot was not rotated";
}

TEST(ProductionSaving, ComingBackToAProductionTheCrewMovedOnSavesOnce) {
  ProductionRig rig;
  Season s = ProductionRig::WithProduction(ProductionStep::Setup);
  s.Employees = 1;  // a permanent stagehand builds up
  s.OfflineShift = true;
  rig.StoreSlot(Slot, s);
  GarageShift& g = rig.Play();
  g.OnFocus(false);
  // Both the slot and the save count are taken after the focus is lost, so what leaving itself may
  // write is not counted against the return.
  const auto left = rig.preferences.entries.at(std::string(Slot));
  const int saves = g.SaveCount();

  rig.clock.ShiftWallClock(30LL * 10'000'000LL);  // 75 game minutes away
  g.OnFocus(true);
  ASSERT_NE(rig.Job().Production, ProductionStep::Setup) << "the crew built up while the player was away";
  EXPECT_EQ(g.VisibleStep(), rig.Job().Production);
  EXPECT_EQ(g.SaveCount(), saves + 1);
  // Two saves on the return would fail here as well: the second would push the first into the
  // previous slot, and the season as the player left it would be gone.
  EXPECT_EQ(rig.preferences.entries.at(std::string(PreviousSlot)), left)
      << "the slot before coming back is the previous one, not a save of a moment ago";
}

// ---- Unloading: the last case and its line ------------------------------------------------------

struct UnloadRow {
  const char* what;
  std::int32_t referenceFee;  // above 0: on account
  std::int32_t invoiceSentDay;
  bool damaged;
  const char* line;
};

// A reference fee of 0 gives the finished line. Above 0 the invoice day decides: 0 means still to
// be invoiced, 2 means sent. Damage adds its count behind the amount. The first row names € 300
// with a reference fee of 0, so the amount there comes from elsewhere in the booking.
const UnloadRow UnloadRows[] = {
    {"paid at once", 0, 0, false, "Kadeconcert afgerond · € 300."},
    {"to be invoiced", 300, 0, false, "Kadeconcert · te factureren € 300."},
    {"invoice already sent", 300, 2, false, "Kadeconcert · factuur verstuurd € 300."},
    {"the last case damaged", 0, 0, true, "Kadeconcert afgerond · € 300 · 1 defect."},
};

// A seed whose damage test finds (or does not find) damage on the job's next case.
void ChooseSeed(Season& s, Booking& job, bool damaged) {
  // Seeds are tried from 1 upwards without a limit, so the loop ends only once a fitting one is
  // found. Whatever HasDamage reads from the booking must be final before this call, and the
  // season is stored after it, so that the chosen seed is the one that gets loaded.
  for (s.Seed = 1; s.HasDamage(&job) != damaged; ++s.Seed) {
  }
}

// With a single case in the kit the first one unloaded is also the last, so one trip from the van
// to the shelf ends the run. The item at index 1 belongs at stop 2, one stop past its index.
TEST(ProductionUnloading, TheLastCaseOnItsShelfCompletesTheRunWithItsLine) {
  for (const UnloadRow& row : UnloadRows) {
    SCOPED_TRACE(row.what);
    ProductionRig rig;
    Season s = ProductionRig::WithProduction(ProductionStep::Unloading);
    Booking& stored = *s.Jobs.back();
    stored.Kit = {0, 1, 0};  // one LED spot comes back
    stored.ReferenceFee = row.referenceFee;
    stored.InvoiceSentDay = row.invoiceSentDay;
    stored.InspectedCount = 0;
    ChooseSeed(s, stored, row.damaged);
    rig.StoreSlot(Slot, s);
    GarageShift& g = rig.Play();
    // The pointer is taken while the production is still running; the checks after its completion
    // use it instead of asking the rig for the running job again.
    Booking* job = &rig.Job();

    rig.StandAtStop(2);
    EXPECT_EQ(g.ProductionPrompt(), std::nullopt) << "no case in hand yet: the run has nothing to say at a shelf";
    rig.StandAtStop(4);
    ASSERT_EQ(*g.Prompt(), "Case uitladen");
    rig.PressE();
    ASSERT_TRUE(job->ReturnInHand);
    EXPECT_TRUE(g.scene.cargo->active) << "the case is carried";
    rig.StandAtStop(1);
    EXPECT_EQ(g.ProductionPrompt(), std::nullopt) << "the speakers' shelf is not this case's";
    rig.StandAtStop(2);
    ASSERT_EQ(*g.Prompt(), "Controleer en berg op");
    rig.PressE();
    EXPECT_EQ(job->Production, ProductionStep::Complete);
    EXPECT_FALSE(job->ReturnInHand);
    EXPECT_EQ(g.Notice, row.line);
  }
}

TEST(ProductionUnloading, ADamagedCaseBeforeTheLastIsSentToTheToolBoard) {
  ProductionRig rig;
  Season s = ProductionRig::WithProduction(ProductionStep::Unloading);
  Booking& stored = *s.Jobs.back();
  // Two cases, so that the run goes on after the first: Operations stands at 1 of 2 and the notice
  // is about the damage, not the closing line. The damage is counted twice, on the booking and in
  // the season's Broken entry for item 0.
  stored.Kit = {2, 0, 0};
  stored.InspectedCount = 0;
  ChooseSeed(s, stored, true);
  rig.StoreSlot(Slot, s);
  GarageShift& g = rig.Play();
  rig.StandAtStop(4);
  rig.PressE();
  rig.StandAtStop(1);
  rig.PressE();
  EXPECT_EQ(rig.Job().Operations, 1);
  EXPECT_EQ(rig.Job().DamageCount, 1);
  EXPECT_EQ(g.State.Broken[0], 1);
  EXPECT_EQ(g.Notice, "Schade gevonden. Dit artikel ligt bij het gereedschapsbord.");
}

// ---- A hostile slot ---------------------------------------------------------------------------

TEST(ProductionHostileSlot, OutOfRangeSpecialtyOperationsTransportAndLanePlayOn) {
  // The damaged values must neither stop the game nor pick something out of range. Transport 77
  // shows the nearest vehicle, lane -9 becomes lane 0, and specialty 99 uses dressing 2, the last
  // one.
  ProductionRig rig;
  Season s = ProductionRig::WithProduction(ProductionStep::Outbound, 99);
  Booking& stored = *s.Jobs.back();
  stored.Transport = 77;
  stored.RoadLane = -9;
  stored.Operations = 123456;
  stored.RoadGate = 2;
  stored.CrewMinutes = -1e30f;
  rig.StoreSlot(Slot, s);
  GarageShift& g = rig.Play();
  rig.Paint();
  EXPECT_NE(rig.drawing->FindText("Grote vrachtauto  ·  12 km"), nullptr) << "the nearest vehicle";
  rig.PressKey(engine::Key::W);  // cruise
  for (int i = 0; i < 30; ++i) rig.Frame();
  EXPECT_GT(rig.Job().RouteKm, 0.5f) << "the van drives on in the nearest lane";
  EXPECT_EQ(rig.Job().RoadLane, 0);

  // The counts lie below zero, exactly one past the last set-up task (index 2) and far beyond it.
  // Each is tried in all three steps at the venue.
  for (const std::int32_t ops : {-7, 3, 5000}) {
    for (const ProductionStep step : {ProductionStep::Setup, ProductionStep::Show, ProductionStep::Strike}) {
      SCOPED_TRACE(ops);
      // The count is written after BeginStep, so that the sync sees the damaged value whatever
      // BeginStep does with it. Starting the step anew also undoes any progress that Interact made
      // in the round before.
      g.State.BeginStep(&rig.Job(), step);
      rig.Job().Operations = ops;
      g.SyncProduction();
      EXPECT_TRUE(g.AtVenue());
      (void)g.TaskName(&rig.Job());
      // SiteTarget is followed without a check, so it has to return a point for every damaged
      // count; a null would end the test here.
      rig.StandAt(g.SiteTarget(&rig.Job())->WorldPosition());
      (void)g.Prompt();
      g.Interact();
      g.Show(ShiftPanel::Mixing);
      rig.Paint();
      // The desk has three channels, 0 to 2, so -1 and 3 are the first values outside on either
      // side.
      for (int channel = -1; channel < 4; ++channel) g.ShowCue(channel);
      g.Show(ShiftPanel::Street);
      rig.Frame();
    }
  }
  EXPECT_TRUE(g.scene.scenery[2]->active) << "a specialty past the three dresses as the nearest";
}

}  // namespace
}  // namespace lomberhal::testing
