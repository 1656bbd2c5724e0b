// The launcher's part of a start: the scene by name (the garage unless told
// otherwise) and the preference store it hands to the scene, which lasts
// from one run to the next.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "app/scenes.h"
#include "desk/depot_game.h"
#include "engine/headless.h"
#include "garage/world/garage_shift.h"

namespace lomberhal::app {
namespace {

// Gives a path only and does not create the folder. The process id keeps test processes running
// side by side apart, and the removal clears what an earlier process with the same id may have
// left.
std::filesystem::path FreshFolder(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

// Counts every match instead of stopping at the first, so a scene that made its host twice fails
// the test too.
int DeskHosts(engine::Scene& scene) {
  int n = 0;
  for (const auto& object : scene.Objects()) n += object->Get<DepotGame>() != nullptr ? 1 : 0;
  return n;
}

int GarageControllers(engine::Scene& scene) {
  int n = 0;
  for (const auto& object : scene.Objects()) n += object->Get<GarageShift>() != nullptr ? 1 : 0;
  return n;
}

TEST(LauncherScenes, TheGarageIsTheDefaultAndEachSceneGetsItsOwnFrontEnd) {
  EXPECT_EQ(kDefaultScene, "garage");
  struct Case {
    std::string_view name;
    int desks, garages;
  };
  // Each row also expects zero of the other front end; the third passes the constant itself, so
  // the default name has to load as well.
  for (const Case c : {Case{"desk", 1, 0}, Case{"garage", 0, 1}, Case{kDefaultScene, 0, 1}}) {
    engine::Headless run{engine::HeadlessOptions{320, 200}};
    const auto preferences = OpenPreferences(run.DataDir());
    EXPECT_EQ(LoadScene(run.Engine(), c.name, *preferences), "") << c.name;
    run.Frames(2);
    EXPECT_EQ(DeskHosts(run.GetScene()), c.desks) << c.name;
    EXPECT_EQ(GarageControllers(run.GetScene()), c.garages) << c.name;
  }
}

TEST(LauncherScenes, AnUnknownSceneIsRefusedAndMakesNothing) {
  engine::Headless run{engine::HeadlessOptions{64, 48}};
  const auto preferences = OpenPreferences(run.DataDir());
  // LoadScene reports through its returned text: empty on success, otherwise the message compared
  // here.
  EXPECT_EQ(LoadScene(run.Engine(), "loods", *preferences), "unknown scene \"loods\" (desk, garage)");
  EXPECT_TRUE(run.GetScene().Objects().empty());
}

TEST(LauncherPreferences, LastFromOneRunToTheNextInTheDataFolder) {
  const auto dir = FreshFolder("lomberhal-prefs");
  engine::HeadlessOptions options{8, 8};
  options.paths.dataDir = dir;
  {
    // The block ends this run and its store before the next opens, so the second can only learn
    // the value from the folder.
    engine::Headless run(options);
    const auto preferences = OpenPreferences(run.DataDir());
    preferences->SetInt("Lomberhal.Schermstand", 2);
    EXPECT_TRUE(preferences->Flush());
    preferences->SetInt("Lomberhal.Schermstand", 1);  // never flushed
  }
  {
    // Reading 2 and not 1 shows that neither SetInt nor closing the store writes by itself; only
    // Flush does.
    engine::Headless run(options);
    EXPECT_EQ(OpenPreferences(run.DataDir())->GetInt("Lomberhal.Schermstand"), 2);
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "preferences.json"));  // a run given a folder keeps it
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lomberhal::app
