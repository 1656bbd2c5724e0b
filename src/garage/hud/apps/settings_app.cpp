// Game settings ("Instellingen"): the clock's pause and speed, the guide
// marker, the camera, the screen orientation where the device can turn, and
// the offline shift of the staff; the player's own settings on page two.
#include <algorithm>

#include "garage/hud/apps/company_offers.h"
#include "garage/hud/apps/settings_pages.h"
#include "garage/hud/phone/phone_apps.h"

namespace lomberhal {

void SettingsApp(const AppContext& app) {
  GarageHud& hud = app.hud;
  const ShiftView& view = app.view;
  ShiftCommands& cmd = app.commands;
  const Season& s = hud.S();
  hud.page = std::clamp(hud.page, 0, SettingsPages - 1);
  SettingsPager(hud);
  if (hud.page == 1) {
    SettingsPageTwo(app);
    return;
  }
  hud.Caption("SPELINSTELLINGEN", 64, SettingsCaptionWidth(hud));
  // A finished season's clock stands still for good.
  hud.Button(PauseLabel(s), hud.px, hud.py + 87, hud.pw, 38,
             GarageHud::Act([shift = &cmd] { shift->TogglePause(); }), !s.Finished, false);
  hud.Button(SpeedLabel(s), hud.px, hud.py + 129, hud.pw, 38,
             GarageHud::Act([shift = &cmd] { shift->ToggleSpeed(); }), !s.Finished, false);
  hud.Button(GuideLabel(s), hud.px, hud.py + 171, hud.pw, 38, GarageHud::Act([shift = &cmd] {
               shift->Edit().HideGuide = !shift->Edit().HideGuide;
               shift->Save();
             }),
             true, false);
  hud.Button(CameraLabel(view.OverviewMode()), hud.px, hud.py + 213, hud.pw, 38,
             GarageHud::Act([shift = &cmd] { shift->SwitchCamera(); }), true, false);
  if (view.CanChooseOrientation()) {
    std::string& orientation = hud.PhoneLine(4);
    orientation += "Schermstand · ";
    orientation += view.OrientationLabel();
    hud.Button(orientation, hud.px, hud.py + 255, hud.pw, 38,
               GarageHud::Act([shift = &cmd] { shift->CycleOrientation(); }), true, false);
  }
  hud.Act(OfflineLabel(s), 317, GarageHud::Act([hud = &hud] {
            hud->Change(hud->Edit().SetOfflineShift(!hud->Edit().OfflineShift));
          }),
          CanSwitchOffline(s), false);
}

}  // namespace lomberhal
