// The scene renderer. Sections:
//   1. Converting meshes: world transform, lighting per vertex, projection,
//      back faces, clipping at the near plane.
//   2. Painting order: every mesh is convex, so it is enough to order whole
//      meshes. Each mesh is held as the box of its own bounds, turned with its
//      object. Two meshes whose boxes overlap on screen are ordered by a plane
//      that separates the boxes (the one on the camera's side comes last),
//      found among the boxes' own face directions; boxes that interlock go by
//      the direction where they overlap least. The outline of a box on screen
//      is a hexagon with its edges along its three axes, so six projections
//      tell exactly whether two outlines overlap; testing mere rectangles would
//      tie unrelated meshes into orders that contradict each other. Measuring
//      a turned box (a figure's leg, a turning van) by its own faces rather
//      than by the world box around it keeps it from interlocking with its
//      neighbours. Boxes that stand square to the world take a shorter road.
//   3. Drawing: one SDL_RenderGeometry call in that order, or on the software
//      renderer's window the same pixels filled directly (triangle_fill.h).
#include "engine/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/light.h"
#include "engine/mesh.h"
#include "engine/triangle_fill.h"

namespace lomberhal::engine {

namespace {

// World units by which two boxes may overlap and still count as touching.
constexpr float kTouching = 1e-3f;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Normals follow the cofactor matrix, which stays defined when an axis is
// scaled to nothing (a box flattened into a floor tile keeps its top face).
glm::mat3 NormalMatrix(const glm::mat4& m) {
  const glm::vec3 a(m[0]), b(m[1]), c(m[2]);
  glm::mat3 cofactor(glm::cross(b, c), glm::cross(c, a), glm::cross(a, b));
  if (glm::dot(a, glm::cross(b, c)) < 0.0f) cofactor = -cofactor;
  return cofactor;
}

}  // namespace

struct SceneRenderer::Frame {
  struct Drawable {
    glm::vec3 worldMin, worldMax;
    glm::vec2 screenMin, screenMax;
    float depth;  // of the middle of the box
    int firstIndex, indexCount;
    glm::vec2 band[3];  // the world box's outline measured across each axis's screen direction
    // The mesh's own box in the world: middle, unit axes, half sizes; on
    // screen its middle, its half axes and the normals of their directions.
    bool square;  // axes along the world's: the world box is the box itself
    glm::vec3 middle, axis[3];
    float half[3];
    glm::vec2 middle2, half2[3], across2[3];
  };

  // The camera of this frame.
  glm::vec3 eye, right, up, forward;
  float perPixel = 1, halfWidth = 0, halfHeight = 0, nearClip = 0, farClip = 0;
  glm::vec2 across[3];  // screen normals of the world axes' screen directions (zero when seen end-on)

  bool smooth = true;
  Lighting lighting;
  std::vector<Drawable> drawables;
  std::vector<SDL_Vertex> vertices;
  std::vector<float> depth;   // per vertex, along forward
  std::vector<float> facing;  // per vertex: its normal along forward
  std::vector<int> indices;   // per drawable, in drawable order
  std::vector<int> painted;   // all indices, in painting order

  std::vector<int> byLeft;                 // drawables by left screen edge
  std::vector<std::pair<int, int>> edges;  // (painted first, painted later)
  std::vector<int> edgeStart, edgeTarget, incoming, heap, order;
  std::vector<char> placed;

  glm::vec3 Project(glm::vec3 world) const {
    const glm::vec3 d = world - eye;
    return {halfWidth + glm::dot(d, right) / perPixel, halfHeight - glm::dot(d, up) / perPixel,
            glm::dot(d, forward)};
  }

