// The season's chart on a page of its own behind the "Seizoen" tab: cash by
// day as a line with the loan under it, the reputation as a second line,
// income and costs per day as paired bars below, and the figures of the day
// clicked (the newest until one is).
#include <algorithm>
#include <array>
#include <cmath>

#include "desk/desk.h"
#include "desk/desk_text.h"
#include "model/history_chart.h"
#include "model/wide_math.h"

namespace lomberhal {

namespace p = palette;

namespace {
// Draws the closed days as a chart with a row of figures for one chosen day. PlotHistory turns the
// season's history into pixel positions, and SeasonChart paints them in layers: guides, then
// columns with loan and bars, then the lines and their markers on top. A click on a recorded
// column stores its day in chartDay, which the next pass uses to pick the highlighted column and
// the figures. Nothing here changes the season itself.
constexpr std::string_view LoanShade = "A3453366";
constexpr std::string_view Guide = "D7DBCF";
constexpr std::string_view ChosenColumn = "E6EADF";

// Rounds to the nearest pixel, halves away from zero: 2.5 becomes 3, where a plain cast would give
// 2.
int Whole(float v) { return static_cast<int>(std::lround(v)); }

// A line of small squares from point to point: the surface fills rectangles only.
void DotLine(Surface& s, float x0, float y0, float x1, float y1, std::string_view color) {
  const float length = std::hypot(x1 - x0, y1 - y0);
  // Squares 3 wide at most 1.5 apart overlap, so the line has no gaps: a length of 10 gives 7
  // steps and 8 squares. The minimum of 1 prevents a division by zero when both points coincide.
  const int steps = std::max(1, static_cast<int>(std::ceil(length / 1.5f)));
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    s.Fill(Whole(x0 + (x1 - x0) * t) - 1, Whole(y0 + (y1 - y0) * t) - 1, 3, 3, color);
  }
}
}  // namespace

