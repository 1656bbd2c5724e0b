// Bookings put straight into a garage season, for the phone's office tests.
#pragma once

#include <memory>
#include <string>

#include "model/season.h"

namespace lomberhal::testing {

// A garage-career season on a quiet morning, with no requests of its own.
inline Season OfficeSeason(std::int32_t day = 2) {
  Season s = Season::New(5);
  s.EnterGarageCareer();
  s.Jobs.clear();
  s.Day = day;
  s.WorkMinutes = 30.0f;
  return s;
}

// A production request of kit [1, 1, 0] for one day, created today; an odd
// Id comes by mail, an even one by phone.
inline Booking& AddRequest(Season& s, std::int32_t id, bool pickup = false) {
  auto b = std::make_unique<Booking>();
  b->Id = id;
  b->Title = "Klus " + std::to_string(id);
  b->Client = "Klant " + std::to_string(id);
  b->Place = pickup ? "Afhaalbalie" : "Rotterdam";
  b->Brief = "Kunnen jullie geluid leveren?";
  b->Kit = {1, 1, 0};
  b->IsPickup = pickup;
  b->Created = s.Day;
  b->ServiceDay = s.Day + 1;
  b->Nights = 1;
  b->Fee = 400;
  b->Distance = 12;
  Booking& raw = *b;
  s.Jobs.push_back(std::move(b));
  return raw;
}

}  // namespace lomberhal::testing
