// Every source of time the game reads: real seconds since start, the UTC
// wall clock and the millisecond tick count. The frame loop also waits
// through the clock, so a fake clock makes a whole run deterministic.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lomberhal::engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Real seconds since the clock was made (the application's start).
  virtual double RealSeconds() const = 0;
  // UTC wall clock in 100-nanosecond ticks since 0001-01-01 00:00.
  virtual std::int64_t UtcTicks() const = 0;
  // Milliseconds since some fixed moment, wrapping like a signed 32-bit value.
  virtual std::int32_t TickCount() const = 0;
  // Lets `seconds` of real time pass (frame pacing); a fake clock just advances.
  virtual void Wait(double seconds) = 0;
};

// Ticks between 0001-01-01 and 1970-01-01.
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
// Where a fake clock's wall clock starts unless told otherwise (2023-11-14 22:13:20 UTC).
inline constexpr std::int64_t kFakeUtcStart = kUnixEpochTicks + 17'000'000'000'000'000LL;

// "YYYY-MM-DDTHH:MM:SSZ" (UTC, years 1 to 9999) as UTC ticks; nothing for
// any other text or a date that does not exist.
std::optional<std::int64_t> UtcTicksFromText(std::string_view text);

class SystemClock final : public Clock {
 public:
  SystemClock();
  double RealSeconds() const override;
  std::int64_t UtcTicks() const override;
  std::int32_t TickCount() const override;
  void Wait(double seconds) override;

 private:
  std::int64_t startNanos_;
};

// Time only moves when told to (Advance, or Wait from the frame loop).
class FakeClock final : public Clock {
 public:
  explicit FakeClock(std::int64_t utcTicksAtStart = kFakeUtcStart,
                     std::int32_t tickCountAtStart = 1000)
      : utcStart_(utcTicksAtStart), tickStart_(tickCountAtStart) {}
  double RealSeconds() const override { return seconds_; }
  std::int64_t UtcTicks() const override;
  std::int32_t TickCount() const override;
  void Wait(double seconds) override { Advance(seconds); }
  void Advance(double seconds) {
    if (seconds > 0) seconds_ += seconds;
  }
  // Jumps the wall clock alone, as when the device sleeps or the user changes
  // the date; real time since start is unaffected.
  void ShiftWallClock(std::int64_t ticks) { utcStart_ += ticks; }
  // From now on the tick count reads `tick` however much time passes. Both
  // front-ends seed every new season from the tick count, so a run that
  // holds it starts each season (at start-up and after a restart) alike.
  void HoldTickCount(std::int32_t tick) { heldTick_ = tick; }

 private:
  double seconds_ = 0.0;
  std::int64_t utcStart_;
  std::int32_t tickStart_;
  std::optional<std::int32_t> heldTick_;
};

// What one frame sees of time, fixed at the start of the frame.
struct FrameTime {
  double realSeconds = 0.0;    // real time since start
  double unscaledDelta = 0.0;  // real seconds since the previous frame started (0 on the first)
  std::int64_t frame = 0;      // frames started so far, 1 on the first
};

}  // namespace lomberhal::engine
