// The street overlay and the day panels in an offscreen window, wide and
// tall, written to garage_screenshots/ to be looked at: a morning of packing
// with a case on its way, a broken LED spot on the tool board, the player at
// the PA shelf.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "garage_window.h"
#include "model/season.h"
#include "shift_rig.h"

namespace lomberhal::testing {
namespace {

// Ten past ten on day 3: the concert half packed, due at the dock by 13:30.
Season PackingMorning() {
  Season s = SeasonWithCash(1865, 3);
  s.CollectionBoardDay = s.Day;
  s.WorkMinutes = 130.0f;
  s.Reputation = 52;
  s.Broken = {0, 1, 0};
  Booking& job = *s.Jobs.front();
  job.IsPickup = false;
  job.Stage = Stage::Booked;
  job.Title = "Kadeconcert";
  job.Kit = {2, 1, 1};
  job.Loaded = {2, 0, 0};
  job.ServiceDay = s.Day;
  job.DeadlineMinute = 330;
  return s;
}

// Scene points of a small garage around the stand-in's player.
void PlaceStops(engine::Scene& scene, GarageShift& shift) {
  static constexpr std::array<glm::vec3, 9> At{{
      {-4.4f, 0.0f, 0.4f},  // tool board
      {-0.9f, 0.0f, 2.6f},  // shelves: PA (within reach), LED, stage deck
      {0.8f, 0.0f, 3.5f},
      {2.0f, 0.0f, 3.5f},
      {3.0f, 0.0f, -0.4f},  // dock, behind the van
      {-3.4f, 0.0f, -1.6f},
      {5.5f, 0.0f, 2.0f},
      {6.5f, 0.0f, 3.0f},
      {7.5f, 0.0f, 2.0f},
  }};
  for (const glm::vec3& p : At) {
    engine::SceneObject* stop = scene.Create("Stop");
    stop->position = p;
    shift.stops.push_back(stop);
  }
}

struct Shot {
  int width, height;
  const char* size;
};
constexpr std::array<Shot, 2> Sizes{{{1280, 800, "1280x800"}, {720, 1280, "720x1280"}}};

std::filesystem::path ShotPath(const char* name, const Shot& shot) {
  return ShotsFolder() / (std::string(name) + "-" + shot.size + ".png");
}

TEST(StreetWindow, TheStreetOverlayWideAndTallByScreenshot) {
  for (const Shot& shot : Sizes) {
    TempFolder data;
    {
      FilePreferences earlier(data.Path() / "preferences.json");
      ASSERT_TRUE(WriteSlot(earlier, PackingMorning()));
    }
    GarageWindow window(data.Path(), shot.width, shot.height);
    PlaceStops(window.run->GetScene(), *window.shift);
    window.run->PressKey(engine::Key::Return);
    ASSERT_FALSE(window.shift->OnTitle());
    window.run->PressKey(engine::Key::Space);  // paused: the picture holds still
    window.run->Wait(1.5);                     // the camera settles on the player
    GarageShift& shift = *window.shift;
    ASSERT_EQ(shift.Near, WorkSpot::Speaker) << shot.size;
    window.shift->State.ClockPaused = false;  // the task line, not the pause, in the bar
    window.shift->State.FastClock = false;
    window.run->Frames(1);
    window.shift->State.ClockPaused = true;
    window.run->Frames(1);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("street-paused", shot)));

    shift.State.ClockPaused = false;
    window.run->Frames(1);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("street", shot)));
    // The status card's glass in its corner is dark; the floor beside it is not.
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
  for (const Shot& shot : Sizes) {
    TempFolder data;
    {
      FilePreferences earlier(data.Path() / "preferences.json");
      ASSERT_TRUE(WriteSlot(earlier, PackingMorning()));
    }
    GarageWindow window(data.Path(), shot.width, shot.height);
    PlaceStops(window.run->GetScene(), *window.shift);
    window.run->PressKey(engine::Key::Return);
    window.run->PressKey(engine::Key::Space);
    window.run->Wait(1.0);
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
