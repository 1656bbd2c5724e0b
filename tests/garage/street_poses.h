// A busy morning for the street overlay, shared by its screenshots and its
// benchmark: ten past ten on day 3, the concert half packed with a deadline,
// a broken LED spot on the tool board, two new requests on the phone.
#pragma once

#include "engine/mover.h"
#include "garage/world/garage_shift.h"
#include "model/season.h"

namespace lomberhal::testing_support {

inline Season BusyPackingMorning() {
  Season s = Season::New(4242);
  s.EnterGarageCareer();
  s.Day = 3;
  s.CollectionBoardDay = s.Day;
  s.Cash = 1865;
  s.Reputation = 52;
  s.WorkMinutes = 130.0f;
  s.Broken = {0, 1, 0};
  Booking& job = *s.Jobs.front();
  job.IsPickup = false;
  job.Stage = Stage::Booked;
  job.Title = "Kadeconcert";
  job.Kit = {2, 1, 1};
  job.Loaded = {2, 0, 0};
  job.ServiceDay = s.Day;
  job.DeadlineMinute = 330;
  for (std::size_t i = 1; i < s.Jobs.size() && i < 3; ++i) {
    s.Jobs[i]->Stage = Stage::Offer;
    s.Jobs[i]->Created = s.Day;
  }
  return s;
}

// Puts the player on the shelf point of an article kind.
inline void StandAtShelf(GarageShift& shift, std::int32_t kind) {
  const glm::vec3 shelf = shift.ShelfPoint(kind)->WorldPosition();
  shift.walker->Teleport({shelf.x, shift.walker->Owner()->WorldPosition().y, shelf.z});
}

}  // namespace lomberhal::testing_support
