// Which scene layers a camera draws. Put it on the camera's object; a mask of
// 0 makes the frame loop only clear to the camera's background, so a flat
// board sees no world behind it. Without it every layer is drawn.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene_object.h"

namespace lomberhal::engine {

class RenderLayers : public Component {
 public:
  explicit RenderLayers(std::uint32_t mask = ~0u) : cullingMask(mask) {}
  std::uint32_t cullingMask;
  std::unique_ptr<Component> Copy() const override { return std::make_unique<RenderLayers>(cullingMask); }
};

}  // namespace lomberhal::engine
