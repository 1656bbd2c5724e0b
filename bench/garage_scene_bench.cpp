// The garage scene at its busiest as a 1280 × 800 frame on the software
// renderer: the expanded garage, the player with cart and cases, crew and
// staff, the van turning out of its bay, a customer with a trailer at the
// counter and a car passing on the street. Each frame the traffic drives on
// and the player's legs swing, as in play. The frame is the 3D part alone
// (no overlay); what a steady frame allocates is counted too.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "../tests/garage/garage_scene_poses.h"
#include "allocation_count.h"
#include "engine/camera.h"
#include "engine/headless.h"
#include "engine/rotation.h"
#include "garage/world/garage_scene.h"
#include "garage/world/garage_scene_points.h"

namespace lomberhal {
namespace {

namespace pts = garage_points;

struct GarageRig {
  explicit GarageRig(bool overview) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    run = std::make_unique<engine::Headless>(engine::HeadlessOptions{1280, 800});
    run->Engine().CaptureFrames(false);  // the game never reads its frames back
    garage = BuildGarageScene(run->GetScene());
    const glm::vec3 arm = garage.overview->Position() - garage.walker->Owner()->WorldPosition();
    testing_support::PoseBusyStreet(garage);
    const float aspect = 1280.0f / 800.0f;
    auto size = [aspect](const pts::CameraSize& s) { return std::max(s.least, s.span / std::max(aspect, s.aspectFloor)); };
    if (overview) {
      garage.overview->size = size(pts::kOverviewExpanded);
      garage.overview->SetPosition(pts::kOverviewFocusExpanded - garage.overview->Forward() * pts::kCameraDistance);
    } else {
      garage.overview->size = size(pts::kFollow);
      garage.overview->SetPosition(garage.walker->Owner()->WorldPosition() + arm);
    }
    // One round of the traffic loop grows the buffers to the most they hold:
    // from here on every frame is steady.
    for (float x = 0.0f; x < pts::kTrafficLoop; x += 1.0f) {
      garage.traffic->position.x = pts::kTrafficStart.x + x;
      run->Frames(1);
    }
  }
  void Step() {
    time += 1.0f / 45.0f;
    garage.traffic->position.x =
        pts::kTrafficStart.x + std::fmod(pts::kTrafficSpeed * time + 28.0f, pts::kTrafficLoop);
    const float swing = 25.0f * std::sin(12.0f * time);
    garage.leftLeg->rotation = engine::Euler(swing, 0.0f);
    garage.rightLeg->rotation = engine::Euler(-swing, 0.0f);
    run->Frames(1);
  }
  std::unique_ptr<engine::Headless> run;
  GarageScene garage;
  float time = 0.0f;
};

void RunGarage(benchmark::State& state, bool overview) {
  GarageRig rig(overview);
  const bench::Allocations made = bench::CountedSteps(state, [&rig] { rig.Step(); });
  const double frames = static_cast<double>(state.iterations());
  state.counters["news_per_frame"] = static_cast<double>(made.news) / frames;
  state.counters["mallocs_per_frame"] = static_cast<double>(made.mallocs) / frames;
}

// Following the player at the dock, as the street view mostly shows it.
void BM_GarageSceneFollow(benchmark::State& state) { RunGarage(state, false); }
BENCHMARK(BM_GarageSceneFollow)->Unit(benchmark::kMillisecond);

// The whole expanded garage, house and street at once.
void BM_GarageSceneOverview(benchmark::State& state) { RunGarage(state, true); }
BENCHMARK(BM_GarageSceneOverview)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lomberhal
