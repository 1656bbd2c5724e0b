// The season's production acted out in the world: the venue set switched on
// with the player moved there and back, the set-up pieces, performers, film
// and stage lights as the run goes on, the van driven lane by lane, the
// prompts and presses at the venue and the unloading, and the mixer's cues.
//
//   driving .......... UpdateProduction, SetLane, ToggleCruise
//   mirroring ........ SyncProduction, MirrorProduction, FlipVenue, StageVenue
//                      (the stage itself: production_stage.cpp)
//   at the spots ..... ProductionPrompt, ProductionInteract
//   the mixer ........ ShowCue
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/light.h"
#include "engine/mover.h"
#include "engine/rotation.h"
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_scene_points.h"
#include "garage/world/garage_shift.h"

namespace lomberhal {

namespace {
constexpr std::string_view Empty;
constexpr float PromptReachSquared = 3.5f;
constexpr std::size_t DockStop = 4;

void SetShown(engine::SceneObject* o, bool shown) {
  if (o != nullptr && o->active != shown) o->active = shown;
}

// A stored vehicle outside the fleet drives as the nearest one.
std::int32_t VehicleOf(const Booking& job) {
  return std::clamp(job.Transport, 0, static_cast<std::int32_t>(Season::Vehicles.size()) - 1);
}
std::int32_t SpecialtyOf(const Booking& job) { return std::clamp(job.Specialty, 0, 2); }
std::int32_t LaneOf(const Booking& job) { return std::clamp(job.RoadLane, 0, 2); }
}  // namespace

// ---- Driving ------------------------------------------------------------------------

void GarageShift::UpdateProduction() {
  Booking* job = State.ActiveProduction();
  if (job != nullptr && job->Driving() && Panel == ShiftPanel::Street && life.Present() &&
      !State.ClockPaused && !State.Staffed(job)) {
    if (const engine::Input* in = services.input) {
      using engine::Key;
      if (in->KeyWentDown(Key::Left) || in->KeyWentDown(Key::A)) SetLane(-1);
      if (in->KeyWentDown(Key::Right) || in->KeyWentDown(Key::D)) SetLane(+1);
      if (in->KeyWentDown(Key::W) || in->KeyWentDown(Key::Up)) Cruise = !Cruise;
    }
    if (Cruise) {
      // Bigger vehicles are slower: 2.4 units a second for the own car, 1.8 for the big truck.
      const double speed = 2.4 - 0.15 * VehicleOf(*job);
      State.Drive(job, static_cast<float>(life.FrameDelta() * State.ClockRate() * speed), LaneOf(*job));
    }
  }
  SyncProduction();
}

void GarageShift::SetLane(std::int32_t offset) {
  Booking* job = State.ActiveProduction();
  if (job == nullptr || !job->Driving() || State.ClockPaused || State.Staffed(job)) return;
  job->RoadLane = std::clamp(LaneOf(*job) + std::clamp(offset, -2, 2), 0, 2);
}

void GarageShift::ToggleCruise() {
  if (!State.ClockPaused) Cruise = !Cruise;
}

// ---- Mirroring ----------------------------------------------------------------------

void GarageShift::SyncProduction() { MirrorProduction(true); }

void GarageShift::MirrorProduction(bool saveOnChange) {
  Booking* job = State.ActiveProduction();
  const ProductionStep step = job != nullptr ? job->Production : ProductionStep::None;
  const bool onSite = job != nullptr && job->OnSite();
  if (onSite != stage.AtVenue() && scene.venue != nullptr) FlipVenue(onSite, job);
  if (onSite) StageVenue(*job);

  UpdateLiveMusic(onSite && ProductionStage::BandPlays(*job, State.BetweenShows(job), !State.ClockPaused,
                                                       life.Present()));
  PositionWorker(job);
  HomeWorkers(job);

  if (!stage.StepChanged(step)) return;
  Cruise = false;
  if (Panel == ShiftPanel::Mixing && step != ProductionStep::Show) Show(ShiftPanel::Street);
  if (saveOnChange && hud) Save();
}

// The player steps from the dock into the venue or back: no collision on
// the way, the camera there at once, and no finger keeps a press it began
// in the other place.
void GarageShift::FlipVenue(bool arriving, const Booking* job) {
  stage.SetAtVenue(arriving);
  SetShown(scene.venue, arriving);
  if (arriving && job != nullptr && scene.scenery.size() == 3) {
    const auto specialty = static_cast<std::size_t>(SpecialtyOf(*job));
    for (std::size_t i = 0; i < scene.scenery.size(); ++i) SetShown(scene.scenery[i], i == specialty);
    SetShown(scene.concertSinger, specialty == 0 && !job->ConcertEncore);
    SetShown(scene.storyteller, specialty == 1 || job->ConcertEncore);
  }

  std::optional<glm::vec3> to;
  if (arriving) {
    to = scene.venue->WorldPosition() + garage_points::kVenueArrival;
  } else if (scene.stops.size() > DockStop && scene.stops[DockStop] != nullptr) {
    const engine::SceneObject& dock = *scene.stops[DockStop];
    to = dock.WorldPosition() - 0.6f * engine::ForwardOf(engine::WorldRotation(dock)) + glm::vec3(0.0f, 0.12f, 0.0f);
  }
  if (scene.walker != nullptr && to) {
    scene.walker->enabled = false;
    scene.walker->Teleport(*to);
    scene.walker->enabled = true;
  }
  if (scene.overview != nullptr && scene.walker != nullptr && scene.walker->Owner() != nullptr)
    scene.overview->SetPosition(scene.walker->Owner()->WorldPosition() + motion.cameraArm);
  CancelPointers();
}

// The set-up pieces appear as their tasks are done; the show's light, the
// film and the stage lights follow the cues.
void GarageShift::StageVenue(Booking& job) {
  const bool running = job.Production == ProductionStep::Show && !State.BetweenShows(&job);
  ProductionStage::StagePieces(scene, job, running, running ? RealTime() : 0.0);
}

void GarageShift::UpdateLiveMusic(bool playing) { stage.PlayBand(playing, services.audio, Owner()); }

// ---- At the spots -----------------------------------------------------------------------

std::optional<std::string_view> GarageShift::ProductionPrompt() {
  Booking* job = State.ActiveProduction();
  if (job == nullptr || job->Production == ProductionStep::Loading) return std::nullopt;
  if (job->Driving()) return Empty;
  if (!job->OnSite()) {
    if (job->Production != ProductionStep::Unloading) return std::nullopt;
    if (job->ReturnInHand) {
      const auto shelf = static_cast<WorkSpot>(std::clamp(job->ReturnItem(), -1, 2) + 2);
      if (Near == shelf) return "Controleer en berg op";
      return std::nullopt;
    }
    if (Near == WorkSpot::Dock) return "Case uitladen";
    return std::nullopt;
  }
  const engine::SceneObject* site = SiteTarget(job);
  if (site == nullptr || scene.walker == nullptr || scene.walker->Owner() == nullptr) return Empty;
  const glm::vec3 d = scene.walker->Owner()->WorldPosition() - site->WorldPosition();
  if (glm::dot(d, d) >= PromptReachSquared) return Empty;
  // Named again only when the task changes: the prompt is asked every frame.
  const ProductionStage::Task task{job->Id, static_cast<std::int64_t>(job->Production), job->Operations,
                                  job->ReturnInHand, State.BetweenShows(job)};
  return stage.TaskText(task, [this, job] { return TaskName(job); });
}

bool GarageShift::ProductionInteract() {
  Booking* job = State.ActiveProduction();
  if (job == nullptr || job->Production == ProductionStep::Loading) return false;
  const std::optional<std::string_view> prompt = ProductionPrompt();
  if (!prompt) return false;
  if (prompt->empty() || State.ClockPaused) return true;

  if (job->Production == ProductionStep::Unloading && !job->ReturnInHand) {
    job->ReturnInHand = true;
    Save();
    return true;
  }
  if (job->Production == ProductionStep::Show) {
    Show(State.BetweenShows(job) ? ShiftPanel::CloseDay : ShiftPanel::Mixing);
    return true;
  }

  const std::int32_t damaged = job->DamageCount;
  job->ReturnInHand = false;
  if (!State.ProductionAction(job)) return true;
  // The action saves just below: the mirror does not save a second time.
  MirrorProduction(false);
  Save();
  if (job->Production == ProductionStep::Complete) {
    std::string line = job->Title;
    if (!job->OnAccount())
      line += " afgerond · ";
    else
      line += job->InvoiceSentDay > 0 ? " · factuur verstuurd " : " · te factureren ";
    line += Season::Money(job->InvoiceAmount());
    line += job->DamageCount > 0 ? " · " + std::to_string(job->DamageCount) + " defect." : ".";
    Tell(line);
  } else if (job->DamageCount > damaged) {
    Tell("Schade gevonden. Dit artikel ligt bij het gereedschapsbord.");
  }
  return true;
}

// ---- The mixer ------------------------------------------------------------------------------

void GarageShift::ShowCue(std::int32_t channel) {
  Booking* job = State.ActiveProduction();
  if (job == nullptr || job->Production != ProductionStep::Show || State.BetweenShows(job) || State.ClockPaused)
    return;
  if (channel != job->Operations) {
    Tell("Wacht op de aangegeven cue.");
    return;
  }
  if (!State.ProductionAction(job)) return;
  if (State.BetweenShows(job) || job->Production != ProductionStep::Show) Show(ShiftPanel::Street);
  MirrorProduction(false);
  Save();
}

}  // namespace lomberhal
