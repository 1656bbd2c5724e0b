// A whole start of the garage as its own process, for the start benchmark:
// the offscreen window on the software renderer, the garage scene with its
// controller, the season read from the data folder's slot, the overlay
// made and the first title frame drawn and presented. Then one byte goes
// down the pipe the benchmark gave, so that it can stop its clock there,
// before this process tears down.
//
//   lomberhal_start_probe DATA_DIR PIPE_FD
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/headless.h"
#include "garage/world/garage_binding.h"
#include "garage/world/garage_shift.h"
#include "store/garage_slot.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DATA_DIR PIPE_FD\n", argv[0]);
    return 2;
  }
  const int fd = std::atoi(argv[2]);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  lomberhal::engine::HeadlessOptions options{1280, 800};
  options.paths.dataDir = argv[1];
  auto run = std::make_unique<lomberhal::engine::Headless>(options);
  run->Engine().CaptureFrames(false);  // the game never reads its frames back
  lomberhal::FilePreferences preferences(std::filesystem::path(argv[1]) / "preferences.json");
  lomberhal::GarageShift* shift = lomberhal::BuildGarage(run->GetScene(), preferences);
  run->Frames(1);
  const char seen = shift->OnTitle() && shift->State.Seed != 0 ? '1' : '0';
  if (write(fd, &seen, 1) != 1) return 1;
  close(fd);
  run.reset();
  return seen == '1' ? 0 : 1;
}
