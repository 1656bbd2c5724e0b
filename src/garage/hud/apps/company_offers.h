// What the phone's company apps offer and when: the bank's borrow and repay
// steps with their figures, the business app's vehicles and crew roles, and
// the settings buttons' labels. Every button is enabled only when the season
// would carry the step out. Plain functions of the season (the apps draw
// with them; tests call them on a season alone); labels are written into the
// caller's buffer.
//
//   bank ........ BankOfferOf, CreditLine, ReserveLine
//   staff ....... RoleName, RoleDescription, StaffOfferOf, StaffStatusLine,
//                 FreelanceLabel, PermanentLabel
//   fleet ....... VehicleName, VehicleOfferOf, VehicleCard, VehicleCopy, VehicleActionLabel
//   settings .... PauseLabel, SpeedLabel, GuideLabel, CameraLabel, OfflineLabel, CanSwitchOffline
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/season.h"

namespace lomberhal {

// ---- Bank ---------------------------------------------------------------------------

// Borrowing and repaying go in steps of at most 100 euros, with one tap for
// the rest of the credit or the whole loan.
struct BankOffer {
  std::int32_t draw = 0;    // what "Leen …" lends
  std::int32_t repay = 0;   // what "Los … af" pays back
  bool borrowStep = false;  // "Leen …"
  bool borrowAll = false;   // "Leen maximum"
  bool repayStep = false;   // "Los … af"
  bool repayAll = false;    // "Los alles af", only for loans above 100
};
BankOffer BankOfferOf(const Season& s);
// "Kredietlimiet € 500 · …": the cable side job while it is on offer, else
// where the limit comes from.
void CreditLine(const Season& s, std::string& out);
// "Gereserveerd € 65 · vrij € 1.385. Dagrente 2% · vandaag € 0."
void ReserveLine(const Season& s, std::string& out);

// ---- Staff --------------------------------------------------------------------------

constexpr int RoleCount = static_cast<int>(Season::RoleNames.size());
// The role's name; a role outside the crew is read as the nearest one.
std::string_view RoleName(int role);
std::string_view RoleDescription(int role);

enum class StaffStatus { Locked, Employed, Production, NoProduction };
struct StaffOffer {
  StaffStatus status = StaffStatus::Locked;
  bool booked = false;     // a freelancer of the role works on the running production
  bool freelance = false;  // "Per productie · …"
  bool permanent = false;  // "In dienst · …"
};
StaffOffer StaffOfferOf(const Season& s, int role);
void StaffStatusLine(const Season& s, int role, std::string& out);
// "Per productie · € 85"
void FreelanceLabel(int role, std::string& out);
// "In dienst · € 105 + € 35/dag"
void PermanentLabel(int role, std::string& out);

// ---- Fleet --------------------------------------------------------------------------

constexpr int VehicleCount = static_cast<int>(Season::Vehicles.size());
// The vehicle's name; one outside the fleet is read as the nearest one.
std::string_view VehicleName(int vehicle);

enum class VehicleAction { InUse, Buy, Park };
struct VehicleOffer {
  bool chosen = false;
  bool owned = false;
  VehicleAction action = VehicleAction::Park;
  bool enabled = false;
};
VehicleOffer VehicleOfferOf(const Season& s, int vehicle);
// "Laadruimte 8 cases   ·   € 1.450 op de bank"
void VehicleCard(const Season& s, int vehicle, std::string& out);
void VehicleCopy(const Season& s, int vehicle, std::string& out);
void VehicleActionLabel(const Season& s, int vehicle, std::string& out);

// ---- Settings -----------------------------------------------------------------------

std::string_view PauseLabel(const Season& s);
std::string_view SpeedLabel(const Season& s);
std::string_view GuideLabel(const Season& s);
std::string_view CameraLabel(bool overview);
std::string_view OfflineLabel(const Season& s);
bool CanSwitchOffline(const Season& s);

}  // namespace lomberhal
