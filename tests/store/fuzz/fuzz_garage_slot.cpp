// Fuzzer of the save slot reader: any text, as the preference store might
// hand it back. The reader's JSON grammar is held against a general JSON
// parser: a value under a member no season has reads exactly when that
// parser takes it.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "fuzz_support.h"

namespace {

void CheckGrammar(std::string_view value) {
  const std::string text = "{\"Future\":" + std::string(value) + "}";
  const auto tree = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  const bool read = lomberhal::store::SeasonFromJson(text).has_value();
  if (tree.is_discarded()) return lomberhal::fuzz::Require(!read);
  // The value may have closed the object early and added members of its own.
  if (tree.is_object() && tree.size() == 1 && tree.contains("Future")) lomberhal::fuzz::Require(read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckGrammar(text);
  auto season = lomberhal::store::SeasonFromJson(text);
  if (!season) return 0;
  lomberhal::fuzz::Require(nlohmann::json::accept(text));
  lomberhal::fuzz::CheckRoundTrips(*season);
  lomberhal::fuzz::PlayADay(*season);
  return 0;
}
