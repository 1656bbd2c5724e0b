// The software subscription ("Licentie"): with today's licence the renewal
// switch and the consultancy with its document automation; without it the
// purchase of the package with its first day, or of one more day.
#include "garage/hud/garage_hud.h"
#include "garage/hud/apps/rental_offers.h"

namespace lomberhal {

namespace {
constexpr std::string_view LicenseCaption = "VERHUURWERF.NL   /   ABONNEMENT";
static_assert(LicenseCaption.starts_with(GarageHud::VendorLabel));
}  // namespace

void GarageHud::License() {
  const Season& s = S();
  Caption(LicenseCaption, 65);
  if (!s.Licensed()) {
    Copy("Pakket € 240 eenmalig. Licentie € 20 per speldag.", 93, 45);
    Copy(
        "De eerste licentiedag betaal je bij aankoop. Daarna wordt de licentie bij dagopening verlengd "
        "zolang "
        "je saldo toereikend is.",
        150, 75);
    std::string& label = PhoneLine(4);
    LicensePurchaseLabel(s, label);
    Act(label, 270, Act([hud = this] { hud->BuyLicense(); }), CanActivateLicense(s), true);
    return;
  }
  std::string& active = PhoneLine(4);
  active += "Licentie actief voor dag ";
  active += std::to_string(s.Day);
  active += ".";
  Copy(active, 93, 45);
  // The season renews at the next day opening while this is on.
  Button(RenewalLabel(s), px, py + 141, pw, 38, Act([hud = this] {
           hud->Edit().RenewLicense = !hud->Edit().RenewLicense;
           hud->cmd.Save();
         }),
         CanSwitchRenewal(s), false);
  Caption("CONSULTANCY", 200);
  Copy(
      "Laat offertes voor aanvragen, tijdsloten voor boekingen en facturen voor verhuurde orders automatisch "
      "maken.",
      225, 62);
  if (s.ConsultantHired)
    Act(AutomationLabel(s), 309,
        Act([hud = this] { hud->Change(hud->Edit().SetAutomation(!hud->Edit().AutoDocuments)); }),
        CanSwitchAutomation(s), false);
  else
    Act("Consultancy inkopen · € 180", 309, Act([hud = this] { hud->Change(hud->Edit().HireConsultant()); }),
        CanHireConsultant(s), true);
}

// Bought: back to the menu, where the documents now open.
void GarageHud::BuyLicense() {
  if (Change(Edit().ActivateLicense())) Go(App::Rental);
}

}  // namespace lomberhal
