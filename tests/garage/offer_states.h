// Seasons for the purchase buttons' tables: a career season with its money
// just either side of every price the phone's apps charge, in the situations
// that change what the season accepts (jobs returned, a production on the
// road, the last day, a finished season).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/season.h"
#include "model/season_builders.h"

namespace lomberhal::testing {

// A booking of the season's next number put straight into the list.
inline Booking* AddBooking(Season& s, Stage stage, bool pickup = false) {
  Booking* b = AddJob(s, s.NextId++, stage, pickup);
  b->Distance = 20;
  return b;
}

inline void ReturnJobs(Season& s, int count) {
  for (int i = 0; i < count; ++i) AddBooking(s, Stage::Returned);
}

// A production on the road: the van is loaded and away.
inline Booking* StartProduction(Season& s) {
  Booking* p = AddBooking(s, Stage::Away);
  p->Title = "Kadeconcert";
  p->Production = ProductionStep::Outbound;
  return p;
}

// A price as the season checks it: with the daily cost it adds and whether
// a licence day is being bought.
struct Charge {
  std::int32_t price = 0;
  std::int32_t extraDaily = 0;
  bool licence = false;
};

struct OfferState {
  std::string name;
  Season season;
};

using Situation = std::pair<std::string, std::function<void(Season&)>>;

// Each situation with cash at 0, far above every price, and one euro either
// side of each charge beyond what the season keeps back for it.
inline std::vector<OfferState> OfferStates(const std::vector<Situation>& situations,
                                           const std::vector<Charge>& charges) {
  std::vector<OfferState> states;
  for (const auto& [name, make] : situations) {
    Season base = Season::New(31);
    base.EnterGarageCareer();
    base.Day = 3;
    base.Jobs.clear();
    make(base);
    std::vector<std::int32_t> cash{0, 100000};
    for (const Charge& c : charges) {
      const std::int32_t kept = base.Reserve(c.extraDaily, c.licence);
      cash.push_back(kept + c.price - 1);
      cash.push_back(kept + c.price);
    }
    for (const std::int32_t c : cash) {
      Season s = base;
      s.Cash = c;
      states.push_back({name + " with " + std::to_string(c), std::move(s)});
    }
  }
  return states;
}

// What the season answers when the step is made on a copy of it.
template <class Step>
bool Accepts(const Season& s, Step step) {
  Season copy(s);
  return step(copy);
}

}  // namespace lomberhal::testing
