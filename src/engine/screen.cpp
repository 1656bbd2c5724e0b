// The safe area: the window inside the device's insets unless overridden.
#include "engine/screen.h"

namespace lomberhal::engine {

Rect Screen::SafeArea() const {
  if (hasOverride_) return safeOverride_;
  const float w = static_cast<float>(width_) - insets_[0] - insets_[2];
  const float h = static_cast<float>(height_) - insets_[1] - insets_[3];
  return {insets_[0], insets_[3], w > 0 ? w : 0, h > 0 ? h : 0};
}

}  // namespace lomberhal::engine