// Works in two stages: it draws the title, the back button and the legend in any case, then stops
// early if no day has been recorded. Beyond that point shown is never null.
void Desk::SeasonChart() {
  Heading("SEIZOENSVERLOOP   /   DAG 01–14", "Verloop per dag");
  Button("‹  Festival Kade", 566, 116, 212, 38, [this] { seasonChart = false; }, true, false);

  s->Fill(26, 171, 752, 372, p::White);
  struct Key {
    std::string_view label, color;
    bool line;
  };
  static constexpr std::array<Key, 5> keys{{{"Saldo", p::Ink, true},
                                            {"Lening", LoanShade, false},
                                            {"Reputatie", p::Gold, true},
                                            {"Inkomsten", p::Teal, false},
                                            {"Kosten", p::Red, false}}};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int x = 110 + 132 * static_cast<int>(i);
    // A series drawn as a line gets a thin bar as its swatch, the others a block; the different y
    // values keep both level with the label.
    s->Fill(x, keys[i].line ? 188 : 183, 14, keys[i].line ? 4 : 12, keys[i].color);
    s->Text(keys[i].label, x + 20, 178, 108, 22, 13, p::Muted, Face::Normal, Align::Left, false);
  }

  const float x = 110, w = 630;
  // Both plots get the same x and width, so that a day's bars stand right under its points on the
  // lines.
  const HistoryPlot plot = PlotHistory(Game.History, {x, 218, w, 170}, {x, 408, w, 92});
  if (plot.recorded == 0) {
    s->Text("Nog geen afgesloten dag. Na elke dagafsluiting zie je hier je saldo, lening, reputatie, inkomsten "
            "en kosten per dag.",
            60, 260, 684, 160, 18, p::Muted, Face::Normal, Align::Center, true);
    return;
  }
  const DayRecord* shown = Game.History.Of(chartDay);
  // chartDay 0, or a day without a record, falls back to the last record. The early return above
  // keeps back() from being called on an empty list.
  if (shown == nullptr) shown = &Game.History.Days.back();

  // Scales and guides.
  for (const int y : {218, 303, 408}) s->Fill(Whole(x), y, Whole(w), 1, Guide);
  s->Fill(Whole(x), Whole(plot.zeroY), Whole(w), 1, p::Muted);
  s->Fill(Whole(x), Whole(plot.barBase), Whole(w), 1, p::Muted);
  // The scale values are narrowed to the 32-bit range before formatting. Each label is 20 high and
  // starts 10 above its line, which centres it: 208 for the line at 218.
  s->Text(Season::Money(Clamp32(plot.moneyHigh)), 30, 208, 74, 20, 12, p::Muted, Face::Mono, Align::Right, false);
  s->Text(Season::Money(Clamp32(plot.moneyLow)), 30, 378, 74, 20, 12, p::Muted, Face::Mono, Align::Right, false);
  s->Text(Season::Money(Clamp32(plot.barHigh)), 30, 398, 74, 20, 12, p::Muted, Face::Mono, Align::Right, false);
  s->Text("€ 0", 30, Whole(plot.barBase) - 10, 74, 20, 12, p::Muted, Face::Mono, Align::Right, false);
  s->Text("100", 744, 208, 32, 20, 12, p::Muted, Face::Mono, Align::Left, false);
  s->Text("0", 744, 378, 32, 20, 12, p::Muted, Face::Mono, Align::Left, false);

  for (const HistoryPlot::Column& c : plot.columns) {
    // The width is taken between two rounded edges rather than rounded alone, so neighbouring
    // columns meet without a gap: left 10.4 and width 10.4 run from 10 to 21, where the next
    // column starts.
    const int left = Whole(c.left), width = Whole(c.left + c.width) - left;
    const bool chosen = c.record == shown;
    // Painted before the column's number, loan and bars, which would otherwise disappear behind
    // it.
    if (chosen) s->Fill(left + 2, 212, width - 4, 318, ChosenColumn);
    s->Text(Compose(line, c.day), left, 506, width, 22, 13, chosen ? p::Ink : c.record ? p::Muted : p::Line,
            chosen ? Face::Bold : Face::Mono, Align::Center, false);
    // A day without a record shows only its pale number: no bars, and no click area either.
    if (c.record == nullptr) continue;
    if (c.record->Loan > 0)
      s->Fill(left + 6, Whole(c.loanY), width - 12, Whole(plot.zeroY) - Whole(c.loanY), LoanShade);
    // A column 8 wide would give a bar of 2, so the minimum makes it 3. Income ends left of the
    // centre and costs start right of it, with two pixels between them.
    const int bar = std::max(3, Whole(c.width * 0.3f)), centre = Whole(c.centre);
    const int base = Whole(plot.barBase);
    // An amount of zero still leaves a strip one pixel high, so the pair of bars stays visible.
    s->Fill(centre - bar - 1, Whole(c.incomeY), bar, std::max(1, base - Whole(c.incomeY)), p::Teal);
    s->Fill(centre + 1, Whole(c.costsY), bar, std::max(1, base - Whole(c.costsY)), p::Red);
    const std::int32_t day = c.day;
    // Only the click matters here, so the hover result is not used. The day number is captured
    // rather than the column, because plot is gone when the action runs.
    Hit(left, 212, width, 318, [this, day] { chartDay = day; });
  }
  // A second loop, so that the lines lie over the columns of all days. Days without a record are
  // skipped: with days 3 and 5 recorded but not 4, one straight line joins 3 to 5. The first
  // record gets only its markers.
  const HistoryPlot::Column* previous = nullptr;
  for (const HistoryPlot::Column& c : plot.columns) {
    if (c.record == nullptr) continue;
    if (previous != nullptr) {
      DotLine(*s, previous->centre, previous->reputationY, c.centre, c.reputationY, p::Gold);
      DotLine(*s, previous->centre, previous->cashY, c.centre, c.cashY, p::Ink);
    }
    // Odd sizes centre the markers on their point: 7 reaches 3 pixels to each side, 9 reaches 4.
    // Cash is drawn last, so it covers the reputation where the two coincide.
    s->Fill(Whole(c.centre) - 3, Whole(c.reputationY) - 3, 7, 7, p::Gold);
    s->Fill(Whole(c.centre) - 4, Whole(c.cashY) - 4, 9, 9, p::Ink);
    previous = &c;
  }

  // The figures of the day shown.
  const DayRecord& r = *shown;
  s->Text(Compose(line, "Dag ", Digits{r.Day, 2}), 26, 553, 140, 36, 21, p::Ink, Face::Bold, Align::Left, false);
  s->Text(Compose(line, "lening ", Season::Money(r.Loan), "  ·  geleend ", Season::Money(r[Ledger::Borrowed]),
                  "  ·  afgelost ", Season::Money(r[Ledger::Repaid]), "  ·  ", std::int64_t{r.Completed},
                  " afgerond  ·  ", std::int64_t{r.Expired}, " verlopen"),
          150, 556, 628, 30, 15, p::Muted, Face::Normal, Align::Left, false);
  struct Figure {
    std::string_view label;
    std::int64_t value;
    bool money;
  };
  const std::array<Figure, 4> figures{{{"INKOMSTEN", r.Income(), true},
                                       {"KOSTEN", r.Costs(), true},
                                       {"SALDO", r.Cash, true},
                                       {"REPUTATIE", r.Reputation, false}}};
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const int tx = 26 + 191 * static_cast<int>(i);
    s->Fill(tx, 597, 180, 110, p::Soft);
    Tag(figures[i].label, tx + 14, 609, 150, p::Muted);
    // The value is a view of the shared line buffer, so it has to be drawn before the next tile
    // composes its own. Only money is narrowed to 32 bits, for Season::Money; the reputation is
    // printed as it is, out of 100.
    const std::string_view value =
        figures[i].money ? Compose(line, Season::Money(Clamp32(figures[i].value)))
                         : Compose(line, figures[i].value, " / 100");
    s->Text(value, tx + 14, 640, 156, 40, 24, p::Ink, Face::Bold, Align::Left, false);
  }
}

}  // namespace lomberhal
