// The rental software's menu: the requests and stock apps always, the three
// document apps while today's licence is active, otherwise the prompt to buy
// the package or renew its licence.
#include <array>

#include "garage/hud/garage_hud.h"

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

void GarageHud::Rental() {
  const Season& s = S();
  Caption(VendorLabel, 65);
  Button("Opdrachten", px, py + 89, pw, 38, Act([hud = this] { hud->OpenRequests(false); }), true, false);
  Button("Voorraad en inkoop", px, py + 132, pw, 38, Act([hud = this] { hud->OpenInventory(); }), true,
         false);
  if (s.Licensed()) {
    for (const DocumentApp& d : DocumentApps)
      Button(d.label, px, py + d.y, pw, 38, Act([hud = this, to = d.app] { hud->Go(to); }), true, false);
    Act("Licentie en consultancy", MenuFoot, Act([hud = this] { hud->Go(App::License); }), true, false);
    return;
  }
  // Without today's licence the documents stay closed: the menu sells it.
  const bool owned = s.SoftwareOwned;
  Text(owned ? "Licentie verlopen" : "Verhuursoftware", px + 3, py + 181, pw - 6, 34, 21, Gold, true,
       engine::Anchor::MiddleLeft);
  Copy(owned ? "Activeer je licentie om je offertes, planning en facturen te openen."
             : "Offertes, planning en facturen. Het pakket kost € 240 en de licentie € 20 per speldag.",
       221, 75);
  Act("Pakket en licentie", MenuFoot, Act([hud = this] { hud->Go(App::License); }), true, true);
}

}  // namespace lomberhal
