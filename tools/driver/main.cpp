// lomberhal_driver: runs a scene headless (offscreen video, software renderer,
// dummy audio, fake clock, fixed window) and plays a script of input on it.
//
//   lomberhal_driver [OPTIONS] SCRIPT        (SCRIPT "-" reads standard input)
//
// The options are the table below; --help prints it with the script's steps
// and key names (lomberhal::engine::ScriptHelp).
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/scenes.h"
#include "engine/clock.h"
#include "engine/headless.h"
#include "store/season_keeper.h"

namespace {

struct Option {
  std::string_view name, value, help;
};
constexpr Option kOptions[] = {
    {"--scene", "desk|garage", "the scene to play (default garage)"},
    {"--size", "WxH", "window size in pixels (default 1280x800)"},
    {"--data-dir", "DIR", "the game's data folder (default a fresh temporary one, removed afterwards)"},
    {"--assets", "DIR", "the pictures and sounds (default next to the program, else the source tree's)"},
    {"--out", "DIR", "where screenshots go (default .)"},
    {"--utc", "YYYY-MM-DDTHH:MM:SSZ", "the fake clock's UTC time at the start (default 2023-11-14T22:13:20Z)"},
    {"--seed", "N", "every new season of the run comes from seed N (a whole number, 32-bit signed)"},
};

void PrintHelp() {
  std::puts("lomberhal_driver [OPTIONS] SCRIPT   (SCRIPT - reads standard input)");
  for (const Option& o : kOptions) {
    const std::string left = std::string(o.name) + " " + std::string(o.value);
    std::printf("  %-28s %.*s\n", left.c_str(), static_cast<int>(o.help.size()), o.help.data());
  }
  std::printf("  %-28s %s\n", "--help", "this text");
  std::fputs(lomberhal::engine::ScriptHelp().c_str(), stdout);
}

bool Known(std::string_view name) {
  for (const Option& o : kOptions)
    if (o.name == name) return true;
  return false;
}

int Refuse(const std::string& why) {
  std::fprintf(stderr, "lomberhal_driver: %s\n", why.c_str());
  return 2;
}

// A whole number that fits a signed 32-bit value, as the tick count a season
// is seeded from; nothing for any other text.
std::optional<std::int32_t> SeedFromText(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// The run's last line: the fingerprint of the season as the game stored it,
// so that a seed, a script and this line make a bug report.
void PrintSeasonHash(lomberhal::FrontEnd frontEnd, const std::filesystem::path& dataDir,
                     const lomberhal::PreferenceStore& preferences) {
  using namespace lomberhal;
  std::printf("season hash: %s\n", app::StoredSeasonHash(frontEnd, dataDir, preferences).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lomberhal;
  const std::span<char* const> args(argv, static_cast<std::size_t>(argc));
  std::string scriptPath;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string a = args[i];
    if (a == "--help" || a == "-h") {
      PrintHelp();
      return 0;
    }
    if (a.rfind("--", 0) == 0) {
      if (!Known(a)) return Refuse("unknown option " + a + " (see --help)");
      if (i + 1 >= args.size()) return Refuse(a + " needs a value");
      ++i;  // every option takes a value
    } else {
      scriptPath = a;
    }
  }
  if (scriptPath.empty()) return Refuse("no script given (use - for standard input)");
  std::string script;
  if (scriptPath == "-") {
    script.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) return Refuse("cannot read " + scriptPath);
    script.assign(std::istreambuf_iterator<char>(in), {});
  }

  engine::HeadlessOptions options;
  const std::string size = engine::OptionValue(args, "--size", "1280x800");
  if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
      options.height < 1 || options.width > 8192 || options.height > 8192)
    return Refuse("--size wants WIDTHxHEIGHT, got " + size);
  const std::string utc = engine::OptionValue(args, "--utc");
  if (!utc.empty()) {
    const auto ticks = engine::UtcTicksFromText(utc);
    if (!ticks) return Refuse("--utc wants a UTC time as 2026-12-24T13:30:00Z, got " + utc);
    options.utcStart = *ticks;
  }
  const std::string seed = engine::OptionValue(args, "--seed");
  if (!seed.empty()) {
    options.seed = SeedFromText(seed);
    if (!options.seed) return Refuse("--seed wants a whole number from -2147483648 to 2147483647, got " + seed);
  }
  const std::string dataDir = engine::OptionValue(args, "--data-dir");
  if (!dataDir.empty()) {
    options.paths.dataDir = dataDir;
    std::error_code ec;
    std::filesystem::create_directories(options.paths.dataDir, ec);
  }
  const std::string assets = engine::OptionValue(args, "--assets");
  if (!assets.empty()) options.paths.assetsDir = assets;
  try {
    // Declared before the run, so that it outlives the scene that uses it.
    std::unique_ptr<PreferenceStore> preferences;
    engine::Headless run(options);
    preferences = app::OpenPreferences(run.DataDir());
    const std::string scene = engine::OptionValue(args, "--scene", std::string(app::kDefaultScene));
    const std::string problem = app::LoadScene(run.Engine(), scene, *preferences);
    if (!problem.empty()) return Refuse(problem);
    const std::string failure = engine::RunScript(run, script, engine::OptionValue(args, "--out", "."));
    if (!failure.empty()) {
      std::fprintf(stderr, "lomberhal_driver: %s\n", failure.c_str());
      return 1;
    }
    // The script has ended the run, so every save of its quit is in.
    PrintSeasonHash(app::SceneFrontEnd(scene), run.DataDir(), *preferences);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lomberhal_driver: %s\n", e.what());
    return 1;
  }
  return 0;
}
