// Every button of the real garage, wide and tall, sets its label on one line
// inside its box: the screens a day goes through are opened in an offscreen
// window and every text drawn in a button is read back as the GUI broke it
// into lines. And no line of any text drawn ends in "€", cut off from the
// amount it belongs to.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "common/temp_folder.h"
#include "garage/world/garage_binding.h"
#include "garage_window.h"
#include "audited_garage.h"
#include "street_poses.h"

namespace lomberhal::testing {
namespace {

constexpr std::array<WindowShot, 2> Sizes{{{1280, 800, "1280x800"}, {720, 1280, "720x1280"}}};

// The busy morning with a pickup return tested once at the counter.
Season MorningWithReturn() {
  Season s = testing_support::BusyPackingMorning();
  Booking& r = *s.Jobs.back();
  r.IsPickup = true;
  r.Stage = Stage::Inspection;
  r.Due = s.Day;
  r.ReturnSlot = 120;
  r.ConditionTested = true;
  r.DepositReceived = 100;
  return s;
}

// The garage of that morning, its overlay audited.
struct LabelledGarage {
  TempFolder data;
  AuditedGarage garage;
  explicit LabelledGarage(const WindowShot& shot) : garage(data.Path(), shot, MorningWithReturn()) {}
};

struct Screen {
  const char* name;
  void (*open)(GarageShift&);
};

void Phone(GarageShift& g, App app) {
  g.Show(ShiftPanel::Phone);
  g.Hud()->Go(app);
}

// What a day shows: the street, the phone and each of its apps, the panels.
const std::array<Screen, 26> Screens{{
    {"street", [](GarageShift& g) { g.Show(ShiftPanel::Street); }},
    {"phone home", [](GarageShift& g) { Phone(g, App::Home); }},
    {"mail", [](GarageShift& g) { Phone(g, App::Mail); }},
    {"calls", [](GarageShift& g) { Phone(g, App::Calls); }},
    {"rental", [](GarageShift& g) { Phone(g, App::Rental); }},
    {"bank", [](GarageShift& g) { Phone(g, App::Bank); }},
    {"help", [](GarageShift& g) { Phone(g, App::Help); }},
    {"settings", [](GarageShift& g) { Phone(g, App::Settings); }},
    {"settings two", [](GarageShift& g) { Phone(g, App::Settings); g.Hud()->page = 1; }},
    {"quotes", [](GarageShift& g) { Phone(g, App::Quotes); }},
    {"planner", [](GarageShift& g) { Phone(g, App::Planner); }},
    {"invoices", [](GarageShift& g) { Phone(g, App::Invoices); }},
    {"licence", [](GarageShift& g) { Phone(g, App::License); }},
    {"requests", [](GarageShift& g) { Phone(g, App::Requests); }},
    {"inventory", [](GarageShift& g) { Phone(g, App::Inventory); }},
    {"business", [](GarageShift& g) { Phone(g, App::Business); }},
    {"business team", [](GarageShift& g) { Phone(g, App::Business); g.Hud()->teamPage = true; }},
    {"tool board", [](GarageShift& g) { g.Show(ShiftPanel::Repairs); }},
    {"season", [](GarageShift& g) { g.Show(ShiftPanel::Season); }},
    {"close day", [](GarageShift& g) { g.Show(ShiftPanel::CloseDay); }},
    {"restart", [](GarageShift& g) { g.Show(ShiftPanel::Restart); }},
    {"return counter", [](GarageShift& g) { g.Show(ShiftPanel::Inspection); }},
    {"coaster", [](GarageShift& g) { g.Show(ShiftPanel::Coaster); }},
    {"home office", [](GarageShift& g) { g.Show(ShiftPanel::Office); }},
    {"kitchen", [](GarageShift& g) { g.Show(ShiftPanel::Kitchen); }},
    {"mixer", [](GarageShift& g) { g.Show(ShiftPanel::Mixing); }},
}};

TEST(ButtonLabelsWindow, EveryButtonLabelIsOneLineThatFitsWideAndTall) {
  for (const WindowShot& shot : Sizes) {
    LabelledGarage window(shot);
    AuditedGarage& garage = window.garage;
    ASSERT_NE(garage.audit, nullptr);
    std::set<std::string> seen;
    auto check = [&](const char* screen) {
      for (const SetText& t : garage.audit->texts) {
        if (!t.button || t.text.empty()) continue;
        seen.insert(t.text);
        ASSERT_FALSE(t.lines.empty()) << t.text;
        EXPECT_EQ(t.lines.size(), 1u) << shot.size << " " << screen << ": \"" << t.text << "\" sets as \""
                                       << t.lines[0].text << "\" + " << t.lines.size() - 1 << " more";
        EXPECT_LE(t.lines[0].width, t.boxWidth) << shot.size << " " << screen << ": \"" << t.text << "\"";
      }
    };
    garage.audit->Forget();
    garage.run->Frames(1);
    check("title");
    garage.run->PressKey(engine::Key::Return);
    ASSERT_FALSE(garage.shift->OnTitle());
    garage.run->PressKey(engine::Key::Space);  // the clock holds still
    for (const Screen& s : Screens) {
      s.open(*garage.shift);
      garage.run->Frames(1);
      garage.audit->Forget();
      garage.run->Frames(1);
      check(s.name);
    }
    // The sweep saw the buttons of a day, among them the one that used to wrap.
    EXPECT_GE(seen.size(), 40u) << shot.size;
    EXPECT_TRUE(seen.contains("Test herhalen")) << shot.size;
  }
}

// A line that ends in the euro sign lost its amount to the next line.
TEST(ButtonLabelsWindow, TheEuroSignStaysWithItsAmountWideAndTall) {
  for (const WindowShot& shot : Sizes) {
    LabelledGarage window(shot);
    AuditedGarage& garage = window.garage;
    garage.run->PressKey(engine::Key::Return);
    garage.run->PressKey(engine::Key::Space);
    int amounts = 0;
    for (const Screen& s : Screens) {
      s.open(*garage.shift);
      garage.run->Frames(1);
      garage.audit->Forget();
      garage.run->Frames(1);
      for (const SetText& t : garage.audit->texts) {
        if (t.text.find("€ ") == std::string::npos) continue;
        ++amounts;
        for (const engine::Gui::SetLine& line : t.lines)
          EXPECT_FALSE(line.text.ends_with("€") || line.text.ends_with("€ "))
              << shot.size << " " << s.name << ": \"" << t.text << "\" breaks after \"" << line.text << "\"";
      }
    }
    EXPECT_GE(amounts, 10) << shot.size;
  }
}

}  // namespace
}  // namespace lomberhal::testing
