// The whole garage career from a new season, played by the player made of
// input, as a chain of days: each day is played in a game started afresh
// from the slot the day before left (tests/career/career_days/), and must end
// with exactly the slot the next day starts from, by the hash of its text. So
// the days run side by side, and all of them passing is one whole career won
// by input alone: day 1 starts from a new season of seed 10, and the last day
// ends won on the result panel, with every kind of work done on the way, all
// checked on the season file the game wrote. The counts of the moves are
// chained the same way (tally.txt).
//
// After a change that makes the career play differently, write the stored
// starts again (about eight minutes) and commit them with the change:
//   build/tools/career/lomberhal_career_player --seed 10 --write-days tests/career/career_days
// (add --from-day D to play on from a stored day D when the days before it
// are unchanged).
//
// The sanitizer build plays the first day only (a whole career under it takes
// far too long).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "career.h"
#include "career_days.h"
#include "common/temp_folder.h"
#include "garage/world/garage_shift.h"

namespace lomberhal::testing {
namespace {

constexpr std::int32_t Seed = 10;
constexpr const char* Regenerate =
    "; the stored starts are written by lomberhal_career_player --seed 10 --write-days tests/career/career_days";

const std::filesystem::path& Stored() {
  static const std::filesystem::path folder = std::filesystem::path(LOMBERHAL_TEST_DATA) / "career" / "career_days";
  return folder;
}

template <typename Pred>
bool AnyJob(const Season& s, Pred pred) {
  return std::any_of(s.Jobs.begin(), s.Jobs.end(), [&](const auto& j) { return j && pred(*j); });
}

void PrintClosed(const Season& s) {
  std::printf("%s %d closed: cash %d, loan %d, reputation %d, completed %d\n", s.Finished ? "season, day" : "day",
              s.Finished ? s.Day : s.Day - 1, s.Cash, s.Loan, s.Reputation, s.Completed());
}

// One day of the chain: played from its stored start, it ends with the next
// day's stored start, and its counts carry the stored tally on.
class CareerDay {
 public:
  explicit CareerDay(std::int32_t day) : day_(day) {}

  void Play(const std::function<void(const Season&)>& closed,
            const std::function<void(const career::Player&, const career::Career&)>& beforeQuit) {
    std::string start;
    if (day_ > 1) {
      const std::optional<std::string> stored = career::ReadText(career::DayStartFile(Stored(), day_));
      ASSERT_TRUE(stored.has_value()) << career::DayStartFile(Stored(), day_) << Regenerate;
      start = *stored;
      const std::optional<Season> s = career::SlotSeason(start);
      ASSERT_TRUE(s.has_value()) << "the stored start of day " << day_ << " reads as a season";
      ASSERT_EQ(s->Day, day_) << "the stored start is the morning of day " << day_;
    }
    const std::optional<std::string> next = career::ReadText(career::DayStartFile(Stored(), day_ + 1));
    ASSERT_TRUE(next.has_value()) << career::DayStartFile(Stored(), day_ + 1) << Regenerate;
    const std::map<std::int32_t, career::CareerTally> tallies = career::ReadTallies(career::TallyFile(Stored()));
    ASSERT_EQ(tallies.count(day_), 1u) << "tally.txt counts day " << day_ << Regenerate;
    ASSERT_TRUE(day_ == 1 || tallies.count(day_ - 1) == 1) << "tally.txt counts day " << day_ - 1 << Regenerate;

    TempFolder data;
    career::PlayerOptions options;
    options.seed = Seed;
    options.dataDir = data.Path();
    options.assetsDir = LOMBERHAL_ASSETS_DIR;
    options.shotsDir = std::filesystem::current_path() / "career_screenshots";
    run_ = career::PlayCareerDay(options, day_, start, closed, beforeQuit);
    std::printf("%s", run_.log.c_str());
    ASSERT_TRUE(run_.played) << "day " << day_ << " played to its close\n" << run_.log;

    // The link of the chain: this day ends exactly where the next one starts.
    EXPECT_EQ(career::SlotHash(run_.endSlot), career::SlotHash(*next))
        << "day " << day_ << " ends with the slot " << career::DayStartFile(Stored(), day_ + 1).filename()
        << " holds" << Regenerate;
    career::CareerTally sum = day_ > 1 ? tallies.at(day_ - 1) : career::CareerTally{};
    sum += run_.tally;
    EXPECT_EQ(career::TallyText(sum), career::TallyText(tallies.at(day_)))
        << "the counts of the moves up to day " << day_ << Regenerate;
    total_ = sum;
    end_ = career::SlotSeason(run_.endSlot);
    ASSERT_TRUE(end_.has_value());
  }

