// The plot of the season's chart: scales that round to readable figures and
// one column per day.
#include "model/history_chart.h"

#include <algorithm>

namespace lomberhal {

// Turns the season's day records into chart coordinates and finds the day under a point.
// PlotHistory first scans the records for their extremes, rounds these with RoundScale, then
// places one column per day; DayAt searches those columns. Rounding 340 tries 100, 200 and 500 and
// returns 500, while 0 gives 100, so no scale is ever zero and the divisions by it hold.
std::int64_t RoundScale(std::int64_t v) {
  std::int64_t step = 100;
  for (;;) {
    for (std::int64_t m : {1, 2, 5})
      if (step * m >= v) return step * m;
    if (step > INT64_MAX / 100) return step * 10;
    step *= 10;
  }
}

// Columns point into history.Days, so the plot is usable only while that history lives unchanged.
HistoryPlot PlotHistory(const SeasonHistory& history, ChartBox lines, ChartBox bars) {
  HistoryPlot plot;
  std::int64_t high = 0, low = 0, barHigh = 0;
  for (const DayRecord& r : history.Days) {
    high = std::max({high, std::int64_t{r.Cash}, std::int64_t{r.Loan}});
    low = std::min(low, std::int64_t{r.Cash});
    barHigh = std::max({barHigh, r.Income(), r.Costs()});
  }
  plot.moneyHigh = RoundScale(high);
  // Rounded away from zero: a lowest cash of -130 gives -200.
  plot.moneyLow = low < 0 ? -RoundScale(-low) : 0;
  plot.barHigh = RoundScale(barHigh);
  plot.barBase = bars.y + bars.h;

  const double span = static_cast<double>(plot.moneyHigh - plot.moneyLow);
  // Y grows downward, so values are subtracted from the pane's bottom. With a scale of -200 to 500
  // and a pane 140 high at y 0, money 0 lands at 100.
  auto moneyY = [&](std::int64_t v) {
    return lines.y + lines.h - static_cast<float>(static_cast<double>(v - plot.moneyLow) / span * lines.h);
  };
  auto barY = [&](std::int64_t v) {
    return plot.barBase - static_cast<float>(static_cast<double>(v) / static_cast<double>(plot.barHigh) * bars.h);
  };
  plot.zeroY = moneyY(0);

  const float width = lines.w / static_cast<float>(Season::LastDay);
  for (std::size_t i = 0; i < plot.columns.size(); ++i) {
    HistoryPlot::Column& c = plot.columns[i];
    c.day = static_cast<std::int32_t>(i) + 1;
    c.record = history.Of(c.day);
    c.left = lines.x + width * static_cast<float>(i);
    c.width = width;
    c.centre = c.left + width / 2;
    // A day without a record keeps its place and width, but its heights stay 0; test record before
    // drawing them.
    if (c.record == nullptr) continue;
    ++plot.recorded;
    c.cashY = moneyY(c.record->Cash);
    c.loanY = moneyY(c.record->Loan);
    c.reputationY = lines.y + lines.h - static_cast<float>(std::clamp(c.record->Reputation, 0, 100)) / 100.0f * lines.h;
    c.incomeY = barY(c.record->Income());
    c.costsY = barY(c.record->Costs());
  }
  return plot;
}

// The right edge is exclusive, so a point on a shared border belongs to the later day.
std::int32_t DayAt(const HistoryPlot& plot, float x) {
  for (const HistoryPlot::Column& c : plot.columns)
    if (x >= c.left && x < c.left + c.width) return c.day;
  return 0;
}

}  // namespace lomberhal
