// The season's chart as the garage draws it: legend, the line pane (cash,
// loan, reputation), the bar pane (income and costs), the day axis and the
// figures of the chosen day.
#include "garage/hud/panels/season_chart.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "garage/hud/garage_hud.h"
#include "model/history_chart.h"
#include "model/season.h"
#include "model/wide_math.h"

namespace lomberhal {

namespace {

// The fourth value is the opacity. Faint draws the guide lines; Later, nearly three times as
// opaque, draws the zero lines and the numbers of days that have no record yet.
constexpr engine::Color Faint{0.67f, 0.85f, 0.83f, 0.16f};
constexpr engine::Color LoanShade{1.0f, 0.67f, 0.58f, 0.55f};
constexpr engine::Color Chosen{0.96f, 0.98f, 0.97f, 0.10f};
constexpr engine::Color Later{0.67f, 0.90f, 0.83f, 0.45f};

// Indexed by day - 1, so day 1 reads entry 0. A smaller Season::LastDay stops the build here,
// while a larger one compiles and leaves the extra days with empty names.
constexpr std::array<std::string_view, Season::LastDay> DayNames{"1", "2", "3",  "4",  "5",  "6",  "7",
                                                                  "8", "9", "10", "11", "12", "13", "14"};

// Left for the money figures, right for the reputation's.
constexpr float LeftAxis = 50, RightAxis = 26;

// Takes the centre, whereas Round takes the top left corner; a radius of half the size turns the
// square into a circle.
void Dot(GarageHud& hud, float x, float y, float size, engine::Color c) {
  hud.Round(x - size / 2, y - size / 2, size, size, c, size / 2);
}

// A line as a row of overlapping dots: the kit draws rectangles only.
void DotLine(GarageHud& hud, float x0, float y0, float x1, float y1, engine::Color c) {
  // Rounding the step count up keeps neighbouring dots at most 1.4 apart, less than their width of
  // 2.6, so the line shows no gaps. A length of 10 gives 8 steps and 9 dots, 1.25 apart. The
  // minimum of one step avoids a division by zero when both ends coincide.
  const float length = std::hypot(x1 - x0, y1 - y0);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / 1.4f)));
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    Dot(hud, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 2.6f, c);
  }
}

// Empties the string before handing it out, so a second request for the same index wipes the text
// the first one built. The index is not checked and must stay below the size of texts.
std::string& Buffer(SeasonChartView& view, std::size_t i) {
  std::string& b = view.texts[i];
  b.clear();
  return b;
}

std::string_view TwoDigits(std::int32_t day) {
  static constexpr std::array<std::string_view, Season::LastDay + 1> names{
      "00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14"};
  // The clamp keeps the index inside the table for a day outside the season: 15 reads "14" and -3
  // reads "00".
  return names[static_cast<std::size_t>(std::clamp(day, 0, Season::LastDay))];
}

void Legend(GarageHud& hud, float x, float y, float w) {
  struct Key {
    std::string_view label;
    engine::Color color;
    bool line;
  };
  const std::array<Key, 5> keys{{{"Saldo", GarageHud::Cream, true},
                                 {"Lening", LoanShade, false},
                                 {"Reputatie", GarageHud::Gold, true},
                                 {"Inkomsten", GarageHud::Mint, false},
                                 {"Kosten", GarageHud::Coral, false}}};
  // Each key as wide as its label, the room left spread between them; a
  // narrow chart sets the labels a size smaller.
  std::size_t letters = 0;
  // size() counts bytes, which equals letters only while the labels are plain ASCII; an accented
  // label would be given too much room.
  for (const Key& k : keys) letters += k.label.size();
  const int size = w >= 330 ? 10 : 9;
  const float perLetter = 0.62f * static_cast<float>(size);
  // The five labels hold 35 letters. At w = 350 the size is 10 and a letter counts as 6.2, so 217
  // for the text plus 80 for the marks makes 297, and the remaining 53 gives four gaps of 13.25.
  // Once nothing remains the gap stays at zero and the row runs on past w.
  const float used = static_cast<float>(letters) * perLetter + 16.0f * static_cast<float>(keys.size());
  const float gap = std::max(0.0f, (w - used) / static_cast<float>(keys.size() - 1));
  float kx = x;
  for (const Key& k : keys) {
    if (k.line)
      hud.Round(kx, y + 7, 12, 3, k.color, 1.5f);
    else
      hud.Round(kx + 2, y + 4, 9, 9, k.color, 2);
    const float labelW = static_cast<float>(k.label.size()) * perLetter + 4;
    hud.Text(k.label, kx + 16, y, labelW, 17, size, GarageHud::Mint, true, engine::Anchor::MiddleLeft);
    // Advances by the estimated label width without the 4 units of slack in labelW; that slack
    // falls into the gap.
    kx += 16 + static_cast<float>(k.label.size()) * perLetter + gap;
  }
}

