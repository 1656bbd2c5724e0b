// The data and assets folders, from the platform and the command line.
#include "engine/app_paths.h"

#include <SDL.h>

#include <system_error>

#ifndef LOMBERHAL_SOURCE_ASSETS
#define LOMBERHAL_SOURCE_ASSETS "assets"
#endif

namespace lomberhal::engine {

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
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path p = std::filesystem::path(base) / "assets";
    SDL_free(base);
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) return p;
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
