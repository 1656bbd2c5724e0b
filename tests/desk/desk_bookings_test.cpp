// The bookings panel (paged list, selection, work order) and the dialogs on
// top of the board: the packing list, the day close, the result and the new
// season.
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace lomberhal::testing {
namespace {

// Centre of list row r (0 to 2) and of the pager's arrows.
constexpr float RowX = 900;
// Rows are 51 units high and 57 apart, so 25 below a row's top is its middle: row 2 starts at 278
// and is clicked at 303.
float RowY(int r) { return static_cast<float>(164 + 57 * r + 25); }
constexpr float NextPageX = 1220, PrevPageX = 1100, PagerY = 130;

// Finds a text by its exact drawing origin, and gives null when none starts there. The pointer
// refers to an entry of s.ops, so look it up again after anything that changes the recording.
const Drawn* TextAt(const RecordingSurface& s, int x, int y) {
  for (const Drawn& d : s.ops)
    if (d.kind == Drawn::TextOp && d.x == x && d.y == y) return &d;
  return nullptr;
}

// Seven bookings at three rows a page split as 3 + 3 + 1. Page() counts from 0 while the pager's
// label counts from 1, so "1 / 3" belongs to page 0.
TEST_F(BoardTest, SevenBookingsMakeThreePagesAndAPageOpensOnItsFirstBooking) {
  Season game;
  // The names count along with the ids the bookings get, so "Klus 4" is the booking that
  // Selected() reports as 4.
  for (int i = 1; i <= 7; ++i) AddJob(game, "Klus " + std::to_string(i), {0, 1, 0});
  // The season is moved into the desk; from here on its state is read and changed through
  // desk.Game.
  Use(std::move(game));
  Paint();
  EXPECT_EQ(desk.Selected(), 1);
  const Drawn* pages = painted.FindText("1 / 3");
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(std::tie(pages->x, pages->y, pages->w, pages->h), std::make_tuple(1126, 118, 84, 28));
  EXPECT_EQ(painted.FindText("Klus 4"), nullptr);

  Click(NextPageX, PagerY);
  EXPECT_EQ(desk.Page(), 1);
  EXPECT_EQ(desk.Selected(), 4);
  EXPECT_EQ(TextAt(painted, 836, 166)->text, "Klus 4");
  // Page 1 starts at booking 4, so its third row is booking 6.
  Click(RowX, RowY(2));
  EXPECT_EQ(desk.Selected(), 6);
  EXPECT_EQ(painted.FillOf(822, 278, 432, 51)->color, "182D2C");  // the current row
  EXPECT_EQ(painted.FillOf(822, 278, 5, 51)->color, "FFC24A");
  EXPECT_EQ(painted.FillOf(822, 164, 432, 51)->color, "FFFEF9");

  Click(NextPageX, PagerY);
  EXPECT_EQ(desk.Page(), 2);
  EXPECT_EQ(desk.Selected(), 7);
  EXPECT_NE(painted.FindText("3 / 3"), nullptr);
  // 221 is the top of row 1 (164 + 57). No fill there means the row is left out, not drawn empty.
  EXPECT_EQ(painted.FillOf(822, 221, 432, 51), nullptr);  // the third page holds one row
  EXPECT_EQ(painted.ColorAt(1220, 130), "E6EADF");        // no page after the last
  Click(PrevPageX, PagerY);
  EXPECT_EQ(desk.Page(), 1);
  // Booking 6 was chosen on this page earlier, but turning back to the page does not restore it.
  EXPECT_EQ(desk.Selected(), 4);
}

// The bookings are added as away, request, headliner and must be listed in the opposite order, so
// the list cannot simply follow the ids.
TEST_F(BoardTest, ListRowsShowPlaceDistanceAndStageAndLightUpUnderTheMouse) {
  Season game;
  Booking& away = AddJob(game, "Op weg", {1, 0, 0}, Stage::Away);
  away.Due = 3;
  away.Created = 0;
  AddJob(game, "Aanvraag", {0, 1, 0});
  Booking& festival = AddJob(game, "Festival Kade", {4, 4, 2});
  festival.Headliner = true;
  Use(std::move(game));
  // The mouse rests on row 1 without a click: that row gets the hover fill, while the selection
  // stays on row 0.
  Paint(RowX, RowY(1));
  // The headliner first, the van on the road last.
  EXPECT_EQ(TextAt(painted, 836, 166)->text, "Festival Kade");
  // The light title goes with the dark fill of the selected row; the other rows have dark titles
  // on a light fill.
  EXPECT_EQ(TextAt(painted, 836, 166)->color, "FFFEF9");
  EXPECT_EQ(TextAt(painted, 836, 223)->text, "Aanvraag");
  EXPECT_EQ(TextAt(painted, 836, 223)->color, "182D2C");
  EXPECT_EQ(TextAt(painted, 836, 280)->text, "Op weg");
  EXPECT_EQ(painted.FillOf(822, 221, 432, 51)->color, "E6EADF");  // hovered
  const Drawn* place = TextAt(painted, 837, 164 + 57 * 2 + 28);
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->text, "Rotterdam   /   12 km");
  EXPECT_EQ(place->face, Face::Mono);
  // Row 2 starts at 278. The status is right-aligned, so x = 1090 is its anchor and not its left
  // edge.
  const Drawn* status = TextAt(painted, 1090, 278);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->text, "OP LOCATIE");
  EXPECT_EQ(status->align, Align::Right);
  EXPECT_EQ(status->color, "285C55");
  EXPECT_EQ(TextAt(painted, 1090, 164)->color, "FFC24A");
}

