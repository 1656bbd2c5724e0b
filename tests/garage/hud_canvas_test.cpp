// The overlay's canvas, its tap targets and its text styles, without a window.
#include <gtest/gtest.h>

#include <algorithm>

#include "shift_rig.h"
#include "store/player_settings.h"

namespace lomberhal::testing {
namespace {

// ---- Canvas ----------------------------------------------------------------------

struct CanvasCase {
  int width, height;
  engine::Rect safe;  // pixels, bottom-left origin; zero: none set
  // The expected figures: w and h are the canvas size in units, scale is pixels per unit, and ox
  // and oy are the canvas's offset in pixels, with oy counted down from the top of the screen.
  float w, h, scale, ox, oy;
};

class CanvasFigures : public ::testing::TestWithParam<CanvasCase> {};

// The scale is the shorter side divided by 400, but at least 0.25, and both sides are then divided
// by it. For 1080 × 2400 that gives 1080 / 400 = 2.7 and 2400 / 2.7 = 888.89; for 1280 × 800 it
// gives 2 and 1280 / 2 = 640.
TEST_P(CanvasFigures, ShorterSideOfTheSafeAreaSpans400Units) {
  const CanvasCase& c = GetParam();
  ShiftRig rig(c.width, c.height);
  // A safe area with height 0.5 and width 0 passes this check, so that odd rectangle really
  // reaches the screen; an empty one sets no override at all.
  if (c.safe.w != 0 || c.safe.h != 0) rig.screen.OverrideSafeArea(c.safe);
  rig.Start();
  const GarageHud& hud = rig.Hud();
  EXPECT_NEAR(hud.Scale(), c.scale, 1e-4);
  EXPECT_NEAR(hud.W(), c.w, 0.05);
  EXPECT_NEAR(hud.H(), c.h, 0.05);
  EXPECT_FLOAT_EQ(hud.Ox(), c.ox);
  EXPECT_FLOAT_EQ(hud.Oy(), c.oy);
}

// In the tiny window 80 / 400 would be 0.2, so the floor of 0.25 applies and the canvas is 80 /
// 0.25 = 320 units wide, less than 400. In the notch case the gap at the top is 2400 − 40 − 2280 =
// 80 pixels, which becomes oy, and the height is 2280 / 2.7 = 844.44.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasFigures,
    ::testing::Values(
        // A phone held upright: 400 × about 888.9 units at 2.7 pixels a unit.
        CanvasCase{1080, 2400, {}, 400.0f, 888.89f, 2.7f, 0.0f, 0.0f},
        CanvasCase{1280, 800, {}, 640.0f, 400.0f, 2.0f, 0.0f, 0.0f},
        // A tiny window keeps a quarter pixel a unit rather than vanishing.
        CanvasCase{80, 200, {}, 320.0f, 800.0f, 0.25f, 0.0f, 0.0f},
        // A safe area of no size is taken as the whole screen.
        CanvasCase{1080, 2400, {0, 0, 0, 0.5f}, 400.0f, 888.89f, 2.7f, 0.0f, 0.0f},
        // A notch at the top and a bar at the bottom: 80 px up, 40 px down.
        CanvasCase{1080, 2400, {0, 40, 1080, 2280}, 400.0f, 844.44f, 2.7f, 0.0f, 80.0f}));

TEST(Canvas, PointTurnsScreenPixelsIntoCanvasUnits) {
  ShiftRig rig(1080, 2400);
  rig.screen.OverrideSafeArea({0, 40, 1080, 2280});
  rig.Start();
  // Screen points come with y up from the bottom edge.
  const glm::vec2 p = rig.Hud().Point({270.0f, 2400.0f - 80.0f - 270.0f});
  // The point lies 2050 pixels above the bottom edge, so 350 below the top. Taking off the 80
  // pixels of the notch leaves 270, and 270 / 2.7 = 100 units. x has no offset, so its 270 pixels
  // give 100 directly.
  EXPECT_NEAR(p.x, 100.0f, 1e-3);
  EXPECT_NEAR(p.y, 100.0f, 1e-3);
}

TEST(Canvas, ANewSafeAreaCancelsPointersAndEmptiesTheTargetsInTheSameFrame) {
  ShiftRig rig(1280, 800);
  GarageShift& shift = rig.Start();
  rig.Paint();
  ASSERT_FALSE(rig.Hud().Targets().empty());
  // A finger is on the play button when the device turns.
  const engine::Rect button = rig.Hud().Targets().back().rect;  // "Spelen"
  const glm::vec2 play{button.x + 5, button.y + 5};
  const glm::vec2 at = rig.Pixels(play);
  rig.input.MouseMoved(at);
  rig.input.MouseButtonChanged(engine::MouseButton::Left, true, at);
  rig.Frame();
  // The mouse uses the finger slot under the id −2, and −1 means that no pointer is held. Without
  // this check the −1 below could also come from a press that was never taken.
  ASSERT_EQ(shift.TapFinger(), -2);

  rig.screen.SetSize(800, 1280);
  rig.input.SetScreenHeight(1280);
  // One frame and no Paint: the old targets must be gone before anything is drawn again, or a tap
  // could hit a button at its former place.
  rig.Frame();
  EXPECT_EQ(shift.TapFinger(), -1);
  EXPECT_FALSE(shift.MouseDown());
  EXPECT_TRUE(rig.Hud().Targets().empty());
  EXPECT_FLOAT_EQ(rig.Hud().W(), 400.0f);
}

// ---- Taps --------------------------------------------------------------------------

// Buttons painted straight onto the canvas, each counting its taps.
struct TapBoard {
  ShiftRig rig;
  // Indexed in drawing order: 0 is Links, 1 is Boven, 2 is Uit.
  int fired[3] = {0, 0, 0};

