// The panel frame and the day panels: what each shows, where each button
// leads, and the save problem over every panel.
#include <gtest/gtest.h>

#include <string>

#include "street_rig.h"

namespace lomberhal::testing {
namespace {

// Runs a panel on its own street. Open shows it and paints at once, so a test can read the drawing
// straight after; Press lets 0.4 seconds go by before the tap, as a player would after a change of
// screen.
struct PanelRig : StreetRig {
  explicit PanelRig(Season s = SeasonWithCash(2000), int width = 1280, int height = 800)
      : StreetRig(std::move(s), width, height) {}
  void Open(ShiftPanel panel) {
    shift->Show(panel);
    Paint();
  }
  // A tap on a button, after the pause a player takes once a screen changed.
  bool Press(std::string_view label) {
    rig.clock.Advance(0.4);
    return TapText(label);
  }
};

TEST(PanelFrame, TitleKickerAndTheWayBack) {
  struct Case {
    ShiftPanel panel;
    const char* title;
    Glyph badge;
    // Where "Terug" must lead. It belongs to the panel and not to the way it was opened: Season
    // goes back to the phone though no phone was opened here.
    ShiftPanel back;
  };
  const Case cases[] = {
      {ShiftPanel::Season, "Seizoensoverzicht", Glyph::Book, ShiftPanel::Phone},
      {ShiftPanel::CloseDay, "Dag afsluiten", Glyph::Book, ShiftPanel::Street},
      {ShiftPanel::Result, "Seizoensuitslag", Glyph::Book, ShiftPanel::Street},
      {ShiftPanel::Restart, "Nieuw seizoen", Glyph::Book, ShiftPanel::Street},
      {ShiftPanel::Repairs, "Gereedschapsbord", Glyph::Tool, ShiftPanel::Street},
      {ShiftPanel::Inspection, "Retourcontrole", Glyph::Return, ShiftPanel::Street},
      {ShiftPanel::Kitchen, "Keuken", Glyph::Book, ShiftPanel::Street},
  };
  for (const Case& c : cases) {
    // A fresh rig for each case, so no panel inherits the state its predecessor left behind. Day 7
    // also shows the kicker padding the day to two digits, "DAG 07".
    PanelRig panels(SeasonWithCash(2000, 7));
    panels.Open(c.panel);
    const RecordingDrawing& d = panels.Drawing();
    // The world dimmed, the frame centred: 550 × 383 on a 640 × 400 canvas.
    ASSERT_FALSE(d.ops.empty());
    // The first operation must cover the whole canvas, because what is drawn later lies on top of
    // it.
    EXPECT_EQ(d.ops.front().rect, (engine::Rect{0, 0, 640, 400})) << c.title;
    EXPECT_NE(d.FindText("LOMBERHAL  /  DAG 07"), nullptr) << c.title;
    const HudOp* title = d.FindText(c.title);
    ASSERT_NE(title, nullptr) << c.title;
    // The centred frame starts at x (640 − 550) / 2 = 45 and y (400 − 383) / 2 = 8.5. The title
    // sits 64 in and 23 down from there and is 395 wide.
    EXPECT_EQ(title->rect, (engine::Rect{45 + 64, 8.5f + 23, 550 - 155, 29})) << c.title;
    bool badge = false;
    // The width of 22 is part of the match, so the same glyph drawn at another size does not pass
    // for the badge.
    for (const HudOp& op : d.ops) badge |= op.kind == HudOp::IconOp && op.glyph == c.badge && op.rect.w == 22.0f;
    EXPECT_TRUE(badge) << c.title;
    EXPECT_TRUE(panels.Press("Terug")) << c.title;
    EXPECT_EQ(panels.shift->Panel, c.back) << c.title;
  }
}

TEST(DayPanels, EachButtonCallsItsOperation) {
  {  // the season overview leads to closing the day, or to the result once finished
    PanelRig panels;
    panels.Open(ShiftPanel::Season);
    EXPECT_TRUE(panels.Press("Dag afsluiten"));
    EXPECT_EQ(panels.shift->Panel, ShiftPanel::CloseDay);
    // Set on the running season, so opening the same panel again shows its other button: the
    // result takes the place of closing the day.
    panels.shift->State.Finished = true;
    panels.Open(ShiftPanel::Season);
    EXPECT_EQ(panels.Drawing().FindText("Dag afsluiten"), nullptr);
    EXPECT_TRUE(panels.Press("Seizoensuitslag"));
    EXPECT_EQ(panels.shift->Panel, ShiftPanel::Result);
  }
  {  // confirming the close brings the next morning
    PanelRig panels(SeasonWithCash(2000, 4));
    panels.Open(ShiftPanel::CloseDay);
    // Counted after opening the panel, so only saves made from the confirmation onwards can raise
    // it.
    const int saves = panels.shift->SaveCount();
    EXPECT_TRUE(panels.Press("Bevestigen"));
    EXPECT_EQ(panels.shift->State.Day, 5);
    EXPECT_EQ(panels.shift->Panel, ShiftPanel::Street);
    // rfind from position 0 tests for a prefix; the news that follows the day is left open.
    EXPECT_EQ(panels.shift->Notice.rfind("Dag 5 · ", 0), 0u);
    EXPECT_GT(panels.shift->SaveCount(), saves);
  }
  {  // the result asks first, the confirmation starts over
    Season s = SeasonWithCash(9999, 14);
    s.Finished = true;
    PanelRig panels(s);
    panels.Open(ShiftPanel::Result);
    EXPECT_TRUE(panels.Press("Nieuw seizoen"));
    EXPECT_EQ(panels.shift->Panel, ShiftPanel::Restart);
    // The unusual 9999 is still there after the first button, which shows that asking wipes
    // nothing. Only the confirmation starts over.
    EXPECT_EQ(panels.shift->State.Cash, 9999);
    panels.Paint();
    EXPECT_TRUE(panels.Press("Opnieuw beginnen"));
    EXPECT_EQ(panels.shift->State.Day, 1);
    EXPECT_FALSE(panels.shift->State.Finished);
    EXPECT_EQ(panels.shift->Panel, ShiftPanel::Street);
  }
}

TEST(DayPanels, TheSeasonOverviewShowsTheGoalTheNextReturnAndFourFigures) {
  Season s = SeasonWithCash(1450);
  s.CollectionBoardDay = s.Day;
  // Relies on the season starting with a job: on an empty list resize would append an empty
  // pointer, which the next line dereferences.
  s.Jobs.resize(1);
  Booking& back = *s.Jobs.front();
  back.IsPickup = true;
  back.Client = "Atelier Bloem";
  back.Vehicle = CollectionVehicle::Aanhanger;
  back.Stage = Stage::Inspection;
  back.Due = s.Day;
  // The rig takes the season by value, so from here on changes go through shift->State and no
  // longer through s or back.
  PanelRig panels(s);
  panels.Open(ShiftPanel::Season);
  const RecordingDrawing& d = panels.Drawing();
  EXPECT_NE(d.FindText("Begin met het Kadeconcert. Geef je prijs door, plan op je bierviltje en verzorg zelf de show."),
            nullptr);
  EXPECT_NE(d.FindText("Retour aan de balie"), nullptr);
  EXPECT_NE(d.FindText("Atelier Bloem · Aanhanger · controle in uitvoering"), nullptr);
  // Four tiles of (522 − 15) / 4, five apart.
  const HudOp* saldo = d.FindText("SALDO");
  ASSERT_NE(saldo, nullptr);
  // A tile is 126.75 wide and the next begins 131.75 further on. The balance is the third tile: 59
  // + 263.5 = 322.5, plus 11 of inner margin gives 333.5.
  EXPECT_FLOAT_EQ(saldo->rect.x, 59 + 2 * ((522 - 15) / 4.0f + 5) + 11);
  EXPECT_NE(d.FindText("€ 1.450"), nullptr);
  EXPECT_NE(d.FindText("BORG APART"), nullptr);

  // d refers to the recorder itself and so sees the repaint below; saldo points into the earlier
  // list of operations and must not be read after it.
  panels.shift->State.Jobs.clear();
  panels.shift->State.HasWarehouse = true;
  panels.Paint();
  EXPECT_NE(d.FindText("Planning"), nullptr);
  EXPECT_NE(d.FindText("Je garage is uitgebouwd. Bouw je ploeg en wagenpark uit voor de slotshow."), nullptr);
}

TEST(DayPanels, ClosingCountsTodaysScheduledTripAsMissed) {
  Season s = SeasonWithCash(2000, 4);
  s.CollectionBoardDay = s.Day;
  s.Jobs.resize(2);
  s.Jobs[0]->Stage = Stage::Scheduled;
  // Today's day, so closing now gives this trip up. It is the single delivery counted in the text
  // below.
  s.Jobs[0]->ServiceDay = 4;
  s.Jobs[1]->Stage = Stage::Scheduled;
  s.Jobs[1]->ServiceDay = 6;  // a later day: not missed
  PanelRig panels(s);
  panels.Open(ShiftPanel::CloseDay);
  // The amounts come from the running season, so the expected text follows its rates; what is
  // fixed here is the wording and the count of 1.
  const Season& now = panels.shift->State;
  const std::string costs = "Vaste lasten " + Season::Money(now.Overhead()) + " · rente " +
                            Season::Money(now.Interest()) +
                            ". 1 openstaande levering(en) vervallen. Elke gemiste levering kost 6 reputatie.";
  EXPECT_NE(panels.Drawing().FindText(costs), nullptr) << costs;
  EXPECT_NE(panels.Drawing().FindText("Dag 4 afronden?"), nullptr);
  EXPECT_NE(panels.Drawing().FindText("Verwachte betaling morgen  € 0"), nullptr);
}

TEST(DayPanels, TheResultNamesTheWinAndTheFigures) {
  Season s = SeasonWithCash(3000, 14);
  s.Finished = true;
  s.Loan = 500;
  s.Income = 12345;
  PanelRig panels(s);
  panels.Open(ShiftPanel::Result);
  const RecordingDrawing& d = panels.Drawing();
  EXPECT_NE(d.FindText("Seizoen afgesloten"), nullptr);
  // Cash less the loan: 3000 − 500. The income of 12345 is a figure of its own and does not enter
  // into it.
  EXPECT_NE(d.FindText("€ 2.500"), nullptr);
  EXPECT_NE(d.FindText("€ 12.345"), nullptr);
  EXPECT_NE(d.FindText("Niet geleverd"), nullptr);
  EXPECT_NE(d.FindText("Nog te innen op verstuurde facturen  " + Season::Money(panels.shift->State.OpenInvoices())),
            nullptr);
}

TEST(FitText, ATextTooBigForItsRectangleStepsDownToSixTenthsAtMost) {
  PanelRig panels;
  GarageHud& hud = panels.Hud();
  struct Case {
    const char* text;
    float width, height;
    int size, drawn;
  };
  // The recorder sets half the size per character and 1.2 sizes per line.
  const Case cases[] = {
      {"€ 1.865", 70, 30, 18, 18},      // fits as it is
      {"€ 1.865", 50, 30, 18, 14},      // 7 × 7 = 49 wide at 14
      {"abcdefghij", 40, 20, 16, 10},   // never fits: the smallest allowed
  };
  for (const Case& c : cases) {
    // Empties the recorder of earlier painting, so the one operation counted below is the text
    // itself.
    panels.Drawing().ops.clear();
    hud.FitText(c.text, 0, 0, c.width, c.height, c.size, GarageHud::Cream, true, engine::Anchor::MiddleLeft);
    ASSERT_EQ(panels.Drawing().ops.size(), 1u);
    EXPECT_EQ(panels.Drawing().ops.front().style.fontSize, c.drawn) << c.text << " " << c.width;
    // Only the font shrinks; the rectangle is passed on unchanged, even when the text still runs
    // over it.
    EXPECT_EQ(panels.Drawing().ops.front().rect, (engine::Rect{0, 0, c.width, c.height}));
  }
}

TEST(DayPanels, ASaveProblemShowsOverEveryPanel) {
  for (const ShiftPanel panel : {ShiftPanel::Season, ShiftPanel::CloseDay, ShiftPanel::Result, ShiftPanel::Restart}) {
    PanelRig panels;
    // Set before Open, whose paint has to pick the warning up.
    panels.shift->SaveWarning = "Opslaan mislukt: schijf vol.";
    panels.Open(panel);
    const HudOp* banner = panels.Drawing().FindText("Opslaan mislukt: schijf vol.");
    ASSERT_NE(banner, nullptr) << static_cast<int>(panel);
    // Higher than the frame, whose top is at 8.5, so the banner begins above the panel's own edge.
    EXPECT_EQ(banner->rect.y, 2.0f);
    // Drawn over the panel: after its last button.
    EXPECT_EQ(&panels.Drawing().ops.back(), banner);
  }
}

}  // namespace
}  // namespace lomberhal::testing
