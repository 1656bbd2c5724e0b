// Where the game keeps its files: the persistent data directory (command
// line "--data-dir DIR", else the platform's per-user folder) and the assets.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace lomberhal::engine {

struct AppPaths {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;

  // The per-user folder "Lomberhal/Tourbrix Zorvan" of the platform (created);
  // the working directory when the platform gives none.
  static std::filesystem::path DefaultDataDir();
  // The assets found from the program's own folder: "assets" beside it, else
  // share/lomberhal of the prefix it is installed in; the source tree's
  // assets folder only for programs of the build tree.
  static std::filesystem::path DefaultAssetsDir();
  // Defaults, then "--data-dir DIR" and "--assets DIR" from the arguments.
  static AppPaths FromArguments(std::span<char* const> args);
};

// The value after `option` in the arguments ("--scene desk"), or `fallback`.
std::string OptionValue(std::span<char* const> args, std::string_view option, std::string fallback = {});

}  // namespace lomberhal::engine
