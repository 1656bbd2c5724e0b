// The float texts agree with the standard library's own to_chars and
// from_chars wherever the compiler has them (GCC's does): the same shortest
// digits, the same values read, the same errors.
#include "chars/float_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "chars/bit_copy.h"

namespace lomberhal::chars {
namespace {

// The standard library's shortest scientific text, "d.ddde±XX", as digits
// and exponent.
ShortestDigits StandardShortest(float value) {
  // For example 16777216 is written as "1.6777216e+07" and becomes the digits 16777216 with
  // exponent 7: the exponent belongs to the first digit, not the last.
  char buf[48];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  ShortestDigits out;
  const char* p = buf;
  // The sign is read from the text, so -0.0 counts as negative, which a comparison with zero would
  // miss.
  if (*p == '-') {
    out.negative = true;
    ++p;
  }
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p != '.') out.digits[out.count++] = *p;
  // The integer from_chars accepts a minus but not a plus, so the plus of "e+07" has to be stepped
  // over or the exponent would not be read.
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, out.exponent);
  return out;
}

void ExpectSameDigits(float value) {
  const ShortestDigits ours = Shortest(value);
  const ShortestDigits theirs = StandardShortest(value);
  // The label is the bit pattern as a decimal number, which names the exact float; -0.0 shows as
  // 2147483648.
  const std::string label = std::to_string(std::bit_cast<std::uint32_t>(value));
  EXPECT_EQ(std::string(ours.digits, ours.count), std::string(theirs.digits, theirs.count)) << label;
  EXPECT_EQ(ours.exponent, theirs.exponent) << label;
  EXPECT_EQ(ours.negative, theirs.negative) << label;
}

TEST(FloatChars, ShortestDigitsAsTheStandardLibrary) {
  // 123456789 is not a float: it is stored as 123456792, and its shortest digits are 12345679 with
  // exponent 8.
  const float limits[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 100.0f, 1e15f, 1e16f, 1e-4f, 1e-5f, 123456789.0f,
                          0.3f, 2.5e-3f, 16777216.0f, 3.0e38f,
                          std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::lowest()};
  for (float v : limits) ExpectSameDigits(v);
  // A fixed seed gives the same values in each run, so a failure can be repeated.
  std::mt19937 random(22);
  for (int i = 0; i < 200000; ++i) {
    const float v = BitCopy<float>(static_cast<std::uint32_t>(random()));
    // Infinity and NaN are skipped because their texts hold letters, without digits or an exponent
    // to split.
    if (std::isfinite(v)) ExpectSameDigits(v);
  }
  // Every power of ten and the money amounts a season holds.
  for (int e = -45; e <= 38; ++e) ExpectSameDigits(std::pow(10.0f, static_cast<float>(e)));
  // Steps of 7 share no factor with 100, so every cents ending from .00 to .99 occurs.
  for (int cents = 0; cents < 100000; cents += 7) ExpectSameDigits(static_cast<float>(cents) / 100.0f);
}

// The two overloads let the template below pick the reader by the type of its value.
std::from_chars_result OurReading(const char* first, const char* last, float& v) {
  return FloatFromChars(first, last, v);
}
std::from_chars_result OurReading(const char* first, const char* last, double& v) {
  return DoubleFromChars(first, last, v);
}

template <class T>
void ExpectSameReading(const std::string& text) {
  using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  // Both values start at 42, so a reader that writes on an error where the library does not is
  // caught by the comparison at the end.
  T ours = 42, theirs = 42;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto a = OurReading(first, last, ours);
  const auto b = std::from_chars(first, last, theirs, std::chars_format::general);
  EXPECT_EQ(static_cast<int>(a.ec), static_cast<int>(b.ec)) << text;
  // The stopping place counts too: "12abc" ends after 2 characters, and "1e" after 1, since an e
  // without digits is not part of the number.
  EXPECT_EQ(a.ptr - first, b.ptr - first) << text;
  // A NaN is only checked for being one; its sign and payload may differ.
  if (std::isnan(theirs)) {
    EXPECT_TRUE(std::isnan(ours)) << text;
  } else {
    // Comparing bits tells -0 from 0, which == would not.
    EXPECT_EQ(std::bit_cast<Bits>(ours), std::bit_cast<Bits>(theirs)) << text;
  }
}

TEST(FloatChars, ReadingAsTheStandardLibrary) {
  // Several texts sit right beside a rounding limit. 3.4028235e38 reads as the largest float while
  // 3.4028236e38 overflows; 7.0e-46 is just under half the smallest float; 9007199254740993 lies
  // midway between two doubles.
  const char* texts[] = {"0", "-0", "1", "1.5", "-2.25", ".5", "-.5", "1.", "00012", "12abc", "1e", "1e+",
                         "1e5", "1E-5", "3.4028235e38", "3.4028236e38", "1e39", "-1e40", "1e-40", "1.4e-45",
                         "7.0e-46", "1e-46", "1e-50", "0e999", "0.000e-999", "1e999999", "1e400", "1e-400",
                         "2e-320", "1.7976931348623157e308", "1.8e308", "inf", "-inf", "infinity", "nan",
                         "nan(1)", "", "-", "+1", " 1", "x", "0x10", "123456789012345678901234567890",
                         "0.1000000000000000055511151231257827", "9007199254740993"};
  for (const char* t : texts) {
    ExpectSameReading<float>(t);
    ExpectSameReading<double>(t);
  }
  // Every shortest text of a float reads back to that float.
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    const float v = BitCopy<float>(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(v)) continue;
    char buf[48];
    // Without a format, to_chars picks the shorter of fixed and scientific, so both shapes get
    // read.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    ExpectSameReading<float>(std::string(buf, r.ptr));
  }
}

TEST(FloatChars, FailedReadingKeepsTheValue) {
  float value = 3.0f;
  // 1e40 is well formed but beyond the float range, so this is the range error; "abc" below has no
  // number at all.
  const std::string text = "1e40";
  EXPECT_EQ(FloatFromChars(text.data(), text.data() + text.size(), value).ec, std::errc::result_out_of_range);
  EXPECT_EQ(value, 3.0f);
  const std::string bad = "abc";
  EXPECT_EQ(FloatFromChars(bad.data(), bad.data() + bad.size(), value).ec, std::errc::invalid_argument);
  EXPECT_EQ(value, 3.0f);
}

TEST(FloatChars, BitCopyKeepsEveryBit) {
  // The results are compared as integers because a NaN never equals itself. 0x7f800001 is a
  // signaling NaN, whose bits change if a copy quiets it.
  for (std::uint32_t bits : {0u, 0x80000000u, 0x7fc00000u, 0x7f800001u, 0xffffffffu, 0x3f800000u})
    EXPECT_EQ(BitCopy<std::uint32_t>(BitCopy<float>(bits)), bits);
}

}  // namespace
}  // namespace lomberhal::chars
