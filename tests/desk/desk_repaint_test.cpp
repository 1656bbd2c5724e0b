// Repaints of a board nobody touches: the board keeps its bookings list and
// composed texts between frames, and none of it may leak from one frame into
// the next. The same season draws the same list, and a board that lived
// through other seasons draws exactly what a fresh one draws.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "board_fixture.h"

namespace lomberhal::testing {
namespace {

auto Fields(const Drawn& d) {
  return std::tie(d.kind, d.text, d.x, d.y, d.w, d.h, d.size, d.color, d.face, d.align, d.wrap);
}

void ExpectSameDrawing(const RecordingSurface& a, const RecordingSurface& b, const std::string& screen) {
  ASSERT_EQ(a.ops.size(), b.ops.size()) << screen;
  for (std::size_t i = 0; i < a.ops.size(); ++i)
    EXPECT_TRUE(Fields(a.ops[i]) == Fields(b.ops[i]))
        << screen << ": draw " << i << " was \"" << a.ops[i].text << "\", then \"" << b.ops[i].text << "\"";
}

// Seven bookings over three pages, one packed halfway, thirty journal lines.
Season BusySeason() {
  Season game;
  game.Day = 4;
  game.Cash = 1234567;
  game.Reputation = 58;
  AddJob(game, "Kadeconcert", {2, 1, 0}, Stage::Booked).Loaded = {1, 0, 0};
  for (int i = 0; i < 5; ++i) AddJob(game, "Bedrijfsfeest " + std::to_string(i), {1, 1, 1});
  Booking& away = AddJob(game, "Bruiloft in de tuin", {0, 2, 1}, Stage::Away);
  away.Due = 6;
  for (int i = 0; i < 30; ++i)
    game.Log("Een regel van het bedrijfsjournaal, nummer " + std::to_string(i) + ".");
  return game;
}

class RepaintTest : public BoardTest {
 protected:
  // Two repaints in a row, with the mouse over the second row of the list.
  void ExpectSteady(const std::string& screen) {
    const RecordingSurface first = Paint(900, 240);
    const RecordingSurface& second = Paint(900, 240);
    EXPECT_GT(second.ops.size(), 10u) << screen;
    ExpectSameDrawing(first, second, screen);
  }
};

TEST_F(RepaintTest, EveryScreenOfABusySeasonRepaintsTheSameDrawList) {
  Use(BusySeason());
  ExpectSteady("Loods");
  ClickText("Materieel");
  ExpectSteady("Materieel");
  ClickText("Seizoen");
  ExpectSteady("Seizoen");
  ClickText("›");  // the journal's second page
  ExpectSteady("journaal pagina 2");
  ClickText("Loods");
  ClickText("Flightcases inpakken");
  ASSERT_EQ(desk.Modal(), "pack");
  ExpectSteady("paklijst");
  desk.Escape();
  ClickText("Dag afsluiten  ›");
  ASSERT_EQ(desk.Modal(), "night");
  ExpectSteady("dagstaat");
}

TEST_F(RepaintTest, ResultDialogRepaintsTheSameDrawList) {
  Season game = BusySeason();
  game.Finished = true;
  Use(std::move(game));
  ASSERT_EQ(desk.Modal(), "result");
  ExpectSteady("seizoensuitslag");
}

// The work order of a booking that cannot move on shows its reason every frame.
TEST_F(RepaintTest, AWorkOrderWithItsReasonRepaintsTheSameDrawList) {
  Season game;
  game.Vans = 1;
  game.Trips = 1;
  AddJob(game, "Laat verzoek", {1, 0, 0});
  Use(std::move(game));
  ExpectSteady("alle ritten vertrokken");
  EXPECT_NE(painted.FindText("Alle ritten van vandaag zijn vertrokken."), nullptr);
}

// One board paints a long season's worth of screens first; then both boards
// get the same small season and must draw it alike, texts and list included.
TEST_F(RepaintTest, ABoardThatShowedLongerTextsDrawsWhatAFreshBoardDraws) {
  Use(BusySeason());
  Paint(900, 240);
  ClickText("Flightcases inpakken");
  desk.Escape();
  ClickText("Materieel");
  ClickText("Loods");

  auto small = [] {
    Season game;
    game.Day = 2;
    game.Cash = 80;
    AddJob(game, "Klein", {1, 0, 0});
    game.Log("Kort.");
    return game;
  };
  desk.Game = small();
  const RecordingSurface worn = Paint(900, 240);
  Desk fresh{small()};
  RecordingSurface clean;
  fresh.Draw(clean, 900, 240, false, now);
  ExpectSameDrawing(clean, worn, "klein seizoen");
  EXPECT_NE(worn.FindText("Rotterdam   /   12 km"), nullptr);
  EXPECT_NE(worn.FindText("WERKBON 001   /   PODIUM AAN DE MAAS"), nullptr);
}

}  // namespace
}  // namespace lomberhal::testing