  const Season& End() const { return *end_; }
  const career::CareerTally& Total() const { return total_; }

 private:
  std::int32_t day_;
  career::DayRun run_;
  career::CareerTally total_;
  std::optional<Season> end_;
};

#ifdef LOMBERHAL_SHORT_CAREER
const std::vector<std::int32_t> ChainDays{1};
#else
std::vector<std::int32_t> DaysBeforeTheLast() {
  std::vector<std::int32_t> days;
  for (std::int32_t d = 1; d < career::SeasonDays; ++d) days.push_back(d);
  return days;
}
const std::vector<std::int32_t> ChainDays = DaysBeforeTheLast();
#endif

class GarageCareerDay : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(GarageCareerDay, EndsWhereTheNextDayStarts) {
  const std::int32_t day = GetParam();
  CareerDay chain(day);
  chain.Play(
      [&](const Season& s) {
        PrintClosed(s);
        // The first morning: the neighbour's call answered and her pickup agreed.
        if (day == 1) {
          EXPECT_TRUE(s.OpeningCallMade);
          EXPECT_TRUE(AnyJob(s, [](const Booking& j) { return j.IsPickup && j.Stage != Stage::Offer; }));
        }
      },
      [&](const career::Player& player, const career::Career&) {
        player.Shot("career-day-" + std::to_string(day));
      });
  if (HasFatalFailure()) return;
  const Season& s = chain.End();
  EXPECT_FALSE(s.Finished);
  EXPECT_EQ(s.Day, day + 1) << "the day closed";
  if (day == 1) {
    EXPECT_GT(chain.Total().quotes, 0);
    EXPECT_GT(chain.Total().bookings, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Chain, GarageCareerDay, ::testing::ValuesIn(ChainDays),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                           char name[16];
                           std::snprintf(name, sizeof name, "Day%02d", static_cast<int>(info.param));
                           return std::string(name);
                         });

#ifndef LOMBERHAL_SHORT_CAREER
// The last day of the chain, and the career's result.
TEST(GarageCareer, WonByInputAlone) {
  CareerDay chain(career::SeasonDays);
  ShiftPanel panel = ShiftPanel::Street;
  chain.Play(PrintClosed, [&](const career::Player& player, const career::Career&) {
    player.Shot("career-day-" + std::to_string(career::SeasonDays));
    player.Shot("career-result");
    panel = player.GameForTests().Panel;
  });
  if (HasFatalFailure()) return;
  const Season& s = chain.End();
  const career::CareerTally& t = chain.Total();
  EXPECT_GT(t.quotes, 0);
  EXPECT_GT(t.bookings, 0);
  EXPECT_TRUE(s.Finished);
  EXPECT_TRUE(s.FestivalDone()) << "the festival on the quay delivered";
  EXPECT_TRUE(s.Won()) << "cash " << s.Cash << ", loan " << s.Loan;
  EXPECT_EQ(panel, ShiftPanel::Result);
  // Every kind of work, by the season file.
  EXPECT_TRUE(AnyJob(s, [](const Booking& j) { return !j.IsPickup && j.Stage == Stage::Returned; }))
      << "a production delivered and brought home";
  EXPECT_TRUE(AnyJob(s, [](const Booking& j) { return j.IsPickup && j.Stage == Stage::Returned && j.InspectedCount > 0; }))
      << "a pickup returned and inspected";
  EXPECT_TRUE(AnyJob(s, [](const Booking& j) { return j.IsPickup && j.DepositReceived > 0 && j.Settled(); }))
      << "a deposit taken and settled";
  EXPECT_TRUE(AnyJob(s, [](const Booking& j) { return j.InvoiceSentDay > 0 && j.Paid; })) << "an invoice sent and paid";
  EXPECT_NE(s.Employees, 0) << "staff hired";
  EXPECT_TRUE(s.HasWarehouse) << "the garage expanded";
  // A move the game turns down (a booking whose time is taken) is logged
  // and left; the season must be won all the same.
  std::printf("failed moves %d\n", t.failedMoves);
}
#endif

}  // namespace
}  // namespace lomberhal::testing
