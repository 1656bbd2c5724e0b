// The game's own pictures and sounds in assets/: the resource loader finds
// each by the name the front-ends ask for, and each has the shape its use
// relies on (the phone's bezel lets its screen through, the gear strip holds
// three square cells, the test sounds are mono clips a listener can tell apart).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/headless.h"
#include "engine/resources.h"

namespace lomberhal::engine {
namespace {

class GameAssets : public ::testing::Test {
 protected:
  GameAssets()
      : run([] {
          HeadlessOptions options{64, 48};
          options.paths.assetsDir = LOMBERHAL_ASSETS_DIR;
          return options;
        }()) {}
  Resources& Assets() { return run.Engine().GetResources(); }
  Headless run;
};

TEST_F(GameAssets, EveryPictureIsFoundByName) {
  struct Case {
    const char* name;
    double aspect;  // width ÷ height, 0 when any will do
  };
  const Case cases[] = {
      {"Depot", 0},
      {"Festival", 0},
      {"BackstageWallpaper", 0},
      {"HandsetFrame", 342.0 / 692.0},  // the upright phone, stretched over it
      {"InspectionGear", 3.0},          // three square cells side by side
      {"TitleWorkshop", 1.5},           // the title screen's picture rectangle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Texture& picture = Assets().Picture(c.name);
    ASSERT_TRUE(picture);
    EXPECT_GE(std::min(picture.Width(), picture.Height()), 128);
    if (c.aspect > 0) {
      EXPECT_NEAR(static_cast<double>(picture.Width()) / picture.Height(), c.aspect, 0.005);
    }
  }
  EXPECT_FALSE(Assets().Picture("Handsetframe"));  // names are exact
}

// The bezel is drawn over the phone's screen: the screen must show through it.
TEST_F(GameAssets, TheHandsetFrameLetsItsScreenThrough) {
  const std::string path = std::string(LOMBERHAL_ASSETS_DIR) + "/HandsetFrame.png";
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(s, nullptr);
  auto alpha = [&](double fx, double fy) {
    const int x = std::clamp(static_cast<int>(fx * s->w), 0, s->w - 1);
    const int y = std::clamp(static_cast<int>(fy * s->h), 0, s->h - 1);
    return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3];
  };
  // The middle of every edge is solid bezel.
  EXPECT_EQ(alpha(0.012, 0.75), 255);
  EXPECT_EQ(alpha(0.988, 0.75), 255);
  EXPECT_EQ(alpha(0.5, 0.006), 255);
  EXPECT_EQ(alpha(0.5, 0.994), 255);
  // Across the display, away from its rounded corners and the camera, at
  // least two thirds of the screen shows; its middle shows untouched.
  int covered = 0;
  for (double fy = 0.1; fy <= 0.9; fy += 0.02)
    for (double fx = 0.06; fx <= 0.94; fx += 0.02) covered += alpha(fx, fy) > 85;
  EXPECT_EQ(covered, 0);
  EXPECT_EQ(alpha(0.5, 0.5), 0);
  SDL_FreeSurface(s);
}

// The counter plays "TestSpeaker" or "TestSluiting" followed by "Goed" or "Defect".
TEST_F(GameAssets, EveryTestSoundIsFoundAndTheFaultIsAudible) {
  auto roughness = [](const AudioClip& clip, double from, double to) {
    // The mean step between samples: crackle and rattle make it larger.
    const auto a = static_cast<std::size_t>(from * clip.frequency),
               b = static_cast<std::size_t>(to * clip.frequency);
    double sum = 0;
    for (std::size_t i = a + 1; i < b && i < clip.samples.size(); ++i)
      sum += std::abs(clip.samples[i] - clip.samples[i - 1]);
    return sum / static_cast<double>(b - a);
  };
  for (const char* kind : {"TestSpeaker", "TestSluiting"}) {
    ClipHandle good = Assets().Sound(std::string(kind) + "Goed");
    ClipHandle bad = Assets().Sound(std::string(kind) + "Defect");
    for (const ClipHandle& clip : {good, bad}) {
      ASSERT_NE(clip, nullptr) << kind;
      SCOPED_TRACE(clip->name);
      EXPECT_EQ(clip->channels, 1);
      EXPECT_GE(clip->frequency, 22050);
      const double seconds = static_cast<double>(clip->Frames()) / clip->frequency;
      EXPECT_GT(seconds, 0.3);
      EXPECT_LT(seconds, 2.0);  // the panel animates a test for 1.2 s
      float peak = 0;
      for (float v : clip->samples) peak = std::max(peak, std::abs(v));
      EXPECT_GT(peak, 0.3f);
      EXPECT_LE(peak, 1.0f);
    }
    // The torn woofer crackles on the low tone; the bent lock rattles after its click.
    const double from = std::string(kind) == "TestSpeaker" ? 0.1 : 0.35, to = from + 0.45;
    EXPECT_GT(roughness(*bad, from, to), 2 * roughness(*good, from, to)) << kind;
  }
}

}  // namespace
}  // namespace lomberhal::engine
