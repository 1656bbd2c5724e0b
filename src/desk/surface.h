// The drawing surface the desk board paints on: filled rectangles, texts in a
// box and named pictures, all in whole units of the 1280 × 800 canvas. The
// board knows nothing else of the screen, so tests can hand it a recorder.
#pragma once

#include <cstdint>
#include <string_view>

namespace lomberhal {

enum class Face : std::int32_t { Normal = 0, Bold = 1, Mono = 2 };

// Horizontal alignment; text always sits vertically centred in its box.
enum class Align : std::int32_t { Left = 0, Center = 1, Right = 2 };

// Colours are six hex digits RRGGBB or eight RRGGBBAA, without "#".
class Surface {
 public:
  virtual ~Surface() = default;
  virtual void Fill(int x, int y, int w, int h, std::string_view color) = 0;
  virtual void Text(std::string_view value, int x, int y, int w, int h, int size, std::string_view color,
                    Face face, Align align, bool wrap) = 0;
  // The named picture scaled to fit inside the box, aspect ratio kept.
  virtual void Art(std::string_view name, int x, int y, int w, int h) = 0;
};

}  // namespace lomberhal
