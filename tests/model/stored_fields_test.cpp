// The field lists of the season and the booking: they name every member, and
// the copy and `Identical` honour each field they name.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "model/season.h"
#include "model/stored_fields.h"

namespace lomberhal {
namespace {

std::size_t RoundUp(std::size_t n, std::size_t alignment) {
  return (n + alignment - 1) / alignment * alignment;
}

// Walks the list and checks that each field starts where the one before it
// ends (after its alignment), so no member lies between two listed fields.
// Returns where the last listed field ends.
template <class Record, class Fields>
std::size_t ExpectEndToEnd(const Record& r, const Fields& fields) {
  std::size_t end = 0;
  const auto* base = reinterpret_cast<const char*>(&r);
  ForEachField(fields, [&](const auto& field) {
    using T = typename std::remove_cvref_t<decltype(field)>::Type;
    const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&(r.*field.Member)) - base);
    EXPECT_EQ(offset, RoundUp(end, alignof(T))) << "a member before " << field.Name << " is not in the list";
    end = offset + sizeof(T);
  });
  return end;
}

template <class Fields>
std::set<std::string> Names(const Fields& fields) {
  std::set<std::string> names;
  ForEachField(fields,
               [&](const auto& field) { EXPECT_TRUE(names.emplace(field.Name).second) << field.Name; });
  return names;
}

TEST(StoredFields, NameEveryMemberOnceInDeclarationOrder) {
  const Booking b;
  const std::size_t bookingEnd = ExpectEndToEnd(b, BookingFields);
  EXPECT_EQ(RoundUp(bookingEnd, alignof(Booking)), sizeof(Booking)) << "a member after the last listed field";
  EXPECT_EQ(Names(BookingFields).size(), FieldCount<decltype(BookingFields)>);

  // After the listed fields the season keeps two members: the history of the
  // closed days (stored in an element of its own) and the last customer
  // reply (not stored).
  const Season s;
  const std::size_t seasonEnd = ExpectEndToEnd(s, SeasonFields);
  EXPECT_EQ(reinterpret_cast<const char*>(&s.History) - reinterpret_cast<const char*>(&s),
            static_cast<std::ptrdiff_t>(RoundUp(seasonEnd, alignof(SeasonHistory))))
      << "a member between the last listed field and the history";
  const std::size_t historyEnd = RoundUp(seasonEnd, alignof(SeasonHistory)) + sizeof(SeasonHistory);
  EXPECT_EQ(RoundUp(historyEnd, alignof(Booking*)) + sizeof(Booking*), sizeof(Season))
      << "a member after the history";
  EXPECT_EQ(Names(SeasonFields).size(), FieldCount<decltype(SeasonFields)>);
}

// A value that differs from v; floats keep their value where they can and
// change only the sign bit, which `Identical` must still see.
template <class T>
void Change(T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    v = !v;
  } else if constexpr (std::is_enum_v<T>) {
    v = static_cast<T>(static_cast<int>(v) + 1);
  } else if constexpr (std::is_arithmetic_v<T>) {
    v = std::is_floating_point_v<T> ? -v : v + 1;
  } else if constexpr (std::is_same_v<T, std::string>) {
    v += "x";
  } else if constexpr (std::is_same_v<T, std::vector<float>>) {
    if (v.empty())
      v.push_back(0.0f);
    else
      v[0] = -v[0];
  } else if constexpr (std::is_same_v<T, std::vector<std::unique_ptr<Booking>>>) {
    v.push_back(nullptr);
  } else {
    v.emplace_back();
  }
}

Season Started() {
  Season s = Season::New(7);
  EXPECT_FALSE(s.Jobs.empty());
  return s;
}

TEST(StoredFields, EachSeasonFieldIsComparedAndCopied) {
  const Season start = Started();
  ForEachField(SeasonFields, [&](const auto& field) {
    Season changed(start);
    ASSERT_TRUE(Identical(changed, start)) << field.Name;
    Change(changed.*field.Member);
    EXPECT_FALSE(Identical(changed, start)) << field.Name;
    const Season copy(changed);
    EXPECT_TRUE(Identical(copy, changed)) << field.Name;
    Season assigned = start;
    assigned = changed;
    EXPECT_TRUE(Identical(assigned, changed)) << field.Name;
  });
}

TEST(StoredFields, EachBookingFieldIsComparedAndCopied) {
  const Season start = Started();
  ForEachField(BookingFields, [&](const auto& field) {
    Season changed(start);
    Booking& job = *changed.Jobs.front();
    Change(job.*field.Member);
    EXPECT_FALSE(Identical(job, *start.Jobs.front())) << field.Name;
    EXPECT_FALSE(Identical(changed, start)) << field.Name;
    const Season copy(changed);
    EXPECT_TRUE(Identical(copy, changed)) << field.Name;
    EXPECT_NE(copy.Jobs.front().get(), &job) << "the copy has bookings of its own";
  });
}

}  // namespace
}  // namespace lomberhal
