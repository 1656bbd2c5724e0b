// Where the game keeps its files: the persistent data directory (command
// line "--data-dir DIR", else the platform's per-user folder) and the assets.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace lomberhal::engine {

struct AppPaths {
  std::filesystem::path dataDir;  // empty: no folder to save in
  std::filesystem::path assetsDir;
  std::string dataDirProblem;     // why dataDir is empty, for the error output

  // The per-user folder "Lomberhal/Tourbrix Zorvan" of the platform (created).
  // Empty when the platform's rule gives no folder that can be made, never
  // the working directory: the game then plays without saving, and
  // `problem` (when given) says why.
  static std::filesystem::path DefaultDataDir(std::string* problem = nullptr);
  // The assets found from the program's own folder: "assets" beside it, else
  // share/lomberhal of the prefix it is installed in; the source tree's
  // assets folder only for programs of the build tree.
  static std::filesystem::path DefaultAssetsDir();
  // Defaults, then "--data-dir DIR" and "--assets DIR" from the arguments.
  static AppPaths FromArguments(std::span<char* const> args);
};

// The renderer probe (engine/renderer_choice.h): for the build tree's
// programs the one the build made, else "lomberhal_renderer_probe" beside
// the program or in libexec/lomberhal of its prefix. Empty when there is
// none, or on a platform without it.
std::filesystem::path RendererProbeProgram();

// The value after `option` in the arguments ("--scene desk"), or `fallback`.
std::string OptionValue(std::span<char* const> args, std::string_view option, std::string fallback = {});

}  // namespace lomberhal::engine
