// A small garage corner played by the headless driver: boxes, a cylinder, a
// lamp circling over the floor, the sun, a text line and a textured panel.
// Writes one frame as PNG; with --check it tells whether a PNG has a picture.
//   lomberhal_demo_scene OUT.png
//   lomberhal_demo_scene --check OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/camera.h"
#include "engine/gui.h"
#include "engine/headless.h"
#include "engine/light.h"
#include "engine/mesh.h"
#include "engine/rotation.h"
#include "engine/runtime.h"

namespace lomberhal::engine {
namespace {

constexpr int kWidth = 960, kHeight = 600;
constexpr int kPanelW = 48, kPanelH = 30;

// Moves the lamp round the floor and paints the overlay.
class DemoDirector : public Behaviour {
 public:
  SceneObject* lamp = nullptr;

  void OnCreate() override {
    // Row 0 is the bottom row: a warm band at the bottom, a checker above.
    std::vector<Rgba8> pixels(kPanelW * kPanelH);
    for (int y = 0; y < kPanelH; ++y)
      for (int x = 0; x < kPanelW; ++x) {
        const bool light = ((x / 4) + (y / 4)) % 2 == 0;
        pixels[y * kPanelW + x] = y < 6   ? Rgba8{230, 120, 40, 255}
                                  : light ? Rgba8{235, 235, 225, 255}
                                          : Rgba8{60, 90, 140, 255};
      }
    panel_ = Engine().GetGui().CreateTexture(kPanelW, kPanelH, pixels);
  }

  void Update() override {
    const float t = static_cast<float>(Engine().Time().realSeconds);
    lamp->position = {1.2f + 2.2f * std::cos(0.9f * t), 1.4f, 1.0f + 1.6f * std::sin(0.9f * t)};
  }

  void OnGui(GuiEvent& event) override {
    if (event.type != GuiEventType::Repaint) return;
    Gui& gui = Engine().GetGui();
    TextStyle title;
    title.fontSize = 26;
    title.bold = true;
    title.color = {1, 1, 1, 1};
    gui.FillRect({16, 14, 470, 44}, {0.05f, 0.06f, 0.08f, 0.7f});
    gui.Label({28, 14, 460, 44}, "Garage · demo  € 1.450 × − – ë", [&] {
      TextStyle s = title;
      s.anchor = Anchor::MiddleLeft;
      return s;
    }());
    const Rect frame{kWidth - 236.0f, kHeight - 196.0f, 216, 176};
    gui.DrawRounded(frame, {0.1f, 0.11f, 0.14f, 0.85f}, 12);
    gui.DrawTexture({frame.x + 12, frame.y + 12, 192, 120}, panel_, ScaleMode::ScaleToFit);
    TextStyle caption;
    caption.fontSize = 16;
    caption.anchor = Anchor::MiddleCenter;
    caption.color = {0.9f, 0.9f, 0.85f, 1};
    gui.Label({frame.x, frame.y + 136, frame.w, 34}, "Paneel met textuur", caption);
  }

