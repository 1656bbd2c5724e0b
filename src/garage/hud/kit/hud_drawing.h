// What the garage overlay draws on: filled and rounded rectangles, texts,
// glass surfaces, glyph icons and pictures, in canvas units under the GUI
// transform. The game draws through the engine's GUI (GuiDrawing); a test
// hands the overlay a recorder instead and reads back what was drawn.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/text_style.h"
#include "garage/hud/kit/garage_glass.h"

namespace lomberhal::engine {
class Texture;
}

namespace lomberhal {

class HudDrawing {
 public:
  virtual ~HudDrawing() = default;

  virtual engine::GuiTransform Transform() const = 0;
  virtual void SetTransform(const engine::GuiTransform& t) = 0;

  // Square corners, the colour as given.
  virtual void Fill(const engine::Rect& r, engine::Color c) = 0;
  // Alpha-blended, corners rounded to `radius` units, no border line.
  virtual void Round(const engine::Rect& r, engine::Color c, float radius) = 0;
  virtual void Label(const engine::Rect& r, std::string_view text, const engine::TextStyle& style) = 0;
  // The glass textures of the overlay.
  virtual void Surface(const engine::Rect& r, Finish finish) = 0;
  virtual void Icon(Glyph glyph, const engine::Rect& r, engine::Color tint) = 0;
  // A rounded outline `width` units thick inside the rectangle's edge.
  virtual void Ring(const engine::Rect& r, int radius, int width, engine::Color c) = 0;
  // Part of a picture (uv from the bottom-left, 0..1) stretched over the
  // rectangle; PictureFit draws the whole picture inside it, aspect kept.
  virtual void Picture(const engine::Rect& r, const engine::Texture& picture, const engine::Rect& uv) = 0;
  virtual void PictureFit(const engine::Rect& r, const engine::Texture& picture) = 0;

  // ---- Street overlay and panels: the zone hint's speech tip, text sizes ----
  // The glass speech-bubble tip, its point down (or up) out of the rectangle.
  virtual void SpeechTip(const engine::Rect& r, bool pointsUp) = 0;
  // The size, in canvas units, a text takes in the style: its widest line
  // and its height, wrapped at `wrapWidth` (0: one line).
  virtual glm::vec2 Measure(std::string_view text, const engine::TextStyle& style, float wrapWidth) = 0;

  // ---- The phone: its wallpaper and its frame ----
  // The picture scaled to cover the rectangle (the excess cut off evenly),
  // corners rounded at `radius` units, tinted.
  virtual void PictureCover(const engine::Rect& r, const engine::Texture& picture, float radius,
                            engine::Color tint) = 0;
  // The whole picture stretched over the rectangle, then turned about its
  // centre by `degrees`, clockwise as seen on the screen.
  virtual void PictureTurned(const engine::Rect& r, const engine::Texture& picture, float degrees) = 0;

  // A picture of the game's resources; null when it is missing.
  virtual const engine::Texture* FindPicture(std::string_view name) = 0;
  // Destroys every texture the drawing made; nothing is drawn afterwards.
  virtual void Dispose() = 0;
};

}  // namespace lomberhal
