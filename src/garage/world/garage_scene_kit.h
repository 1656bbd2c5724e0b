// The pieces the garage scene is built from: boxes, cylinders and points
// under a parent, in flat colours, with colliders where the player must not
// walk through; figures with their legs on hinges; the scene's palette.
#pragma once

#include <glm/glm.hpp>

#include <memory>

#include "engine/color.h"
#include "engine/mesh.h"
#include "engine/scene_object.h"

namespace lomberhal::scene_kit {

using engine::Color;
using engine::SceneObject;

// The scene's colours, by what they paint.
namespace paint {
constexpr Color Concrete = Color::FromBytes(168, 166, 158);
constexpr Color ConcreteDark = Color::FromBytes(132, 132, 126);
constexpr Color Brick = Color::FromBytes(164, 92, 70);
constexpr Color BrickDark = Color::FromBytes(128, 70, 56);
constexpr Color Plaster = Color::FromBytes(226, 218, 200);
constexpr Color Wood = Color::FromBytes(170, 120, 74);
constexpr Color WoodDark = Color::FromBytes(112, 78, 50);
constexpr Color Steel = Color::FromBytes(74, 98, 112);
constexpr Color SteelLight = Color::FromBytes(150, 164, 170);
constexpr Color Orange = Color::FromBytes(226, 128, 44);
constexpr Color Yellow = Color::FromBytes(240, 196, 60);
constexpr Color Asphalt = Color::FromBytes(66, 70, 76);
constexpr Color Paving = Color::FromBytes(176, 170, 156);
constexpr Color Kerb = Color::FromBytes(206, 202, 190);
constexpr Color Grass = Color::FromBytes(96, 138, 76);
constexpr Color Water = Color::FromBytes(48, 92, 118);
constexpr Color Marking = Color::FromBytes(236, 234, 222);
constexpr Color Black = Color::FromBytes(34, 36, 40);
constexpr Color Glass = Color::FromBytes(58, 78, 92);
constexpr Color Tyre = Color::FromBytes(28, 28, 30);
constexpr Color CaseBlack = Color::FromBytes(46, 48, 54);
constexpr Color CaseEdge = Color::FromBytes(180, 184, 188);
constexpr Color Skin = Color::FromBytes(232, 186, 150);
constexpr Color Tile = Color::FromBytes(200, 196, 184);
constexpr Color Floorboards = Color::FromBytes(184, 146, 104);
}  // namespace paint

// Builds into one scene; every piece goes under a parent (or at the top).
class Kit {
 public:
  explicit Kit(engine::Scene& scene) : scene_(scene) {}
  engine::Scene& GetScene() { return scene_; }

  // An empty node: a group, a hinge or a named point.
  SceneObject* Node(const char* name, SceneObject* parent, glm::vec3 at = {}, float yaw = 0.0f);
  // A box centred at `at` (in the parent's frame).
  SceneObject* Box(const char* name, SceneObject* parent, glm::vec3 at, glm::vec3 size, Color color);
  // A box standing on `foot` (the middle of its bottom face).
  SceneObject* Block(const char* name, SceneObject* parent, glm::vec3 foot, glm::vec3 size, Color color);
  // The same, and the player cannot walk through it.
  SceneObject* Solid(const char* name, SceneObject* parent, glm::vec3 foot, glm::vec3 size, Color color);
  // A box hanging from `top` (the middle of its top face): legs, lamps.
  SceneObject* Hanging(const char* name, SceneObject* parent, glm::vec3 top, glm::vec3 size, Color color);
  // An upright cylinder standing on `foot`; a wheel turns about x at its hub.
  SceneObject* Cylinder(const char* name, SceneObject* parent, glm::vec3 foot, float radius, float height,
                        Color color);
  SceneObject* Wheel(const char* name, SceneObject* parent, glm::vec3 hub, float radius, float width,
                     Color color);
  // A level surface (top face only) at height y, cut into square tiles of
  // about `tile` units: the renderer fills small pieces of a long strip far
  // faster than two triangles that span the screen.
  SceneObject* Surface(const char* name, SceneObject* parent, glm::vec3 middle, glm::vec2 size, Color color,
                       float tile = 3.0f);
  // Shows its colour unlit: lamps, screens, signs.
  static SceneObject* Glow(SceneObject* piece);

 private:
  // A mesh stretched to size by the object's scale.
  SceneObject* Shaped(const char* name, SceneObject* parent, glm::vec3 at, glm::vec3 size, Color color,
                      std::shared_ptr<const engine::Mesh> mesh);
  engine::Scene& scene_;
};

// ---- Figures --------------------------------------------------------------------
struct FigureLook {
  Color shirt, trousers, hair, skin = paint::Skin;
};
struct Figure {
  SceneObject* root = nullptr;
  SceneObject* torso = nullptr;
  SceneObject* leftLeg = nullptr;
  SceneObject* rightLeg = nullptr;
};
// A person standing on `foot` facing +z of the parent frame turned by yaw:
// legs hinged at the hips, direct children of the root named "Been" (the
// rules swing and seat them by that name), torso, arms and head kept apart
// so that each paints in the right order.
Figure BuildFigure(Kit& kit, const char* name, SceneObject* parent, glm::vec3 foot, float yaw,
                   const FigureLook& look);

// A flight case with its origin at the middle of its bottom face.
SceneObject* BuildCase(Kit& kit, const char* name, SceneObject* parent, glm::vec3 foot, Color lid);
constexpr glm::vec3 kCaseSize{0.46f, 0.4f, 0.3f};

}  // namespace lomberhal::scene_kit
