// The desk at home: the mailbox and the rental software on the phone, and
// the building plan for pushing the garage's back wall out.
#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
constexpr std::int32_t ExtensionPrice = 850;
// A second van pays for its own parking; with one van the extension adds rent.
constexpr std::int32_t ExtensionDailyCost = 25;
}  // namespace

void GarageHud::HomeOffice(float l, float y, float width, float bottom) {
  const Season& s = view.State();
  FitText("Bureau aan huis", l + 5, y + 65, width - 10, 36, 22, Gold, true, engine::Anchor::MiddleLeft);
  FitText("Hier behandel je aanvragen en werk je de administratie bij.", l + 5, y + 104, width - 10, 45, 15, Mint,
          false, engine::Anchor::MiddleLeft);

  // Both start the app from its beginning (Go resets the message and page).
  Button("Postvak openen", l, y + 159, width, 42, Act([hud = this] {
           hud->OpenPhone();
           hud->Go(App::Mail);
         }),
         true, true);
  Button("Verhuurprogramma", l, y + 209, width, 42, Act([hud = this] {
           hud->OpenPhone();
           hud->Go(App::Rental);
         }),
         true, false);

  FitText(s.HasWarehouse ? "De uitbouw en de lange voorraadrekken zijn in gebruik."
                         : "Bouwplan \u00b7 twee afgeronde klussen en \u20ac 850",
          l + 5, y + 262, width - 10, 48, 14, Cream, false, engine::Anchor::MiddleLeft);
  const bool canExtend = !s.HasWarehouse && s.Completed() >= 2 &&
                         s.CanSpend(ExtensionPrice, s.Vans < 2 ? ExtensionDailyCost : 0, false) && !s.ClockPaused;
  Button(s.HasWarehouse ? "Garage uitgebouwd" : "Garage naar achteren uitbouwen", l, bottom, width, 41,
         Act([shift = &cmd] { shift->ExpandGarage(); }), canExtend, false);
}

}  // namespace lomberhal
