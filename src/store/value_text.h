// Numbers, truth values and text as the stored forms spell them: integers in
// plain decimals, floats in their shortest exact form ("1E-05", "INF", "NaN"),
// and the UTF-8 checks both stored forms rely on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lomberhal::store {

void AppendInt(std::string& out, std::int64_t value);
// Finite floats as the shortest text that reads back to the same bits: fixed
// notation for ordinary magnitudes, "1.5E-07" / "3.4028235E+38" beyond them;
// "INF", "-INF" and "NaN" for the special values.
void AppendFloat(std::string& out, float value);

// Strict readers of one value; surrounding XML white space is allowed, a
// leading "+" too. False for anything else, out-of-range values included.
bool ParseInt32(std::string_view text, std::int32_t& value);
bool ParseInt64(std::string_view text, std::int64_t& value);
bool ParseBool(std::string_view text, bool& value);
bool ParseFloat(std::string_view text, float& value);

std::string_view TrimXmlSpace(std::string_view text);

// Appends the UTF-8 bytes of a code point (at most U+10FFFF, no surrogate).
void AppendCodePoint(std::string& out, std::uint32_t cp);

// Length in bytes of the well-formed UTF-8 sequence at the start of `text`,
// 0 when it is not one (overlong forms and surrogates included).
std::size_t Utf8SequenceLength(std::string_view text);
// Appends `text` with every byte that is not part of well-formed UTF-8
// replaced by U+FFFD, so that a damaged text can still be saved.
void AppendValidUtf8(std::string& out, std::string_view text);
// `text` itself when it is well-formed UTF-8, else its repaired copy in `scratch`.
std::string_view ValidUtf8(std::string_view text, std::string& scratch);

}  // namespace lomberhal::store