  void Convert(const SceneObject& object, const MeshRenderer& renderer);
  void ClipNear(int a, int b, int c);
  void Emit(int a, int b, int c);
  int Compare(const Drawable& a, const Drawable& b) const;
  int CompareTurned(const Drawable& a, const Drawable& b) const;
  bool OutlinesOverlap(const Drawable& a, const Drawable& b) const;
  bool TurnedOutlinesOverlap(const Drawable& a, const Drawable& b) const;
  int Order();  // returns the rings it broke
};

// ---- 1. Converting meshes ----------------------------------------------------

void SceneRenderer::Frame::Convert(const SceneObject& object, const MeshRenderer& renderer) {
  const Mesh& mesh = *renderer.mesh;
  const glm::mat4 m = object.WorldMatrix();

  // Skip meshes wholly outside the picture before touching their vertices.
  glm::vec2 screenMin(INFINITY), screenMax(-INFINITY);
  float nearest = INFINITY, farthest = -INFINITY;
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner =
        glm::mix(mesh.boundsMin, mesh.boundsMax, glm::vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1));
    const glm::vec3 s = Project(glm::vec3(m * glm::vec4(corner, 1.0f)));
    screenMin = glm::min(screenMin, glm::vec2(s));
    screenMax = glm::max(screenMax, glm::vec2(s));
    nearest = std::min(nearest, s.z);
    farthest = std::max(farthest, s.z);
  }
  if (!std::isfinite(screenMin.x + screenMin.y + screenMax.x + screenMax.y + nearest + farthest)) return;
  if (screenMax.x < 0 || screenMax.y < 0 || screenMin.x > 2 * halfWidth || screenMin.y > 2 * halfHeight ||
      farthest < nearClip || nearest > farClip)
    return;

  const glm::mat3 normals = NormalMatrix(m);
  const int base = static_cast<int>(vertices.size());
  glm::vec3 worldMin(INFINITY), worldMax(-INFINITY);
  const Color& c = renderer.color;
  for (const MeshVertex& v : mesh.vertices) {
    const glm::vec3 w(m * glm::vec4(v.position, 1.0f));
    glm::vec3 n = normals * v.normal;
    const float length = glm::length(n);
    n = length > 1e-12f ? n / length : glm::vec3(0.0f);
    const glm::vec3 light = renderer.unlit ? glm::vec3(1.0f) : lighting.At(w, n);
    const glm::vec3 s = Project(w);
    SDL_Vertex out{};
    out.position = {s.x, s.y};
    out.color = {Channel(c.r * light.r), Channel(c.g * light.g), Channel(c.b * light.b), Channel(c.a)};
    vertices.push_back(out);
    depth.push_back(s.z);
    facing.push_back(glm::dot(n, forward));
    worldMin = glm::min(worldMin, w);
    worldMax = glm::max(worldMax, w);
  }

  const int first = static_cast<int>(indices.size());
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const int a = base + static_cast<int>(mesh.indices[t]);
    const int b = base + static_cast<int>(mesh.indices[t + 1]);
    const int cc = base + static_cast<int>(mesh.indices[t + 2]);
    // A face whose normals point away from the camera is a back face.
    if (facing[a] + facing[b] + facing[cc] >= -1e-5f) continue;
    const float za = depth[a], zb = depth[b], zc = depth[cc];
    if ((za < nearClip && zb < nearClip && zc < nearClip) || (za > farClip && zb > farClip && zc > farClip))
      continue;
    if (za < nearClip || zb < nearClip || zc < nearClip)
      ClipNear(a, b, cc);
    else
      Emit(a, b, cc);
  }
  const int count = static_cast<int>(indices.size()) - first;
  if (count == 0) return;
  Drawable& d = drawables.emplace_back();
  d.worldMin = worldMin;
  d.worldMax = worldMax;
  d.screenMin = screenMin;
  d.screenMax = screenMax;
  d.firstIndex = first;
  d.indexCount = count;
  for (int k = 0; k < 3; ++k) d.band[k] = glm::vec2(INFINITY, -INFINITY);
  for (int i = 0; i < 8; ++i) {
    const glm::vec2 s(Project(glm::mix(worldMin, worldMax, glm::vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1))));
    for (int k = 0; k < 3; ++k) {
      const float along = glm::dot(s, across[k]);
      d.band[k] = {std::min(d.band[k].x, along), std::max(d.band[k].y, along)};
    }
  }
  // The mesh's own box. An axis squashed to nothing (a floor plane) keeps
  // its direction, which is the one that matters most.
  d.middle = glm::vec3(m * glm::vec4((mesh.boundsMin + mesh.boundsMax) * 0.5f, 1.0f));
  d.square = true;
  const glm::vec3 extent = (mesh.boundsMax - mesh.boundsMin) * 0.5f;
  for (int k = 0; k < 3; ++k) {
    const glm::vec3 column(m[k]);
    const float length = glm::length(column);
    d.axis[k] = length > 1e-12f ? column / length : glm::vec3(k == 0, k == 1, k == 2);
    d.half[k] = extent[k] * length;
    // Square when the axis runs along one world axis (either way round).
    const float largest = std::max({std::abs(d.axis[k].x), std::abs(d.axis[k].y), std::abs(d.axis[k].z)});
    if (largest < 1.0f - 1e-5f) d.square = false;
    const glm::vec2 onScreen(glm::dot(d.axis[k], right) / perPixel, -glm::dot(d.axis[k], up) / perPixel);
    d.half2[k] = onScreen * d.half[k];
    const float screenLength = glm::length(onScreen);
    d.across2[k] = screenLength > 1e-4f ? glm::vec2(-onScreen.y, onScreen.x) / screenLength : glm::vec2(0.0f);
  }
  d.middle2 = glm::vec2(Project(d.middle));
  d.depth = glm::dot(d.middle - eye, forward);
}

