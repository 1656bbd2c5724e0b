// Building the simple meshes: each face gets its own vertices so that its
// normal stays flat; cylinder sides keep round normals for soft shading.
#include "engine/mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace lomberhal::engine {

namespace {

// A grid of divisions × divisions squares spanning corner .. corner + u + v, facing normal.
void AddGrid(Mesh& mesh, glm::vec3 corner, glm::vec3 u, glm::vec3 v, glm::vec3 normal, int divisions) {
  // Earlier grids may already be in the mesh, so the new indices count from its present size.
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  const int n = std::max(divisions, 1);
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i)
      mesh.vertices.push_back({corner + u * (float(i) / n) + v * (float(j) / n), normal});
  // n squares in a row need n + 1 vertices, and neighbouring squares of one grid share theirs.
  const auto row = static_cast<std::uint32_t>(n + 1);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // The square's corners: b lies one step along u from a, c one step along v, d across. With n
      // = 1 and base 0 they are 0, 1, 2, 3, giving the triangles 0 1 3 and 0 3 2, which share the
      // diagonal a to d.
      const std::uint32_t a = base + j * row + i, b = a + 1, c = a + row, d = c + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
    }
}

}  // namespace

void Mesh::ComputeBounds() {
  // An empty mesh has no front() to start from and gets a point at the origin as its bounds.
  if (vertices.empty()) {
    boundsMin = boundsMax = glm::vec3(0.0f);
    return;
  }
  // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away from
  // it.
  boundsMin = boundsMax = vertices.front().position;
  for (const MeshVertex& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
}

std::shared_ptr<const Mesh> Mesh::Box(glm::vec3 size, int divisions) {
  auto mesh = std::make_shared<Mesh>();
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
  // Each face is a corner and two full edges leaving it, so an edge along -z starts at +h.z. For
  // size (2, 1, 4) this face runs from (1, -0.5, -2) to (1, 0.5, 2). With one division the six
  // faces come to 24 vertices and 36 indices.
  AddGrid(*mesh, {h.x, -h.y, -h.z}, z, y, {1, 0, 0}, divisions);
  AddGrid(*mesh, {-h.x, -h.y, h.z}, -z, y, {-1, 0, 0}, divisions);
  AddGrid(*mesh, {-h.x, h.y, -h.z}, z, x, {0, 1, 0}, divisions);
  AddGrid(*mesh, {-h.x, -h.y, h.z}, -z, x, {0, -1, 0}, divisions);
  AddGrid(*mesh, {h.x, -h.y, h.z}, -x, y, {0, 0, 1}, divisions);
  AddGrid(*mesh, {-h.x, -h.y, -h.z}, x, y, {0, 0, -1}, divisions);
  // BoxCollider::FitToMesh reads these bounds; without this call they would stay at zero.
  mesh->ComputeBounds();
  return mesh;
}

std::shared_ptr<const Mesh> Mesh::Cylinder(float radius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>();
  // Fewer than three segments would enclose no volume.
  const int n = std::max(segments, 3);
  const float top = height * 0.5f, bottom = -height * 0.5f;
  auto rim = [&](int i) {
    // The angle starts at +z and turns towards +x. Taking i % n makes rim(n) equal rim(0) exactly,
    // so rounding leaves no gap at the seam.
    const float a = glm::two_pi<float>() * float(i % n) / float(n);
    return glm::vec3(std::sin(a), 0.0f, std::cos(a));
  };
  for (int i = 0; i <= n; ++i) {
    const glm::vec3 d = rim(i);
    // Vertices go in as pairs, bottom then top, so column i sits at 2i and 2i + 1; the side
    // triangles below rely on it. The unit direction d serves as the normal too.
    mesh->vertices.push_back({d * radius + glm::vec3(0, bottom, 0), d});
    mesh->vertices.push_back({d * radius + glm::vec3(0, top, 0), d});
  }
  for (int i = 0; i < n; ++i) {
    const auto a = static_cast<std::uint32_t>(2 * i);
    mesh->indices.insert(mesh->indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
  }
  // The caps repeat the rim because their normals point up or down, while those of the side point
  // outwards.
  for (const float y : {top, bottom}) {
    const glm::vec3 normal(0, y > 0 ? 1.0f : -1.0f, 0);
    const auto centre = static_cast<std::uint32_t>(mesh->vertices.size());
    mesh->vertices.push_back({glm::vec3(0, y, 0), normal});
    for (int i = 0; i < n; ++i) mesh->vertices.push_back({rim(i) * radius + glm::vec3(0, y, 0), normal});
    for (int i = 0; i < n; ++i) {
      const auto a = centre + 1 + static_cast<std::uint32_t>(i);
      // The last triangle wraps to the first rim vertex: with n = 16, i = 15 gives centre + 1.
      const auto b = centre + 1 + static_cast<std::uint32_t>((i + 1) % n);
      mesh->indices.insert(mesh->indices.end(), {centre, a, b});
    }
  }
  mesh->ComputeBounds();
  return mesh;
}

std::shared_ptr<const Mesh> Mesh::Plane(glm::vec2 size, int divisions) {
  auto mesh = std::make_shared<Mesh>();
  // The y of size runs along z, since the plane lies flat.
  AddGrid(*mesh, {-size.x * 0.5f, 0, -size.y * 0.5f}, {0, 0, size.y}, {size.x, 0, 0}, {0, 1, 0}, divisions);
  mesh->ComputeBounds();
  return mesh;
}

SceneObject* CreateBox(Scene& scene, std::string name, glm::vec3 position, glm::vec3 size, Color color,
                       SceneObject* parent) {
  // Made on the first call and shared by every box created here; the size is held in the object's
  // scale instead of the mesh.
  static const std::shared_ptr<const Mesh> unitBox = Mesh::Box();
  SceneObject* object = scene.Create(std::move(name), parent);
  object->position = position;
  object->scale = size;
  object->Add<MeshRenderer>(unitBox, color);
  return object;
}

}  // namespace lomberhal::engine
