// Money, clock and journal texts, as every screen shows them.
#include <gtest/gtest.h>

#include <climits>

#include "model/season.h"

namespace lomberhal {
namespace {

// A dot splits every three digits, and the minus sign follows the euro sign and space. INT_MIN is
// in the table because its magnitude, 2147483648, does not fit in 32 bits, so plain negation would
// overflow.
TEST(MoneyText, DutchGroupingWithEuroSign) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "€ 0"},
      {7, "€ 7"},
      {999, "€ 999"},
      {1000, "€ 1.000"},
      {1450, "€ 1.450"},
      {12345, "€ 12.345"},
      {123456, "€ 123.456"},
      {1000000, "€ 1.000.000"},
      {-85, "€ -85"},
      {-1234, "€ -1.234"},
      {-100000, "€ -100.000"},
      {INT_MAX, "€ 2.147.483.647"},
      {INT_MIN, "€ -2.147.483.648"},
  };
  for (auto [amount, text] : cases) EXPECT_EQ(Season::Money(amount), text) << amount;
}

// Minutes count from 08:00, so 270 is four and a half hours later, 12:30. Values outside 0 to 600
// are held at the nearest end.
TEST(ClockText, MinutesFromEightToSix) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "08:00"},   {5, "08:05"},   {59, "08:59"},      {60, "09:00"}, {270, "12:30"},     {599, "17:59"},
      {600, "18:00"}, {601, "18:00"}, {INT_MAX, "18:00"}, {-1, "08:00"}, {INT_MIN, "08:00"},
  };
  for (auto [minute, text] : cases) EXPECT_EQ(Season::ClockText(minute), text) << minute;
}

// The days go 1, 12, 3, so the expected order can only come from the order of the calls, not from
// sorting by day.
TEST(Journal, NewestLineFirstWithTwoDigitDay) {
  Season s;
  s.Day = 1;
  s.Log("Eerste.");
  s.Day = 12;
  s.Log("Tweede.");
  s.Day = 3;
  s.Log("Seizoen afgesloten.");
  ASSERT_EQ(s.Journal.size(), 3u);
  EXPECT_EQ(s.Journal[0], "D03   Seizoen afgesloten.");
  EXPECT_EQ(s.Journal[1], "D12   Tweede.");
  EXPECT_EQ(s.Journal[2], "D01   Eerste.");
}

TEST(Journal, LogWritesEvenWhenTheSeasonIsFinished) {
  Season s;
  s.Finished = true;
  s.Day = 14;
  s.Log("Na afloop.");
  ASSERT_EQ(s.Journal.size(), 1u);
  EXPECT_EQ(s.Journal[0], "D14   Na afloop.");
}

}  // namespace
}  // namespace lomberhal
