// Text helpers of the desk board (see desk_text.h).
#include "desk/desk_text.h"

#include <array>
#include <charconv>

namespace lomberhal {

void AppendNumber(std::string& out, std::int64_t v, int digits) {
  // Through the unsigned magnitude so that the lowest number has one too.
  const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  std::array<char, 24> text{};
  const char* end = std::to_chars(text.data(), text.data() + text.size(), magnitude).ptr;
  const int length = static_cast<int>(end - text.data());
  if (v < 0) out += '-';
  if (length < digits) out.append(static_cast<std::size_t>(digits - length), '0');
  out.append(text.data(), static_cast<std::size_t>(length));
}

void AppendUpper(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out += text;
  for (std::size_t i = start; i < out.size(); ++i) {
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
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace lomberhal
