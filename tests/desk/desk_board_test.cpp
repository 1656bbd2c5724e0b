// The board's frame: header figures, widgets and their hover and disabled
// looks, the footer's status line, the tabs and Escape, and the rule that a
// pass runs at most one action.
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace lomberhal::testing {
namespace {

TEST_F(BoardTest, HeaderShowsDayCashAndReputationInTheirMeters) {
  Season game;
  game.Day = 3;
  game.Cash = 12345;
  game.Reputation = 61;
  Use(std::move(game));
  const RecordingSurface& s = Paint();

  ASSERT_NE(s.FillOf(0, 0, 1280, 76), nullptr);
  EXPECT_EQ(s.FillOf(0, 0, 1280, 76)->color, "102422");
  EXPECT_EQ(s.ColorAt(30, 20), "FFC24A");  // the gold square behind the case icon
  EXPECT_EQ(s.ColorAt(45, 35), "102422");  // the case itself
  EXPECT_EQ(s.ColorAt(45, 40), "FFC24A");  // its inset handle line
  struct Expected {
    const char* text;
    int x, y, w, h, size;
    const char* color;
  };
  const Expected cases[] = {
      {"Tourbrix Zorvan", 81, 10, 410, 36, 26, "FFFEF9"},
      {"LOMBERHAL   /   ROTTERDAM", 83, 43, 365, 20, 12, "ABC4B8"},
      {"SEIZOENSDAG", 575, 12, 182, 20, 12, "ABC4B8"},
      {"03 / 14", 575, 33, 196, 31, 24, "FFFEF9"},
      {"€ 12.345", 797, 33, 196, 31, 24, "FFC24A"},
      {"61 / 100", 1040, 33, 196, 31, 24, "BDE4CE"},
  };
  for (const Expected& e : cases) {
    const Drawn* d = s.FindText(e.text);
    ASSERT_NE(d, nullptr) << e.text;
    EXPECT_EQ(std::tie(d->x, d->y, d->w, d->h, d->size), std::tie(e.x, e.y, e.w, e.h, e.size)) << e.text;
    EXPECT_EQ(d->color, e.color) << e.text;
  }
  EXPECT_EQ(s.FindText("Tourbrix Zorvan")->face, Face::Bold);
  EXPECT_EQ(s.FindText("SEIZOENSDAG")->face, Face::Mono);
  EXPECT_EQ(s.ColorAt(575 - 17, 30), "425651");  // meter separator
}

TEST_F(BoardTest, ButtonsLightUpUnderTheMouseAndGreyOutWhenDisabled) {
  // The day-end button is primary, the buy buttons of tab 1 are secondary.
  Paint();
  EXPECT_EQ(painted.ColorAt(1100, 760), "FFC24A");
  EXPECT_EQ(painted.FindText("Dag afsluiten  ›")->color, "102422");
  Paint(1100, 760);
  EXPECT_EQ(painted.ColorAt(1100, 760), "FFD478");

  ClickText("Materieel");
  ASSERT_EQ(desk.Tab(), 1);
  Paint();
  EXPECT_EQ(painted.ColorAt(400, 232), "182D2C");  // "+1   € 310" of the PA row
  Paint(400, 232);
  EXPECT_EQ(painted.ColorAt(400, 232), "285C55");
  EXPECT_EQ(painted.FindText("+1   € 310")->color, "FFFEF9");

  // Nothing is broken, so every repair button is disabled, hovered or not.
  Paint(600, 232);
  EXPECT_EQ(painted.ColorAt(600, 232), "E6EADF");
  const Drawn* repair = painted.FindText("Herstel   € 42");
  ASSERT_NE(repair, nullptr);
  EXPECT_EQ(repair->color, "52665F");
  EXPECT_EQ(std::tie(repair->x, repair->w, repair->size), std::make_tuple(558, 194, 15));
  const int before = clicks;
  Click(600, 232);
  EXPECT_EQ(clicks, before);  // a disabled button does nothing at all
}

TEST_F(BoardTest, PinsBlinkAndLeadToTheEquipmentTab) {
  now = 0.0;  // 1.1 × 0 = 0: even, gold
  Paint();
  EXPECT_EQ(painted.ColorAt(52, 196), "FFC24A");
  now = 1.0;  // 1.1: odd, mint
  Paint();
  EXPECT_EQ(painted.ColorAt(52, 196), "BDE4CE");
  now = 2.0;  // 2.2: even again
  Paint();
  EXPECT_EQ(painted.ColorAt(52, 196), "FFC24A");

  // "VOORRAAD" has eight characters: 8 × 8 + 36 = 100 wide.
  const Drawn* pin = painted.FillOf(42, 184, 100, 30);
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(pin->color, "182D2C");
  const Drawn* vans = painted.FindText("1 BUS VRIJ");
  ASSERT_NE(vans, nullptr);
  EXPECT_EQ(std::tie(vans->x, vans->y, vans->w), std::make_tuple(65, 549, 8 * 10 + 36 - 24));
  Paint(141, 190);
  EXPECT_EQ(painted.ColorAt(141, 190), "285C55");
  Click(141, 190);
  EXPECT_EQ(desk.Tab(), 1);
}

TEST_F(BoardTest, FooterTabsEscapeAndOneActionPerClick) {
  Paint();
  EXPECT_EQ(painted.FillOf(26, 782, 105, 3)->color, "FFC24A");  // current tab's bar
  ClickText("Seizoen");
  EXPECT_EQ(desk.Tab(), 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(painted.FillOf(250, 737, 105, 48)->color, "285C55");
  EXPECT_NE(painted.FindText("Festival Kade"), nullptr);
  EXPECT_EQ(painted.FillOf(26, 782, 105, 3), nullptr);

  // The inventory tiles of tab 0 all lead to tab 1.
  desk.Escape();
  EXPECT_EQ(desk.Tab(), 0);
  Click(300, 660);
  EXPECT_EQ(desk.Tab(), 1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(saves, 0);  // switching tabs changes no season
  desk.Escape();
  desk.Escape();
  EXPECT_EQ(desk.Tab(), 0);
}

TEST_F(BoardTest, AnOpenDialogTakesEveryClickAndEscapeClosesIt) {
  ClickText("Dag afsluiten  ›");
  ASSERT_EQ(desk.Modal(), "night");
  EXPECT_EQ(painted.ColorAt(5, 300), "152A27CA");

  // The footer tabs lie outside the dialog card but no longer react.
  Paint(190, 760);
  EXPECT_EQ(painted.FillOf(138, 737, 105, 48), nullptr);  // no hover fill
  Click(190, 760);
  EXPECT_EQ(desk.Tab(), 0);
  EXPECT_EQ(desk.Modal(), "night");

  desk.Escape();
  EXPECT_EQ(desk.Modal(), "");
  EXPECT_EQ(desk.Tab(), 0);
  Click(190, 760);
  EXPECT_EQ(desk.Tab(), 1);
}

TEST_F(BoardTest, StatusLineShowsSaveErrorThenNoticeThenFixedCosts) {
  Season game;
  game.Journal = {"D01   PA-speaker ingekocht en direct beschikbaar."};
  Use(std::move(game));
  auto status = [&] {
    Paint();
    for (const Drawn& d : painted.ops)
      if (d.kind == Drawn::TextOp && d.x == 388 && d.y == 736) return d;
    return Drawn{};
  };
  const Drawn fixed = status();
  EXPECT_EQ(fixed.text, "Vaste lasten  " + Season::Money(desk.Game.Overhead()) + " / dag");
  EXPECT_EQ(std::tie(fixed.w, fixed.h, fixed.size, fixed.wrap), std::make_tuple(620, 46, 15, true));
  EXPECT_EQ(fixed.color, "BDE4CE");

  desk.Act(true);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(status().text, "D01   PA-speaker ingekocht en direct beschikbaar.");
  now += 4.9;
  EXPECT_EQ(status().text, "D01   PA-speaker ingekocht en direct beschikbaar.");
  now += 0.2;
  EXPECT_EQ(status().text, fixed.text);

  desk.SaveError = "Opslaan mislukt. Controleer de opslagruimte.";
  desk.Act(true);
  EXPECT_EQ(status().text, "Opslaan mislukt. Controleer de opslagruimte.");
  desk.Act(false);  // nothing changed: nothing saved, notice untouched
  EXPECT_EQ(saves, 2);
}

TEST_F(BoardTest, EquipmentTabBuysAndSavesAndKnowsWhenCapacityIsFull) {
  Season game;
  game.Vans = 3;
  game.Broken = {1, 0, 0};
  Use(std::move(game));
  ClickText("Materieel");
  Paint();
  const Drawn* full = painted.FindText("Volledig uitgebreid");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(painted.ColorAt(full->x + 5, full->y + 5), "E6EADF");
  EXPECT_NE(painted.FindText("Extra medewerker   € 420"), nullptr);
  EXPECT_NE(painted.FindText("3 / 3 ritten vrij"), nullptr);
  EXPECT_NE(painted.FindText("3 / 3 ploeguren vrij"), nullptr);
  EXPECT_NE(painted.FindText("1 defect"), nullptr);
  EXPECT_NE(painted.FindText("1 / 2"), nullptr);  // one PA speaker is broken

  ClickText("+1   € 310");
  EXPECT_EQ(desk.Game.Stock[0], 3);
  EXPECT_EQ(desk.Game.Cash, 1450 - 310);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(desk.Notice(), desk.Game.Journal.front());
  EXPECT_NE(painted.FindText("2 / 3"), nullptr);

  ClickText("Herstel   € 42");
  EXPECT_EQ(desk.Game.Broken[0], 0);
  EXPECT_EQ(desk.Game.Crew, 1);
  EXPECT_EQ(saves, 2);
  const Drawn* pa = painted.FindText("3 / 3");  // rows are drawn PA first
  ASSERT_NE(pa, nullptr);
  EXPECT_EQ(std::tie(pa->x, pa->y, pa->size), std::make_tuple(230, 199, 22));
}

TEST_F(BoardTest, FinishedSeasonDisablesPurchasesAndOpensOnTheResult) {
  Season game;
  game.Finished = true;
  game.Day = 14;
  Use(std::move(game));
  EXPECT_EQ(desk.Modal(), "result");
  desk.Escape();
  ClickText("Materieel");
  Paint(400, 232);
  EXPECT_EQ(painted.ColorAt(400, 232), "E6EADF");
  EXPECT_EQ(painted.FindText("Extra bus   € 590")->color, "52665F");
  EXPECT_NE(painted.FindText("Seizoensuitslag"), nullptr);
  EXPECT_EQ(painted.FindText("Dag afsluiten  ›"), nullptr);
  ClickText("Seizoensuitslag");
  EXPECT_EQ(desk.Modal(), "result");
}

TEST_F(BoardTest, JournalPagerAppearsAfterThreeLinesAndPagesByThree) {
  Season game;
  for (int i = 1; i <= 3; ++i) game.Journal.insert(game.Journal.begin(), "D01   regel " + std::to_string(i));
  Use(std::move(game));
  ClickText("Seizoen");
  EXPECT_EQ(painted.FindText("1 / 1"), nullptr);
  EXPECT_EQ(painted.FindText("‹"), nullptr);
  EXPECT_NE(painted.FindText("D01   regel 3"), nullptr);  // newest first
  EXPECT_EQ(painted.FindText("D01   regel 3")->y, 595);
  EXPECT_EQ(painted.FindText("D01   regel 1")->y, 595 + 72);

  for (int i = 4; i <= 7; ++i)
    desk.Game.Journal.insert(desk.Game.Journal.begin(), "D01   regel " + std::to_string(i));
  Paint();
  const Drawn* count = painted.FindText("1 / 3");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(std::tie(count->x, count->y), std::make_tuple(650, 557));
  EXPECT_EQ(painted.ColorAt(620, 560), "E6EADF");  // "‹" disabled on the first page
  Click(740, 570);                                 // "›"
  EXPECT_EQ(desk.LogPage(), 1);
  EXPECT_NE(painted.FindText("D01   regel 4"), nullptr);
  EXPECT_EQ(painted.FindText("D01   regel 7"), nullptr);
  Click(740, 570);
  EXPECT_EQ(desk.LogPage(), 2);
  EXPECT_NE(painted.FindText("D01   regel 1"), nullptr);
  EXPECT_EQ(painted.FindText("D01   regel 2"), nullptr);  // the third page holds one line
  EXPECT_EQ(painted.ColorAt(740, 570), "E6EADF");         // "›" now disabled

  desk.Act(true);  // a change brings the journal back to its newest lines
  EXPECT_EQ(desk.LogPage(), 0);
}

TEST_F(BoardTest, DepotTabCountsFreePiecesAndDrawsThePictureOnItsBackground) {
  Season game;
  AddJob(game, "Kadeconcert", {2, 1, 0}, Stage::Booked);
  Use(std::move(game));
  Paint();
  EXPECT_NE(painted.FindText("0 van 2 vrij"), nullptr);
  EXPECT_NE(painted.FindText("2 van 3 vrij"), nullptr);
  EXPECT_NE(painted.FindText("1 van 1 vrij"), nullptr);
  const Drawn* picture = painted.FillOf(26, 171, 752, 424);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->color, "ECE7DF");
  bool art = false;
  for (const Drawn& d : painted.ops)
    art |= d.kind == Drawn::ArtOp && d.text == "Depot" && d.x == 26 && d.y == 171 && d.w == 752 && d.h == 424;
  EXPECT_TRUE(art);
  Paint(100, 660);
  EXPECT_EQ(painted.ColorAt(100, 660), "DCE7D9");
}

// A click pass at (x, y) at real time t, with no waiting for the guard.
class QuickClicks : public BoardTest {
 protected:
  void ClickAt(float x, float y, double t) {
    RecordingSurface pass;
    desk.Draw(pass, x, y, true, t);
  }
};

TEST_F(QuickClicks, AClickRightAfterOneThatChangedTheScreenIsIgnored) {
  ClickAt(190, 760, 100.0);  // "Materieel"
  ASSERT_EQ(desk.Tab(), 1);
  EXPECT_DOUBLE_EQ(desk.ClicksIgnoredUntil(), 100.35);
  ClickAt(300, 760, 100.34);  // "Seizoen", still the same double-click
  EXPECT_EQ(desk.Tab(), 1);
  EXPECT_EQ(clicks, 1);  // an ignored click makes no sound either
  ClickAt(300, 760, 100.35);
  EXPECT_EQ(desk.Tab(), 2);
  EXPECT_EQ(clicks, 2);

  // Opening and closing a dialog guard alike.
  ClickAt(1100, 760, 101.0);  // "Dag afsluiten  ›"
  ASSERT_EQ(desk.Modal(), "night");
  ClickAt(492, 552, 101.2);  // "Terug"
  EXPECT_EQ(desk.Modal(), "night");
  ClickAt(492, 552, 101.5);
  EXPECT_EQ(desk.Modal(), "");
  ClickAt(1100, 760, 101.6);
  EXPECT_EQ(desk.Modal(), "");
}

TEST_F(QuickClicks, ClicksThatLeaveTheScreenAsItWasMayFollowFast) {
  Season game;
  game.Cash = 5000;
  AddJob(game, "Kadeconcert", {2, 1, 0}, Stage::Booked);
  AddJob(game, "Tuinbruiloft", {0, 1, 0});
  Use(std::move(game));
  ClickText("Materieel");
  const double t = now + 1.0;
  ClickAt(400, 232, t);  // "+1   € 310", twice in a double-click
  ClickAt(400, 232, t + 0.1);
  EXPECT_EQ(desk.Game.Stock[0], 4);
  ClickAt(900, 246, t + 0.2);  // choosing another booking ...
  ASSERT_EQ(desk.Selected(), 2);
  ClickAt(1038, 667, t + 0.3);  // ... and taking it at once
  EXPECT_EQ(desk.Game.Jobs[1]->Stage, Stage::Booked);

  ClickAt(900, 189, t + 1.0);  // back to the first booking, its packing list
  ClickAt(1038, 667, t + 1.1);
  ASSERT_EQ(desk.Modal(), "pack");
  ClickAt(900, 351, t + 1.5);  // "+" of the PA row, three times fast
  ClickAt(900, 351, t + 1.6);
  ClickAt(900, 351, t + 1.7);
  EXPECT_EQ(desk.Game.Jobs[0]->Loaded[0], 2);
}

TEST_F(QuickClicks, AWorkOrderThatMovesOnGuardsItsButton) {
  Season game;
  AddJob(game, "Kadeconcert", {2, 1, 0});
  Use(std::move(game));
  ClickAt(1038, 667, 100.0);  // "Boeking aannemen" ...
  ASSERT_EQ(desk.Game.Jobs[0]->Stage, Stage::Booked);
  ClickAt(1038, 667, 100.2);  // ... is now "Flightcases inpakken"
  EXPECT_EQ(desk.Modal(), "");
  ClickAt(1038, 667, 100.5);
  EXPECT_EQ(desk.Modal(), "pack");
}

}  // namespace
}  // namespace lomberhal::testing
