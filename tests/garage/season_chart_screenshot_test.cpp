// The season chart over the real garage in an offscreen window, wide and
// tall, reached as a player does (a tap on the pager of the season overview,
// a tap on a day), written to garage_screenshots/ to be looked at.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "garage/world/garage_binding.h"
#include "garage_window.h"
#include "recorded_season.h"
#include "shift_rig.h"

namespace lomberhal::testing {
namespace {

constexpr std::array<WindowShot, 2> Sizes{{{1280, 800, "1280x800"}, {720, 1280, "720x1280"}}};

// The centre of the target registered last whose rectangle passes `pick`.
template <class Pick>
std::optional<glm::vec2> TargetCentre(const GarageHud& hud, Pick pick) {
  for (auto it = hud.Targets().rbegin(); it != hud.Targets().rend(); ++it)
    if (pick(it->rect)) return glm::vec2{it->rect.x + it->rect.w / 2, it->rect.y + it->rect.h / 2};
  return std::nullopt;
}

TEST(SeasonChartWindow, TheChartOfARecordedSeasonWideAndTallByScreenshot) {
  const Season recorded = RecordedSeason();
  for (const WindowShot& shot : Sizes) {
    TempFolder data;
    {
      FilePreferences earlier(data.Path() / "preferences.json");
      ASSERT_TRUE(WriteSlot(earlier, recorded));
    }
    GarageWindow window(data.Path(), shot.width, shot.height, engine::kFakeUtcStart, BuildGarage);
    window.run->PressKey(engine::Key::Return);
    window.run->PressKey(engine::Key::Space);  // the clock stands still for the pictures
    GarageShift& shift = *window.shift;
    ASSERT_EQ(shift.State.History, recorded.History) << "the records came through the slot";
    shift.Show(ShiftPanel::Season);
    window.run->Wait(0.5);
    GarageHud& hud = *shift.Hud();
    const auto tap = [&](glm::vec2 canvas) {
      const glm::vec2 pixel = window.Pixel(canvas);
      window.run->Tap(pixel.x, pixel.y);
      window.run->Wait(0.4);
    };
    // The pager: the 40 × 37 button left of "Terug".
    const auto pager = TargetCentre(hud, [](const engine::Rect& r) { return r.w == 40 && r.h == 37; });
    ASSERT_TRUE(pager) << shot.size;
    tap(*pager);
    window.run->Frames(1);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("panel-season-chart", shot)));

    // A tap on the third day's column shows its figures.
    const float column = hud.Targets().back().rect.w;
    const auto third = TargetCentre(hud, [&](const engine::Rect& r) {
      return r.w == column && r.h > 100 && std::abs(r.x - (hud.Targets().back().rect.x -
                                                          column * static_cast<float>(recorded.History.Days.size() - 3))) < 0.5f;
    });
    ASSERT_TRUE(third) << shot.size;
    tap(*third);
    window.run->Frames(1);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("panel-season-chart-day3", shot)));

    shift.State.Finished = true;
    shift.Show(ShiftPanel::Result);
    window.run->Wait(0.5);
    const auto resultPager = TargetCentre(hud, [](const engine::Rect& r) { return r.w == 40 && r.h == 37; });
    ASSERT_TRUE(resultPager) << shot.size;
    tap(*resultPager);
    window.run->Frames(1);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("panel-result-chart", shot)));
  }
}

}  // namespace
}  // namespace lomberhal::testing
