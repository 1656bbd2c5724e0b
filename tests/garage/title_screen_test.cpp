// The title screen: its two layouts, the checker's line, bar and buttons
// against the recorder, and the real thing in an offscreen window.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/version.h"
#include "garage_window.h"
#include "shift_rig.h"
#include "store/garage_slot.h"
#include "updates/scripted_plugin.h"

namespace lomberhal::testing {
namespace {

// A rig whose title screen shows a phone's update check in a given phase.
struct PhoneTitle {
  // Members are destroyed in reverse order, so the rig goes first, while the GameUpdates its plain
  // pointer refers to still exists. Keep rig below updates for that reason.
  PluginScript script;
  std::unique_ptr<GameUpdates> updates;
  ShiftRig rig;

  // The update check is built in the body because it reads the rig's clock. Start and one Poll run
  // at the same clock reading, so the scripted phase has been polled once before a title screen
  // exists.
  PhoneTitle(std::string phase, int percent, int width = 1280, int height = 800) : rig(width, height) {
    script.phase = std::move(phase);
    script.percent = percent;
    updates = std::make_unique<GameUpdates>(std::make_unique<ScriptedBridge>(script));
    updates->Start(rig.clock.RealSeconds());
    updates->Poll(rig.clock.RealSeconds(), true);
  }
  // Lends the update check to the rig before starting the shift; ownership stays with this struct.
  GarageShift& Start() {
    rig.updates = updates.get();
    rig.Start();
    return *rig.shift;
  }
};

// Recognises the card by its look alone: the first rounded ink shape with corner radius 22. The
// result points into the recorded ops, so use it before anything is painted again, and it is null
// when no card was drawn.
const HudOp* CardOf(const RecordingDrawing& d) {
  for (const HudOp& op : d.ops)
    if (op.kind == HudOp::RoundOp && op.color == GarageHud::Ink && op.radius == 22.0f) return &op;
  return nullptr;
}

TEST(TitleLayout, AWideScreenPutsTheCardLeftOfThePicture) {
  ShiftRig rig(1280, 800);
  rig.Start();
  rig.Paint();
  const HudOp* card = CardOf(*rig.drawing);
  ASSERT_NE(card, nullptr);
  // 640 × 400 units: card 256 wide, picture 360 × 240 to its right.
  EXPECT_FLOAT_EQ(card->rect.x, 7.0f);
  // Centred in height: (400 - 251) / 2 = 74.5.
  EXPECT_FLOAT_EQ(card->rect.y, 74.5f);
  EXPECT_FLOAT_EQ(card->rect.w, 256.0f);
  EXPECT_FLOAT_EQ(card->rect.h, 251.0f);
  const HudOp* name = rig.drawing->FindText("Tourbrix");
  ASSERT_NE(name, nullptr);
  // The card's left edge plus its inner margin: 7 + 22 = 29.
  EXPECT_FLOAT_EQ(name->rect.x, 29.0f);
  EXPECT_EQ(name->style.fontSize, 32);
  EXPECT_EQ(rig.drawing->FindText("Zorvan")->color, GarageHud::Gold);
  EXPECT_NE(rig.drawing->FindText("De garage is klaar."), nullptr);
  EXPECT_NE(rig.drawing->FindText("Versie " + std::string(engine::VersionText())), nullptr);
  // No download: no progress track.
  for (const HudOp& op : rig.drawing->ops) EXPECT_FALSE(op.kind == HudOp::RoundOp && op.rect.h == 3.0f);
  // The paper covers the whole screen.
  const HudOp& paper = rig.drawing->ops.front();
  EXPECT_EQ(paper.kind, HudOp::FillOp);
  EXPECT_FLOAT_EQ(paper.rect.w, 640.0f);
}

// Here 720 pixels are 400 units, a scale of 1.8, so the screen is about 711 units high. The
// picture is 388 wide at 3:2, about 258.7 high, and the card keeps 14 units free on either side:
// 400 - 28 = 372.
TEST(TitleLayout, ATallScreenPutsThePictureAboveTheCard) {
  ShiftRig rig(720, 1280);
  rig.Start();
  rig.Paint();
  const HudOp* card = CardOf(*rig.drawing);
  ASSERT_NE(card, nullptr);
  const float h = 1280.0f / 1.8f, ih = 388.0f / 1.5f;
  EXPECT_FLOAT_EQ(card->rect.w, 372.0f);
  EXPECT_FLOAT_EQ(card->rect.x, 14.0f);
  // The card is centred in what the picture leaves, after an 8 unit gap: 258.67 + (711.11 - 258.67
  // - 251 - 8) / 2 + 8 is about 363.39.
  EXPECT_NEAR(card->rect.y, ih + (h - ih - 251.0f - 8.0f) / 2.0f + 8.0f, 1e-3);
}

TEST(TitleLayout, PaperReachesBeyondTheSafeArea) {
  ShiftRig rig(1080, 2400);
  // This rectangle counts y from the bottom: 40 pixels stay free below and 2400 - 40 - 2280 = 80
  // above. Layout units start at the top of the safe area, so the paper has to begin at minus 80
  // pixels, divided by the scale 1080 / 400 = 2.7.
  rig.screen.OverrideSafeArea({0, 40, 1080, 2280});
  rig.Start();
  rig.Paint();
  const HudOp& paper = rig.drawing->ops.front();
  EXPECT_NEAR(paper.rect.y, -80.0f / 2.7f, 1e-3);
  EXPECT_NEAR(paper.rect.h, 2400.0f / 2.7f, 1e-3);
}

TEST(TitleButtons, AnExtraActionTakes47PercentAndThePlayButtonIsNotPrimary) {
  PhoneTitle title("permission", -1);
  title.Start();
  title.rig.Paint();
  const HudOp* allow = title.rig.drawing->FindText("Toestaan");
  const HudOp* play = title.rig.drawing->FindText("Speel zonder update");
  ASSERT_NE(allow, nullptr);
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->color, GarageHud::Cream);  // not primary
  EXPECT_EQ(allow->color, GarageHud::Ink);   // primary
  // The inner width is 256 less two margins of 22, so 212. After a gap of 7 the play button gets
  // 53 % of 205, which is 108.65, and the extra action the remaining 96.35.
  const float tw = 256.0f - 44.0f, pb = (tw - 7.0f) * 0.53f;
  ASSERT_EQ(title.rig.Hud().Targets().size(), 2u);
  // The play button is the last target; the window tests below find it with back().
  EXPECT_NEAR(title.rig.Hud().Targets()[1].rect.w, pb, 1e-3);
  EXPECT_NEAR(title.rig.Hud().Targets()[0].rect.w, tw - pb - 7.0f, 1e-3);
}

TEST(TitleButtons, ADownloadShowsItsBarNeverPastTheTrack) {
  // 250 percent is out of range on purpose: the gold fill must stop at the full track.
  PhoneTitle title("download", 250);
  GarageShift& shift = title.Start();
  title.rig.Paint();
  std::vector<const HudOp*> bars;
  for (const HudOp& op : title.rig.drawing->ops)
    if (op.kind == HudOp::RoundOp && op.rect.h == 3.0f) bars.push_back(&op);
  // The track is drawn first and its fill second, which is what the indices below rely on.
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_LE(bars[1]->rect.w, bars[0]->rect.w);
  EXPECT_EQ(bars[1]->color, GarageHud::Gold);
  // While the download runs, the play button waits.
  EXPECT_TRUE(title.rig.Hud().Targets().empty());
  // The key is a second way into play besides the button, so it is tried as well.
  title.rig.PressKey(engine::Key::Return);
  EXPECT_TRUE(shift.OnTitle());
}

// ---- In a window -----------------------------------------------------------------------------


TEST(TitleWindow, WideAndTallTitleScreensByScreenshot) {
  struct Case {
    int width, height;
    const char* name;
  };
  for (const Case c : {Case{1280, 800, "title-1280x800"}, Case{720, 1280, "title-720x1280"}}) {
    // A new folder for each size, so neither title screen finds preferences left by the other.
    TempFolder data;
    GarageWindow window(data.Path(), c.width, c.height);
    ASSERT_TRUE(window.shift->Started());
    EXPECT_EQ(window.run->Engine().TargetFrameRate(), 45);
    EXPECT_TRUE(window.shift->OnTitle());
    EXPECT_TRUE(window.run->Screenshot(ShotsFolder() / (std::string(c.name) + ".png")));
    // The paper at the corner, the card's ink inside the card.
    EXPECT_TRUE(Near(window.run->Pixel(2, 2), {236, 232, 222, 255})) << c.name;
    const GarageHud& hud = *window.shift->Hud();
    const engine::Rect card = hud.Targets().back().rect;  // "Spelen", inside the card
    // Targets are in layout units and Pixel wants window pixels, hence origin plus units times
    // scale. The sample lies 2 units in from the button's left edge and 100 above its top, which
    // is still on the card.
    const int cx = static_cast<int>(hud.Ox() + (card.x + 2) * hud.Scale());
    const int cy = static_cast<int>(hud.Oy() + (card.y - 100) * hud.Scale());
    const engine::Rgba8 inside = window.run->Pixel(cx, cy);
    // The three channels together must stay under 330; the paper's add up to 690.
    EXPECT_LT(inside.r + inside.g + inside.b, 3 * 110) << c.name;
  }
}

TEST(GarageWindowRun, QuittingFromPlayAndStartingAgainContinuesTheSameSeason) {
  TempFolder data;
  std::int32_t seed = 0;
  {
    // The inner scope closes the first window completely before the second one opens the same
    // folder.
    GarageWindow first(data.Path(), 1280, 800);
    first.run->PressKey(engine::Key::Return);
    ASSERT_FALSE(first.shift->OnTitle());
    seed = first.shift->State.Seed;
    // No frame runs between this write and Quit, so the amount can only reach the second window if
    // shutting down stores the season.
    first.shift->State.Cash = 4321;  // as if the player earned it
    first.run->Quit();
  }
  {
    GarageWindow second(data.Path(), 1280, 800);
    EXPECT_EQ(second.shift->State.Seed, seed);
    EXPECT_EQ(second.shift->State.Cash, 4321);
    EXPECT_TRUE(second.shift->OnTitle());
    EXPECT_TRUE(second.shift->WorldHidden());  // nothing of it shows behind the title
    // Clicking "Spelen" as the player would.
    second.run->Frames(1);
    const GarageHud& hud = *second.shift->Hud();
    const engine::Rect play = hud.Targets().back().rect;
    second.run->Click(hud.Ox() + (play.x + 10) * hud.Scale(), hud.Oy() + (play.y + 10) * hud.Scale());
    EXPECT_FALSE(second.shift->OnTitle());
    EXPECT_FALSE(second.shift->WorldHidden());
    second.run->Wait(0.4);
    // The garage floor under the player, in the middle of the window.
    const engine::Rgba8 floor = second.run->Pixel(640, 400);
    // A tolerance of 20 per channel keeps a slightly shaded paper from passing as floor.
    EXPECT_FALSE(Near(floor, {236, 232, 222, 255}, 20));
    EXPECT_TRUE(second.run->Screenshot(ShotsFolder() / "play-stand-in.png"));
  }
}

TEST(GarageWindowRun, LosingFocusOnTheTitleWritesNoSlot) {
  TempFolder data;
  GarageWindow window(data.Path(), 1280, 800);
  window.run->FocusLost();
  window.run->FocusGained();
  window.run->Quit();
  // Opens the same preferences file afresh after quitting, so the check concerns what was written
  // and not what the window held in memory.
  FilePreferences stored(data.Path() / "preferences.json");
  EXPECT_FALSE(stored.HasKey(Slot));
}

}  // namespace
}  // namespace lomberhal::testing
