// The vehicles: the company van's five bodies (one per vehicle type of the
// fleet), its tail lift, the pickup customers' car, trailer and van, and the
// car passing on the street. Wheels stand just outside the body's sides and
// the glass sits on its faces, so each piece paints apart from the others.
#include <array>

#include "engine/rotation.h"
#include "garage/world/garage_scene_parts.h"
#include "garage/world/garage_scene_points.h"

namespace lomberhal::scene_parts {

namespace {

namespace paint = scene_kit::paint;
namespace pts = garage_points;
using engine::Color;

constexpr float kWheelRadius = 0.32f, kWheelWidth = 0.2f;
// A car with a trailer: the trailer's tail where a van's would be, the tow
// bar 1.95 ahead of it and a short car in front.
constexpr float kTrailerHitch = 1.95f, kComboCarLength = 2.85f;

void Wheels(Kit& kit, SceneObject* body, float width, float rearAxle, float frontAxle, float radius = kWheelRadius) {
  for (const float z : {rearAxle, frontAxle})
    for (const float side : {-1.0f, 1.0f})
      kit.Wheel("Wiel", body, {side * (width * 0.5f + kWheelWidth * 0.5f), radius, z}, radius, kWheelWidth,
                paint::Tyre);
}

// A car: the lower body, a glass cabin and its roof, lights at both ends.
void Car(Kit& kit, SceneObject* body, float rear, float length, float width, Color paintColor) {
  kit.Block("Carrosserie", body, {0.0f, 0.2f, rear + length * 0.5f}, {width, 0.58f, length}, paintColor);
  const float cabin = length * 0.52f;
  const float cabinMiddle = rear + length * 0.42f;
  kit.Block("Ruiten", body, {0.0f, 0.78f, cabinMiddle}, {width - 0.16f, 0.42f, cabin}, paint::Glass);
  kit.Block("Dak", body, {0.0f, 1.2f, cabinMiddle}, {width - 0.12f, 0.06f, cabin + 0.08f}, paintColor);
  kit.Glow(kit.Box("Achterlicht", body, {0.0f, 0.6f, rear - 0.01f}, {width - 0.3f, 0.1f, 0.02f},
                   Color::FromBytes(200, 40, 36)));
  kit.Glow(kit.Box("Koplampen", body, {0.0f, 0.6f, rear + length + 0.01f}, {width - 0.3f, 0.1f, 0.02f},
                   Color::FromBytes(250, 244, 210)));
  Wheels(kit, body, width, rear + 0.7f, rear + length - 0.7f);
}

// A box van: the load space over most of its length, the bonnet and
// windscreen in front.
void Van(Kit& kit, SceneObject* body, float rear, float length, float width, Color paintColor) {
  const float bonnet = 0.75f;
  kit.Block("Laadruimte", body, {0.0f, 0.22f, rear + (length - bonnet) * 0.5f}, {width, 1.85f, length - bonnet},
            paintColor);
  kit.Block("Motorkap", body, {0.0f, 0.22f, rear + length - bonnet * 0.5f}, {width, 0.78f, bonnet}, paintColor);
  kit.Box("Voorruit", body, {0.0f, 1.55f, rear + length - bonnet + 0.01f}, {width - 0.2f, 0.6f, 0.02f},
          paint::Glass);
  kit.Box("Achterdeuren", body, {0.0f, 1.2f, rear - 0.01f}, {width - 0.2f, 1.5f, 0.02f},
          Color::FromBytes(226, 228, 226));
  kit.Block("Streep", body, {width * 0.5f + 0.01f, 1.1f, rear + (length - bonnet) * 0.5f},
            {0.02f, 0.22f, length - bonnet - 0.4f}, paint::Orange);
  Wheels(kit, body, width, rear + 0.8f, rear + length - 0.7f);
}

// A lorry: chassis, a tall load box and the cab in front of it.
void Truck(Kit& kit, SceneObject* body, float rear, float length, float width, float boxHeight,
           Color paintColor) {
  const float cab = 1.5f;
  kit.Block("Chassis", body, {0.0f, 0.3f, rear + length * 0.5f}, {width - 0.3f, 0.3f, length}, paint::Black);
  kit.Block("Laadbak", body, {0.0f, 0.6f, rear + (length - cab - 0.1f) * 0.5f},
            {width, boxHeight, length - cab - 0.1f}, Color::FromBytes(236, 236, 230));
  kit.Block("Reclame", body, {width * 0.5f + 0.01f, 0.6f + boxHeight * 0.35f, rear + (length - cab) * 0.5f},
            {0.02f, boxHeight * 0.3f, (length - cab) * 0.7f}, paintColor);
  kit.Block("Cabine", body, {0.0f, 0.6f, rear + length - cab * 0.5f}, {width, 1.55f, cab}, paintColor);
  kit.Box("Voorruit", body, {0.0f, 1.75f, rear + length + 0.01f}, {width - 0.24f, 0.6f, 0.02f}, paint::Glass);
  // The wheels reach no higher than the chassis, so that cab and box sit on
  // top of them rather than around them.
  Wheels(kit, body, width - 0.3f, rear + 0.9f, rear + length - 0.8f, 0.3f);
}

// An open trailer hinged at its tow bar (the origin), trailing along −z.
SceneObject* Trailer(Kit& kit, SceneObject* parent, glm::vec3 towBar, float length, float width) {
  SceneObject* hinge = kit.Node("Aanhanger", parent, towBar);
  kit.Block("Dissel", hinge, {0.0f, 0.3f, -0.3f}, {0.1f, 0.08f, 0.6f}, paint::Black);
  const float body = -0.6f - length * 0.5f;
  kit.Block("Laadvloer", hinge, {0.0f, 0.3f, body}, {width, 0.1f, length}, paint::SteelLight);
  for (const float side : {-1.0f, 1.0f})
    kit.Block("Zijschot", hinge, {side * (width * 0.5f - 0.03f), 0.4f, body}, {0.06f, 0.3f, length},
              paint::Steel);
  kit.Block("Achterschot", hinge, {0.0f, 0.4f, body - length * 0.5f + 0.03f}, {width - 0.12f, 0.3f, 0.06f},
            paint::Steel);
  for (const float side : {-1.0f, 1.0f})
    kit.Wheel("Wiel", hinge, {side * (width * 0.5f + 0.1f), 0.26f, body}, 0.26f, 0.16f, paint::Tyre);
  return hinge;
}

}  // namespace

BodyParts BuildBody(Kit& kit, const char* name, SceneObject* parent, BodyKind kind, float rear, Color paintColor) {
  BodyParts out;
  out.root = kit.Node(name, parent);
  switch (kind) {
    case BodyKind::Car:
      Car(kit, out.root, rear, 3.7f, 1.7f, paintColor);
      break;
    case BodyKind::CarWithTrailer:
      out.trailer = Trailer(kit, out.root, {0.0f, 0.0f, rear + kTrailerHitch}, 1.35f, 1.4f);
      Car(kit, out.root, rear + kTrailerHitch + 0.05f, kComboCarLength, 1.64f, paintColor);
      break;
    case BodyKind::Van:
      Van(kit, out.root, rear, 4.5f, 1.9f, paintColor);
      break;
    case BodyKind::SmallTruck:
      Truck(kit, out.root, rear, 4.7f, 2.05f, 2.05f, paintColor);
      break;
    case BodyKind::LargeTruck:
      Truck(kit, out.root, rear, 4.85f, 2.25f, 2.35f, paintColor);
      break;
  }
  return out;
}

void BuildVan(Kit& kit, GarageScene& out) {
  out.van = kit.Node("Bus", nullptr, pts::kVanPark, pts::kVanFacingYaw);
  // Where any of the bodies stands: the player walks round, not through.
  out.van->Add<engine::BoxCollider>(glm::vec3(0.0f, 1.2f, pts::kVanTailZ + 2.3f), glm::vec3(2.0f, 2.4f, 4.6f));
  constexpr std::array<BodyKind, 5> kinds{BodyKind::Car, BodyKind::CarWithTrailer, BodyKind::Van,
                                          BodyKind::SmallTruck, BodyKind::LargeTruck};
  constexpr std::array<const char*, 5> names{"Eigen auto", "Auto met aanhanger", "Bestelbus", "Kleine vrachtauto",
                                             "Grote vrachtauto"};
  const Color company = Color::FromBytes(38, 112, 104);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    SceneObject* body = BuildBody(kit, names[i], out.van, kinds[i], pts::kVanTailZ, company).root;
    body->active = i == 0;
    out.fleetBodies.push_back(body);
  }
  // The tail lift hinges at the cargo floor; its plate reaches back from the
  // hinge, so −24° lays it on the floor and 90° stands it against the doors.
  out.tailLift = kit.Node("Laadklep", out.van, {0.0f, pts::kLiftHingeY, pts::kVanTailZ - 0.03f});
  out.tailLift->rotation = engine::Euler(pts::kLiftLowered, 0.0f);
  kit.Box("Klepplaat", out.tailLift, {0.0f, 0.0f, -0.56f}, {1.5f, 0.05f, 1.1f}, paint::SteelLight);
}

void BuildBayVehicles(Kit& kit, SceneObject* vehicle, PickupBayParts& bay) {
  const Color car = Color::FromBytes(168, 52, 48), combo = Color::FromBytes(70, 96, 168),
              van = Color::FromBytes(232, 232, 226);
  const BodyParts bodies[] = {
      BuildBody(kit, "Auto", vehicle, BodyKind::Car, -1.85f, car),
      BuildBody(kit, "Auto met aanhanger", vehicle, BodyKind::CarWithTrailer,
                -(kTrailerHitch + 0.05f + kComboCarLength * 0.5f), combo),
      BuildBody(kit, "Bestelbus", vehicle, BodyKind::Van, -2.25f, van),
  };
  for (const BodyParts& b : bodies) {
    b.root->active = false;
    bay.bodies.push_back(b.root);
  }
  bay.trailer = bodies[1].trailer;
}

SceneObject* BuildTraffic(Kit& kit) {
  SceneObject* traffic = kit.Node("Verkeer", nullptr, pts::kTrafficStart, 90.0f);
  BuildBody(kit, "Bestelwagen", traffic, BodyKind::Van, -2.25f, Color::FromBytes(214, 176, 58));
  return traffic;
}

}  // namespace lomberhal::scene_parts
