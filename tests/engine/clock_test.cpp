// The clocks: the fake clock's arithmetic (UTC ticks, the wrapping tick
// count), the system clock against the calendar, and the frame loop's delta
// and pacing driven by the fake clock.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/clock.h"
#include "engine_fixture.h"

namespace lomberhal::engine {
namespace {

TEST(FakeClock, MovesOnlyWhenTold) {
  FakeClock clock(kUnixEpochTicks, 500);
  EXPECT_EQ(clock.RealSeconds(), 0.0);
  EXPECT_EQ(clock.UtcTicks(), kUnixEpochTicks);
  EXPECT_EQ(clock.TickCount(), 500);
  clock.Advance(1.25);
  clock.Wait(0.5);
  clock.Advance(-3);  // time never runs back
  EXPECT_DOUBLE_EQ(clock.RealSeconds(), 1.75);
  // A tick is 100 ns, so the 1.25 s advanced and 0.5 s waited make 17,500,000 ticks. The tick
  // count runs in milliseconds: 500 + 1750 = 2250.
  EXPECT_EQ(clock.UtcTicks(), kUnixEpochTicks + 17'500'000);
  EXPECT_EQ(clock.TickCount(), 2250);
  // Shifting the wall clock is like a user changing the time: UTC jumps, while the real seconds
  // that frame timing rests on stay put.
  clock.ShiftWallClock(36'000'000'000LL);  // one hour
  EXPECT_EQ(clock.UtcTicks(), kUnixEpochTicks + 36'017'500'000LL);
  EXPECT_DOUBLE_EQ(clock.RealSeconds(), 1.75);
}

TEST(FakeClock, TickCountWrapsLikeASigned32BitCounter) {
  // The start lies 647 below the largest signed 32-bit value, so one second more has to wrap:
  // 2147484000 - 4294967296 = -2147483296.
  FakeClock clock(kUnixEpochTicks, 2'147'483'000);
  clock.Advance(1.0);
  EXPECT_EQ(clock.TickCount(), -2'147'483'000 + 1000 - 1296);  // 2147484000 wrapped
  EXPECT_LT(clock.TickCount(), 0);
}

TEST(FakeClock, AHeldTickCountStaysWhileTimeMoves) {
  FakeClock clock(kUnixEpochTicks, 500);
  clock.Advance(2.0);
  clock.HoldTickCount(-42);
  EXPECT_EQ(clock.TickCount(), -42);
  clock.Advance(90.5);
  EXPECT_EQ(clock.TickCount(), -42);
  // Only the tick count holds: real time and the wall clock go on.
  EXPECT_DOUBLE_EQ(clock.RealSeconds(), 92.5);
  EXPECT_EQ(clock.UtcTicks(), kUnixEpochTicks + 925'000'000);
}

TEST(SystemClock, UtcTicksCountFromYearOne) {
  // 1970-01-01 is 719162 days after 0001-01-01.
  EXPECT_EQ(kUnixEpochTicks, 719162LL * 86400 * 10'000'000);
  SystemClock clock;
  const auto unixSeconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // The ticks are cut to whole seconds first, and the 2 s of slack covers the two clocks being
  // read at different moments.
  EXPECT_NEAR(static_cast<double>((clock.UtcTicks() - kUnixEpochTicks) / 10'000'000), unixSeconds, 2.0);
  const double before = clock.RealSeconds();
  clock.Wait(0.01);
  // Only a lower bound, since a real sleep may overrun by any amount; the missing millisecond
  // allows for timer rounding.
  EXPECT_GE(clock.RealSeconds() - before, 0.009);
}

TEST(UtcText, ReadsAUtcTimeToTheSecond) {
  struct Case {
    const char* text;
    std::int64_t seconds;  // since 1970-01-01
  };
  const Case cases[] = {
      {"1970-01-01T00:00:00Z", 0},
      {"2023-11-14T22:13:20Z", 1'700'000'000},
      {"2024-02-29T12:00:00Z", 1'709'208'000},  // a leap day
      {"2026-12-24T13:30:00Z", 1'798'119'000},
      {"0001-01-01T00:00:00Z", -kUnixEpochTicks / 10'000'000},
      {"9999-12-31T23:59:59Z", 253'402'300'799},
  };
  for (const Case& c : cases) {
    const auto ticks = UtcTicksFromText(c.text);
    ASSERT_TRUE(ticks.has_value()) << c.text;
    // The expected ticks count from year one, so the 0001-01-01 row comes out as exactly 0 and
    // earlier years have no place in the range.
    EXPECT_EQ(*ticks, kUnixEpochTicks + c.seconds * 10'000'000) << c.text;
  }
  EXPECT_EQ(UtcTicksFromText("2023-11-14T22:13:20Z"), kFakeUtcStart);  // where a fake clock starts
}

TEST(UtcText, RefusesOtherShapesAndDatesThatDoNotExist) {
  // Each text breaks one rule, such as 29 February in a year without a leap day, hour 24, second
  // 60, a missing Z, an offset in its place, or a character after the Z.
  for (const char* text : {"", "2023-02-29T00:00:00Z", "2024-13-01T00:00:00Z", "2024-04-31T00:00:00Z",
                           "2024-01-01T24:00:00Z", "2024-01-01T00:60:00Z", "2024-01-01T00:00:60Z",
                           "2024-01-01 00:00:00Z", "2024-01-01T00:00:00", "2024-01-01T00:00:00+01:00",
                           "0000-01-01T00:00:00Z", "2024-1-01T00:00:00Z", "+024-01-01T00:00:00Z",
                           "2024-00-10T00:00:00Z", "2024-01-00T00:00:00Z", "2024-01-01T00:00:00Zz"})
    EXPECT_FALSE(UtcTicksFromText(text).has_value()) << text;
}

TEST(HeadlessClock, StartsAtTheGivenUtcTimeSoALaterRunComesBackHoursLater) {
  HeadlessOptions first{16, 16};
  first.utcStart = *UtcTicksFromText("2026-12-24T08:00:00Z");
  std::int64_t leftAt = 0;
  {
    // The inner block ends the first run before the second is built, like closing the game and
    // opening it again; only leftAt is carried over.
    Headless run(first);
    EXPECT_EQ(run.GetClock().UtcTicks(), first.utcStart);
    run.Wait(2.0);
    leftAt = run.GetClock().UtcTicks();
  }
  EXPECT_EQ(leftAt, first.utcStart + 20'000'000);
  HeadlessOptions later{16, 16};
  later.utcStart = *UtcTicksFromText("2026-12-24T11:30:00Z");
  Headless run(later);
  // From 08:00 to 11:30 is 12600 s, less the 2 s the first run had already waited: 12598 s.
  EXPECT_EQ(run.GetClock().UtcTicks() - leftAt, (3LL * 3600 + 1800 - 2) * 10'000'000);
  EXPECT_EQ(HeadlessOptions{}.utcStart, kFakeUtcStart);
}

class FrameTiming : public ::testing::Test {
 protected:
  struct Watch : Behaviour {
    // Keeps a copy of the frame time at each Update, so a test can look back over earlier frames.
    std::vector<FrameTime> seen;
    void Update() override { seen.push_back(Engine().Time()); }
  };
  // The constructor body runs after the member initialisers, so run is ready here. The scene owns
  // the object, and watch is only a borrowed pointer into it.
  FrameTiming() { watch = run.GetScene().Create("w")->Add<Watch>(); }
  Headless run{HeadlessOptions{16, 16}};
  Watch* watch;
};

TEST_F(FrameTiming, TheTargetRatePacesTheFakeClock) {
  run.Engine().SetTargetFrameRate(45);
  run.Frames(4);
  ASSERT_EQ(watch->seen.size(), 4u);
  EXPECT_EQ(watch->seen[0].unscaledDelta, 0.0);  // the first frame has no predecessor
  EXPECT_EQ(watch->seen[0].frame, 1);
  for (int i = 1; i < 4; ++i) {
    EXPECT_NEAR(watch->seen[i].unscaledDelta, 1.0 / 45, 1e-9);
    // The first frame sits at 0 and pacing moves the fake clock 1/45 s after each frame, so frame
    // i starts at i/45 without any real waiting.
    EXPECT_NEAR(watch->seen[i].realSeconds, i / 45.0, 1e-9);
  }
  EXPECT_TRUE(run.Wait(1.0));
  // Four frames leave the clock at 4/45. The last frame within the one-second wait starts one
  // interval before its end, at 48/45.
  EXPECT_NEAR(watch->seen.back().realSeconds, 4 / 45.0 + 1.0 - 1.0 / 45, 1e-6);
}

TEST_F(FrameTiming, AStallShowsAsOneLongDelta) {
  run.Engine().SetTargetFrameRate(45);
  run.Frames(1);
  run.GetClock().Advance(5.0);  // the device hung for five seconds
  run.Frames(1);
  // The pacing after the first frame adds its 1/45 s to the hang, and the unscaled delta reports
  // the sum without a cap.
  EXPECT_NEAR(watch->seen.back().unscaledDelta, 5.0 + 1.0 / 45, 1e-9);
}

}  // namespace
}  // namespace lomberhal::engine
