// The system clock (steady time for frames, the wall clock for UTC), the
// arithmetic of the fake one, and UTC times written as text.
#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace lomberhal::engine {

namespace {

std::int64_t SteadyNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Wraps like the platform's signed 32-bit millisecond counter does.
std::int32_t Wrap32(std::int64_t ms) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms)); }

// The whole number of `digits` digits at `at` in the text, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t digits) {
  if (at + digits > text.size()) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<std::int64_t> UtcTicksFromText(std::string_view text) {
  // 2026-12-24T13:30:00Z: the separators at fixed places, digits between.
  constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i)
    if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (year < 1 || month < 0 || day < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59)
    return std::nullopt;
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) return std::nullopt;
  const std::int64_t days = sys_days{date}.time_since_epoch().count();
  const std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
  return kUnixEpochTicks + seconds * 10'000'000;
}

SystemClock::SystemClock() : startNanos_(SteadyNanos()) {}

double SystemClock::RealSeconds() const { return static_cast<double>(SteadyNanos() - startNanos_) * 1e-9; }

std::int64_t SystemClock::UtcTicks() const {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

std::int32_t SystemClock::TickCount() const { return Wrap32(SteadyNanos() / 1'000'000); }

void SystemClock::Wait(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Rounded, not cut: two seconds of frames at 1/45 s each must read as two seconds.
std::int64_t FakeClock::UtcTicks() const { return utcStart_ + std::llround(seconds_ * 1e7); }

std::int32_t FakeClock::TickCount() const {
  if (heldTick_) return *heldTick_;
  return Wrap32(static_cast<std::int64_t>(tickStart_) + static_cast<std::int64_t>(seconds_ * 1000.0));
}

}  // namespace lomberhal::engine
