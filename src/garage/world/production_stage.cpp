// The production as the world stages it (see production_stage.h).
#include "garage/world/production_stage.h"

#include <algorithm>
#include <cmath>

#include "engine/light.h"
#include "engine/scene_object.h"
#include "garage/world/garage_scene.h"
#include "model/booking.h"

namespace lomberhal {

namespace {
void SetShown(engine::SceneObject* o, bool shown) {
  if (o != nullptr && o->active != shown) o->active = shown;
}
// A stored specialty outside the three plays as the nearest one.
std::int32_t SpecialtyOf(const Booking& job) { return std::clamp(job.Specialty, 0, 2); }
}  // namespace

bool ProductionStage::StepChanged(ProductionStep step) {
  if (step == visibleStep) return false;
  visibleStep = step;
  return true;
}

void ProductionStage::StagePieces(const GarageScene& scene, const Booking& job, bool running, double now) {
  // The indexes below reach part 6, so with a shorter list nothing is touched, not even the film
  // or the lights.
  if (scene.venueParts.size() < VenuePartCount) return;
  const bool setup = job.Production == ProductionStep::Setup;
  // During set-up, piece i needs more than i operations: with 2 done, parts 4 and 5 show and 6
  // stays hidden. In any other step all three show.
  for (std::size_t i = 0; i < 3; ++i)
    SetShown(scene.venueParts[FirstSetupPart + i], !setup || static_cast<std::int64_t>(i) < job.Operations);
  SetShown(scene.venueParts[ShowLightPart], running);
  SetShown(scene.projectedFilm, running && SpecialtyOf(job) == 2 && job.Operations >= 2);
  if (!running) return;
  for (std::size_t i = 0; i < scene.showLights.size(); ++i) {
    if (scene.showLights[i] == nullptr) continue;
    // From two operations on, the intensity swings between 1.1 and 2.5; adding i shifts
    // neighbouring lights by one radian, so that they do not pulse together.
    scene.showLights[i]->intensity =
        job.Operations >= 2 ? static_cast<float>(1.8 + 0.7 * std::sin(3.0 * now + static_cast<double>(i))) : 0.7f;
  }
}

bool ProductionStage::BandPlays(const Booking& job, bool betweenShows, bool clockRunning, bool present) {
  return SpecialtyOf(job) == 0 && !job.ConcertEncore && job.Production == ProductionStep::Show && !betweenShows &&
         job.Operations >= 1 && clockRunning && present;
}

void ProductionStage::PlayBand(bool playing, engine::AudioMixer* mixer, engine::SceneObject* owner) {
  // The clip made ahead is handed over only when the band can sound and has none yet. The call
  // below runs regardless, so that a false `playing` reaches the loop too.
  if (playing && mixer != nullptr && owner != nullptr && band.Clip() == nullptr) band.Use(bandLoop.Clip());
  band.Loop(playing, mixer, owner, BandLoop::Synthesise, BandLoop::Volume);
}

}  // namespace lomberhal
