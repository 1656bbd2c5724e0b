// The bits of one trivially copyable value as another of the same size, for
// the compilers whose standard library has no std::bit_cast yet. Header
// only and standard library only, so that the model may use it too.
#pragma once

#include <cstring>
#include <type_traits>

namespace lomberhal::chars {

template <class To, class From>
To BitCopy(const From& from) {
  static_assert(sizeof(To) == sizeof(From), "the same size");
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace lomberhal::chars