// Keeps the part of triangle a b c that lies beyond the near plane: one or two
// triangles over new vertices. Orthographic screen positions are linear in
// depth, so the cut points interpolate exactly.
void SceneRenderer::Frame::ClipNear(int a, int b, int c) {
  int kept[4];
  int n = 0;
  const int corners[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    const int p = corners[i], q = corners[(i + 1) % 3];
    const bool pIn = depth[p] >= nearClip, qIn = depth[q] >= nearClip;
    if (pIn) kept[n++] = p;
    if (pIn != qIn) {
      const float t = (nearClip - depth[p]) / (depth[q] - depth[p]);
      const SDL_Vertex& vp = vertices[p];
      const SDL_Vertex& vq = vertices[q];
      auto mixChannel = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
      SDL_Vertex cut{};
      cut.position = {vp.position.x + (vq.position.x - vp.position.x) * t,
                      vp.position.y + (vq.position.y - vp.position.y) * t};
      cut.color = {mixChannel(vp.color.r, vq.color.r), mixChannel(vp.color.g, vq.color.g),
                   mixChannel(vp.color.b, vq.color.b), mixChannel(vp.color.a, vq.color.a)};
      kept[n++] = static_cast<int>(vertices.size());
      vertices.push_back(cut);
      depth.push_back(nearClip);
      facing.push_back(facing[p]);
    }
  }
  for (int i = 1; i + 1 < n; ++i) Emit(kept[0], kept[i], kept[i + 1]);
}

// Without smooth shading a triangle whose corners are lit differently gets
// one colour, their mean, on corners of its own.
void SceneRenderer::Frame::Emit(int a, int b, int c) {
  const SDL_Color ca = vertices[a].color, cb = vertices[b].color, cc = vertices[c].color;
  const bool uniform = ca.r == cb.r && ca.g == cb.g && ca.b == cb.b && ca.a == cb.a && cb.r == cc.r &&
                       cb.g == cc.g && cb.b == cc.b && cb.a == cc.a;
  if (smooth || uniform) {
    indices.insert(indices.end(), {a, b, c});
    return;
  }
  auto mean = [](int x, int y, int z) { return static_cast<Uint8>((x + y + z + 1) / 3); };
  const SDL_Color one{mean(ca.r, cb.r, cc.r), mean(ca.g, cb.g, cc.g), mean(ca.b, cb.b, cc.b),
                      mean(ca.a, cb.a, cc.a)};
  for (const int corner : {a, b, c}) {
    SDL_Vertex v = vertices[corner];
    v.color = one;
    indices.push_back(static_cast<int>(vertices.size()));
    vertices.push_back(v);
    depth.push_back(depth[corner]);
    facing.push_back(facing[corner]);
  }
}

// ---- 2. Painting order -------------------------------------------------------

