// The season chart behind the "Seizoen" tab: reached and left by its
// buttons, drawn from the day records, a click on a day shows that day, and
// the page in the desk window by screenshot.
#include <gtest/gtest.h>

#include "autoplay.h"
#include "board_fixture.h"
#include "desk_player.h"

namespace lomberhal::testing {
namespace {

// A desk season played for some days: records of real closes.
Season PlayedDays(int days) {
  Season s = Season::New(20260614);
  Autoplay play(s);
  for (int day = 0; day < days && !s.Finished; ++day) {
    if (day == 3) s.Borrow(std::min(300, s.CreditAvailable()));
    play.PlayDeskDay();
  }
  return s;
}

class DeskChart : public BoardTest {};

TEST_F(DeskChart, TheSeasonTabTurnsToTheChartAndBack) {
  Use(PlayedDays(8));
  const SeasonHistory& h = desk.Game.History;
  ASSERT_EQ(h.Days.size(), 7u + (desk.Game.Day == 9 ? 1u : 0u));
  ClickText("Seizoen");
  EXPECT_NE(painted.FindText("Festival Kade"), nullptr);
  ClickText("Verloop per dag  ›");
  EXPECT_NE(painted.FindText("Verloop per dag"), nullptr);
  EXPECT_EQ(painted.FindText("Bedrijfsjournaal"), nullptr) << "a page of its own";
  for (const char* key : {"Saldo", "Lening", "Reputatie", "Inkomsten", "Kosten"})
    EXPECT_NE(painted.FindText(key), nullptr) << key;

  // The newest day's figures, then those of the day clicked.
  const DayRecord& newest = h.Days.back();
  EXPECT_NE(painted.FindText(std::string("Dag ") + (newest.Day < 10 ? "0" : "") + std::to_string(newest.Day)),
            nullptr);
  EXPECT_NE(painted.FindText(Season::Money(newest.Cash)), nullptr);
  const Drawn* two = nullptr;
  for (const Drawn& d : painted.ops)
    if (d.kind == Drawn::TextOp && d.text == "2" && d.y == 506) two = &d;
  ASSERT_NE(two, nullptr);
  Click(static_cast<float>(two->x + two->w / 2), 300);
  EXPECT_NE(painted.FindText("Dag 02"), nullptr);
  EXPECT_NE(painted.FindText(Season::Money(h.Days[1].Cash)), nullptr);
  EXPECT_NE(painted.FindText(Season::Money(static_cast<std::int32_t>(h.Days[1].Income()))), nullptr);

  ClickText("‹  Festival Kade");
  EXPECT_NE(painted.FindText("Bedrijfsjournaal"), nullptr);
}

TEST_F(DeskChart, ANewSeasonSaysWhatWillComeThere) {
  Use(Season::New(7));
  ClickText("Seizoen");
  ClickText("Verloop per dag  ›");
  EXPECT_NE(painted.FindTextContaining("Nog geen afgesloten dag."), nullptr);
}

TEST(DeskChartWindow, TheChartPageByScreenshot) {
  TempFolder data;
  StoreSeason(data.Path(), PlayedDays(11));
  DeskPlayer p(data.Path());
  p.ShowTab(2);
  p.Click(672, 135);  // "Verloop per dag  ›"
  p.Screenshot("season-chart");
  // The chart's card and its cash line: ink dots on the white card.
  EXPECT_EQ(p.ColorAt(30, 175), "FFFEF9");
  p.Click(110 + 45 * 4 + 22, 300);  // day 5
  p.Screenshot("season-chart-day5");
}

}  // namespace
}  // namespace lomberhal::testing
