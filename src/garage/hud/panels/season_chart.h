// The season's chart in the garage: the second page of the season overview
// and of the season result. Cash by day as a line with the loan under it,
// income and costs per day as paired bars, the reputation as a second line;
// a tap on a day shows that day's figures below the chart.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/geometry.h"

namespace lomberhal {

class GarageHud;
class Season;

// What the chart page remembers between paints.
struct SeasonChartView {
  bool chartPage = false;      // the panel shows its chart page
  int panel = -1;              // the panel that page belongs to
  std::int32_t chosenDay = 0;  // the day whose figures are shown; 0: the newest
  std::array<std::string, 4> texts;  // reused text buffers
};

// Draws the chart of `s` into `area` (canvas units) with the HUD's primitives
// and registers one tap target per recorded day.
void SeasonChart(GarageHud& hud, const Season& s, engine::Rect area, SeasonChartView& view);

// The pager between a panel's first page and its chart page, an icon button
// at (x, y); its tap turns the page (the screen changes, so targets clear).
void ChartPager(GarageHud& hud, float x, float y, SeasonChartView& view);

// The panel's page as shown: a panel painted after another one opens on its
// first page.
bool ShowsChart(SeasonChartView& view, int panel);

}  // namespace lomberhal
