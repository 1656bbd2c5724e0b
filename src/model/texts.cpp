// The three texts every screen uses: the euro amount, the clock time and the
// journal line with its day prefix.
#include <algorithm>
#include <string>

#include "model/season.h"

namespace lomberhal {

namespace {

// At least `width` digits, a leading "-" before the padding when negative.
std::string Padded(std::int64_t v, std::size_t width) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return v < 0 ? "-" + digits : digits;
}

}  // namespace

std::string Season::Money(std::int32_t v) {
  // Dutch grouping: a point between each group of three digits. Widened first
  // so the most negative amount has a magnitude to print.
  const std::int64_t wide = v;
  const std::string digits = std::to_string(wide < 0 ? -wide : wide);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
    grouped += digits[i];
  }
  return (wide < 0 ? "€ -" : "€ ") + grouped;
}

std::string Season::ClockText(std::int32_t elapsed) {
  const std::int32_t minute = std::clamp(elapsed, 0, DayMinutes) + 480;
  return Padded(minute / 60, 2) + ":" + Padded(minute % 60, 2);
}

void Season::Log(std::string_view entry) {
  std::string line = "D";
  line += Padded(Day, 2);
  line += "   ";
  line += entry;
  Journal.insert(Journal.begin(), std::move(line));
}

}  // namespace lomberhal
