// The GUI transform as a matrix.
#include "engine/geometry.h"

namespace lomberhal::engine {

glm::mat4 GuiTransform::Matrix() const {
  glm::mat4 m(1.0f);
  m[0][0] = scale.x;
  m[1][1] = scale.y;
  // glm indexes columns first, so m[3] is the translation column.
  m[3][0] = translate.x;
  m[3][1] = translate.y;
  return m;
}

GuiTransform GuiTransform::FromMatrix(const glm::mat4& m) {
  GuiTransform t;
  t.translate = {m[3][0], m[3][1]};
  t.scale = {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1]))};
  // A length is never negative, so mirroring is read from the diagonal: a scale of -2 gives length
  // 2, then -2 again.
  if (m[0][0] < 0) t.scale.x = -t.scale.x;
  if (m[1][1] < 0) t.scale.y = -t.scale.y;
  return t;
}

}  // namespace lomberhal::engine
