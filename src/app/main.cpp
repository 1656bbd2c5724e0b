// The game's launcher: "lomberhal [--scene desk|garage] [--data-dir DIR]"; the garage
// unless told otherwise.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

#include "app/scenes.h"
#include "engine/app_paths.h"
#include "engine/display.h"
#include "engine/runtime.h"

namespace {

// Without a screen the game would run unseen until killed: say so and stop.
bool DisplayOrSay() {
  if (lomberhal::engine::DisplayAvailable()) return true;
  std::fputs(
      "lomberhal: Geen beeldscherm gevonden; start het spel in een grafische sessie of met xvfb-run. / "
      "No display found; start the game in a graphical session or with xvfb-run.\n",
      stderr);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lomberhal;
  const std::span<char* const> args(argv, static_cast<std::size_t>(argc));
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string a = args[i];
    if (a == "--help" || a == "-h") {
      std::puts("lomberhal [--scene desk|garage] [--data-dir DIR] [--assets DIR]");
      return 0;
    }
  }
  if (!DisplayOrSay()) return 1;
  try {
    engine::RuntimeOptions options;
    options.paths = engine::AppPaths::FromArguments(args);
    if (options.paths.dataDir.empty()) {
      // Never a silent stand-in folder: the game plays, shows its save
      // warning, and the reason is here.
      std::fprintf(stderr,
                   "lomberhal: Geen map om de voortgang in op te slaan (%s); het spel speelt zonder opslaan. / "
                   "No folder to save the game in (%s); playing without saving.\n",
                   options.paths.dataDirProblem.c_str(), options.paths.dataDirProblem.c_str());
    }
    std::error_code ec;
    if (!options.paths.dataDir.empty()) std::filesystem::create_directories(options.paths.dataDir, ec);
    // Made before the runtime: the scene's behaviours use it until they are destroyed.
    const auto preferences = app::OpenPreferences(options.paths.dataDir);
    engine::Runtime runtime(options);
    const std::string problem = app::LoadScene(
        runtime, engine::OptionValue(args, "--scene", std::string(app::kDefaultScene)), *preferences);
    if (!problem.empty()) {
      std::fprintf(stderr, "lomberhal: %s\n", problem.c_str());
      return 2;
    }
    runtime.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lomberhal: %s\n", e.what());
    return 1;
  }
  return 0;
}
