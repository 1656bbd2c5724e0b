// The desk host in an offscreen window: letter-boxing, the press and release
// rule, Escape, the colours on screen at fixed points, the click sound, and
// the season file behind it (saving, a second copy, damaged files, restarts).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "desk_window.h"

namespace lomberhal::testing {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DeskHost, EnsureDeskMakesOneHostOnlyWhenTheSceneHasNoFrontEnd) {
  TempFolder data;
  StoreSeason(data.Path(), Season::New(77));
  DeskWindow desk(data.Path());
  ASSERT_NE(desk.host, nullptr);
  EXPECT_NE(desk.run->GetScene().Find("Verhuurcentrale"), nullptr);
  EXPECT_EQ(DepotGame::EnsureDesk(desk.run->GetScene()), nullptr);  // already there
  EXPECT_EQ(desk.run->Engine().TargetFrameRate(), 45);
  EXPECT_FALSE(desk.run->Engine().Vsync());
  EXPECT_EQ(desk.Game().Seed, 77);  // the stored season, not a new one

  engine::Scene other;
  other.Create("Garage")->Add<engine::AudioListener>();
  auto garage = [](const engine::Component& c) { return dynamic_cast<const engine::AudioListener*>(&c); };
  EXPECT_EQ(DepotGame::EnsureDesk(other, garage), nullptr);
  EXPECT_EQ(other.Objects().size(), 1u);
}

TEST(DeskHost, ClickClipIsAShortDecayingTone) {
  const auto clip = DepotGame::MakeClick();
  EXPECT_EQ(clip->name, "Flightcase sluiting");
  EXPECT_EQ(clip->samples.size(), 1440u);
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->frequency, 24000);
  EXPECT_EQ(clip->samples[0], 0.0f);
  EXPECT_FLOAT_EQ(clip->samples[10], static_cast<float>(std::sin(2.08) * std::exp(-10.0 / 145) * 0.12));
  float peak = 0;
  for (const float s : clip->samples) peak = std::max(peak, std::abs(s));
  EXPECT_LT(peak, 0.12f);
  EXPECT_GT(peak, 0.1f);
  EXPECT_LT(std::abs(clip->samples.back()), 0.0001f);
}

struct Letterbox {
  int width, height;
  float scale, ox, oy;
};

class DeskScaling : public ::testing::TestWithParam<Letterbox> {};

TEST_P(DeskScaling, CanvasIsScaledAndCentredAndClicksLandWhereTheyAreShown) {
  const Letterbox l = GetParam();
  TempFolder data;
  StoreSeason(data.Path(), Season::New(5));
  DeskWindow desk(data.Path(), l.width, l.height);
  EXPECT_FLOAT_EQ(desk.scale, l.scale);
  EXPECT_FLOAT_EQ(desk.ox, l.ox);
  EXPECT_FLOAT_EQ(desk.oy, l.oy);
  const std::string name = "scale-" + std::to_string(l.width) + "x" + std::to_string(l.height);
  desk.Screenshot(name);

  // The page starts exactly at the canvas edge; outside it the camera's clear colour.
  if (l.ox >= 2) {
    EXPECT_EQ(desk.WindowColor(l.ox - 2, l.oy + 300 * l.scale), "102422");
    EXPECT_EQ(desk.WindowColor(l.ox + 2, l.oy + 300 * l.scale), "F5F3EB");
    EXPECT_EQ(desk.WindowColor(l.ox + 1280 * l.scale + 1, l.oy + 300 * l.scale), "102422");
  }
  if (l.oy >= 2) {
    EXPECT_EQ(desk.WindowColor(500, l.oy - 2), "102422");
    EXPECT_EQ(desk.WindowColor(5, l.oy + 100 * l.scale), "F5F3EB");
  }
  // The header band ends at canvas row 76, the picture's background starts at 26.
  EXPECT_EQ(desk.ColorAt(300, 74), "102422");
  EXPECT_EQ(desk.ColorAt(300, 79), "F5F3EB");
  EXPECT_EQ(desk.ColorAt(24, 400), "F5F3EB");
  EXPECT_NE(desk.ColorAt(30, 590), "F5F3EB");

  desk.Click(190, 760);  // the "Materieel" tab
  EXPECT_EQ(desk.Board().Tab(), 1);
  EXPECT_EQ(desk.ColorAt(150, 745), "285C55");
  desk.Screenshot(name + "-materieel");
}