 private:
  Texture panel_;
};

SceneObject* Solid(Scene& scene, const char* name, glm::vec3 at, glm::vec3 size, Color color) {
  return CreateBox(scene, name, at, size, color);
}

void BuildScene(Scene& scene) {
  SceneObject* cam = scene.Create("Camera");
  Camera* camera = cam->Add<Camera>();
  camera->size = 4.2f;
  camera->background = Color::FromBytes(34, 38, 48);
  cam->rotation = Euler(38, -32);
  cam->position = glm::vec3(1.0f, 0.8f, 1.4f) - ForwardOf(cam->rotation) * 18.0f;

  SceneObject* sun = scene.Create("Sun");
  sun->rotation = Euler(50, -30);
  sun->Add<Light>(LightKind::Directional, Color{1.0f, 0.92f, 0.8f, 1}, 0.55f);
  scene.Create("Ambient")->Add<Light>(LightKind::Ambient, Color{0.55f, 0.6f, 0.7f, 1}, 0.45f);

  SceneObject* floor = scene.Create("Floor");
  // The floor runs on under the walls, so no seam of background shows where they meet.
  floor->Add<MeshRenderer>(Mesh::Plane({9.2f, 7.2f}, 18), Color::FromBytes(150, 146, 138));
  floor->position = {0.9f, 0, 1.1f};
  Solid(scene, "Back wall", {1, 1.3f, 4.6f}, {9, 2.6f, 0.2f}, Color::FromBytes(190, 180, 160))
      ->Get<MeshRenderer>()
      ->mesh = Mesh::Box(glm::vec3(1), 6);
  Solid(scene, "Side wall", {-3.6f, 1.3f, 1}, {0.2f, 2.6f, 7}, Color::FromBytes(170, 160, 145))
      ->Get<MeshRenderer>()
      ->mesh = Mesh::Box(glm::vec3(1), 6);

  // A shelf with three cases, a loose crate, a speaker on a stand.
  Solid(scene, "Shelf", {-1.2f, 0.9f, 3.9f}, {3.2f, 0.08f, 0.9f}, Color::FromBytes(120, 84, 52));
  for (int i = 0; i < 2; ++i)
    Solid(scene, "Shelf leg", {-2.7f + 3.0f * i, 0.43f, 3.9f}, {0.1f, 0.86f, 0.9f},
          Color::FromBytes(90, 64, 40));
  const Color cases[] = {Color::FromBytes(200, 60, 50), Color::FromBytes(60, 120, 200),
                         Color::FromBytes(230, 180, 40)};
  for (int i = 0; i < 3; ++i)
    Solid(scene, "Case", {-2.2f + 1.0f * i, 1.24f, 3.9f}, {0.7f, 0.6f, 0.6f}, cases[i]);
  SceneObject* crate =
      Solid(scene, "Crate", {1.6f, 0.4f, 2.4f}, {0.8f, 0.8f, 0.8f}, Color::FromBytes(80, 160, 90));
  crate->rotation = Euler(0, 25);
  Solid(scene, "Crate lid", {1.6f, 0.85f, 2.4f}, {0.5f, 0.1f, 0.5f}, Color::FromBytes(60, 130, 70))
      ->rotation = Euler(0, 25);
  SceneObject* stand = scene.Create("Stand");
  stand->position = {3.4f, 0.6f, 3.2f};
  stand->Add<MeshRenderer>(Mesh::Cylinder(0.06f, 1.2f, 12), Color::FromBytes(70, 70, 75));
  SceneObject* speaker =
      Solid(scene, "Speaker", {3.4f, 1.5f, 3.2f}, {0.55f, 0.8f, 0.45f}, Color::FromBytes(40, 40, 44));
  speaker->rotation = Euler(0, -20);
  SceneObject* drum = scene.Create("Drum");
  drum->position = {-1.6f, 0.35f, 0.6f};
  drum->Add<MeshRenderer>(Mesh::Cylinder(0.45f, 0.7f, 24), Color::FromBytes(210, 210, 220));

  // The circling lamp: a warm point light and its bulb, which shows its own colour.
  SceneObject* lamp = scene.Create("Lamp");
  lamp->Add<Light>(LightKind::Point, Color{1.0f, 0.75f, 0.4f, 1}, 1.6f, 4.0f);
  SceneObject* bulb = CreateBox(scene, "Bulb", {}, glm::vec3(0.16f), {1.0f, 0.9f, 0.6f, 1}, lamp);
  bulb->Get<MeshRenderer>()->unlit = true;

  scene.Create("Director")->Add<DemoDirector>()->lamp = lamp;
}

// A blank or one-colour frame has no picture: most pixels one colour, few colours.
int Check(const char* path) {
  SDL_Surface* loaded = IMG_Load(path);
  if (loaded == nullptr) {
    std::fprintf(stderr, "%s: cannot read: %s\n", path, IMG_GetError());
    return 1;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return 1;
  std::map<Uint32, int> colours;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
    for (int x = 0; x < rgba->w; ++x) ++colours[row[x]];
  }
  int most = 0;
  for (const auto& [colour, count] : colours) most = std::max(most, count);
  const double share = double(most) / (double(rgba->w) * rgba->h);
  std::printf("%s: %d × %d, %zu colours, the commonest on %.0f%% of the pixels\n", path, rgba->w, rgba->h,
              colours.size(), share * 100);
  const bool ok = rgba->w == kWidth && rgba->h == kHeight && colours.size() >= 200 && share < 0.5;
  SDL_FreeSurface(rgba);
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace lomberhal::engine

int main(int argc, char** argv) {
  using namespace lomberhal::engine;
  if (argc == 3 && std::string_view(argv[1]) == "--check") return Check(argv[2]);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png | --check OUT.png\n", argv[0]);
    return 2;
  }
  HeadlessOptions options;
  options.width = kWidth;
  options.height = kHeight;
  Headless run(options);
  BuildScene(run.GetScene());
  run.Wait(1.3);  // the lamp has moved a quarter round
  if (!run.Screenshot(argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("wrote %s\n", argv[1]);
  return 0;
}