// Page 1 holds bookings 4 and 5. When 5 drops off the board, 4 takes over the selection and the
// page does not jump back to 0.
TEST_F(BoardTest, ASelectionThatLeavesTheBoardFallsBackToThePagesFirstBooking) {
  Season game;
  for (int i = 1; i <= 5; ++i) AddJob(game, "Klus " + std::to_string(i), {0, 1, 0});
  Use(std::move(game));
  Paint();
  Click(NextPageX, PagerY);
  Click(RowX, RowY(1));
  ASSERT_EQ(desk.Selected(), 5);
  // The stage is changed directly in the season, not through the desk, so the desk has to notice
  // the lost booking by itself. Ids start at 1, which puts booking 5 at index 4.
  desk.Game.Jobs[4]->Stage = Stage::Missed;
  Paint();
  EXPECT_EQ(desk.Selected(), 4);
  EXPECT_EQ(desk.Page(), 1);
}

TEST_F(BoardTest, EmptyBoardSaysThePlanningIsDone) {
  Paint();
  const Drawn* done = painted.FindText("De planning is rond");
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(std::tie(done->x, done->y, done->size), std::make_tuple(825, 188, 23));
  EXPECT_TRUE(
      painted.FindText("Alle ritten zijn afgehandeld. Bekijk je bedrijfsjournaal en sluit de dag af.")->wrap);
  EXPECT_EQ(painted.FillOf(822, 345, 432, 358), nullptr);  // no work order
  // Ids start at 1, so 0 can stand for no selection.
  EXPECT_EQ(desk.Selected(), 0);
}

// The booked concert reserves two PA, which leaves none for the second request: it needs one and
// is short of one. One LED is still free, so only the PA chip turns red.
TEST_F(BoardTest, WorkOrderOfAShortRequestShowsTheShortageAndNoButton) {
  Season game;
  AddJob(game, "Kadeconcert", {2, 1, 0}, Stage::Booked);
  Booking& second = AddJob(game, "Tuinbruiloft", {1, 1, 0});
  second.Client = "Atelier Bloem";
  second.Distance = 20;
  second.Nights = 2;
  Use(std::move(game));
  Click(RowX, RowY(1));
  ASSERT_EQ(desk.Selected(), 2);

  // The order number is the booking's id padded to three digits, and the client's name is put in
  // capitals.
  EXPECT_NE(painted.FindText("WERKBON 002   /   ATELIER BLOEM"), nullptr);
  const Drawn* shortChip = painted.FindText("1 × PA");
  ASSERT_NE(shortChip, nullptr);
  EXPECT_EQ(std::tie(shortChip->x, shortChip->y, shortChip->w), std::make_tuple(838, 495, 125));
  EXPECT_EQ(shortChip->color, "A34533");
  EXPECT_EQ(painted.FillOf(838, 495, 125, 33)->color, "F5DED1");
  const Drawn* fineChip = painted.FindText("1 × LED");
  ASSERT_NE(fineChip, nullptr);
  // Chips are 125 wide and start 132 apart: 838 + 132 = 970. An item with a count of zero gets no
  // chip.
  EXPECT_EQ(fineChip->x, 970);
  EXPECT_EQ(fineChip->color, "182D2C");
  EXPECT_EQ(painted.FillOf(970, 495, 125, 33)->color, "E6EADF");
  EXPECT_EQ(painted.FindText("1 × POD"), nullptr);

  EXPECT_NE(painted.FindText("€ 353"), nullptr);
  EXPECT_EQ(TextAt(painted, 990, 560)->text, "€ 58");    // 20 km × 2 + 18
  EXPECT_EQ(TextAt(painted, 1129, 560)->text, "Dag 3");  // day 1 + two nights
  const Drawn* reason = TextAt(painted, 838, 603);
  ASSERT_NE(reason, nullptr);
  EXPECT_EQ(reason->text, "Tekort: 1 × PA-speaker.");
  EXPECT_EQ(reason->color, "A34533");
  EXPECT_EQ(painted.FillOf(838, 646, 400, 43)->color, "E6EADF");
  // An accepted button press raises this counter, as the test for taking a request shows, so an
  // unchanged count proves the press was ignored.
  const int before = clicks;
  // The point lies inside the grey area of 838 to 1238 by 646 to 689, where an active work order
  // has its button.
  Click(1000, 660);
  EXPECT_EQ(clicks, before);
  EXPECT_EQ(desk.Game.Jobs[1]->Stage, Stage::Offer);
}

