// Input as the game reads it: SDL's keys and buttons in the engine's names,
// the polled state through a frame (went down, held, went up), touches and
// their phases, and the GUI events a click, drag, tap and key make.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/input.h"
#include "engine/sdl_translate.h"
#include "engine_fixture.h"

namespace lomberhal::engine {
namespace {

using testing_support::Painter;

// The table holds the pairs that must survive a round trip, so no two rows may share a Key:
// SdlFromKey can answer with just one keycode for it.
TEST(KeyTranslation, TheGamesKeysMapBothWays) {
  const std::pair<SDL_Keycode, Key> table[] = {{SDLK_RETURN, Key::Return}, {SDLK_ESCAPE, Key::Escape},
                                               {SDLK_SPACE, Key::Space},   {SDLK_TAB, Key::Tab},
                                               {SDLK_e, Key::E},           {SDLK_w, Key::W},
                                               {SDLK_a, Key::A},           {SDLK_s, Key::S},
                                               {SDLK_d, Key::D},           {SDLK_UP, Key::Up},
                                               {SDLK_DOWN, Key::Down},     {SDLK_LEFT, Key::Left},
                                               {SDLK_RIGHT, Key::Right},   {SDLK_BACKSPACE, Key::Backspace},
                                               {SDLK_F1, Key::F1},         {SDLK_F11, Key::F11},
                                               {SDLK_LALT, Key::Alt}};
  for (const auto& [sdl, key] : table) {
    EXPECT_EQ(KeyFromSdl(sdl), key) << SDL_GetKeyName(sdl);
    EXPECT_EQ(SdlFromKey(key), sdl);
  }
  // The keypad's Enter and the back button map one way. Key::Return must lead back to SDLK_RETURN,
  // as the table demands, so a row for the keypad would fail the second check.
  EXPECT_EQ(KeyFromSdl(SDLK_KP_ENTER), Key::Return);
  EXPECT_EQ(KeyFromSdl(SDLK_AC_BACK), Key::Escape);  // a phone's back button
  // An unmapped keycode gives the value Key::None, but an unmapped button gives an empty optional,
  // so a caller has to test the two differently.
  EXPECT_EQ(KeyFromSdl(SDLK_q), Key::None);
  EXPECT_EQ(ButtonFromSdl(SDL_BUTTON_LEFT), MouseButton::Left);
  EXPECT_EQ(ButtonFromSdl(SDL_BUTTON_RIGHT), MouseButton::Right);
  EXPECT_EQ(ButtonFromSdl(SDL_BUTTON_MIDDLE), MouseButton::Middle);
  EXPECT_FALSE(ButtonFromSdl(SDL_BUTTON_X1).has_value());
}

// Drives Input without an engine, so each BeginFrame call here is the frame boundary the loop
// would otherwise make.
TEST(PolledInput, KeysAndButtonsGoDownHoldAndGoUp) {
  Input in;
  in.KeyChanged(Key::Space, true);
  // The right button is not released anywhere in this test. It stays held across the frames so
  // that CancelAll at the end has something to let go.
  in.MouseButtonChanged(MouseButton::Right, true, {3, 4});
  EXPECT_TRUE(in.KeyWentDown(Key::Space));
  EXPECT_TRUE(in.KeyHeld(Key::Space));
  EXPECT_TRUE(in.MouseWentDown(MouseButton::Right));
  EXPECT_FALSE(in.MouseHeld(MouseButton::Left));
  // BeginFrame drops the marks for going down and up but keeps what is held. A change must
  // therefore be fed in after it, or its mark is gone before anyone polls.
  in.BeginFrame();
  in.KeyChanged(Key::Space, true);  // held down: not a new press
  EXPECT_FALSE(in.KeyWentDown(Key::Space));
  EXPECT_TRUE(in.KeyHeld(Key::Space));
  in.KeyChanged(Key::Space, false);
  EXPECT_TRUE(in.KeyWentUp(Key::Space));
  EXPECT_FALSE(in.KeyHeld(Key::Space));
  in.BeginFrame();
  EXPECT_FALSE(in.KeyWentUp(Key::Space));
  // Press and release in one frame: both marks, nothing held.
  in.MouseButtonChanged(MouseButton::Left, true, {1, 1});
  // The release clears the held state but leaves the earlier press mark standing, so a click
  // shorter than a frame is still noticed by code that polls once a frame.
  in.MouseButtonChanged(MouseButton::Left, false, {1, 1});
  EXPECT_TRUE(in.MouseWentDown(MouseButton::Left));
  EXPECT_TRUE(in.MouseWentUp(MouseButton::Left));
  EXPECT_FALSE(in.MouseHeld(MouseButton::Left));
  // Losing focus lets everything go.
  in.CancelAll();
  // Held since the first frame. CancelAll counts as a release and leaves the mark for going up,
  // unlike MouseButtonCancelled, which leaves none.
  EXPECT_FALSE(in.MouseHeld(MouseButton::Right));
  EXPECT_TRUE(in.MouseWentUp(MouseButton::Right));
}

TEST(PolledInput, TouchPhasesRunBeganMovedStationaryEnded) {
  Input in;
  // The height is needed for the flip to screenPosition: a finger 20 below the top of a screen 100
  // high is at 100 - 20 = 80 from the bottom.
  in.SetScreenHeight(100);
  in.FingerDown(7, {10, 20});
  ASSERT_EQ(in.Touches().size(), 1u);
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(in.Touches()[0].screenPosition, glm::vec2(10, 80));  // y measured up from the bottom
  // With no news of a finger, the frame boundary turns Began or Moved into Stationary; the touch
  // itself stays in the list.
  in.BeginFrame();
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Stationary);
  in.FingerMoved(7, {12, 20});
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Moved);
  in.FingerDown(8, {50, 50});
  in.BeginFrame();
  // The lift keeps finger 7 in the list, at its old index and with the lift's own position instead
  // of the last move's (12, 20). The next BeginFrame removes it, and finger 8 shifts to index 0.
  in.FingerUp(7, {13, 21});
  ASSERT_EQ(in.Touches().size(), 2u);
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(in.Touches()[0].position, glm::vec2(13, 21));
  EXPECT_EQ(in.Touches()[1].phase, TouchPhase::Stationary);
  in.BeginFrame();
  ASSERT_EQ(in.Touches().size(), 1u);  // an ended finger is reported once
  EXPECT_EQ(in.Touches()[0].fingerId, 8);
  // Cancelling marks the touches and does not empty the list, so pollers get one frame in which to
  // see Cancelled.
  in.CancelAll();
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Cancelled);
  in.BeginFrame();
  EXPECT_TRUE(in.Touches().empty());
}

