// The desk's drawing surface on the engine's immediate-mode GUI: solid
// rectangles in the GUI transform and tint, labels in cached text styles and
// the board's two pictures.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "desk/surface.h"
#include "engine/color.h"
#include "engine/fonts.h"
#include "engine/gui.h"
#include "engine/resources.h"
#include "engine/text_style.h"

namespace lomberhal {

class EngineSurface : public Surface {
 public:
  // Finds the board's fonts and loads "Depot" and "Festival" from the resources.
  EngineSurface(engine::Gui& gui, engine::FontLibrary& fonts, engine::Resources& resources);

  // True only while the current GUI event is a repaint; otherwise every
  // drawing call returns at once (the click pass draws nothing).
  bool Painting = false;

  void Fill(int x, int y, int w, int h, std::string_view color) override;
  void Text(std::string_view value, int x, int y, int w, int h, int size, std::string_view color, Face face,
            Align align, bool wrap) override;
  void Art(std::string_view name, int x, int y, int w, int h) override;

  // Distinct colours and text styles made so far (each is made once).
  std::size_t ColorCount() const { return colors.size(); }
  std::size_t StyleCount() const { return styles.size(); }

 private:
  const engine::Color& ColorOf(std::string_view hex);

  engine::Gui& gui;
  std::map<std::string, engine::Color, std::less<>> colors;
  std::unordered_map<int, engine::TextStyle> styles;
  std::map<std::string, const engine::Texture*, std::less<>> art;
  const engine::Font* body = nullptr;
  const engine::Font* mono = nullptr;
};

}  // namespace lomberhal