  TapBoard() {
    rig.Start();
    rig.EnterPlay();
  }
  void Paint(bool thirdEnabled = true) {
    GarageHud& hud = rig.Hud();
    hud.Clear();
    // The actions capture this pointer into the board itself, so the board has to stay alive and
    // in place for as long as its targets can fire.
    int* counts = fired;
    // Two overlapping buttons: the second, drawn later, lies on top.
    hud.Button("Links", 100, 100, 120, 40, GarageHud::Act([counts] { ++counts[0]; }), true, false);
    // Links covers x 100 to 220 and Boven 180 to 300, so the strip from 180 to 220 belongs to
    // both.
    hud.Button("Boven", 180, 100, 120, 40, GarageHud::Act([counts] { ++counts[1]; }), true, false);
    hud.Button("Uit", 100, 200, 120, 40, GarageHud::Act([counts] { ++counts[2]; }), thirdEnabled, false);
  }
};

TEST(Taps, AReleaseInTheSameButtonFiresItOnce) {
  TapBoard board;
  board.Paint();
  EXPECT_TRUE(board.rig.Hud().Tap({110, 110}, {150, 130}));
  EXPECT_EQ(board.fired[0], 1);
  EXPECT_EQ(board.fired[1], 0);
}

TEST(Taps, PressInOneButtonAndReleaseInAnotherFiresNothing) {
  TapBoard board;
  board.Paint();
  // The press hits Links and the release hits Uit, which starts at y 200. Both are enabled, so
  // only the mismatch stops the tap.
  EXPECT_FALSE(board.rig.Hud().Tap({110, 110}, {110, 210}));
  EXPECT_EQ(board.fired[0] + board.fired[1] + board.fired[2], 0);
}

TEST(Taps, WhereButtonsOverlapTheOneDrawnLastWins) {
  TapBoard board;
  board.Paint();
  EXPECT_TRUE(board.rig.Hud().Tap({200, 110}, {210, 115}));
  EXPECT_EQ(board.fired[0], 0);
  EXPECT_EQ(board.fired[1], 1);
}

TEST(Taps, ADisabledButtonIsDrawnButNeitherTapsNorCountsAsAButton) {
  TapBoard board;
  board.Paint(false);
  // Three buttons are drawn but only the two enabled ones leave a target, which is why the lookups
  // below find nothing inside Uit.
  EXPECT_EQ(board.rig.Hud().Targets().size(), 2u);
  EXPECT_FALSE(board.rig.Hud().HasButton({150, 220}));
  EXPECT_FALSE(board.rig.Hud().Tap({150, 220}, {150, 220}));
  EXPECT_EQ(board.fired[2], 0);
  EXPECT_NE(board.rig.drawing->FindText("Uit"), nullptr);
}

TEST(Taps, EdgesCountLeftAndTopInRightAndBottomOut) {
  TapBoard board;
  board.Paint();
  // Uit runs from (100, 200) to (220, 240). Its first corner belongs to it, while x = 100 + 120 =
  // 220 and y = 200 + 40 = 240 are already outside, so two buttons that merely touch share no
  // point.
  EXPECT_TRUE(board.rig.Hud().HasButton({100, 200}));
  EXPECT_FALSE(board.rig.Hud().HasButton({220, 220}));
  EXPECT_FALSE(board.rig.Hud().HasButton({150, 240}));
}

// A button that changes the screen (clears the targets), as opening a panel does.
TEST(Taps, ATapRightAfterOneThatChangedTheScreenIsIgnored) {
  ShiftRig rig;
  GarageShift& shift = rig.Start();
  rig.EnterPlay();
  int opened = 0;
  auto paint = [&] {
    rig.Hud().Clear();
    struct Open {
      GarageShift* s;
      int* n;
    };
    const Open o{&shift, &opened};
    rig.Hud().Button("Open", 10, 10, 100, 40, GarageHud::Act([o] {
                       ++*o.n;
                       o.s->Show(ShiftPanel::Season);
                     }),
                     true, true);
  };
  paint();
  ASSERT_TRUE(rig.Hud().Tap({20, 20}, {20, 20}));
  EXPECT_EQ(shift.Panel, ShiftPanel::Season);
  EXPECT_TRUE(rig.Hud().Targets().empty());

  rig.clock.Advance(0.3);
  // The button is painted again so that the refusal below comes from the waiting time and not from
  // a missing target.
  paint();
  EXPECT_FALSE(rig.Hud().Tap({20, 20}, {20, 20}));
  EXPECT_EQ(opened, 1);

  rig.clock.Advance(0.1);  // 0.4 s after the first tap
  paint();
  // The refused tap did not restart the wait: only 0.1 s has passed since it, yet this one fires.
  // The wait runs from the tap that changed the screen, and is over by 0.4 s.
  EXPECT_TRUE(rig.Hud().Tap({20, 20}, {20, 20}));
  EXPECT_EQ(opened, 2);
}

// A button whose action puts another in its place: the same place and name,
// another label (as a draft invoice's button turns into its send button).
TEST(Taps, AButtonReplacedInPlaceIgnoresASecondTapSoonAfter) {
  ShiftRig rig;
  rig.Start();
  rig.EnterPlay();
  struct Sheet {
    int drafted = 0, sent = 0;
  } sheet;
  auto paint = [&] {
    rig.Hud().Clear();
    Sheet* s = &sheet;
    const bool draft = sheet.drafted > 0;
    rig.Hud().Button(draft ? "Factuur versturen" : "Conceptfactuur maken", 10, 10, 200, 40,
                     draft ? GarageHud::Act([s] { ++s->sent; }) : GarageHud::Act([s] { ++s->drafted; }), true, true,
                     std::nullopt, Numbered(Control::Row, 272));
  };
  paint();
  ASSERT_TRUE(rig.Hud().Tap({20, 20}, {20, 20}));
  paint();
  rig.clock.Advance(0.1);
  EXPECT_FALSE(rig.Hud().Tap({20, 20}, {20, 20}));
  EXPECT_EQ(sheet.sent, 0);
  rig.clock.Advance(0.3);
  EXPECT_TRUE(rig.Hud().Tap({20, 20}, {20, 20}));
  EXPECT_EQ(sheet.drafted, 1);
  EXPECT_EQ(sheet.sent, 1);
}

TEST(Taps, AnotherButtonRightAfterOneThatActedIsIgnoredTheSameOneIsNot) {
  TapBoard board;
  board.Paint();
  ASSERT_TRUE(board.rig.Hud().Tap({110, 110}, {110, 110}));
  board.rig.clock.Advance(0.1);
  EXPECT_FALSE(board.rig.Hud().Tap({110, 210}, {110, 210}));
  EXPECT_EQ(board.fired[2], 0);
  EXPECT_TRUE(board.rig.Hud().Tap({110, 110}, {110, 110}));
  EXPECT_EQ(board.fired[0], 2);
  board.rig.clock.Advance(0.4);
  EXPECT_TRUE(board.rig.Hud().Tap({110, 210}, {110, 210}));
  EXPECT_EQ(board.fired[2], 1);
}

TEST(Taps, TapsThatLeaveTheScreenAsItIsMayFollowQuickly) {
  TapBoard board;
  board.Paint();
  EXPECT_TRUE(board.rig.Hud().Tap({110, 110}, {110, 110}));
  board.rig.clock.Advance(0.05);
  // The action only counts and leaves the targets alone, so no repaint is needed and 0.05 s
  // between the taps is enough.
  EXPECT_TRUE(board.rig.Hud().Tap({110, 110}, {110, 110}));
  EXPECT_EQ(board.fired[0], 2);
}

// ---- The controller's pointers turn into taps ----------------------------------------------

TEST(Pointers, AClickDraggedOffItsButtonFiresNothing) {
  TapBoard board;
  board.Paint();
  // y 170 lies in the gap between Links, which ends at 140, and Uit, which begins at 200, so the
  // release lands on no button.
  board.rig.ClickFromTo({110, 110}, {110, 170});
  EXPECT_EQ(board.fired[0], 0);
  board.Paint();
  board.rig.Click({110, 110});
  EXPECT_EQ(board.fired[0], 1);
}

TEST(Pointers, AFingerCancelledByTheSystemFiresNothing) {
  TapBoard board;
  board.Paint();
  GarageShift& shift = *board.rig.shift;
  const glm::vec2 at = board.rig.Pixels({110, 110});
  board.rig.input.FingerDown(5, at);
  board.rig.Frame();
  EXPECT_EQ(shift.TapFinger(), 5);
  // False marks the release as cancelled. The point is still inside Links, so it is this flag and
  // not the position that keeps the button from firing.
  shift.Release(5, {110, 110}, false);
  EXPECT_EQ(shift.TapFinger(), -1);
  EXPECT_EQ(board.fired[0], 0);
}

TEST(Pointers, AFingerTapFiresTheButtonUnderIt) {
  TapBoard board;
  board.Paint();
  const glm::vec2 at = board.rig.Pixels({110, 110});
  board.rig.input.FingerDown(3, at);
  board.rig.Frame();
  board.rig.input.FingerUp(3, at);
  board.rig.Frame();
  EXPECT_EQ(board.fired[0], 1);
}

// ---- Primitives ---------------------------------------------------------------------------

TEST(TextStyles, OneStylePerSizeWeightAndAnchorMadeOnce) {
  ShiftRig rig;
  rig.Start();
  GarageHud& hud = rig.Hud();
  const std::size_t before = hud.StyleCount();
  hud.Text("Dag 1", 0, 0, 100, 20, 13, GarageHud::Cream, true, engine::Anchor::MiddleLeft);
  hud.Text("Dag 2", 0, 0, 100, 20, 13, GarageHud::Gold, true, engine::Anchor::MiddleLeft);
  EXPECT_EQ(hud.StyleCount(), before + 1);
  hud.Text("Dag 3", 0, 0, 100, 20, 13, GarageHud::Gold, false, engine::Anchor::MiddleLeft);
  hud.Text("Dag 4", 0, 0, 100, 20, 14, GarageHud::Gold, true, engine::Anchor::MiddleLeft);
  hud.Text("Dag 5", 0, 0, 100, 20, 13, GarageHud::Gold, true, engine::Anchor::MiddleCenter);
  // Each of the last three calls changes one thing, the weight, the size or the anchor, and so
  // adds one style: 1 + 3 = 4.
  EXPECT_EQ(hud.StyleCount(), before + 4);

  // The colour is the call's, the rest the style's.
  const HudOp* last = rig.drawing->FindText("Dag 2");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->color, GarageHud::Gold);
  EXPECT_TRUE(last->style.wordWrap);
  EXPECT_TRUE(last->style.clip);
  EXPECT_EQ(last->style.fontSize, 13);
}

