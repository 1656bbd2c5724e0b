// The house next to the garage, beyond x = 3: the planning table with its
// beer mat, the desk of the home office, and the kitchen table with the three
// lunch seats the crew sit at. The door is in the front wall at x = 8, where
// the staff's route comes in; the front wall stays low so the camera sees in.
#include <array>

#include "garage/world/garage_scene_parts.h"
#include "garage/world/garage_scene_points.h"

namespace lomberhal::scene_parts {

namespace {

namespace paint = scene_kit::paint;
namespace pts = garage_points;
using engine::Color;

constexpr float kBack = 4.6f, kRight = 11.4f, kFront = 0.0f;
constexpr float kWallHeight = 2.5f;

// A table: its top and four legs, the whole footprint solid.
void Table(Kit& kit, SceneObject* parent, const char* name, glm::vec3 foot, glm::vec3 size, Color top) {
  SceneObject* table = kit.Node(name, parent, foot);
  table->Add<engine::BoxCollider>(glm::vec3(0.0f, size.y * 0.5f, 0.0f), size);
  kit.Block("Blad", table, {0.0f, size.y - 0.05f, 0.0f}, {size.x, 0.05f, size.z}, top);
  for (const float sx : {-1.0f, 1.0f})
    for (const float sz : {-1.0f, 1.0f})
      kit.Block("Poot", table, {sx * (size.x * 0.5f - 0.05f), 0.0f, sz * (size.z * 0.5f - 0.05f)},
                {0.06f, size.y - 0.05f, 0.06f}, paint::WoodDark);
}

// A chair whose seat carries a sitting figure; the back stands behind it.
void Chair(Kit& kit, SceneObject* parent, glm::vec3 seat, float backSide, Color color) {
  kit.Block("Zitting", parent, {seat.x, pts::kFloor, seat.z}, {0.42f, 0.54f, 0.42f}, color);
  kit.Block("Rugleuning", parent, {seat.x, pts::kFloor, seat.z + backSide * 0.25f}, {0.42f, 1.0f, 0.07f}, color);
}

}  // namespace

void BuildHouse(Kit& kit, GarageScene& out) {
  SceneObject* house = kit.Node("Huis", nullptr);
  kit.Surface("Vloer", house, {7.3f, pts::kFloor, 2.3f}, {8.2f, 4.6f}, paint::Floorboards, 2.0f);
  kit.Solid("Achtermuur", house, {7.3f, pts::kFloor, kBack + 0.1f}, {8.2f, kWallHeight, 0.2f}, paint::Plaster);
  kit.Solid("Zijmuur", house, {kRight + 0.1f, pts::kFloor, (kBack + 0.2f) * 0.5f}, {0.2f, kWallHeight, kBack + 0.2f}, paint::Plaster);
  // The low front wall, open at the door.
  kit.Solid("Voorgevel", house, {5.3f, pts::kFloor, kFront + 0.07f}, {4.2f, 0.6f, 0.14f}, paint::Brick);
  kit.Solid("Voorgevel", house, {10.0f, pts::kFloor, kFront + 0.07f}, {2.8f, 0.6f, 0.14f}, paint::Brick);
  kit.Block("Deurmat", house, {8.0f, pts::kFloor, 0.45f}, {1.0f, 0.01f, 0.6f}, Color::FromBytes(92, 70, 52));

  // Planning table with the beer mat the agenda is written on.
  Table(kit, house, "Planningstafel", {5.6f, pts::kFloor, 1.55f}, {0.9f, 0.76f, 1.2f}, paint::Wood);
  kit.Cylinder("Bierviltje", house, {5.55f, pts::kFloor + 0.76f, 1.45f}, 0.09f, 0.01f,
               Color::FromBytes(240, 232, 210));
  kit.Block("Planbord", house, {5.6f, 0.9f, kBack - 0.01f}, {1.6f, 0.9f, 0.02f}, Color::FromBytes(244, 244, 238));

  // The home office: the desk against the back wall, a screen on it.
  Table(kit, house, "Bureau", {5.8f, pts::kFloor, 4.15f}, {1.5f, 0.76f, 0.66f}, paint::WoodDark);
  kit.Glow(kit.Block("Beeldscherm", house, {5.8f, pts::kFloor + 0.76f, 4.3f}, {0.62f, 0.4f, 0.05f},
                     Color::FromBytes(120, 180, 210)));
  kit.Block("Bureaustoel", house, {5.8f, pts::kFloor, 3.5f}, {0.46f, 0.5f, 0.46f}, paint::Black);

  // The kitchen: the counter along the side wall and the table with its seats.
  kit.Solid("Aanrecht", house, {11.08f, pts::kFloor, 2.2f}, {0.6f, 0.88f, 2.6f}, Color::FromBytes(70, 128, 120));
  kit.Block("Werkblad", house, {11.08f, pts::kFloor + 0.88f, 2.2f}, {0.6f, 0.05f, 2.6f}, paint::Tile);
  kit.Solid("Koelkast", house, {11.08f, pts::kFloor, 4.05f}, {0.6f, 1.8f, 0.7f}, paint::Marking);
  Table(kit, house, "Keukentafel", pts::kKitchenTable, {0.8f, 0.76f, 0.65f}, paint::Marking);
  const Color chair = Color::FromBytes(196, 96, 64);
  for (std::size_t r = 0; r < pts::kLunchSeats.size(); ++r) {
    const glm::vec3 seat = pts::kLunchSeats[r];
    // Seats behind the table face it from +z; the one in front from −z.
    Chair(kit, house, seat, seat.z > 3.0f ? 1.0f : -1.0f, chair);
    out.lunchSeats.push_back(kit.Node("Lunchplek", house, seat));
  }
}

}  // namespace lomberhal::scene_parts
