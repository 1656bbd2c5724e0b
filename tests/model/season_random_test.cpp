// The arrivals generator must give the same draws on every build.
#include <gtest/gtest.h>

#include "model/season_random.h"

namespace lomberhal {
namespace {

TEST(SeasonRandom, SameSeedSameDraws) {
  SeasonRandom a(1234), b(1234);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(a.Draw(), b.Draw());
}

TEST(SeasonRandom, MostNegativeSeedActsAsLargestPositive) {
  SeasonRandom a(INT32_MIN), b(2147483647);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(a.Draw(), b.Draw());
}

TEST(SeasonRandom, NegativeSeedActsAsItsMagnitude) {
  SeasonRandom a(-77), b(77);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(a.Draw(), b.Draw());
}

TEST(SeasonRandom, KnownFirstDrawsOfSeedZero) {
  // Reference values of the subtractive generator seeded with 0.
  SeasonRandom r(0);
  EXPECT_EQ(r.Draw(), 1559595546);
  EXPECT_EQ(r.Draw(), 1755192844);
  EXPECT_EQ(r.Draw(), 1649316166);
}

TEST(SeasonRandom, NextStaysInRange) {
  SeasonRandom r(99);
  for (int i = 0; i < 1000; ++i) {
    const int v = r.Next(3, 9);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 9);
    const int w = r.Next(5);
    ASSERT_GE(w, 0);
    ASSERT_LT(w, 5);
  }
  EXPECT_EQ(r.Next(0), 0);
  EXPECT_EQ(r.Next(4, 4), 4);
}

}  // namespace
}  // namespace lomberhal