TEST(TextStyles, KeyIsAnchorPlus32TimesSizePlus16ForBold) {
  // This comes to 3 + 416 + 16 = 435. As long as the anchor stays below 16, anchor and bold
  // together stay below the 32 that one step of size adds, so different styles get different keys.
  EXPECT_EQ(GarageHud::StyleKey(13, true, engine::Anchor::MiddleLeft), 3 + 32 * 13 + 16);
  EXPECT_EQ(GarageHud::StyleKey(43, false, engine::Anchor::LowerRight), 8 + 32 * 43);
}

TEST(Buttons, PrimaryAmberPlainControlDisabledMutedAndTheirInks) {
  ShiftRig rig;
  rig.Start();
  GarageHud& hud = rig.Hud();
  rig.drawing->ops.clear();
  hud.Button("Ja", 0, 0, 80, 39, {}, true, true);
  hud.Button("Nee", 0, 50, 120, 39, {}, true, false, Glyph::Back);
  hud.Button("", 0, 100, 48, 36, {}, false, false, Glyph::Arrow);
  std::vector<const HudOp*> surfaces, texts, icons;
  for (const HudOp& op : rig.drawing->ops) {
    if (op.kind == HudOp::SurfaceOp) surfaces.push_back(&op);
    if (op.kind == HudOp::TextOp) texts.push_back(&op);
    if (op.kind == HudOp::IconOp) icons.push_back(&op);
  }
  ASSERT_EQ(surfaces.size(), 3u);
  EXPECT_EQ(surfaces[0]->finish, Finish::Amber);
  EXPECT_EQ(surfaces[1]->finish, Finish::Control);
  EXPECT_EQ(surfaces[2]->finish, Finish::Muted);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->color, GarageHud::Ink);
  EXPECT_EQ(texts[0]->style.fontSize, 13);  // narrower than 90 units
  EXPECT_EQ(texts[1]->color, GarageHud::Cream);
  EXPECT_EQ(texts[1]->style.fontSize, 15);
  EXPECT_FLOAT_EQ(texts[1]->rect.x, 29.0f);  // room for the icon
  ASSERT_EQ(icons.size(), 2u);
  // The icon covers 13 to 29, so the label above starts exactly where it ends.
  EXPECT_FLOAT_EQ(icons[0]->rect.x, 13.0f);
  EXPECT_FLOAT_EQ(icons[0]->rect.w, 16.0f);
  EXPECT_FLOAT_EQ(icons[1]->rect.w, 19.0f);  // alone on its button: larger and centred
  EXPECT_FLOAT_EQ(icons[1]->rect.x, (48.0f - 19.0f) / 2.0f);
  // Only the disabled button is left out; an empty action does not keep a button from becoming a
  // target.
  EXPECT_EQ(hud.Targets().size(), 2u);
}

