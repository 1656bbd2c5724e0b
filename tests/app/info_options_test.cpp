// "--help" and "--version" of the game program: said on standard output and
// done, without a display, a window or a data folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/command_line.h"
#include "engine/version.h"
#include "common/temp_folder.h"

namespace lomberhal::testing {
namespace {

#ifdef LOMBERHAL_GAME

struct Said {
  std::string out;
  int status = -1;
};

// Runs the game with `options` and no display, in an empty home.
Said RunGame(const std::string& options, const std::filesystem::path& home) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY HOME='" + home.string() +
                              "' XDG_DATA_HOME='" + (home / "data").string() + "' '" + LOMBERHAL_GAME +
                              "' " + options + " 2>/dev/null";
  Said said;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return said;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) said.out += buffer;
  said.status = ::pclose(pipe);
  return said;
}

TEST(InfoOptions, TheGameSaysItsVersionAndUsageAndStops) {
  struct Case {
    const char* options;
    std::string expected;
  };
  const Case cases[] = {
      {"--version", app::VersionText(engine::VersionText())},
      {"--help", app::HelpText()},
      {"-h", app::HelpText()},
      {"--scene desk --version", app::VersionText(engine::VersionText())},
  };
  for (const Case& c : cases) {
    TempFolder home("lomberhal-info-home");
    const Said said = RunGame(c.options, home.Path());
    EXPECT_EQ(said.status, 0) << c.options;
    EXPECT_EQ(said.out, c.expected) << c.options;
    // Only said: no data folder was made for a game that did not start.
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "data")) << c.options;
  }
  EXPECT_EQ(app::VersionText(engine::VersionText()).rfind("Lomberhal ", 0), 0u);
}

#endif

}  // namespace
}  // namespace lomberhal::testing
