// lomberhal_driver: runs a scene headless (offscreen video, software renderer,
// dummy audio, fake clock, fixed window) and plays a script of input on it.
//
//   lomberhal_driver [--scene desk] [--size 1280x800] [--data-dir DIR]
//                    [--out DIR] SCRIPT        (SCRIPT "-" reads standard input)
//
// The script format is described in src/engine/headless.h and README.md.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <sstream>
#include <string>

#include "app/scenes.h"
#include "engine/headless.h"

int main(int argc, char** argv) {
  using namespace lomberhal;
  const std::span<char* const> args(argv, static_cast<std::size_t>(argc));
  std::string scriptPath;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string a = args[i];
    if (a == "--help" || a == "-h") {
      std::puts("lomberhal_driver [--scene desk] [--size WxH] [--data-dir DIR] [--out DIR] SCRIPT|-");
      return 0;
    }
    if (a.rfind("--", 0) == 0) {
      ++i;  // every option takes a value
    } else {
      scriptPath = a;
    }
  }
  if (scriptPath.empty()) {
    std::fputs("lomberhal_driver: no script given (use - for standard input)\n", stderr);
    return 2;
  }
  std::string script;
  if (scriptPath == "-") {
    script.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "lomberhal_driver: cannot read %s\n", scriptPath.c_str());
      return 2;
    }
    script.assign(std::istreambuf_iterator<char>(in), {});
  }

  engine::HeadlessOptions options;
  const std::string size = engine::OptionValue(args, "--size", "1280x800");
  if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
      options.height < 1 || options.width > 8192 || options.height > 8192) {
    std::fprintf(stderr, "lomberhal_driver: --size wants WIDTHxHEIGHT, got %s\n", size.c_str());
    return 2;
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
    engine::Headless run(options);
    const std::string problem = app::LoadScene(run.Engine(), engine::OptionValue(args, "--scene", "garage"));
    if (!problem.empty()) {
      std::fprintf(stderr, "lomberhal_driver: %s\n", problem.c_str());
      return 2;
    }
    const std::string failure = engine::RunScript(run, script, engine::OptionValue(args, "--out", "."));
    if (!failure.empty()) {
      std::fprintf(stderr, "lomberhal_driver: %s\n", failure.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lomberhal_driver: %s\n", e.what());
    return 1;
  }
  return 0;
}
