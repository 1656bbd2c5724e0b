// Fingers and the mouse in play: the walking stick (dead zone, scale, one
// owner), taps on the overlay (kept within 18 units, dropped beyond, lost
// when the system cancels the finger), the phone's home-handle swipe, and
// Escape backing out of the phone and the panels.
#include <gtest/gtest.h>

#include "world_rig.h"

namespace lomberhal::testing {
namespace {

// Feeds fingers, the mouse and Escape to a playing shift and reads back who holds the stick or a
// tap, how often a button fired and which panel is open. Points are given in canvas units, turned
// into window pixels by the rig and handed to the engine's input; the helpers run a frame after
// each event, so the shift sees events one at a time. A finger id of -1 stands for nobody.
constexpr glm::vec2 Open{200.0f, 300.0f};   // no button here
constexpr glm::vec2 Button{100.0f, 60.0f};  // the test button's middle

class WorldPointers : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.Play();
    AddButton();
  }
  void AddButton() {
    int* count = &taps;
    // Button is the middle, so the area runs from 60 to 140 across and from 40 to 80 down. The
    // action counts through a pointer to the fixture's taps.
    rig.Hud().Button("Proef", Button.x - 40, Button.y - 20, 80, 40, GarageHud::Act([count] { ++*count; }), true, false);
  }
  void Down(std::int64_t id, glm::vec2 canvas) {
    rig.input.FingerDown(id, rig.Pixels(canvas));
    rig.Frame();
  }
  void Move(std::int64_t id, glm::vec2 canvas) {
    rig.input.FingerMoved(id, rig.Pixels(canvas));
    rig.Frame();
  }
  void Up(std::int64_t id, glm::vec2 canvas) {
    rig.input.FingerUp(id, rig.Pixels(canvas));
    rig.Frame();
  }
  void Cancel(std::int64_t id) {
    rig.input.FingerCancelled(id);
    rig.Frame();
  }
  GarageShift& g() { return *rig.shift; }

  WorldRig rig;
  int taps = 0;
};

TEST_F(WorldPointers, TheStickHasADeadZoneAndAFullStrideAt38Units) {
  struct Case {
    glm::vec2 pull;
    glm::vec2 value;
  };
  // Pulls have y pointing down and stick values have y pointing up, hence the flipped signs. The
  // value is the pull divided by 38: 19 gives 0.5, while 76 would give 2 and is cut to length 1.
  // At 45 degrees the cut keeps the direction, so both parts end at 0.7071.
  const Case cases[] = {
      {{0, -3}, {0, 0}},                  // a resting thumb
      {{0, 3.9f}, {0, 0}},                // still inside the dead zone
      {{0, 4}, {0, -4.0f / 38.0f}},       // just out of it: a small step back
      {{19, 0}, {0.5f, 0}},               // half a stride to the right
      {{0, -76}, {0, 1}},                 // straight up, twice the reach: forward, capped
      {{70.71f, 70.71f}, {0.7071f, -0.7071f}},  // 100 units at 45 degrees: length 1
  };
  std::int64_t finger = 10;
  for (const Case& c : cases) {
    Down(finger, Open);
    ASSERT_EQ(g().StickFinger(), finger);
    Move(finger, Open + c.pull);
    EXPECT_NEAR(g().StickValue().x, c.value.x, 1e-3f) << c.pull.x << "," << c.pull.y;
    EXPECT_NEAR(g().StickValue().y, c.value.y, 1e-3f) << c.pull.x << "," << c.pull.y;
    Up(finger, Open + c.pull);
    EXPECT_EQ(g().StickFinger(), -1);
    EXPECT_EQ(g().StickValue(), glm::vec2(0.0f));
    // A fresh id for each case, 10 to 15, shows that the release freed the stick for another
    // finger.
    ++finger;
  }
}

TEST_F(WorldPointers, AFingerThatTravels18UnitsIsNoTap) {
  Down(1, Button);
  Move(1, Button + glm::vec2(17, 0));
  Up(1, Button + glm::vec2(17, 0));
  EXPECT_EQ(taps, 1) << "17 units still tap";

  // The path runs from x 91 to x 109, both on the button, so it is the 18 units of travel that end
  // the tap, not leaving the button.
  Down(2, Button - glm::vec2(9, 0));
  Move(2, Button + glm::vec2(9, 0));
  EXPECT_EQ(g().TapFinger(), -1) << "dropped as soon as it travelled 18 units";
  Move(2, Button - glm::vec2(9, 0));
  Up(2, Button - glm::vec2(9, 0));
  EXPECT_EQ(taps, 1) << "coming back does not bring the tap back";
}

// The slop is a strict bound: a release 18 units from its press is a drag,
// one 17.9 units away still taps, whether or not the finger moved between.
TEST_F(WorldPointers, APressAndReleaseExactly18UnitsApartIsNoTap) {
  struct Case {
    glm::vec2 travel;
    bool moved;  // a move reported at the release point before the release
    int taps;
  };
  const Case cases[] = {
      {{18, 0}, false, 0}, {{18, 0}, true, 0},      {{0, -18}, false, 0},
      {{17.9f, 0}, false, 1}, {{17.9f, 0}, true, 1}, {{0, 17.9f}, false, 1},
  };
  std::int64_t finger = 20;
  for (const Case& c : cases) {
    taps = 0;
    Down(finger, Button);
    if (c.moved) Move(finger, Button + c.travel);
    Up(finger, Button + c.travel);
    EXPECT_EQ(taps, c.taps) << c.travel.x << "," << c.travel.y << (c.moved ? " moved" : "");
    EXPECT_EQ(g().TapFinger(), -1);
    ++finger;
    rig.clock.Advance(0.5);  // past the guard against a second tap
    rig.Frame();
  }
}

