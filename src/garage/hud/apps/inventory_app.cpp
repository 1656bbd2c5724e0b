// Stock and purchasing ("Voorraad"): the base stock with one buy button per
// article and the warehouse cart (page 0), and the two specialty items
// (page 1). Each button is enabled only when the season would sell.
//
//   base stock ..... Inventory, BaseStockPage, ShowStockPage
//   specialties .... SpecialtyStockPage
#include "garage/hud/garage_hud.h"
#include "garage/hud/apps/rental_offers.h"

namespace lomberhal {

namespace {
constexpr int SpecialtyPage = 1;
constexpr float InventoryFoot = 318;
}  // namespace

void GarageHud::Inventory() {
  if (page == SpecialtyPage)
    SpecialtyStockPage();
  else
    BaseStockPage();
}

void GarageHud::BaseStockPage() {
  const Season& s = S();
  std::string& caption = PhoneLine(4);
  caption += "INKOOP   /   VRIJ ";
  caption += Season::Money(s.FreeCash());
  Caption(caption, 65);
  for (int k = 0; k < static_cast<int>(Season::Items.size()); ++k) {
    const float t = py + 90 + 58.0f * static_cast<float>(k);
    Surface(px, t, pw, 54, Finish::Inset);
    Gear(k, px + 5, t + 8, 38);
    Text(Season::Items[static_cast<std::size_t>(k)], px + 47, t + 3, pw - 158, 23, 15, Cream, true,
         engine::Anchor::MiddleLeft);
    std::string& line = PhoneLine(5);
    StockLine(s, k, line);
    Text(line, px + 47, t + 25, pw - 158, 23, 12, Mint, false, engine::Anchor::MiddleLeft);
    std::string& price = PhoneLine(6);
    StockPriceLabel(k, price);
    Button(price, px + pw - 105, t + 8, 100, 37, Act([hud = this, k] { hud->Change(hud->Edit().Buy(k)); }),
           CanBuyStock(s, k), false, std::nullopt, Numbered(Control::BuyArticle, k));
  }
  Button("Specialistisch materieel", px, py + 266, pw, 38,
         Act([hud = this] { hud->ShowStockPage(SpecialtyPage); }), true, false);
  std::string& cart = PhoneLine(7);
  CartLabel(s, cart);
  Act(cart, InventoryFoot, Act([hud = this] { hud->Change(hud->Edit().BuyCart()); }), CanBuyCart(s), false);
}

void GarageHud::SpecialtyStockPage() {
  const Season& s = S();
  Caption("SPECIALISTISCH MATERIEEL", 65);
  for (int k = 0; k < static_cast<int>(Season::SpecialtyNames.size()); ++k) {
    const float b = py + 91 + 99.0f * static_cast<float>(k);
    Surface(px, b, pw, 94, Finish::Inset);
    Text(Season::SpecialtyNames[static_cast<std::size_t>(k)], px + 10, b + 3, pw - 20, 28, 18, Gold, true,
         engine::Anchor::MiddleLeft);
    Text(SpecialtySubtitle(k), px + 10, b + 30, pw - 20, 19, 13, Mint, false, engine::Anchor::MiddleLeft);
    std::string& label = PhoneLine(4);
    SpecialtyLabel(s, k, label);
    Button(label, px + 8, b + 51, pw - 16, 35,
           Act([hud = this, k] { hud->Change(hud->Edit().BuySpecialty(k)); }), CanBuySpecialty(s, k), false,
           std::nullopt, Numbered(Control::BuySpecialty, k));
  }
  Act("Terug naar basisvoorraad", InventoryFoot, Act([hud = this] { hud->ShowStockPage(0); }), true, false);
}

// Another page is another screen: what lay under the finger is gone.
void GarageHud::ShowStockPage(int to) {
  page = to;
  Clear();
}

}  // namespace lomberhal
