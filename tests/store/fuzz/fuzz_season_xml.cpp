// Fuzzer of the season document reader: any bytes, as a file on disk might
// hold them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto season = lomberhal::store::SeasonFromXml(std::string(reinterpret_cast<const char*>(data), size));
  if (!season) return 0;
  lomberhal::fuzz::CheckRoundTrips(*season);
  lomberhal::fuzz::PlayADay(*season);
  return 0;
}
