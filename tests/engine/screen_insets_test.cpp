// The safe area inside a device's insets (a notch, a home bar), in the
// screen's pixels with y up from the bottom-left corner.
#include <gtest/gtest.h>

#include "engine/screen.h"

namespace lomberhal::engine {
namespace {

TEST(ScreenInsets, TheSafeAreaLiesInsideThem) {
  struct Case {
    int width, height;
    float left, top, right, bottom;
    Rect safe;
  };
  const Case cases[] = {
      {1170, 2532, 0, 0, 0, 0, {0, 0, 1170, 2532}},
      {1170, 2532, 0, 141, 0, 102, {0, 102, 1170, 2289}},  // tall: the notch above, the home bar below
      {2532, 1170, 141, 0, 141, 63, {141, 63, 2250, 1107}},  // wide: the notch at a side
      {1170, 2532, 2000, 0, 0, 3000, {2000, 3000, 0, 0}},   // insets beyond the screen leave nothing
  };
  for (const Case& c : cases) {
    Screen s;
    s.SetSize(c.width, c.height);
    s.SetInsets(c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(s.SafeArea(), c.safe) << c.left << " " << c.top << " " << c.right << " " << c.bottom;
  }
}

TEST(ScreenInsets, AnOverrideStillWins) {
  Screen s;
  s.SetSize(1170, 2532);
  s.SetInsets(0, 141, 0, 102);
  s.OverrideSafeArea({10, 20, 30, 40});
  EXPECT_EQ(s.SafeArea(), (Rect{10, 20, 30, 40}));
  s.ClearSafeArea();
  EXPECT_EQ(s.SafeArea(), (Rect{0, 102, 1170, 2289}));
}

}  // namespace
}  // namespace lomberhal::engine
