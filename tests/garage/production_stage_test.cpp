// The production stage's own part, on a booking and a handful of scene
// objects: the step shown, the set-up pieces and lights, when the band
// plays and its loop, and the venue prompt named once per task.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio.h"
#include "engine/light.h"
#include "engine/scene_object.h"
#include "garage/world/garage_scene.h"
#include "garage/world/live_music.h"
#include "garage/world/production_stage.h"
#include "model/booking.h"

namespace lomberhal::testing {
namespace {

// StepChanged compares the step with the one it kept last and keeps the new one, so asking is also
// what updates VisibleStep. Starting from None the answers run false, true, false, true for None,
// Setup, Setup, Show. Being at the venue is a separate flag: the Show step alone does not set it,
// SetAtVenue does.
TEST(ProductionStage, TellsEachChangeOfTheStepOnce) {
  ProductionStage stage;
  EXPECT_EQ(stage.VisibleStep(), ProductionStep::None);
  EXPECT_FALSE(stage.StepChanged(ProductionStep::None));
  EXPECT_TRUE(stage.StepChanged(ProductionStep::Setup));
  EXPECT_FALSE(stage.StepChanged(ProductionStep::Setup));
  EXPECT_EQ(stage.VisibleStep(), ProductionStep::Setup);
  EXPECT_TRUE(stage.StepChanged(ProductionStep::Show));
  EXPECT_FALSE(stage.AtVenue());
  stage.SetAtVenue(true);
  EXPECT_TRUE(stage.AtVenue());
}

TEST(ProductionStage, TheBandPlaysAConcertShowFromTheFirstCue) {
  struct Case {
    const char* name;
    std::int32_t specialty, operations;
    bool encore;
    ProductionStep step;
    bool between, running, present, plays;
  };
  // The first row meets every condition. From "before the first cue" on, each row changes exactly
  // one value of that first row, so a failing row points at the condition that was lost. The
  // specialty of -3 must count as the concert, the nearest valid one.
  const Case cases[] = {
      {"a concert after the first cue", 0, 1, false, ProductionStep::Show, false, true, true, true},
      {"a damaged specialty below the concert", -3, 2, false, ProductionStep::Show, false, true, true, true},
      {"before the first cue", 0, 0, false, ProductionStep::Show, false, true, true, false},
      {"the talk after the concert", 0, 1, true, ProductionStep::Show, false, true, true, false},
      {"a talk", 1, 1, false, ProductionStep::Show, false, true, true, false},
      {"a film night", 2, 1, false, ProductionStep::Show, false, true, true, false},
      {"striking", 0, 1, false, ProductionStep::Strike, false, true, true, false},
      {"between two shows", 0, 1, false, ProductionStep::Show, true, true, true, false},
      {"the clock paused", 0, 1, false, ProductionStep::Show, false, false, true, false},
      {"the game in the background", 0, 1, false, ProductionStep::Show, false, true, false, false},
  };
  // Between shows, the running clock and the presence of the game are not read from the booking;
  // the caller passes them in next to it.
  for (const Case& c : cases) {
    Booking job;
    job.Specialty = c.specialty;
    job.Operations = c.operations;
    job.ConcertEncore = c.encore;
    job.Production = c.step;
    EXPECT_EQ(ProductionStage::BandPlays(job, c.between, c.running, c.present), c.plays) << c.name;
  }
}

// PlayBand is called with the wish of the moment and makes its source lazily: the first call with
// both a concert and a mixer creates it. After that a false only stops it and a true starts the
// same source again.
TEST(ProductionStage, TheBandLoopsOnOneSourceMadeAtTheFirstConcertMoment) {
  engine::AudioMixer mixer{false};
  engine::Scene scene;
  engine::SceneObject* owner = scene.Create("Garage");
  ProductionStage stage;
  // The call without a mixer comes first on purpose of order: the later call with one must still
  // make the source, so a silent start may not count as done.
  stage.PlayBand(true, nullptr, owner);
  EXPECT_EQ(stage.Band(), nullptr) << "no mixer: silent";
  stage.PlayBand(false, &mixer, owner);
  EXPECT_EQ(stage.Band(), nullptr) << "nothing made before the concert";
  stage.PlayBand(true, &mixer, owner);
  ASSERT_NE(stage.Band(), nullptr);
  // This pointer is the source's identity. Comparing with it after the stop and restart shows that
  // no second source was created.
  const engine::AudioSource* band = stage.Band();
  EXPECT_TRUE(band->IsPlaying());
  EXPECT_TRUE(band->loop);
  EXPECT_FLOAT_EQ(band->volume, BandLoop::Volume);
  ASSERT_NE(band->clip, nullptr);
  EXPECT_EQ(band->clip->samples.size(), static_cast<std::size_t>(BandLoop::Samples));
  stage.PlayBand(false, &mixer, owner);
  EXPECT_FALSE(band->IsPlaying());
  stage.PlayBand(true, &mixer, owner);
  EXPECT_EQ(stage.Band(), band);
  EXPECT_TRUE(band->IsPlaying());
  // Nothing was prepared: the first concert moment made the whole loop.
  EXPECT_TRUE(stage.BandLoopMade().Whole());
}

TEST(ProductionStage, TheBandPlaysTheLoopPreparedSliceBySliceBeforeTheConcert) {
  engine::AudioMixer mixer{false};
  engine::Scene scene;
  engine::SceneObject* owner = scene.Create("Garage");
  ProductionStage stage;
  // Each call makes one slice, so five calls give 5 * SliceSamples. The eleven calls further down
  // bring the total to 16, which is the whole loop.
  for (int frame = 0; frame < 5; ++frame) stage.PrepareBand();
  EXPECT_EQ(stage.BandLoopMade().Made(), 5 * BandLoopMaker::SliceSamples) << "one note a frame";
  stage.PlayBand(false, &mixer, owner);
  EXPECT_EQ(stage.BandLoopMade().Made(), 5 * BandLoopMaker::SliceSamples) << "no concert: nothing more made";
  for (int frame = 5; frame < 16; ++frame) stage.PrepareBand();
  ASSERT_TRUE(stage.BandLoopMade().Whole());
  stage.PlayBand(true, &mixer, owner);
  ASSERT_NE(stage.Band(), nullptr);
  // The reference is synthesised in one go and must equal the sliced loop sample for sample,
  // without tolerance. Any state that a slice fails to carry over to the next, or carries
  // differently, shows here.
  const auto whole = BandLoop::Synthesise();
  ASSERT_EQ(stage.Band()->clip->samples.size(), whole->samples.size());
  EXPECT_TRUE(stage.Band()->clip->samples == whole->samples);
  EXPECT_TRUE(stage.Band()->IsPlaying());
}

// The stage remembers one task and its text, not a list. Going setup, setup, next, setup therefore
// calls the naming function three times: the return to setup is named again, because next has
// taken its place.
TEST(ProductionStage, ThePromptIsNamedAgainOnlyWhenItsTaskChanges) {
  ProductionStage stage;
  int named = 0;
  // The text carries the number of the call that made it, so an old text handed out again can be
  // told from a fresh one.
  auto name = [&named] { return "taak " + std::to_string(++named); };
  const ProductionStage::Task setup{7, static_cast<std::int64_t>(ProductionStep::Setup), 0, 0, 0};
  EXPECT_EQ(stage.TaskText(setup, name), "taak 1");
  EXPECT_EQ(stage.TaskText(setup, name), "taak 1");
  ProductionStage::Task next = setup;
  // One differing number of the five is enough to make it another task.
  next[2] = 1;
  EXPECT_EQ(stage.TaskText(next, name), "taak 2");
  EXPECT_EQ(stage.TaskText(setup, name), "taak 3");
  EXPECT_EQ(named, 3);
}

// The scene holds plain pointers to objects that the engine scene creates. That engine scene is
// declared first, so it is built before the garage scene and destroyed after it.
struct Venue {
  engine::Scene objects;
  GarageScene scene;
  Venue() {
    // Seven parts are needed because the set-up pieces are entries 4, 5 and 6.
    for (int i = 0; i < 7; ++i) scene.venueParts.push_back(objects.Create("Deel"));
    scene.projectedFilm = objects.Create("Film");
    for (int i = 0; i < 2; ++i)
      scene.showLights.push_back(objects.Create("Lamp")->Add<engine::Light>(engine::LightKind::Directional));
  }
  bool Shown(std::size_t part) const { return scene.venueParts[part]->active; }
};

// Operations means finished tasks during Setup and given cues during Show. In Setup, piece 4 + i
// stands when i is below Operations: with 2 that holds for entries 4 and 5 and not for 6.
TEST(ProductionStage, SetUpPiecesFollowTheTasksAndTheLightsTheCues) {
  Venue v;
  Booking job;
  job.Production = ProductionStep::Setup;
  job.Operations = 2;
  ProductionStage::StagePieces(v.scene, job, false, 0.0);
  EXPECT_TRUE(v.Shown(4));
  EXPECT_TRUE(v.Shown(5));
  EXPECT_FALSE(v.Shown(6)) << "the third piece waits for its task";
  EXPECT_FALSE(v.Shown(ProductionStage::ShowLightPart));
  EXPECT_FALSE(v.scene.projectedFilm->active);

  // Operations goes down to 1 here, yet piece 6 appears: outside Setup the count no longer decides
  // about the pieces. Below two cues the lights keep a steady 0.7.
  job.Production = ProductionStep::Show;
  job.Specialty = 2;
  job.Operations = 1;
  ProductionStage::StagePieces(v.scene, job, true, 0.5);
  EXPECT_TRUE(v.Shown(6)) << "after the set-up every piece stands";
  EXPECT_TRUE(v.Shown(ProductionStage::ShowLightPart));
  EXPECT_FALSE(v.scene.projectedFilm->active) << "the film from the second cue";
  EXPECT_FLOAT_EQ(v.scene.showLights[0]->intensity, 0.7f);
  job.Operations = 2;
  // From the second cue the lights swing around 1.8 by at most 0.7. The angle is three times the
  // time plus the light's index: at 0.5 that is 1.5 for light 0 and 2.5 for light 1, so the two do
  // not move together.
  ProductionStage::StagePieces(v.scene, job, true, 0.5);
  EXPECT_TRUE(v.scene.projectedFilm->active);
  EXPECT_FLOAT_EQ(v.scene.showLights[0]->intensity, static_cast<float>(1.8 + 0.7 * std::sin(1.5)));
  EXPECT_FLOAT_EQ(v.scene.showLights[1]->intensity, static_cast<float>(1.8 + 0.7 * std::sin(2.5)));

  // The booking is unchanged; the third argument alone turns off both the light and the film.
  ProductionStage::StagePieces(v.scene, job, false, 0.5);
  EXPECT_FALSE(v.Shown(ProductionStage::ShowLightPart)) << "between shows the light is out";
  EXPECT_FALSE(v.scene.projectedFilm->active);

  GarageScene few;  // a venue without its pieces is left alone
  few.venueParts.push_back(v.scene.venueParts[0]);
  // Nothing is asserted afterwards. The test holds when the call returns with one part and with no
  // film or lights put into the scene.
  ProductionStage::StagePieces(few, job, true, 0.5);
}

}  // namespace
}  // namespace lomberhal::testing
