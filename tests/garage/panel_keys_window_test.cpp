// A full-screen panel played with the keys alone in the real garage: Return
// presses the primary button, the arrow keys move a visible focus between
// the enabled buttons and Return presses the focused one, Escape goes back
// as the panel's "Terug" does. Screenshots of the focus ring, wide and tall,
// go to garage_screenshots/.
#include <gtest/gtest.h>

#include "engine/headless.h"
#include "engine/mover.h"
#include "garage/world/garage_binding.h"
#include "garage/world/garage_shift.h"
#include "garage_window.h"
#include "office_builders.h"
#include "shift_rig.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {
namespace {

struct KeysWindow : StoredSeason {
  GarageWindow window;
  engine::Headless* run = window.run.get();
  GarageShift& g = *window.shift;

  KeysWindow(const Season& season, int width, int height)
      : StoredSeason(season), window(data.Path(), width, height, engine::kFakeUtcStart, BuildGarage) {
    run->PressKey(engine::Key::Return);
    run->Wait(0.4);
  }
  // A key, then the player's moment before the next.
  void Key(engine::Key k) {
    run->PressKey(k);
    run->Wait(0.4);
  }
  ControlId Focused() const {
    const GarageHud::Target* t = g.Hud()->FocusedTarget();
    return t != nullptr ? t->id : ControlId{};
  }
};

// Day 3 at 10:00 with a broken speaker and a broken spot, cash and crew hours to repair both.
Season TwoToRepair() {
  Season s = OfficeSeason(3);
  s.WorkMinutes = 120.0f;
  s.Broken = {1, 1, 0};
  s.Cash = 1000;
  return s;
}

TEST(PanelKeysWindow, ReturnPressesThePrimaryArrowsMoveTheFocusEscapeGoesBack) {
  struct Size {
    int width, height;
    const char* name;
  };
  for (const Size size : {Size{1280, 800, "1280x800"}, Size{720, 1280, "720x1280"}}) {
    SCOPED_TRACE(size.name);
    KeysWindow win(TwoToRepair(), size.width, size.height);
    GarageShift& g = win.g;
    // E at the tool board opens it.
    g.walker->Teleport(g.stops[0]->WorldPosition());
    win.run->Wait(0.4);
    win.Key(engine::Key::E);
    ASSERT_EQ(g.Panel, ShiftPanel::Repairs);
    const ControlId speaker = Labelled("Herstel " + Season::Money(Season::RepairPrices[0]));
    const ControlId spot = Labelled("Herstel " + Season::Money(Season::RepairPrices[1]));
    EXPECT_EQ(win.Focused(), speaker) << "before any key the focus is the first primary button";
    EXPECT_FALSE(g.Hud()->FocusShown());

    // Return presses it: the speaker is repaired.
    win.Key(engine::Key::Return);
    EXPECT_EQ(g.State.Broken[0], 0) << g.Notice;
    EXPECT_EQ(g.State.Broken[1], 1);
    EXPECT_TRUE(g.Hud()->FocusShown());

    // Up goes to the one before in reading order, "Terug" in the header;
    // Down comes back and Return presses the spot's repair.
    win.Key(engine::Key::Up);
    EXPECT_EQ(win.Focused(), Labelled("Terug"));
    EXPECT_EQ(g.Panel, ShiftPanel::Repairs);
    win.run->Frames(2);
    EXPECT_TRUE(win.run->Screenshot(ShotsFolder() / (std::string("panel-focus-back-") + size.name + ".png")));
    win.Key(engine::Key::Down);
    EXPECT_EQ(win.Focused(), spot);
    win.run->Frames(2);
    EXPECT_TRUE(win.run->Screenshot(ShotsFolder() / (std::string("panel-focus-repair-") + size.name + ".png")));
    {
      // The ring is a rounded outline: gold along its edge, clear at the
      // square corner of its box, as round as the button inside it.
      const GarageHud::Target* at = g.Hud()->FindControl(spot);
      ASSERT_NE(at, nullptr);
      const auto seen = [&win](glm::vec2 canvas) {
        const glm::vec2 p = win.window.Pixel(canvas);
        return win.run->Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
      };
      const auto gold = [](engine::Rgba8 c) { return c.r > 170 && c.g > 130 && c.b < 150; };
      const engine::Rect r = at->rect;
      EXPECT_TRUE(gold(seen({r.x + r.w / 2, r.y - 2.0f}))) << "the top edge";
      EXPECT_TRUE(gold(seen({r.x - 2.0f, r.y + r.h / 2}))) << "the left edge";
      EXPECT_FALSE(gold(seen({r.x - 2.5f, r.y - 2.5f}))) << "the corner of its box";
      EXPECT_FALSE(gold(seen({r.x + r.w + 2.5f, r.y + r.h + 2.5f}))) << "the opposite corner";
    }
    win.Key(engine::Key::Return);
    EXPECT_EQ(g.State.Broken[1], 0) << g.Notice;

    // Escape: back to the street.
    win.Key(engine::Key::Escape);
    EXPECT_EQ(g.Panel, ShiftPanel::Street);
  }
}

TEST(PanelKeysWindow, TheSeasonOverviewClosesTheDayByReturnAndGoesBackToThePhoneByEscape) {
  KeysWindow win(OfficeSeason(3), 1280, 800);
  GarageShift& g = win.g;
  g.Show(ShiftPanel::Season);
  win.run->Wait(0.4);
  win.Key(engine::Key::Return);  // "Dag afsluiten"
  ASSERT_EQ(g.Panel, ShiftPanel::CloseDay);
  win.Key(engine::Key::Return);  // "Bevestigen"
  EXPECT_EQ(g.State.Day, 4);

  g.Show(ShiftPanel::Season);
  win.run->Wait(0.4);
  // Escape goes where "Terug" goes: the overview is opened from the phone.
  win.Key(engine::Key::Escape);
  EXPECT_EQ(g.Panel, ShiftPanel::Phone);
}

}  // namespace
}  // namespace lomberhal::testing
