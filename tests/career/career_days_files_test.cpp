// The files of the career's chain of days: their names, the tally's text and
// its lines per day, and a stored start refused when it is not the morning
// of the day it is played for.
#include <gtest/gtest.h>

#include "career_days.h"
#include "common/temp_folder.h"
#include "store/text_hash.h"

namespace lomberhal::testing {
namespace {

// A season has 14 days, so the start of day 15 is no morning to play but the season's end. Asking
// for the start of day + 1 therefore gives the closing slot of every day, the last included.
TEST(CareerDayFiles, EveryDayHasItsStartAndTheSeasonItsEnd) {
  const std::filesystem::path folder = "days";
  EXPECT_EQ(career::DayStartFile(folder, 2), folder / "day-02.json");
  EXPECT_EQ(career::DayStartFile(folder, 14), folder / "day-14.json");
  EXPECT_EQ(career::DayStartFile(folder, 15), folder / "end.json");
  EXPECT_EQ(career::TallyFile(folder), folder / "tally.txt");
  EXPECT_EQ(career::SlotHash("{}"), Hex64(Fnv1a64("{}")));
  // One digit of cash is enough to change the hash, so comparing two hashes stands in for
  // comparing the whole slots.
  EXPECT_NE(career::SlotHash("{\"Cash\":913}"), career::SlotHash("{\"Cash\":914}"));
}

TEST(CareerDayFiles, TheTallyReadsBackAsWrittenAndNothingElse) {
  career::CareerTally t;
  t.quotes = 69;
  t.bookings = 18;
  t.productions = 16;
  t.handovers = 3;
  t.returns = 3;
  t.invoices = 7;
  t.hires = 2;
  t.purchases = 7;
  t.expansions = 1;
  t.days = 14;
  t.failedMoves = 10;
  const std::string text = career::TallyText(t);
  // The stored tally.txt holds this wording and order, and failedMoves is written last, as
  // "failed".
  EXPECT_EQ(text,
            "quotes 69 bookings 18 productions 16 handovers 3 returns 3 invoices 7 hires 2 purchases 7 "
            "expansions 1 days 14 failed 10");
  ASSERT_TRUE(career::TallyFromText(text).has_value());
  EXPECT_EQ(*career::TallyFromText(text), t);

  career::CareerTally sum = t;
  sum += t;
  EXPECT_EQ(sum.quotes, 138);
  EXPECT_EQ(sum.failedMoves, 20);

  // In turn: empty text, a number left over at the end, a pair repeated out of order, a count that
  // is no number ("quotes 69" is nine characters), and the closing "failed 10" cut off.
  for (const std::string& bad : {std::string(), text + " 1", "bookings 18 " + text, "quotes x" + text.substr(9),
                                text.substr(0, text.size() - 9)})
    EXPECT_FALSE(career::TallyFromText(bad).has_value()) << bad;
}

TEST(CareerDayFiles, TalliesByDayKeepTheirDaysAndSkipOtherLines) {
  TempFolder folder;
  career::CareerTally first;
  first.quotes = 4;
  career::CareerTally second = first;
  second.bookings = 2;
  const std::string text = career::TalliesText({{1, first}, {2, second}});
  EXPECT_EQ(text.substr(0, 15), "day 1: quotes 4");
  // The extra lines follow directly on the tallies, so the text has to end its own last line or
  // day 2 would be lost. Day 3 has a name without a count and is skipped whole, not read as zero.
  ASSERT_TRUE(career::WriteText(career::TallyFile(folder.Path()), text + "day 3: quotes\nnonsense\n"));
  const auto read = career::ReadTallies(career::TallyFile(folder.Path()));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read.at(1), first);
  EXPECT_EQ(read.at(2), second);
  // A missing tally file reads as no days at all, while a missing text is told apart from an empty
  // one.
  EXPECT_TRUE(career::ReadTallies(folder.Path() / "missing.txt").empty());
  EXPECT_FALSE(career::ReadText(folder.Path() / "missing.json").has_value());
}

TEST(CareerDayFiles, AStartFromAnotherMorningPlaysNothing) {
  const std::filesystem::path stored = std::filesystem::path(LOMBERHAL_TEST_DATA) / "career" / "career_days";
  const std::optional<std::string> dayFive = career::ReadText(career::DayStartFile(stored, 5));
  ASSERT_TRUE(dayFive.has_value());
  ASSERT_TRUE(career::SlotSeason(*dayFive).has_value());
  EXPECT_EQ(career::SlotSeason(*dayFive)->Day, 5);
  EXPECT_FALSE(career::SlotSeason("{\"Day\":").has_value());

  TempFolder data;
  career::PlayerOptions options;
  options.seed = 10;
  options.dataDir = data.Path();
  options.assetsDir = LOMBERHAL_ASSETS_DIR;
  // The slot says day 5 and is asked to play day 4, so the run ends unplayed with every count at
  // zero.
  const career::DayRun run = career::PlayCareerDay(options, 4, *dayFive);
  EXPECT_FALSE(run.played);
  EXPECT_EQ(run.tally, career::CareerTally{});
}

}  // namespace
}  // namespace lomberhal::testing
