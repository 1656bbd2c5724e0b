// The update checker on the title screen: a second of frames at 60 per
// second, polling a plug-in that is downloading (so the status line with its
// percentage changes at every poll).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "updates/game_updates.h"

namespace lomberhal {
namespace {

class DownloadingPlugin final : public UpdatePlugin {
 public:
  void check() override {}
  void advance() override { percent_ = (percent_ + 1) % 101; }
  void action() override {}
  std::string phase() override { return "download"; }
  std::string versionName() override { return "2.4.1"; }
  int percent() override { return percent_; }

 private:
  int percent_ = 0;
};

class DownloadingBridge final : public UpdateBridge {
 public:
  std::unique_ptr<UpdatePlugin> Connect() override { return std::make_unique<DownloadingPlugin>(); }
};

void BM_TitleSecondOfFrames(benchmark::State& state) {
  GameUpdates updates(std::make_unique<DownloadingBridge>());
  updates.Start(0.0);
  double now = 0.0;
  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) {
      now += 1.0 / 60.0;
      updates.Poll(now, true);
      benchmark::DoNotOptimize(updates.StatusText().data());
      benchmark::DoNotOptimize(updates.CanEnter(now));
    }
  }
  state.counters["progress"] = updates.Progress();
}
BENCHMARK(BM_TitleSecondOfFrames);

}  // namespace
}  // namespace lomberhal
