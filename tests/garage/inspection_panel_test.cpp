// The return counter's panel: the test instrument's formulas, the read-out
// it draws for a sound and a damaged piece of each kind, the panel before
// and after a test, the narrow canvas, and the deposit slip with its buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "counter_rig.h"
#include "garage/hud/panels/inspection_instrument.h"

namespace lomberhal::testing {
namespace {

// ---- The instrument's formulas -------------------------------------------------------------

TEST(InstrumentFormulas, ThePhaseRunsForOnePointTwoSecondsThenFreezes) {
  // The running phase is twelve times the elapsed seconds, so 0.5 s gives 6. The range is half
  // open: 1.19 s still runs, while 1.2 s and a negative time both give 0, which stands for the
  // frozen read-out.
  EXPECT_DOUBLE_EQ(instrument::Phase(0.5), 6.0);
  EXPECT_DOUBLE_EQ(instrument::Phase(0.0), 0.0);
  EXPECT_DOUBLE_EQ(instrument::Phase(1.19), 1.19 * 12.0);
  EXPECT_DOUBLE_EQ(instrument::Phase(1.2), 0.0);
  EXPECT_DOUBLE_EQ(instrument::Phase(-0.1), 0.0);
}

TEST(InstrumentFormulas, BarHeights) {
  struct Case {
    int k;
    double phase;
    bool defect;
    float height;
  };
  // With a defect, a bar whose index leaves 0 or 1 after division by 5 falls to 5.42 whatever the
  // phase: 0, 1, 5 and 26 do here, since 26 % 5 is 1. Bars 2 and 7 leave 2 and keep a height of
  // their own.
  const Case cases[] = {
      {0, 0.0, false, 3.0f},          {13, 0.0, false, 21.474405f}, {26, 3.0, false, 12.498746f},
      {2, 0.0, true, 14.579798f},     {7, 1.5, true, 17.456798f},   {0, 2.0, true, 5.42f},
      {1, 2.0, true, 5.42f},          {5, 0.0, true, 5.42f},        {26, 0.0, true, 5.42f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(instrument::BarHeight(c.k, c.phase, c.defect), c.height, 1e-4f) << c.k << " at " << c.phase;
}

TEST(InstrumentFormulas, LedBrightness) {
  EXPECT_FLOAT_EQ(instrument::LedBrightness(3, 0.0), 1.0f);  // frozen: fully lit
  // Apart from the frozen case, the values fit 0.67 + 0.33 · sin(phase − 0.75 · k). Segment 2 at
  // 1.5 has a sine of zero and sits in the middle; segment 4 at 6.0 gives sin 3 ≈ 0.141 and so
  // 0.7166. The swing runs from 0.34 to 1, so a working segment dims but stays lit.
  EXPECT_FLOAT_EQ(instrument::LedBrightness(2, 1.5), 0.67f);
  EXPECT_FLOAT_EQ(instrument::LedBrightness(0, M_PI / 2), 1.0f);
  EXPECT_NEAR(instrument::LedBrightness(4, 6.0), 0.716570f, 1e-5f);
  EXPECT_NEAR(instrument::LedBrightness(0, 3 * M_PI / 2), 0.34f, 1e-5f);
}

// ---- The panel --------------------------------------------------------------------------------

// The content column of the panel on a 640 × 400 canvas: l 59, width 522,
// the frame's top 8.5; the gear 124, so the text column starts at 203.
constexpr float kL = 59, kTop = 8.5f, kX2 = 59 + 124 + 20, kW2 = 522 - 124 - 32;

// The kit counts speakers, lamps and decks in that order. The cases below hold a single article
// each, so the position of the 1 is the kind under test.
struct PanelCase {
  const char* name;
  std::vector<std::int32_t> kit;
  bool damaged;
};

// Stores one return, opens it and paints once, so a test can read the drawing straight away. The
// default window gives the 640 × 400 canvas that kL, kTop, kX2 and kW2 are worked out for; another
// size needs its own numbers.
struct InspectionRig : CounterRig {
  explicit InspectionRig(const PanelCase& c, int width = 1280, int height = 800) : CounterRig(width, height) {
    StoreReturn(c.kit, 150, FirstCase(season, c.damaged));
    Open();
    Paint();
  }
  // Finds rounded shapes by size alone, in the order they were drawn, which lets the bar test
  // match result k to bar k. A negative height accepts any height. The pointers lead into the
  // drawing's own list, so collect them after the last Paint and use them before the next.
  std::vector<const HudOp*> Rounds(float width, float height = -1) const {
    std::vector<const HudOp*> out;
    for (const HudOp& op : drawing->ops)
      if (op.kind == HudOp::RoundOp && std::abs(op.rect.w - width) < 1e-3f &&
          (height < 0 || std::abs(op.rect.h - height) < 1e-3f))
        out.push_back(&op);
    return out;
  }
};

class InspectionPanel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(InspectionPanel, BeforeTheTestItTellsWhatToDoAndAfterItShowsTheVerdict) {
  const PanelCase& c = GetParam();
  InspectionRig rig(c);
  const RecordingDrawing& d = *rig.drawing;
  // One index serves the names, instructions, test buttons, verdicts and repair prices, so those
  // tables must all keep the same order of kinds.
  const std::int32_t item = rig.Job().InspectionItem();
  const auto i = static_cast<std::size_t>(item);
  ASSERT_NE(d.FindText("Bram Olthof   /   Particulier   ·   Auto"), nullptr);
  const HudOp* count = d.FindText("ARTIKEL 1 VAN 1");
  ASSERT_NE(count, nullptr);
  // This comes to x 203, y 112.5 and width 366: 20 units separate the text from the gear and 12
  // stay free on the right.
  EXPECT_EQ(count->rect, (engine::Rect{kX2, kTop + 104, kW2, 21}));
  EXPECT_NE(d.FindText(Season::Items[i]), nullptr);
  EXPECT_NE(d.FindText(GarageHud::instructions[i]), nullptr);
  EXPECT_NE(d.FindText("0 van 1 gecontroleerd"), nullptr);

  ASSERT_TRUE(rig.Press(GarageHud::tests[i]));
  EXPECT_TRUE(rig.Job().ConditionTested);
  EXPECT_EQ(d.FindText(GarageHud::instructions[i]), nullptr);
  if (c.damaged) {
    EXPECT_NE(d.FindText("Schade vastgesteld"), nullptr);
    EXPECT_NE(d.FindText(std::string(GarageHud::damaged[i]) + " Herstel " +
                         Season::Money(Season::RepairPrices[i]) + "."),
              nullptr);
  } else {
    EXPECT_NE(d.FindText("Test geslaagd"), nullptr);
    EXPECT_NE(d.FindText(GarageHud::healthy[i]), nullptr);
  }
  // The wrong button is refused with the counter's notice, the right one sorts.
  ASSERT_TRUE(rig.Press(c.damaged ? "Vrijgeven" : "Naar gereedschapsbord"));
  // Both buttons stand on the panel whatever the verdict, so pressing the wrong one succeeds as a
  // press. The refusal shows in the count staying 0, and the article can still be sorted
  // afterwards.
  EXPECT_EQ(rig.Job().InspectedCount, 0);
  ASSERT_TRUE(rig.Press(c.damaged ? "Naar gereedschapsbord" : "Vrijgeven"));
  EXPECT_EQ(rig.Job().InspectedCount, 1);
  EXPECT_NE(d.FindText("Borgafrekening"), nullptr) << "the last case leads to the slip";
}

const PanelCase PanelCases[] = {
    {"speaker_sound", {1, 0, 0}, false}, {"speaker_damaged", {1, 0, 0}, true},
    {"lamp_sound", {0, 1, 0}, false},    {"lamp_damaged", {0, 1, 0}, true},
    {"deck_sound", {0, 0, 1}, false},    {"deck_damaged", {0, 0, 1}, true},
};
INSTANTIATE_TEST_SUITE_P(Kinds, InspectionPanel, ::testing::ValuesIn(PanelCases),
                         CaseName<::testing::TestParamInfo<PanelCase>>);

TEST(InspectionInstrument, ADamagedSpeakerDropsOutOnTwoBarsOfEveryFive) {
  for (const bool damaged : {false, true}) {
    InspectionRig rig({"speaker", {1, 0, 0}, damaged});
    rig.shift->TestItem();
    rig.clock.Advance(2.0);  // the read-out has frozen
    rig.Paint();
    const float pitch = 175.0f / 27.0f;
    const auto bars = rig.Rounds(pitch - 2);
    ASSERT_EQ(bars.size(), 27u);
    for (int k = 0; k < 27; ++k) {
      const HudOp& bar = *bars[static_cast<std::size_t>(k)];
      const float height = instrument::BarHeight(k, 0.0, damaged);
      EXPECT_NEAR(bar.rect.x, kX2 + pitch * static_cast<float>(k), 1e-3f);
      EXPECT_NEAR(bar.rect.h, height, 1e-4f);
      EXPECT_NEAR(bar.rect.y, kTop + 169 + 31 - height / 2, 1e-3f);
      EXPECT_EQ(bar.color, damaged ? GarageHud::Coral : GarageHud::Mint);
      // Exact equality holds because a dropped bar gets the fixed value 5.42f. On a damaged
      // speaker that is 12 of the 27 bars (0, 1, 5, 6, up to 25, 26); on a sound one no bar may
      // have it.
      EXPECT_EQ(bar.rect.h == 5.42f, damaged && k % 5 < 2) << k;
    }
    EXPECT_NE(rig.drawing->FindText("AUDIOSIGNAAL"), nullptr);
  }
}

TEST(InspectionInstrument, ADamagedLampLeavesItsFifthSegmentDark) {
  for (const bool damaged : {false, true}) {
    InspectionRig rig({"lamp", {0, 1, 0}, damaged});
    rig.shift->TestItem();
    rig.clock.Advance(0.5);  // mid-animation: phase 6
    rig.Paint();
    // The seven sockets are drawn for both lamps; a broken segment lacks only the 9 × 9 light
    // inside.
    EXPECT_EQ(rig.Rounds(13, 13).size(), 7u);
    const auto lit = rig.Rounds(9, 9);
    ASSERT_EQ(lit.size(), damaged ? 6u : 7u);
    // Counts the lights found, separately from k: a damaged lamp has no entry for segment 4, so
    // segment 5 is lit[4] and segment 6 is lit[5].
    std::size_t n = 0;
    for (int k = 0; k < 7; ++k) {
      if (damaged && k == 4) continue;
      const HudOp& dot = *lit[n++];
      // Segments stand 18 apart, and the extra 2 is half of 13 − 9, which centres the light in its
      // socket: segment 5 belongs at 203 + 90 + 2 = 295.
      EXPECT_NEAR(dot.rect.x, kX2 + 18.0f * static_cast<float>(k) + 2, 1e-3f) << k;
      const float b = instrument::LedBrightness(k, 6.0);
      EXPECT_NEAR(dot.color.g, GarageHud::Ink.g + (GarageHud::Mint.g - GarageHud::Ink.g) * b, 1e-4f) << k;
    }
    EXPECT_NE(rig.drawing->FindText("LED-SEGMENTEN"), nullptr);
  }
}

TEST(InspectionInstrument, TheCornerLockShowsPlayOrLocked) {
  for (const bool damaged : {false, true}) {
    InspectionRig rig({"deck", {0, 0, 1}, damaged});
    rig.shift->TestItem();
    // The clock is not advanced after the test, so the verdict must already be in the first
    // picture.
    rig.Paint();
    const HudOp* verdict = rig.drawing->FindText(damaged ? "Speling" : "Vergrendeld");
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->rect, (engine::Rect{kX2 + 31, kTop + 169 + 20, kW2 - 34, 24}));
    EXPECT_EQ(verdict->color, damaged ? GarageHud::Coral : GarageHud::Mint);
    EXPECT_NE(rig.drawing->FindText("HOEKSLUITING"), nullptr);
  }
}

TEST(InspectionPanelLayout, ANarrowCanvasShrinksTheGearAndCentresIt) {
  InspectionRig rig({"speaker", {1, 0, 0}, false}, 720, 1280);
  // 400 wide: the frame 382, the content 354, so the gear is 96.
  const HudOp* count = rig.drawing->FindText("ARTIKEL 1 VAN 1");
  ASSERT_NE(count, nullptr);
  // Half of the 18 units beside the frame plus a margin of 14 gives 23. The text column then
  // starts at 139 and is 226 wide.
  const float l = (400 - 382) / 2.0f + 14;
  EXPECT_FLOAT_EQ(count->rect.x, l + 96 + 20);
  EXPECT_FLOAT_EQ(count->rect.w, 354 - 96 - 32);
}

TEST(InspectionPanelLayout, NobodyAtTheCounterSendsThePlayerThere) {
  // This rig stores no return, so the panel has no booking to show and must draw the hint across
  // the full content width instead.
  CounterRig rig;
  rig.Play();
  rig.shift->Show(ShiftPanel::Inspection);
  rig.Paint();
  const HudOp* hint = rig.drawing->FindText("Loop naar de klant aan de afhaalbalie.");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->rect, (engine::Rect{kL, kTop + 105, 522, 70}));
}

// ---- The deposit slip ------------------------------------------------------------------------------

struct SlipRig : CounterRig {
  // The damage is the repair bill in euros, and 0 means nothing is broken. Marking the kit's only
  // article as inspected before Open is what brings up the slip instead of the test panel.
  explicit SlipRig(std::int32_t damage) {
    Booking& b = StoreReturn({1, 0, 0}, 150);
    b.InspectedCount = 1;
    b.DamageCount = damage > 0 ? 1 : 0;
    b.RepairBill = damage;
    Open();
    Paint();
  }
};

TEST(DepositSlip, WithoutDamageOneButtonGivesTheWholeDepositBack) {
  SlipRig rig(0);
  const RecordingDrawing& d = *rig.drawing;
  EXPECT_NE(d.FindText("Borgafrekening"), nullptr);
  EXPECT_NE(d.FindText("Bram Olthof   /   Tuinfeest"), nullptr);
  const HudOp* back = d.FindText("Terug na verrekening");
  ASSERT_NE(back, nullptr);
  // The label has the left 66 % of the content, inset by 15; the amount checked in the next test
  // fills the other 34 %.
  EXPECT_EQ(back->rect, (engine::Rect{kL + 15, kTop + 109 + 98, 522 * 0.66f - 14, 43}));
  EXPECT_NE(d.FindText("Alles is in orde. De klant krijgt de volledige borg terug."), nullptr);
  EXPECT_EQ(d.FindText("Verreken € 0"), nullptr);
  ASSERT_TRUE(rig.Press("Geef € 150 terug"));
  EXPECT_EQ(rig.shift->Panel, ShiftPanel::Street);
  EXPECT_EQ(rig.shift->Notice, "Bram Olthof krijgt € 150 borg terug. Verrekend € 0.");
}

TEST(DepositSlip, WithDamageThePlayerKeepsTheRepairsOrNot) {
  for (const bool keep : {false, true}) {
    // Settling ends the return, so each choice needs a rig of its own. Of the 150 deposit, 150 −
    // 42 leaves the 108 looked up below.
    SlipRig rig(42);
    const RecordingDrawing& d = *rig.drawing;
    // Received, the repair bill, and what goes back: three amounts, the last in gold.
    const HudOp* total = d.FindText("€ 108");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->color, GarageHud::Gold);
    EXPECT_EQ(total->rect, (engine::Rect{kL + 522 * 0.66f, kTop + 109 + 98, 522 * 0.34f - 16, 43}));
    EXPECT_NE(d.FindText("€ 42"), nullptr);
    EXPECT_NE(d.FindText("1 beschadigd. Je kunt de reparatiekosten inhouden of de klant de volledige borg teruggeven."),
              nullptr);
    const std::int32_t cash = rig.shift->State.Cash;
    ASSERT_TRUE(rig.Press(keep ? "Verreken € 42" : "Volledig terug · € 150"));
    // Cash rises only by what is kept; handing back the whole deposit leaves it unchanged.
    EXPECT_EQ(rig.shift->State.Cash, cash + (keep ? 42 : 0));
    EXPECT_EQ(rig.shift->Notice, keep ? "Bram Olthof krijgt € 108 borg terug. Verrekend € 42."
                                      : "Bram Olthof krijgt € 150 borg terug. Verrekend € 0.");
  }
}

}  // namespace
}  // namespace lomberhal::testing