TEST_F(BoardTest, WorkOrderOfADeliveryOnTheRoadShowsItsReturnDay) {
  Season game;
  game.Day = 2;
  Booking& away = AddJob(game, "Clubnacht Noord", {2, 3, 0}, Stage::Away);
  away.Created = 1;
  // Both the day cell and the reason line must name this day, not the current day 2.
  away.Due = 4;
  Use(std::move(game));
  Paint();
  EXPECT_EQ(TextAt(painted, 1129, 560)->text, "Dag 4");
  const Drawn* reason = TextAt(painted, 838, 603);
  EXPECT_EQ(reason->text, "Retour en betaling op dag 4.");
  EXPECT_EQ(reason->color, "52665F");
  EXPECT_NE(painted.FindText("Materiaal op locatie"), nullptr);
  EXPECT_EQ(painted.FillOf(838, 646, 400, 43)->color, "E6EADF");
  EXPECT_NE(painted.FindText("2 × PA"), nullptr);  // no shortage on a job already out
  EXPECT_EQ(painted.FindText("2 × PA")->color, "182D2C");
}

TEST_F(BoardTest, TakingARequestBooksItAndShowsTheJournalLine) {
  Season game;
  AddJob(game, "Kadeconcert", {2, 1, 0});
  Use(std::move(game));
  Paint();
  EXPECT_EQ(TextAt(painted, 838, 603)->text, "Reserveer deze set voor levering vandaag.");
  EXPECT_EQ(TextAt(painted, 838, 603)->color, "52665F");
  ClickText("Boeking aannemen");
  EXPECT_EQ(desk.Game.Jobs[0]->Stage, Stage::Booked);
  // Taking the request stores the season once; a second save for the same step would fail here.
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(desk.Notice(), "D01   Kadeconcert geboekt. Materiaal gereserveerd.");
  // The same work order now offers the next step, so its label and reason line follow the new
  // stage without another selection.
  EXPECT_NE(painted.FindText("Flightcases inpakken"), nullptr);
  EXPECT_EQ(TextAt(painted, 838, 603)->text, "Gebruik één ploeguur om de cases in te pakken.");
}

// Starts each test with the packing list open on a booked job that needs two PA, one LED and no
// POD. A failed assertion in SetUp keeps the test body from running.
class PackingTest : public BoardTest {
 protected:
  void SetUp() override {
    Season game;
    AddJob(game, "Kadeconcert", {2, 1, 0}, Stage::Booked);
    Use(std::move(game));
    ClickText("Flightcases inpakken");
    ASSERT_EQ(desk.Modal(), "pack");
  }
  // These x positions fall inside the plus button (867 to 941) and the minus button (795 to 855)
  // of a row.
  static constexpr float PlusX = 900, MinusX = 820;
  // The buttons start at 332 and are 39 high, so row 0 is clicked at 351; each further row lies 64
  // lower.
  static float RowCentre(int k) { return static_cast<float>(334 + 64 * k + 17); }
  // The fill tells whether sealing is possible: FFC24A when it is, E6EADF when it is not.
  std::string SealColour() { return painted.FillOf(575, 553, 381, 49)->color; }
};

