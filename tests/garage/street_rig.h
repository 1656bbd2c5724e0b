// The shift in play over a small garage of scene points seen by the
// orthographic camera, so the street overlay has places to point at: the
// tool board, three shelves, the dock, the gate and the house, in the
// order of the scene's stops.
#pragma once

#include <array>

#include "engine/camera.h"
#include "engine/mover.h"
#include "engine/rotation.h"
#include "shift_rig.h"

namespace lomberhal::testing {

struct StreetRig {
  static constexpr std::array<glm::vec3, 9> Stops{{
      {-2.6f, 0.0f, 2.2f},   // tool board
      {-1.2f, 0.0f, 3.1f},   // shelves: PA, LED, stage deck
      {0.0f, 0.0f, 3.1f},
      {1.2f, 0.0f, 3.1f},
      {3.0f, 0.0f, -0.6f},   // dock
      {-3.2f, 0.0f, -1.2f},  // gate
      {5.0f, 0.0f, 2.0f},    // planning table, office, kitchen
      {6.0f, 0.0f, 3.0f},
      {7.0f, 0.0f, 2.0f},
  }};
  static constexpr glm::vec3 Focus{1.8f, 1.15f, 1.98f};

  ShiftRig rig;
  GarageShift* shift = nullptr;
  engine::Camera* camera = nullptr;
  engine::SceneObject* player = nullptr;

  explicit StreetRig(Season season = SeasonWithCash(2000), int width = 1280, int height = 800)
      : rig(width, height) {
    if (season.WorkMinutes == 0.0f) season.WorkMinutes = 60.0f;
    rig.StoreSlot(Slot, season);
    shift = &rig.Start();
    engine::SceneObject* eye = rig.scene.Create("Overzicht");
    eye->rotation = engine::Euler(40, 35);
    camera = eye->Add<engine::Camera>();
    camera->size = 5.55f;
    camera->SetViewport(width, height);
    camera->SetPosition(Focus - 18.0f * camera->Forward());
    shift->overview = camera;
    for (const glm::vec3& p : Stops) {
      engine::SceneObject* stop = rig.scene.Create("Stop");
      stop->position = p;
      shift->stops.push_back(stop);
    }
    player = rig.scene.Create("Speler");
    player->position = {0.0f, 0.0f, 1.0f};
    shift->walker = player->Add<engine::CharacterMover>();
    rig.EnterPlay();
  }

  GarageHud& Hud() const { return rig.Hud(); }
  RecordingDrawing& Drawing() const { return *rig.drawing; }
  void Paint() { rig.Paint(); }

  // A world point the camera has behind it.
  glm::vec3 BehindCamera() const { return camera->Position() - 6.0f * camera->Forward(); }

  // Taps the centre of the target under the text `label` as the player would.
  bool TapText(std::string_view label) {
    const HudOp* op = Drawing().FindText(label);
    if (op == nullptr) return false;
    const glm::vec2 c{op->rect.x + op->rect.w / 2.0f, op->rect.y + op->rect.h / 2.0f};
    return Hud().Tap(c, c);
  }

  // The guide marker: the ink ring of 18 units drawn last.
  const HudOp* GuideRing() const {
    const HudOp* ring = nullptr;
    for (const HudOp& op : Drawing().ops)
      if (op.kind == HudOp::RoundOp && op.rect.w == 18.0f && op.rect.h == 18.0f && op.color == GarageHud::Ink)
        ring = &op;
    return ring;
  }
};

}  // namespace lomberhal::testing