TEST(PolledInput, AFingerLiftedInItsFirstFrameStillBeginsThenEnds) {
  Input in;
  in.FingerDown(1, {5, 5});
  // The lift comes while the touch is still Began, so its end is held back until the next
  // BeginFrame. Overwriting the phase at once would hide the start from code that looks once a
  // frame.
  in.FingerUp(1, {5, 5});
  ASSERT_EQ(in.Touches().size(), 1u);
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Began);
  in.BeginFrame();
  ASSERT_EQ(in.Touches().size(), 1u);
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Ended);
  in.BeginFrame();
  EXPECT_TRUE(in.Touches().empty());
}

TEST(PolledInput, ACancelledFingerIsReportedOnceAndIsNoRelease) {
  Input in;
  in.FingerDown(3, {10, 10});
  in.FingerDown(4, {20, 20});
  in.BeginFrame();
  // A cancel brings no position of its own, so the touch keeps its last known one.
  in.FingerCancelled(3);
  in.FingerCancelled(99);  // no such finger: nothing
  ASSERT_EQ(in.Touches().size(), 2u);
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Cancelled);
  EXPECT_EQ(in.Touches()[0].position, glm::vec2(10, 10));
  EXPECT_EQ(in.Touches()[1].phase, TouchPhase::Stationary);
  in.BeginFrame();
  ASSERT_EQ(in.Touches().size(), 1u);
  EXPECT_EQ(in.Touches()[0].fingerId, 4);
  // Lifted and then cancelled within one frame: cancelled, never ended.
  in.FingerDown(5, {1, 1});
  in.FingerUp(5, {1, 1});
  // The cancel overrides both the Began still showing and the end waiting behind it, so the next
  // BeginFrame removes the finger instead of reporting Ended.
  in.FingerCancelled(5);
  EXPECT_EQ(in.Touches().back().phase, TouchPhase::Cancelled);
  in.BeginFrame();
  ASSERT_EQ(in.Touches().size(), 1u);
  EXPECT_EQ(in.Touches()[0].fingerId, 4);
  // A button let go by a cancel is no longer held, and did not go up.
  in.MouseButtonChanged(MouseButton::Left, true, {1, 1});
  in.BeginFrame();
  in.MouseButtonCancelled(MouseButton::Left);
  EXPECT_FALSE(in.MouseHeld(MouseButton::Left));
  EXPECT_FALSE(in.MouseWentUp(MouseButton::Left));
}

