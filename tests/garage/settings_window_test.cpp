// The player's settings in an offscreen window, tall and wide, written to
// garage_screenshots/ to be looked at: the second page of Instellingen, full
// screen through the engine's window and back, and the phone, a panel and
// the street at the largest text size, every button still on the screen.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/temp_folder.h"
#include "engine/audio.h"
#include "engine/runtime.h"
#include "garage/hud/control_id.h"
#include "garage_window.h"
#include "shift_rig.h"
#include "store/player_settings.h"

namespace lomberhal::testing {
namespace {

constexpr std::array<WindowShot, 2> Sizes{{{720, 1280, "720x1280"}, {1280, 800, "1280x800"}}};

void ExpectEveryButtonOnScreen(const GarageHud& hud) {
  ASSERT_GT(hud.Targets().size(), 0u);
  for (const GarageHud::Target& t : hud.Targets()) {
    EXPECT_GE(t.rect.x, 0.0f);
    EXPECT_GE(t.rect.y, 0.0f);
    EXPECT_LE(t.rect.x + t.rect.w, hud.W());
    EXPECT_LE(t.rect.y + t.rect.h, hud.H());
  }
}

TEST(SettingsWindow, FullScreenAndTheLargestTextByFingerTallAndWide) {
  for (const WindowShot& shot : Sizes) {
    SCOPED_TRACE(shot.size);
    TempFolder data;
    GarageWindow window(data.Path(), shot.width, shot.height);
    window.run->PressKey(engine::Key::Return);
    ASSERT_FALSE(window.shift->OnTitle());
    window.run->PressKey(engine::Key::Space);  // paused: the clock holds still
    GarageShift& shift = *window.shift;
    GarageHud& hud = *shift.Hud();
    hud.OpenPhone();
    hud.Go(App::Settings);
    window.run->Wait(0.4);
    ASSERT_TRUE(window.TapControl(Named(Control::NextPage)));
    ASSERT_EQ(hud.page, 1);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("app-settings-2", shot)));

    // Full screen on and off through the engine's window.
    ASSERT_FALSE(window.run->Engine().Fullscreen());
    ASSERT_TRUE(window.TapControl(Numbered(Control::Row, 87)));
    EXPECT_TRUE(window.run->Engine().Fullscreen());
    ASSERT_TRUE(window.TapControl(Numbered(Control::Row, 87)));
    EXPECT_FALSE(window.run->Engine().Fullscreen());

    // The volume reaches the engine's mixer at once.
    ASSERT_TRUE(window.TapControl(Numbered(Control::PairLeft, 129)));
    EXPECT_FLOAT_EQ(window.run->Engine().Audio().masterVolume, 0.9f);

    // 100 → 125 → 150: the phone, a panel and the street still fit.
    const float plain = hud.Scale();
    ASSERT_TRUE(window.TapControl(Numbered(Control::Row, 213)));
    ASSERT_TRUE(window.TapControl(Numbered(Control::Row, 213)));
    EXPECT_EQ(ReadPlayerSettings(*window.preferences).TextSize, 150);
    // The phone already fills the screen: it keeps its size.
    EXPECT_FLOAT_EQ(hud.Scale(), plain);
    ExpectEveryButtonOnScreen(hud);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("app-settings-2-text150", shot)));
    hud.page = 0;
    window.run->Frames(1);
    ExpectEveryButtonOnScreen(hud);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("app-settings-1-text150", shot)));
    shift.Show(ShiftPanel::Season);
    window.run->Frames(1);
    EXPECT_FLOAT_EQ(hud.Scale(), plain);  // a panel needs the whole canvas
    ExpectEveryButtonOnScreen(hud);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("panel-season-text150", shot)));
    shift.Show(ShiftPanel::Street);
    window.run->Frames(1);
    // The street's cards grow on the wide screen, as far as they still fit.
    if (shot.width > shot.height)
      EXPECT_NEAR(hud.Scale(), plain * 1.25f, 1e-4f);
    else
      EXPECT_FLOAT_EQ(hud.Scale(), plain);
    ExpectEveryButtonOnScreen(hud);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("street-text150", shot)));
  }
}

}  // namespace
}  // namespace lomberhal::testing