TEST_F(PackingTest, ListShowsEveryItemAndSealsOnlyAFullKit) {
  EXPECT_NE(painted.FindText("PAKLIJST   /   WERKBON 001"), nullptr);
  EXPECT_NE(painted.FindText("0 / 2 klaar"), nullptr);
  EXPECT_NE(painted.FindText("0 / 1 klaar"), nullptr);
  EXPECT_NE(painted.FindText("Niet gevraagd"), nullptr);
  EXPECT_EQ(painted.FillOf(324, 324, 632, 55)->color, "F5F3EB");
  // The third row starts at 324 + 2 × 64 = 452.
  EXPECT_EQ(painted.FillOf(324, 452, 632, 55)->color, "E6EADF");  // nothing asked: complete
  EXPECT_EQ(SealColour(), "E6EADF");
  EXPECT_EQ(painted.FillOf(795, 332, 60, 39)->color, "E6EADF");  // nothing to unpack yet

  Click(PlusX, RowCentre(0));
  Click(PlusX, RowCentre(0));
  EXPECT_EQ(desk.Game.Jobs[0]->Loaded[0], 2);
  EXPECT_EQ(painted.FillOf(867, 332, 74, 39)->color, "E6EADF");  // the PA count is full
  // A third PA is refused because the job asks for two, so neither the count nor the number of
  // saves goes up.
  Click(PlusX, RowCentre(0));
  EXPECT_EQ(desk.Game.Jobs[0]->Loaded[0], 2);
  EXPECT_EQ(SealColour(), "E6EADF");
  Click(PlusX, RowCentre(1));
  EXPECT_EQ(saves, 3);           // each accepted piece is saved
  EXPECT_EQ(desk.Notice(), "");  // but packing writes no notice
  EXPECT_EQ(SealColour(), "FFC24A");
  // Sealing depends on what is loaded now, so taking one piece out disables it again.
  Click(MinusX, RowCentre(1));
  EXPECT_EQ(desk.Game.Jobs[0]->Loaded[1], 0);
  EXPECT_EQ(SealColour(), "E6EADF");
  Click(PlusX, RowCentre(1));

  ClickText("Flightcases verzegelen");
  EXPECT_EQ(desk.Game.Jobs[0]->Stage, Stage::Packed);
  // Crew counts the hours already used, and sealing costs one.
  EXPECT_EQ(desk.Game.Crew, 1);
  EXPECT_EQ(desk.Modal(), "");
  EXPECT_EQ(desk.Notice(), "D01   De flightcases voor Kadeconcert staan klaar.");
}

TEST_F(PackingTest, SealStaysDisabledWhenTheCrewHoursAreUsedUp) {
  // The kit is complete, so the used-up crew hours are the only thing left that can block the
  // seal.
  desk.Game.Jobs[0]->Loaded = {2, 1, 0};
  desk.Game.Crew = desk.Game.CrewLimit;
  // The mouse is over the seal button, which must keep its disabled colour even then.
  Paint(700, 577);
  EXPECT_EQ(SealColour(), "E6EADF");
  Click(700, 577);
  EXPECT_EQ(desk.Game.Jobs[0]->Stage, Stage::Booked);
  EXPECT_EQ(desk.Modal(), "pack");
  ClickText("Terug naar loods");
  EXPECT_EQ(desk.Modal(), "");
  // The dialog itself stays open on a refused seal; the reason can be read on the work order
  // behind it.
  EXPECT_EQ(TextAt(painted, 838, 603)->text, "De ploeg is vandaag volledig ingepland.");
}

TEST_F(PackingTest, ListClosesItselfWhenItsBookingIsNoLongerBooked) {
  desk.Game.Jobs[0]->Stage = Stage::Packed;
  Paint();
  EXPECT_EQ(desk.Modal(), "");
  EXPECT_EQ(painted.FillOf(0, 0, 1280, 800)->color, "F5F3EB");  // not dimmed
}

