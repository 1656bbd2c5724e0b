// The data and assets folders, from the platform and the command line.
#include "engine/app_paths.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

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

#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
// The desktop's rule for per-user data: $XDG_DATA_HOME when it names an
// absolute path, else $HOME/.local/share; the second also when the folder
// cannot be made under the first (XDG_DATA_HOME naming a file, say). A
// relative path in either is no rule at all: it would depend on where the
// game was started from.
std::filesystem::path DesktopDataDir(std::string& problem) {
  std::vector<std::string> reasons;
  std::vector<std::pair<const char*, std::filesystem::path>> bases;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg == '/')
    bases.emplace_back("XDG_DATA_HOME", xdg);
  else if (xdg != nullptr && *xdg != '\0')
    reasons.emplace_back("XDG_DATA_HOME is not an absolute path");
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/')
    bases.emplace_back("HOME", std::filesystem::path(home) / ".local" / "share");
  else
    reasons.emplace_back(home == nullptr ? "HOME is not set" : "HOME is not an absolute path");
  for (const auto& [name, base] : bases) {
    const std::filesystem::path dir = base / "Lomberhal" / "Tourbrix Zorvan";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!ec && IsFolder(dir)) return dir;
    reasons.push_back(dir.string() + " (from " + name + ") cannot be made" + (ec ? ": " + ec.message() : ""));
  }
  for (const std::string& reason : reasons) problem += (problem.empty() ? "" : "; ") + reason;
  return {};
}
#endif

}  // namespace

std::filesystem::path AppPaths::DefaultDataDir(std::string* problem) {
  std::string why;
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  std::filesystem::path dir = DesktopDataDir(why);
#else
  std::filesystem::path dir;
  if (char* pref = SDL_GetPrefPath("Lomberhal", "Tourbrix Zorvan")) {
    dir = pref;
    SDL_free(pref);
  } else {
    why = SDL_GetError();
  }
#endif
  if (dir.empty() && problem != nullptr) *problem = why.empty() ? "the system names no data folder" : why;
  return dir;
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

std::filesystem::path RendererProbeProgram() {
#ifdef LOMBERHAL_BUILT_RENDERER_PROBE
  std::filesystem::path program;
  if (char* base = SDL_GetBasePath()) {
    program = base;
    SDL_free(base);
  }
  if (program.empty()) return {};
  if (InBuildTree(program)) return LOMBERHAL_BUILT_RENDERER_PROBE;
  for (const char* candidate : {"lomberhal_renderer_probe", "../libexec/lomberhal/lomberhal_renderer_probe"}) {
    const std::filesystem::path p = (program / candidate).lexically_normal();
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
#endif
  return {};
}

std::string OptionValue(std::span<char* const> args, std::string_view option, std::string fallback) {
  for (std::size_t i = 1; i + 1 < args.size(); ++i)
    if (args[i] && option == args[i] && args[i + 1]) return args[i + 1];
  return fallback;
}

AppPaths AppPaths::FromArguments(std::span<char* const> args) {
  AppPaths paths;
  const std::string data = OptionValue(args, "--data-dir");
  paths.dataDir = data.empty() ? DefaultDataDir(&paths.dataDirProblem) : std::filesystem::path(data);
  const std::string assets = OptionValue(args, "--assets");
  paths.assetsDir = assets.empty() ? DefaultAssetsDir() : std::filesystem::path(assets);
  return paths;
}

}  // namespace lomberhal::engine
