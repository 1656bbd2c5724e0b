// Seasons told apart by a number, shared by the crash test and its saving
// child: season n holds n in Cash and a size that changes with n, so a save
// that was cut off half-way can never pass for another season.
#pragma once

#include <string>

#include "model/season.h"

namespace lomberhal::testing {

inline constexpr std::int32_t kNumberedBase = 100000;

inline Season NumberedSeason(std::int32_t n) {
  Season s;
  s.Seed = 77;
  s.Cash = kNumberedBase + n;
  s.Day = 1 + n % 14;
  s.WorkMinutes = static_cast<float>(n) * 0.37f;
  const int jobs = 20 + n % 23;
  for (int i = 0; i < jobs; ++i) {
    auto b = std::make_unique<Booking>();
    b->Id = i + 1;
    b->Title = "Opdracht " + std::to_string(n) + "/" + std::to_string(i);
    b->Client = "Klant " + std::to_string(i);
    b->Brief = std::string(static_cast<std::size_t>(40 + (n * 7 + i) % 200), 'a' + static_cast<char>(i % 26));
    b->Kit = {1 + i % 3, i % 2, 0};
    b->Stage = static_cast<Stage>(i % 8);
    b->RouteKm = static_cast<float>(n + i) / 7.0f;
    s.Jobs.push_back(std::move(b));
  }
  for (int i = 0; i < 30 + n % 40; ++i)
    s.Journal.push_back("D01   Regel " + std::to_string(i) + " van " + std::to_string(n));
  return s;
}

}  // namespace lomberhal::testing
