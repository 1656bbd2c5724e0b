// The tool board: the repair list and its buttons, the day's care count or
// the neighbour's cable work on the bottom row, and the care screen for a
// unit taken from the shelf.
#include <gtest/gtest.h>

#include "counter_rig.h"

namespace lomberhal::testing {
namespace {

// Opens the tool board on a season each test has bent to its case, then reads the recorded drawing
// and presses buttons by their text. The season must be prepared before the shift opens, because
// the shift plays on from it; only then is the panel shown and painted. Tests check both the
// wording on screen and the state behind it, since a button that is off still shows its text.
// Articles are counted from 0 in the lists of broken pieces, but from 1 in the player's hand,
// where 0 is empty.
struct BoardRig : CounterRig {
  explicit BoardRig(void (*prepare)(Season&)) {
    prepare(season);
    Open();
    shift->Show(ShiftPanel::Repairs);
    Paint();
  }
  const RecordingDrawing& D() const { return *drawing; }
};

TEST(RepairBench, EachRowShowsItsCountsAndRepairsWhileCrewHoursAndCashLast) {
  BoardRig rig([](Season& s) {
    s.Broken = {1, 0, 2};
    s.Crew = s.CrewLimit - 1;  // one crew hour left
  });
  // One speaker and two stage decks are broken: 1 + 0 + 2 = 3.
  EXPECT_NE(rig.D().FindText("3 te repareren · elk herstel kost 1 ploeguur"), nullptr);
  const HudOp* speaker = rig.D().FindText("PA-speaker");
  ASSERT_NE(speaker, nullptr);
  EXPECT_EQ(speaker->rect, (engine::Rect{59 + 61, 8.5f + 97 + 5, 522 - 206, 25}));
  EXPECT_NE(rig.D().FindText("1 defect  ·  " + std::to_string(rig.shift->State.Free(0)) + " vrij"), nullptr);
  EXPECT_NE(rig.D().FindText("Vandaag 0 schoongemaakt · 0 onderhouden   /   1 ploeguren vrij"), nullptr);

  // Nothing broken: the LED-spot's button does nothing.
  ASSERT_TRUE(rig.D().FindText("Herstel € 24") != nullptr);
  rig.Press("Herstel € 24");
  // The result of the press is not checked; the unspent crew hour shows that no repair took place.
  EXPECT_EQ(rig.shift->State.Crew, rig.shift->State.CrewLimit - 1);

  const std::int32_t cash = rig.shift->State.Cash;
  // Taken just before the press, so exactly one save can be put down to this repair.
  const int saves = rig.shift->SaveCount();
  ASSERT_TRUE(rig.Press("Herstel € 32"));
  EXPECT_EQ(rig.shift->State.Broken[2], 1);
  EXPECT_EQ(rig.shift->State.Cash, cash - 32);
  EXPECT_EQ(rig.shift->SaveCount(), saves + 1);
  EXPECT_EQ(rig.shift->Notice, "Podiumdeel gerepareerd en weer verhuurbaar.");

  // No crew hours left: every repair button is off, with cash and broken pieces.
  rig.Press("Herstel € 42");
  rig.Press("Herstel € 32");
  EXPECT_EQ(rig.shift->State.Broken[0], 1);
  // The one successful repair brought the decks from 2 to 1, and the second press must leave it
  // there.
  EXPECT_EQ(rig.shift->State.Broken[2], 1);
  EXPECT_NE(rig.D().FindText("Vandaag 0 schoongemaakt · 0 onderhouden   /   0 ploeguren vrij"), nullptr);
}

TEST(RepairBench, NothingBrokenSuggestsCareAndTheDaysCareIsCounted) {
  BoardRig rig([](Season& s) {
    s.Broken = {0, 0, 0};
    // The first three entries count cleaning and the last three maintenance, one per article: 1 +
    // 0 + 2 = 3 cleaned and 0 + 1 + 0 = 1 serviced.
    s.CareDone = {1, 0, 2, 0, 1, 0};
    s.CareDay = s.Day;  // counted today
  });
  EXPECT_NE(rig.D().FindText("Pak een artikel uit het rek voor onderhoud of schoonmaak."), nullptr);
  EXPECT_NE(rig.D().FindText("Vandaag 3 schoongemaakt · 1 onderhouden   /   3 ploeguren vrij"), nullptr);
}

TEST(RepairBench, MoreCrewHoursWorkedThanAllowedLeaveNoneAndNoRepair) {
  BoardRig rig([](Season& s) {
    s.Broken = {1, 0, 0};
    s.Crew = s.CrewLimit + 5;
  });
  // The hours left stop at 0 and are not shown as -5.
  EXPECT_NE(rig.D().FindText("Vandaag 0 schoongemaakt · 0 onderhouden   /   0 ploeguren vrij"), nullptr);
  rig.Press("Herstel € 42");
  EXPECT_EQ(rig.shift->State.Broken[0], 1);
}

TEST(RepairBench, ShortOfCashTheCableWorkTakesTheBottomRow) {
  BoardRig rig([](Season& s) { s.Cash = -200; });
  ASSERT_TRUE(rig.shift->State.CanDoCableWork());
  // The bottom row holds either the care count or the cable work, so one replaces the other.
  EXPECT_EQ(rig.D().FindText("Vandaag 0 schoongemaakt · 0 onderhouden   /   3 ploeguren vrij"), nullptr);
  const float minutes = rig.shift->State.WorkMinutes;
  ASSERT_TRUE(rig.Press("Test 2 haspels voor de buurman · 20 min · +€ 75"));
  // -200 + 75 = -125: the job pays at once, even into a negative balance.
  EXPECT_EQ(rig.shift->State.Cash, -125);
  EXPECT_NEAR(rig.shift->State.WorkMinutes, minutes + 20.0f, 0.01f);
  // Once a day: the care count is back.
  EXPECT_EQ(rig.D().FindText("Test 2 haspels voor de buurman · 20 min · +€ 75"), nullptr);
  EXPECT_NE(rig.D().FindText("Vandaag 0 schoongemaakt · 0 onderhouden   /   3 ploeguren vrij"), nullptr);
}

TEST(WorkshopCare, AUnitFromTheShelfIsCleanedOrServicedAndShowsItsProgress) {
  BoardRig rig([](Season& s) { s.HandItem = 2; });
  EXPECT_NE(rig.D().FindText("LED-spot"), nullptr);
  EXPECT_NE(rig.D().FindText("Je hebt dit artikel uit het rek gehaald. Beide werkzaamheden kosten alleen tijd."),
            nullptr);
  EXPECT_EQ(rig.D().FindText("Pak een artikel uit het rek voor onderhoud of schoonmaak."), nullptr);
  const int saves = rig.shift->SaveCount();
  ASSERT_TRUE(rig.Press("Onderhoud · 20 min"));
  EXPECT_EQ(rig.shift->State.HandTask, CareKind::Maintenance);
  EXPECT_EQ(rig.shift->SaveCount(), saves + 1);
  // Sets the minutes already worked: 20 - 7.4 = 12.6, shown as 13 still to go.
  rig.shift->State.HandMinutes = 7.4f;
  rig.Paint();
  EXPECT_NE(rig.D().FindText("Onderhoud · nog 13 spelminuten"), nullptr);
  EXPECT_NE(rig.D().FindText("Na afloop ligt het artikel weer in het rek."), nullptr);
  // The progress bar: 7.4 of 20 minutes fills 37 % of the track.
  bool bar = false;
  // The bar is known by its gold colour and its width, 510 × 0.37 = 188.7 units; one match among
  // the ops is enough.
  for (const HudOp& op : rig.D().ops)
    bar |= op.kind == HudOp::RoundOp && op.color == GarageHud::Gold && std::abs(op.rect.w - 510 * 0.37f) < 1e-3f;
  EXPECT_TRUE(bar);
}

TEST(WorkshopCare, WithTheClockPausedNeitherTaskStarts) {
  BoardRig rig([](Season& s) {
    s.HandItem = 1;
    s.ClockPaused = true;
  });
  // The press may be refused, so only its effect on the task is checked.
  rig.Press("Schoonmaken · 10 min");
  EXPECT_EQ(rig.shift->State.HandTask, CareKind::None);
}

}  // namespace
}  // namespace lomberhal::testing
