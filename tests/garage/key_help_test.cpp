// The key help over the garage: F1 shows the keys of the view shown (the
// title, the street, the phone, a panel) from the game's one table of keys,
// F1 again, Escape or a tap closes it and does nothing else; "Toetsen" in
// Instellingen opens it too. Written to garage_screenshots/ to be looked at.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/temp_folder.h"
#include "garage/hud/control_id.h"
#include "garage_window.h"
#include "help/key_help.h"
#include "phone_rig.h"
#include "production_rig.h"
#include "shift_rig.h"

namespace lomberhal::testing {
namespace {

constexpr std::array<WindowShot, 2> Sizes{{{720, 1280, "720x1280"}, {1280, 800, "1280x800"}}};

TEST(KeyHelpWindow, F1ShowsTheKeysOfEachViewAndEscapeF1OrATapCloseIt) {
  for (const WindowShot& shot : Sizes) {
    SCOPED_TRACE(shot.size);
    TempFolder data;
    GarageWindow window(data.Path(), shot.width, shot.height);
    GarageShift& shift = *window.shift;
    GarageHud& hud = *shift.Hud();
    ASSERT_TRUE(shift.OnTitle());
    window.run->PressKey(engine::Key::F1);
    ASSERT_TRUE(hud.KeyHelpShown());
    EXPECT_EQ(hud.KeyHelpView(), help::KeyView::Title);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("key-help-title", shot)));
    window.run->PressKey(engine::Key::Escape);
    EXPECT_FALSE(hud.KeyHelpShown());
    ASSERT_TRUE(shift.OnTitle());

    window.run->PressKey(engine::Key::Return);
    ASSERT_FALSE(shift.OnTitle());
    window.run->PressKey(engine::Key::Space);  // paused: the clock holds still
    window.run->PressKey(engine::Key::F1);
    ASSERT_TRUE(hud.KeyHelpShown());
    EXPECT_EQ(hud.KeyHelpView(), help::KeyView::Street);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("key-help-street", shot)));
    window.run->PressKey(engine::Key::F1);
    EXPECT_FALSE(hud.KeyHelpShown());

    // Escape opens the phone; with the help over it Escape only closes the help.
    window.run->PressKey(engine::Key::Escape);
    ASSERT_EQ(shift.Panel, ShiftPanel::Phone);
    window.run->PressKey(engine::Key::F1);
    EXPECT_EQ(hud.KeyHelpView(), help::KeyView::Phone);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("key-help-phone", shot)));
    window.run->PressKey(engine::Key::Escape);
    EXPECT_FALSE(hud.KeyHelpShown());
    EXPECT_EQ(shift.Panel, ShiftPanel::Phone);

    // A tap anywhere closes it, and lands on nothing under it.
    shift.Show(ShiftPanel::Season);
    window.run->Wait(0.4);
    window.run->PressKey(engine::Key::F1);
    EXPECT_EQ(hud.KeyHelpView(), help::KeyView::Panel);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("key-help-panel", shot)));
    const GarageHud::Target* close = hud.FindControl(Named(Control::KeyHelp));
    ASSERT_NE(close, nullptr);
    // Over the panel's own "Terug", which would leave the panel.
    const GarageHud::Target* back = nullptr;
    for (const GarageHud::Target& t : hud.Targets())
      if (t.id == Labelled("Terug")) back = &t;
    ASSERT_NE(back, nullptr);
    const glm::vec2 pixel = window.Pixel({back->rect.x + back->rect.w / 2, back->rect.y + back->rect.h / 2});
    window.run->Wait(0.4);
    window.run->Tap(pixel.x, pixel.y);
    EXPECT_FALSE(hud.KeyHelpShown());
    EXPECT_EQ(shift.Panel, ShiftPanel::Season);
  }
}

// The rows drawn are the view's rows of the table, each key beside what it does.
TEST(KeyHelp, TheRowInInstellingenShowsThePhonesKeysFromTheTable) {
  PhoneRig rig(720, 1280);
  rig.Start();
  rig.EnterPlay();
  rig.OpenApp(App::Settings);
  rig.clock.Advance(0.4);
  rig.Paint();
  const auto tap = [&rig](ControlId id) {
    const GarageHud::Target* t = rig.Hud().FindControl(id);
    ASSERT_NE(t, nullptr);
    const glm::vec2 at{t->rect.x + t->rect.w / 2, t->rect.y + t->rect.h / 2};
    EXPECT_TRUE(rig.Hud().Tap(at, at));
    rig.clock.Advance(0.4);
    rig.Paint();
  };
  tap(Named(Control::NextPage));
  ASSERT_NE(rig.drawing->FindText("Toetsen"), nullptr);
  tap(Numbered(Control::Row, 255));
  ASSERT_TRUE(rig.Hud().KeyHelpShown());
  EXPECT_NE(rig.drawing->FindText(help::ViewTitle(help::KeyView::Phone)), nullptr);
  std::vector<const help::KeyRow*> rows(help::AllKeys().size());
  const std::size_t n = help::KeysOf(help::KeyView::Phone, rows);
  ASSERT_GT(n, 2u);
  for (std::size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(rows[i]->keys);
    const HudOp* keys = rig.drawing->FindText(rows[i]->keys);
    const HudOp* does = rig.drawing->FindText(rows[i]->does);
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(does, nullptr);
    EXPECT_NEAR(keys->rect.y, does->rect.y, 0.5f);
    EXPECT_LT(keys->rect.x, does->rect.x);
  }
  // The street's rows are not the phone's.
  EXPECT_EQ(rig.drawing->FindText("lopen (vooruit is omhoog op het scherm)"), nullptr);
  tap(Named(Control::KeyHelp));
  EXPECT_FALSE(rig.Hud().KeyHelpShown());
  EXPECT_NE(rig.drawing->FindText("BEELD EN GELUID"), nullptr);
}

// At the wheel F1 tells the road's keys, not the walking ones.
TEST(KeyHelp, AtTheWheelF1TellsTheRoadsKeys) {
  ProductionRig rig;
  rig.StoreSlot(Slot, rig.WithProduction(ProductionStep::Outbound));
  rig.Play();
  rig.PressKey(engine::Key::F1);
  ASSERT_TRUE(rig.Hud().KeyHelpShown());
  EXPECT_EQ(rig.Hud().KeyHelpView(), help::KeyView::Wheel);
  rig.Paint();
  EXPECT_NE(rig.drawing->FindText(help::ViewTitle(help::KeyView::Wheel)), nullptr);
  EXPECT_NE(rig.drawing->FindText("gas geven en remmen"), nullptr);
  EXPECT_EQ(rig.drawing->FindText("lopen (vooruit is omhoog op het scherm)"), nullptr);
  rig.PressKey(engine::Key::F1);
  EXPECT_FALSE(rig.Hud().KeyHelpShown());
}

}  // namespace
}  // namespace lomberhal::testing
