// The launcher's command line: what each line of arguments asks for, and the
// exits of the real game program for the lines a player may mistype.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game_process.h"

namespace lomberhal::testing {
namespace {

app::Command Read(std::vector<std::string> args) {
  args.insert(args.begin(), "lomberhal");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return app::ReadCommandLine(argv);
}

TEST(CommandLine, EachLineAsksForWhatItSays) {
  using A = app::CommandAction;
  struct Case {
    std::vector<std::string> args;
    A action;
    std::string problemNames;  // part of the refusal
  };
  const Case cases[] = {
      {{}, A::Play, ""},
      {{"--scene", "desk", "--data-dir", "/tmp/x", "--assets", "a"}, A::Play, ""},
      {{"--help"}, A::Help, ""},
      {{"-h"}, A::Help, ""},
      {{"--version"}, A::Version, ""},
      {{"--version", "--help"}, A::Help, ""},
      // A value that looks like an option is still the value it follows.
      {{"--data-dir", "--help"}, A::Play, ""},
      {{"--bogus"}, A::Refuse, "--bogus"},
      {{"--scene", "desk", "extra"}, A::Refuse, "extra"},
      {{"--data-dir"}, A::Refuse, "--data-dir"},
      {{"--data-dir", ""}, A::Refuse, "--data-dir"},
      {{"--help", "--assets"}, A::Refuse, "--assets"},
  };
  for (const Case& c : cases) {
    const app::Command command = Read(c.args);
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    EXPECT_EQ(command.action, c.action) << line;
    if (!c.problemNames.empty()) {
      EXPECT_NE(command.problem.find(c.problemNames), std::string::npos) << line;
    }
  }
}

TEST(CommandLine, HelpAndManualPageListEveryOption) {
  const std::string help = app::HelpText(), page = app::ManualPage("1.2.3");
  for (const app::CommandOption& o : app::kCommandOptions) {
    EXPECT_NE(help.find(o.name), std::string::npos) << o.name;
    EXPECT_NE(help.find(o.help), std::string::npos) << o.name;
    std::string roffName;
    for (const char c : o.name) (c == '-' ? roffName += "\\-" : roffName += c);
    EXPECT_NE(page.find(roffName), std::string::npos) << o.name;
  }
  EXPECT_EQ(page.rfind(".TH LOMBERHAL 6 ", 0), 0u);
  EXPECT_NE(page.find("lomberhal 1.2.3"), std::string::npos);
  EXPECT_EQ(app::VersionText("1.2.3"), "Lomberhal 1.2.3\n");
}

#ifdef LOMBERHAL_GAME

// The real program, with no display at all: a line that plays would stop at
// "no display" with 1, so 0 shows that help and version never open a window.
TEST(CommandLine, TheGameExitsAsItsLineAsks) {
  struct Case {
    std::vector<std::string> args;
    int exit;
    std::string said;  // on the error output
  };
  const Case cases[] = {
      {{"--version"}, 0, ""},
      {{"--help"}, 0, ""},
      {{"--bogus"}, 2, "--bogus"},
      {{"--data-dir"}, 2, "--data-dir"},
      {{}, 1, "Geen beeldscherm"},
  };
  for (const Case& c : cases) {
    GameProcess game(LOMBERHAL_GAME, c.args, NoDisplayEnvironment({}));
    ASSERT_TRUE(game.Started());
    std::string line = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(game.WaitForExit(30), c.exit) << line << ": " << game.Errors();
    if (!c.said.empty()) {
      EXPECT_NE(game.Errors().find(c.said), std::string::npos) << line << ": " << game.Errors();
    }
  }
}

#endif  // LOMBERHAL_GAME

}  // namespace
}  // namespace lomberhal::testing
