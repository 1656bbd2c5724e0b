// The garage's title screen at 1280 × 800 on the software renderer: one
// steady frame (goal under 5 ms, with nothing allocated and no texture made),
// and a whole start, from an empty process's window to the first title
// frame on a season of a later day (goal under 300 ms). Then the busiest
// street: the garage with its overlay at its fullest, the whole frame and
// the overlay's paint alone (goal: both under 11 ms, nothing allocated); the
// world's play frame with the player walking (the 3D part: the shift's
// update and the scene's picture). And the phone's home screen, wide
// (1280 × 800) and tall (720 × 1280): the overlay's part of a steady frame,
// the world not drawn behind it (goal under 5 ms, nothing allocated).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "../tests/garage/street_poses.h"
#include "allocation_count.h"
#include "engine/fonts.h"
#include "engine/gui.h"
#include "engine/headless.h"
#include "engine/keys.h"
#include "engine/camera.h"
#include "engine/mover.h"
#include "engine/render_layers.h"
#include "garage/hud/gui_drawing.h"
#include "garage/world/garage_binding.h"
#include "garage/world/garage_shift.h"
#include "garage/world/stand_in_scene.h"
#include "model/season.h"
#include "store/garage_slot.h"

namespace lomberhal {
namespace {

constexpr int kWidth = 1280, kHeight = 800;

engine::HeadlessOptions Options(const std::filesystem::path& dataDir = {}) {
  // Chosen outright, as the engine's benchmark does.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::HeadlessOptions o{kWidth, kHeight};
  o.paths.dataDir = dataDir;
  return o;
}

// Textures, fonts and glass made so far: none may be made in a steady frame.
std::uint64_t MadeSoFar(engine::Headless& run, GarageShift& shift) {
  auto& glass = static_cast<GuiDrawing&>(shift.Hud()->Drawing()).Glass();
  return run.Engine().GetGui().TexturesCreated() + run.Engine().Fonts().OpenedCount() + glass.Owned().size();
}

struct TitleRig {
  std::unique_ptr<engine::Headless> run;
  std::unique_ptr<FilePreferences> preferences;
  GarageShift* shift = nullptr;

