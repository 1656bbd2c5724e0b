// The walking stick and the pending tap on their own, without a shift or an
// overlay: who owns what, the slop and the dead zone, the swipe up.
#include <gtest/gtest.h>

#include "garage/world/pointer_stick.h"

namespace lomberhal::testing {
namespace {

// Away from the origin, so a result that used the absolute position instead of the travel from the
// press would show up.
constexpr glm::vec2 At{100.0f, 200.0f};

TEST(PointerStick, AStrokeTapsStrictlyInsideTheSlop) {
  struct Case {
    glm::vec2 travel;
    bool taps;
  };
  // The slop is 18 units of straight-line distance, not per axis: (12, 12) travels about 16.97 and
  // taps, while (12.8, 12.8) travels about 18.1 and does not, though both its parts are under 18.
  const Case cases[] = {
      {{0, 0}, true},     {{17.9f, 0}, true},  {{0, -17.9f}, true}, {{12, 12}, true},
      {{18, 0}, false},   {{0, 18}, false},    {{-18, 0}, false},   {{12.8f, 12.8f}, false},
  };
  for (const Case& c : cases) {
    const PointerStick::Stroke stroke{At, At + c.travel};
    EXPECT_EQ(stroke.Taps(), c.taps) << c.travel.x << "," << c.travel.y;
  }
}

TEST(PointerStick, ASwipeUpIsFarAndMoreUpThanSideways) {
  struct Case {
    glm::vec2 travel;
    bool swipes;
  };
  // Screen y grows downwards, so up is negative. A rise of 28 is still too short and 29 is enough;
  // (30, -29) rises far enough but goes further sideways.
  const Case cases[] = {
      {{0, -29}, true}, {{4, -40}, true}, {{0, -28}, false}, {{30, -29}, false}, {{0, 40}, false},
  };
  for (const Case& c : cases) {
    const PointerStick::Stroke stroke{At, At + c.travel};
    EXPECT_EQ(stroke.SwipesUp(), c.swipes) << c.travel.x << "," << c.travel.y;
  }
}

TEST(PointerStick, OnePointerHoldsTheTapAndOneTheStick) {
  PointerStick stick;
  stick.PressButton(1, At);
  stick.PressButton(2, At);  // a second finger on a button waits its turn
  EXPECT_EQ(stick.TapFinger(), 1);
  stick.PressStick(3, At);
  stick.PressStick(4, At);
  EXPECT_EQ(stick.StickFinger(), 3);

  // The stick's value has y pointing forward, so the screen's sign flips: -76 over a reach of 38
  // would be 2, cut to 1.
  stick.Drag(3, At + glm::vec2(0, -76), false);
  EXPECT_EQ(stick.Value(), glm::vec2(0, 1)) << "pulled up twice the reach: forward, capped";
  stick.Drag(4, At + glm::vec2(38, 0), false);
  EXPECT_EQ(stick.Value(), glm::vec2(0, 1)) << "the ignored finger steers nothing";

  EXPECT_FALSE(stick.Release(2, At, true)) << "the waiting finger ends no tap";
  // Release hands back the whole stroke, press point and lift point, and leaves it to the caller
  // to ask whether it taps or swipes.
  const auto stroke = stick.Release(1, At + glm::vec2(3, 0), true);
  ASSERT_TRUE(stroke);
  EXPECT_EQ(stroke->from, At);
  EXPECT_EQ(stroke->to, At + glm::vec2(3, 0));
  EXPECT_EQ(stick.TapFinger(), -1);

  EXPECT_FALSE(stick.Release(3, At, true)) << "the stick's release is no tap";
  EXPECT_EQ(stick.StickFinger(), -1);
  EXPECT_EQ(stick.Value(), glm::vec2(0.0f));
}

TEST(PointerStick, TheDeadZoneAndTheReachScaleThePull) {
  struct Case {
    glm::vec2 pull, value;
  };
  // The dead zone cuts off without rescaling: 3.9 gives nothing, 4 gives the full 4/38. The cap is
  // on length, so a diagonal pull of 100 keeps its direction at length 1.
  const Case cases[] = {
      {{0, -3.9f}, {0, 0}}, {{0, 4}, {0, -4.0f / 38.0f}}, {{19, 0}, {0.5f, 0}}, {{70.71f, 70.71f}, {0.7071f, -0.7071f}},
  };
  for (const Case& c : cases) {
    PointerStick stick;
    stick.PressStick(7, At);
    stick.Drag(7, At + c.pull, false);
    EXPECT_NEAR(stick.Value().x, c.value.x, 1e-3f) << c.pull.x << "," << c.pull.y;
    EXPECT_NEAR(stick.Value().y, c.value.y, 1e-3f) << c.pull.x << "," << c.pull.y;
  }
}

TEST(PointerStick, ATapThatTravelledTheSlopIsGoneUnlessKept) {
  PointerStick stick;
  stick.PressButton(1, At);
  // Without the keep flag, the drag itself drops the tap once it reaches 18, the same border as
  // Taps().
  stick.Drag(1, At + glm::vec2(17.9f, 0), false);
  EXPECT_EQ(stick.TapFinger(), 1);
  stick.Drag(1, At + glm::vec2(18, 0), false);
  EXPECT_EQ(stick.TapFinger(), -1);
  stick.Drag(1, At, false);
  EXPECT_FALSE(stick.Release(1, At, true)) << "coming back does not bring it back";

  stick.PressButton(2, At);
  stick.Drag(2, At + glm::vec2(0, -60), true);  // a swipe from the home handle
  const auto swipe = stick.Release(2, At + glm::vec2(0, -60), true);
  ASSERT_TRUE(swipe);
  EXPECT_TRUE(swipe->SwipesUp());
}

TEST(PointerStick, ACancelledFingerEndsNoTapAndCancelLetsGoOfAll) {
  PointerStick stick;
  stick.PressButton(1, At);
  // A cancelled release yields no stroke but still frees the tap for the next finger.
  EXPECT_FALSE(stick.Release(1, At, false));
  EXPECT_EQ(stick.TapFinger(), -1);

  stick.PressButton(2, At);
  stick.PressStick(3, At);
  stick.Drag(3, At + glm::vec2(38, 0), false);
  stick.mouseDown = true;
  stick.Rest();
  EXPECT_EQ(stick.Value(), glm::vec2(0.0f));
  EXPECT_EQ(stick.StickFinger(), 3) << "resting keeps the stick held";
  stick.Cancel();
  EXPECT_EQ(stick.TapFinger(), -1);
  EXPECT_EQ(stick.StickFinger(), -1);
  EXPECT_FALSE(stick.mouseDown);
  // A lift that arrives after Cancel finds no owner, so it cannot press anything late.
  EXPECT_FALSE(stick.Release(2, At, true));
}

}  // namespace
}  // namespace lomberhal::testing
