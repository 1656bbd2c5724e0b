// The window's place: a remembered place brought onto today's displays, and
// full screen toggled by F11 and Alt+Return without the scene seeing them.
#include "engine/window_placement.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"

namespace lomberhal::engine {
namespace {

TEST(WindowPlacement, ARememberedPlaceComesBackOntoADisplay) {
  const std::vector<DisplayArea> two{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const std::vector<DisplayArea> laptop{{0, 0, 1366, 768}};
  struct Case {
    const char* what;
    WindowPlacement wanted;
    std::vector<DisplayArea> displays;
    WindowPlacement placed;
  };
  // A place that is kept holds its position even when partly off screen. A place out of reach is
  // centred on the first display: 1000 by 700 on the laptop gives (1366 - 1000) / 2 = 183 and (768
  // - 700) / 2 = 34. Sizes are cut to the display or raised to 640 by 400, but with no display
  // known even 9 by 10 stays as it is. The full screen flag passes through unchanged.
  const Case cases[] = {
      {"on the first display", {100, 80, 1280, 800, false}, two, {100, 80, 1280, 800, false}},
      {"on the second display", {2000, 50, 1000, 700, true}, two, {2000, 50, 1000, 700, true}},
      {"half off the edge, title bar still there", {1000, 300, 1000, 600, false}, laptop,
       {1000, 300, 1000, 600, false}},
      {"the second display gone", {2000, 50, 1000, 700, false}, laptop, {183, 34, 1000, 700, false}},
      {"far away", {50000, -40000, 900, 600, false}, two, {510, 240, 900, 600, false}},
      {"title bar above the top", {100, -20, 1280, 700, false}, laptop, {43, 34, 1280, 700, false}},
      {"larger than the display", {10, 10, 3000, 2000, false}, laptop, {0, 0, 1366, 768, false}},
      {"below the minimum", {10, 10, 100, 50, false}, laptop, {10, 10, 640, 400, false}},
      {"no display known", {7, 8, 9, 10, false}, {}, {7, 8, 9, 10, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceOnDisplays(c.wanted, c.displays, 640, 400), c.placed) << c.what;
}

TEST(WindowPlacement, F11AndAltReturnToggleFullScreenAndTheSceneNeverSeesThem) {
  testing_support::PaintRun run(320, 200);
  std::vector<Key> seen;
  run.painter->onEvent = [&](GuiEvent& e) {
    if (e.type == GuiEventType::KeyDown) seen.push_back(e.key);
  };
  Runtime& engine = run.run.Engine();
  // Taken before any toggle, as the place that both later checks compare against.
  const WindowPlacement windowed = engine.Placement();
  EXPECT_FALSE(windowed.fullscreen);

  run.run.PressKey(Key::F11);
  run.run.Frames(1);
  EXPECT_TRUE(engine.Fullscreen());
  // Full screen remembers the window it came from, for the next start.
  EXPECT_EQ(engine.Placement(), (WindowPlacement{windowed.x, windowed.y, windowed.width, windowed.height, true}));

  // Alt has to be down while Return is pressed. Alt on its own still reaches the scene; the Return
  // of the pair does not.
  run.run.KeyDown(Key::Alt);
  run.run.PressKey(Key::Return);
  run.run.KeyUp(Key::Alt);
  run.run.Frames(1);
  EXPECT_FALSE(engine.Fullscreen());
  EXPECT_EQ(engine.Placement(), windowed);

  run.run.PressKey(Key::Return);  // without Alt: the scene's own Return
  run.run.Frames(1);
  EXPECT_FALSE(engine.Fullscreen());
  // Alt comes from the held key and Return from the last, plain press. A leaked F11 or Alt+Return
  // would add a third entry.
  EXPECT_EQ(seen, (std::vector<Key>{Key::Alt, Key::Return}));
}

}  // namespace
}  // namespace lomberhal::engine