  TitleRig() {
    run = std::make_unique<engine::Headless>(Options());
    run->Engine().CaptureFrames(false);  // the game never reads its frames back
    preferences = std::make_unique<FilePreferences>(run->DataDir() / "preferences.json");
    shift = BuildStandInGarage(run->GetScene(), *preferences);
    run->Frames(3);  // styles, glass, texts and fonts made: from here on every frame is steady
  }
  ~TitleRig() {
    run.reset();
  }
  std::uint64_t Created() { return MadeSoFar(*run, *shift); }
};

// Steady frames of a rig, counting what they allocate and make.
template <class Rig>
void SteadyFrames(benchmark::State& state, Rig& rig) {
  const std::uint64_t createdBefore = rig.Created();
  const std::uint64_t newsBefore = bench::AllocationCount();
  for (auto _ : state) rig.run->Frames(1);
  const double frames = static_cast<double>(state.iterations());
  state.counters["news_per_frame"] = static_cast<double>(bench::AllocationCount() - newsBefore) / frames;
  state.counters["created_in_steady_frames"] = static_cast<double>(rig.Created() - createdBefore);
}

void BM_GarageTitleFrame(benchmark::State& state) {
  TitleRig rig;
  SteadyFrames(state, rig);
  state.counters["on_title"] = rig.shift->OnTitle() ? 1 : 0;
}
BENCHMARK(BM_GarageTitleFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A start as the player makes it: the window, the stand-in garage, the
// season read from the slot, the overlay made, the first title frame drawn.
void BM_GarageStartToFirstTitleFrame(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "lomberhal-garage-bench";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  {
    FilePreferences earlier(data / "preferences.json");
    Season played = Season::New(4242);
    played.EnterGarageCareer();
    for (int day = 1; day < 5; ++day) played.EndDay();  // a few mornings of requests
    WriteSlot(earlier, played);
  }
  for (auto _ : state) {
    auto run = std::make_unique<engine::Headless>(Options(data));
    FilePreferences preferences(data / "preferences.json");
    GarageShift* shift = BuildStandInGarage(run->GetScene(), preferences);
    run->Frames(1);
    benchmark::DoNotOptimize(shift->State.Day);
    state.PauseTiming();
    if (!shift->OnTitle() || shift->State.Seed == 0) state.SkipWithError("no title frame on the stored season");
    run.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_GarageStartToFirstTitleFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// ---- The busiest street ------------------------------------------------------------------

// The busy morning of the street's screenshots (street_poses.h), the player
// at the PA shelf and a notice on the hint bar. The clock stands still, so every
// frame shows the same: the guide marker, the board marker, the zone hint,
// the notice, the task line behind it, the status card and the phone key.
struct StreetRig {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "lomberhal-street-bench";
  std::unique_ptr<engine::Headless> run;
  std::unique_ptr<FilePreferences> preferences;
  GarageShift* shift = nullptr;

  StreetRig() {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    {
      FilePreferences earlier(data / "preferences.json");
      WriteSlot(earlier, testing_support::BusyPackingMorning());
    }
    run = std::make_unique<engine::Headless>(Options(data));
    run->Engine().CaptureFrames(false);
    preferences = std::make_unique<FilePreferences>(data / "preferences.json");
    shift = BuildGarage(run->GetScene(), *preferences);
    run->Frames(2);
    run->PressKey(engine::Key::Return);
    run->PressKey(engine::Key::Space);  // the clock stands still
    testing_support::StandAtShelf(*shift, 0);
    shift->Tell("Case ingeladen · 3 / 4");
    shift->NoticeUntil = 1e12;  // stays up for the whole run
    run->Frames(90);            // the camera settles; texts, styles and glass are made
  }
  ~StreetRig() {
    run.reset();
    std::filesystem::remove_all(data);
  }
  // The overlay at its busiest: spot, notice, both markers and the phone key.
  bool Busiest() const {
    return !shift->OnTitle() && shift->Near == WorkSpot::Speaker && shift->NoticeUntil > shift->RealTime() &&
           shift->Hud()->Targets().size() >= 3;
  }
  std::uint64_t Created() { return MadeSoFar(*run, *shift); }
};

// The whole frame: the 3D garage and the overlay over it.
void BM_GarageStreetFrame(benchmark::State& state) {
  StreetRig rig;
  if (!rig.Busiest()) state.SkipWithError("the street is not at its busiest");
  SteadyFrames(state, rig);
}
BENCHMARK(BM_GarageStreetFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame with the controller switched off: the 3D garage alone, so
// that the overlay's share is the difference to the whole frame.
void BM_GarageStreetWorldOnly(benchmark::State& state) {
  StreetRig rig;
  if (!rig.Busiest()) state.SkipWithError("the street is not at its busiest");
  rig.shift->enabled = false;
  rig.run->Frames(2);
  for (auto _ : state) rig.run->Frames(1);
}
BENCHMARK(BM_GarageStreetWorldOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The overlay's paint call alone, as the frame's GUI pass runs it: what the
// street HUD itself costs before the renderer puts its pieces on the screen.
void BM_GarageStreetHud(benchmark::State& state) {
  StreetRig rig;
  if (!rig.Busiest()) state.SkipWithError("the street is not at its busiest");
  engine::Gui& gui = rig.run->Engine().GetGui();
  GarageHud& hud = *rig.shift->Hud();
  const engine::GuiEvent repaint;
  const std::uint64_t createdBefore = rig.Created();
  const std::uint64_t newsBefore = bench::AllocationCount();
  for (auto _ : state) {
    gui.BeginPass(repaint);
    hud.Paint();
    gui.EndPass();
  }
  const double paints = static_cast<double>(state.iterations());
  state.counters["news_per_paint"] = static_cast<double>(bench::AllocationCount() - newsBefore) / paints;
  state.counters["created_in_steady_paints"] = static_cast<double>(rig.Created() - createdBefore);
  state.counters["targets"] = static_cast<double>(hud.Targets().size());
}
BENCHMARK(BM_GarageStreetHud)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The real garage in play, the player walking up and down the garage floor
// with the keys: the shift's whole frame (clock, sun, spot finding, pointers,
// walking, traffic, camera) and the 3D picture. The overlay is let go of
// first, so that its paint (measured with the street view) draws nothing.
void BM_GarageWalkingFrame(benchmark::State& state) {
  auto run = std::make_unique<engine::Headless>(Options());
  run->Engine().CaptureFrames(false);
  auto preferences = std::make_unique<FilePreferences>(run->DataDir() / "preferences.json");
  GarageShift* shift = BuildGarage(run->GetScene(), *preferences);
  run->Frames(2);
  run->PressKey(engine::Key::Return);
  shift->Hud()->Dispose();
  // One lap each way grows every buffer to its most: from here on every frame is steady.
  const auto lap = [&run](engine::Key key) {
    run->KeyDown(key);
    run->Frames(43);
    run->KeyUp(key);
  };
  lap(engine::Key::W);
  lap(engine::Key::S);
  int frame = 0;
  bool forward = true;
  run->KeyDown(engine::Key::W);
  const engine::SceneObject* player = shift->walker->Owner();
  double walked = 0.0;
  const std::uint64_t newsBefore = bench::AllocationCount();
  for (auto _ : state) {
    const glm::vec3 from = player->WorldPosition();
    if (++frame % 45 == 0) {
      state.PauseTiming();
      run->KeyUp(forward ? engine::Key::W : engine::Key::S);
      forward = !forward;
      run->KeyDown(forward ? engine::Key::W : engine::Key::S);
      state.ResumeTiming();
    }
    run->Frames(1);
    walked += glm::distance(from, player->WorldPosition());
  }
  state.counters["news_per_frame"] =
      static_cast<double>(bench::AllocationCount() - newsBefore) / static_cast<double>(state.iterations());
  // About 0.1 (4.35 units a second at 45 frames) while the player walks freely.
  state.counters["walked_per_frame"] = walked / static_cast<double>(state.iterations());
  state.counters["in_play"] = shift->OnTitle() ? 0 : 1;
  run.reset();
}
BENCHMARK(BM_GarageWalkingFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The phone open on its home screen over the stand-in garage, whose world
// the camera leaves undrawn: what is left of a frame is the shift's update,
// the overlay's paint with the phone, and the picture's clear and present.
// The clock is paused so that the big clock's text stays the same.
void BM_GaragePhoneHomeFrame(benchmark::State& state) {
  engine::HeadlessOptions options = Options();
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  auto run = std::make_unique<engine::Headless>(options);
  run->Engine().CaptureFrames(false);
  auto preferences = std::make_unique<FilePreferences>(run->DataDir() / "preferences.json");
  GarageShift* shift = BuildStandInGarage(run->GetScene(), *preferences);
  run->Frames(2);
  run->PressKey(engine::Key::Return);
  shift->State.ClockPaused = true;
  shift->Hud()->OpenPhone();
  if (shift->overview != nullptr && shift->overview->Owner() != nullptr) {
    auto* layers = shift->overview->Owner()->Get<engine::RenderLayers>();
    if (layers == nullptr) layers = shift->overview->Owner()->Add<engine::RenderLayers>();
    layers->cullingMask = 0;
  }
  run->Frames(3);  // the phone's styles, glass, texts, turned frame, tinted wallpaper and fill tiles made
  const std::uint64_t createdBefore = MadeSoFar(*run, *shift);
  const std::uint64_t newsBefore = bench::AllocationCount();
  for (auto _ : state) run->Frames(1);
  state.counters["news_per_frame"] =
      static_cast<double>(bench::AllocationCount() - newsBefore) / static_cast<double>(state.iterations());
  state.counters["created_in_steady_frames"] = static_cast<double>(MadeSoFar(*run, *shift) - createdBefore);
  state.counters["on_phone"] = shift->Panel == ShiftPanel::Phone && shift->Hud()->app == App::Home ? 1 : 0;
  run.reset();
}
BENCHMARK(BM_GaragePhoneHomeFrame)
    ->Args({1280, 800})
    ->Args({720, 1280})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace lomberhal
