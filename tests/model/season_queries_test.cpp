// A query asked of a const season hands out const bookings; asked of a season
// that may change, the same bookings, open to the rules that change them.
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "model/season.h"

namespace lomberhal {
namespace {

template <class S>
using FindResult = decltype(std::declval<S&>().Find(1));
static_assert(std::is_same_v<FindResult<const Season>, const Booking*>);
static_assert(std::is_same_v<FindResult<Season>, Booking*>);
static_assert(std::is_same_v<decltype(std::declval<const Season&>().ActiveProduction()), const Booking*>);
static_assert(std::is_same_v<decltype(std::declval<const Season&>().NextDeparture()), const Booking*>);
static_assert(std::is_same_v<decltype(std::declval<const Season&>().NextReturn()), const Booking*>);
// The checks that only read a booking take it as const.
static_assert(std::is_invocable_v<decltype(&Season::CanOffer), const Season&, const Booking*>);
static_assert(std::is_invocable_v<decltype(&Season::HasDamage), const Season&, const Booking*>);
static_assert(std::is_invocable_v<decltype(&Season::Staffed), const Season&, const Booking*>);

TEST(SeasonQueries, ConstAndMutableFindTheSameBooking) {
  Season s = Season::New(3);
  ASSERT_FALSE(s.Jobs.empty());
  const Booking& first = *s.Jobs.front();
  const Season& view = s;
  EXPECT_EQ(view.Find(first.Id), &first);
  EXPECT_EQ(s.Find(first.Id), &first);
  EXPECT_EQ(view.Find(-1), nullptr);
  EXPECT_EQ(view.ActiveProduction(), s.ActiveProduction());
  EXPECT_EQ(view.NextDeparture(), s.NextDeparture());
  EXPECT_EQ(view.NextReturn(), s.NextReturn());
}

}  // namespace
}  // namespace lomberhal
