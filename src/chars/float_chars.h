// Float texts without the standard library's floating-point to_chars and
// from_chars, which not every platform's library has: the shortest digits
// of a float (they read back to the same bits) and the reading of a decimal
// float or double with from_chars' own rules and results.
#pragma once

#include <charconv>

namespace lomberhal::chars {

// A finite float as d.ddd × 10^exponent with the fewest digits that read
// back to the same float: "1.5f" gives digits "15", exponent 0.
struct ShortestDigits {
  char digits[12] = {};  // a float never needs more than 9
  int count = 0;
  int exponent = 0;
  bool negative = false;
};
ShortestDigits Shortest(float value);

// As std::from_chars with chars_format::general: a decimal number, no
// leading space or '+', "inf" and "nan" included; result_out_of_range when
// a finite text overflows or a non-zero one rounds to zero, and then the
// value stays as it was.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value);

}  // namespace lomberhal::chars
