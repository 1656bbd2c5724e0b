// The desk's key help, as a player meets it: F1 shows the keys over the board
// (from the game's one table of keys), nothing below reacts while it shows,
// and F1, Escape or "Sluiten" takes it away again.
#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"
#include "desk_window.h"
#include "help/key_help.h"

namespace lomberhal::testing {
namespace {

TEST_F(BoardTest, TheKeyHelpListsTheDesksKeysFromTheGamesTable) {
  desk.ToggleKeyHelp();
  const RecordingSurface& shown = Paint();
  std::array<const help::KeyRow*, 32> rows{};
  const std::size_t count = help::KeysOf(help::KeyView::Desk, rows);
  ASSERT_GE(count, 3u);
  for (std::size_t i = 0; i < count; ++i) {
    EXPECT_NE(shown.FindText(rows[i]->keys), nullptr) << rows[i]->keys;
    EXPECT_NE(shown.FindText(rows[i]->does), nullptr) << rows[i]->does;
  }
  ClickText("Sluiten");
  EXPECT_EQ(desk.Modal(), "");
  EXPECT_EQ(saves, 0);
}

TEST(DeskKeys, F1ShowsTheKeysAndNothingBelowReactsUntilItIsGone) {
  TempFolder data;
  DeskWindow window(data.Path());
  engine::Headless& run = *window.run;
  run.PressKey(engine::Key::F1);
  run.Frames(1);
  EXPECT_EQ(window.Board().Modal(), "keys");
  window.Screenshot("desk-keys");
  window.Click(1142, 761);  // "Dag afsluiten" under the dimmed board
  EXPECT_EQ(window.Board().Modal(), "keys");
  run.PressKey(engine::Key::F1);
  run.Frames(1);
  EXPECT_EQ(window.Board().Modal(), "");

  run.PressKey(engine::Key::F1);
  run.PressKey(engine::Key::Escape);
  run.Frames(1);
  EXPECT_EQ(window.Board().Modal(), "");
  // Alt+Return is full screen, never the board's own Return or a dialog.
  run.KeyDown(engine::Key::Alt);
  run.PressKey(engine::Key::Return);
  run.KeyUp(engine::Key::Alt);
  run.Frames(1);
  EXPECT_EQ(window.Board().Modal(), "");
  EXPECT_TRUE(run.Engine().Fullscreen());
  // Over another dialog F1 leaves that dialog alone.
  window.Click(1142, 761);
  ASSERT_EQ(window.Board().Modal(), "night");
  run.PressKey(engine::Key::F1);
  run.Frames(1);
  EXPECT_EQ(window.Board().Modal(), "night");
}

}  // namespace
}  // namespace lomberhal::testing