INSTANTIATE_TEST_SUITE_P(Windows, DeskScaling,
                         ::testing::Values(Letterbox{1280, 800, 1.0f, 0.0f, 0.0f},
                                           Letterbox{1920, 1080, 1.35f, 96.0f, 0.0f},
                                           Letterbox{1000, 800, 0.78125f, 0.0f, 87.5f}));

class DeskInput : public ::testing::Test {
 protected:
  DeskInput() : data(), desk((StoreSeason(data.Path(), Season::New(11)), data.Path())) {}
  TempFolder data;
  DeskWindow desk;
};

TEST_F(DeskInput, AReleaseIsAClickOnlyNearItsOwnPress) {
  auto& run = *desk.run;
  // 12 units apart: no click.
  run.Press(desk.WindowX(150), desk.WindowY(760));
  run.Release(desk.WindowX(162), desk.WindowY(760));
  run.Frames(1);
  EXPECT_EQ(desk.Board().Tab(), 0);
  // 9 units apart: a click where the button was released.
  run.Press(desk.WindowX(150), desk.WindowY(760));
  run.Release(desk.WindowX(159), desk.WindowY(760));
  run.Frames(1);
  EXPECT_EQ(desk.Board().Tab(), 1);
  // A release without a press in the window clicks nothing.
  run.Release(desk.WindowX(300), desk.WindowY(760));
  run.Frames(1);
  EXPECT_EQ(desk.Board().Tab(), 1);
  // The right button never clicks.
  run.Press(desk.WindowX(300), desk.WindowY(760), engine::MouseButton::Right);
  run.Release(desk.WindowX(300), desk.WindowY(760), engine::MouseButton::Right);
  run.Frames(1);
  EXPECT_EQ(desk.Board().Tab(), 1);
  // Escape goes to the board on its own, with no click after it.
  run.PressKey(engine::Key::Escape);
  EXPECT_EQ(desk.Board().Tab(), 0);
}

TEST_F(DeskInput, AWindowWithoutHeightHandlesNoInput) {
  desk.Click(190, 760);
  ASSERT_EQ(desk.Board().Tab(), 1);
  desk.run->Engine().GetScreen().SetSize(1280, 0);
  engine::GuiEvent escape;
  escape.type = engine::GuiEventType::KeyDown;
  escape.key = engine::Key::Escape;
  desk.host->OnGui(escape);
  EXPECT_EQ(escape.type, engine::GuiEventType::KeyDown);  // not consumed
  EXPECT_EQ(desk.Board().Tab(), 1);
  engine::GuiEvent press;
  press.type = engine::GuiEventType::MouseDown;
  press.mousePosition = {26, 760};
  engine::GuiEvent release = press;
  release.type = engine::GuiEventType::MouseUp;
  desk.host->OnGui(press);
  desk.host->OnGui(release);
  EXPECT_EQ(release.type, engine::GuiEventType::MouseUp);
  EXPECT_EQ(desk.Board().Tab(), 1);
}

TEST_F(DeskInput, ScreenShowsHoverAndDisabledColours) {
  EXPECT_EQ(desk.ColorAt(1040, 745), "FFC24A");  // the day-end button
  desk.Hover(1100, 760);
  EXPECT_EQ(desk.ColorAt(1040, 745), "FFD478");
  desk.Hover(190, 760);
  EXPECT_EQ(desk.ColorAt(150, 745), "285C55");  // a hovered tab fills teal
  EXPECT_EQ(desk.ColorAt(250 + 5, 745), "102422");
  desk.Click(190, 760);
  desk.Hover(600, 232);
  EXPECT_EQ(desk.ColorAt(560, 215), "E6EADF");  // repair without broken pieces: disabled
  EXPECT_EQ(desk.ColorAt(380, 215), "182D2C");  // buy: enabled, not hovered
  desk.Hover(400, 232);
  EXPECT_EQ(desk.ColorAt(380, 215), "285C55");
}

