// Value texts shared by the season document and the save slot.
#include "store/value_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "chars/float_chars.h"

namespace lomberhal::store {

// The buffer cannot run out: the longest 64-bit value, "-9223372036854775808", takes 20
// characters, so the error code goes unchecked.
void AppendInt(std::string& out, std::int64_t value) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, end);
}

// NaN and the infinities are handled first, so only finite values reach the digit layout. A NaN's
// sign is dropped.
void AppendFloat(std::string& out, float value) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-INF" : "INF";
    return;
  }
  // The shortest digits that read back to the same float, laid out in fixed
  // notation unless the exponent is far from zero.
  const chars::ShortestDigits shortest = chars::Shortest(value);
  const std::string_view digits(shortest.digits, static_cast<std::size_t>(shortest.count));
  const int exponent = shortest.exponent;

  if (shortest.negative) out += '-';
  // The exponent belongs to the first digit: 0.0001 has -4 and stays fixed, while 0.00001 has -5
  // and becomes "1E-05".
  if (exponent < -4 || exponent >= 15) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent is padded to at least two digits.
    if (magnitude < 10) out += '0';
    AppendInt(out, magnitude);
  } else if (exponent < 0) {
    out += "0.";
    // Digits "5" with exponent -2 get one zero after the point, giving "0.05".
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    // Digits before the point. With exponent 3 there are four: "12345" becomes "1234.5", and "12"
    // is filled up with zeros to "1200".
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out += digits;
      out.append(whole - digits.size(), '0');
    } else {
      out.append(digits, 0, whole);
      out += '.';
      out.append(digits, whole);
    }
  }
}

std::string_view TrimXmlSpace(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

namespace {

// Changes `value` only on success, so a caller's default survives a refused text.
template <class T>
bool ParseInteger(std::string_view text, T& value) {
  text = TrimXmlSpace(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars takes a minus but no plus, so the plus is removed here. Without the digit check
    // "+-5" would then read as -5.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  }
  T parsed{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must be used up: "12a" stops early and is refused, as are empty and
  // out-of-range texts.
  if (ec != std::errc{} || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

}  // namespace

bool ParseInt32(std::string_view text, std::int32_t& value) { return ParseInteger(text, value); }
bool ParseInt64(std::string_view text, std::int64_t& value) { return ParseInteger(text, value); }

// The match is case-sensitive: "TRUE" is refused and leaves `value` alone.
bool ParseBool(std::string_view text, bool& value) {
  text = TrimXmlSpace(text);
  if (text == "true" || text == "1") {
    value = true;
    return true;
  }
  if (text == "false" || text == "0") {
    value = false;
    return true;
  }
  return false;
}

bool ParseFloat(std::string_view text, float& value) {
  text = TrimXmlSpace(text);
  if (text == "INF" || text == "+INF") {
    value = std::numeric_limits<float>::infinity();
    return true;
  }
  if (text == "-INF") {
    value = -std::numeric_limits<float>::infinity();
    return true;
  }
  if (text == "NaN") {
    value = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  // Only decimal forms: from_chars would also take "inf", "nan(...)" and hex.
  std::string_view body = text;
  // `body` serves only this check of the first character after the sign; the conversion below
  // reads `text`, so the minus still counts.
  if (!body.empty() && body.front() == '-') body.remove_prefix(1);
  if (body.empty() || !(body.front() == '.' || (body.front() >= '0' && body.front() <= '9'))) return false;
  float parsed = 0;
  auto [end, ec] = chars::FloatFromChars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc{} || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

// Each continuation byte carries six bits under the mark 0x80, the lead byte the rest: U+20AC
// becomes E2 82 AC. The range of `cp` is not checked here.
void AppendCodePoint(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t Utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(text[0]);
  if (b0 < 0x80) return 1;
  std::size_t length = 0;
  unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    // After F0 a lower second byte would encode something below U+10000; after F4 a higher one
    // would pass U+10FFFF.
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // This must precede the reads below, which index up to `length` - 1.
  if (text.size() < length) return 0;
  const auto b1 = static_cast<unsigned char>(text[1]);
  if (b1 < lo || b1 > hi) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  return length;
}

// `start` marks the first byte not yet copied, so good runs are appended whole. After a bad byte
// the scan moves on by just one: 61 E2 82 62 gives "a", two replacement characters and "b".
void AppendValidUtf8(std::string& out, std::string_view text) {
  std::size_t start = 0, i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t n = Utf8SequenceLength(text.substr(i));
    if (n == 0) {
      out.append(text, start, i - start);
      out += "\xEF\xBF\xBD";
      start = ++i;
    } else {
      i += n;
    }
  }
  out.append(text, start, i - start);
}

// Any non-ASCII byte leads to a copy, even in well-formed text. `scratch` must come in empty,
// because the copy is appended to it, and the result may view either argument, so both must
// outlive it.
std::string_view ValidUtf8(std::string_view text, std::string& scratch) {
  // Only a text with non-ASCII bytes can be damaged.
  for (unsigned char c : text)
    if (c >= 0x80) {
      AppendValidUtf8(scratch, text);
      return scratch;
    }
  return text;
}

}  // namespace lomberhal::store
