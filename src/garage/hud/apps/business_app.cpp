// Fleet and staff ("Bedrijf"): one vehicle or crew role a page, with its
// card, where it stands, and the buttons to choose the vehicle or to book
// the role for the running production or take it on for good.
//
//   tabs and card ... Business
//   staff ........... StaffPage
//   fleet ........... FleetPage
#include <algorithm>

#include "garage/hud/apps/company_offers.h"
#include "garage/hud/phone/phone_apps.h"

namespace lomberhal {

namespace {
void StaffPage(GarageHud& hud, int role);
void FleetPage(GarageHud& hud, int vehicle);
void ShowTeamPage(GarageHud& hud, bool staff);
}  // namespace

void BusinessApp(const AppContext& app) {
  GarageHud& hud = app.hud;
  const float half = hud.pw / 2;
  hud.Tab("Wagenpark", hud.px, hud.py + 68, half, GarageHud::Act([hud = &hud] { ShowTeamPage(*hud, false); }),
          !hud.teamPage);
  hud.Tab("Personeel", hud.px + half, hud.py + 68, half,
          GarageHud::Act([hud = &hud] { ShowTeamPage(*hud, true); }), hud.teamPage);
  const int count = hud.teamPage ? RoleCount : VehicleCount;
  hud.page = std::clamp(hud.page, 0, count - 1);
  const int i = hud.page;

  hud.Surface(hud.px, hud.py + 112, hud.pw, 86, Finish::Inset);
  hud.Text(hud.teamPage ? RoleName(i) : VehicleName(i), hud.px + 12, hud.py + 117, hud.pw - 24, 31, 19,
           GarageHud::Gold, true, engine::Anchor::MiddleLeft);
  std::string& about = hud.PhoneLine(4);
  if (hud.teamPage)
    about += RoleDescription(i);
  else
    VehicleCard(hud.S(), i, about);
  hud.FitText(about, hud.px + 12, hud.py + 150, hud.pw - 24, 41, 13, GarageHud::Cream, false,
              engine::Anchor::MiddleLeft);

  if (hud.teamPage)
    StaffPage(hud, i);
  else
    FleetPage(hud, i);
  hud.Pager(count, 319);
}

namespace {
void StaffPage(GarageHud& hud, int role) {
  const Season& s = hud.S();
  std::string& status = hud.PhoneLine(4);
  StaffStatusLine(s, role, status);
  hud.FitText(status, hud.px + 3, hud.py + 199, hud.pw - 6, 30, 13, GarageHud::Mint, true,
              engine::Anchor::MiddleLeft);
  const StaffOffer o = StaffOfferOf(s, role);
  std::string& label = hud.PhoneLine(4);
  FreelanceLabel(role, label);
  hud.Act(label, 230,
          GarageHud::Act([hud = &hud, role] { hud->Change(hud->Edit().AssignWorker(role, false)); }),
          o.freelance, false);
  PermanentLabel(role, label);
  hud.Act(label, 271,
          GarageHud::Act([hud = &hud, role] { hud->Change(hud->Edit().AssignWorker(role, true)); }),
          o.permanent, false);
}
}  // namespace

namespace {
void FleetPage(GarageHud& hud, int vehicle) {
  const Season& s = hud.S();
  std::string& copy = hud.PhoneLine(4);
  VehicleCopy(s, vehicle, copy);
  hud.FittedCopy(copy, 203, 46);
  std::string& label = hud.PhoneLine(4);
  VehicleActionLabel(s, vehicle, label);
  hud.Act(label, 258,
          GarageHud::Act([hud = &hud, vehicle] { hud->Change(hud->Edit().ChooseVehicle(vehicle)); }),
          VehicleOfferOf(s, vehicle).enabled, true);
}
}  // namespace

namespace {
// The other tab starts on its first vehicle or role.
void ShowTeamPage(GarageHud& hud, bool staff) {
  hud.teamPage = staff;
  hud.page = 0;
  hud.Clear();
}
}  // namespace

}  // namespace lomberhal
