// Text helpers of the desk board (see desk_text.h).
#include "desk/desk_text.h"

namespace lomberhal {

std::string Padded(std::int32_t v, int digits) {
  const bool negative = v < 0;
  // Through 64 bits so that the lowest int has a magnitude too.
  std::string text = std::to_string(negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v));
  if (static_cast<int>(text.size()) < digits)
    text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
  return negative ? "-" + text : text;
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < out.size()) {
      // Latin-1 small letters U+00E0..U+00FE (but not ÷) sit 0x20 above their capitals.
      auto next = static_cast<unsigned char>(out[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
      ++i;
    }
  }
  return out;
}

}  // namespace lomberhal
