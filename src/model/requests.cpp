// Where the season's customer requests come from: the morning arrivals, the
// pickup board, the specialty and follow-up requests, and the opening call of
// the garage career with its one movable return.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "model/season.h"
#include "model/season_random.h"
#include "model/wide_math.h"

namespace lomberhal {

namespace {

// Wrap-around sums, so a stored season with extreme numbers still seeds and
// numbers its requests without signed overflow.
std::int32_t Wrap(std::uint32_t v) { return static_cast<std::int32_t>(v); }

// A fresh request: the next job number, created today, appended to the list.
Booking& Open(Season& s) {
  auto job = std::make_unique<Booking>();
  job->Id = s.NextId;
  s.NextId = Wrap(static_cast<std::uint32_t>(s.NextId) + 1u);
  job->Created = s.Day;
  s.Jobs.push_back(std::move(job));
  return *s.Jobs.back();
}

void Describe(Booking& j, const char* title, const char* place, const char* client, const char* brief) {
  j.Title = title;
  j.Place = place;
  j.Client = client;
  j.Brief = brief;
}

// A production that keeps the crew and its equipment busy on `date`.
bool ProductionOn(const Season& s, std::int32_t date) {
  for (const auto& job : s.Jobs) {
    if (!job || job->IsPickup || !Season::HoldsReservation(job.get())) continue;
    if (job->WorkDay() <= date && date <= s.ReservedThrough(job.get())) return true;
  }
  return false;
}

// The first day from tomorrow through `last` without a production; 0 when
// every one of them is taken.
std::int32_t FirstFreeDay(const Season& s, std::int32_t last) {
  for (std::int64_t date = std::int64_t{s.Day} + 1; date <= last; ++date)
    if (!ProductionOn(s, static_cast<std::int32_t>(date))) return static_cast<std::int32_t>(date);
  return 0;
}

constexpr std::int32_t EventRows = 8;

struct PickupNames {
  const char* privateTitle;
  const char* privateClient;
  const char* businessTitle;
  const char* businessClient;
};
constexpr PickupNames PickupBoard[3] = {
    {"Tuinfeest", "Fenne Ravels", "Perspresentatie", "Studio Haven"},
    {"Familiedag", "Jorn Kalvers", "Live-avond", "Café De Lijn"},
    {"Verjaardagsborrel", "Mette Holsbeek", "Bedrijfsfeest", "West Events"},
};
// The kit a pickup customer can carry away, by the vehicle he comes in.
constexpr std::int32_t PickupKits[3][3] = {{1, 1, 0}, {1, 1, 1}, {2, 2, 1}};

struct SpecialtyJob {
  const char* title;
  const char* place;
  const char* client;
  const char* brief;
  std::int32_t kit[3];
  std::int32_t distance;
  std::int32_t fee;
};
constexpr SpecialtyJob SpecialtyJobs[2] = {
    {"Verhalen aan de Werf",
     "Werftheater",
     "Podium De Werf",
     "De buurt heeft je getipt. Kun je onze verteller draadloos versterken en de lichtwissels doen in het "
     "werftheater?",
     {1, 1, 0},
     9,
     355},
    {"Filmavond onder de sterren",
     "Parkbioscoop",
     "Filmclub Buitenbeeld",
     "De filmclub zoekt iemand voor beeld en geluid. Neem je projector mee, stel hem scherp en start de film "
     "na "
     "de aankondiging.",
     {2, 0, 0},
     18,
     505},
};

bool OpenStage(Stage st) {
  return st == Stage::Offer || st == Stage::Booked || st == Stage::Packed || st == Stage::Away ||
         st == Stage::Scheduled;
}

}  // namespace

void Season::Arrivals() {
  if (Day > 13) return;  // nobody asks for the last day of the season
  SeasonRandom random(Wrap(static_cast<std::uint32_t>(Seed) + static_cast<std::uint32_t>(Day) * 719u));
  const bool firstDay = Day == 1;
  const std::int32_t start = firstDay ? 0 : random.Next(EventRows);
  for (std::int32_t n = 0; n < 3; ++n) {
    const std::int32_t row = (start + (firstDay ? n : 3 * n)) % EventRows;
    std::int32_t distance = 12;
    std::int32_t wanted = 1;
    // The season always opens with the same small concert on the quay.
    if (!firstDay || n != 0) {
      distance = random.Next(8, 39);
      wanted = random.Next(1, 3);
    }
    Booking& j = Open(*this);
    const auto& event = Events[static_cast<std::size_t>(row)];
    const auto& kit = Kits[static_cast<std::size_t>(row)];
    j.Title = event[0];
    j.Place = event[1];
    j.Client = event[2];
    j.Brief = event[3];
    j.Kit.assign(kit.begin(), kit.end());
    j.Distance = distance;
    j.Nights = Clamp32(std::min<std::int64_t>(wanted, std::int64_t{14} - Day));
    j.Fee = Clamp32(std::int64_t{j.Nights} * 120 + distance * 2 + kit[0] * ProductionRates[0] +
                    kit[1] * ProductionRates[1] + kit[2] * ProductionRates[2] - 10);
    if (n == 1 && Day > 1) {
      // The second request of a later morning is a rush job with a soundcheck deadline.
      const std::int32_t e = random.Next(0, 5);
      j.DeadlineMinute = 240 + 30 * e;
      j.RushPremium = (Day / 3) * 10 + 90;
      j.Fee = Clamp32(std::int64_t{j.Fee} + j.RushPremium);
    }
  }

  if (Career && Day >= 7 && Day % 2 == 1) {
    Booking& j = Open(*this);
    Describe(j, "Haven Live", "Dordrecht", "Stichting Haven Live",
             "Twee podia aan het dok. Verzorg de opbouw, de show en de afbouw met je eigen ploeg.");
    j.Kit = {6, 6, 3};
    j.Nights = 1;
    j.Distance = 32;
    j.Fee = 2950;
  }

  if (Day > 9) {
    // The festival keeps asking each morning until someone has it on the calendar;
    // a missed one does not count.
    bool taken = false;
    for (const auto& job : Jobs)
      if (job && job->Headliner && (HoldsReservation(job.get()) || job->Stage == Stage::Returned))
        taken = true;
    if (!taken) {
      Booking& j = Open(*this);
      Describe(j, "Festival Kade", "Rotterdam", "Festivalbureau Kade",
               "De slotshow aan de Maas. Lever de complete set en sluit het seizoen af met je naam op de "
               "crewlijst.");
      j.Kit = {4, 4, 2};
      j.Nights = 1;
      j.Headliner = true;
      j.Distance = 26;
      j.Fee = 2200;
    }
  }

  DateNewProductions();
  if (Career && Day % 2 == 0)
    for (std::int32_t i = 0; i < 2; ++i)
      if (OwnsSpecialty(i)) AddSpecialtyRequest(i);
  EnsurePickupBoard();
}

void Season::EnsurePickupBoard() {
  if (Finished || Day > 13 || CollectionBoardDay == Day) return;
  bool privateToday = false;
  bool businessToday = false;
  for (const auto& job : Jobs) {
    if (!job || !job->IsPickup || job->Created != Day) continue;
    (job->IsBusiness ? businessToday : privateToday) = true;
  }
  if (!privateToday) AddPickup(false);
  if (!businessToday) AddPickup(true);
  // Once a day, even when today's pickups were taken off the board since.
  CollectionBoardDay = Day;
}

void Season::AddPickup(bool business) {
  // The customers and their vehicles go round in a three-day cycle.
  const auto k = static_cast<std::size_t>(((std::int64_t{Day} - 1) % 3 + 3) % 3);
  const std::size_t v = (k + (business ? 2 : 0)) % 3;
  Booking& j = Open(*this);
  j.Vehicle = static_cast<CollectionVehicle>(v);
  j.Kit.assign(std::begin(PickupKits[v]), std::end(PickupKits[v]));
  j.Title = business ? PickupBoard[k].businessTitle : PickupBoard[k].privateTitle;
  j.Client = business ? PickupBoard[k].businessClient : PickupBoard[k].privateClient;
  j.Place = "Afhaalbalie";
  j.IsPickup = true;
  j.IsBusiness = business;
  j.LeadMinutes = business ? 45 : 30;
  j.Nights = Clamp32(std::min<std::int64_t>(business ? 2 : 1, std::int64_t{14} - Day));
  j.Fee = j.Kit[0] * CollectionRates[0] + j.Kit[1] * CollectionRates[1] + j.Kit[2] * CollectionRates[2] + 65 +
          (business ? 40 : 0);
  j.Brief =
      business
          ? "We halen de set zelf op voor ons evenement. Kun je de huur op factuur zetten en de borg apart "
            "vermelden?"
          : "Ik haal de spullen zelf op voor mijn feest. Wat kost de huur en hoeveel borg moet ik meenemen?";
}

void Season::DateNewProductions() {
  if (!Career || Day > 13) return;
  // Today's new productions are spread over the next three days in turn and
  // always end by the last day.
  std::int32_t c = 0;
  for (const auto& job : Jobs) {
    if (!job || job->IsPickup || job->Created != Day || job->Stage != Stage::Offer || job->ServiceDay != 0)
      continue;
    job->ServiceDay =
        Clamp32(std::min<std::int64_t>(std::int64_t{15} - job->Nights, std::int64_t{Day} + c % 3 + 1));
    ++c;
  }
}

void Season::AddSpecialtyRequest(std::int32_t index) {
  if (Day > 13 || index < 0 || index > 1) return;
  for (const auto& job : Jobs)
    if (job && job->Specialty == index + 1 && OpenStage(job->Stage)) return;
  std::int32_t date = FirstFreeDay(*this, 13);
  if (date == 0) date = 14;
  const SpecialtyJob& kind = SpecialtyJobs[index];
  Booking& j = Open(*this);
  j.ServiceDay = date;
  j.Specialty = index + 1;
  j.Nights = 1;
  Describe(j, kind.title, kind.place, kind.client, kind.brief);
  j.Kit.assign(std::begin(kind.kit), std::end(kind.kit));
  j.Distance = kind.distance;
  j.Fee = kind.fee;
  Log(j.Client + " vraagt een offerte voor " + j.Title + " op dag " + std::to_string(date) + ".");
}

void Season::OfferConcertFollowup() {
  if (!Career || Finished || FollowupOffered || Day > 13) return;
  bool concertDone = false;
  for (const auto& job : Jobs)
    if (job && job->FirstConcert() && job->Stage == Stage::Returned && job->Paid) concertDone = true;
  if (!concertDone) return;
  // With every day taken the offer waits for a later call.
  const std::int32_t date = FirstFreeDay(*this, 14);
  if (date == 0) return;
  FollowupOffered = true;
  Booking& j = Open(*this);
  j.ConcertEncore = true;
  j.ServiceDay = date;
  Describe(j, "Toespraak op de kade", "Rotterdam", "Podium aan de Maas",
           "Dank voor het Kadeconcert! We kregen complimenten over het geluid. Kun je onze spreker bij de "
           "volgende toespraak versterken en uitlichten? We ontvangen graag weer een offerte.");
  j.Nights = 1;
  j.Distance = 12;
  j.Kit = {1, 1, 0};
  j.Fee = 285;
  Log("De podiummeester mailt je opnieuw voor een toespraak op de kade.");
}

Booking* Season::StartOpeningCall(Booking* draft) {
  if (!Career || Finished || Day != 1 || draft == nullptr || OpeningCallMade || !Owns(draft)) return nullptr;
  if (draft->IsPickup || draft->Stage != Stage::Offer) return nullptr;
  const std::int32_t interrupted = draft->Id;
  Booking& j = Open(*this);
  j.IsPickup = true;
  j.OpeningPickup = true;
  Describe(
      j, "Spoedje voor de buurtborrel", "Afhaalbalie", "Fenne Ravels",
      "Onze buitenlamp is uitgevallen. Kan ik vandaag één LED-spot halen met de auto? Morgenochtend breng "
      "ik hem terug.");
  j.Kit = {0, 1, 0};
  j.Vehicle = CollectionVehicle::Auto;
  j.LeadMinutes = 15;
  j.Fee = 55;
  j.Nights = 1;
  InterruptedQuote = interrupted;
  OpeningCallMade = true;
  OpeningCallRinging = true;
  Log("Fenne belt voor een LED-spot voor de buurtborrel.");
  return &j;
}

bool Season::AgreeOpeningPickup(Booking* job) {
  if (!Owns(job) || !job->OpeningPickup || !CanOffer(job) || ClockPaused || !Block(job).empty()) return false;
  const std::int32_t minute = FirstSlotForOffer(job);
  if (job->LastSlot() < minute) return false;
  // The price is agreed on the phone, without a quote. The appointment still
  // has tests of its own; when it refuses, the agreed price is taken back so
  // that the refusal leaves the season as it was.
  const std::int32_t quoteDay = job->QuoteDay;
  const QuoteReply reply = job->Reply;
  const std::int32_t referenceFee = job->ReferenceFee;
  job->QuoteDay = Day;
  job->Reply = QuoteReply::Accepted;
  job->ReferenceFee = job->Fee;
  if (ConfirmAppointment(job, minute, true)) return true;
  job->QuoteDay = quoteDay;
  job->Reply = reply;
  job->ReferenceFee = referenceFee;
  return false;
}

bool Season::CanMoveFenne(const Booking* j) const {
  if (Finished || !Owns(j)) return false;
  if (!j->OpeningPickup || j->ReturnSlot != 0) return false;  // the return moves once
  switch (j->Stage) {
    case Stage::Booked:
    case Stage::Packed:
      return true;
    case Stage::Away:
      if (Day < j->Due) return true;
      // On the return day only until the usual return time has come.
      if (Day == j->Due) return WorkMinutes < (j->IsBusiness ? 180.0f : 60.0f);
      return false;
    default:
      return false;
  }
}

bool Season::MoveFenne(Booking* j) {
  if (!CanMoveFenne(j)) return false;
  j->ReturnSlot = 315;
  Log("Fenne brengt haar LED-spot om 13:15 terug bij de balie.");
  return true;
}

bool Season::HasPickupOffer() const {
  for (const auto& job : Jobs)
    if (job && job->IsPickup && job->Stage == Stage::Offer && Block(job.get()).empty()) return true;
  return false;
}

}  // namespace lomberhal
