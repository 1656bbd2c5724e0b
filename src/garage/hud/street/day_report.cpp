// The morning after the clock closed a day by itself: a card over the screen
// with what the close did, read from the day's record (payments, costs,
// the licence, the cash it left), which holds every tap until the player
// puts it away. Only the card is lost when the game ends before that.
#include <algorithm>

#include "garage/hud/garage_hud.h"
#include "model/history.h"
#include "model/season.h"
#include "model/wide_math.h"

namespace lomberhal {

namespace {

constexpr engine::Color ReportDim{0.015f, 0.045f, 0.055f, 0.5f};
constexpr float RowHeight = 19;

// What a player calls each line of the day's cash, in ledger order.
constexpr std::array<std::string_view, LedgerCount> LedgerLabels{
    "Betalingen ontvangen", "Huur aan de balie",  "Kabelwerk",      "Reparaties uit borg", "Vaste lasten",
    "Rente bank",           "Brandstof",          "Reparaties",     "Aankopen en licentie", "Lonen",
    "Geleend",              "Afgelost",           "Borg ontvangen", "Borg terugbetaald"};

bool CostLine(std::size_t i) { return i >= FirstCost && i < FirstMove; }

}  // namespace

void GarageHud::DayReport() {
  const DayRecord* r = view.State().History.Of(view.ReportDay());
  if (r == nullptr) return;
  using Anchor = engine::Anchor;
  std::size_t used = 0;
  auto line = [this, &used]() -> std::string& {
    std::string& s = texts.report[std::min(used++, texts.report.size() - 1)];
    s.clear();
    return s;
  };

  // Modal: one target over the whole screen that does nothing, under the card's own.
  Clear();
  targets.push_back({{0, 0, w, h}, Act([] {}), Named(Control::DayReport)});
  Fill(0, 0, w, h, ReportDim);

  std::size_t rows = 0;
  for (std::size_t i = 0; i < LedgerCount; ++i) rows += r->Amount[i] != 0;
  if (rows == 0) rows = 1;
  const float cw = std::min(w - 24.0f, 380.0f);
  const float ch = std::min(h - 24.0f, 186.0f + RowHeight * static_cast<float>(rows));
  const float x = (w - cw) / 2.0f, y = std::max(12.0f, (h - ch) / 2.0f);
  Surface(x, y, cw, ch, Finish::Panel);
  Icon(Glyph::Sun, x + 16, y + 15, 26, Gold);

  std::string& day = line();
  day += "DAG ";
  if (r->Day < 10) day += '0';
  day += std::to_string(r->Day);
  day += " GESLOTEN OM 18:00";
  Text(day, x + 52, y + 10, cw - 64, 18, 11, Mint, true, Anchor::MiddleLeft);
  FitText("Wat de afsluiting van de dag boekte", x + 52, y + 27, cw - 64, 22, 15, Cream, true, Anchor::MiddleLeft);

  const float q3 = (cw - 30.0f - 10.0f) / 3.0f;
  float top = y + 56;
  Stat(x + 15, top, q3, "INKOMSTEN", Season::Money(Clamp32(r->Income())));
  Stat(x + 15 + (q3 + 5), top, q3, "KOSTEN", Season::Money(Clamp32(-r->Costs())));
  Stat(x + 15 + 2 * (q3 + 5), top, q3, "KAS", Season::Money(r->Cash));
  top += 69;

  // Every line that moved, costs as what they took.
  const float rowsBottom = y + ch - 60;
  bool any = false;
  for (std::size_t i = 0; i < LedgerCount && top + RowHeight <= rowsBottom; ++i) {
    const std::int32_t amount = r->Amount[i];
    if (amount == 0) continue;
    any = true;
    FitText(LedgerLabels[i], x + 20, top, cw * 0.6f - 20, RowHeight, 13, Cream, false, Anchor::MiddleLeft);
    std::string& money = line();
    money += Season::Money(CostLine(i) ? Clamp32(-std::int64_t{amount}) : amount);
    FitText(money, x + cw * 0.6f, top, cw * 0.4f - 20, RowHeight, 13, CostLine(i) ? Coral : Mint, true,
            Anchor::MiddleRight);
    top += RowHeight;
  }
  if (!any) {
    Text("Geen geld in of uit.", x + 20, top, cw - 40, RowHeight, 13, Cream, false, Anchor::MiddleLeft);
    top += RowHeight;
  }
  std::string& standing = line();
  standing += "Reputatie ";
  standing += std::to_string(r->Reputation);
  standing += "  \u00b7  lening ";
  standing += Season::Money(r->Loan);
  if (r->Expired > 0) {
    standing += "  \u00b7  ";
    standing += std::to_string(r->Expired);
    standing += " verlopen";
  }
  FitLabel(standing, x + 20, y + ch - 58, cw - 40, 18, 12, Gold, true, Anchor::MiddleLeft);

  Button("Verder", x + 15, y + ch - 36, cw - 30, 28, Act([c = &cmd] { c->DismissReport(); }), true, true,
         Glyph::Check);
}

}  // namespace lomberhal
