// The company apps' rules, mirrored from what the season itself accepts, and
// the texts of their buttons and lines.
#include "garage/hud/apps/company_offers.h"

#include <algorithm>
#include <array>

namespace lomberhal {

namespace {

constexpr std::int32_t Step = 100;  // the bank's one-tap amount

// Mask 5 has bits 0 and 2 set, so index 1 gives false. The index must lie between 0 and 31, as a
// shift outside that is undefined; both offer functions check their range before they call this.
bool Bit(std::int32_t mask, int index) { return ((mask >> index) & 1) != 0; }

// Keeps a table lookup inside the table: of three entries, -1 reads the first and 7 the last. The
// count must be at least 1, or the clamp's limits would cross.
std::size_t Nearest(int index, int count) {
  return static_cast<std::size_t>(std::clamp(index, 0, count - 1));
}

constexpr std::array<std::string_view, 3> RoleDescriptions{"Laadt de cases, bouwt op, breekt af en lost.",
                                                           "Rijdt de heenrit en de terugrit.",
                                                           "Bedient de mengtafel en voert de showcues uit."};
// Descriptions are looked up with RoleCount, which comes from the names, so a role added to one
// table alone must stop the build.
static_assert(RoleDescriptions.size() == Season::RoleNames.size());

}  // namespace

// ---- Bank ---------------------------------------------------------------------------

BankOffer BankOfferOf(const Season& s) {
  BankOffer o;
  const std::int32_t available = s.CreditAvailable();
  // With 250 available the step lends 100 and the maximum button is on as well. With 60 the step
  // already lends all 60, so the maximum button stays off. At zero or below both are off.
  o.draw = std::min(Step, available);
  // Bounded by the debt and by the money in hand, with an overdrawn account counting as zero. A
  // loan of 300 with 40 in cash lets the step repay 40, while repaying everything stays off.
  const std::int32_t repayable = std::min(s.Loan, std::max(0, s.Cash));
  o.repay = std::min(Step, repayable);
  o.borrowStep = o.draw > 0 && !s.Finished;
  o.borrowAll = o.draw < available && !s.Finished;
  o.repayStep = repayable > 0 && !s.Finished;
  // A loan of 100 or less is cleared by the step button already.
  o.repayAll = s.Loan > Step && s.Cash >= s.Loan && !s.Finished;
  return o;
}

void CreditLine(const Season& s, std::string& out) {
  // BankApp hands the same string to this function and then to ReserveLine, so each empties it
  // before writing.
  out.clear();
  out += "Kredietlimiet ";
  out += Season::Money(s.CreditLimit());
  if (s.CanDoCableWork()) {
    out += " · Bijverdienen aan het gereedschapsbord: twee haspels voor € 75.";
  } else {
    // The percentage is fixed text here, like the daily interest rate in ReserveLine; only the
    // amounts come from the season.
    out += " · 50% van je ontvangen huuromzet (";
    out += Season::Money(s.Income);
    out += ").";
  }
}

void ReserveLine(const Season& s, std::string& out) {
  out.clear();
  out += "Gereserveerd ";
  out += Season::Money(s.ReservedCash());
  out += " · vrij ";
  out += Season::Money(s.FreeCash());
  out += ". Dagrente 2% · vandaag ";
  out += Season::Money(s.Interest());
  out += ".";
}

// ---- Staff --------------------------------------------------------------------------

std::string_view RoleName(int role) { return Season::RoleNames[Nearest(role, RoleCount)]; }

std::string_view RoleDescription(int role) { return RoleDescriptions[Nearest(role, RoleCount)]; }

StaffOffer StaffOfferOf(const Season& s, int role) {
  StaffOffer o;
  // A role outside the crew gets the default offer: locked, with both buttons off. The check also
  // protects the shifts and the fee tables below.
  if (role < 0 || role >= RoleCount) return o;
  const auto r = static_cast<std::size_t>(role);
  const bool employed = Bit(s.Employees, role);
  const Booking* production = s.ActiveProduction();
  o.booked = production != nullptr && Bit(production->Freelancers, role);
  // The first match wins: a role in permanent service reads as employed even while a production is
  // running, and before staff is unlocked nothing else counts.
  o.status = !s.StaffUnlocked() ? StaffStatus::Locked
             : employed         ? StaffStatus::Employed
             : production       ? StaffStatus::Production
                                : StaffStatus::NoProduction;
  // The conditions both ways of hiring share. Someone already in service can be hired neither way.
  const bool open = s.Career && !s.Finished && s.StaffUnlocked() && !employed;
  o.freelance = open && production != nullptr && !o.booked && s.CanSpend(Season::FreelanceFee[r], 0, false);
  // Taking someone on costs three days' salary at once, with the daily salary passed on
  // separately. PermanentLabel writes the same two amounts, so the two must change together.
  o.permanent = open && s.CanSpend(3 * Season::Salary[r], Season::Salary[r], false);
  return o;
}

void StaffStatusLine(const Season& s, int role, std::string& out) {
  out.clear();
  const StaffOffer o = StaffOfferOf(s, role);
  switch (o.status) {
    case StaffStatus::Locked:
      out += "Rond je eerste klus af om personeel te boeken.";
      return;
    case StaffStatus::Employed:
      out += "In dienst · ";
      out += Season::Money(Season::Salary[Nearest(role, RoleCount)]);
      out += " per dag";
      return;
    case StaffStatus::Production:
      // The pointer needs no check: StaffOfferOf gives this status only when the same season has a
      // running production.
      out += s.ActiveProduction()->Title;
      if (o.booked) out += " · freelancer geboekt";
      return;
    case StaffStatus::NoProduction:
      out += "Neem een productie aan om een freelancer te boeken.";
      return;
  }
}

void FreelanceLabel(int role, std::string& out) {
  // StaffPage writes both button labels through one string, so the earlier text has to go first.
  out.clear();
  out += "Per productie · ";
  out += Season::Money(Season::FreelanceFee[Nearest(role, RoleCount)]);
}

void PermanentLabel(int role, std::string& out) {
  out.clear();
  const std::int32_t salary = Season::Salary[Nearest(role, RoleCount)];
  out += "In dienst · ";
  out += Season::Money(3 * salary);
  out += " + ";
  out += Season::Money(salary);
  out += "/dag";
}

// ---- Fleet --------------------------------------------------------------------------

std::string_view VehicleName(int vehicle) { return Season::Vehicles[Nearest(vehicle, VehicleCount)]; }

VehicleOffer VehicleOfferOf(const Season& s, int vehicle) {
  VehicleOffer o;
  // An index outside the fleet leaves the button off, with the default action Park.
  if (vehicle < 0 || vehicle >= VehicleCount) return o;
  o.chosen = vehicle == s.SelectedVehicle;
  o.owned = Bit(s.FleetMask, vehicle);
  // Chosen is tested before owned, so the vehicle in use is not offered for sale whatever its bit
  // in the fleet mask says.
  o.action = o.chosen ? VehicleAction::InUse : !o.owned ? VehicleAction::Buy : VehicleAction::Park;
  // A running production holds the vehicle, so even an owned one cannot be swapped then. Only a
  // vehicle not yet owned has to pass the price check.
  o.enabled = s.Career && !s.Finished && s.ActiveProduction() == nullptr && !o.chosen &&
              (o.owned || s.CanSpend(Season::VehiclePrice[static_cast<std::size_t>(vehicle)], 0, false));
  return o;
}

void VehicleCard(const Season& s, int vehicle, std::string& out) {
  out.clear();
  out += "Laadruimte ";
  out += std::to_string(Season::VehicleCapacity[Nearest(vehicle, VehicleCount)]);
  out += " cases   ·   ";
  out += Season::Money(s.Cash);
  out += " op de bank";
}

void VehicleCopy(const Season& s, int vehicle, std::string& out) {
  out.clear();
  const VehicleOffer o = VehicleOfferOf(s, vehicle);
  // The reservation goes before everything else, since it is what turns the button off for each
  // vehicle, chosen or not.
  if (const Booking* production = s.ActiveProduction()) {
    out += "Je wagen is gereserveerd voor ";
    out += production->Title;
    out += ".";
  } else if (o.chosen) {
    out += "Dit voertuig staat op het laadvlak.";
  } else if (!o.owned) {
    out += "Vrij ";
    out += Season::Money(s.FreeCash());
    out += " · apart ";
    out += Season::Money(s.ReservedCash());
    // Without a coming departure there is no title to name, and the money set aside is put down to
    // fixed costs.
    if (const Booking* next = s.NextDeparture()) {
      out += " voor ";
      out += next->Title;
      out += ".";
    } else {
      out += " voor vaste lasten.";
    }
  } else {
    out += "Dit voertuig is van jou.";
  }
}

void VehicleActionLabel(const Season& s, int vehicle, std::string& out) {
  out.clear();
  // The text follows the same offer that FleetPage uses to enable the button, so label and state
  // agree.
  switch (VehicleOfferOf(s, vehicle).action) {
    case VehicleAction::InUse:
      out += "In gebruik";
      return;
    case VehicleAction::Buy:
      out += "Koop · ";
      out += Season::Money(Season::VehiclePrice[Nearest(vehicle, VehicleCount)]);
      return;
    case VehicleAction::Park:
      out += "Zet op het laadvlak";
      return;
  }
}

// ---- Settings -----------------------------------------------------------------------

std::string_view PauseLabel(const Season& s) { return s.ClockPaused ? "Tijd hervatten" : "Tijd pauzeren"; }

std::string_view SpeedLabel(const Season& s) {
  return s.FastClock ? "Spelsnelheid · 3×" : "Spelsnelheid · 1×";
}

std::string_view GuideLabel(const Season& s) { return s.HideGuide ? "Markering · uit" : "Markering · aan"; }

std::string_view CameraLabel(bool overview) {
  return overview ? "Terrein · overzicht" : "Terrein · speler volgen";
}

std::string_view OfflineLabel(const Season& s) {
  // Missing staff is tested first, so a stored choice for the shift is not shown as on while
  // nobody can work it.
  if (!s.HasShiftStaff()) return "Offline dienst · personeel nodig";
  return s.OfflineShift ? "Offline dienst vandaag · aan" : "Offline dienst vandaag · uit";
}

// A finished season turns the switch off, though the label goes on showing the stored choice.
bool CanSwitchOffline(const Season& s) { return s.HasShiftStaff() && !s.Finished; }

}  // namespace lomberhal
