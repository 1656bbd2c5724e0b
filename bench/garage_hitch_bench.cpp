// The garage's single slow frames beside the frames around them, on the real
// garage at 1280 × 800 on the software renderer: the frame of an autosave
// (goal: at most 1.2 × its neighbours), the frame of a concert's first cue,
// when the band starts (no frame of its own for the band's loop), and the
// first frame of play after Return on the title screen (goal: at most 2 × a
// steady play frame). Each frame is timed by the wall clock and its mallocs
// counted on the frame thread (SDL's and the C library's among them); the
// counters are medians over the runs: the hitch, its neighbours, the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "../tests/garage/street_poses.h"
#include "engine/headless.h"
#include "engine/keys.h"
#include "engine/mover.h"
#include "garage/world/garage_binding.h"
#include "garage/world/garage_shift.h"
#include "allocation_count.h"
#include "model/season.h"
#include "store/garage_slot.h"

namespace lomberhal {
namespace {

// What one frame took: wall-clock milliseconds and mallocs on this thread.
struct FrameCost {
  double ms = 0.0;
  double mallocs = 0.0;
};

template <class Step>
FrameCost Timed(Step&& step) {
  // Every malloc of this thread, the window system's calls included: a hitch is the whole frame.
  const auto mallocs = [] { return bench::MallocCount() + bench::WindowSystemMallocCount(); };
  const std::uint64_t before = mallocs();
  const auto start = std::chrono::steady_clock::now();
  step();
  const auto end = std::chrono::steady_clock::now();
  return {std::chrono::duration<double, std::milli>(end - start).count(),
          static_cast<double>(mallocs() - before)};
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// The hitch frames of every run and their neighbours, reported as medians.
struct HitchRecord {
  std::vector<double> hitchMs, hitchMallocs, steadyMs, steadyMallocs, ratios;

  // One run: its hitch and the steady frames around it.
  void Add(const FrameCost& hitch, const std::vector<FrameCost>& steady) {
    std::vector<double> ms, mallocs;
    for (const FrameCost& f : steady) {
      ms.push_back(f.ms);
      mallocs.push_back(f.mallocs);
    }
    const double steadyMedian = Median(ms);
    hitchMs.push_back(hitch.ms);
    hitchMallocs.push_back(hitch.mallocs);
    steadyMs.push_back(steadyMedian);
    steadyMallocs.push_back(Median(mallocs));
    ratios.push_back(steadyMedian > 0.0 ? hitch.ms / steadyMedian : 0.0);
  }
  void Report(benchmark::State& state) const {
    state.counters["hitch_ms"] = Median(hitchMs);
    state.counters["steady_ms"] = Median(steadyMs);
    state.counters["ratio"] = Median(ratios);
    state.counters["hitch_mallocs"] = Median(hitchMallocs);
    state.counters["steady_mallocs"] = Median(steadyMallocs);
  }
};

engine::HeadlessOptions Options(const std::filesystem::path& dataDir) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::HeadlessOptions o{1280, 800};
  o.paths.dataDir = dataDir;
  return o;
}

// The real garage on `season`, stored in a data folder of its own (on the
// disk of the temp folder, so the saves flush to a real disk), on its title
// screen after a few frames.
struct GarageRun {
  std::filesystem::path data;
  std::unique_ptr<engine::Headless> run;
  std::unique_ptr<FilePreferences> preferences;
  GarageShift* shift = nullptr;

  GarageRun(std::string_view folder, const Season& season)
      : data(std::filesystem::temp_directory_path() / folder) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    {
      FilePreferences earlier(data / "preferences.json");
      WriteSlot(earlier, season);
    }
    run = std::make_unique<engine::Headless>(Options(data));
    run->Engine().CaptureFrames(false);
    preferences = std::make_unique<FilePreferences>(data / "preferences.json");
    shift = BuildGarage(run->GetScene(), *preferences);
    run->Frames(30);
  }
  ~GarageRun() {
    run.reset();
    preferences.reset();
    std::filesystem::remove_all(data);
  }
  GarageRun(const GarageRun&) = delete;
  GarageRun& operator=(const GarageRun&) = delete;

