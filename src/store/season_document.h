// The season document: the XML form of a season, written by the file store
// and read back from any program that writes the same form.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/season.h"

namespace lomberhal::store {

// Longer documents are refused; the file store stops reading at this point.
inline constexpr std::size_t MaxDocumentCharacters = 4'000'000;

// The whole document, byte-order mark and declaration included.
std::string SeasonToXml(const Season& season);

// The season of a document, or nothing when the document is malformed, holds
// a document-type declaration, is longer than MaxDocumentCharacters, or its
// season fails the checks of season_check.h. Takes the text by value: it is
// parsed in place.
std::optional<Season> SeasonFromXml(std::string document);

// Characters (not bytes) of a UTF-8 text; a leading byte-order mark does not count.
std::size_t CountCharacters(std::string_view text, bool atStart);

}  // namespace lomberhal::store