// The GUI events and polled state a scripted player makes in a real window.
class PlayerInput : public ::testing::Test {
 protected:
  PlayerInput() {
    painter = run.GetScene().Create("p")->Add<Painter>();
    // Stores a copy of each event, so the list keeps the type it had at that moment. It grows over
    // all frames until a test clears it, which is why tests clear it before counting.
    painter->onEvent = [this](GuiEvent& e) { events.push_back(e); };
  }
  // Declared first because the constructor body builds the painter's object in its scene. The
  // height of 200 is the base for the flipped positions below.
  Headless run{HeadlessOptions{320, 200}};
  Painter* painter;
  std::vector<GuiEvent> events;
};

TEST_F(PlayerInput, AClickIsADownAndAnUpAtThePointer) {
  run.Click(40, 30);
  // Guards the indexing. The pointer is moved to the spot before the press, so the move comes
  // first.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0].type, GuiEventType::MouseMove);
  EXPECT_EQ(events[1].type, GuiEventType::MouseDown);
  EXPECT_EQ(events[1].button, MouseButton::Left);
  EXPECT_EQ(events[1].mousePosition, glm::vec2(40, 30));
  EXPECT_EQ(events.back().type, GuiEventType::MouseUp);
  EXPECT_EQ(events.back().mousePosition, glm::vec2(40, 30));
  const Input& in = run.Engine().GetInput();
  EXPECT_EQ(in.MousePosition(), glm::vec2(40, 30));
  // Measured up from the bottom of the 200 high window: 200 - 30 = 170.
  EXPECT_EQ(in.MouseScreenPosition(), glm::vec2(40, 170));
  EXPECT_TRUE(in.MouseWentUp(MouseButton::Left));
}

TEST_F(PlayerInput, MovingWithAButtonHeldIsADrag) {
  run.Press(10, 10);
  // Drops the events that led up to the press, so the count below covers the drag alone.
  events.clear();
  run.Drag(60, 10);
  // Exactly one event: with a button held, a movement arrives as MouseDrag in place of MouseMove,
  // not in addition to it.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, GuiEventType::MouseDrag);
  EXPECT_TRUE(run.Engine().GetInput().MouseHeld(MouseButton::Left));
  run.Release(60, 10);
  events.clear();
  run.Move(70, 20);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, GuiEventType::MouseMove);
}

TEST_F(PlayerInput, KeysArriveAsEventsAndAsPolledState) {
  bool sawDownInUpdate = false;
  struct Poll : Behaviour {
    bool* flag;
    // The flag latches. KeyWentDown holds for one frame only, so a plain assignment would let a
    // later frame's false wipe out the hit.
    void Update() override { *flag = *flag || Engine().GetInput().KeyWentDown(Key::Return); }
  };
  // The pointer is set in the same statement, before any frame runs, because Update dereferences
  // it without a check.
  run.GetScene().Create("poll")->Add<Poll>()->flag = &sawDownInUpdate;
  run.PressKey(Key::Return);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, GuiEventType::KeyDown);
  EXPECT_EQ(events[0].key, Key::Return);
  EXPECT_EQ(events[1].type, GuiEventType::KeyUp);
  EXPECT_TRUE(sawDownInUpdate);
}

TEST_F(PlayerInput, ATapIsAFingerAndTheMouseEventsAPhoneMakes) {
  std::vector<TouchPhase> phases;
  struct Poll : Behaviour {
    std::vector<TouchPhase>* phases;
    void Update() override {
      for (const Touch& t : Engine().GetInput().Touches()) phases->push_back(t.phase);
    }
  };
  run.GetScene().Create("poll")->Add<Poll>()->phases = &phases;
  run.Tap(100, 50);
  // Every update logs each touch present, so the lack of a Stationary entry means the two phases
  // were seen in consecutive updates.
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().type, GuiEventType::MouseUp);
  EXPECT_EQ(events.back().mousePosition, glm::vec2(100, 50));
}

