// The data and assets folders, from the platform and the command line.
#include "engine/app_paths.h"

#include <SDL.h>

#include <system_error>

#ifndef LOMBERHAL_SOURCE_ASSETS
#define LOMBERHAL_SOURCE_ASSETS "assets"
#endif
#ifndef LOMBERHAL_BUILD_ROOT
#define LOMBERHAL_BUILD_ROOT ""
#endif

namespace lomberhal::engine {

namespace {

bool IsFolder(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_directory(p, ec);
}

// Whether `program` lies in the build tree, whose programs play with the
// source tree's assets. An installed copy never does, so it cannot pick up
// the pictures of a checkout that happens to be on the same machine.
bool InBuildTree(const std::filesystem::path& program) {
  const std::filesystem::path root = std::filesystem::path(LOMBERHAL_BUILD_ROOT).lexically_normal();
  if (root.empty()) return false;
  const std::filesystem::path rel = program.lexically_normal().lexically_relative(root);
  return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

std::filesystem::path AppPaths::DefaultDataDir() {
  if (char* pref = SDL_GetPrefPath("Lomberhal", "Tourbrix Zorvan")) {
    std::filesystem::path p(pref);
    SDL_free(pref);
    return p;
  }
  std::error_code ec;
  return std::filesystem::current_path(ec);
}

std::filesystem::path AppPaths::DefaultAssetsDir() {
  std::filesystem::path program;
  if (char* base = SDL_GetBasePath()) {
    program = base;
    SDL_free(base);
  }
  if (!program.empty()) {
    // A Windows folder keeps them beside the program; an installed prefix in
    // share/lomberhal, seen from bin/ or from libexec/lomberhal/.
    for (const char* candidate : {"assets", "../share/lomberhal", "../../share/lomberhal"}) {
      const std::filesystem::path p = (program / candidate).lexically_normal();
      if (IsFolder(p)) return p;
    }
    if (!InBuildTree(program)) return program / "assets";  // missing: every picture shows empty
  }
  return LOMBERHAL_SOURCE_ASSETS;
}

std::string OptionValue(std::span<char* const> args, std::string_view option, std::string fallback) {
  for (std::size_t i = 1; i + 1 < args.size(); ++i)
    if (args[i] && option == args[i] && args[i + 1]) return args[i + 1];
  return fallback;
}

AppPaths AppPaths::FromArguments(std::span<char* const> args) {
  AppPaths paths;
  const std::string data = OptionValue(args, "--data-dir");
  paths.dataDir = data.empty() ? DefaultDataDir() : std::filesystem::path(data);
  const std::string assets = OptionValue(args, "--assets");
  paths.assetsDir = assets.empty() ? DefaultAssetsDir() : std::filesystem::path(assets);
  return paths;
}

}  // namespace lomberhal::engine
