// Where the season's chart puts each day: one column per day of the season,
// the cash and the loan on a money scale, the reputation on 0..100 in the
// same pane, and the day's income and costs as paired bars in a pane below.
// Both front-ends draw their chart from this one plot.
#pragma once

#include <array>
#include <cstdint>

#include "model/history.h"
#include "model/season.h"

namespace lomberhal {

struct ChartBox {
  float x = 0, y = 0, w = 0, h = 0;
};

struct HistoryPlot {
  struct Column {
    std::int32_t day = 0;
    const DayRecord* record = nullptr;  // none for a day not yet closed
    float left = 0, width = 0, centre = 0;
    float cashY = 0, loanY = 0, reputationY = 0;  // in the line pane
    float incomeY = 0, costsY = 0;                 // bar tops in the bar pane
  };
  std::array<Column, Season::LastDay> columns{};
  std::int64_t moneyHigh = 0, moneyLow = 0;  // the line pane's money scale
  std::int64_t barHigh = 0;                  // the bar pane's scale (0 at its base)
  float zeroY = 0;                           // money 0 in the line pane
  float barBase = 0;                         // the bar pane's bottom
  std::size_t recorded = 0;
};

// 1, 2 or 5 times a power of ten, the smallest at least v (and at least 100).
std::int64_t RoundScale(std::int64_t v);

HistoryPlot PlotHistory(const SeasonHistory& history, ChartBox lines, ChartBox bars);

// The column a point lies in (its day), or 0 when none.
std::int32_t DayAt(const HistoryPlot& plot, float x);

}  // namespace lomberhal
