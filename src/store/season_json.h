// The save slot's text: a season as one JSON object, members named and ordered
// like the season document's elements, enumerations as their numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/season.h"

namespace lomberhal::store {

// JSON has no number for infinities and NaN, so those floats are written as
// the strings "INF", "-INF" and "NaN" ("NaN:7fc00001" with the bits of any
// NaN but the usual one); the reader maps them back bit for bit.
std::string SeasonToJson(const Season& season);

// The season of a slot text, or nothing when the text is not a JSON object of
// a season or the season fails the checks of season_check.h. Unknown members
// are skipped; missing ones keep the record's initial values.
std::optional<Season> SeasonFromJson(std::string_view text);

}  // namespace lomberhal::store