TEST(Widgets, StatTabAndTheRefusalLine) {
  ShiftRig rig;
  GarageShift& shift = rig.Start();
  GarageHud& hud = rig.Hud();
  hud.Clear();
  rig.drawing->ops.clear();
  hud.Stat(10, 20, 150, "KAS", "€ 1.450");
  hud.Tab("Post", 10, 100, 90, {}, true);
  hud.Tab("Klanten", 100, 100, 90, {}, false);
  const HudOp* value = rig.drawing->FindText("€ 1.450");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->style.fontSize, 18);
  EXPECT_EQ(rig.drawing->FindText("Post")->color, GarageHud::Ink);
  EXPECT_EQ(rig.drawing->FindText("Klanten")->color, GarageHud::Cream);
  EXPECT_EQ(rig.drawing->Count(HudOp::SurfaceOp), 2);  // the stat and the chosen tab
  ASSERT_EQ(hud.Targets().size(), 2u);
  // The tab is placed at y 100, but its target begins 3 units higher and, at 40 high, ends at 137.
  EXPECT_EQ(hud.Targets()[0].rect, (engine::Rect{10, 97, 90, 40}));

  ASSERT_FALSE(shift.State.Jobs.empty());
  shift.State.ClockPaused = true;
  // The stopped clock is reported first; with the clock running, the season's own answer comes
  // through unchanged.
  EXPECT_EQ(hud.BookingBlock(shift.State.Jobs.front().get()), "Hervat de klok om te boeken.");
  shift.State.ClockPaused = false;
  EXPECT_EQ(hud.BookingBlock(shift.State.Jobs.front().get()), shift.State.Block(shift.State.Jobs.front().get()));
}

