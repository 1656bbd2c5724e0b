// The desk host (see depot_game.h): display set-up, the season store, the
// click sound, and the translation of GUI events into board passes.
#include "desk/depot_game.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/render_layers.h"
#include "engine/runtime.h"
#include "store/season_keeper.h"
#include "store/season_store.h"

namespace lomberhal {

namespace {
constexpr float CanvasWidth = 1280.0f;
constexpr float CanvasHeight = 800.0f;
}  // namespace

DepotGame::DepotGame() = default;
DepotGame::~DepotGame() = default;

DepotGame* DepotGame::EnsureDesk(engine::Scene& scene,
                                 const std::function<bool(const engine::Component&)>& isFrontEnd) {
  for (const auto& object : scene.Objects())
    for (const auto& component : object->Components())
      if (dynamic_cast<const DepotGame*>(component.get()) || (isFrontEnd && isFrontEnd(*component)))
        return nullptr;
  return scene.Create("Verhuurcentrale")->Add<DepotGame>();
}

std::shared_ptr<engine::AudioClip> DepotGame::MakeClick() {
  auto clip = engine::MakeClip("Flightcase sluiting", 1440, 1, 24000);
  for (std::size_t i = 0; i < clip->samples.size(); ++i) {
    const double t = static_cast<double>(i);
    clip->samples[i] = static_cast<float>(std::sin(0.208 * t) * std::exp(-t / 145.0) * 0.12);
  }
  return clip;
}

void DepotGame::OnCreate() {
  engine::Runtime& rt = Engine();
  engine::SceneObject& host = *Owner();

  // Only the board shows: the camera clears to the board's colour, no world.
  engine::Camera* camera = host.Get<engine::Camera>();
  if (!camera) camera = host.Add<engine::Camera>();
  camera->clear = true;
  camera->background = engine::Color::FromBytes(16, 36, 34, 255);
  if (auto* layers = host.Get<engine::RenderLayers>())
    layers->cullingMask = 0;
  else
    host.Add<engine::RenderLayers>(0u);

  bool listener = false;
  for (const auto& object : rt.GetScene().Objects())
    listener |= object->Get<engine::AudioListener>() != nullptr;
  if (!listener) host.Add<engine::AudioListener>();

  rt.SetVsync(false);
  rt.SetTargetFrameRate(45);

  store = std::make_unique<SeasonStore>(SeasonFolder(SavePlatform::Current(rt.Paths().dataDir)));
  // The engine's clock seeds a new season, as it does "Nieuw seizoen": a
  // driver run that holds its tick count starts the same season every time.
  desk = std::make_unique<Desk>(store->Load(rt.GetClock().TickCount()));
  desk->SaveError = store->Message();
  desk->Save = [this](const Season& game) {
    store->Save(game);
    desk->SaveError = store->Message();
  };
  desk->TickCount = [&rt] { return rt.GetClock().TickCount(); };

  surface = std::make_unique<EngineSurface>(rt.GetGui(), rt.Fonts(), rt.GetResources());

  speaker = host.Add<engine::AudioSource>(rt.Audio());
  tick = MakeClick();
  desk->ClickSound = [this] {
    if (speaker && tick) speaker->PlayOneShot(tick);
  };
}

void DepotGame::OnGui(engine::GuiEvent& event) {
  if (!desk || !surface) return;
  engine::Runtime& rt = Engine();
  const float width = static_cast<float>(rt.GetScreen().Width());
  const float height = static_cast<float>(rt.GetScreen().Height());
  const float scale = std::min(width / CanvasWidth, height / CanvasHeight);
  if (!(scale > 0.0f)) return;

  if (event.type == engine::GuiEventType::KeyDown && event.key == engine::Key::Escape) {
    desk->Escape();
    event.Use();
    return;
  }
  if (event.type == engine::GuiEventType::KeyDown && event.key == engine::Key::F1 && !event.repeat) {
    desk->ToggleKeyHelp();
    event.Use();
    return;
  }

  const float ox = (width - CanvasWidth * scale) / 2.0f;
  const float oy = (height - CanvasHeight * scale) / 2.0f;
  const glm::vec2 mouse((event.mousePosition.x - ox) / scale, (event.mousePosition.y - oy) / scale);

  const bool left = event.button == engine::MouseButton::Left;
  if (event.type == engine::GuiEventType::MouseDown && left) {
    capturedButton = 0;
    pressedAt = mouse;
  }

  bool click = false;
  if (event.type == engine::GuiEventType::MouseUp && left) {
    // Only a release near its own press is a click: a drag off a button
    // cancels it, and a release whose press happened elsewhere is ignored.
    if (capturedButton != 0) {
      capturedButton = -1;
      return;
    }
    capturedButton = -1;
    const glm::vec2 d = mouse - pressedAt;
    if (d.x * d.x + d.y * d.y >= 100.0f) return;
    click = true;
  } else if (event.type != engine::GuiEventType::Repaint) {
    return;
  }

  engine::Gui& gui = rt.GetGui();
  surface->Painting = event.type == engine::GuiEventType::Repaint;
  const engine::GuiTransform before = gui.Transform();
  gui.SetTransform({glm::vec2(ox, oy), glm::vec2(scale, scale)});
  desk->Draw(*surface, mouse.x, mouse.y, click, rt.GetClock().RealSeconds());
  gui.SetTransform(before);
  surface->Painting = false;
  if (click) event.Use();
}

void DepotGame::OnDestroy() {
  // Another copy of the game may save once this one lets go of the lock.
  if (store) store->Dispose();
  if (speaker) speaker->Stop();
  tick.reset();
}

}  // namespace lomberhal
