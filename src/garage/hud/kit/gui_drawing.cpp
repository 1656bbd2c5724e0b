// The overlay's drawing on the engine's GUI (see gui_drawing.h).
#include "garage/hud/kit/gui_drawing.h"

namespace lomberhal {

// The GUI fills as its white texture tinted by the colour would, only faster.
void GuiDrawing::Fill(const engine::Rect& r, engine::Color c) { gui_.FillRect(r, c); }

// The GUI tints through its global tint: set for the picture, then put back.
void GuiDrawing::PictureCover(const engine::Rect& r, const engine::Texture& picture, float radius,
                              engine::Color tint) {
  const engine::Color before = gui_.Tint();
  gui_.SetTint(tint);
  gui_.DrawTextureRounded(r, picture, radius);
  gui_.SetTint(before);
}

const engine::Texture* GuiDrawing::FindPicture(std::string_view name) {
  const engine::Texture& picture = resources_.Picture(name);
  return picture ? &picture : nullptr;
}

}  // namespace lomberhal
