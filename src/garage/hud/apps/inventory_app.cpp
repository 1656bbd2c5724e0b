// Stock and purchasing ("Voorraad"): the base stock with one buy button per
// article and the warehouse cart (page 0), and the two specialty items
// (page 1). Each button is enabled only when the season would sell.
//
//   base stock ..... Inventory, BaseStockPage, ShowStockPage
//   specialties .... SpecialtyStockPage
#include "garage/hud/apps/rental_offers.h"
#include "garage/hud/phone/phone_apps.h"

namespace lomberhal {

namespace {
// Draws the stock screen as one of two pages, picked from hud.page at every paint. Rows come from
// the Season tables by index, and that index also picks the texts, the enabling check and the
// article bought. The buttons hold small functions that run on a later press: a purchase goes
// through hud.Edit() and its result is handed to hud.Change. The page buttons instead store the
// new page number, which the next paint reads.
void BaseStockPage(GarageHud& hud);
void SpecialtyStockPage(GarageHud& hud);
void ShowStockPage(GarageHud& hud, int to);
}  // namespace

namespace {
// InventoryApp compares hud.page with this value only, so any other number, such as one left over
// from a longer list, shows the base stock.
constexpr int SpecialtyPage = 1;
// Shared by both pages, so the cart button and the way back sit at the same height.
constexpr float InventoryFoot = 318;
}  // namespace

void InventoryApp(const AppContext& app) {
  GarageHud& hud = app.hud;
  if (hud.page == SpecialtyPage)
    SpecialtyStockPage(hud);
  else
    BaseStockPage(hud);
}

namespace {
void BaseStockPage(GarageHud& hud) {
  const Season& s = hud.S();
  // The text is built with +=, so it counts on PhoneLine handing out an empty line. Caption, stock
  // line, price and cart use slots 4 to 7, a number for each.
  std::string& caption = hud.PhoneLine(4);
  caption += "INKOOP   /   VRIJ ";
  caption += Season::Money(s.FreeCash());
  hud.Caption(caption, 65);
  for (int k = 0; k < static_cast<int>(Season::Items.size()); ++k) {
    // Rows are 54 high at a pitch of 58. The third runs from 206 to 260, just clear of the button
    // at 266; a fourth would start at 264 and overlap it.
    const float t = hud.py + 90 + 58.0f * static_cast<float>(k);
    hud.Surface(hud.px, t, hud.pw, 54, Finish::Inset);
    hud.Gear(k, hud.px + 5, t + 8, 38);
    hud.Text(Season::Items[static_cast<std::size_t>(k)], hud.px + 47, t + 3, hud.pw - 158, 23, 15,
             GarageHud::Cream, true, engine::Anchor::MiddleLeft);
    std::string& line = hud.PhoneLine(5);
    StockLine(s, k, line);
    hud.Text(line, hud.px + 47, t + 25, hud.pw - 158, 23, 12, GarageHud::Mint, false,
             engine::Anchor::MiddleLeft);
    std::string& price = hud.PhoneLine(6);
    StockPriceLabel(k, price);
    // The press comes after the loop has ended, so k is captured by value. CanBuyStock is asked
    // while painting, Buy only on the press.
    hud.Button(price, hud.px + hud.pw - 105, t + 8, 100, 37,
               GarageHud::Act([hud = &hud, k] { hud->Change(hud->Edit().Buy(k)); }), CanBuyStock(s, k), false,
               std::nullopt, Numbered(Control::BuyArticle, k));
  }
  hud.Button("Specialistisch materieel", hud.px, hud.py + 266, hud.pw, 38,
             GarageHud::Act([hud = &hud] { ShowStockPage(*hud, SpecialtyPage); }), true, false);
  std::string& cart = hud.PhoneLine(7);
  CartLabel(s, cart);
  hud.Act(cart, InventoryFoot, GarageHud::Act([hud = &hud] { hud->Change(hud->Edit().BuyCart()); }),
          CanBuyCart(s), false);
}
}  // namespace

namespace {
void SpecialtyStockPage(GarageHud& hud) {
  const Season& s = hud.S();
  hud.Caption("SPECIALISTISCH MATERIEEL", 65);
  for (int k = 0; k < static_cast<int>(Season::SpecialtyNames.size()); ++k) {
    // Boxes are 94 high at a pitch of 99: the first starts at 91, the second at 190 and ends at
    // 284.
    const float b = hud.py + 91 + 99.0f * static_cast<float>(k);
    hud.Surface(hud.px, b, hud.pw, 94, Finish::Inset);
    hud.Text(Season::SpecialtyNames[static_cast<std::size_t>(k)], hud.px + 10, b + 3, hud.pw - 20, 28, 18,
             GarageHud::Gold, true, engine::Anchor::MiddleLeft);
    hud.Text(SpecialtySubtitle(k), hud.px + 10, b + 30, hud.pw - 20, 19, 13, GarageHud::Mint, false,
             engine::Anchor::MiddleLeft);
    std::string& label = hud.PhoneLine(4);
    SpecialtyLabel(s, k, label);
    hud.Button(label, hud.px + 8, b + 51, hud.pw - 16, 35,
               GarageHud::Act([hud = &hud, k] { hud->Change(hud->Edit().BuySpecialty(k)); }),
               CanBuySpecialty(s, k), false, std::nullopt, Numbered(Control::BuySpecialty, k));
  }
  hud.Act("Terug naar basisvoorraad", InventoryFoot, GarageHud::Act([hud = &hud] { ShowStockPage(*hud, 0); }),
          true, false);
}
}  // namespace

namespace {
// Another page is another screen: what lay under the finger is gone.
void ShowStockPage(GarageHud& hud, int to) {
  hud.page = to;
  hud.Clear();
}
}  // namespace

}  // namespace lomberhal