namespace {

// Weighs the directions along which two boxes are measured, one at a time,
// and tells which box is painted first.
class Verdict {
 public:
  // f: the camera's forward along the direction; gapAB: how far a lies
  // below b along it (negative when they overlap), gapBA the other way;
  // middleA and middleB the boxes' middles along it.
  void Weigh(float f, float gapAB, float gapBA, float middleA, float middleB) {
    if (std::abs(f) < 1e-6f) return;  // seen end-on: it orders nothing
    // Apart (or touching) along a direction the camera looks along: the
    // box on the camera's side of the gap is in front; the widest gap counts.
    // Looking up the direction (f > 0), the higher box is the farther one.
    if (gapAB > 0.0f && gapAB * std::abs(f) > bestScore_) {
      bestScore_ = gapAB * std::abs(f);
      result_ = f > 0 ? 1 : -1;
    }
    if (gapBA > 0.0f && gapBA * std::abs(f) > bestScore_) {
      bestScore_ = gapBA * std::abs(f);
      result_ = f > 0 ? -1 : 1;
    }
    // Interlocking boxes (a figure's feet sunk into the floor): the
    // direction where they overlap least tells which one sits on top.
    const float overlap = -std::max(gapAB, gapBA);
    if (overlap < leastOverlap_ && middleA != middleB) {
      leastOverlap_ = overlap;
      fallback_ = (middleA < middleB) == (f > 0) ? 1 : -1;
    }
  }
  // −1 when a is painted before b, +1 when after.
  int Result(float depthA, float depthB) const {
    if (result_ != 0) return result_;
    if (fallback_ != 0) return fallback_;
    return depthA >= depthB ? -1 : 1;
  }

 private:
  float bestScore_ = 0.0f;
  int result_ = 0;
  float leastOverlap_ = INFINITY;
  int fallback_ = 0;
};

}  // namespace

// Boxes square to the world: their world boxes along the three world axes.
int SceneRenderer::Frame::Compare(const Drawable& a, const Drawable& b) const {
  Verdict v;
  for (int k = 0; k < 3; ++k)
    v.Weigh(forward[k], b.worldMin[k] - a.worldMax[k] + kTouching, a.worldMin[k] - b.worldMax[k] + kTouching,
            a.worldMin[k] + a.worldMax[k], b.worldMin[k] + b.worldMax[k]);
  return v.Result(a.depth, b.depth);
}

// At least one box turned: the six face directions of the two boxes.
int SceneRenderer::Frame::CompareTurned(const Drawable& a, const Drawable& b) const {
  auto reach = [](const Drawable& d, glm::vec3 n) {
    return d.half[0] * std::abs(glm::dot(d.axis[0], n)) + d.half[1] * std::abs(glm::dot(d.axis[1], n)) +
           d.half[2] * std::abs(glm::dot(d.axis[2], n));
  };
  Verdict v;
  for (int k = 0; k < 6; ++k) {
    const glm::vec3 n = k < 3 ? a.axis[k] : b.axis[k - 3];
    const float middleA = glm::dot(a.middle, n), middleB = glm::dot(b.middle, n);
    const float reachA = reach(a, n), reachB = reach(b, n);
    v.Weigh(glm::dot(forward, n), (middleB - reachB) - (middleA + reachA) + kTouching,
            (middleA - reachA) - (middleB + reachB) + kTouching, middleA, middleB);
  }
  return v.Result(a.depth, b.depth);
}

bool SceneRenderer::Frame::OutlinesOverlap(const Drawable& a, const Drawable& b) const {
  if (!a.square || !b.square) return TurnedOutlinesOverlap(a, b);
  constexpr float kSlack = 0.01f;  // pixels; outlines that only touch do not overlap
  for (int k = 0; k < 3; ++k)
    if (across[k] != glm::vec2(0.0f) &&
        (a.band[k].y <= b.band[k].x + kSlack || b.band[k].y <= a.band[k].x + kSlack))
      return false;
  return true;
}

