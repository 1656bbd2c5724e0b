// The glass kit in an offscreen window, with a texture maker in between that
// counts what the glass makes and destroys.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine_fixture.h"
#include "garage/hud/kit/garage_glass.h"

namespace lomberhal::testing {

class CountingMaker final : public GlassTextureMaker {
 public:
  explicit CountingMaker(engine::Gui& gui) : gui(gui) {}
  engine::Texture Make(int width, int height, std::span<const engine::Rgba8> pixels) override {
    engine::Texture t = GarageGlass::Texture(gui, width, height, pixels);
    made.push_back(t.Id());
    sizes.push_back({width, height});
    return t;
  }
  void Destroy(engine::Texture& texture) override {
    destroyed.push_back(texture.Id());
    texture.Reset();
  }

  struct Size {
    int width, height;
    friend bool operator==(const Size&, const Size&) = default;
  };
  std::vector<std::uint64_t> made, destroyed;
  std::vector<Size> sizes;

 private:
  engine::Gui& gui;
};

// A window, the counter and the glass; `Paint` draws through the glass in one frame.
struct GlassRun {
  explicit GlassRun(int width = 320, int height = 200) : paint(width, height) {}
  engine::Gui& Gui() { return paint.run.Engine().GetGui(); }
  const engine::Runtime::Capture& Paint(std::function<void(engine::Gui&, GarageGlass&)> code) {
    return paint.Draw([this, code = std::move(code)](engine::Gui& gui) { code(gui, glass); });
  }

  engine::testing_support::PaintRun paint;
  CountingMaker maker{Gui()};
  GarageGlass glass{Gui(), maker};
};

}  // namespace lomberhal::testing
