// The player's own settings on the second page of the game settings: the
// pager between the pages, the volume's steps and mute reaching the mixer at
// once, the text size enlarging the canvas, all kept in the preferences and
// read back by the next start; a second copy plays with them but writes
// nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio.h"
#include "garage/hud/control_id.h"
#include "phone_rig.h"
#include "store/player_settings.h"

namespace lomberhal::testing {
namespace {

// The garage started on earlier preferences, the settings app open on its
// second page, with a mixer to hear it through.
struct PlayerSettingsRig {
  engine::AudioMixer mixer{false};  // outlives the scene's sources
  PhoneRig rig;

  PlayerSettingsRig(int width, int height, const MemoryPreferences* earlier = nullptr) : rig(width, height) {
    if (earlier != nullptr) rig.preferences = *earlier;
    rig.audio = &mixer;
    rig.Start(true);
    rig.EnterPlay();
    rig.OpenApp(App::Settings);
    rig.clock.Advance(0.4);
    rig.Paint();
  }

  GarageHud& Hud() { return rig.Hud(); }
  void Paint() { rig.Paint(); }
  const HudOp* Label(std::string_view text) const { return rig.drawing->FindText(text); }
  // Taps the middle of the control, waits out the guard and paints again.
  bool Tap(ControlId id) {
    const GarageHud::Target* t = Hud().FindControl(id);
    EXPECT_NE(t, nullptr);
    if (t == nullptr) return false;
    const glm::vec2 at{t->rect.x + t->rect.w / 2, t->rect.y + t->rect.h / 2};
    const bool fired = Hud().Tap(at, at);
    rig.clock.Advance(0.4);
    rig.Paint();
    return fired;
  }
  // A disabled button is drawn but leaves no target.
  bool Offered(ControlId id) const { return rig.Hud().FindControl(id) != nullptr; }
};

constexpr ControlId Quieter = Numbered(Control::PairLeft, 129);
constexpr ControlId Louder = Numbered(Control::PairRight, 129);
constexpr ControlId Mute = Numbered(Control::Row, 171);
constexpr ControlId TextSize = Numbered(Control::Row, 213);

TEST(SettingsPageTwo, ThePagerTurnsToThePlayersSettingsAndBackWithPageOneUnchanged) {
  PlayerSettingsRig phone(720, 1280);
  EXPECT_NE(phone.Label("SPELINSTELLINGEN"), nullptr);
  EXPECT_NE(phone.Label("1 / 2"), nullptr);
  EXPECT_EQ(phone.Label("BEELD EN GELUID"), nullptr);
  ASSERT_TRUE(phone.Tap(Named(Control::NextPage)));
  EXPECT_NE(phone.Label("2 / 2"), nullptr);
  EXPECT_NE(phone.Label("BEELD EN GELUID"), nullptr);
  EXPECT_EQ(phone.Label("Tijd pauzeren"), nullptr);
  for (const char* row : {"Volledig scherm · uit", "Volume · 100%", "Geluid · aan", "Tekstgrootte · 100%"})
    EXPECT_NE(phone.Label(row), nullptr) << row;
  // No step past the loudest.
  EXPECT_FALSE(phone.Offered(Louder));
  EXPECT_TRUE(phone.Offered(Quieter));
  ASSERT_TRUE(phone.Tap(Named(Control::PreviousPage)));
  EXPECT_NE(phone.Label("Tijd pauzeren"), nullptr);
  EXPECT_NE(phone.Label("1 / 2"), nullptr);
  EXPECT_FALSE(phone.Offered(Named(Control::PreviousPage)));
}

TEST(SettingsPageTwo, VolumeMuteAndTextSizeActAtOnceAndComeBackAtTheNextStart) {
  MemoryPreferences kept;
  float plainScale = 0.0f, largerScale = 0.0f;
  {
    PlayerSettingsRig phone(1280, 800);
    plainScale = phone.Hud().Scale();
    ASSERT_TRUE(phone.Tap(Named(Control::NextPage)));
    const int saves = phone.rig.shift->SaveCount();
    ASSERT_TRUE(phone.Tap(Quieter));
    ASSERT_TRUE(phone.Tap(Quieter));
    ASSERT_TRUE(phone.Tap(Quieter));
    ASSERT_TRUE(phone.Tap(Louder));
    EXPECT_NE(phone.Label("Volume · 80%"), nullptr);
    EXPECT_FLOAT_EQ(phone.mixer.masterVolume, 0.8f);
    ASSERT_TRUE(phone.Tap(Mute));
    EXPECT_NE(phone.Label("Geluid · uit"), nullptr);
    EXPECT_FLOAT_EQ(phone.mixer.masterVolume, 0.0f);
    ASSERT_TRUE(phone.Tap(TextSize));
    EXPECT_NE(phone.Label("Tekstgrootte · 125%"), nullptr);
    // The phone fills the screen at any size; the street grows.
    EXPECT_FLOAT_EQ(phone.Hud().Scale(), plainScale);
    phone.rig.shift->Show(ShiftPanel::Street);
    phone.Paint();
    largerScale = phone.Hud().Scale();
    EXPECT_NEAR(largerScale, plainScale * 1.25f, 1e-4f);
    phone.rig.shift->Show(ShiftPanel::Season);
    phone.Paint();
    EXPECT_FLOAT_EQ(phone.Hud().Scale(), plainScale);
    // The player's settings are no part of the season: it is not saved.
    EXPECT_EQ(phone.rig.shift->SaveCount(), saves);
    const PlayerSettings stored = ReadPlayerSettings(phone.rig.preferences);
    EXPECT_EQ(stored.Volume, 80);
    EXPECT_TRUE(stored.Muted);
    EXPECT_EQ(stored.TextSize, 125);
    EXPECT_GT(phone.rig.preferences.flushes, 0);
    kept = phone.rig.preferences;
  }
  // The next start: the same page shows what was chosen, the canvas has the
  // larger size from its first paint; unmuting gives back the volume chosen.
  PlayerSettingsRig again(1280, 800, &kept);
  again.rig.shift->Show(ShiftPanel::Street);
  again.Paint();
  EXPECT_FLOAT_EQ(again.Hud().Scale(), largerScale);
  again.rig.OpenApp(App::Settings);
  again.rig.clock.Advance(0.4);
  again.Paint();
  ASSERT_TRUE(again.Tap(Named(Control::NextPage)));
  EXPECT_NE(again.Label("Volume · 80%"), nullptr);
  EXPECT_NE(again.Label("Geluid · uit"), nullptr);
  ASSERT_TRUE(again.Tap(Mute));
  EXPECT_FLOAT_EQ(again.mixer.masterVolume, 0.8f);
  // 125 → 150 → 100: round again.
  ASSERT_TRUE(again.Tap(TextSize));
  EXPECT_NE(again.Label("Tekstgrootte · 150%"), nullptr);
  ASSERT_TRUE(again.Tap(TextSize));
  EXPECT_NE(again.Label("Tekstgrootte · 100%"), nullptr);
  again.rig.shift->Show(ShiftPanel::Street);
  again.Paint();
  EXPECT_FLOAT_EQ(again.Hud().Scale(), plainScale);
}

TEST(SettingsPageTwo, ASecondCopyPlaysWithTheChoiceButLeavesThePreferencesAlone) {
  MemoryPreferences earlier;
  earlier.heldElsewhere = "Opslaan niet beschikbaar. Controleer of het spel al openstaat.";
  PlayerSettingsRig phone(1280, 800, &earlier);
  ASSERT_TRUE(phone.Tap(Named(Control::NextPage)));
  const int writes = phone.rig.preferences.writes;
  ASSERT_TRUE(phone.Tap(Quieter));
  EXPECT_NE(phone.Label("Volume · 90%"), nullptr);
  EXPECT_FLOAT_EQ(phone.mixer.masterVolume, 0.9f);
  EXPECT_EQ(phone.rig.preferences.writes, writes);
  EXPECT_FALSE(phone.rig.preferences.HasKey(kVolumeKey));
}

TEST(SettingsPageTwo, AHostileStoredTextSizeDrawsAtThePlainSize) {
  MemoryPreferences earlier;
  earlier.SetInt(kTextSizeKey, 900);
  earlier.SetInt(kVolumeKey, -5);
  PlayerSettingsRig hostile(1280, 800, &earlier);
  PlayerSettingsRig plain(1280, 800);
  for (PlayerSettingsRig* rig : {&hostile, &plain}) {
    rig->rig.shift->Show(ShiftPanel::Street);
    rig->Paint();
  }
  EXPECT_FLOAT_EQ(hostile.Hud().Scale(), plain.Hud().Scale());
  hostile.rig.OpenApp(App::Settings);
  hostile.rig.clock.Advance(0.4);
  hostile.Paint();
  ASSERT_TRUE(hostile.Tap(Named(Control::NextPage)));
  EXPECT_NE(hostile.Label("Volume · 100%"), nullptr);
  EXPECT_NE(hostile.Label("Tekstgrootte · 100%"), nullptr);
}

}  // namespace
}  // namespace lomberhal::testing