bool SceneRenderer::Frame::TurnedOutlinesOverlap(const Drawable& a, const Drawable& b) const {
  constexpr float kSlack = 0.01f;
  auto reach = [](const Drawable& d, glm::vec2 n) {
    return std::abs(glm::dot(d.half2[0], n)) + std::abs(glm::dot(d.half2[1], n)) + std::abs(glm::dot(d.half2[2], n));
  };
  for (int k = 0; k < 6; ++k) {
    const glm::vec2 n = k < 3 ? a.across2[k] : b.across2[k - 3];
    if (n == glm::vec2(0.0f)) continue;
    const float apart = std::abs(glm::dot(a.middle2 - b.middle2, n));
    if (apart >= reach(a, n) + reach(b, n) - kSlack) return false;
  }
  return true;
}

int SceneRenderer::Frame::Order() {
  int rings = 0;
  const int n = static_cast<int>(drawables.size());
  // Room to spare once a scene shows more meshes than before (a car comes
  // into view): assign and resize take only the room they are asked for, so
  // a count creeping up would allocate anew in frame after frame.
  if (static_cast<int>(byLeft.capacity()) < n) {
    const std::size_t room = static_cast<std::size_t>(n) * 3 / 2 + 16;
    for (auto* list : {&byLeft, &incoming, &order, &heap}) list->reserve(room);
    placed.reserve(room);
    edgeStart.reserve(room + 1);
  }
  byLeft.resize(n);
  for (int i = 0; i < n; ++i) byLeft[i] = i;
  std::sort(byLeft.begin(), byLeft.end(),
            [&](int x, int y) { return drawables[x].screenMin.x < drawables[y].screenMin.x; });
  edges.clear();
  for (int i = 0; i < n; ++i) {
    const Drawable& a = drawables[byLeft[i]];
    for (int j = i + 1; j < n; ++j) {
      const Drawable& b = drawables[byLeft[j]];
      if (b.screenMin.x >= a.screenMax.x) break;
      if (b.screenMin.y >= a.screenMax.y || a.screenMin.y >= b.screenMax.y) continue;
      if (!OutlinesOverlap(a, b)) continue;
      if ((a.square && b.square ? Compare(a, b) : CompareTurned(a, b)) < 0)
        edges.emplace_back(byLeft[i], byLeft[j]);
      else
        edges.emplace_back(byLeft[j], byLeft[i]);
    }
  }

  edgeStart.assign(n + 1, 0);
  incoming.assign(n, 0);
  for (const auto& [from, to] : edges) {
    ++edgeStart[from + 1];
    ++incoming[to];
  }
  for (int i = 0; i < n; ++i) edgeStart[i + 1] += edgeStart[i];
  edgeTarget.resize(edges.size());
  order.assign(edgeStart.begin(), edgeStart.end() - 1);  // fill positions
  for (const auto& [from, to] : edges) edgeTarget[order[from]++] = to;

  // Among the meshes free to go, paint the farthest first.
  auto farther = [&](int x, int y) { return drawables[x].depth < drawables[y].depth; };
  heap.clear();
  placed.assign(n, 0);
  for (int i = 0; i < n; ++i)
    if (incoming[i] == 0) heap.push_back(i);
  std::make_heap(heap.begin(), heap.end(), farther);
  order.clear();
  while (static_cast<int>(order.size()) < n) {
    int next = -1;
    if (!heap.empty()) {
      std::pop_heap(heap.begin(), heap.end(), farther);
      next = heap.back();
      heap.pop_back();
    } else {
      // A ring of meshes each in front of the next: break it at the farthest.
      ++rings;
      for (int i = 0; i < n; ++i)
        if (!placed[i] && (next < 0 || drawables[i].depth > drawables[next].depth)) next = i;
    }
    placed[next] = 1;
    order.push_back(next);
    for (int e = edgeStart[next]; e < edgeStart[next + 1]; ++e) {
      const int to = edgeTarget[e];
      if (!placed[to] && --incoming[to] == 0) {
        heap.push_back(to);
        std::push_heap(heap.begin(), heap.end(), farther);
      }
    }
  }
  return rings;
}

// ---- 3. Drawing --------------------------------------------------------------