  FrameCost Frame() {
    return Timed([&] { run->Frames(1); });
  }
  std::vector<FrameCost> Frames(int n) {
    std::vector<FrameCost> out;
    for (int i = 0; i < n; ++i) out.push_back(Frame());
    return out;
  }
};

constexpr int kNeighbours = 6;

// ---- The autosave ------------------------------------------------------------------------

// The busy packing morning with the clock running, the player at the PA
// shelf. Each frame passes a quarter of a real second, so that the
// autosave's twelve seconds come round every 48 frames; the clock is set
// back after each save, so every run plays the same half hour. The frame
// whose autosave went out is the hitch; its neighbours are the six frames
// before and the six after it. The disk is written on the store's writer
// thread: pinned to one core (taskset -c N) it shares the frame's core, on
// two it has its own.
void BM_GarageAutosaveFrame(benchmark::State& state) {
  GarageRun g("lomberhal-autosave-bench", testing_support::BusyPackingMorning());
  g.run->PressKey(engine::Key::Return);
  testing_support::StandAtShelf(*g.shift, 0);
  g.run->Frames(60);
  const float morning = g.shift->State.WorkMinutes;
  constexpr double kStep = 0.25;
  HitchRecord record;
  for (auto _ : state) {
    std::vector<FrameCost> before;
    FrameCost saving;
    for (int frame = 0;; ++frame) {
      const int saves = g.shift->SaveCount();
      g.run->GetClock().Advance(kStep);
      const FrameCost cost = g.Frame();
      if (g.shift->SaveCount() != saves) {
        saving = cost;
        break;
      }
      before.push_back(cost);
      if (frame > 200) {
        state.SkipWithError("no autosave came");
        return;
      }
    }
    std::vector<FrameCost> neighbours(before.end() - std::min<std::ptrdiff_t>(kNeighbours, before.size()),
                                      before.end());
    for (int i = 0; i < kNeighbours; ++i) {
      g.run->GetClock().Advance(kStep);
      neighbours.push_back(g.Frame());
    }
    state.SetIterationTime(saving.ms / 1000.0);
    record.Add(saving, neighbours);
    state.PauseTiming();
    g.shift->State.WorkMinutes = morning;
    state.ResumeTiming();
  }
  record.Report(state);
  if (!g.shift->SaveWarning.empty()) state.SkipWithError("a save failed");
}
BENCHMARK(BM_GarageAutosaveFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// ---- The concert's first cue --------------------------------------------------------------

// Day 3, the concert on site at its show before the first cue, the player at
// the mixer with the desk open. The cue's frame (the tap's action and the
// frame it lands in) starts the band, whose loop the garage has never played
// yet; its neighbours are the frames before it and the band's frames after.
// A new garage each run: the loop is made once a run.
Season ConcertBeforeFirstCue() {
  Season s = Season::New(4242);
  s.EnterGarageCareer();
  s.Day = 3;
  s.WorkMinutes = 100.0f;
  Booking& job = *s.Jobs.front();
  job.IsPickup = false;
  job.Stage = Stage::Away;
  job.Production = ProductionStep::Show;
  job.Kit = {1, 1, 1};
  job.Loaded = {1, 1, 1};
  job.Operations = 0;
  job.Specialty = 0;
  job.ConcertEncore = false;
  job.Nights = 2;
  return s;
}

void BM_GarageFirstConcertCueFrame(benchmark::State& state) {
  HitchRecord record;
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<GarageRun>("lomberhal-concert-bench", ConcertBeforeFirstCue());
    GarageShift& shift = *g->shift;
    g->run->PressKey(engine::Key::Return);
    g->run->Frames(2);
    if (Booking* job = shift.State.ActiveProduction()) {
      if (const engine::SceneObject* desk = shift.SiteTarget(job)) shift.walker->Teleport(desk->WorldPosition());
    }
    g->run->Frames(2);
    g->run->PressKey(engine::Key::E);
    g->run->Frames(60);
    state.ResumeTiming();
    if (shift.Panel != ShiftPanel::Mixing || shift.LiveMusic() != nullptr) {
      state.SkipWithError("the mixer is not open before the first cue");
      return;
    }
    std::vector<FrameCost> neighbours = g->Frames(kNeighbours);
    const FrameCost cue = Timed([&] {
      shift.ShowCue(0);
      g->run->Frames(1);
    });
    if (shift.LiveMusic() == nullptr || !shift.LiveMusic()->IsPlaying()) {
      state.SkipWithError("the band did not start");
      return;
    }
    for (const FrameCost& f : g->Frames(kNeighbours)) neighbours.push_back(f);
    state.SetIterationTime(cue.ms / 1000.0);
    record.Add(cue, neighbours);
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
  record.Report(state);
}
BENCHMARK(BM_GarageFirstConcertCueFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// ---- The first play frame ----------------------------------------------------------------

// The busy packing morning on its title screen for 15 frames (a quick
// Return) or 450 (ten seconds: texts not drawn for a while are let go by
// then); then Return goes down (the frame that enters play, which draws the
// world for the first time) and comes up again (the first whole frame of
// play). The hitch is the costlier of the two; steady is the play frames a
// second later, the clock running. A new garage each run: what the first
// frame of play makes is made once a run.
void BM_GarageFirstPlayFrame(benchmark::State& state) {
  HitchRecord record;
  std::vector<double> enterMs, nextMs;
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<GarageRun>("lomberhal-first-play-bench", testing_support::BusyPackingMorning());
    g->run->Frames(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    if (!g->shift->OnTitle()) {
      state.SkipWithError("no title screen");
      return;
    }
    const FrameCost enter = Timed([&] { g->run->KeyDown(engine::Key::Return); });
    const FrameCost next = Timed([&] { g->run->KeyUp(engine::Key::Return); });
    if (g->shift->OnTitle()) {
      state.SkipWithError("Return did not enter play");
      return;
    }
    g->run->Frames(45);
    const std::vector<FrameCost> steady = g->Frames(2 * kNeighbours);
    const FrameCost& first = enter.ms >= next.ms ? enter : next;
    enterMs.push_back(enter.ms);
    nextMs.push_back(next.ms);
    state.SetIterationTime(first.ms / 1000.0);
    record.Add(first, steady);
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
  record.Report(state);
  state.counters["enter_frame_ms"] = Median(enterMs);
  state.counters["next_frame_ms"] = Median(nextMs);
}
BENCHMARK(BM_GarageFirstPlayFrame)->ArgName("title_frames")->Arg(15)->Arg(450)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
}  // namespace lomberhal
