// Fuzzer of the save slot reader: any text, as the preference store might
// hand it back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto season = lomberhal::store::SeasonFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!season) return 0;
  lomberhal::fuzz::CheckRoundTrips(*season);
  lomberhal::fuzz::PlayADay(*season);
  return 0;
}
