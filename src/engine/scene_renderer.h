// Draws a scene's meshes as one orthographic camera sees them: triangles are
// transformed, lit per vertex, back faces dropped, and the meshes painted far
// to near in one SDL_RenderGeometry call, so it works on every SDL renderer,
// the software one included.
#pragma once

#include <glm/glm.hpp>

#include <memory>

#include "engine/camera.h"
#include "engine/scene_object.h"

struct SDL_Renderer;

namespace lomberhal::engine {

struct SceneRenderStats {
  int meshes = 0;     // meshes with at least one triangle drawn
  int triangles = 0;  // triangles handed to SDL
  // Rings of meshes each in front of the next, broken at the farthest: where
  // one is, some mesh may be painted over wrongly. A well built scene has none.
  int rings = 0;
};

// Keep one per window: its buffers are reused, so a steady frame allocates nothing.
class SceneRenderer {
 public:
  // The light every surface gets when the scene holds no ambient light.
  glm::vec3 defaultAmbient{0.32f, 0.33f, 0.36f};
  // On, colours blend across each face, so point lights cast soft pools of
  // light. Off, each triangle takes one colour: the software renderer fills
  // such triangles about four times faster. Sun and ambient light alone give
  // every face one colour either way.
  bool smoothShading = true;

  // Sets the camera's viewport to the renderer's current viewport, fills it
  // with the camera's background (when the camera clears) and paints the
  // scene's shown meshes, lit by its shown lights. Returns false only when
  // SDL refused the drawing.
  bool Render(SDL_Renderer* renderer, const Scene& scene, Camera& camera);
  // The same through the scene's own camera (FindCamera); without one it
  // draws nothing and returns true.
  bool Render(SDL_Renderer* renderer, const Scene& scene);

  const SceneRenderStats& Stats() const { return stats_; }

  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

 private:
  struct Frame;  // the per-frame buffers
  std::unique_ptr<Frame> frame_;
  SceneRenderStats stats_;
};

}  // namespace lomberhal::engine