// On day 5 only the job due on day 6 counts towards tomorrow's payment. The one due on day 7 is
// left out, and the booked job causes the reputation warning.
TEST_F(BoardTest, NightDialogSumsTomorrowsReturnsAndWarnsAboutJobsLeftInTheDepot) {
  Season game;
  game.Day = 5;
  Booking& back = AddJob(game, "Terug morgen", {1, 0, 0}, Stage::Away);
  back.Due = 6;
  back.Fee = 1200;
  Booking& later = AddJob(game, "Later terug", {0, 1, 0}, Stage::Away);
  later.Due = 7;
  AddJob(game, "In de loods", {0, 1, 0}, Stage::Booked);
  Use(std::move(game));
  ClickText("Dag afsluiten  ›");
  ASSERT_EQ(desk.Modal(), "night");
  EXPECT_NE(painted.FindText("DAGSTAAT   /   VERHUURBALIE"), nullptr);
  EXPECT_NE(painted.FindText("Dag 5 afsluiten?"), nullptr);
  // Taken from the season instead of written out, so the test does not depend on the amount. It is
  // used again for the last day's text below.
  const std::string fixed = Season::Money(desk.Game.Overhead());
  const Drawn* body = TextAt(painted, 385, 317);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->text,
            "Vaste lasten vandaag    " + fixed +
                "\nVerwachte retourbetaling morgen    € 1.200\n\n1 aangenomen boeking(en) staan nog in "
                "de loods. Afsluiten kost 6 reputatie per gemiste levering.");
  EXPECT_TRUE(body->wrap);
  EXPECT_EQ(body->size, 18);
  EXPECT_NE(painted.FindText("Volgende dag"), nullptr);
  ClickText("Terug");
  EXPECT_EQ(desk.Modal(), "");

  // Day 14 is the last day, so the text announces the result in place of tomorrow's payments.
  desk.Game.Day = 14;
  // This was the only job left in the depot; once it is returned, the warning gives way to the
  // closing remark.
  desk.Game.Jobs[2]->Stage = Stage::Returned;
  ClickText("Dag afsluiten  ›");
  EXPECT_EQ(
      TextAt(painted, 385, 317)->text,
      "Vaste lasten vandaag    " + fixed +
          "\nNa vandaag volgt de seizoensuitslag.\n\nJe leveringen zijn verwerkt. Openstaande aanvragen "
          "vervallen aan het einde van de dag.");
  EXPECT_NE(painted.FindText("Seizoen afronden"), nullptr);
}

// Both jobs come back tomorrow, but the pickup's 180 has been received already. The dialog must
// promise 353, not 353 + 180 = 533.
TEST_F(BoardTest, NightDialogPromisesOnlyWhatTomorrowsReturnsPay) {
  Season game;
  Booking& delivery = AddJob(game, "Kadeconcert", {1, 0, 0});
  Booking& pickup = AddJob(game, "Afhaling", {0, 1, 0});
  pickup.IsPickup = true;
  pickup.Fee = 180;
  Use(std::move(game));
  // Both taken, packed and sent off the way the board does it: the pickup's
  // customer pays the rent at once.
  for (Booking* j : {desk.Game.Find(delivery.Id), desk.Game.Find(pickup.Id)}) {
    // Each call to Work moves the job one stage on: this one books it, and after packing the next
    // two seal it and send it off.
    ASSERT_TRUE(desk.Game.Work(j));
    // Pick adds one piece and returns false once nothing more fits the order, which ends the loop
    // for that item.
    for (int k = 0; k < 3; ++k)
      while (desk.Game.Pick(j, k, +1)) {
      }
    ASSERT_TRUE(desk.Game.Work(j));
    ASSERT_TRUE(desk.Game.Work(j)) << desk.Game.Block(j);
    ASSERT_EQ(j->Due, 2);
  }
  ASSERT_EQ(desk.Game.Income, 180);

  ClickText("Dag afsluiten  ›");
  // The line break after the amount is part of the search, so a longer figure that begins with 353
  // does not match.
  EXPECT_NE(TextAt(painted, 385, 317)->text.find("Verwachte retourbetaling morgen    € 353\n"),
            std::string::npos)
      << TextAt(painted, 385, 317)->text;
  ClickText("Volgende dag");
  EXPECT_EQ(desk.Game.Income, 180 + 353) << "the promise came in, no more";
}

