// Two garages started on one data folder: the first plays and saves; the
// second reads the same season, says on its title and in play that it cannot
// save, and never writes the preferences file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "garage_window.h"
#include "shift_rig.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {
namespace {

constexpr const char* kLocked = "Opslaan niet beschikbaar. Controleer of het spel al openstaat.";

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TitleLayout, ASaveProblemTakesTheCheckersLine) {
  ShiftRig rig(1280, 800);
  rig.Start();
  rig.shift->SaveWarning = kLocked;
  rig.Paint();
  const HudOp* line = rig.drawing->FindText(kLocked);
  ASSERT_NE(line, nullptr);
  EXPECT_FLOAT_EQ(line->rect.y, 74.5f + 129.0f);  // where the checker's line stands
  EXPECT_LE(line->style.fontSize, 13);  // made to fit the line's two rows
  EXPECT_GE(line->style.fontSize, 8);
  EXPECT_EQ(rig.drawing->FindText("De garage is klaar."), nullptr);
}

TEST(SecondGarageWindow, TheSecondCopySaysSoOnItsTitleAndInPlayAndNeverWrites) {
  TempFolder data;
  const auto file = data.Path() / "preferences.json";
  {
    FilePreferences earlier(file);
    ASSERT_TRUE(WriteSlot(earlier, SeasonWithCash(2500)));
  }
  GarageWindow first(data.Path(), 1280, 800);
  EXPECT_EQ(first.shift->SaveWarning, "");
  const std::string stored = Bytes(file);

  GarageWindow second(data.Path(), 1280, 800);
  EXPECT_EQ(second.shift->SaveWarning, kLocked);
  EXPECT_EQ(second.shift->State.Cash, 2500);  // it plays the same season
  second.run->Frames(1);
  EXPECT_TRUE(second.run->Screenshot(ShotsFolder() / "second-copy-title.png"));
  second.run->PressKey(engine::Key::Return);
  ASSERT_FALSE(second.shift->OnTitle());
  second.run->FocusLost();  // the moments the game saves
  second.run->FocusGained();
  second.run->Frames(2);
  EXPECT_EQ(second.shift->SaveWarning, kLocked);
  EXPECT_TRUE(second.run->Screenshot(ShotsFolder() / "second-copy-street.png"));
  EXPECT_EQ(Bytes(file), stored);

  // The first copy saves as ever.
  first.run->PressKey(engine::Key::Return);
  first.run->FocusLost();
  EXPECT_EQ(first.shift->SaveWarning, "");
  EXPECT_NE(Bytes(file), stored);
}

}  // namespace
}  // namespace lomberhal::testing
