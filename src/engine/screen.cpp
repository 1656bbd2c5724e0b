// The safe area: the whole window unless narrowed.
#include "engine/screen.h"

namespace lomberhal::engine {

Rect Screen::SafeArea() const {
  if (hasOverride_) return safeOverride_;
  return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

}  // namespace lomberhal::engine
