// The tokens of the slot text. Strings without escapes are handed out as
// views into the text itself; only escaped ones are decoded into a buffer.
#include "store/json_reader.h"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>

#include "chars/float_chars.h"
#include "store/value_text.h"

namespace lomberhal::store {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes that end a plain run inside a string: the quote, the backslash,
// control characters (never allowed raw) and the start of a UTF-8 sequence.
constexpr std::array<bool, 256> kStringStop = [] {
  std::array<bool, 256> stop{};
  for (int c = 0; c < 256; ++c)
    stop[static_cast<std::size_t>(c)] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
  return stop;
}();

std::uint64_t Load8(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Whether any of eight bytes ends a plain run (see kStringStop): the usual
// tests for a zero byte and for a byte below 0x20, exact as to "any".
bool AnyStringStop(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
  auto anyBelow = [&](std::uint64_t w, std::uint64_t n) { return (w - kOnes * n) & ~w & kHigh; };
  return (anyBelow(word ^ (kOnes * '"'), 1) | anyBelow(word ^ (kOnes * '\\'), 1) | anyBelow(word, 0x20) |
          (word & kHigh)) != 0;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits after "\u", or -1.
long FourHex(const char* at, const char* end) {
  if (end - at < 4) return -1;
  long value = 0;
  for (int k = 0; k < 4; ++k) {
    const int d = HexDigit(at[k]);
    if (d < 0) return -1;
    value = value * 16 + d;
  }
  return value;
}

// Whether a well-formed number is finite as a double. Numbers beyond that
// range have no value to keep and make the text malformed; tiny ones simply
// round towards zero.
bool FiniteAsDouble(std::string_view digits) {
  const char* p = digits.data();
  const char* const end = p + digits.size();
  if (*p == '-') ++p;
  // The decimal exponent of the first non-zero digit.
  long long magnitude = 0;
  bool nonZero = false;
  long long place = 0;
  for (; p < end && IsDigit(*p); ++p, ++place)
    if (!nonZero && *p != '0') {
      nonZero = true;
      magnitude = -place;
    }
  if (nonZero) magnitude += place - 1;
  if (p < end && *p == '.')
    for (long long k = 1; ++p < end && IsDigit(*p); ++k)
      if (!nonZero && *p != '0') {
        nonZero = true;
        magnitude = -k;
      }
  if (!nonZero) return true;
  long long exponent = 0;
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    for (; p < end; ++p)
      if (exponent < 1'000'000'000'000) exponent = exponent * 10 + (*p - '0');
    if (negative) exponent = -exponent;
  }
  if (magnitude + exponent < 300) return true;
  double value = 0;
  const auto [last, ec] = chars::DoubleFromChars(digits.data(), end, value);
  return ec != std::errc::result_out_of_range;
}

}  // namespace

JsonToken JsonLexer::ScanOther() {
  switch (*at_) {
    case 't':
      return ScanWord("true", JsonToken::True);
    case 'f':
      return ScanWord("false", JsonToken::False);
    case 'n':
      return ScanWord("null", JsonToken::Null);
    default:
      if (*at_ == '-' || IsDigit(*at_)) return ScanNumber();
      return JsonToken::Error;
  }
}

JsonToken JsonLexer::ScanWord(std::string_view word, JsonToken token) {
  if (std::string_view(at_, static_cast<std::size_t>(end_ - at_)).substr(0, word.size()) != word)
    return JsonToken::Error;
  at_ += word.size();
  return token;
}

JsonToken JsonLexer::ScanString() {
  const char* p = ++at_;
  const char* run = p;  // the start of the plain bytes not yet copied
  bool escaped = false;
  for (;;) {
    while (end_ - p >= 8 && !AnyStringStop(Load8(p))) p += 8;
    while (p < end_ && !kStringStop[static_cast<unsigned char>(*p)]) ++p;
    if (p == end_) return JsonToken::Error;
    const auto c = static_cast<unsigned char>(*p);
    if (c == '"') {
      if (escaped) {
        scratch_.append(run, p);
        text_ = scratch_;
      } else {
        text_ = std::string_view(run, static_cast<std::size_t>(p - run));
      }
      at_ = p + 1;
      return JsonToken::String;
    }
    if (c < 0x20) return JsonToken::Error;
    if (c >= 0x80) {
      const std::size_t n = Utf8SequenceLength(std::string_view(p, static_cast<std::size_t>(end_ - p)));
      if (n == 0) return JsonToken::Error;
      p += n;
      continue;
    }
    // A backslash: from here on the string is built in the buffer.
    if (!escaped) scratch_.clear();
    escaped = true;
    scratch_.append(run, p);
    if (end_ - p < 2) return JsonToken::Error;
    switch (p[1]) {
      case '"':
      case '\\':
      case '/':
        scratch_ += p[1];
        break;
      case 'b':
        scratch_ += '\b';
        break;
      case 'f':
        scratch_ += '\f';
        break;
      case 'n':
        scratch_ += '\n';
        break;
      case 'r':
        scratch_ += '\r';
        break;
      case 't':
        scratch_ += '\t';
        break;
      case 'u': {
        long cp = FourHex(p + 2, end_);
        if (cp < 0 || (cp >= 0xDC00 && cp <= 0xDFFF)) return JsonToken::Error;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          // Only a pair of surrogates makes one character.
          if (end_ - p < 8 || p[6] != '\\' || p[7] != 'u') return JsonToken::Error;
          const long low = FourHex(p + 8, end_);
          if (low < 0xDC00 || low > 0xDFFF) return JsonToken::Error;
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          p += 6;
        }
        AppendCodePoint(scratch_, static_cast<std::uint32_t>(cp));
        p += 4;
        break;
      }
      default:
        return JsonToken::Error;
    }
    p += 2;
    run = p;
  }
}