void Figures(GarageHud& hud, const DayRecord& r, engine::Rect at, SeasonChartView& view) {
  // The day and the long line take different buffers, so building the second leaves the first
  // intact.
  std::string& day = Buffer(view, 1);
  day += "Dag ";
  day += TwoDigits(r.Day);
  hud.Text(day, at.x + 4, at.y, 56, 20, 12, GarageHud::Gold, true, engine::Anchor::MiddleLeft);
  std::string& line = Buffer(view, 0);
  line += "lening ";
  line += Season::Money(r.Loan);
  line += "  ·  geleend ";
  line += Season::Money(r[Ledger::Borrowed]);
  line += "  ·  ";
  line += std::to_string(r.Completed);
  line += " afgerond  ·  ";
  line += std::to_string(r.Expired);
  line += " verlopen";
  // One line, set smaller on a narrow panel.
  hud.FitLabel(line, at.x + 58, at.y, at.w - 60, 20, 11, GarageHud::Cream, false, engine::Anchor::MiddleLeft);

  // Four equal boxes with three gaps of 5 between them: a width of 415 gives boxes of 100 starting
  // at 0, 105, 210 and 315.
  const float q4 = (at.w - 15) / 4.0f, y = at.y + 22;
  hud.Stat(at.x, y, q4, "INKOMSTEN", Season::Money(Clamp32(r.Income())));
  hud.Stat(at.x + (q4 + 5), y, q4, "KOSTEN", Season::Money(Clamp32(r.Costs())));
  hud.Stat(at.x + 2 * (q4 + 5), y, q4, "SALDO", Season::Money(r.Cash));
  hud.Stat(at.x + 3 * (q4 + 5), y, q4, "REPUTATIE", std::to_string(r.Reputation));
}

}  // namespace

