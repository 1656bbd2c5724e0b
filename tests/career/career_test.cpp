// The whole garage career from a new season, played by the player made of
// input: won on the result panel, and every kind of work done on the way,
// all checked on the season file the game wrote. The sanitizer build plays
// the first days only (a whole career under it takes far too long).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "career.h"
#include "common/temp_folder.h"
#include "garage/world/garage_shift.h"

namespace lomberhal::testing {
namespace {

#ifdef LOMBERHAL_SHORT_CAREER
constexpr std::int32_t LastDay = 1;
#else
constexpr std::int32_t LastDay = 14;
#endif
constexpr std::int32_t Seed = 10;

template <typename Pred>
bool AnyJob(const Season& s, Pred pred) {
  return std::any_of(s.Jobs.begin(), s.Jobs.end(), [&](const auto& j) { return j && pred(*j); });
}

TEST(GarageCareer, WonByInputAlone) {
  TempFolder data;
  career::PlayerOptions options;
  options.seed = Seed;
  options.dataDir = data.Path();
  options.assetsDir = LOMBERHAL_ASSETS_DIR;
  options.shotsDir = std::filesystem::current_path() / "career_screenshots";
  career::Player player(options);
  career::Career career(player);

  std::int32_t lastCash = 0;
  const bool played = career.PlaySeason(LastDay, [&](const Season& s) {
    SCOPED_TRACE(s.Day);
    player.Shot("career-day-" + std::to_string(s.Finished ? s.Day : s.Day - 1));
    std::printf("%s %d closed: cash %d, loan %d, reputation %d, completed %d\n", s.Finished ? "season, day" : "day",
                s.Finished ? s.Day : s.Day - 1, s.Cash, s.Loan, s.Reputation, s.Completed());
    // The first morning: the neighbour's call answered and her pickup agreed.
    if (s.Day == 2) {
      EXPECT_TRUE(s.OpeningCallMade);
      EXPECT_TRUE(AnyJob(s, [](const Booking& j) { return j.IsPickup && j.Stage != Stage::Offer; }));
    }
    lastCash = s.Cash;
  });
  std::printf("%s", career.Log().c_str());
  ASSERT_TRUE(played) << career.Log();

  const std::optional<Season> end = player.Saved();
  ASSERT_TRUE(end.has_value());
  const Season& s = *end;
  const career::CareerTally& t = career.Tally();
  EXPECT_GT(t.quotes, 0);
  EXPECT_GT(t.bookings, 0);
  if (LastDay < 14) {
    EXPECT_GT(s.Day, LastDay) << "the first days closed";
    return;
  }
  player.Shot("career-result");
  EXPECT_TRUE(s.Finished);
  EXPECT_TRUE(s.FestivalDone()) << "the festival on the quay delivered";
  EXPECT_TRUE(s.Won()) << "cash " << s.Cash << ", loan " << s.Loan;
  EXPECT_EQ(player.GameForTests().Panel, ShiftPanel::Result);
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

}  // namespace
}  // namespace lomberhal::testing
