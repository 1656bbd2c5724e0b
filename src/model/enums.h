// The seven enumerations of the season model. Values are fixed: stored seasons
// keep them by name, older builds and the rules compare them by number.
#pragma once

#include <cstdint>

namespace lomberhal {

enum class Stage : std::int32_t {
  Offer = 0,
  Booked = 1,
  Packed = 2,
  Away = 3,
  Returned = 4,
  Missed = 5,
  Inspection = 6,
  Scheduled = 7,
};

enum class ProductionStep : std::int32_t {
  None = 0,
  Loading = 1,
  Outbound = 2,
  Setup = 3,
  Show = 4,
  Strike = 5,
  Inbound = 6,
  Unloading = 7,
  Complete = 8,
};

enum class QuoteReply : std::int32_t {
  None = 0,
  Waiting = 1,
  Accepted = 2,
  Revise = 3,
};

enum class CollectionVehicle : std::int32_t {
  Auto = 0,
  Aanhanger = 1,
  Bestelbus = 2,
};

enum class CrewRole : std::int32_t {
  Stagehand = 0,
  Chauffeur = 1,
  Technicus = 2,
};

enum class CareKind : std::int32_t {
  None = 0,
  Cleaning = 1,
  Maintenance = 2,
};

enum class AgendaAction : std::int32_t {
  Request = 0,
  Quote = 1,
  Plan = 2,
  Pack = 3,
  Return = 4,
  Fuel = 5,
  Invoice = 6,
  Payment = 7,
  Reply = 8,
  Scheduled = 9,
  Recall = 10,
  Receipt = 11,
};

}  // namespace lomberhal
