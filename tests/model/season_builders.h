// Small builders shared by the season rule tests: a booking put straight into
// the list, and the check that a refused call changed nothing.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/season.h"

namespace lomberhal::testing {

// A booking of kit [1, 1, 0] for one night, created today, added to `Jobs`.
inline Booking* AddJob(Season& s, std::int32_t id, Stage stage, bool pickup = false) {
  auto b = std::make_unique<Booking>();
  b->Id = id;
  b->Title = "Klus " + std::to_string(id);
  b->Client = "Klant " + std::to_string(id);
  b->Place = pickup ? "Afhaalbalie" : "Rotterdam";
  b->Kit = {1, 1, 0};
  b->Stage = stage;
  b->IsPickup = pickup;
  b->Created = s.Day;
  b->Nights = 1;
  Booking* raw = b.get();
  s.Jobs.push_back(std::move(b));
  return raw;
}

// Makes a call that must be refused and checks that it changed nothing.
template <typename Call>
void ExpectRefused(Season& s, Call call, const char* what) {
  const Season before(s);
  EXPECT_FALSE(call()) << what;
  EXPECT_TRUE(Identical(before, s)) << what;
}

}  // namespace lomberhal::testing
