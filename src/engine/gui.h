// The immediate-mode GUI: behaviours draw from OnGui while the current event
// is a repaint (draw calls in other events do nothing), in GUI units mapped to
// window pixels by the GUI transform, multiplied by the global tint.
//
//   state ......... CurrentEvent, Transform, Tint, clipping
//   drawing ....... FillRect, DrawTexture (stretch / fit / crop), DrawTextureUV,
//                   DrawTextureRotated, DrawTextureRounded, DrawRounded,
//                   DrawBox (nine-slice), Label
//   textures ...... WhiteTexture, CreateTexture
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/gui_event.h"
#include "engine/text_style.h"
#include "engine/texture.h"

struct SDL_Renderer;

namespace lomberhal::engine {

class FontLibrary;
class TextCache;
class CornerMasks;
class KeptPictures;

enum class ScaleMode {
  StretchToFill,  // the whole texture over the whole rectangle
  ScaleToFit,     // the whole texture, aspect kept, centred in the rectangle
  ScaleAndCrop,   // fills the rectangle, aspect kept, the excess cut off evenly
};

class Gui {
 public:
  Gui(SDL_Renderer* renderer, FontLibrary& fonts);
  ~Gui();
  Gui(const Gui&) = delete;
  Gui& operator=(const Gui&) = delete;

  // The event being handled; a repaint outside the GUI pass.
  GuiEvent& CurrentEvent() { return event_; }
  bool Painting() const { return event_.type == GuiEventType::Repaint && inPass_; }

  GuiTransform Transform() const { return transform_; }
  void SetTransform(const GuiTransform& t) { transform_ = t; }
  glm::mat4 Matrix() const { return transform_.Matrix(); }
  void SetMatrix(const glm::mat4& m) { transform_ = GuiTransform::FromMatrix(m); }

  Color Tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  // A 4 × 4 opaque white texture: tinted, it fills rectangles.
  const Texture& WhiteTexture() const { return white_; }

  // The rectangle filled with this colour (times the tint), as the white texture would be.
  void FillRect(const Rect& r, Color c);
  void DrawTexture(const Rect& r, const Texture& t, ScaleMode mode = ScaleMode::StretchToFill);
  // Part of a texture: uv in texture coordinates 0..1 with the origin at the
  // bottom-left (v up, like the pixel rows). A negative width or height flips.
  void DrawTextureUV(const Rect& r, const Texture& t, const Rect& uv);
  // The whole texture stretched over the rectangle, then turned about the
  // rectangle's centre by `degrees`, clockwise as seen on the screen: at −90
  // a portrait picture lies on its side with its top edge on the left.
  // Quarter turns move whole pixels; other angles are resampled.
  void DrawTextureRotated(const Rect& r, const Texture& t, float degrees);
  // The texture scaled to cover the rectangle (aspect kept, the excess cut
  // off evenly, as ScaleAndCrop) with its corners rounded at `radius` GUI
  // units, capped and anti-aliased as DrawRounded's, so that the two match.
  void DrawTextureRounded(const Rect& r, const Texture& t, float radius);
  // A rounded rectangle filled with the colour (times the tint), anti-aliased,
  // corner radius in GUI units (capped at half the shorter side).
  void DrawRounded(const Rect& r, Color c, float radius);
  // A nine-slice box tinted by the global tint.
  void DrawBox(const Rect& r, const BoxStyle& style);
  // Text in the rectangle in the style; "\n" breaks a line.
  void Label(const Rect& r, std::string_view text, const TextStyle& style);
  // The size the text takes in GUI units (wrapped at width when the style wraps).
  glm::vec2 MeasureText(std::string_view text, const TextStyle& style, float width = 0.0f);
  // The lines Label would set the text in, in this rectangle under the
  // current transform, each with its width in pixels; the width of the
  // rectangle on screen in pixels (its edges rounded as Label rounds them).
  struct SetLine {
    std::string text;
    int width = 0;
  };
  std::vector<SetLine> LinesOf(const Rect& r, std::string_view text, const TextStyle& style, int* boxWidth = nullptr);

  // A run-time texture (see Texture::FromPixels); owned by the caller.
  Texture CreateTexture(int width, int height, std::span<const Rgba8> pixels);

  // --- used by the frame loop ---
  void BeginPass(const GuiEvent& e);  // resets transform and tint to identity and white
  void EndPass();
  // Frees rendered texts that no frame has drawn for a while.
  void EndFrame();
  SDL_Renderer* Renderer() const { return renderer_; }
  // Rendered text lines now cached (a steady frame adds none).
  std::size_t CachedTextCount() const;
  // Textures created by this GUI since start: texts, corner masks, kept
  // nine-slice boxes, pictures and fill tiles (not the caller's).
  std::uint64_t TexturesCreated() const;
  // Pixels of the pictures kept now, within the kept pictures' budget.
  std::int64_t KeptPixels() const;

 private:
  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  GuiEvent event_{};
  bool inPass_ = false;
  GuiTransform transform_{};
  int outWidth_ = 0, outHeight_ = 0;  // the renderer's pixels, read at each pass
  Color tint_{};
  Texture white_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<CornerMasks> corners_;
  std::unique_ptr<KeptPictures> kept_;
};

}  // namespace lomberhal::engine