// PlotHistory turns the history into positions and this function paints them back to front:
// guides, columns, lines, then the figures. A tap only stores a day in the view; the next paint
// reads it.
void SeasonChart(GarageHud& hud, const Season& s, engine::Rect area, SeasonChartView& view) {
  using Anchor = engine::Anchor;
  Legend(hud, area.x + 8, area.y, area.w - 16);

  // The legend takes 19 above the plot. The 87 below are a gap of 4 and the 83 that Figures gets
  // at the end, so these numbers must change together.
  const float plotTop = area.y + 19, plotHeight = area.h - 19 - 87;
  hud.Surface(area.x, plotTop, area.w, plotHeight, Finish::Inset);
  const float x = area.x + LeftAxis, w = area.w - LeftAxis - RightAxis;
  // The line pane over the bar pane, a gap between them for their scales.
  const float linesTop = plotTop + 10, linesHeight = (plotHeight - 52) * 0.6f;
  // The panes leave 30 units under the bars for the day numbers. With plotHeight = 194 the line
  // pane is 85.2 high and the bar pane 48.8; with the 10 above and the 20 between them that makes
  // 164.
  const float barsTop = linesTop + linesHeight + 20, barsHeight = plotHeight - 52 - linesHeight - 8;
  const HistoryPlot plot =
      PlotHistory(s.History, {x, linesTop, w, linesHeight}, {x, barsTop, w, barsHeight});

  // Must come before the choice of day: without a recorded column newest stays null, and
  // newest->day below would read through it.
  if (plot.recorded == 0) {
    hud.Text("Nog geen afgesloten dag. Na elke dagafsluiting zie je hier je saldo, lening, reputatie, "
             "inkomsten en kosten per dag.",
             area.x + 16, plotTop, area.w - 32, plotHeight, 14, GarageHud::Cream, false, Anchor::MiddleCenter);
    return;
  }
  const HistoryPlot::Column* newest = nullptr;
  // The last column with a record wins, which makes it the newest because the columns run in day
  // order.
  for (const auto& c : plot.columns)
    if (c.record != nullptr) newest = &c;
  // A stored day without a record falls back to the newest one. The view is left as it was, so an
  // untouched chart moves along with each day that is closed.
  const std::int32_t chosenDay =
      s.History.Of(view.chosenDay) != nullptr ? view.chosenDay : newest->day;

  // The scales: money on the left, reputation on the right, a faint guide
  // at the top and the middle of each pane.
  hud.Fill(x, linesTop, w, 1, Faint);
  hud.Fill(x, linesTop + linesHeight / 2, w, 1, Faint);
  hud.Fill(x, plot.zeroY, w, 1, Later);
  hud.Fill(x, barsTop, w, 1, Faint);
  hud.Fill(x, plot.barBase, w, 1, Later);
  const float labelX = area.x + 2, labelW = LeftAxis - 6;
  // The label is 14 high, so starting 7 above the guide centres the figure on it; the other scale
  // figures do the same.
  hud.Text(Season::Money(Clamp32(plot.moneyHigh)), labelX, linesTop - 7, labelW, 14, 9, GarageHud::Mint, true,
           Anchor::MiddleRight);
  hud.Text(Season::Money(Clamp32(plot.moneyLow)), labelX, linesTop + linesHeight - 7, labelW, 14, 9,
           GarageHud::Mint, true, Anchor::MiddleRight);
  hud.Text(Season::Money(Clamp32(plot.barHigh)), labelX, barsTop - 7, labelW, 14, 9, GarageHud::Mint, true,
           Anchor::MiddleRight);
  hud.Text("€ 0", labelX, plot.barBase - 7, labelW, 14, 9, GarageHud::Mint, true, Anchor::MiddleRight);
  // The reputation's scale is fixed text, while the money figures follow the plot's own range.
  hud.Text("100", x + w + 3, linesTop - 7, RightAxis - 4, 14, 9, GarageHud::Gold, true, Anchor::MiddleLeft);
  hud.Text("0", x + w + 3, linesTop + linesHeight - 7, RightAxis - 4, 14, 9, GarageHud::Gold, true,
           Anchor::MiddleLeft);

  // Per day: the chosen column lit, the loan shaded under the cash line,
  // income and costs side by side, the day's number below.
  const float dayY = plot.barBase + 3;
  for (const auto& c : plot.columns) {
    const bool chosen = c.day == chosenDay;
    // Drawn first so the shade and bars of this day lie over it. It ends at barBase + 16, far
    // enough down to take in the day's number.
    if (chosen) hud.Round(c.left + 1, linesTop - 4, c.width - 2, plot.barBase - linesTop + 20, Chosen, 4);
    hud.Text(DayNames[static_cast<std::size_t>(c.day - 1)], c.left, dayY, c.width, 14, 9,
             chosen ? GarageHud::Gold : c.record ? GarageHud::Cream : Later, true, Anchor::MiddleCenter);
    // A day without a record keeps its number but gets no bars and no tap target, so it cannot be
    // chosen.
    if (c.record == nullptr) continue;
    // A column 24 wide gets two bars of 7.2, set half a unit either side of the centre; on very
    // narrow columns they stay 2 wide.
    const float bar = std::max(2.0f, c.width * 0.3f);
    if (c.record->Loan > 0) hud.Fill(c.left + c.width * 0.15f, c.loanY, c.width * 0.7f, plot.zeroY - c.loanY, LoanShade);
    // At least one unit high, so a recorded day with no income still shows a sliver on the base
    // line.
    hud.Round(c.centre - bar - 0.5f, c.incomeY, bar, std::max(1.0f, plot.barBase - c.incomeY), GarageHud::Mint, 1.5f);
    hud.Round(c.centre + 0.5f, c.costsY, bar, std::max(1.0f, plot.barBase - c.costsY), GarageHud::Coral, 1.5f);
    // The target spans both panes. The day is copied because the columns die with this call, but
    // the view is held by address and must outlive the registered target.
    hud.Hit({c.left, plotTop, c.width, plotHeight}, GarageHud::Act([v = &view, day = c.day] { v->chosenDay = day; }),
            Numbered(Control::ChartDay, c.day));
  }
  // The two lines over the columns, from day to recorded day.
  const HistoryPlot::Column* previous = nullptr;
  // Days without a record are skipped, not drawn as zero: with records for days 3 and 5 only, one
  // segment joins them directly. The cash is drawn after the reputation and lies on top where they
  // meet.
  for (const auto& c : plot.columns) {
    if (c.record == nullptr) continue;
    if (previous != nullptr) {
      DotLine(hud, previous->centre, previous->reputationY, c.centre, c.reputationY, GarageHud::Gold);
      DotLine(hud, previous->centre, previous->cashY, c.centre, c.cashY, GarageHud::Cream);
    }
    Dot(hud, c.centre, c.reputationY, 4.5f, GarageHud::Gold);
    Dot(hud, c.centre, c.cashY, 5.5f, GarageHud::Cream);
    previous = &c;
  }

  // The dereference relies on the choice of chosenDay above, which yields only a day that has a
  // record.
  Figures(hud, *s.History.Of(chosenDay), {area.x, plotTop + plotHeight + 4, area.w, 83}, view);
}

void ChartPager(GarageHud& hud, float x, float y, SeasonChartView& view) {
  hud.Button("", x, y, 40, 37, GarageHud::Act([h = &hud, v = &view] {
               v->chartPage = !v->chartPage;
               h->Clear();
             }),
             true, false, view.chartPage ? Glyph::Back : Glyph::Arrow, Named(Control::ChartPage));
}

// Besides answering, this resets the view when the panel differs from the last one asked for, so
// ask with the panel being painted. Going from panel 1 to 2 and back to 1 opens the first page
// each time and drops the chosen day.
bool ShowsChart(SeasonChartView& view, int panel) {
  if (view.panel != panel) {
    view.panel = panel;
    view.chartPage = false;
    view.chosenDay = 0;
  }
  return view.chartPage;
}

}  // namespace lomberhal
