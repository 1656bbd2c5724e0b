// Game settings ("Instellingen"): the clock's pause and speed, the guide
// marker, the camera, the screen orientation where the device can turn, and
// the offline shift of the staff.

#include "garage/hud/apps/company_offers.h"
#include "garage/hud/garage_hud.h"

namespace lomberhal {

void GarageHud::Settings() {
  const Season& s = S();
  Caption("SPELINSTELLINGEN", 64);
  // A finished season's clock stands still for good.
  Button(PauseLabel(s), px, py + 87, pw, 38, Act([shift = &cmd] { shift->TogglePause(); }), !s.Finished, false);
  Button(SpeedLabel(s), px, py + 129, pw, 38, Act([shift = &cmd] { shift->ToggleSpeed(); }), !s.Finished,
         false);
  Button(GuideLabel(s), px, py + 171, pw, 38, Act([shift = &cmd] {
           shift->Edit().HideGuide = !shift->Edit().HideGuide;
           shift->Save();
         }),
         true, false);
  Button(CameraLabel(view.OverviewMode()), px, py + 213, pw, 38, Act([shift = &cmd] { shift->SwitchCamera(); }),
         true, false);
  if (view.CanChooseOrientation()) {
    std::string& orientation = PhoneLine(4);
    orientation += "Schermstand · ";
    orientation += view.OrientationLabel();
    Button(orientation, px, py + 255, pw, 38, Act([shift = &cmd] { shift->CycleOrientation(); }), true, false);
  }
  Act(OfflineLabel(s), 317,
      Act([hud = this] { hud->Change(hud->Edit().SetOfflineShift(!hud->Edit().OfflineShift)); }),
      CanSwitchOffline(s), false);
}

}  // namespace lomberhal
