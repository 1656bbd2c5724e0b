// Every view of the garage as the player sees it, on the software renderer
// offscreen, each at the five window sizes 800 × 500, 1280 × 800,
// 1920 × 1080, 2560 × 1440 and 3840 × 2160 (w, h), so that the cost's growth
// with the screen shows: the real garage drawn behind every overlay. Goals:
// every view under 11 ms at 1920 × 1080 and under 22 ms at 2560 × 1440, the
// show at the mixer under 8 ms at 1280 × 800; a steady frame makes no
// texture and allocates nothing, counted as operator new (news_per_frame)
// and as every malloc of the frame thread, SDL's included
// (mallocs_per_frame), with the window system's own calls apart
// (window_system_mallocs_per_frame).
//
// The views: the title screen; the busiest street (the whole frame, with the
// clock running, the world alone, the overlay's paint alone); the player
// walking; the phone's home screen and its busiest office screens (a full
// mail page, a quote sheet), also tall (720 × 1280); the beer mat on the
// planning table; the venue during a concert with the mixer open; the drive,
// standing and cruising; the pickup counter behind the open inspection
// panel; stock and purchasing on the phone; the season chart; Instellingen
// under the key help. And a whole start to the first title frame on a season
// of a later day (goal under 300 ms), in this process and from a process
// start (exec), beside each other; the band loop's synthesis, which runs once
// at the first concert moment.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "../tests/garage/street_poses.h"
#include "allocation_count.h"
#include "engine/fonts.h"
#include "engine/gui.h"
#include "engine/headless.h"
#include "engine/keys.h"
#include "engine/camera.h"
#include "engine/mover.h"
#include "garage/hud/garage_hud.h"
#include "garage/hud/kit/gui_drawing.h"
#include "garage/world/garage_binding.h"
#include "garage/world/garage_shift.h"
#include "garage/world/live_music.h"
#include "garage/world/pickup_bay.h"
#include "model/season.h"
#include "store/garage_slot.h"
#include "store/player_settings.h"

