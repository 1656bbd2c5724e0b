// The window's place in the preferences (window_memory.h).
#include "app/window_memory.h"

#include <charconv>
#include <string>

namespace lomberhal::app {

namespace {

// Far beyond any desktop, yet nowhere near overflowing a sum of two.
constexpr int kFarthest = 1 << 20;
constexpr int kLargest = 1 << 15;

// Skips leading spaces, reads one number and cuts it off the front of `text`, so repeated calls
// walk along the stored line. The range check comes after `out` is written, so on failure `out`
// may hold a rejected value.
bool ReadInt(std::string_view& text, int low, int high, int& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc() || out < low || out > high) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

}  // namespace

std::optional<engine::WindowPlacement> RememberedPlacement(const PreferenceStore& preferences) {
  const std::optional<std::string> text = preferences.GetString(kWindowKey);
  if (!text) return std::nullopt;
  std::string_view rest = *text;
  engine::WindowPlacement p;
  // The reads follow the order in which RememberPlacement writes, as in "40 30 1280 800". A width
  // of 0, a missing number or text after the fourth rejects the whole value, so a half-filled
  // placement never gets out.
  if (!ReadInt(rest, -kFarthest, kFarthest, p.x) || !ReadInt(rest, -kFarthest, kFarthest, p.y) ||
      !ReadInt(rest, 1, kLargest, p.width) || !ReadInt(rest, 1, kLargest, p.height) || !rest.empty())
    return std::nullopt;
  // A missing key, or a number other than 1, means windowed.
  p.fullscreen = preferences.GetInt(kFullscreenKey).value_or(0) == 1;
  return p;
}

void RememberPlacement(PreferenceStore& preferences, const engine::WindowPlacement& placement) {
  preferences.SetString(kWindowKey, std::to_string(placement.x) + " " + std::to_string(placement.y) + " " +
                                        std::to_string(placement.width) + " " + std::to_string(placement.height));
  preferences.SetInt(kFullscreenKey, placement.fullscreen ? 1 : 0);
}

}  // namespace lomberhal::app
