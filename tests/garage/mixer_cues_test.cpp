// The mixing desk against the season's rules: each production's cues and
// channels, the lit channel of the cue called for, a wrong channel refused
// with its notice, the band playing from the first cue of a concert, and
// the desk closing when the show is over.
#include <gtest/gtest.h>

#include "production_rig.h"

namespace lomberhal::testing {
namespace {

struct MixerRig : ProductionRig {
  explicit MixerRig(const Season& s) {
    StoreSlot(Slot, s);
    Play();
  }

  // At the mixing desk, E opens the desk.
  void OpenDesk() {
    StandAt(shift->SiteTarget(&Job())->WorldPosition());
    PressE();
    Paint();
  }
  // Taps the button with this label as it was just drawn.
  bool TapButton(std::string_view label) {
    const HudOp* op = drawing->FindText(label);
    if (op == nullptr) return false;
    const glm::vec2 c{op->rect.x + op->rect.w / 2.0f, op->rect.y + op->rect.h / 2.0f};
    const bool fired = Hud().Tap(c, c);
    clock.Advance(0.4);  // past the double-tap guard
    Paint();
    return fired;
  }
  // The channel button drawn primary: its label is drawn in ink.
  std::string PrimaryChannel(const GarageHud::CueSheet& sheet) const {
    for (std::string_view label : sheet.channels)
      if (const HudOp* op = drawing->FindText(label); op != nullptr && op->color == GarageHud::Ink)
        return std::string(label);
    return {};
  }
};

Season ShowSeason(std::int32_t specialty, bool encore = false) {
  Season s = ProductionRig::WithProduction(ProductionStep::Show, specialty);
  s.Jobs.back()->ConcertEncore = encore;
  return s;
}

struct SheetRow {
  const char* what;
  std::int32_t specialty;
  bool encore;
  std::array<const char*, 3> cues;
  std::array<const char*, 3> channels;
};

const SheetRow Sheets[] = {
    {"a concert", 0, false, {"Open de zangmicrofoon", "Zet het refrein in het licht", "Fade uit op het slotakkoord"},
     {"Microfoon", "Showlicht", "Master fade"}},
    {"an encore", 0, true, {"Open de spreekmicrofoon", "Licht de spreker uit", "Sluit de microfoon na het dankwoord"},
     {"Microfoon", "Spreeklicht", "Afsluiten"}},
    {"a speaker", 1, false, {"Open de draadloze microfoon", "Licht de verteller uit", "Sluit af met het applauslicht"},
     {"Zender", "Volgspot", "Applaus"}},
    {"a film", 2, false,
     {"Open de microfoon voor het welkom", "Start de filmprojectie", "Zet het zaallicht aan voor de aftiteling"},
     {"Welkom", "Projector", "Zaallicht"}},
};

TEST(MixerCues, EachProductionPlaysItsThreeCuesOnItsOwnChannelsInOrder) {
  for (const SheetRow& row : Sheets) {
    SCOPED_TRACE(row.what);
    MixerRig rig(ShowSeason(row.specialty, row.encore));
    GarageShift& g = *rig.shift;
    rig.OpenDesk();
    ASSERT_EQ(g.Panel, ShiftPanel::Mixing);
    EXPECT_NE(rig.drawing->FindText("Kadeconcert   /   SET 1 VAN 1"), nullptr);
    const Booking* job = &rig.Job();
    const GarageHud::CueSheet& sheet = GarageHud::MixerCues(*job);
    for (int cue = 0; cue < 3; ++cue) {
      SCOPED_TRACE(cue);
      EXPECT_EQ(sheet.cues[static_cast<std::size_t>(cue)], row.cues[static_cast<std::size_t>(cue)]);
      EXPECT_EQ(sheet.channels[static_cast<std::size_t>(cue)], row.channels[static_cast<std::size_t>(cue)]);
      EXPECT_NE(rig.drawing->FindText(row.cues[static_cast<std::size_t>(cue)]), nullptr) << "the cue called for";
      EXPECT_NE(rig.drawing->FindText("CUE " + std::to_string(cue + 1) + "  /  3"), nullptr);
      EXPECT_EQ(rig.PrimaryChannel(sheet), row.channels[static_cast<std::size_t>(cue)]);

      // Another channel: refused by the desk, nothing changes.
      const char* wrong = row.channels[static_cast<std::size_t>((cue + 1) % 3)];
      const int saves = g.SaveCount();
      ASSERT_TRUE(rig.TapButton(wrong));
      EXPECT_EQ(g.Notice, "Wacht op de aangegeven cue.");
      EXPECT_EQ(rig.Job().Operations, cue);
      EXPECT_EQ(g.SaveCount(), saves);

      ASSERT_TRUE(rig.TapButton(row.channels[static_cast<std::size_t>(cue)]));
      EXPECT_EQ(g.SaveCount(), saves + 1) << "each cue is saved";
    }
    // The last cue ended the only night: the strike begins and the desk closes.
    EXPECT_EQ(job->Production, ProductionStep::Strike);
    EXPECT_EQ(job->Performances, 1);
    EXPECT_EQ(g.Panel, ShiftPanel::Street);
  }
}

TEST(MixerCues, TheBandPlaysTheConcertFromItsFirstCueAndStopsWithTheClock) {
  MixerRig rig(ShowSeason(0));
  GarageShift& g = *rig.shift;
  rig.OpenDesk();
  rig.Frame();
  EXPECT_EQ(g.LiveMusic(), nullptr) << "no band before the first cue";
  ASSERT_TRUE(rig.TapButton("Microfoon"));
  rig.Frame();
  ASSERT_NE(g.LiveMusic(), nullptr);
  EXPECT_TRUE(g.LiveMusic()->IsPlaying());
  EXPECT_TRUE(g.LiveMusic()->loop);
  EXPECT_FLOAT_EQ(g.LiveMusic()->volume, 0.32f);
  EXPECT_EQ(g.LiveMusic()->Owner(), g.Owner()) << "on the controller's own object";
  EXPECT_EQ(g.LiveMusic()->clip->Frames(), 16u * 9261u);

  rig.PressKey(engine::Key::Space);  // paused: the band waits, and so does the desk
  EXPECT_FALSE(g.LiveMusic()->IsPlaying());
  rig.Paint();
  ASSERT_FALSE(rig.TapButton("Showlicht")) << "the channels wait for the clock";
  EXPECT_EQ(rig.Job().Operations, 1);
  rig.PressKey(engine::Key::Space);
  EXPECT_TRUE(g.LiveMusic()->IsPlaying());
}

TEST(MixerCues, BetweenTwoNightsTheDeskIsClosedAndTheStageOffersTheNextDay) {
  Season s = ShowSeason(1);
  s.Jobs.back()->Nights = 2;
  MixerRig rig(s);
  GarageShift& g = *rig.shift;
  rig.OpenDesk();
  for (const char* channel : {"Zender", "Volgspot", "Applaus"}) ASSERT_TRUE(rig.TapButton(channel));
  EXPECT_EQ(g.Panel, ShiftPanel::Street) << "the first night is over";
  EXPECT_TRUE(g.State.BetweenShows(&rig.Job()));
  g.ShowCue(0);
  EXPECT_EQ(rig.Job().Operations, 0) << "no cue until tomorrow";
  EXPECT_EQ(*g.Prompt(), "Volgende speeldag");
  rig.PressE();
  EXPECT_EQ(g.Panel, ShiftPanel::CloseDay);
}

}  // namespace
}  // namespace lomberhal::testing
