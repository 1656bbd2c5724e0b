// The desk's drawing surface on the real GUI, checked on the pixels of an
// offscreen frame: colours, alpha, the GUI transform, clipping, pictures
// fitted into their box, and a click pass that draws nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "desk/engine_surface.h"
#include "engine/behaviour.h"
#include "engine/headless.h"

namespace lomberhal::testing {
namespace {

// Draws with a surface of its own in every GUI event.
class Painter : public engine::Behaviour {
 public:
  std::function<void(EngineSurface&, engine::Gui&)> draw;
  std::unique_ptr<EngineSurface> surface;
  void OnCreate() override {
    surface = std::make_unique<EngineSurface>(Engine().GetGui(), Engine().Fonts(), Engine().GetResources());
  }
  void OnGui(engine::GuiEvent& event) override {
    if (!draw) return;
    surface->Painting = event.type == engine::GuiEventType::Repaint;
    draw(*surface, Engine().GetGui());
    surface->Painting = false;
  }
};

class SurfaceTest : public ::testing::Test {
 protected:
  SurfaceTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::HeadlessOptions options;
    options.width = 400;
    options.height = 300;
    options.paths.assetsDir = LOMBERHAL_ASSETS_DIR;
    run = std::make_unique<engine::Headless>(options);
    painter = run->GetScene().Create("Schilder")->Add<Painter>();
    run->Frames(1);
  }
  std::string At(int x, int y) const {
    const engine::Rgba8 p = run->Pixel(x, y);
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", p.r, p.g, p.b);
    return text;
  }
  std::unique_ptr<engine::Headless> run;
  Painter* painter = nullptr;
};

TEST_F(SurfaceTest, FillsHonourTheGuiTransformAndBlendTheirAlpha) {
  painter->draw = [](EngineSurface& s, engine::Gui& gui) {
    s.Fill(0, 0, 400, 300, "F5F3EB");
    gui.SetTransform({glm::vec2(10, 20), glm::vec2(2, 2)});
    s.Fill(5, 5, 10, 10, "182D2C");
    s.Fill(40, 5, 10, 10, "152A27CA");
    gui.SetTransform({});
  };
  run->Frames(1);
  EXPECT_EQ(At(21, 31), "182D2C");
  EXPECT_EQ(At(39, 49), "182D2C");
  EXPECT_EQ(At(18, 31), "F5F3EB");
  EXPECT_EQ(At(41, 31), "F5F3EB");
  EXPECT_EQ(At(21, 51), "F5F3EB");
  // 202 / 255 of the dialog shade over the paper.
  const engine::Rgba8 p = run->Pixel(95, 35);
  const double a = 202.0 / 255.0;
  EXPECT_NEAR(p.r, 0x15 * a + 0xF5 * (1 - a), 2);
  EXPECT_NEAR(p.g, 0x2A * a + 0xF3 * (1 - a), 2);
  EXPECT_NEAR(p.b, 0x27 * a + 0xEB * (1 - a), 2);
  EXPECT_EQ(painter->surface->ColorCount(), 3u);
}

TEST_F(SurfaceTest, AClickPassDrawsNothing) {
  painter->draw = [](EngineSurface& s, engine::Gui&) { s.Fill(0, 0, 400, 300, "A34533"); };
  run->Frames(1);
  ASSERT_EQ(At(200, 150), "A34533");
  painter->draw = [](EngineSurface& s, engine::Gui&) {
    s.Fill(0, 0, 400, 300, "F5F3EB");
    const bool was = s.Painting;
    s.Painting = false;  // as in a click pass
    s.Fill(0, 0, 200, 300, "182D2C");
    s.Text("Niet zichtbaar", 0, 0, 200, 300, 30, "182D2C", Face::Bold, Align::Left, false);
    s.Art("Depot", 0, 0, 200, 300);
    s.Painting = was;
  };
  run->Frames(1);
  EXPECT_EQ(At(100, 150), "F5F3EB");
  EXPECT_EQ(At(5, 150), "F5F3EB");
}

TEST_F(SurfaceTest, TextStaysInsideItsBoxAndStylesAreMadeOnce) {
  painter->draw = [](EngineSurface& s, engine::Gui&) {
    s.Fill(0, 0, 400, 300, "FFFEF9");
    s.Text("Flightcases verzegelen en vertrekken naar de kade", 20, 20, 120, 40, 24, "182D2C", Face::Bold,
           Align::Left, false);
    s.Text("€ 1.450", 20, 100, 200, 40, 24, "182D2C", Face::Normal, Align::Right, false);
  };
  run->Frames(1);
  auto inkIn = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += At(x, y) != "FFFEF9";
    return n;
  };
  EXPECT_GT(inkIn(20, 20, 140, 60), 100);
  EXPECT_EQ(inkIn(140, 20, 260, 60), 0);  // clipped at the box's right edge
  // Right-aligned: the ink ends near the box's right edge, not at its left.
  EXPECT_GT(inkIn(160, 100, 220, 140), 50);
  EXPECT_EQ(inkIn(20, 100, 100, 140), 0);
  run->Frames(3);
  EXPECT_EQ(painter->surface->StyleCount(), 2u);
}

TEST_F(SurfaceTest, PicturesFitTheirBoxAndUnknownNamesDrawNothing) {
  painter->draw = [](EngineSurface& s, engine::Gui&) {
    s.Fill(0, 0, 400, 300, "ECE7DF");
    s.Art("Depot", 0, 0, 400, 300);  // wider than high: bands above and below
    s.Art("Onbekend", 0, 0, 400, 300);
  };
  run->Frames(1);
  // 1504 × 848 fitted into 400 × 300: 400 × 225.5, centred.
  EXPECT_EQ(At(200, 20), "ECE7DF");
  EXPECT_EQ(At(200, 280), "ECE7DF");
  EXPECT_NE(At(200, 150), "ECE7DF");
  EXPECT_NE(At(2, 150), "ECE7DF");
}

}  // namespace
}  // namespace lomberhal::testing
