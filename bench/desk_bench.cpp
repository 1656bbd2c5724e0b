// The desk board's cost per GUI pass on the software renderer at 1280 × 800:
// a repaint and a click pass of the busiest board (a full bookings list, the
// packing list open over it), and a whole frame of the desk host.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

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
  DeskRig() {
    engine::HeadlessOptions options;
    options.width = 1280;
    options.height = 800;
    run = std::make_unique<engine::Headless>(options);
    host = DepotGame::EnsureDesk(run->GetScene());
    run->Frames(2);
    engine::Runtime& rt = run->Engine();
    surface = std::make_unique<EngineSurface>(rt.GetGui(), rt.Fonts(), rt.GetResources());
    desk = std::make_unique<Desk>(BusySeason());
    desk->Draw(*surface, 1038, 667, true, 1.0);  // "Flightcases inpakken": the packing list opens
  }
  engine::Gui& Gui() { return run->Engine().GetGui(); }

  std::unique_ptr<engine::Headless> run;
  DepotGame* host = nullptr;
  std::unique_ptr<EngineSurface> surface;
  std::unique_ptr<Desk> desk;
};

void BM_DeskRepaintPass(benchmark::State& state) {
  DeskRig rig;
  if (rig.desk->Modal() != "pack") state.SkipWithError("the packing list did not open");
  engine::GuiEvent repaint;
  double t = 2.0;
  for (auto _ : state) {
    rig.Gui().BeginPass(repaint);
    rig.surface->Painting = true;
    rig.desk->Draw(*rig.surface, 900, 351, false, t += 0.02);
    rig.surface->Painting = false;
    rig.Gui().EndPass();
    SDL_RenderFlush(rig.Gui().Renderer());  // the drawing itself, not just its queue
  }
  state.counters["styles"] = static_cast<double>(rig.surface->StyleCount());
  state.counters["colours"] = static_cast<double>(rig.surface->ColorCount());
}
BENCHMARK(BM_DeskRepaintPass)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DeskClickPass(benchmark::State& state) {
  DeskRig rig;
  engine::GuiEvent release;
  release.type = engine::GuiEventType::MouseUp;
  double t = 2.0;
  for (auto _ : state) {
    // A click on the dialog card between its controls: the whole layout runs, nothing is hit.
    rig.Gui().BeginPass(release);
    rig.desk->Draw(*rig.surface, 640, 530, true, t += 0.02);
    rig.Gui().EndPass();
  }
  if (rig.desk->Modal() != "pack") state.SkipWithError("the click changed the board");
}
BENCHMARK(BM_DeskClickPass)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A whole frame of the desk host as the player sees it (clear, repaint, present, read-back).
void BM_DeskHostFrame(benchmark::State& state) {
  DeskRig rig;
  for (auto _ : state) rig.run->Frames(1);
}
BENCHMARK(BM_DeskHostFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace lomberhal
