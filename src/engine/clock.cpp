// The system clock (steady time for frames, the wall clock for UTC) and the
// arithmetic of the fake one.
#include "engine/clock.h"

#include <chrono>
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

}  // namespace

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

std::int64_t FakeClock::UtcTicks() const { return utcStart_ + static_cast<std::int64_t>(seconds_ * 1e7); }

std::int32_t FakeClock::TickCount() const {
  return Wrap32(static_cast<std::int64_t>(tickStart_) + static_cast<std::int64_t>(seconds_ * 1000.0));
}

}  // namespace lomberhal::engine
