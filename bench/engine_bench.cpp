// One busy 1280 × 800 frame of the platform layer on the software renderer:
// a lit 3D scene of 200 boxes under 200 nine-slice panels and 300 labels,
// and a phone lying on its side (a rounded wallpaper under a turned frame).
// Besides the time it reports what a steady frame allocates (operator new
// calls and every malloc) and creates (textures, font objects): all should
// stay at zero.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "allocation_count.h"
#include "engine/behaviour.h"
#include "engine/camera.h"
#include "engine/gui.h"
#include "engine/headless.h"
#include "engine/light.h"
#include "engine/mesh.h"
#include "engine/rotation.h"
#include "engine/runtime.h"

// --- allocation counting: every operator new of the whole program ---

namespace {
std::atomic<std::uint64_t> g_news{0};

void* CountedAlloc(std::size_t size) {
  g_news.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_news.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  g_news.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
std::uint64_t lomberhal::bench::AllocationCount() { return g_news.load(); }

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace lomberhal::engine {
namespace {

constexpr int kWidth = 1280, kHeight = 800;
constexpr int kBoxes = 200, kPanels = 200, kLabels = 300;

// Rounded panel art: a mint rim, an ink face and soft transparent corners,
// 24 texels square with 8-texel borders.
std::vector<Rgba8> PanelPixels() {
  constexpr int n = 24;
  std::vector<Rgba8> px(n * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float dx = std::max(0.0f, std::abs(x + 0.5f - n / 2.0f) - 4.0f);
      const float dy = std::max(0.0f, std::abs(y + 0.5f - n / 2.0f) - 4.0f);
      const float d = std::sqrt(dx * dx + dy * dy);  // 0 inside, 8 at the corner's reach
      const float alpha = std::clamp(8.5f - d, 0.0f, 1.0f);
      const bool rim = d > 6.5f || x < 2 || y < 2 || x >= n - 2 || y >= n - 2;
      const Rgba8 c = rim ? Rgba8{189, 228, 206, 255} : Rgba8{24, 45, 44, 230};
      px[y * n + x] = {c.r, c.g, c.b, static_cast<std::uint8_t>(c.a * alpha)};
    }
  return px;
}

// A soft vertical gradient for the wallpaper, and a frame: an opaque rim
// around a transparent screen.
std::vector<Rgba8> WallpaperPixels() {
  std::vector<Rgba8> px(90 * 160);
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 90; ++x)
      px[y * 90 + x] = {static_cast<std::uint8_t>(30 + y / 2), static_cast<std::uint8_t>(60 + x), 80, 255};
  return px;
}
std::vector<Rgba8> FramePixels() {
  std::vector<Rgba8> px(40 * 80);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool rim = x < 3 || y < 3 || x >= 37 || y >= 77;
      px[y * 40 + x] = rim ? Rgba8{20, 24, 26, 255} : Rgba8{0, 0, 0, 0};
    }
  return px;
}

// Paints the panels, labels and the phone on every repaint.
class Overlay : public Behaviour {
 public:
  bool draw = true;

  void OnCreate() override {
    panel_ = Engine().GetGui().CreateTexture(24, 24, PanelPixels());
    wallpaper_ = Engine().GetGui().CreateTexture(90, 160, WallpaperPixels());
    frame_ = Engine().GetGui().CreateTexture(40, 80, FramePixels());
    box_ = {&panel_, 8, 8, 8, 8};
    const Font* body = Engine().Fonts().FirstAvailable({"DejaVu Sans"}, 14);
    for (int i = 0; i < 3; ++i) {
      styles_[i].font = body;
      styles_[i].fontSize = i == 2 ? 12 : 14;
      styles_[i].bold = i == 1;
      styles_[i].anchor = i == 2 ? Anchor::LowerRight : Anchor::MiddleLeft;
      styles_[i].clip = i != 1;
      styles_[i].color = i == 0 ? Color::FromBytes(245, 243, 235) : Color::FromBytes(255, 194, 74);
    }
    for (int i = 0; i < kPanels; ++i)
      texts_.push_back(i % 3 == 0   ? "Flightcase " + std::to_string(i)
                       : i % 3 == 1 ? "Kade " + std::to_string(i % 17) + " · ë"
                                    : "Lamp × " + std::to_string(i % 9));
    for (int i = kPanels; i < kLabels; ++i) texts_.push_back("€ " + std::to_string(40 + i) + ",–");
  }

  void OnGui(GuiEvent& event) override {
    if (event.type != GuiEventType::Repaint || !draw) return;
    Gui& gui = Engine().GetGui();
    // A full screen of list rows, 10 × 20, in four widths; every row has its
    // name, every other row a price at its right end as well.
    for (int i = 0; i < kPanels; ++i) {
      const int column = i % 10, row = i / 10;
      const Rect r{4.0f + column * 128.0f, 4.0f + row * 39.8f, 120.0f - 4.0f * (row % 4), 36.0f};
      gui.DrawBox(r, box_);
      gui.Label({r.x + 8, r.y, r.w - 16, r.h}, texts_[i], styles_[i % 2]);
      if (i % 2 == 0) gui.Label({r.x + 8, r.y, r.w - 16, r.h}, texts_[kPanels + i / 2], styles_[2]);
    }
    // The phone on its side: 600 × 300 over the middle of the screen.
    const Rect device{340, 250, 600, 300};
    gui.DrawTextureRounded({346, 260, 588, 280}, wallpaper_, 40);
    gui.DrawTextureRotated({device.x + 150, device.y - 150, 300, 600}, frame_, -90);
  }

 private:
  Texture panel_, wallpaper_, frame_;
  BoxStyle box_;
  TextStyle styles_[3];
  std::vector<std::string> texts_;
};

// A quay garage's floor of cases: 20 × 10 boxes of five colours, a sun and ambient light.
void BuildScene(Scene& scene) {
  SceneObject* cam = scene.Create("Camera");
  Camera* camera = cam->Add<Camera>();
  camera->size = 6.5f;
  camera->background = Color::FromBytes(16, 36, 34);
  cam->rotation = Euler(35, 45);
  cam->position = glm::vec3(0.0f) - ForwardOf(cam->rotation) * 40.0f;
  SceneObject* sun = scene.Create("Sun");
  sun->rotation = Euler(50, -30);
  sun->Add<Light>(LightKind::Directional, Color{1.0f, 0.94f, 0.82f, 1}, 0.6f);
  scene.Create("Ambient")->Add<Light>(LightKind::Ambient, Color{0.6f, 0.65f, 0.7f, 1}, 0.45f);
  const Color colours[] = {Color::FromBytes(40, 92, 85), Color::FromBytes(189, 228, 206),
                           Color::FromBytes(255, 194, 74), Color::FromBytes(24, 45, 44),
                           Color::FromBytes(200, 80, 60)};
  for (int i = 0; i < kBoxes; ++i) {
    const float x = -9.5f + (i % 20) * 1.0f, z = -4.5f + (i / 20) * 1.0f;
    const float height = 0.4f + 0.15f * (i % 5);
    CreateBox(scene, "Case", {x, height / 2, z}, {0.8f, height, 0.8f}, colours[i % 5]);
  }
}

struct FrameRig {
  FrameRig(bool scene, bool gui) {
    // Chosen outright, as the engine tests do: newer SDL builds do not fall back to them.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    run = std::make_unique<Headless>(HeadlessOptions{kWidth, kHeight});
    run->Engine().CaptureFrames(false);  // the game never reads its frames back
    if (scene)
      BuildScene(run->GetScene());
    else
      run->GetScene().Create("Camera")->Add<Camera>()->background = Color::FromBytes(16, 36, 34);
    overlay = run->GetScene().Create("Overlay")->Add<Overlay>();
    overlay->draw = gui;
    run->Frames(3);  // texts, fonts and buffers made: from here on every frame is steady
  }
  std::uint64_t Created() {
    return run->Engine().GetGui().TexturesCreated() + run->Engine().Fonts().OpenedCount();
  }
  std::unique_ptr<Headless> run;
  Overlay* overlay = nullptr;
};

void RunFrames(benchmark::State& state, bool scene, bool gui) {
  FrameRig rig(scene, gui);
  const std::uint64_t createdBefore = rig.Created();
  const bench::Allocations made = bench::CountedSteps(state, [&rig] { rig.run->Frames(1); });
  const double frames = static_cast<double>(state.iterations());
  state.counters["news_per_frame"] = static_cast<double>(made.news) / frames;
  state.counters["mallocs_per_frame"] = static_cast<double>(made.mallocs) / frames;
  state.counters["window_system_mallocs_per_frame"] = static_cast<double>(made.windowMallocs) / frames;
  state.counters["created_in_steady_frames"] = static_cast<double>(rig.Created() - createdBefore);
}

// The whole frame: clear, 3D scene, GUI pass, present.
void BM_EngineFrame(benchmark::State& state) { RunFrames(state, true, true); }
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

// Its two halves alone, to see where the time goes.
void BM_EngineFrameGuiOnly(benchmark::State& state) { RunFrames(state, false, true); }
BENCHMARK(BM_EngineFrameGuiOnly)->Unit(benchmark::kMillisecond);
void BM_EngineFrameSceneOnly(benchmark::State& state) { RunFrames(state, true, false); }
BENCHMARK(BM_EngineFrameSceneOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lomberhal::engine