TEST_F(WorldPointers, OneFingerWalksWhileAnotherTaps) {
  Down(1, Open);
  // 38 units up is exactly one full stride, so the checks below can ask for (0, 1) without a
  // tolerance.
  Move(1, Open + glm::vec2(0, -38));
  ASSERT_EQ(g().StickValue(), glm::vec2(0, 1));

  Down(2, Button);
  EXPECT_EQ(g().TapFinger(), 2);
  EXPECT_EQ(g().StickFinger(), 1);
  Down(3, Open + glm::vec2(60, 0));  // a third finger off the buttons
  EXPECT_EQ(g().StickFinger(), 1) << "only one stick";
  Up(2, Button);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(g().StickValue(), glm::vec2(0, 1)) << "the stick kept walking";
  Up(3, Open + glm::vec2(60, 0));
  EXPECT_EQ(g().StickFinger(), 1) << "lifting the ignored finger leaves the stick";
  const float zBefore = rig.PlayerAt().z;
  rig.Frame();
  EXPECT_GT(rig.PlayerAt().z, zBefore) << "the held stick walks forward";
}

TEST_F(WorldPointers, ACancelledFingerNeitherTapsNorKeepsWalking) {
  Down(1, Button);
  Cancel(1);
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(g().TapFinger(), -1);

  Down(2, Open);
  Move(2, Open + glm::vec2(38, 0));
  ASSERT_EQ(g().StickValue(), glm::vec2(1, 0));
  // The stick is at full stride here, so a value left behind would keep the player walking with no
  // finger down.
  Cancel(2);
  EXPECT_EQ(g().StickFinger(), -1);
  EXPECT_EQ(g().StickValue(), glm::vec2(0.0f));
}

TEST_F(WorldPointers, TheMouseTapsAButtonAndDrivesTheStickElsewhere) {
  rig.Click(Button);
  EXPECT_EQ(taps, 1);

  const glm::vec2 a = rig.Pixels(Open), b = rig.Pixels(Open + glm::vec2(-19, 0));
  rig.input.MouseMoved(a);
  rig.input.MouseButtonChanged(engine::MouseButton::Left, true, a);
  rig.Frame();
  EXPECT_EQ(g().StickFinger(), GarageShift::MouseId);
  rig.input.MouseMoved(b);
  rig.Frame();
  EXPECT_NEAR(g().StickValue().x, -0.5f, 1e-3f);
  rig.input.MouseButtonChanged(engine::MouseButton::Left, false, b);
  rig.Frame();
  EXPECT_EQ(g().StickFinger(), -1);
  EXPECT_EQ(taps, 1);
}

TEST_F(WorldPointers, NoStickOnAPanel) {
  g().Show(ShiftPanel::Season);
  Down(1, Open);
  EXPECT_EQ(g().StickFinger(), -1);
}

TEST_F(WorldPointers, ASwipeUpFromTheHomeHandleLeavesTheAppThenThePhone) {
  GarageHud& hud = rig.Hud();
  hud.OpenPhone();
  hud.app = App::Mail;
  hud.homeHandle = {60, 340, 116, 29};
  const glm::vec2 handle{118, 354};
  int* count = &taps;
  // The button fills the same rectangle as the handle, so a press there may become a tap or a
  // swipe, and taps tells which one won. The swipe below travels about 40 units, well past the 18
  // that end an ordinary tap.
  hud.Button({}, 60, 340, 116, 29, GarageHud::Act([count] { ++*count; }), true, false);

  Down(1, handle);
  Move(1, handle + glm::vec2(4, -40));
  EXPECT_EQ(g().TapFinger(), 1) << "a swipe from the handle is not dropped";
  Up(1, handle + glm::vec2(4, -40));
  EXPECT_EQ(hud.app, App::Home);
  EXPECT_EQ(g().Panel, ShiftPanel::Phone);
  EXPECT_EQ(taps, 0);

  hud.Button({}, 60, 340, 116, 29, GarageHud::Act([count] { ++*count; }), true, false);
  Down(2, handle);
  Up(2, handle + glm::vec2(30, -29));  // more sideways than up: no swipe, no tap
  EXPECT_EQ(g().Panel, ShiftPanel::Phone);
  Down(3, handle);
  // No move comes in between: the release point alone, 29 units straight up, is enough for a
  // swipe.
  Up(3, handle + glm::vec2(0, -29));
  EXPECT_EQ(g().Panel, ShiftPanel::Street) << "from the home screen the handle closes the phone";
}

TEST_F(WorldPointers, EscapeOpensThePhoneAndBacksOutOfItAndThePanels) {
  rig.PressKey(engine::Key::Escape);
  EXPECT_EQ(g().Panel, ShiftPanel::Phone);
  EXPECT_EQ(rig.Hud().app, App::Home);
  rig.Hud().app = App::Quotes;
  rig.PressKey(engine::Key::Escape);
  EXPECT_EQ(rig.Hud().app, App::Rental) << "a rental app backs into the rental menu";
  rig.PressKey(engine::Key::Escape);
  EXPECT_EQ(rig.Hud().app, App::Home);
  rig.PressKey(engine::Key::Escape);
  EXPECT_EQ(g().Panel, ShiftPanel::Street);
  g().Show(ShiftPanel::Repairs);
  rig.PressKey(engine::Key::Escape);
  EXPECT_EQ(g().Panel, ShiftPanel::Street);
  // On the street Escape would open the phone, as the first press of this test did; the ringing
  // call is what changes the outcome.
  g().State.OpeningCallRinging = true;
  rig.PressKey(engine::Key::Escape);
  EXPECT_EQ(g().Panel, ShiftPanel::Street) << "a ringing call keeps Escape for its card";
}

}  // namespace
}  // namespace lomberhal::testing
