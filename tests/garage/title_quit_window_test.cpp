// The title screen of a desktop window ends the game: Escape on the title,
// or the title card's "Stoppen". In play Escape keeps its own meaning.
#include <gtest/gtest.h>

#include "common/temp_folder.h"
#include "engine/runtime.h"
#include "garage/world/garage_binding.h"
#include "garage_window.h"

namespace lomberhal::testing {
namespace {

// Each pass takes a fresh folder and window, because the pass before leaves its engine quit and
// could not show a second way out.
TEST(TitleQuitWindow, EscapeOrStoppenOnTheTitleEndsTheDesktopGame) {
  for (const bool byKey : {true, false}) {
    TempFolder data;
    GarageWindow window(data.Path(), 1280, 800, engine::kFakeUtcStart, BuildGarage);
    ASSERT_TRUE(window.shift->OnTitle());
    ASSERT_TRUE(window.shift->CanQuit());
    const GarageHud::Target* stop = window.shift->Hud()->FindControl(Labelled("Stoppen"));
    ASSERT_NE(stop, nullptr);
    // Read before any input, so a quit seen below can only come from the key or the click.
    EXPECT_FALSE(window.run->Engine().HasQuit());
    if (byKey) {
      window.run->PressKey(engine::Key::Escape);
    } else {
      // The target's rectangle is in the HUD's own units, so its centre goes through Pixel to
      // become the window position that Click takes.
      const glm::vec2 at = window.Pixel({stop->rect.x + stop->rect.w / 2, stop->rect.y + stop->rect.h / 2});
      window.run->Click(at.x, at.y);
    }
    window.run->Frames(2);
    EXPECT_TRUE(window.run->Engine().HasQuit()) << (byKey ? "Escape" : "Stoppen");
  }
}

TEST(TitleQuitWindow, InPlayEscapeOpensThePhoneAndTheGameGoesOn) {
  TempFolder data;
  GarageWindow window(data.Path(), 1280, 800, engine::kFakeUtcStart, BuildGarage);
  const glm::vec2 play = window.PlayButton();
  window.run->Click(play.x, play.y);
  window.run->Wait(0.5);
  // Must hold before the key goes down: on the title the same Escape would end the game.
  ASSERT_FALSE(window.shift->OnTitle());
  window.run->PressKey(engine::Key::Escape);
  window.run->Frames(2);
  EXPECT_FALSE(window.run->Engine().HasQuit());
  EXPECT_EQ(window.shift->Panel, ShiftPanel::Phone);
}

}  // namespace
}  // namespace lomberhal::testing
