// The overlay's drawing on the engine's GUI, with the glass textures made
// for it (owned here, destroyed by Dispose) and the game's pictures.
#pragma once

#include "engine/gui.h"
#include "engine/resources.h"
#include "garage/hud/kit/garage_glass.h"
#include "garage/hud/kit/hud_drawing.h"

namespace lomberhal {

// Carries out the overlay's drawing calls by forwarding them: plain shapes, text and pictures go
// to the GUI, while surfaces, icons, rings and speech tips go to the glass kit, which draws on the
// same GUI. Pictures are looked up in the resources. Since both routes share one GUI, a transform
// set here applies to whatever either draws next, until the caller puts the old one back.
class GuiDrawing final : public HudDrawing {
 public:
  // The glass gets no texture maker, so its textures come straight from `gui`. Both references are
  // kept, so the GUI and the resources must outlive this object.
  GuiDrawing(engine::Gui& gui, engine::Resources& resources) : gui_(gui), resources_(resources), glass_(gui) {}

  engine::GuiTransform Transform() const override { return gui_.Transform(); }
  void SetTransform(const engine::GuiTransform& t) override { gui_.SetTransform(t); }
  void Fill(const engine::Rect& r, engine::Color c) override;
  void Round(const engine::Rect& r, engine::Color c, float radius) override { gui_.DrawRounded(r, c, radius); }
  void Label(const engine::Rect& r, std::string_view text, const engine::TextStyle& style) override {
    gui_.Label(r, text, style);
  }
  void Surface(const engine::Rect& r, Finish finish) override { glass_.Surface(r, finish); }
  void Icon(Glyph glyph, const engine::Rect& r, engine::Color tint) override { glass_.Icon(glyph, r, tint); }
  void Ring(const engine::Rect& r, int radius, int width, engine::Color c) override {
    glass_.Ring(r, radius, width, c);
  }
  void Picture(const engine::Rect& r, const engine::Texture& picture, const engine::Rect& uv) override {
    gui_.DrawTextureUV(r, picture, uv);
  }
  void PictureFit(const engine::Rect& r, const engine::Texture& picture) override {
    gui_.DrawTexture(r, picture, engine::ScaleMode::ScaleToFit);
  }
  void SpeechTip(const engine::Rect& r, bool pointsUp) override { glass_.SpeechTip(r, pointsUp); }
  glm::vec2 Measure(std::string_view text, const engine::TextStyle& style, float wrapWidth) override {
    return gui_.MeasureText(text, style, wrapWidth);
  }
  void PictureCover(const engine::Rect& r, const engine::Texture& picture, float radius,
                    engine::Color tint) override;
  void PictureTurned(const engine::Rect& r, const engine::Texture& picture, float degrees) override {
    gui_.DrawTextureRotated(r, picture, degrees);
  }
  const engine::Texture* FindPicture(std::string_view name) override;
  // Releases the generated glass textures only; pictures found through FindPicture belong to the
  // resources and are left alone.
  void Dispose() override { glass_.Dispose(); }

  GarageGlass& Glass() { return glass_; }

 private:
  engine::Gui& gui_;
  engine::Resources& resources_;
  // Its destructor disposes of the textures too, so they go even if Dispose was never called.
  GarageGlass glass_;
};

}  // namespace lomberhal
