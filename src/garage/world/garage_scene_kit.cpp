// Scene pieces: every box shares one unit mesh stretched by its object's
// scale, so the renderer's boxes and the colliders are the pieces themselves.
#include "garage/world/garage_scene_kit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/mesh.h"
#include "engine/mover.h"
#include "engine/rotation.h"

namespace lomberhal::scene_kit {

namespace {

using engine::Mesh;
using engine::MeshRenderer;

// One mesh for the whole program, made on the first call and kept for its duration. Every box
// holds the same pointer, so the size belongs in the object's scale and never in the vertices.
const std::shared_ptr<const Mesh>& UnitBox() {
  static const std::shared_ptr<const Mesh> mesh = Mesh::Box();
  return mesh;
}

// A unit box whose top face lies at the origin: it swings about its top.
const std::shared_ptr<const Mesh>& HangingBox() {
  static const std::shared_ptr<const Mesh> mesh = [] {
    // The unit box is copied before its vertices move, because shifting the shared one would
    // displace every centred box. The bounds are computed again since the copied ones still
    // describe the centred shape.
    auto m = std::make_shared<Mesh>(*Mesh::Box());
    for (auto& v : m->vertices) v.position.y -= 0.5f;
    m->ComputeBounds();
    return std::shared_ptr<const Mesh>(std::move(m));
  }();
  return mesh;
}

const std::shared_ptr<const Mesh>& UnitCylinder() {
  // Radius 0.5 and height 1 make a mesh one unit across, which is why callers scale x and z by
  // twice the radius.
  static const std::shared_ptr<const Mesh> mesh = Mesh::Cylinder(0.5f, 1.0f, 14);
  return mesh;
}

}  // namespace

SceneObject* Kit::Node(const char* name, SceneObject* parent, glm::vec3 at, float yaw) {
  SceneObject* o = scene_.Create(name, parent);
  o->position = at;
  o->rotation = engine::Euler(0.0f, yaw);
  return o;
}

SceneObject* Kit::Shaped(const char* name, SceneObject* parent, glm::vec3 at, glm::vec3 size, Color color,
                         std::shared_ptr<const engine::Mesh> mesh) {
  SceneObject* o = Node(name, parent, at);
  o->scale = size;
  o->Add<MeshRenderer>(std::move(mesh), color);
  return o;
}

SceneObject* Kit::Box(const char* name, SceneObject* parent, glm::vec3 at, glm::vec3 size, Color color) {
  return Shaped(name, parent, at, size, color, UnitBox());
}

SceneObject* Kit::Block(const char* name, SceneObject* parent, glm::vec3 foot, glm::vec3 size, Color color) {
  // Lifts the centre by half the height: a 2.5 high wall with its foot at 0.08 is centred at 1.33.
  return Box(name, parent, foot + glm::vec3(0.0f, size.y * 0.5f, 0.0f), size, color);
}

SceneObject* Kit::Solid(const char* name, SceneObject* parent, glm::vec3 foot, glm::vec3 size, Color color) {
  SceneObject* o = Block(name, parent, foot, size, color);
  // Takes no centre or size because the piece's own scale stretches it. An unscaled node, such as
  // a table's, has to pass its box explicitly.
  o->Add<engine::BoxCollider>();
  return o;
}

SceneObject* Kit::Hanging(const char* name, SceneObject* parent, glm::vec3 top, glm::vec3 size, Color color) {
  return Shaped(name, parent, top, size, color, HangingBox());
}

SceneObject* Kit::Cylinder(const char* name, SceneObject* parent, glm::vec3 foot, float radius, float height,
                           Color color) {
  return Shaped(name, parent, foot + glm::vec3(0.0f, height * 0.5f, 0.0f), {2.0f * radius, height, 2.0f * radius},
                color, UnitCylinder());
}

SceneObject* Kit::Wheel(const char* name, SceneObject* parent, glm::vec3 hub, float radius, float width,
                        Color color) {
  SceneObject* o = Shaped(name, parent, hub, {2.0f * radius, width, 2.0f * radius}, color, UnitCylinder());
  // Width was set along y, the cylinder's own axis; the quarter turn about z lays that axis along
  // x.
  o->rotation = engine::Euler(0.0f, 0.0f, 90.0f);
  return o;
}

SceneObject* Kit::Surface(const char* name, SceneObject* parent, glm::vec3 middle, glm::vec2 size, Color color,
                          float tile) {
  auto mesh = std::make_shared<Mesh>();
  // Rounds up so that tiles never exceed `tile`: 8.2 by 4.6 with tile 2 gives 5 by 3 tiles of 1.64
  // by about 1.53. At least one per side keeps the divisions below from dividing by zero; `tile`
  // itself must be above zero.
  const int nx = std::max(1, int(std::ceil(size.x / tile))), nz = std::max(1, int(std::ceil(size.y / tile)));
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= nx; ++i)
      mesh->vertices.push_back(
          {{size.x * (float(i) / nx - 0.5f), 0.0f, size.y * (float(j) / nz - 0.5f)}, {0.0f, 1.0f, 0.0f}});
  const auto row = static_cast<std::uint32_t>(nx + 1);
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < nx; ++i) {
      // Corners of one tile: b lies one step along x from a, c one row along z. With 5 tiles
      // across, a row has 6 vertices, so tile i = 1, j = 1 uses 7, 8, 13 and 14. The order a, c, d
      // and a, d, b makes both triangles face up, matching the normals.
      const std::uint32_t a = j * row + i, b = a + 1, c = a + row, d = c + 1;
      mesh->indices.insert(mesh->indices.end(), {a, c, d, a, d, b});
    }
  mesh->ComputeBounds();
  // The vertices already carry the full size, so this node gets no scale, unlike the shared
  // meshes.
  SceneObject* o = Node(name, parent, middle);
  o->Add<MeshRenderer>(std::move(mesh), color);
  return o;
}

