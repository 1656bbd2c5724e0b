// The desk board's cost per GUI pass on the software renderer at 1280 × 800:
// a repaint and a click pass of the busiest board (a full bookings list, the
// packing list open over it), the repaint of each tab, and a whole frame of
// the desk host. Every steady pass also says what it allocated.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_count.h"
#include "desk/depot_game.h"
#include "desk/desk.h"
#include "desk/engine_surface.h"
#include "engine/headless.h"
#include "engine/runtime.h"

namespace lomberhal {
namespace {

Season BusySeason() {
  Season game = Season::New(424242);
  // Nine jobs of today on the board: three pages, the first one full.
  for (int i = 0; i < 6; ++i) {
    auto job = std::make_unique<Booking>();
    job->Id = game.NextId++;
    job->Created = game.Day;
    job->Title = "Bedrijfsfeest aan de kade " + std::to_string(i);
    job->Place = "Schiedam";
    job->Client = "West Events";
    job->Brief =
        "Voor onze dj zoeken we geluid en licht in de kleine zaal. Sturen jullie ons een prijs inclusief "
        "bediening?";
    job->Kit = {1, 1, 1};
    job->Distance = 21;
    job->Fee = 480;
    job->Nights = 2;
    game.Jobs.push_back(std::move(job));
  }
  game.Jobs[0]->Stage = Stage::Booked;  // its packing list is open
  game.Jobs[0]->Loaded = {1, 0, 0};
  for (int i = 0; i < 30; ++i)
    game.Log("Een regel van het bedrijfsjournaal, nummer " + std::to_string(i) + ".");
  return game;
}

struct DeskRig {
  explicit DeskRig(bool openPackingList = true) {
    engine::HeadlessOptions options;
    options.width = 1280;
    options.height = 800;
    run = std::make_unique<engine::Headless>(options);
    host = DepotGame::EnsureDesk(run->GetScene());
    run->Frames(2);
    engine::Runtime& rt = run->Engine();
    surface = std::make_unique<EngineSurface>(rt.GetGui(), rt.Fonts(), rt.GetResources());
    desk = std::make_unique<Desk>(BusySeason());
    if (openPackingList) desk->Draw(*surface, 1038, 667, true, 1.0);  // "Flightcases inpakken"
  }
  engine::Gui& Gui() { return run->Engine().GetGui(); }
  // One repaint of the board as the host makes it, drawn to the end.
  void Repaint(float x, float y, double seconds) {
    engine::GuiEvent repaint;
    Gui().BeginPass(repaint);
    surface->Painting = true;
    desk->Draw(*surface, x, y, false, seconds);
    surface->Painting = false;
    Gui().EndPass();
    SDL_RenderFlush(Gui().Renderer());  // the drawing itself, not just its queue
  }

  std::unique_ptr<engine::Headless> run;
  DepotGame* host = nullptr;
  std::unique_ptr<EngineSurface> surface;
  std::unique_ptr<Desk> desk;
};

// Steady repaints at (x, y): the first ones make the styles, colours and
// texts; from then on the board is drawn as the player leaves it.
void SteadyRepaints(benchmark::State& state, DeskRig& rig, float x, float y) {
  double t = 2.0;
  for (int i = 0; i < 3; ++i) rig.Repaint(x, y, t += 0.02);
  const std::uint64_t newsBefore = bench::AllocationCount();
  for (auto _ : state) rig.Repaint(x, y, t += 0.02);
  state.counters["news_per_frame"] =
      static_cast<double>(bench::AllocationCount() - newsBefore) / static_cast<double>(state.iterations());
  state.counters["styles"] = static_cast<double>(rig.surface->StyleCount());
  state.counters["colours"] = static_cast<double>(rig.surface->ColorCount());
}

// The busiest board: a full page of bookings with the packing list open over it.
void BM_DeskRepaintPass(benchmark::State& state) {
  DeskRig rig;
  if (rig.desk->Modal() != "pack") state.SkipWithError("the packing list did not open");
  SteadyRepaints(state, rig, 900, 351);
}
BENCHMARK(BM_DeskRepaintPass)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Each tab of the busy season without a dialog: "Loods", "Materieel", and
// "Seizoen" with the journal's thirty lines; the pointer over a booking row.
void BM_DeskTabRepaint(benchmark::State& state) {
  DeskRig rig(false);
  const int tab = static_cast<int>(state.range(0));
  rig.Repaint(-1, -1, 1.0);
  rig.desk->Draw(*rig.surface, 26 + 112 * tab + 50, 760, true, 1.0);  // the tab's button in the footer
  if (rig.desk->Tab() != tab) state.SkipWithError("the tab did not open");
  SteadyRepaints(state, rig, 900, 240);
}
BENCHMARK(BM_DeskTabRepaint)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The "Seizoen" tab's chart page over a season closed after fourteen days
// with a loan taken and paid back: every day's column, bars and dots, the
// last day's figures (nothing allocated in a steady repaint).
void BM_DeskSeasonChartRepaint(benchmark::State& state) {
  DeskRig rig(false);
  Season game = BusySeason();
  game.Income = 3000;
  for (int day = 1; day <= Season::LastDay; ++day) {
    if (day == 4) game.Borrow(600);
    if (day == 10) game.Repay(game.Loan);
    if (day % 3 == 0) game.Buy(day % 3);
    game.EndDay();
  }
  game.Finished = false;  // no result dialog over the board
  *rig.desk = Desk(std::move(game));
  rig.Repaint(-1, -1, 1.0);
  rig.desk->Draw(*rig.surface, 26 + 112 * 2 + 50, 760, true, 1.0);  // "Seizoen"
  rig.desk->Draw(*rig.surface, 672, 135, true, 2.0);                // "Verloop per dag  ›"
  if (rig.desk->Tab() != 2 || rig.desk->Game.History.Days.size() != 14)
    state.SkipWithError("the chart of fourteen days is not shown");
  SteadyRepaints(state, rig, 400, 300);
}
BENCHMARK(BM_DeskSeasonChartRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DeskClickPass(benchmark::State& state) {
  DeskRig rig;
  engine::GuiEvent release;
  release.type = engine::GuiEventType::MouseUp;
  double t = 2.0;
  const std::uint64_t newsBefore = bench::AllocationCount();
  for (auto _ : state) {
    // A click on the dialog card between its controls: the whole layout runs, nothing is hit.
    rig.Gui().BeginPass(release);
    rig.desk->Draw(*rig.surface, 640, 530, true, t += 0.02);
    rig.Gui().EndPass();
  }
  state.counters["news_per_frame"] =
      static_cast<double>(bench::AllocationCount() - newsBefore) / static_cast<double>(state.iterations());
  if (rig.desk->Modal() != "pack") state.SkipWithError("the click changed the board");
}
BENCHMARK(BM_DeskClickPass)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A whole frame of the desk host as the player sees it (clear, repaint, present, read-back).
// The host shows the plain board of a new season.
void BM_DeskHostFrame(benchmark::State& state) {
  DeskRig rig;
  rig.run->Frames(3);
  const std::uint64_t newsBefore = bench::AllocationCount();
  for (auto _ : state) rig.run->Frames(1);
  state.counters["news_per_frame"] =
      static_cast<double>(bench::AllocationCount() - newsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DeskHostFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace lomberhal
