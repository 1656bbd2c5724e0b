// The game's command line: what a start asks for, read in one place.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes.h"
#include "engine/version.h"

namespace lomberhal::app {
namespace {

GameCommand Read(std::vector<std::string> words) {
  words.insert(words.begin(), "lomberhal");
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  return ReadGameCommand(argv);
}

TEST(GameCommandLine, ReadsWhatTheStartAsksFor) {
  struct Case {
    std::vector<std::string> words;
    GameCommand::Action action;
    std::string scene;
  };
  const Case cases[] = {
      {{}, GameCommand::Action::Play, std::string(kDefaultScene)},
      {{"--scene", "desk"}, GameCommand::Action::Play, "desk"},
      {{"--data-dir", "x", "--scene", "garage"}, GameCommand::Action::Play, "garage"},
      {{"--help"}, GameCommand::Action::Help, std::string(kDefaultScene)},
      {{"-h", "--version"}, GameCommand::Action::Help, std::string(kDefaultScene)},
      {{"--scene", "desk", "--version"}, GameCommand::Action::Version, "desk"},
      {{"--version", "--help"}, GameCommand::Action::Version, std::string(kDefaultScene)},
      // A folder named like an option is still the folder.
      {{"--data-dir", "--scene"}, GameCommand::Action::Play, std::string(kDefaultScene)},
  };
  for (const Case& c : cases) {
    const GameCommand command = Read(c.words);
    std::string said;
    for (const std::string& w : c.words) said += w + " ";
    EXPECT_EQ(command.action, c.action) << said;
    EXPECT_EQ(command.scene, c.scene) << said;
  }
}

TEST(GameCommandLine, SaysItsUsageAndVersion) {
  const std::string usage = UsageText();
  for (const char* option : {"--scene", "--data-dir", "--assets", "--version"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  EXPECT_EQ(VersionLine(), "Lomberhal " + std::string(engine::VersionText()) + "\n");
}

}  // namespace
}  // namespace lomberhal::app