// Every frame's touches as (finger, phase, position).
struct TouchLog : Behaviour {
  std::vector<std::vector<Touch>>* frames;
  // Adds one entry per update, even when no finger is down, so an index into the log is a frame
  // number counted from when the object was added, and back() is the latest frame.
  void Update() override { frames->push_back(Engine().GetInput().Touches()); }
};

TEST_F(PlayerInput, TwoFingersAtOnceAndTheMouseFollowsTheFirst) {
  std::vector<std::vector<Touch>> frames;
  run.GetScene().Create("log")->Add<TouchLog>()->frames = &frames;
  // Each finger call runs one frame. The six calls and the extra frame after them give the seven
  // rows expected below.
  run.FingerDown(1, 10, 10);
  run.FingerDown(2, 100, 60);
  run.FingerMove(1, 30, 14);
  run.FingerMove(2, 90, 70);
  run.FingerUp(2, 90, 70);
  run.FingerUp(1, 30, 14);
  // One more frame shows that the finger last lifted has left the list.
  run.Frames(1);
  using P = TouchPhase;
  const std::vector<std::vector<std::pair<std::int64_t, P>>> expected{
      {{1, P::Began}},
      {{1, P::Stationary}, {2, P::Began}},
      {{1, P::Moved}, {2, P::Stationary}},
      {{1, P::Stationary}, {2, P::Moved}},
      {{1, P::Stationary}, {2, P::Ended}},
      {{1, P::Ended}},
      {}};
  // The sizes are asserted, not just expected, because the loops index both lists by the expected
  // length.
  ASSERT_EQ(frames.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(frames[i].size(), expected[i].size()) << "frame " << i;
    for (std::size_t k = 0; k < expected[i].size(); ++k) {
      EXPECT_EQ(frames[i][k].fingerId, expected[i][k].first) << "frame " << i;
      EXPECT_EQ(frames[i][k].phase, expected[i][k].second) << "frame " << i;
    }
  }
  EXPECT_EQ(frames[2][0].position, glm::vec2(30, 14));
  EXPECT_EQ(frames[3][1].position, glm::vec2(90, 70));
  // 200 - 70 = 130, measured up from the bottom.
  EXPECT_EQ(frames[3][1].screenPosition, glm::vec2(90, 130));
  // The touch mouse went down, dragged and up with finger 1 only.
  std::vector<std::pair<GuiEventType, glm::vec2>> mouse;
  // Plain moves are left out, since only the press and its course matter here. The whole list is
  // compared, so a press, drag or release made by finger 2 would show up as an extra entry.
  for (const GuiEvent& e : events)
    if (e.IsMouse() && e.type != GuiEventType::MouseMove) mouse.emplace_back(e.type, e.mousePosition);
  const std::vector<std::pair<GuiEventType, glm::vec2>> follow{{GuiEventType::MouseDown, {10, 10}},
                                                               {GuiEventType::MouseDrag, {30, 14}},
                                                               {GuiEventType::MouseUp, {30, 14}}};
  EXPECT_EQ(mouse, follow);
}

TEST_F(PlayerInput, ACancelledFingerEndsCancelledWithNoMouseRelease) {
  std::vector<std::vector<Touch>> frames;
  run.GetScene().Create("log")->Add<TouchLog>()->frames = &frames;
  run.FingerDown(7, 40, 40);
  run.FingerMove(7, 60, 40);
  // Drops the press and drag made so far, so the list shows only what the cancel causes, and the
  // count of presses at the end covers the tap alone.
  events.clear();
  run.FingerCancel(7);
  ASSERT_EQ(frames.back().size(), 1u);
  EXPECT_EQ(frames.back()[0].phase, TouchPhase::Cancelled);
  EXPECT_EQ(frames.back()[0].position, glm::vec2(60, 40));
  EXPECT_FALSE(run.FingerIsDown(7));
  EXPECT_TRUE(events.empty());  // nothing a button could take for a click
  EXPECT_FALSE(run.Engine().GetInput().MouseHeld(MouseButton::Left));
  run.Frames(1);
  EXPECT_TRUE(frames.back().empty());
  // The next touch is a new press of the touch mouse.
  run.Tap(80, 20);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().type, GuiEventType::MouseUp);
  // Exactly one press shows that the cancelled finger no longer occupies the touch mouse.
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const GuiEvent& e) { return e.type == GuiEventType::MouseDown; }),
            1);
}

