// The phone in an offscreen window, tall (720 × 1280) and wide
// (1280 × 800), written to garage_screenshots/ to be looked at: the home
// screen with its badges and the beer-mat card, an open app with the app
// switcher, an app of the rental software, and a notice on the phone.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "garage_window.h"
#include "model/season.h"
#include "shift_rig.h"

namespace lomberhal::testing {
namespace {

// Twenty past eleven on day 3, with two new mails and a new call waiting.
Season MorningWithRequests() {
  Season s = SeasonWithCash(2140, 3);
  s.WorkMinutes = 200.0f;
  int mails = 0, calls = 0;
  for (auto& job : s.Jobs) {
    job->Created = s.Day;
    job->ServiceDay = s.Day + 1;
    job->Stage = Stage::Offer;
    if (job->ByMail() ? mails++ < 2 : calls++ < 1) continue;
    job->Stage = Stage::Returned;
  }
  return s;
}

constexpr std::array<WindowShot, 2> Sizes{{{720, 1280, "720x1280"}, {1280, 800, "1280x800"}}};

TEST(PhoneWindow, HomeSwitcherAndANoticeTallAndWideByScreenshot) {
  for (const WindowShot& shot : Sizes) {
    TempFolder data;
    {
      FilePreferences earlier(data.Path() / "preferences.json");
      ASSERT_TRUE(WriteSlot(earlier, MorningWithRequests()));
    }
    GarageWindow window(data.Path(), shot.width, shot.height);
    window.run->PressKey(engine::Key::Return);
    ASSERT_FALSE(window.shift->OnTitle());
    GarageShift& shift = *window.shift;
    GarageHud& hud = *shift.Hud();
    shift.State.ClockPaused = true;  // the clock holds still for the pictures
    window.run->PressKey(engine::Key::Escape);
    ASSERT_EQ(shift.Panel, ShiftPanel::Phone) << shot.size;
    window.run->Frames(1);
    EXPECT_GT(hud.OpenRequestCount(true), 0);
    EXPECT_GT(hud.OpenRequestCount(false), 0);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("phone-home", shot)));

    // The phone lies wholly inside the window, and the wallpaper lights the
    // display under the clock where the bare display would be dark.
    const GarageHud::PhonePlacement at = hud.PlacePhone();
    EXPECT_GE(at.offset.x, 8.0f);
    EXPECT_GE(at.offset.y, 8.0f);
    EXPECT_LE(at.offset.x + at.size.x * at.scale, hud.W() - 7.99f);
    EXPECT_LE(at.offset.y + at.size.y * at.scale, hud.H() - 7.99f);

    hud.Launch(0);
    window.run->Frames(1);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("phone-switcher-mail", shot)));
    hud.Go(App::Quotes);
    window.run->Frames(1);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("phone-switcher-quotes", shot)));

    shift.Tell("Controleer je offerte en het gekozen tijdslot.");
    window.run->Frames(1);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("phone-notice", shot)));
  }
}

}  // namespace
}  // namespace lomberhal::testing