TEST(DeskStore, EveryChangeIsSavedAndTheSeasonSurvivesARestart) {
  TempFolder data;
  StoreSeason(data.Path(), Season::New(2024));
  Season played;
  {
    DeskWindow desk(data.Path());
    desk.Click(1038, 667);  // take the first request
    ASSERT_EQ(desk.Game().Jobs[0]->Stage, Stage::Booked);
    played = desk.Game();
    // Saved at once: what is on disk is what is on the board.
    SeasonStore reader(data.Path() / "reader");
    const auto onDisk = reader.Read(data.Path() / "seizoen.xml");
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_TRUE(Identical(*onDisk, played));
    desk.run->Quit();
  }
  DeskWindow again(data.Path());
  EXPECT_TRUE(Identical(again.Game(), played));
  EXPECT_EQ(again.Board().SaveError, "");
}

TEST(DeskStore, ASecondCopyShowsTheLockMessageAndNeverWrites) {
  TempFolder data;
  StoreSeason(data.Path(), Season::New(99));
  SeasonStore first(data.Path());  // the copy that is already running
  const std::string before = ReadAll(data.Path() / "seizoen.xml");
  DeskWindow second(data.Path());
  EXPECT_EQ(second.Board().SaveError, "Opslaan niet beschikbaar. Controleer of het spel al openstaat.");
  second.Click(1038, 667);
  ASSERT_EQ(second.Game().Jobs[0]->Stage, Stage::Booked);  // play goes on
  second.Screenshot("second-copy");
  EXPECT_EQ(ReadAll(data.Path() / "seizoen.xml"), before);
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "seizoen.xml.bak"));
  EXPECT_EQ(second.Board().SaveError, "Opslaan niet beschikbaar. Controleer of het spel al openstaat.");
}

TEST(DeskStore, ADamagedSeasonPlaysOnFromItsBackup) {
  TempFolder data;
  Season older = Season::New(1);
  older.Day = 3;
  Season newer = Season::New(1);
  newer.Day = 5;
  {
    SeasonStore store(data.Path());
    store.Save(older);
    store.Save(newer);  // older becomes the backup
  }
  std::ofstream(data.Path() / "seizoen.xml", std::ios::trunc) << "<Season><Day>5</Da";
  DeskWindow desk(data.Path());
  EXPECT_EQ(desk.Game().Day, 3);
  EXPECT_EQ(desk.Board().SaveError, "");
  desk.Click(190, 760);
  desk.Click(400, 232);  // buy a PA speaker: saved
  ASSERT_EQ(desk.Game().Stock[0], 3);
  SeasonStore reader(data.Path() / "reader");
  const auto main = reader.Read(data.Path() / "seizoen.xml");
  const auto backup = reader.Read(data.Path() / "seizoen.xml.bak");
  ASSERT_TRUE(main.has_value());
  ASSERT_TRUE(backup.has_value());
  EXPECT_TRUE(Identical(*main, desk.Game()));
  EXPECT_TRUE(Identical(*backup, older));  // the good backup survived the repair
}

TEST(DeskStore, WithBothFilesDamagedANewSeasonStarts) {
  TempFolder data;
  std::ofstream(data.Path() / "seizoen.xml") << "kapot";
  std::ofstream(data.Path() / "seizoen.xml.bak") << "<Season><Version>2</Version></Season>";
  DeskWindow desk(data.Path());
  EXPECT_EQ(desk.Game().Day, 1);
  EXPECT_FALSE(desk.Game().Jobs.empty());
  ASSERT_EQ(desk.Game().Journal.size(), 1u);
  EXPECT_EQ(desk.Game().Journal[0], "D01   De garage is open. Je eerste aanvragen liggen klaar.");
  SeasonStore reader(data.Path() / "reader");
  const auto saved = reader.Read(data.Path() / "seizoen.xml");
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(Identical(*saved, desk.Game()));
}

}  // namespace
}  // namespace lomberhal::testing