SceneObject* Kit::Glow(SceneObject* piece) {
  // A piece without a renderer comes back unchanged, but a null piece is not allowed. The flag
  // sits on the renderer, so other pieces sharing the mesh stay lit.
  if (auto* r = piece->Get<MeshRenderer>()) r->unlit = true;
  return piece;
}

Figure BuildFigure(Kit& kit, const char* name, SceneObject* parent, glm::vec3 foot, float yaw,
                   const FigureLook& look) {
  Figure f;
  f.root = kit.Node(name, parent, foot, yaw);
  // Hips at 0.78; the legs hang from there, a hand's width apart, so that
  // they stay separate pieces whichever way the figure turns.
  f.leftLeg = kit.Hanging("Been", f.root, {-0.1f, 0.78f, 0.0f}, {0.15f, 0.76f, 0.18f}, look.trousers);
  f.rightLeg = kit.Hanging("Been", f.root, {0.1f, 0.78f, 0.0f}, {0.15f, 0.76f, 0.18f}, look.trousers);
  // Starts 0.01 above the hips and ends at 1.39, 0.01 below the head; the arms leave the same gap
  // at the sides. Resizing one part means moving its neighbours to keep them apart.
  f.torso = kit.Block("Romp", f.root, {0.0f, 0.79f, 0.0f}, {0.44f, 0.6f, 0.26f}, look.shirt);
  for (const float side : {-1.0f, 1.0f})
    kit.Block("Arm", f.root, {side * 0.275f, 0.8f, 0.0f}, {0.09f, 0.56f, 0.16f}, look.shirt);
  kit.Block("Hoofd", f.root, {0.0f, 1.4f, 0.0f}, {0.26f, 0.28f, 0.26f}, look.skin);
  kit.Block("Haar", f.root, {0.0f, 1.68f, -0.01f}, {0.28f, 0.07f, 0.29f}, look.hair);
  return f;
}

SceneObject* BuildCase(Kit& kit, const char* name, SceneObject* parent, glm::vec3 foot, Color lid) {
  SceneObject* root = kit.Node(name, parent, foot);
  // kCaseSize measures this shell only; the lid adds 0.05 on top, so a case stands 0.45 high.
  kit.Block("Kast", root, {}, kCaseSize, paint::CaseBlack);
  // The lid's rim: a band round the top, standing apart from the shell.
  kit.Block("Deksel", root, {0.0f, kCaseSize.y, 0.0f}, {kCaseSize.x, 0.05f, kCaseSize.z}, lid);
  return root;
}

}  // namespace lomberhal::scene_kit
