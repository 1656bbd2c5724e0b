// What start-up makes ahead of its first need, in an offscreen window: the
// first frame of play finds its fonts and glass made (start-up drew play's
// view once, unseen), and the title screen's frames make the band's loop,
// a note a frame, so that no frame of play pays for either.
#include <gtest/gtest.h>

#include <cstddef>

#include "engine/fonts.h"
#include "engine/keys.h"
#include "garage/hud/kit/gui_drawing.h"
#include "garage/world/live_music.h"
#include "garage_window.h"
#include "common/temp_folder.h"

namespace lomberhal::testing {
namespace {

struct Made {
  std::size_t fonts = 0, glass = 0;
};
Made MadeSoFar(GarageWindow& w) {
  auto& glass = static_cast<GuiDrawing&>(w.shift->Hud()->Drawing()).Glass();
  return {w.run->Engine().Fonts().OpenedCount(), glass.Owned().size()};
}

TEST(StartUpWindow, TheFirstFrameOfPlayOpensNoFontAndMakesNoGlass) {
  for (const auto build : {BuildStandInGarage, BuildGarage}) {
    TempFolder data;
    GarageWindow w(data.Path(), 1280, 800, engine::kFakeUtcStart, build);
    ASSERT_TRUE(w.shift->OnTitle());
    // Only the title's own buttons are there to tap: "Spelen" is the last.
    const GarageHud::Target* play = w.shift->Hud()->FindControl(Labelled("Spelen"));
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(&w.shift->Hud()->Targets().back(), play);
    EXPECT_EQ(w.shift->Hud()->FindControl(Named(Control::PhoneKey)), nullptr);
    w.run->Frames(30);
    const Made title = MadeSoFar(w);
    w.run->KeyDown(engine::Key::Return);
    w.run->KeyUp(engine::Key::Return);
    ASSERT_FALSE(w.shift->OnTitle());
    ASSERT_NE(w.shift->Hud()->FindControl(Named(Control::PhoneKey)), nullptr) << "the street is shown";
    const Made play1 = MadeSoFar(w);
    EXPECT_EQ(play1.fonts, title.fonts);
    EXPECT_EQ(play1.glass, title.glass);
  }
}

TEST(StartUpWindow, TheTitleScreenMakesTheBandsLoopANoteAFrame) {
  TempFolder data;
  GarageWindow w(data.Path(), 1280, 800);  // two frames
  const BandLoopMaker& loop = w.shift->BandLoopMade();
  EXPECT_EQ(loop.Made(), 2 * BandLoopMaker::SliceSamples);
  w.run->Frames(13);
  EXPECT_FALSE(loop.Whole());
  w.run->Frames(1);
  EXPECT_TRUE(loop.Whole()) << "sixteen notes in sixteen frames";
  EXPECT_TRUE(w.shift->OnTitle());
}

}  // namespace
}  // namespace lomberhal::testing