namespace lomberhal {
namespace {

struct WindowSize {
  int w = 1280, h = 800;
};

// The window sizes every view is measured at, from a small laptop's window to a 4K screen.
constexpr WindowSize kSizes[] = {{800, 500}, {1280, 800}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
void EverySize(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h"});
  for (const WindowSize& size : kSizes) b->Args({size.w, size.h});
}
WindowSize SizeOf(const benchmark::State& state) {
  return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

// LOMBERHAL_BENCH_WINDOW=1 measures every view in a real window on the
// video driver SDL picks (bench/window_frames.sh runs it under Xvfb), with
// the window system's own calls counted apart; otherwise offscreen.
bool InRealWindow() {
  const char* window = std::getenv("LOMBERHAL_BENCH_WINDOW");
  return window != nullptr && std::string_view(window) == "1";
}

engine::HeadlessOptions Options(const std::filesystem::path& dataDir = {}, WindowSize size = {}) {
  // Chosen outright, as the engine's benchmark does.
  const bool window = InRealWindow();
  if (!window) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::HeadlessOptions o{size.w, size.h};
  o.realWindow = window;
  o.paths.dataDir = dataDir;
  return o;
}

// What the frames of a benchmark allocated, per frame.
void CountAllocations(benchmark::State& state, const bench::Allocations& made, const char* per = "frame") {
  const double frames = static_cast<double>(state.iterations());
  const std::string suffix = std::string("_per_") + per;
  state.counters["news" + suffix] = static_cast<double>(made.news) / frames;
  state.counters["mallocs" + suffix] = static_cast<double>(made.mallocs) / frames;
  state.counters["window_system_mallocs" + suffix] = static_cast<double>(made.windowMallocs) / frames;
  // Which window the frames went to: "offscreen", or the real one's driver ("x11").
  const char* driver = SDL_GetCurrentVideoDriver();
  state.SetLabel(driver != nullptr ? driver : "none");
}

// Textures, fonts and glass made so far: none may be made in a steady frame.
std::uint64_t MadeSoFar(engine::Headless& run, GarageShift& shift) {
  auto& glass = static_cast<GuiDrawing&>(shift.Hud()->Drawing()).Glass();
  return run.Engine().GetGui().TexturesCreated() + run.Engine().Fonts().OpenedCount() + glass.Owned().size();
}

// The real garage on a fresh season, on its title screen.
struct TitleRig {
  std::unique_ptr<engine::Headless> run;
  std::unique_ptr<FilePreferences> preferences;
  GarageShift* shift = nullptr;

  explicit TitleRig(WindowSize size, std::int32_t textSize = 100) {
    run = std::make_unique<engine::Headless>(Options({}, size));
    run->Engine().CaptureFrames(false);  // the game never reads its frames back
    preferences = std::make_unique<FilePreferences>(run->DataDir() / "preferences.json");
    PlayerSettings settings = ReadPlayerSettings(*preferences);
    settings.TextSize = textSize;
    WritePlayerSettings(*preferences, settings);
    shift = BuildGarage(run->GetScene(), *preferences);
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
  CountAllocations(state, bench::CountedSteps(state, [&rig] { rig.run->Frames(1); }));
  state.counters["created_in_steady_frames"] = static_cast<double>(rig.Created() - createdBefore);
}

// Repeated for a median; each repetition is a fresh rig, so its first frames are not measured.
void Repeated(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
}

void BM_GarageTitleFrame(benchmark::State& state) {
  TitleRig rig(SizeOf(state));
  SteadyFrames(state, rig);
  state.counters["on_title"] = rig.shift->OnTitle() ? 1 : 0;
}
BENCHMARK(BM_GarageTitleFrame)->Apply(EverySize)->Apply(Repeated);

// A data folder whose slot holds a season of a later day, a few mornings of requests in.
std::filesystem::path LaterDaySlot(const char* folder) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / folder;
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  FilePreferences earlier(data / "preferences.json");
  Season played = Season::New(4242);
  played.EnterGarageCareer();
  for (int day = 1; day < 5; ++day) played.EndDay();
  WriteSlot(earlier, played);
  return data;
}

// A start as the player makes it, inside this process: the window, the
// garage, the season read from the slot, the overlay made, the first title
// frame drawn.
void BM_GarageStartToFirstTitleFrame(benchmark::State& state) {
  const std::filesystem::path data = LaterDaySlot("lomberhal-garage-bench");
  for (auto _ : state) {
    auto run = std::make_unique<engine::Headless>(Options(data));
    FilePreferences preferences(data / "preferences.json");
    GarageShift* shift = BuildGarage(run->GetScene(), preferences);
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

// The start probe beside this program when there is one (a copy of both
// kept to compare with), else the one built with it.
std::string StartProbe() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path beside = self.parent_path() / "lomberhal_start_probe";
  if (!error && std::filesystem::exists(beside, error)) return beside.string();
  return LOMBERHAL_START_PROBE;
}

// The same start from a process start, as the player's start is: from the
// exec of a program that does just this (bench/start_probe) to its first
// title frame presented, told through a pipe before the program tears down.
// Median of ten starts.
void BM_GarageProcessStartToFirstTitleFrame(benchmark::State& state) {
  const std::filesystem::path data = LaterDaySlot("lomberhal-garage-start-bench");
  const std::string program = StartProbe();
  for (auto _ : state) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
    // The child keeps only the writing end, under its own number.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 3);
    const std::string dataArg = data.string(), fdArg = "3";
    char* const args[] = {const_cast<char*>(program.c_str()), const_cast<char*>(dataArg.c_str()),
                          const_cast<char*>(fdArg.c_str()), nullptr};
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    char seen = '0';
    const bool told = spawned == 0 && read(ends[0], &seen, 1) == 1;
    const auto presented = std::chrono::steady_clock::now();
    close(ends[0]);
    int status = 0;
    if (spawned == 0) waitpid(child, &status, 0);
    if (!told || seen != '1' || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the started program showed no title frame on the stored season");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(presented - start).count());
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_GarageProcessStartToFirstTitleFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// ---- The busiest street ------------------------------------------------------------------

// The real garage in play on a season stored in a data folder of its own,
// the clock standing still, so that every frame shows the same.
struct StillPlay {
  std::filesystem::path data;
  std::unique_ptr<engine::Headless> run;
  std::unique_ptr<FilePreferences> preferences;
  GarageShift* shift = nullptr;

  StillPlay(std::string_view folder, const Season& season, WindowSize size)
      : data(std::filesystem::temp_directory_path() / folder) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    {
      FilePreferences earlier(data / "preferences.json");
      WriteSlot(earlier, season);
    }
    run = std::make_unique<engine::Headless>(Options(data, size));
    run->Engine().CaptureFrames(false);
    preferences = std::make_unique<FilePreferences>(data / "preferences.json");
    shift = BuildGarage(run->GetScene(), *preferences);
    run->Frames(2);
    run->PressKey(engine::Key::Return);
    run->PressKey(engine::Key::Space);  // the clock stands still
  }
  ~StillPlay() {
    run.reset();
    std::filesystem::remove_all(data);
  }
  StillPlay(const StillPlay&) = delete;
  StillPlay& operator=(const StillPlay&) = delete;
  std::uint64_t Created() { return MadeSoFar(*run, *shift); }
};

// The morning after the clock closed the busy day: its report over the
// street, the clock held until it is put away. The whole frame, which must
// allocate and create nothing while the report stands.
void BM_GarageMorningReportFrame(benchmark::State& state) {
  Season evening = testing_support::BusyPackingMorning();
  evening.WorkMinutes = 599.0f;
  StillPlay rig("lomberhal-report-bench", evening, SizeOf(state));
  rig.shift->TogglePause();  // the clock runs over 18:00
  rig.run->Frames(250);      // past the morning's notice, which changes the hint bar once
  if (rig.shift->ReportDay() != evening.Day) state.SkipWithError("no morning report");
  SteadyFrames(state, rig);
  state.counters["targets"] = static_cast<double>(rig.shift->Hud()->Targets().size());
}
BENCHMARK(BM_GarageMorningReportFrame)
    ->ArgNames({"w", "h"})
    ->Args({1280, 800})
    ->Args({720, 1280})
    ->Apply(Repeated);

// The busy morning of the street's screenshots (street_poses.h), the player
// at the PA shelf and a notice on the hint bar. Every frame shows the same:
// the guide marker, the board marker, the zone hint, the notice, the task
// line behind it, the status card and the phone key.
struct StreetRig : StillPlay {
  explicit StreetRig(WindowSize size)
      : StillPlay("lomberhal-street-bench", testing_support::BusyPackingMorning(), size) {
    testing_support::StandAtShelf(*shift, 0);
    shift->Tell("Case ingeladen · 3 / 4");
    shift->NoticeUntil = 1e12;  // stays up for the whole run
    run->Frames(90);            // the camera settles; texts, styles and glass are made
  }
  // The overlay at its busiest: spot, notice, both markers and the phone key.
  bool Busiest() const {
    return !shift->OnTitle() && shift->Near == WorkSpot::Speaker && shift->NoticeUntil > shift->RealTime() &&
           shift->Hud()->Targets().size() >= 3;
  }
};

// The whole frame: the 3D garage and the overlay over it.
void BM_GarageStreetFrame(benchmark::State& state) {
  StreetRig rig(SizeOf(state));
  if (!rig.Busiest()) state.SkipWithError("the street is not at its busiest");
  SteadyFrames(state, rig);
}
BENCHMARK(BM_GarageStreetFrame)->Apply(EverySize)->Apply(Repeated);

// The same with the clock running: the clock text moves on, and the task
// line is made again once a game minute (every 0.4 s), when it may allocate.
void BM_GarageStreetFrameClockRunning(benchmark::State& state) {
  StreetRig rig(SizeOf(state));
  rig.shift->TogglePause();
  rig.run->Frames(2);
  if (!rig.Busiest() || rig.shift->State.ClockPaused) state.SkipWithError("the street is not at its busiest");
  SteadyFrames(state, rig);
}
BENCHMARK(BM_GarageStreetFrameClockRunning)->Apply(EverySize)->Apply(Repeated);

// The same frame with the controller switched off: the 3D garage alone, so
// that the overlay's share is the difference to the whole frame.
void BM_GarageStreetWorldOnly(benchmark::State& state) {
  StreetRig rig(SizeOf(state));
  if (!rig.Busiest()) state.SkipWithError("the street is not at its busiest");
  rig.shift->enabled = false;
  rig.run->Frames(2);
  for (auto _ : state) rig.run->Frames(1);
}
BENCHMARK(BM_GarageStreetWorldOnly)->Apply(EverySize)->Apply(Repeated);

// The overlay's paint call alone, as the frame's GUI pass runs it: what the
// street HUD itself costs before the renderer puts its pieces on the screen.
void BM_GarageStreetHud(benchmark::State& state) {
  StreetRig rig(SizeOf(state));
  if (!rig.Busiest()) state.SkipWithError("the street is not at its busiest");
  engine::Gui& gui = rig.run->Engine().GetGui();
  GarageHud& hud = *rig.shift->Hud();
  const engine::GuiEvent repaint;
  const std::uint64_t createdBefore = rig.Created();
  const auto paint = [&] {
    gui.BeginPass(repaint);
    hud.Paint();
    gui.EndPass();
    // SDL carries out the queued drawing outside the measure, so that its
    // queue is used again as in a frame rather than growing paint by paint.
    state.PauseTiming();
    SDL_RenderFlush(gui.Renderer());
    state.ResumeTiming();
  };
  CountAllocations(state, bench::CountedSteps(state, paint), "paint");
  state.counters["created_in_steady_paints"] = static_cast<double>(rig.Created() - createdBefore);
  state.counters["targets"] = static_cast<double>(hud.Targets().size());
}
BENCHMARK(BM_GarageStreetHud)->Apply(EverySize)->Apply(Repeated);

// The real garage in play, the player walking up and down the garage floor
// with the keys: the shift's whole frame (clock, sun, spot finding, pointers,
// walking, traffic, camera) and the 3D picture. The overlay is let go of
// first, so that its paint (measured with the street view) draws nothing.
void BM_GarageWalkingFrame(benchmark::State& state) {
  auto run = std::make_unique<engine::Headless>(Options({}, SizeOf(state)));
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
  const auto step = [&] {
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
  };
  CountAllocations(state, bench::CountedSteps(state, step));
  // About 0.1 (4.35 units a second at 45 frames) while the player walks freely.
  state.counters["walked_per_frame"] = walked / static_cast<double>(state.iterations());
  state.counters["in_play"] = shift->OnTitle() ? 0 : 1;
  run.reset();
}
BENCHMARK(BM_GarageWalkingFrame)->Apply(EverySize)->Apply(Repeated);

// The tall phone: a window standing upright, as a phone held upright shows it.
void AndTall(benchmark::internal::Benchmark* b) { b->Args({720, 1280}); }

// The phone open on its home screen over the garage in play: the shift's
// update, the garage behind the phone, the overlay's paint with the phone,
// and the picture's clear and present. The clock is paused so that the big
// clock's text stays the same.
void BM_GaragePhoneHomeFrame(benchmark::State& state) {
  TitleRig rig(SizeOf(state));
  rig.run->PressKey(engine::Key::Return);
  GarageShift* shift = rig.shift;
  shift->State.ClockPaused = true;
  shift->Hud()->OpenPhone();
  rig.run->Frames(3);  // the phone's styles, glass, texts, turned frame, tinted wallpaper and fill tiles made
  SteadyFrames(state, rig);
  state.counters["on_phone"] = shift->Panel == ShiftPanel::Phone && shift->Hud()->app == App::Home ? 1 : 0;
}
BENCHMARK(BM_GaragePhoneHomeFrame)->Apply(EverySize)->Apply(AndTall)->Apply(Repeated);

// The same at the largest text size: above 100 % each paint sizes its texts
// in a dry pass first.
void BM_GaragePhoneHomeFrameLargestText(benchmark::State& state) {
  TitleRig rig(SizeOf(state), 150);
  rig.run->PressKey(engine::Key::Return);
  GarageShift* shift = rig.shift;
  shift->State.ClockPaused = true;
  shift->Hud()->OpenPhone();
  rig.run->Frames(3);
  SteadyFrames(state, rig);
  state.counters["type_scale"] = shift->Hud()->TypeScale();
}
BENCHMARK(BM_GaragePhoneHomeFrameLargestText)
    ->ArgNames({"w", "h"})
    ->Args({1280, 800})
    ->Args({720, 1280})
    ->Apply(Repeated);

// A season whose mail list fills its standing page and more.
Season FullInbox() {
  Season s = Season::New(4242);
  s.EnterGarageCareer();
  s.OpeningCallMade = true;  // the neighbour has rung already: the quote sheet stays in view
  // Mails come with odd numbers: six of today fill the standing page.
  for (std::int32_t id = 101; id <= 111; id += 2) {
    auto j = std::make_unique<Booking>(*s.Jobs.front());
    j->Id = id;
    j->IsPickup = false;
    j->OpeningPickup = false;
    j->Stage = Stage::Offer;
    j->Created = s.Day;
    j->ServiceDay = s.Day + 1;
    j->Client = "Klant " + std::to_string(id);
    s.Jobs.push_back(std::move(j));
  }
  return s;
}

// The busiest office screens of the phone, a full page of the mail list or
// a quote sheet, over the garage, the clock stopped.
struct OfficePhoneRig {
  std::unique_ptr<engine::Headless> run;
  std::unique_ptr<FilePreferences> preferences;
  GarageShift* shift = nullptr;

  OfficePhoneRig(WindowSize size, bool quote) {
    run = std::make_unique<engine::Headless>(Options({}, size));
    run->Engine().CaptureFrames(false);
    preferences = std::make_unique<FilePreferences>(run->DataDir() / "preferences.json");
    WriteSlot(*preferences, FullInbox());
    shift = BuildGarage(run->GetScene(), *preferences);
    run->Frames(2);
    run->PressKey(engine::Key::Return);
    run->PressKey(engine::Key::Space);  // the clock stopped: every frame shows the same
    GarageHud& hud = *shift->Hud();
    hud.OpenPhone();
    hud.Go(App::Mail);
    if (quote) {
      hud.opened = 101;
      hud.requestView = RequestView::Quote;
    }
    run->Frames(3);  // texts, styles and glass made
  }
  ~OfficePhoneRig() { run.reset(); }
  std::uint64_t Created() { return MadeSoFar(*run, *shift); }
  void Count(benchmark::State& state) const {
    state.counters["on_phone"] = shift->Panel == ShiftPanel::Phone ? 1 : 0;
    state.counters["sheet_open"] = shift->Hud()->opened == 101 ? 1 : 0;
  }
};

// The whole steady frame, the garage behind the phone.
void BM_GaragePhoneOfficeFrame(benchmark::State& state) {
  OfficePhoneRig rig(SizeOf(state), state.range(2) != 0);
  SteadyFrames(state, rig);
  rig.Count(state);
}
void MailAndQuote(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h", "quote"});
  for (int quote = 0; quote < 2; ++quote) {
    for (const WindowSize& size : kSizes) b->Args({size.w, size.h, quote});
    b->Args({720, 1280, quote});
  }
}
BENCHMARK(BM_GaragePhoneOfficeFrame)->Apply(MailAndQuote)->Apply(Repeated);

// The beer mat on the planning table with the first morning's agenda (its
// rows, the two that follow and the pager), over the garage, the clock
// stopped: a steady frame with nothing allocated (the rows are made once for
// the minute, the texts into reused buffers).
void BM_GarageTableAgendaFrame(benchmark::State& state) {
  auto run = std::make_unique<engine::Headless>(Options({}, SizeOf(state)));
  run->Engine().CaptureFrames(false);
  auto preferences = std::make_unique<FilePreferences>(run->DataDir() / "preferences.json");
  Season morning = Season::New(4242);
  morning.EnterGarageCareer();
  morning.OpeningCallMade = true;
  WriteSlot(*preferences, morning);
  GarageShift* shift = BuildGarage(run->GetScene(), *preferences);
  run->Frames(2);
  run->PressKey(engine::Key::Return);
  run->PressKey(engine::Key::Space);
  GarageHud& hud = *shift->Hud();
  hud.OpenAgenda();
  run->Frames(3);  // texts, styles, glass and the rows made
  const int builds = hud.AgendaBuilds();
  const std::uint64_t createdBefore = MadeSoFar(*run, *shift);
  CountAllocations(state, bench::CountedSteps(state, [&run] { run->Frames(1); }));
  state.counters["created_in_steady_frames"] = static_cast<double>(MadeSoFar(*run, *shift) - createdBefore);
  state.counters["agenda_rebuilds"] = hud.AgendaBuilds() - builds;
  state.counters["rows"] = static_cast<double>(hud.CurrentAgenda().size());
  state.counters["on_mat"] = shift->Panel == ShiftPanel::Coaster ? 1 : 0;
  run.reset();
}
BENCHMARK(BM_GarageTableAgendaFrame)->Apply(EverySize)->Apply(Repeated);

// A fresh data folder whose slot holds day 3 of a garage season, as `edit` leaves it.
template <class Edit>
void PrepareSlot(const std::filesystem::path& data, Edit edit) {
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  FilePreferences earlier(data / "preferences.json");
  Season s = Season::New(4242);
  s.EnterGarageCareer();
  s.Day = 3;
  edit(s);
  WriteSlot(earlier, s);
}

// Day 3 with its first job out on a production at `step`, one case of each
// article on board; `edit` sets the rest of the job.
template <class Edit>
void PrepareProduction(const std::filesystem::path& data, ProductionStep step, Edit edit) {
  PrepareSlot(data, [&](Season& s) {
    s.WorkMinutes = 100.0f;
    Booking& job = *s.Jobs.front();
    job.IsPickup = false;
    job.Stage = Stage::Away;
    job.Production = step;
    job.Kit = {1, 1, 1};
    job.Loaded = {1, 1, 1};
    edit(job);
  });
}

// The real garage on the prepared slot, entered from the title screen, its
// frames not kept (the screen is not looked at).
struct PlayingRun {
  std::unique_ptr<engine::Headless> run;
  std::unique_ptr<FilePreferences> preferences;
  GarageShift* shift = nullptr;
  std::uint64_t Created() { return MadeSoFar(*run, *shift); }
};
PlayingRun EnterPlay(const std::filesystem::path& data, WindowSize size) {
  PlayingRun out;
  out.run = std::make_unique<engine::Headless>(Options(data, size));
  out.run->Engine().CaptureFrames(false);
  out.preferences = std::make_unique<FilePreferences>(data / "preferences.json");
  out.shift = BuildGarage(out.run->GetScene(), *out.preferences);
  out.run->Frames(2);
  out.run->PressKey(engine::Key::Return);
  return out;
}

// ---- The venue during a show -------------------------------------------------------------

// A concert on its second cue: the singer on the set, the band playing, the
// show's light and the stage lights pulsing, the set-up pieces standing, and
// the mixer open over it with its meters dancing. Every frame draws the whole
// venue and the whole desk anew.
void BM_GarageShowFrame(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "lomberhal-show-bench";
  PrepareProduction(data, ProductionStep::Show, [](Booking& job) {
    job.Operations = 2;
    job.Specialty = 0;
    job.ConcertEncore = false;
    job.Nights = 2;
  });
  PlayingRun playing = EnterPlay(data, SizeOf(state));
  auto& run = playing.run;
  GarageShift* shift = playing.shift;
  Booking* job = shift->State.ActiveProduction();
  const engine::SceneObject* desk = job != nullptr ? shift->SiteTarget(job) : nullptr;
  if (desk != nullptr) {
    shift->walker->Teleport(desk->WorldPosition());
    run->Frames(2);
    run->PressKey(engine::Key::E);
  }
  run->Frames(90);  // the camera settles; texts, styles and glass are made
  const bool show = shift->Panel == ShiftPanel::Mixing && shift->AtVenue() && shift->LiveMusic() != nullptr &&
                    shift->LiveMusic()->IsPlaying() && shift->scene.concertSinger->active;
  if (!show) state.SkipWithError("the show is not on with the mixer open");
  SteadyFrames(state, playing);
  state.counters["show_lights"] = static_cast<double>(shift->scene.showLights.size());
  run.reset();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_GarageShowFrame)->Apply(EverySize)->Apply(Repeated);

// ---- The drive --------------------------------------------------------------------------

// The van on its way out to a venue, standing at the start (0) or with
// cruise on (1): the road scrolling, the lanes, the first barrier ahead, the
// dashboard over it. The route is long enough that the run never arrives.
// Rolling, the distance left changes every kilometre and its new text is
// made once then.
void BM_GarageDriveFrame(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "lomberhal-drive-bench";
  PrepareProduction(data, ProductionStep::Outbound, [](Booking& job) { job.Distance = 400; });
  PlayingRun playing = EnterPlay(data, SizeOf(state));
  auto& run = playing.run;
  GarageShift* shift = playing.shift;
  const bool rolling = state.range(2) != 0;
  if (rolling) run->PressKey(engine::Key::W);  // cruise
  run->Frames(90);                              // the camera settles; texts, styles and glass are made
  const Booking* job = shift->State.ActiveProduction();
  if (job == nullptr || !job->Driving() || shift->Cruise != rolling) state.SkipWithError("the van is not on the road");
  SteadyFrames(state, playing);
  job = shift->State.ActiveProduction();
  state.counters["still_driving"] = job != nullptr && job->Driving() ? 1 : 0;
  run.reset();
  std::filesystem::remove_all(data);
}
void StandingAndCruising(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h", "cruise"});
  for (int cruise = 0; cruise < 2; ++cruise)
    for (const WindowSize& size : kSizes) b->Args({size.w, size.h, cruise});
}
BENCHMARK(BM_GarageDriveFrame)->Apply(StandingAndCruising)->Apply(Repeated);

// The band loop made from its sixteen notes at once: 148 176 samples. The
// game makes it a note a frame from start-up on; garage_hitch_bench.cpp
// times the first cue.
void BM_GarageBandLoopSynthesis(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BandLoop::Synthesise());
}
BENCHMARK(BM_GarageBandLoopSynthesis)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// ---- The pickup counter ----------------------------------------------------------------------

// Day 3 at 09:00: a customer with a trailer stands at the counter with a
// return of four cases, the first speaker just tested sound, the player
// behind the counter and the inspection panel open over the garage. The
// clock stands still and the read-out has frozen, so every frame shows the same.
struct CounterRig : StillPlay {
  explicit CounterRig(WindowSize size) : StillPlay("lomberhal-counter-bench", ReturnAtTheCounter(), size) {
    shift->walker->Teleport({-5.3f, 0.08f, 0.1f});
    shift->Show(ShiftPanel::Inspection);
    run->Frames(90);  // the camera settles; texts, styles and glass are made
  }
  static Season ReturnAtTheCounter() {
    Season s = Season::New(4242);
    s.EnterGarageCareer();
    s.Day = 3;
    s.WorkMinutes = 60.0f;
    auto job = std::make_unique<Booking>();
    job->Id = s.NextId++;
    job->Title = "Buurtborrel";
    job->Client = "Fenne de Wit";
    job->Kit = {2, 1, 1};
    job->Loaded = {2, 1, 1};
    job->IsPickup = true;
    job->Stage = Stage::Inspection;
    job->Due = 3;
    job->Vehicle = CollectionVehicle::Aanhanger;
    job->DepositReceived = 150;
    job->ConditionTested = true;
    s.Jobs.insert(s.Jobs.begin(), std::move(job));
    return s;
  }
  // The customer and the trailer at the counter, the inspection's verdict on the panel.
  bool Shown() const {
    const PickupBay* bay = shift->pickup;
    return bay != nullptr && bay->AtCounter && bay->vehicle->active && bay->StagedShown() == 4 &&
           shift->Panel == ShiftPanel::Inspection && shift->ReturnAtCounter() != nullptr &&
           shift->ReturnAtCounter()->ConditionTested;
  }
};

void BM_GarageCounterInspection(benchmark::State& state) {
  CounterRig rig(SizeOf(state));
  if (!rig.Shown()) state.SkipWithError("nobody stands at the counter with the panel open");
  SteadyFrames(state, rig);
}
BENCHMARK(BM_GarageCounterInspection)->Apply(EverySize)->Apply(Repeated);

}  // namespace
}  // namespace lomberhal

// ==== Company apps on the phone ====

namespace lomberhal {
namespace {

// The busiest of the company apps, stock and purchasing, open on the wide
// phone over the garage: three article rows with their pictures, counts and
// buy buttons, the specialty button and the cart (nothing allocated, no
// texture made in a steady frame).
void BM_GaragePhoneInventoryFrame(benchmark::State& state) {
  TitleRig rig(SizeOf(state));
  rig.run->PressKey(engine::Key::Return);
  GarageShift& shift = *rig.shift;
  shift.State.ClockPaused = true;  // the picture holds still
  shift.State.HasWarehouse = true;
  shift.State.Broken = {0, 1, 0};
  shift.Hud()->OpenInventory();
  rig.run->Frames(3);
  SteadyFrames(state, rig);
  state.counters["targets"] = static_cast<double>(shift.Hud()->Targets().size());
  state.counters["on_inventory"] = shift.Panel == ShiftPanel::Phone && shift.Hud()->app == App::Inventory ? 1 : 0;
}
BENCHMARK(BM_GaragePhoneInventoryFrame)->Apply(EverySize)->Apply(Repeated);

}  // namespace
}  // namespace lomberhal
// ==== end of the company apps ====

// ==== The season chart ====
#include "garage/hud/garage_hud.h"

namespace lomberhal {
namespace {

// The chart page of the season overview over the garage, the
// season closed after fourteen days of payments, costs, a loan taken and
// paid back: a full history, every day's column, bars and dots drawn, the
// last day's figures below (goal under 11 ms, nothing allocated).
Season FourteenRecordedDays() {
  Season s = Season::New(4242);
  s.EnterGarageCareer();
  for (std::int32_t day = 1; day <= Season::LastDay; ++day) {
    auto job = std::make_unique<Booking>();
    job->Id = s.NextId++;
    job->Title = "Kadeconcert";
    job->Client = "Podium aan de Maas";
    job->Kit = {2, 1, 0};
    job->Loaded = {2, 1, 0};
    job->Stage = Stage::Returned;
    job->Fee = 180 + 45 * (day % 5);
    job->InvoiceSentDay = day;
    job->PaymentDueDay = day + 1;
    s.Jobs.push_back(std::move(job));
    if (day == 4) s.Borrow(std::min(400, s.CreditAvailable()));
    if (day == 10) s.Repay(s.Loan);
    if (day % 4 == 0) s.Buy(day % 3);
    s.EndDay();
  }
  s.Finished = true;
  return s;
}

struct ChartRig : StillPlay {
  explicit ChartRig(WindowSize size) : StillPlay("lomberhal-chart-bench", FourteenRecordedDays(), size) {
    shift->Show(ShiftPanel::Season);
    run->Frames(2);
    run->Wait(0.5);  // past the guard of the tap that opened the panel
    // The pager, as a player taps it: the 40 × 37 button beside "Terug".
    GarageHud& hud = *shift->Hud();
    for (auto it = hud.Targets().rbegin(); it != hud.Targets().rend(); ++it)
      if (it->rect.w == 40 && it->rect.h == 37) {
        const glm::vec2 c{it->rect.x + 20, it->rect.y + 18};
        hud.Tap(c, c);
        break;
      }
    run->Frames(90);  // the camera settles; texts, styles and glass are made
  }
  // The chart page: one tap target per day of the season.
  bool Shown() const {
    std::size_t days = 0;
    for (const GarageHud::Target& t : shift->Hud()->Targets()) days += t.rect.h > 150;
    return shift->Panel == ShiftPanel::Season && shift->State.History.Days.size() == 14 && days == 14;
  }
};

void BM_GarageSeasonChartFrame(benchmark::State& state) {
  ChartRig rig(SizeOf(state));
  if (!rig.Shown()) state.SkipWithError("the chart of fourteen days is not shown");
  SteadyFrames(state, rig);
}
BENCHMARK(BM_GarageSeasonChartFrame)->Apply(EverySize)->Apply(Repeated);

}  // namespace
}  // namespace lomberhal

// ==== The player's settings and the key help ====
namespace lomberhal {
namespace {

// Instellingen on its second page (full screen, volume, mute, text size,
// "Toetsen") with the key help of the phone over it, on the wide phone over
// the garage (nothing allocated, no texture made in a steady frame).
void BM_GarageSettingsKeyHelpFrame(benchmark::State& state) {
  TitleRig rig(SizeOf(state));
  rig.run->PressKey(engine::Key::Return);
  GarageShift& shift = *rig.shift;
  shift.State.ClockPaused = true;  // the picture holds still
  GarageHud& hud = *shift.Hud();
  hud.OpenPhone();
  hud.Go(App::Settings);
  hud.page = 1;
  rig.run->PressKey(engine::Key::F1);
  rig.run->Frames(3);
  SteadyFrames(state, rig);
  state.counters["key_help_over_settings"] = hud.KeyHelpShown() && hud.app == App::Settings && hud.page == 1 ? 1 : 0;
}
BENCHMARK(BM_GarageSettingsKeyHelpFrame)->Apply(EverySize)->Apply(Repeated);

}  // namespace
}  // namespace lomberhal
// ==== end of the player's settings ====
