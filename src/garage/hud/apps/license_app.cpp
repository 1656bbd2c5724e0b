// The software subscription ("Licentie"): with today's licence the renewal
// switch and the consultancy with its document automation; without it the
// purchase of the package with its first day, or of one more day.
#include "garage/hud/apps/rental_offers.h"
#include "garage/hud/phone/phone_apps.h"

namespace lomberhal {

namespace {
void BuyLicense(GarageHud& hud);
}  // namespace

namespace {
constexpr std::string_view LicenseCaption = "VERHUURWERF.NL   /   ABONNEMENT";
static_assert(LicenseCaption.starts_with(GarageHud::VendorLabel));
}  // namespace

void LicenseApp(const AppContext& app) {
  GarageHud& hud = app.hud;
  const Season& s = hud.S();
  hud.Caption(LicenseCaption, 65);
  if (!s.Licensed()) {
    hud.Copy("Pakket € 240 eenmalig. Licentie € 20 per speldag.", 93, 45);
    hud.Copy(
        "De eerste licentiedag betaal je bij aankoop. Daarna wordt de licentie bij dagopening verlengd "
        "zolang "
        "je saldo toereikend is.",
        150, 75);
    std::string& label = hud.PhoneLine(4);
    LicensePurchaseLabel(s, label);
    hud.Act(label, 270, GarageHud::Act([hud = &hud] { BuyLicense(*hud); }), CanActivateLicense(s), true);
    return;
  }
  std::string& active = hud.PhoneLine(4);
  active += "Licentie actief voor dag ";
  active += std::to_string(s.Day);
  active += ".";
  hud.Copy(active, 93, 45);
  // The season renews at the next day opening while this is on.
  hud.Button(RenewalLabel(s), hud.px, hud.py + 141, hud.pw, 38, GarageHud::Act([hud = &hud] {
               hud->Edit().RenewLicense = !hud->Edit().RenewLicense;
               hud->Change(true);
             }),
             CanSwitchRenewal(s), false);
  hud.Caption("CONSULTANCY", 200);
  hud.Copy(
      "Laat offertes voor aanvragen, tijdsloten voor boekingen en facturen voor verhuurde orders automatisch "
      "maken.",
      225, 62);
  if (s.ConsultantHired)
    hud.Act(AutomationLabel(s), 309, GarageHud::Act([hud = &hud] {
              hud->Change(hud->Edit().SetAutomation(!hud->Edit().AutoDocuments));
            }),
            CanSwitchAutomation(s), false);
  else
    hud.Act("Consultancy inkopen · € 180", 309,
            GarageHud::Act([hud = &hud] { hud->Change(hud->Edit().HireConsultant()); }), CanHireConsultant(s),
            true);
}

namespace {
// Bought: back to the menu, where the documents now open.
void BuyLicense(GarageHud& hud) {
  if (hud.Change(hud.Edit().ActivateLicense())) hud.Go(App::Rental);
}
}  // namespace

}  // namespace lomberhal
