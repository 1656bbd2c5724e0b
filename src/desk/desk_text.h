// Small text and lookup helpers of the desk board: composing texts into a
// reused buffer, number padding, UTF-8 character counts and capitals, and
// per-item array reads that never run off a short array from a damaged season.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lomberhal {

// Appends the decimal text of v with at least `digits` digits (leading zeros
// after any "-").
void AppendNumber(std::string& out, std::int64_t v, int digits = 0);

// Appends the text in capitals: ASCII letters and the accented Latin letters.
void AppendUpper(std::string& out, std::string_view text);

// Characters (code points) of a UTF-8 text.
int CharacterCount(std::string_view text);

// Parts of a composed text besides plain texts and whole numbers.
struct Digits {
  std::int64_t value;
  int count;  // at least this many digits
};
struct Capitals {
  std::string_view text;
};

inline void AppendPart(std::string& out, std::string_view text) { out += text; }
inline void AppendPart(std::string& out, std::int64_t v) { AppendNumber(out, v); }
inline void AppendPart(std::string& out, Digits d) { AppendNumber(out, d.value, d.count); }
inline void AppendPart(std::string& out, Capitals c) { AppendUpper(out, c.text); }

template <class... Parts>
void Append(std::string& out, const Parts&... parts) {
  (AppendPart(out, parts), ...);
}

// The parts one after the other in `out`, which keeps its storage: the board
// composes its texts every pass, and once a buffer has held a text that long
// composing it again allocates nothing. The view lasts until the next compose.
template <class... Parts>
std::string_view Compose(std::string& out, const Parts&... parts) {
  out.clear();
  Append(out, parts...);
  return out;
}

// Entry i of a per-item array, 0 when the array is too short.
inline std::int32_t StockOf(const std::vector<std::int32_t>& values, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : 0;
}

}  // namespace lomberhal
