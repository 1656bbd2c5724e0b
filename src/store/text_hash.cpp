// FNV-1a: xor in each byte, then multiply by the prime; small, fast and the
// same on every platform, which is all a fingerprint of a save needs.
#include "store/text_hash.h"

namespace lomberhal {

namespace {
constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kPrime = 0x100000001b3ULL;
}  // namespace

std::uint64_t Fnv1a64(std::string_view text) {
  std::uint64_t hash = kOffsetBasis;
  for (const char c : text) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= kPrime;
  }
  return hash;
}

std::string Hex64(std::uint64_t value) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i) {
    out[static_cast<std::size_t>(i)] = kDigits[value & 0xf];
    value >>= 4;
  }
  return out;
}

}  // namespace lomberhal
