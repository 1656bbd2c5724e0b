// The update checker on the garage controller's object, driven by the frame
// loop: it starts on its first frame, polls at the engine's real time (five
// times a second at most), advances the plug-in only with focus, and lets the
// plug-in go when its object is destroyed or the game quits.
#include <gtest/gtest.h>

#include <memory>

#include "engine/headless.h"
#include "garage/world/game_updates_behaviour.h"
#include "updates/scripted_plugin.h"

namespace lomberhal {
namespace {

using testing::PluginScript;
using testing::ScriptedBridge;

class CheckerInTheFrameLoop : public ::testing::Test {
 protected:
  GameUpdatesBehaviour* AddChecker() {
    object = run.GetScene().Create("Garage");
    return object->Add<GameUpdatesBehaviour>(std::make_unique<ScriptedBridge>(script));
  }
  double Now() { return run.Engine().Time().realSeconds; }
  // Whether the plug-in was asked for its phase in that much time.
  bool PolledDuring(double seconds) {
    const int before = script.phases;
    run.Wait(seconds);
    return script.phases > before;
  }

  engine::Headless run{engine::HeadlessOptions{160, 120}};
  PluginScript script;
  engine::SceneObject* object = nullptr;
};

TEST_F(CheckerInTheFrameLoop, StartsOnItsFirstFrameAndPollsAtRealTime) {
  run.Frames(3);
  GameUpdatesBehaviour* checker = AddChecker();
  EXPECT_EQ(script.checks, 0);
  run.Frames(1);
  const double started = Now();
  EXPECT_GT(started, 0.0);
  EXPECT_EQ(script.checks, 1);
  EXPECT_DOUBLE_EQ(checker->Checker().Since(), started);
  EXPECT_EQ(script.phases, 1);  // the first poll runs in the same frame

  // About a second at 45 frames a second: five polls, not forty-five.
  run.Wait(1.0);
  EXPECT_GE(script.phases, 5);
  EXPECT_LE(script.phases, 7);
  EXPECT_EQ(script.advances, script.phases);

  script.phase = "store";
  run.Wait(0.3);
  EXPECT_EQ(checker->Checker().Phase(), "store");
  EXPECT_EQ(checker->Checker().StatusText(), "Versie 2.4.1 is beschikbaar in de store.");
  EXPECT_TRUE(checker->Checker().CanEnter(Now()));
}

TEST_F(CheckerInTheFrameLoop, ThePluginMovesOnOnlyWhileTheGameHasFocus) {
  AddChecker();
  run.Wait(0.5);
  run.FocusLost();
  const int advanced = script.advances;
  EXPECT_TRUE(PolledDuring(1.0));  // still mirrored on the title screen
  EXPECT_EQ(script.advances, advanced);
  run.FocusGained();
  run.Wait(0.5);
  EXPECT_GT(script.advances, advanced);
}

TEST_F(CheckerInTheFrameLoop, EnteringTheGameStopsThePolls) {
  GameUpdatesBehaviour* checker = AddChecker();
  script.phase = "current";
  run.Wait(0.5);
  ASSERT_TRUE(checker->Checker().EnterGame(Now()));
  EXPECT_FALSE(PolledDuring(2.0));
}

TEST_F(CheckerInTheFrameLoop, DestroyingTheObjectReleasesThePlugin) {
  AddChecker();
  run.Frames(2);
  ASSERT_EQ(script.releases, 0);
  run.Engine().DestroyLater(object);
  run.Frames(1);
  EXPECT_EQ(script.releases, 1);
  EXPECT_FALSE(PolledDuring(1.0));
}

TEST_F(CheckerInTheFrameLoop, QuittingReleasesThePlugin) {
  AddChecker();
  run.Frames(2);
  run.Quit();
  EXPECT_EQ(script.releases, 1);
}

TEST(DesktopCheckerInTheFrameLoop, TheGarageIsReadyOnTheFirstFrame) {
  engine::Headless run{engine::HeadlessOptions{160, 120}};
  auto* checker = run.GetScene().Create("Garage")->Add<GameUpdatesBehaviour>();
  run.Frames(1);
  const GameUpdates& updates = checker->Checker();
  EXPECT_EQ(updates.StatusText(), "De garage is klaar.");
  EXPECT_EQ(updates.PlayLabel(run.Engine().Time().realSeconds), "Spelen");
  EXPECT_EQ(updates.ExtraAction(), std::nullopt);
  EXPECT_TRUE(updates.CanEnter(run.Engine().Time().realSeconds));
  EXPECT_TRUE(updates.OnTitle());
}

}  // namespace
}  // namespace lomberhal