TEST(Tables, LauncherAppsAndTitles) {
  EXPECT_EQ(GarageHud::names[5], "Instellingen");
  EXPECT_EQ(GarageHud::shortcuts[2], App::Rental);
  EXPECT_EQ(GarageHud::symbols[3], Glyph::Bank);
  EXPECT_EQ(GarageHud::iconColors[0], engine::Color::FromBytes(29, 125, 214));
  EXPECT_EQ(GarageHud::appTitles[static_cast<int>(App::Home)], "");
  EXPECT_EQ(GarageHud::appTitles[static_cast<int>(App::Business)], "Bedrijf");
  EXPECT_EQ(GarageHud::tests[1], "Test lichtstanden");
  EXPECT_EQ(GarageHud::damaged[2], "De hoeksluiting is verbogen. Het podiumdeel wiebelt.");
}

}  // namespace
}  // namespace lomberhal::testing

namespace lomberhal::testing {
namespace {

TEST(NoticeBanner, PanelsShowTheNoticeWhileItLastsAndASaveProblemAlways) {
  ShiftRig rig;
  GarageShift& shift = rig.Start();
  rig.EnterPlay();
  shift.Tell("Bus geladen.");
  rig.Paint();
  // The street shows it once, in its own hint bar, not in the banner.
  int shown = 0;
  // Every match is counted, because FindText alone would not reveal a second copy of the line.
  for (const HudOp& op : rig.drawing->ops) shown += op.kind == HudOp::TextOp && op.text == "Bus geladen.";
  EXPECT_EQ(shown, 1);
  ASSERT_NE(rig.drawing->FindText("Bus geladen."), nullptr);
  EXPECT_FLOAT_EQ(rig.drawing->FindText("Bus geladen.")->rect.x, 41.0f);

  shift.Show(ShiftPanel::Season);
  rig.Paint();
  const HudOp* line = rig.drawing->FindText("Bus geladen.");
  ASSERT_NE(line, nullptr);
  // Centred at the top, at most 452 units wide: (640 − 452) / 2 + 34.
  EXPECT_FLOAT_EQ(line->rect.x, 94.0f + 34.0f);
  EXPECT_EQ(line->style.fontSize, 12);

  rig.clock.Advance(3.5);
  rig.Paint();
  EXPECT_EQ(rig.drawing->FindText("Bus geladen."), nullptr);

  // The notice is given again so that the two lines compete: the save problem hides a notice that
  // is still running.
  shift.Tell("Bus geladen.");
  shift.SaveWarning = "Je apparaat kon de voortgang niet opslaan.";
  rig.Paint();
  EXPECT_NE(rig.drawing->FindText(shift.SaveWarning), nullptr);
  EXPECT_EQ(rig.drawing->FindText("Bus geladen."), nullptr);

  // The phone shows the save problem, and the notice too once the problem
  // is gone: a refusal on the phone is seen there, over the phone's frame.
  shift.Show(ShiftPanel::Phone);
  rig.Paint();
  EXPECT_NE(rig.drawing->FindText(shift.SaveWarning), nullptr);
  shift.SaveWarning.clear();
  rig.Paint();
  const auto& ops = rig.drawing->ops;
  const auto notice = std::find_if(ops.begin(), ops.end(), [](const HudOp& op) {
    return op.kind == HudOp::TextOp && op.text == "Bus geladen.";
  });
  ASSERT_NE(notice, ops.end());
  const auto frame = std::find_if(ops.begin(), ops.end(), [&](const HudOp& op) {
    return op.kind == HudOp::PictureOp && op.picture == &rig.drawing->frame;
  });
  ASSERT_NE(frame, ops.end());
  // Ops are recorded in painting order, so the larger index means that the notice lies on top of
  // the frame.
  EXPECT_GT(notice - ops.begin(), frame - ops.begin());
  rig.clock.Advance(3.5);
  rig.Paint();
  EXPECT_EQ(rig.drawing->FindText("Bus geladen."), nullptr);
}

TEST(Paint, PaintsInCanvasUnitsAndPutsTheTransformBack) {
  ShiftRig rig(1080, 2400);
  rig.screen.OverrideSafeArea({0, 40, 1080, 2280});
  rig.Start();
  // This differs from the canvas's own transform, so leaving that one in place after painting
  // would be noticed.
  rig.drawing->transform = {glm::vec2(3, 4), glm::vec2(1, 1)};
  rig.Paint();
  ASSERT_FALSE(rig.drawing->ops.empty());
  for (const HudOp& op : rig.drawing->ops)
    EXPECT_EQ(op.transform, (engine::GuiTransform{glm::vec2(0, 80), glm::vec2(2.7f, 2.7f)}));
  EXPECT_EQ(rig.drawing->transform, (engine::GuiTransform{glm::vec2(3, 4), glm::vec2(1, 1)}));
}

// ---- Text size -------------------------------------------------------------------

TEST(TextSize, TheTypeTakesWhatTheCanvasDoesNot) {
  EXPECT_FLOAT_EQ(TypeGrowth(100, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(TypeGrowth(125, 1.0f), 1.25f);
  EXPECT_FLOAT_EQ(TypeGrowth(150, 1.25f), 1.2f);  // the wide street's canvas took 125 %
  EXPECT_FLOAT_EQ(TypeGrowth(125, 1.25f), 1.0f);
  EXPECT_FLOAT_EQ(TypeGrowth(999, 1.0f), 1.5f);   // a hostile value is held to the largest size
  EXPECT_FLOAT_EQ(TypeGrowth(150, 0.0f), 1.5f);
}

// With the recording's measure (half a size a letter, lines of 1.2 sizes,
// wrapped anywhere) at 150 % on a tall screen.
struct GrowCase {
  const char* text;
  float width, height;
  int plain, shown;
};

class TextGrowth : public ::testing::TestWithParam<GrowCase> {};

TEST_P(TextGrowth, ATextGrowsAsFarAsItKeepsToItsBox) {
  const GrowCase& c = GetParam();
  ShiftRig rig(720, 1280);
  PlayerSettings settings;
  settings.TextSize = 150;
  WritePlayerSettings(rig.preferences, settings);
  rig.Start();
  GarageHud& hud = rig.Hud();
  ASSERT_FLOAT_EQ(hud.TypeScale(), 1.5f);
  rig.drawing->ops.clear();
  hud.Text(c.text, 0, 0, c.width, c.height, c.plain, GarageHud::Cream, true, engine::Anchor::MiddleLeft);
  const HudOp* op = rig.drawing->FindText(c.text);
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->style.fontSize, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextGrowth,
    ::testing::Values(
        GrowCase{"abcd", 100, 40, 10, 15},                  // room: the whole growth
        GrowCase{"abcdefghij", 60, 40, 10, 11},             // a line stays one line, as large as it fits
        GrowCase{"abcdefghijklmnopqrst", 60, 60, 10, 15},   // a paragraph takes a third line
        GrowCase{"abcdefghijklmnopqrst", 60, 25, 10, 10},   // ... but not past its box
        GrowCase{"abcdefghij", 20, 10, 10, 10}));           // too long already: left as it was

}  // namespace
}  // namespace lomberhal::testing
