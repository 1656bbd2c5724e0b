// The settings app and the manual on the phone: each settings button names
// the state it is in, a tap changes that state through the controller or the
// season and saves where the season changed; the orientation choice only
// where the device turns; the manual's six pages turned with its pager.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "garage/hud/apps/manual_pages.h"
#include "phone_app_rig.h"

namespace lomberhal::testing {
namespace {

struct SettingCase {
  const char* before;
  const char* after;
  std::function<bool(const GarageShift&)> changed;
  int saves;
};

TEST(SettingsApp, EachButtonNamesItsStateAndATapTurnsIt) {
  const SettingCase cases[] = {
      {"Tijd pauzeren", "Tijd hervatten", [](const GarageShift& g) { return g.State.ClockPaused; }, 1},
      {"Spelsnelheid · 1×", "Spelsnelheid · 3×", [](const GarageShift& g) { return g.State.FastClock; }, 1},
      {"Markering · aan", "Markering · uit", [](const GarageShift& g) { return g.State.HideGuide; }, 1},
      // The camera is no part of the season: nothing to save.
      {"Terrein · speler volgen", "Terrein · overzicht", [](const GarageShift& g) { return g.OverviewMode; },
       0},
      {"Schermstand · Automatisch", "Schermstand · Staand",
       [](const GarageShift& g) { return g.OrientationMode() == 1; }, 0},
      {"Offline dienst vandaag · uit", "Offline dienst vandaag · aan",
       [](const GarageShift& g) { return g.State.OfflineShift; }, 1},
  };
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.before);
    PhoneAppRig phone(720, 1280, true);
    phone.S().Employees = 1;  // a stagehand to work the offline shift
    phone.Open(App::Settings);
    const int saves = phone.Saves();
    ASSERT_TRUE(phone.Enabled(c.before));
    EXPECT_TRUE(phone.Press(c.before));
    EXPECT_TRUE(c.changed(phone.Shift()));
    EXPECT_TRUE(phone.Enabled(c.after));
    EXPECT_EQ(phone.Label(c.before), nullptr);
    EXPECT_EQ(phone.Saves() - saves, c.saves);
  }
}

TEST(SettingsApp, TheOrientationIsStoredAndOfferedOnlyWhereTheDeviceTurns) {
  PhoneAppRig phone(720, 1280, true);
  phone.Open(App::Settings);
  EXPECT_FLOAT_EQ(phone.ContentY("Schermstand · Automatisch"), 255);
  ASSERT_TRUE(phone.Press("Schermstand · Automatisch"));
  ASSERT_TRUE(phone.Press("Schermstand · Staand"));
  EXPECT_NE(phone.Label("Schermstand · Liggend"), nullptr);
  EXPECT_EQ(phone.rig.preferences.GetInt(GarageShift::OrientationKey), 2);
  ASSERT_TRUE(phone.Press("Schermstand · Liggend"));
  EXPECT_EQ(phone.rig.preferences.GetInt(GarageShift::OrientationKey), 0);

  PhoneAppRig desktop;
  desktop.Open(App::Settings);
  EXPECT_NE(desktop.Label("Tijd pauzeren"), nullptr);
  for (const std::string_view label : GarageShift::orientationLabels)
    EXPECT_EQ(desktop.Label("Schermstand · " + std::string(label)), nullptr);
}

TEST(SettingsApp, AFinishedSeasonKeepsItsClockAndTheShiftWaitsForStaff) {
  PhoneAppRig phone;
  phone.Open(App::Settings);
  EXPECT_NE(phone.Label("SPELINSTELLINGEN"), nullptr);
  EXPECT_FALSE(phone.Enabled("Offline dienst · personeel nodig"));
  // The foot: lifted on the wide phone.
  EXPECT_FLOAT_EQ(phone.ContentY("Offline dienst · personeel nodig"), 309);
  phone.S().Finished = true;
  phone.Paint();
  EXPECT_FALSE(phone.Enabled("Tijd pauzeren"));
  EXPECT_FALSE(phone.Enabled("Spelsnelheid · 1×"));
  EXPECT_TRUE(phone.Enabled("Markering · aan"));
  EXPECT_TRUE(phone.Enabled("Terrein · speler volgen"));
  phone.S().Employees = 4;
  phone.Paint();
  EXPECT_FALSE(phone.Enabled("Offline dienst vandaag · uit"));
}

// A point of the pager's row, given from the middle of its "n / 6" text.
glm::vec2 PagerPoint(PhoneAppRig& phone, const std::string& text, float dx) {
  const HudOp* op = phone.Label(text);
  EXPECT_NE(op, nullptr) << text;
  if (op == nullptr) return {};
  const glm::vec2 middle{op->rect.x + op->rect.w / 2 + dx, op->rect.y + op->rect.h / 2};
  return (op->transform.Apply(middle) - glm::vec2(phone.Hud().Ox(), phone.Hud().Oy())) / phone.Hud().Scale();
}

TEST(ManualApp, SixPagesTurnedForwardAndBackWithThePager) {
  for (const bool wide : {true, false}) {
    PhoneAppRig phone(wide ? 1280 : 720, wide ? 800 : 1280);
    phone.Open(App::Help);
    EXPECT_NE(phone.Label("HANDLEIDING"), nullptr);
    // The buttons lie at the row's two ends, 24 units in from the edges.
    const float reach = phone.Label("1 / 6")->rect.w / 2 + 54 - 24;
    EXPECT_FALSE(phone.Hud().HasButton(PagerPoint(phone, "1 / 6", -reach)));  // no page before the first
    for (int page = 0; page < 6; ++page) {
      SCOPED_TRACE(page);
      const ManualPage& p = ManualPages[static_cast<std::size_t>(page)];
      EXPECT_NE(phone.Label(p.title), nullptr);
      EXPECT_NE(phone.Label(p.first), nullptr);
      EXPECT_NE(phone.Label(p.second), nullptr);
      EXPECT_FLOAT_EQ(phone.ContentY(p.first), 143);
      EXPECT_FLOAT_EQ(phone.ContentY(p.second), 222);
      const std::string counter = std::to_string(page + 1) + " / 6";
      const glm::vec2 next = PagerPoint(phone, counter, reach);
      EXPECT_EQ(phone.Hud().HasButton(next), page < 5);
      if (page < 5) {
        ASSERT_TRUE(phone.Hud().Tap(next, next));
        phone.rig.clock.Advance(0.4);
        phone.Paint();
      }
    }
    EXPECT_EQ(phone.Label("Personeel en vervoer")->rect.y - phone.Hud().py, 101);
    const glm::vec2 back = PagerPoint(phone, "6 / 6", -reach);
    ASSERT_TRUE(phone.Hud().Tap(back, back));
    phone.Paint();
    EXPECT_NE(phone.Label("Rijden en optreden"), nullptr);
    EXPECT_NE(phone.Label("5 / 6"), nullptr);
  }
}

}  // namespace
}  // namespace lomberhal::testing
