// The stand-in garage (see stand_in_scene.h).
#include "garage/world/stand_in_scene.h"

#include "engine/camera.h"
#include "engine/light.h"
#include "engine/mesh.h"
#include "engine/mover.h"
#include "engine/rotation.h"
#include "garage/world/garage_shift.h"

namespace lomberhal {

// Builds a small lit set out of boxes and puts the controller on top of it. The objects come
// first, then GarageShift is added and its scene pointers are filled in by hand. That has to
// happen before WorldMotion::Capture reads them, because Capture skips a null pointer and leaves
// the start position at its default.
GarageShift* BuildStandInGarage(engine::Scene& scene, PreferenceStore& preferences) {
  using engine::Color;
  engine::SceneObject* sun = scene.Create("Zon");
  sun->rotation = engine::Euler(50, -30);
  sun->Add<engine::Light>(engine::LightKind::Directional, Color{1.0f, 0.95f, 0.86f, 1}, 0.65f);
  scene.Create("Daglicht")->Add<engine::Light>(engine::LightKind::Ambient, Color{0.62f, 0.67f, 0.7f, 1}, 0.5f);

  engine::CreateBox(scene, "Vloer", {0.0f, -0.05f, 0.0f}, {14.0f, 0.1f, 10.0f}, Color::FromBytes(150, 146, 136));
  engine::CreateBox(scene, "Straat", {0.0f, -0.04f, -10.0f}, {30.0f, 0.1f, 6.0f}, Color::FromBytes(62, 70, 74));

  engine::SceneObject* player = scene.Create("Speler");
  player->position = {0.0f, 0.0f, 1.5f};
  auto* walker = player->Add<engine::CharacterMover>();
  engine::CreateBox(scene, "Lichaam", {0.0f, 0.9f, 0.0f}, {0.5f, 1.1f, 0.35f}, Color::FromBytes(40, 92, 85), player);

  engine::SceneObject* van = engine::CreateBox(scene, "Bus", {3.0f, 0.8f, -2.5f}, {1.8f, 1.6f, 3.6f},
                                               Color::FromBytes(244, 250, 248));
  engine::SceneObject* traffic = engine::CreateBox(scene, "Verkeer", {-12.0f, 0.6f, -10.0f}, {3.2f, 1.2f, 1.6f},
                                                   Color::FromBytes(206, 123, 41));

  engine::SceneObject* eye = scene.Create("Overzicht");
  eye->rotation = engine::Euler(40, 35);
  // Steps back 18 units against the viewing direction, which puts the player in the middle of the
  // picture. The rotation has to be set first, since ForwardOf reads it.
  eye->position = player->position - engine::ForwardOf(eye->rotation) * 18.0f;
  auto* camera = eye->Add<engine::Camera>();
  camera->size = 5.55f;
  camera->background = Color::FromBytes(236, 232, 222);

  auto* shift = scene.Create("Garage")->Add<GarageShift>(preferences);
  shift->scene.walker = walker;
  // The body is the player's first child, the box made above; Walk turns it towards the walking
  // direction while the player object keeps its own rotation.
  shift->scene.body = player->Children().empty() ? nullptr : player->Children().front();
  shift->scene.van = van;
  shift->scene.traffic = traffic;
  shift->scene.overview = camera;
  return shift;
}

}  // namespace lomberhal
