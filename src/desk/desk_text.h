// Small text and lookup helpers of the desk board: number padding, UTF-8
// character counts and capitals, and per-item array reads that never run off
// a short array from a damaged season.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lomberhal {

// Decimal text of v with at least `digits` digits (leading zeros).
std::string Padded(std::int32_t v, int digits);

// Characters (code points) of a UTF-8 text.
int CharacterCount(std::string_view text);

// The text in capitals: ASCII letters and the accented Latin letters.
std::string Upper(std::string_view text);

// Entry i of a per-item array, 0 when the array is too short.
inline std::int32_t StockOf(const std::vector<std::int32_t>& values, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : 0;
}

}  // namespace lomberhal
