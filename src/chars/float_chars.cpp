// Shortest float digits from fmt's "{}" (Dragonbox), reading through fast_float.
#include "chars/float_chars.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <cmath>

namespace lomberhal::chars {

ShortestDigits Shortest(float value) {
  // fmt writes the shortest digits of a float either as "123.45", "0.00012"
  // or "1.2345e+20"; the digits and the place of the first one are the same
  // in every form.
  char text[32];
  const auto written = fmt::format_to_n(text, sizeof text - 1, "{}", value);
  const char* p = text;
  const char* const end = written.out;
  ShortestDigits out;
  if (p < end && *p == '-') {
    out.negative = true;
    ++p;
  }
  int beforePoint = 0;  // digits (zeros included) before the decimal point
  int leadingZeros = 0;
  bool inFraction = false, significant = false;
  for (; p < end && *p != 'e'; ++p) {
    if (*p == '.') {
      inFraction = true;
      continue;
    }
    if (!inFraction) ++beforePoint;
    if (!significant && *p == '0') {
      ++leadingZeros;
      continue;
    }
    significant = true;
    if (out.count < static_cast<int>(sizeof out.digits)) out.digits[out.count++] = *p;
  }
  while (out.count > 1 && out.digits[out.count - 1] == '0') --out.count;
  if (out.count == 0) {  // zero
    out.digits[out.count++] = '0';
    return out;
  }
  int exponent = 0;
  if (p < end && *p == 'e') std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
  out.exponent = beforePoint - 1 - leadingZeros + exponent;
  return out;
}

namespace {

// Whether the number's digits before its exponent hold anything but zeros.
bool NonZeroDigits(const char* first, const char* last) {
  for (; first < last && *first != 'e' && *first != 'E'; ++first)
    if (*first >= '1' && *first <= '9') return true;
  return false;
}

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
  T parsed{};
  const auto r = fast_float::from_chars(first, last, parsed, fast_float::chars_format::general);
  if (r.ec != std::errc{}) return {r.ptr, r.ec};
  // fast_float rounds an overflow to infinity and an underflow to zero,
  // where from_chars reports them out of range;
  // "inf" spelled out has no digits and stays infinite.
  const bool overflow = std::isinf(parsed) && NonZeroDigits(first, r.ptr);
  const bool underflow = parsed == 0 && NonZeroDigits(first, r.ptr);
  if (overflow || underflow) return {r.ptr, std::errc::result_out_of_range};
  value = parsed;
  return {r.ptr, r.ec};
}

}  // namespace

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return Read(first, last, value);
}

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
  return Read(first, last, value);
}

}  // namespace lomberhal::chars
