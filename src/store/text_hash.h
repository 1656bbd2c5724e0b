// A short fingerprint of a stored season's text: two runs that saved the same
// season print the same one, so a bug report can name the season it ended on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lomberhal {

// The 64-bit FNV-1a hash of the bytes of `text`.
std::uint64_t Fnv1a64(std::string_view text);

// `value` as 16 lowercase hexadecimal digits, leading zeros kept.
std::string Hex64(std::uint64_t value);

}  // namespace lomberhal