TEST_F(BoardTest, ClosingTheDayStartsTheListOverAtItsFirstBooking) {
  Season game;
  for (int i = 1; i <= 5; ++i) {
    Booking& job = AddJob(game, "Onderweg " + std::to_string(i), {0, 1, 0}, Stage::Away);
    // Due long after tomorrow, so all five jobs are still out after the day closes and the list
    // still has a second page to start over from.
    job.Due = 9;
  }
  Use(std::move(game));
  Paint();
  Click(NextPageX, PagerY);
  Click(RowX, RowY(1));
  ASSERT_EQ(desk.Selected(), 5);
  ClickText("Seizoen");
  ClickText("Dag afsluiten  ›");
  ClickText("Volgende dag");
  EXPECT_EQ(desk.Modal(), "");
  EXPECT_EQ(desk.Game.Day, 2);
  // The save has to come after the day has moved on; saving first would store day 1.
  EXPECT_EQ(lastSavedDay, 2);
  EXPECT_EQ(desk.Page(), 0);
  EXPECT_EQ(desk.LogPage(), 0);
  // Compared with the front of the board instead of a fixed id, because jobs on the road are
  // listed last and need not come first.
  EXPECT_EQ(desk.Selected(), desk.Game.Board().front()->Id);
  EXPECT_EQ(desk.Tab(), 2);  // the tab stays
}

// A finished season with the given festival and cash, opened on the desk.
Season Finished(bool festival, int cash) {
  Season game;
  game.Day = 14;
  game.Finished = true;
  game.Cash = cash;
  game.Income = 4321;
  // The flag decides whether the festival counts as completed: with the concert below, that makes
  // two completed bookings or one.
  Booking& last = AddJob(game, "Festival Kade", {4, 4, 2}, festival ? Stage::Returned : Stage::Missed);
  last.Headliner = true;
  AddJob(game, "Kadeconcert", {2, 1, 0}, Stage::Returned);
  return game;
}

// Winning takes both a returned festival and a balance that is not negative. The second case fails
// on cash alone, the third on the festival alone despite its 900.
TEST_F(BoardTest, ResultDialogGivesTheVerdictAndLeadsToANewSeason) {
  struct Case {
    bool festival;
    int cash;
    const char* title;
    const char* verdict;
    int completed;
  };
  const Case cases[] = {
      {true, 80, "De kade is van jou!", "Festival Kade kreeg zijn slotshow en de boeken zijn sluitend.", 2},
      {true, -5, "Het doek is gevallen", "De slotshow is geleverd, maar je eindigt met een negatief saldo.",
       2},
      {false, 900, "Het doek is gevallen", "De slotshow van Festival Kade is dit seizoen niet geleverd.", 1},
  };
  for (const Case& c : cases) {
    Use(Finished(c.festival, c.cash));
    Paint();
    // No button is pressed: painting a finished season is enough to open the result.
    ASSERT_EQ(desk.Modal(), "result");
    EXPECT_NE(painted.FindText("SEIZOENSUITSLAG   /   LOMBERHAL"), nullptr);
    EXPECT_NE(painted.FindText(c.title), nullptr) << c.title;
    EXPECT_EQ(TextAt(painted, 385, 317)->text,
              std::string(c.verdict) + "\n\nAfgeronde boekingen    " + std::to_string(c.completed) +
                  "\nOmzet    € 4.321\nEindsaldo    " + Season::Money(c.cash));
  }

  ClickText("Bekijk het journaal");
  EXPECT_EQ(desk.Modal(), "");
  EXPECT_EQ(desk.Tab(), 2);
  ClickText("Seizoensuitslag");
  // On the result this button only asks for confirmation; the finished season is kept until the
  // second dialog is confirmed.
  ClickText("Nieuw seizoen");
  EXPECT_EQ(desk.Modal(), "reset");
  EXPECT_EQ(saves, 0);  // only the reset itself saves
  EXPECT_NE(painted.FindText("Opnieuw beginnen?"), nullptr);
  ClickText("Terug");
  EXPECT_EQ(desk.Modal(), "");
  EXPECT_TRUE(desk.Game.Finished);

  ClickText("Seizoensuitslag");
  ClickText("Nieuw seizoen");
  // The confirmation's button has the same label, so the first click opens that dialog and this
  // one starts the new season.
  ClickText("Nieuw seizoen");
  EXPECT_EQ(desk.Modal(), "");
  EXPECT_FALSE(desk.Game.Finished);
  EXPECT_EQ(desk.Game.Day, 1);
  EXPECT_EQ(desk.Game.Seed, 4242);
  // Unlike closing a day, a new season goes back to the first tab.
  EXPECT_EQ(desk.Tab(), 0);
  EXPECT_EQ(saves, 1);
  // Day 1 shows that the new season was stored and not the finished one, which stood at day 14.
  EXPECT_EQ(lastSavedDay, 1);
  EXPECT_EQ(desk.Notice(), desk.Game.Journal.front());
}

}  // namespace
}  // namespace lomberhal::testing
