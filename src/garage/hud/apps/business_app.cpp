// Fleet and staff ("Bedrijf"): one vehicle or crew role a page, with its
// card, where it stands, and the buttons to choose the vehicle or to book
// the role for the running production or take it on for good.
//
//   tabs and card ... Business
//   staff ........... StaffPage
//   fleet ........... FleetPage
#include <algorithm>

#include "garage/hud/apps/company_offers.h"
#include "garage/hud/garage_hud.h"

namespace lomberhal {

void GarageHud::Business() {
  const float half = pw / 2;
  Tab("Wagenpark", px, py + 68, half, Act([hud = this] { hud->ShowTeamPage(false); }), !teamPage);
  Tab("Personeel", px + half, py + 68, half, Act([hud = this] { hud->ShowTeamPage(true); }), teamPage);
  const int count = teamPage ? RoleCount : VehicleCount;
  page = std::clamp(page, 0, count - 1);
  const int i = page;

  Surface(px, py + 112, pw, 86, Finish::Inset);
  Text(teamPage ? RoleName(i) : VehicleName(i), px + 12, py + 117, pw - 24, 31, 19, Gold, true,
       engine::Anchor::MiddleLeft);
  std::string& about = PhoneLine(4);
  if (teamPage)
    about += RoleDescription(i);
  else
    VehicleCard(S(), i, about);
  FitText(about, px + 12, py + 150, pw - 24, 41, 13, Cream, false, engine::Anchor::MiddleLeft);

  if (teamPage)
    StaffPage(i);
  else
    FleetPage(i);
  Pager(count, 319);
}

void GarageHud::StaffPage(int role) {
  const Season& s = S();
  std::string& status = PhoneLine(4);
  StaffStatusLine(s, role, status);
  FitText(status, px + 3, py + 199, pw - 6, 30, 13, Mint, true, engine::Anchor::MiddleLeft);
  const StaffOffer o = StaffOfferOf(s, role);
  std::string& label = PhoneLine(4);
  FreelanceLabel(role, label);
  Act(label, 230, Act([hud = this, role] { hud->Change(hud->Edit().AssignWorker(role, false)); }), o.freelance,
      false);
  PermanentLabel(role, label);
  Act(label, 271, Act([hud = this, role] { hud->Change(hud->Edit().AssignWorker(role, true)); }), o.permanent,
      false);
}

void GarageHud::FleetPage(int vehicle) {
  const Season& s = S();
  std::string& copy = PhoneLine(4);
  VehicleCopy(s, vehicle, copy);
  FittedCopy(copy, 203, 46);
  std::string& label = PhoneLine(4);
  VehicleActionLabel(s, vehicle, label);
  Act(label, 258, Act([hud = this, vehicle] { hud->Change(hud->Edit().ChooseVehicle(vehicle)); }),
      VehicleOfferOf(s, vehicle).enabled, true);
}

// The other tab starts on its first vehicle or role.
void GarageHud::ShowTeamPage(bool staff) {
  teamPage = staff;
  page = 0;
  Clear();
}

}  // namespace lomberhal
