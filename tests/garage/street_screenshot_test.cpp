// The street overlay and the day panels over the real garage in an
// offscreen window, wide and tall, written to garage_screenshots/ to be
// looked at: a morning of packing with the LED still to load (street_poses.h),
// the player at the PA shelf.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "garage/world/garage_binding.h"
#include "garage_window.h"
#include "shift_rig.h"
#include "street_poses.h"

namespace lomberhal::testing {
namespace {

constexpr std::array<WindowShot, 2> Sizes{{{1280, 800, "1280x800"}, {720, 1280, "720x1280"}}};

// The garage in a window of the shot's size, in play, the clock paused so
// that the pictures hold still, the player at the PA shelf.
struct PlayWindow {
  TempFolder data;
  std::unique_ptr<GarageWindow> window;
  std::unique_ptr<engine::Headless>& run;
  GarageShift* shift = nullptr;

  explicit PlayWindow(const WindowShot& shot) : window(Open(data, shot)), run(window->run), shift(window->shift) {
    run->PressKey(engine::Key::Return);
    run->PressKey(engine::Key::Space);
    testing_support::StandAtShelf(*shift, 0);
    run->Wait(1.5);  // the camera settles on the player
  }
  static std::unique_ptr<GarageWindow> Open(const TempFolder& data, const WindowShot& shot) {
    {
      FilePreferences earlier(data.Path() / "preferences.json");
      EXPECT_TRUE(WriteSlot(earlier, testing_support::BusyPackingMorning()));
    }
    return std::make_unique<GarageWindow>(data.Path(), shot.width, shot.height, engine::kFakeUtcStart, BuildGarage);
  }
};

TEST(StreetWindow, TheStreetOverlayWideAndTallByScreenshot) {
  for (const WindowShot& shot : Sizes) {
    PlayWindow window(shot);
    ASSERT_FALSE(window.shift->OnTitle());
    GarageShift& shift = *window.shift;
    ASSERT_EQ(shift.Near, WorkSpot::Speaker) << shot.size;
    EXPECT_TRUE(window.run->Screenshot(ShotPath("street-paused", shot)));

    window.run->PressKey(engine::Key::Space);  // the clock runs: the task line in the bar
    ASSERT_FALSE(shift.State.ClockPaused);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("street", shot)));
    // The status card's dark glass in its corner, over the bright garage.
    const GarageHud& hud = *shift.Hud();
    const engine::Rgba8 card = window.run->Pixel(static_cast<int>(hud.Ox() + 30 * hud.Scale()),
                                                 static_cast<int>(hud.Oy() + 45 * hud.Scale()));
    EXPECT_LT(card.r + card.g + card.b, 3 * 100) << shot.size;

    shift.Tell("Case ingeladen · 3 / 4");
    window.run->Frames(1);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("street-notice", shot)));
  }
}

TEST(StreetWindow, TheDayPanelsWideAndTallByScreenshot) {
  struct Panel {
    ShiftPanel panel;
    const char* name;
  };
  constexpr std::array<Panel, 4> Panels{{
      {ShiftPanel::Season, "panel-season"},
      {ShiftPanel::CloseDay, "panel-closeday"},
      {ShiftPanel::Result, "panel-result"},
      {ShiftPanel::Restart, "panel-restart"},
  }};
  for (const WindowShot& shot : Sizes) {
    PlayWindow window(shot);
    GarageShift& shift = *window.shift;
    for (const Panel& p : Panels) {
      shift.State.Finished = p.panel == ShiftPanel::Result;
      shift.Show(p.panel);
      window.run->Frames(1);
      EXPECT_TRUE(window.run->Screenshot(ShotPath(p.name, shot)));
      // Every panel's confirm button lies wholly inside the window.
      const GarageHud& hud = *shift.Hud();
      ASSERT_FALSE(hud.Targets().empty()) << p.name;
      const engine::Rect last = hud.Targets().back().rect;
      EXPECT_GE(last.x, 0.0f) << p.name;
      EXPECT_LE(last.y + last.h, hud.H()) << p.name << " " << shot.size;
      EXPECT_LE(last.x + last.w, hud.W()) << p.name;
    }
    shift.State.Finished = false;
  }
}

}  // namespace
}  // namespace lomberhal::testing
