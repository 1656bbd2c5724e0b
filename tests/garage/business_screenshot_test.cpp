// The rental software and the company apps on the phone in an offscreen
// window, tall and wide, written to garage_screenshots/ to be looked at: a
// sixth morning with two jobs returned, a loan, a production booked for
// tomorrow and a stagehand on the payroll.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "garage_window.h"
#include "model/season.h"
#include "shift_rig.h"

namespace lomberhal::testing {
namespace {

Season SixthMorning() {
  Season s = SeasonWithCash(2340, 6);
  s.WorkMinutes = 95.0f;
  s.Income = 1180;
  s.Loan = 250;
  s.Employees = 1;
  s.FleetMask = 5;
  s.SelectedVehicle = 2;
  s.HasWarehouse = true;
  s.Stock = {3, 4, 2};
  s.Broken = {0, 1, 0};
  s.SoftwareOwned = true;
  s.LicenseDay = s.Day;
  s.RenewLicense = true;
  for (std::size_t i = 0; i < s.Jobs.size(); ++i) {
    Booking& job = *s.Jobs[i];
    if (i < 2) job.Stage = Stage::Returned;
  }
  if (s.Jobs.size() > 2) {
    Booking& next = *s.Jobs[2];
    next.IsPickup = false;
    next.Title = "Zondagsjazz";
    next.Stage = Stage::Scheduled;
    next.PlannedDay = 7;
    next.PlannedMinute = 120;
  }
  return s;
}

struct Screen {
  const char* name;
  App app;
  int page;
  bool staffTab;
  std::function<void(Season&)> change;
};

const Screen Screens[] = {
    {"app-rental", App::Rental, 0, false, [](Season&) {}},
    {"app-rental-unlicensed", App::Rental, 0, false, [](Season& s) { s.LicenseDay = s.Day - 1; }},
    {"app-inventory", App::Inventory, 0, false, [](Season&) {}},
    {"app-inventory-specialties", App::Inventory, 1, false, [](Season&) {}},
    {"app-license", App::License, 0, false, [](Season&) {}},
    {"app-license-unlicensed", App::License, 0, false, [](Season& s) { s.LicenseDay = s.Day - 1; }},
    {"app-bank", App::Bank, 0, false, [](Season&) {}},
    {"app-business-fleet", App::Business, 3, false, [](Season&) {}},
    {"app-business-staff", App::Business, 2, true, [](Season&) {}},
    {"app-settings", App::Settings, 0, false, [](Season&) {}},
    {"app-help-1", App::Help, 0, false, [](Season&) {}},
    {"app-help-2", App::Help, 1, false, [](Season&) {}},
    {"app-help-3", App::Help, 2, false, [](Season&) {}},
    {"app-help-4", App::Help, 3, false, [](Season&) {}},
    {"app-help-5", App::Help, 4, false, [](Season&) {}},
    {"app-help-6", App::Help, 5, false, [](Season&) {}},
};

constexpr std::array<WindowShot, 2> Sizes{{{720, 1280, "720x1280"}, {1280, 800, "1280x800"}}};

TEST(CompanyAppsWindow, EveryAppTallAndWideByScreenshot) {
  for (const WindowShot& shot : Sizes) {
    TempFolder data;
    {
      FilePreferences earlier(data.Path() / "preferences.json");
      ASSERT_TRUE(WriteSlot(earlier, SixthMorning()));
    }
    GarageWindow window(data.Path(), shot.width, shot.height);
    window.run->PressKey(engine::Key::Return);
    ASSERT_FALSE(window.shift->OnTitle());
    window.run->PressKey(engine::Key::Space);  // paused: the clock holds still
    GarageShift& shift = *window.shift;
    GarageHud& hud = *shift.Hud();
    const Season morning = shift.State;
    for (const Screen& screen : Screens) {
      SCOPED_TRACE(std::string(screen.name) + " " + shot.size);
      shift.State = morning;
      screen.change(shift.State);
      hud.OpenPhone();
      hud.Go(screen.app);
      hud.page = screen.page;
      hud.teamPage = screen.staffTab;
      window.run->Frames(1);
      EXPECT_TRUE(
          window.run->Screenshot(ShotsFolder() / (std::string(screen.name) + "-" + shot.size + ".png")));
      // Every button of the app lies wholly on the screen.
      ASSERT_GT(hud.Targets().size(), 3u);
      for (const GarageHud::Target& t : hud.Targets()) {
        EXPECT_GE(t.rect.x, 0.0f);
        EXPECT_GE(t.rect.y, 0.0f);
        EXPECT_LE(t.rect.x + t.rect.w, hud.W());
        EXPECT_LE(t.rect.y + t.rect.h, hud.H());
      }
    }
  }
}

// The road a player takes: Escape opens the phone, a finger on the launcher's
// Bank icon opens the bank, and a tap on "Leen € 100" lends it and saves it.
TEST(CompanyAppsWindow, ALoanTakenWithAFingerFromTheHomeScreen) {
  TempFolder data;
  {
    FilePreferences earlier(data.Path() / "preferences.json");
    ASSERT_TRUE(WriteSlot(earlier, SixthMorning()));
  }
  GarageWindow window(data.Path(), 720, 1280);
  window.run->PressKey(engine::Key::Return);
  window.run->PressKey(engine::Key::Space);
  window.run->PressKey(engine::Key::Escape);
  GarageShift& shift = *window.shift;
  GarageHud& hud = *shift.Hud();
  ASSERT_EQ(shift.Panel, ShiftPanel::Phone);
  window.run->Wait(0.4);
  const auto tapPhone = [&](glm::vec2 phone) {
    const GarageHud::PhonePlacement at = hud.PlacePhone();
    const glm::vec2 pixel = window.Pixel(at.offset + phone * at.scale);
    window.run->Tap(pixel.x, pixel.y);
    window.run->Wait(0.4);
  };
  // The dock's fourth cell, as the standing home screen lays it out.
  const float dw = GarageHud::PortraitPhone.x - 48, cell = (dw - 12) / 4;
  tapPhone({24 + 6 + cell * 3.5f, GarageHud::PortraitPhone.y - 150 + 9 + 25});
  ASSERT_EQ(hud.app, App::Bank);
  const int saves = shift.SaveCount();
  // The upper pair's left button, pushed down on the standing phone.
  tapPhone({hud.px + 30, hud.py + 269 + 86 + 19});
  EXPECT_EQ(shift.State.Loan, 350);
  EXPECT_EQ(shift.State.Cash, 2440);
  EXPECT_EQ(shift.SaveCount() - saves, 1);
  EXPECT_TRUE(window.run->Screenshot(ShotPath("app-bank-after-loan", WindowShot{720, 1280, "720x1280"})));
}

}  // namespace
}  // namespace lomberhal::testing
