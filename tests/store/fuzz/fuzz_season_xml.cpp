// Fuzzer of the season document reader: any bytes, as a file on disk might
// hold them. Every document it accepts must also be well-formed to pugixml.
#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <string>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto season = lomberhal::store::SeasonFromXml(std::string(reinterpret_cast<const char*>(data), size));
  if (!season) return 0;
  pugi::xml_document xml;
  constexpr unsigned options =
      pugi::parse_cdata | pugi::parse_eol | pugi::parse_ws_pcdata_single | pugi::parse_doctype;
  lomberhal::fuzz::Require(xml.load_buffer(data, size, options, pugi::encoding_utf8).status ==
                           pugi::status_ok);
  lomberhal::fuzz::CheckRoundTrips(*season);
  lomberhal::fuzz::PlayADay(*season);
  return 0;
}
