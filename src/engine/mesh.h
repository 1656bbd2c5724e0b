// Meshes of the 3D world: boxes, cylinders and planes with flat normals, and
// the component that shows one on a scene object in a flat colour.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/scene_object.h"

namespace lomberhal::engine {

struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};  // of the face the vertex belongs to
};

// Triangles in local space, three indices each. Every mesh made here is
// convex (or flat), which lets the renderer paint it without sorting its faces.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};

  // Centred on the origin. Each face is split into divisions × divisions
  // squares, so that point lights can shade large faces unevenly.
  static std::shared_ptr<const Mesh> Box(glm::vec3 size = glm::vec3(1.0f), int divisions = 1);
  // Centred on the origin, standing along y, with caps.
  static std::shared_ptr<const Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);
  // Lying in the xz plane, centred on the origin, its face upwards.
  static std::shared_ptr<const Mesh> Plane(glm::vec2 size = glm::vec2(1.0f), int divisions = 1);

  void ComputeBounds();
};

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, Color color) : mesh(std::move(mesh)), color(color) {}

  std::shared_ptr<const Mesh> mesh;  // shared between copies
  Color color;                       // alpha below 1 blends with what lies behind
  bool unlit = false;                // shows its colour as it is: screens, lamps, signs
  bool enabled = true;

  std::unique_ptr<Component> Copy() const override { return std::make_unique<MeshRenderer>(*this); }
};

// A new object (under parent, if given) at position, showing a unit box
// stretched to size by the object's scale.
SceneObject* CreateBox(Scene& scene, std::string name, glm::vec3 position, glm::vec3 size, Color color,
                       SceneObject* parent = nullptr);

}  // namespace lomberhal::engine