// A browser's touchcancel reaches SDL as a lift: told first as cancelled,
// the lift and the touch mouse's release after it come to nothing.
TEST_F(PlayerInput, ACancelledFingerTheSystemAlsoLiftsIsNoTap) {
  std::vector<std::vector<Touch>> frames;
  run.GetScene().Create("log")->Add<TouchLog>()->frames = &frames;
  run.FingerDown(3, 40, 40);
  run.FingerDown(4, 90, 40);  // a second finger, which the touch mouse does not follow
  events.clear();
  // The cancel must be queued ahead of the lift it belongs to. It runs no frame itself; the lift's
  // frame handles both, so Cancelled shows up in that frame's log entry.
  run.Engine().PushLiftedFingerCancel(4);
  run.FingerUp(4, 90, 40);
  run.Engine().PushLiftedFingerCancel(3);
  run.FingerUp(3, 40, 40);
  ASSERT_GE(frames.size(), 2u);
  // The last entry but one is the frame of finger 4's lift, when finger 3 was still down at index
  // 0. The size check above keeps this unsigned subtraction from wrapping.
  const auto& cancelledSecond = frames[frames.size() - 2];
  ASSERT_EQ(cancelledSecond.size(), 2u);
  EXPECT_EQ(cancelledSecond[1].phase, TouchPhase::Cancelled);
  ASSERT_EQ(frames.back().size(), 1u);
  EXPECT_EQ(frames.back()[0].phase, TouchPhase::Cancelled);
  EXPECT_TRUE(std::none_of(events.begin(), events.end(),
                           [](const GuiEvent& e) { return e.type == GuiEventType::MouseUp; }));
  EXPECT_FALSE(run.Engine().GetInput().MouseHeld(MouseButton::Left));
  run.Frames(1);
  EXPECT_TRUE(frames.back().empty());
  // The next touch taps as ever, its lift and release kept.
  run.Tap(80, 20);
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const GuiEvent& e) { return e.type == GuiEventType::MouseUp; }),
            1);
}

TEST_F(PlayerInput, AResizeChangesTheWindowTheScreenAndTheFrame) {
  // Goes from 320 × 200 to 200 × 360, so both sizes and the orientation change. The checks below
  // mean nothing if this fails, hence the assert.
  ASSERT_TRUE(run.Resize(200, 360));
  EXPECT_EQ(run.Engine().GetScreen().Width(), 200);
  EXPECT_EQ(run.Engine().GetScreen().Height(), 360);
  EXPECT_EQ(run.Frame().width, 200);
  EXPECT_EQ(run.Frame().height, 360);
  EXPECT_EQ(run.Engine().GetScreen().CurrentOrientation(), Orientation::Portrait);
  // Input measures from the new bottom edge, and fingers from the new size.
  run.Click(20, 300);
  // 360 - 300 = 60; with the old height of 200 it would come out as -100.
  EXPECT_EQ(run.Engine().GetInput().MouseScreenPosition(), glm::vec2(20, 60));
  std::vector<std::vector<Touch>> frames;
  run.GetScene().Create("log")->Add<TouchLog>()->frames = &frames;
  run.FingerDown(1, 150, 340);
  ASSERT_EQ(frames.back().size(), 1u);
  // SDL carries finger positions as fractions of the window: 150 / 200 = 0.75, which the old width
  // would turn into 240. A fraction such as 340 / 360 is not exact in floating point, hence the
  // tolerance.
  EXPECT_NEAR(frames.back()[0].position.x, 150, 1e-3);
  EXPECT_NEAR(frames.back()[0].position.y, 340, 1e-3);
  run.FingerUp(1, 150, 340);
}

TEST_F(PlayerInput, LosingFocusCancelsHeldInput) {
  run.Press(10, 10);
  run.KeyDown(Key::W);
  // A key let go while another window has the focus may send no release here, so anything still
  // held at this point could stay held for good.
  run.FocusLost();
  EXPECT_FALSE(run.Engine().GetInput().MouseHeld(MouseButton::Left));
  EXPECT_FALSE(run.Engine().GetInput().KeyHeld(Key::W));
}

}  // namespace
}  // namespace lomberhal::engine