SceneRenderer::SceneRenderer() : frame_(std::make_unique<Frame>()) {}
SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Render(SDL_Renderer* renderer, const Scene& scene) {
  Camera* camera = FindCamera(scene);
  if (camera == nullptr) {
    stats_ = {};
    return true;
  }
  return Render(renderer, scene, *camera);
}

bool SceneRenderer::Render(SDL_Renderer* renderer, const Scene& scene, Camera& camera) {
  stats_ = {};
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer, &viewport);
  if (viewport.w <= 0 || viewport.h <= 0) SDL_GetRendererOutputSize(renderer, &viewport.w, &viewport.h);
  camera.SetViewport(viewport.w, viewport.h);

  Uint8 oldR, oldG, oldB, oldA;
  SDL_BlendMode oldBlend;
  SDL_GetRenderDrawColor(renderer, &oldR, &oldG, &oldB, &oldA);
  SDL_GetRenderDrawBlendMode(renderer, &oldBlend);
  bool ok = true;
  if (camera.clear) {
    const Color& b = camera.background;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Channel(b.r), Channel(b.g), Channel(b.b), Channel(b.a));
    ok = SDL_RenderFillRect(renderer, nullptr) == 0;
  }

  Frame& f = *frame_;
  f.eye = camera.Position();
  f.right = camera.Right();
  f.up = camera.Up();
  f.forward = camera.Forward();
  f.perPixel = camera.UnitsPerPixel();
  f.halfWidth = camera.Viewport().x * 0.5f;
  f.halfHeight = camera.Viewport().y * 0.5f;
  f.smooth = smoothShading;
  f.nearClip = camera.nearClip;
  f.farClip = camera.farClip;
  for (int k = 0; k < 3; ++k) {
    glm::vec2 along(f.right[k], -f.up[k]);  // where world axis k points on screen
    const float length = glm::length(along);
    f.across[k] = length > 1e-4f ? glm::vec2(-along.y, along.x) / length : glm::vec2(0.0f);
  }
  if (!(camera.size > 0.0f) || !std::isfinite(camera.size)) {
    SDL_SetRenderDrawBlendMode(renderer, oldBlend);
    SDL_SetRenderDrawColor(renderer, oldR, oldG, oldB, oldA);
    return ok;  // a camera that shows nothing
  }
  f.lighting.Gather(scene, defaultAmbient);
  f.drawables.clear();
  f.vertices.clear();
  f.depth.clear();
  f.facing.clear();
  f.indices.clear();
  f.painted.clear();

  bool translucent = false;
  for (const auto& object : scene.Objects()) {
    if (!object->ActiveInHierarchy()) continue;
    for (const auto& component : object->Components()) {
      const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get());
      if (mesh == nullptr || !mesh->enabled || !mesh->mesh || mesh->mesh->indices.empty()) continue;
      const std::size_t before = f.drawables.size();
      f.Convert(*object, *mesh);
      if (f.drawables.size() > before && mesh->color.a < 1.0f) translucent = true;
    }
  }

  stats_.rings = f.Order();
  for (const int d : f.order) {
    const auto& drawable = f.drawables[d];
    f.painted.insert(f.painted.end(), f.indices.begin() + drawable.firstIndex,
                     f.indices.begin() + drawable.firstIndex + drawable.indexCount);
  }
  stats_.meshes = static_cast<int>(f.drawables.size());
  stats_.triangles = static_cast<int>(f.painted.size() / 3);

  // Opaque, on the software renderer's window, the triangles are filled
  // straight into its picture, as SDL would fill them but several times faster.
  if (!f.painted.empty() && (translucent || !FillTrianglesDirect(renderer, f.vertices, f.painted))) {
    SDL_SetRenderDrawBlendMode(renderer, translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    ok = SDL_RenderGeometry(renderer, nullptr, f.vertices.data(), static_cast<int>(f.vertices.size()),
                            f.painted.data(), static_cast<int>(f.painted.size())) == 0 &&
         ok;
  }
  SDL_SetRenderDrawBlendMode(renderer, oldBlend);
  SDL_SetRenderDrawColor(renderer, oldR, oldG, oldB, oldA);
  return ok;
}

}  // namespace lomberhal::engine
