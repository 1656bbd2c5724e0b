// The season chart behind the pager of the season overview and the result:
// what it draws from the day records, the tap on a day, the page rules and
// the fit on a wide and a tall canvas.
#include <gtest/gtest.h>

#include <string>

#include "garage/hud/panels/season_chart.h"
#include "model/history_chart.h"
#include "recorded_season.h"
#include "street_rig.h"

namespace lomberhal::testing {
namespace {

// Opens a panel, looks up what was painted and taps at the places found. Lookups return pointers
// into the drawing's list of operations, which painting changes, so a pointer must not be used
// after the next Paint.
struct ChartRig : StreetRig {
  explicit ChartRig(Season s, int width = 1280, int height = 800) : StreetRig(std::move(s), width, height) {}
  void Open(ShiftPanel panel) {
    shift->Show(panel);
    Paint();
  }
  // The pager: the icon button with the arrow (or back) glyph at 19 units.
  const HudOp* Pager(Glyph glyph) const {
    for (const HudOp& op : Drawing().ops)
      if (op.kind == HudOp::IconOp && op.glyph == glyph && op.rect.w == 19.0f) return &op;
    return nullptr;
  }
  // Taps the middle of the pager's icon and repaints, so the caller can look at the new page at
  // once. False means that the icon was not drawn or that the tap hit nothing.
  bool Turn(Glyph glyph) {
    const HudOp* icon = Pager(glyph);
    if (icon == nullptr) return false;
    // Waits out the guard that follows a tap or a newly shown panel; without it a second turn in a
    // row could be ignored.
    rig.clock.Advance(0.4);
    const glm::vec2 c{icon->rect.x + icon->rect.w / 2, icon->rect.y + icon->rect.h / 2};
    const bool fired = Hud().Tap(c, c);
    Paint();
    return fired;
  }
  bool Has(std::string_view text) const { return Drawing().FindText(text) != nullptr; }
  // The value text of the statistic tile labelled `label`.
  std::string StatValue(std::string_view label) const {
    const auto& ops = Drawing().ops;
    // Relies on drawing order: a tile writes its value directly after its label. Stopping one
    // short of the end keeps i + 1 valid, also when nothing was drawn.
    for (std::size_t i = 0; i + 1 < ops.size(); ++i)
      if (ops[i].kind == HudOp::TextOp && ops[i].text == label && ops[i + 1].kind == HudOp::TextOp)
        return ops[i + 1].text;
    return {};
  }
  // The cash line's day dots (5.5 units, cream), left to right.
  std::vector<engine::Rect> CashDots() const {
    std::vector<engine::Rect> dots;
    // 5.5 has an exact float value, so == is reliable here. The dots keep their drawing order;
    // nothing sorts them.
    for (const HudOp& op : Drawing().ops)
      if (op.kind == HudOp::RoundOp && op.rect.w == 5.5f && op.color == GarageHud::Cream) dots.push_back(op.rect);
    return dots;
  }
};

TEST(SeasonChart, TheOverviewTurnsToTheChartOfTheRecordedDays) {
  const Season recorded = RecordedSeason();
  ASSERT_GE(recorded.History.Days.size(), 5u);
  // The season must have borrowed at some point, or the loan line would have nothing to show.
  bool loan = false;
  for (const DayRecord& r : recorded.History.Days) loan |= r.Loan > 0;
  ASSERT_TRUE(loan) << "the recorded season borrowed";
  ChartRig chart(recorded);
  chart.Open(ShiftPanel::Season);
  ASSERT_TRUE(chart.Has("Dag afsluiten")) << "the first page as it always was";
  ASSERT_TRUE(chart.Turn(Glyph::Arrow));
  EXPECT_FALSE(chart.Has("Dag afsluiten"));
  EXPECT_TRUE(chart.Has("Seizoensoverzicht"));
  for (const char* key : {"Saldo", "Lening", "Reputatie", "Inkomsten", "Kosten"}) EXPECT_TRUE(chart.Has(key)) << key;

  // One cash dot per recorded day, higher where the cash was higher.
  const SeasonHistory& h = chart.shift->State.History;
  const auto dots = chart.CashDots();
  ASSERT_EQ(dots.size(), h.Days.size());
  for (std::size_t i = 1; i < dots.size(); ++i) {
    EXPECT_GT(dots[i].x, dots[i - 1].x);
    // Canvas y grows downwards, so more cash means a smaller y. Days with equal cash are not
    // compared.
    if (h.Days[i].Cash > h.Days[i - 1].Cash) {
      EXPECT_LT(dots[i].y, dots[i - 1].y) << "day " << h.Days[i].Day;
    }
    if (h.Days[i].Cash < h.Days[i - 1].Cash) {
      EXPECT_GT(dots[i].y, dots[i - 1].y) << "day " << h.Days[i].Day;
    }
  }

  // The newest day's figures until a day is tapped.
  const DayRecord& newest = h.Days.back();
  EXPECT_EQ(chart.StatValue("SALDO"), Season::Money(newest.Cash));
  EXPECT_EQ(chart.StatValue("INKOMSTEN"), Season::Money(static_cast<std::int32_t>(newest.Income())));
  EXPECT_EQ(chart.StatValue("KOSTEN"), Season::Money(static_cast<std::int32_t>(newest.Costs())));
  EXPECT_EQ(chart.StatValue("REPUTATIE"), std::to_string(newest.Reputation));

  // A tap on the column of day 2 shows day 2.
  const DayRecord& second = h.Days[1];
  const HudOp* label = nullptr;
  // The font size tells the day number under the chart from any other "2" on the panel.
  for (const HudOp& op : chart.Drawing().ops)
    if (op.kind == HudOp::TextOp && op.text == "2" && op.style.fontSize == 9) label = &op;
  ASSERT_NE(label, nullptr);
  // 30 units above the number lies inside the chart: the whole column takes the tap, not just its
  // label.
  const glm::vec2 onDay{label->rect.x + label->rect.w / 2, label->rect.y - 30};
  chart.rig.clock.Advance(0.4);
  EXPECT_TRUE(chart.Hud().Tap(onDay, onDay));
  chart.Paint();
  EXPECT_EQ(chart.StatValue("SALDO"), Season::Money(second.Cash));
  EXPECT_EQ(chart.StatValue("INKOMSTEN"), Season::Money(static_cast<std::int32_t>(second.Income())));
  EXPECT_TRUE(chart.Has("Dag 02"));

  // Back to the first page, and a panel shown after another opens on its first page.
  ASSERT_TRUE(chart.Turn(Glyph::Back));
  EXPECT_TRUE(chart.Has("Dag afsluiten"));
  // Leaves the chart page open on purpose, so that the detour over another panel has something to
  // reset.
  ASSERT_TRUE(chart.Turn(Glyph::Arrow));
  chart.Open(ShiftPanel::CloseDay);
  chart.Open(ShiftPanel::Season);
  EXPECT_TRUE(chart.Has("Dag afsluiten"));
}

TEST(SeasonChart, TheResultHasTheSamePager) {
  Season s = RecordedSeason(3);
  s.Finished = true;
  ChartRig chart(s);
  chart.Open(ShiftPanel::Result);
  ASSERT_TRUE(chart.Has("Nieuw seizoen"));
  ASSERT_TRUE(chart.Turn(Glyph::Arrow));
  EXPECT_FALSE(chart.Has("Nieuw seizoen"));
  EXPECT_EQ(chart.CashDots().size(), s.History.Days.size());
  EXPECT_TRUE(chart.Has("Seizoensuitslag"));
}

TEST(SeasonChart, WithoutRecordsItSaysWhatWillComeThere) {
  ChartRig chart(SeasonWithCash(2000, 1));
  chart.Open(ShiftPanel::Season);
  ASSERT_TRUE(chart.Turn(Glyph::Arrow));
  bool told = false;
  // Only the opening sentence is fixed; the rest of the text may change freely.
  for (const HudOp& op : chart.Drawing().ops)
    told |= op.kind == HudOp::TextOp && op.text.starts_with("Nog geen afgesloten dag.");
  EXPECT_TRUE(told);
  EXPECT_TRUE(chart.CashDots().empty());
}

TEST(SeasonChart, EverythingStaysInsideTheFrameWideAndTall) {
  struct Shape {
    int width, height;
  };
  for (const Shape shape : {Shape{1280, 800}, Shape{720, 1280}}) {
    ChartRig chart(RecordedSeason(), shape.width, shape.height);
    chart.Open(ShiftPanel::Season);
    ASSERT_TRUE(chart.Turn(Glyph::Arrow)) << shape.width;
    const GarageHud& hud = chart.Hud();
    // Repeats the panel's own size rule: at most 550 by 383, with at least 9 units free at the
    // sides and 6 above and below. A change to the panel's frame has to be made here too.
    const float F = std::min(hud.W() - 18.0f, 550.0f), G = std::min(hud.H() - 12.0f, 383.0f);
    const engine::Rect frame{(hud.W() - F) / 2, (hud.H() - G) / 2, F, G};
    bool first = true;
    for (const HudOp& op : chart.Drawing().ops) {
      if (first) {  // the dimmed world
        first = false;
        continue;
      }
      // The shadow is recognised by its width alone, 4 units less than the frame, and may stick
      // out.
      if (op.kind == HudOp::RoundOp && op.rect.w == F - 4) continue;  // the frame's shadow
      EXPECT_GE(op.rect.x, frame.x - 0.01f) << op.text << " at " << shape.width;
      EXPECT_GE(op.rect.y, frame.y - 0.01f) << op.text << " at " << shape.width;
      EXPECT_LE(op.rect.x + op.rect.w, frame.x + frame.w + 0.01f) << op.text << " at " << shape.width;
      EXPECT_LE(op.rect.y + op.rect.h, frame.y + frame.h + 0.01f) << op.text << " at " << shape.width;
    }
    // The title leaves room for the pager, and the pager for "Terug".
    const HudOp* title = chart.Drawing().FindText("Seizoensoverzicht");
    const HudOp* pager = chart.Pager(Glyph::Back);
    const HudOp* back = chart.Drawing().FindText("Terug");
    ASSERT_TRUE(title && pager && back);
    // The recorded rectangle is the box the text was given, not the text's own width. Measured
    // without wrapping, the title's 17 letters take 8.5 times the font size.
    const float titleWidth = chart.Drawing().Measure(title->text, title->style, 0).x;
    EXPECT_LE(title->rect.x + titleWidth, pager->rect.x - 8) << shape.width;
    EXPECT_LE(pager->rect.x + pager->rect.w + 8, back->rect.x) << shape.width;
  }
}

TEST(HistoryPlot, ScalesRoundUpAndColumnsCoverTheSeason) {
  // Scales step through 1, 2 and 5 times a power of ten and never go below 100, so an empty chart
  // still has a height to divide by.
  EXPECT_EQ(RoundScale(0), 100);
  EXPECT_EQ(RoundScale(101), 200);
  EXPECT_EQ(RoundScale(1450), 2000);
  EXPECT_EQ(RoundScale(2001), 5000);
  EXPECT_EQ(RoundScale(5001), 10000);
  SeasonHistory h;
  // Day 2 is left out to show that columns go by day number, not by position in the list.
  h.Days = {DayRecord{.Day = 1, .Cash = 1200, .Loan = 500, .Reputation = 50},
            DayRecord{.Day = 3, .Cash = -300, .Reputation = 40}};
  h.Days[0][Ledger::Payments] = 700;
  h.Days[1][Ledger::FixedCosts] = 65;
  // Fourteen days share 140 units, 10 each. Money is drawn in the upper box, from y 0 to 100, and
  // the bars stand on y 160 in the lower one.
  const HistoryPlot p = PlotHistory(h, {0, 0, 140, 100}, {0, 110, 140, 50});
  EXPECT_EQ(p.recorded, 2u);
  EXPECT_EQ(p.moneyHigh, 2000);
  // The low side is rounded like the high side: -300 becomes -500, which makes the whole range
  // 2500.
  EXPECT_EQ(p.moneyLow, -500);
  EXPECT_EQ(p.barHigh, 1000);
  // Zero lies 2000 / 2500 of the way down the 100 units. Cash of 1200 rises 48 above it, to 32,
  // and the loan of 500 rises 20, to 60.
  EXPECT_FLOAT_EQ(p.zeroY, 80.0f);
  EXPECT_FLOAT_EQ(p.columns[0].cashY, 80.0f - 1200 * 100.0f / 2500);
  EXPECT_FLOAT_EQ(p.columns[0].loanY, 60.0f);
  // Reputation has its own scale of 0 to 100 over the same box, so 50 is halfway.
  EXPECT_FLOAT_EQ(p.columns[0].reputationY, 50.0f);
  // 700 of the 1000 on the bar scale fills 35 of the 50 units.
  EXPECT_FLOAT_EQ(p.columns[0].incomeY, 160.0f - 35.0f);
  EXPECT_EQ(p.columns[1].record, nullptr) << "day 2 was never recorded";
  // Column index is day minus one. The plot points into the history instead of copying it, so the
  // history must outlive the plot and stay unchanged.
  EXPECT_EQ(p.columns[2].record, &h.Days[1]);
  EXPECT_EQ(DayAt(p, 5), 1);
  EXPECT_EQ(DayAt(p, 139.9f), 14);
  // The right edge no longer belongs to day 14; 0 stands for no day.
  EXPECT_EQ(DayAt(p, 140), 0);
}

}  // namespace
}  // namespace lomberhal::testing
