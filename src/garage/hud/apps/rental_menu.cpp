// The rental software's menu: the requests and stock apps always, the three
// document apps while today's licence is active, otherwise the prompt to buy
// the package or renew its licence.
#include <array>

#include "garage/hud/phone/phone_apps.h"

namespace lomberhal {

namespace {
struct DocumentApp {
  std::string_view label;
  float y;
  App app;
};
constexpr std::array<DocumentApp, 3> DocumentApps{{
    {"Offertes", 175, App::Quotes},
    {"Planning", 218, App::Planner},
    {"Facturen", 261, App::Invoices},
}};
constexpr float MenuFoot = 318;
}  // namespace

void RentalApp(const AppContext& app) {
  GarageHud& hud = app.hud;
  const Season& s = hud.S();
  hud.Caption(GarageHud::VendorLabel, 65);
  hud.Button("Opdrachten", hud.px, hud.py + 89, hud.pw, 38,
             GarageHud::Act([hud = &hud] { hud->OpenRequests(false); }), true, false);
  hud.Button("Voorraad en inkoop", hud.px, hud.py + 132, hud.pw, 38,
             GarageHud::Act([hud = &hud] { hud->OpenInventory(); }), true, false);
  if (s.Licensed()) {
    for (const DocumentApp& d : DocumentApps)
      hud.Button(d.label, hud.px, hud.py + d.y, hud.pw, 38,
                 GarageHud::Act([hud = &hud, to = d.app] { hud->Go(to); }), true, false);
    hud.Act("Licentie en consultancy", MenuFoot, GarageHud::Act([hud = &hud] { hud->Go(App::License); }),
            true, false);
    return;
  }
  // Without today's licence the documents stay closed: the menu sells it.
  const bool owned = s.SoftwareOwned;
  hud.Text(owned ? "Licentie verlopen" : "Verhuursoftware", hud.px + 3, hud.py + 181, hud.pw - 6, 34, 21,
           GarageHud::Gold, true, engine::Anchor::MiddleLeft);
  hud.Copy(owned ? "Activeer je licentie om je offertes, planning en facturen te openen."
                 : "Offertes, planning en facturen. Het pakket kost € 240 en de licentie € 20 per speldag.",
           221, 75);
  hud.Act("Pakket en licentie", MenuFoot, GarageHud::Act([hud = &hud] { hud->Go(App::License); }), true,
          true);
}

}  // namespace lomberhal