JsonToken JsonLexer::ScanNumber() {
  const char* const start = at_;
  const char* p = at_;
  const bool negative = *p == '-';
  if (negative) ++p;
  if (p == end_ || !IsDigit(*p)) return JsonToken::Error;
  // Up to 19 digits always fit in 64 bits unsigned.
  const char* const digits = p;
  std::uint64_t whole = 0;
  if (*p == '0')
    ++p;
  else
    for (; p < end_ && IsDigit(*p); ++p) whole = whole * 10 + static_cast<std::uint64_t>(*p - '0');
  const bool shortDigits = p - digits <= 19;
  bool integral = true;
  if (p < end_ && *p == '.') {
    ++p;
    if (p == end_ || !IsDigit(*p)) return JsonToken::Error;
    while (p < end_ && IsDigit(*p)) ++p;
    integral = false;
  }
  if (p < end_ && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p < end_ && (*p == '+' || *p == '-')) ++p;
    if (p == end_ || !IsDigit(*p)) return JsonToken::Error;
    while (p < end_ && IsDigit(*p)) ++p;
    integral = false;
  }
  at_ = p;
  number_.digits = std::string_view(start, static_cast<std::size_t>(p - start));
  if (integral && shortDigits) {
    constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;
    if (!negative) {
      number_.kind = JsonNumber::Unsigned;
      number_.u = whole;
      return JsonToken::Number;
    }
    if (whole <= kMostNegative) {
      number_.kind = JsonNumber::Signed;
      number_.i = whole == kMostNegative ? std::numeric_limits<std::int64_t>::min()
                                         : -static_cast<std::int64_t>(whole);
      return JsonToken::Number;
    }
  } else if (integral) {
    const auto [last, ec] =
        negative ? std::from_chars(start, p, number_.i) : std::from_chars(start, p, number_.u);
    if (ec == std::errc{}) {
      number_.kind = negative ? JsonNumber::Signed : JsonNumber::Unsigned;
      return JsonToken::Number;
    }
  }
  number_.kind = JsonNumber::Real;
  return FiniteAsDouble(number_.digits) ? JsonToken::Number : JsonToken::Error;
}

}  // namespace lomberhal::store
