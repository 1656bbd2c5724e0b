// The walking keys as a player holds them: towards a point on the floor as
// the overview camera looks at it, each key pressed or let go only when
// that changes, so the walk is played by input alone.
#pragma once

#include <glm/glm.hpp>

#include "engine/camera.h"
#include "engine/headless.h"

namespace lomberhal::testing {

struct WalkingKeys {
  engine::Headless* run = nullptr;
  bool w = false, a = false, s = false, d = false;

  // Holds the keys that walk along `way` (a floor direction, not zero).
  void Toward(glm::vec2 way, const engine::Camera& overview) {
    const glm::vec3 f = overview.Forward(), r = overview.Right();
    const glm::vec2 forward = glm::normalize(glm::vec2(f.x, f.z)), right = glm::vec2(r.x, r.z);
    const glm::vec2 along = glm::normalize(way);
    const float ahead = glm::dot(along, forward), aside = glm::dot(along, right);
    Hold(engine::Key::W, w, ahead > 0.38f);
    Hold(engine::Key::S, s, ahead < -0.38f);
    Hold(engine::Key::D, d, aside > 0.38f);
    Hold(engine::Key::A, a, aside < -0.38f);
  }
  void Stop() {
    Hold(engine::Key::W, w, false);
    Hold(engine::Key::S, s, false);
    Hold(engine::Key::D, d, false);
    Hold(engine::Key::A, a, false);
  }

 private:
  void Hold(engine::Key key, bool& held, bool want) {
    if (want == held) return;
    held = want;
    if (want)
      run->KeyDown(key);
    else
      run->KeyUp(key);
  }
};

}  // namespace lomberhal::testing
