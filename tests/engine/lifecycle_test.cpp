// The order in which the frame loop calls behaviours: create before the first
// update, updates before late updates before the GUI pass, lifecycle events
// from the system before the frame's updates, quit before destroy; and what
// inactive, disabled, late-added and destroyed behaviours get.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace lomberhal::engine {
namespace {

// Writes "name.Callback" for every call into a shared log.
class Recorder : public Behaviour {
 public:
  Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnCreate() override { Note("Create"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("Late"); }
  void OnGui(GuiEvent& e) override {
    Note(e.type == GuiEventType::Repaint ? "Repaint" : "Event");
    if (onGui) onGui(e);
  }
  void OnFocus(bool f) override { Note(f ? "FocusGained" : "FocusLost"); }
  void OnPause(bool p) override { Note(p ? "Paused" : "Resumed"); }
  void OnQuit() override { Note("Quit"); }
  void OnDestroy() override { Note("Destroy"); }
  std::function<void()> onUpdate;
  std::function<void(GuiEvent&)> onGui;

 private:
  void Note(const char* what) { log_.push_back(name_ + "." + what); }
  std::vector<std::string>& log_;
  std::string name_;
};

class Lifecycle : public ::testing::Test {
 protected:
  Recorder* Add(const std::string& name, SceneObject* parent = nullptr) {
    return run.GetScene().Create(name, parent)->Add<Recorder>(log, name);
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;  // before the run: the run's end still writes to it
  Headless run{HeadlessOptions{32, 32}};
};

using Log = std::vector<std::string>;

TEST_F(Lifecycle, AFrameCallsEveryoneInCreationOrderPhaseByPhase) {
  Add("a");
  Add("b");
  run.Frames(1);
  EXPECT_EQ(Take(), (Log{"a.Create", "b.Create", "a.Update", "b.Update", "a.Late", "b.Late", "a.Repaint",
                         "b.Repaint"}));
  run.Frames(1);
  EXPECT_EQ(Take(), (Log{"a.Update", "b.Update", "a.Late", "b.Late", "a.Repaint", "b.Repaint"}));
}

TEST_F(Lifecycle, InputEventsComeBeforeTheRepaintAndAUsedEventStaysUsed) {
  Recorder* a = Add("a");
  Recorder* b = Add("b");
  std::vector<GuiEventType> seenByB;
  a->onGui = [](GuiEvent& e) {
    if (e.type == GuiEventType::MouseDown) e.Use();
  };
  b->onGui = [&](GuiEvent& e) { seenByB.push_back(e.type); };
  run.Move(5, 5);
  Take();
  seenByB.clear();
  run.Press(5, 5);
  EXPECT_EQ(Take(), (Log{"a.Update", "b.Update", "a.Late", "b.Late", "a.Event", "b.Event", "a.Repaint",
                         "b.Repaint"}));
  EXPECT_EQ(seenByB, (std::vector<GuiEventType>{GuiEventType::Used, GuiEventType::Repaint}));
}

TEST_F(Lifecycle, ABehaviourAddedDuringUpdateStartsNextFrame) {
  Recorder* a = Add("a");
  a->onUpdate = [&] {
    a->onUpdate = nullptr;
    Add("late");
  };
  run.Frames(1);
  EXPECT_EQ(Take(), (Log{"a.Create", "a.Update", "a.Late", "a.Repaint"}));
  run.Frames(1);
  EXPECT_EQ(Take(), (Log{"late.Create", "a.Update", "late.Update", "a.Late", "late.Late", "a.Repaint",
                         "late.Repaint"}));
}

TEST_F(Lifecycle, InactiveObjectsAndDisabledBehavioursAreSkipped) {
  Recorder* parent = Add("parent");
  Add("child", parent->Owner());
  Recorder* off = Add("off");
  parent->Owner()->active = false;
  off->enabled = false;
  run.Frames(1);
  // The disabled one is created (its object is active) but not updated; the
  // hidden ones wait until they are shown.
  EXPECT_EQ(Take(), (Log{"off.Create"}));
  parent->Owner()->active = true;
  run.Frames(1);
  EXPECT_EQ(Take(), (Log{"parent.Create", "child.Create", "parent.Update", "child.Update", "parent.Late",
                         "child.Late", "parent.Repaint", "child.Repaint"}));
}

TEST_F(Lifecycle, FocusAndPauseArriveBeforeTheFrameAndOnlyOnChange) {
  Add("a");
  run.Frames(1);
  Take();
  run.FocusLost();
  EXPECT_EQ(Take(), (Log{"a.FocusLost", "a.Update", "a.Late", "a.Repaint"}));
  run.FocusLost();  // already without focus: nothing new
  EXPECT_EQ(Take(), (Log{"a.Update", "a.Late", "a.Repaint"}));
  run.FocusGained();
  EXPECT_EQ(Take().front(), "a.FocusGained");
  run.Pause();
  EXPECT_EQ(Take().front(), "a.Paused");
  run.Resume();
  EXPECT_EQ(Take().front(), "a.Resumed");
}

TEST_F(Lifecycle, QuitCallsQuitThenDestroyAndEndsTheLoop) {
  Add("a");
  Add("b");
  run.Frames(1);
  Take();
  run.Quit();
  EXPECT_EQ(Take(), (Log{"a.Quit", "b.Quit", "a.Destroy", "b.Destroy"}));
  EXPECT_TRUE(run.Engine().HasQuit());
  EXPECT_FALSE(run.Frames(1));
  EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, ABehaviourCanDestroyItsOwnObjectFromUpdate) {
  Recorder* a = Add("a");
  Recorder* child = Add("child", a->Owner());
  (void)child;
  Add("b");
  a->onUpdate = [&] { run.Engine().DestroyLater(a->Owner()); };
  run.Frames(1);
  // The frame runs to its end; then the object and its child go.
  EXPECT_EQ(Take(), (Log{"a.Create", "child.Create", "b.Create", "a.Update", "child.Update", "b.Update",
                         "a.Late", "child.Late", "b.Late", "a.Repaint", "child.Repaint", "b.Repaint",
                         "child.Destroy", "a.Destroy"}));
  EXPECT_EQ(run.GetScene().Find("a"), nullptr);
  EXPECT_EQ(run.GetScene().Find("child"), nullptr);
  run.Frames(1);
  EXPECT_EQ(Take(), (Log{"b.Update", "b.Late", "b.Repaint"}));
}

TEST_F(Lifecycle, OnlyCreatedBehavioursAreDestroyed) {
  Recorder* a = Add("a");
  a->Owner()->active = false;
  run.Frames(1);
  run.GetScene().Destroy(a->Owner());
  EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, TheScreenSleepsBySystemSettingOnlyWhenTheGameLetsIt) {
  // SDL keeps the screen awake for a game unless told otherwise.
  run.Engine().LetScreenSleep(true);
  EXPECT_TRUE(run.Engine().ScreenMaySleep());
  run.Frames(1);
  EXPECT_TRUE(run.Engine().ScreenMaySleep());
  run.Engine().LetScreenSleep(false);
  EXPECT_FALSE(run.Engine().ScreenMaySleep());
}

TEST_F(Lifecycle, EndingTheRunWithoutQuitStillDestroys) {
  std::vector<std::string> shared;
  {
    Headless other{HeadlessOptions{16, 16}};
    other.GetScene().Create("x")->Add<Recorder>(shared, "x");
    other.Frames(1);
  }
  EXPECT_EQ(shared.back(), "x.Destroy");
}

}  // namespace
}  // namespace lomberhal::engine

namespace lomberhal::engine {
namespace {

// A minimised window is the system's pause too: the behaviours hear of it
// once when it starts, for whatever reasons, and once when the last ends.
TEST_F(Lifecycle, AMinimisedWindowIsTheSystemsPauseHeardOncePerAbsence) {
  Add("a");
  run.Frames(1);
  Take();
  run.Minimise();
  run.Pause();  // the background as well: still the one pause
  run.Restore();
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Paused"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Resumed"), 0);
  run.Resume();
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Resumed"), 1);
}

// As a real window: away, nothing is updated or drawn; without the focus
// the frames come at most ten a second, by the clock.
TEST(Sleeping, AwayNothingRunsAndWithoutTheFocusTenFramesASecond) {
  std::vector<std::string> log;  // before the run: the run's end still writes to it
  HeadlessOptions options{32, 32};
  options.sleepWhileAway = true;
  Headless run(options);
  run.GetScene().Create("a")->Add<Recorder>(log, "a");
  run.Engine().SetTargetFrameRate(45);
  run.Frames(2);
  run.Minimise();  // its own frame already sleeps
  log.clear();
  run.Frames(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Update"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Repaint"), 0);
  run.Restore();
  run.Frames(1);
  EXPECT_GE(std::count(log.begin(), log.end(), "a.Update"), 1);

  run.FocusLost();
  const double before = run.GetClock().RealSeconds();
  run.Engine().RunFrame();
  run.Engine().RunFrame();
  EXPECT_NEAR(run.GetClock().RealSeconds() - before, 2.0 / Runtime::kUnfocusedFps, 0.01);
  run.FocusGained();
  const double focused = run.GetClock().RealSeconds();
  run.Engine().RunFrame();
  EXPECT_NEAR(run.GetClock().RealSeconds() - focused, 1.0 / 45, 0.005);
}

}  // namespace
}  // namespace lomberhal::engine
