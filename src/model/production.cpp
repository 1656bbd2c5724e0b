// The production run: stage transitions shared by both front-ends, the steps of
// a garage-career production (load, drive, set up, show, strike, drive home,
// unload), the hired crew's own work, the fuel-code rescue and missed jobs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "model/season.h"
#include "model/wide_math.h"

namespace lomberhal {

namespace {

// Drives each booking through two linked states: Stage, its business status, and Production, the
// step of a garage-career run. Transition sets off Loading and Outbound. Drive and
// ProductionAction then end each later step through BeginStep, until the last unloaded case closes
// both states together. ActiveProduction picks the single run these methods accept. CrewTick turns
// elapsed minutes into calls on the same methods, so their guards also hold for hired crew.
constexpr std::int32_t kMaxReputation = 100;
constexpr std::int32_t kSetupActions = 3;
constexpr std::int32_t kCuesPerShow = 3;
constexpr std::int32_t kStrikeActions = 2;
constexpr float kCrewActionMinutes = 6.0f;
constexpr float kCrewKmPerMinute = 0.48f;

// Counters read from a stored season may already sit at the edge of the range.
std::int32_t LoadedCount(const Booking& j, std::int32_t item) {
  // An item missing from a short Loaded list counts as nothing loaded, so FullyLoaded can then
  // pass only if the kit asks for none of it.
  if (item < 0 || static_cast<std::size_t>(item) >= j.Loaded.size()) return 0;
  return j.Loaded[static_cast<std::size_t>(item)];
}

bool FullyLoaded(const Booking& j) {
  for (std::int32_t item = 0; item < 3; ++item)
    if (LoadedCount(j, item) != j.KitCount(item)) return false;
  return true;
}

// The whole clock minute, safe for whatever float a stored season holds.
std::int32_t WholeMinute(float minutes) {
  if (!std::isfinite(minutes)) return 0;
  // The clamp works in double because a float cannot hold the largest int32 exactly; it would
  // round up to 2^31 and the cast would be undefined. The cast drops the fraction: 7.9 gives 7.
  const double clamped = std::clamp<double>(minutes, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(clamped);
}

std::string VehicleName(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= Season::Vehicles.size()) return "Bus";
  return Season::Vehicles[static_cast<std::size_t>(index)];
}

// Gives one bit per role, which Staffed tests against the Employees and Freelancers masks.
// Loading, Setup, Strike and Unloading all fall to the Stagehand through the default.
std::int32_t RoleBit(ProductionStep step) {
  switch (step) {
    case ProductionStep::Outbound:
    case ProductionStep::Inbound:
      return 1 << static_cast<std::int32_t>(CrewRole::Chauffeur);
    case ProductionStep::Show:
      return 1 << static_cast<std::int32_t>(CrewRole::Technicus);
    default:
      return 1 << static_cast<std::int32_t>(CrewRole::Stagehand);
  }
}

}  // namespace

// ---- Stage transitions -------------------------------------------------------

bool Season::Transition(Booking* j, bool processDocuments) {
  // Block must return an empty text before anything moves. Every refusal, here and in the cases
  // below, comes before the booking is changed, so false leaves it as it was.
  if (Finished || !Owns(j) || !Block(j).empty()) return false;
  switch (j->Stage) {
    case Stage::Offer:
      if (Career && !j->Approved()) return false;
      if (j->IsPickup) {
        // The customer is on the way now; the collection window runs from the
        // moment he arrives.
        j->PickupMinute = Clamp32(std::int64_t{j->LeadMinutes} + WholeMinute(WorkMinutes));
        // With LeadMinutes 30 at minute 100.4, a private customer arrives at 130 and the window
        // ends at 310, or at DayMinutes if that is earlier.
        const std::int64_t window = j->IsBusiness ? 210 : 180;
        j->DeadlineMinute =
            Clamp32(std::min<std::int64_t>(DayMinutes, std::int64_t{j->PickupMinute} + window));
      } else if (Career) {
        j->Transport = SelectedVehicle;
        // Work for a later day only gets an appointment. No production step begins, so the booking
        // does not become the active run yet, and the return skips the log line and
        // AutomateDocuments below.
        if (Day < j->WorkDay()) {
          j->Stage = Stage::Scheduled;
          SetAppointment(j, FirstSlotForOffer(j));
          return true;
        }
        BeginStep(j, ProductionStep::Loading);
      }
      j->Stage = Stage::Booked;
      Log(j->Title + " geboekt. Materiaal gereserveerd.");
      break;
    case Stage::Booked:
      if (!FullyLoaded(*j)) return false;
      j->Stage = Stage::Packed;
      Bump(Crew);
      Log("De flightcases voor " + j->Title + " staan klaar.");
      break;
    case Stage::Packed:
      j->Due = Clamp32(std::int64_t{Day} + j->Nights);
      j->Stage = Stage::Away;
      if (j->IsPickup) {
        // The deposit is held apart from the cash until the return is settled.
        const bool invoiced = j->ReferenceFee > 0 && j->IsBusiness;
        if (!invoiced) Pay(j);
        j->DepositReceived = j->QuotedDeposit();
        Book(Ledger::DepositsHeld, j->DepositReceived);
        Log(j->Client +
            (invoiced ? std::string(" huurt op factuur en betaalt ")
                      : " betaalt " + Money(j->Fee) + " huur en ") +
            Money(j->DepositReceived) + " borg. Retour op dag " + std::to_string(j->Due) + " om " +
            ClockText(j->ReturnMinute()) + ".");
      } else {
        // Production still at Loading marks a run with its own drive. This must be read before
        // BeginStep overwrites the step, because the log choice further down needs it too.
        const bool drives = j->Production == ProductionStep::Loading;
        if (drives) {
          BeginStep(j, ProductionStep::Outbound);
        } else {
          Bump(Trips);
        }
        // A fuel code already covers the travel cost, so cash is charged only without one.
        if (j->FuelCode == 0) Spend(j->Travel(), Ledger::Fuel);
        if (drives) {
          Log(VehicleName(j->Transport) + " vertrokken naar " + j->Place + ".");
        } else {
          Log("Bus vertrokken naar " + j->Place + ". Retour op dag " + std::to_string(j->Due) + ".");
        }
      }
      break;
    default:
      return false;
  }
  if (processDocuments) AutomateDocuments();
  return true;
}

// Operations is reused by every step: setup actions, cues, strike actions, unloaded cases. Without
// the reset, three setup actions carried into Show would let the first cue finish a performance.
// Lane 1 is the middle of lanes 0 to 2.
void Season::BeginStep(Booking* job, ProductionStep next) {
  if (job == nullptr) return;
  job->Production = next;
  job->Operations = 0;
  job->RouteKm = 0.0f;
  job->CrewMinutes = 0.0f;
  job->RoadGate = 0;
  job->RoadLane = 1;
}

// ---- Work in the garage ------------------------------------------------------

bool Season::Unload(Booking* j, std::int32_t item, std::int32_t pieces) {
  const std::int32_t carry = HasCart ? 2 : 1;
  if (pieces < 1 || pieces > carry || Finished || !Owns(j) || item < 0 || item > 2) return false;
  if (j->Stage != Stage::Booked || static_cast<std::size_t>(item) >= j->Loaded.size()) return false;
  const auto index = static_cast<std::size_t>(item);
  // Adds to Loaded, the count that Transition compares with the kit before packing. A load that
  // does not fit is refused whole: with 3 of 4 pieces in, carrying two adds none.
  if (std::int64_t{j->Loaded[index]} + pieces > j->KitCount(item)) return false;
  j->Loaded[index] += pieces;
  return true;
}

// ---- On the road -------------------------------------------------------------

bool Season::Drive(Booking* job, float distance, std::int32_t lane) {
  if (Finished || job == nullptr || ClockPaused || !job->Driving()) return false;
  // The negated comparison also turns away NaN, which a plain test for zero or less would let
  // through.
  if (!(distance > 0.0f) || !std::isfinite(distance) || job != ActiveProduction()) return false;
  if (lane < 0 || lane > 2) return false;

  job->RoadLane = lane;
  // A damaged gate count would otherwise walk billions of barriers.
  job->RoadGate = std::max(job->RoadGate, 0);
  const float target = std::min(static_cast<float>(job->Distance), job->RouteKm + distance);
  // One call can pass both barriers, and the position is asked again after each gate. Going from
  // km 9 by 3 km with a barrier at km 10, the blocked lane leaves the van at 10 and returns false,
  // though lane and distance have changed. A later call in a free lane passes from there.
  while (job->RoadGate < 2 && job->BarrierKm() <= target) {
    if (lane == job->BarrierLane()) {
      job->RouteKm = job->BarrierKm();
      return false;
    }
    ++job->RoadGate;
  }
  job->RouteKm = target;
  if (target < static_cast<float>(job->Distance)) return true;
  BeginStep(job,
            job->Production == ProductionStep::Outbound ? ProductionStep::Setup : ProductionStep::Unloading);
  return true;
}

// ---- On site and unloading ---------------------------------------------------

bool Season::ProductionAction(Booking* job) {
  if (Finished || ClockPaused || job == nullptr || job != ActiveProduction()) return false;
  switch (job->Production) {
    case ProductionStep::Setup:
      Bump(job->Operations);
      if (job->Operations >= kSetupActions) BeginStep(job, ProductionStep::Show);
      return true;
    case ProductionStep::Show:
      if (BetweenShows(job)) return false;
      Bump(job->Operations);  // the next cue of the mixer
      // Three cues make one performance, and LastShowDay then holds the next one back through
      // BetweenShows. Two nights normally take six cues over two days before Strike begins.
      if (job->Operations >= kCuesPerShow) {
        job->Operations = 0;
        Bump(job->Performances);
        job->LastShowDay = Day;
        if (job->Performances >= job->Nights) BeginStep(job, ProductionStep::Strike);
      }
      return true;
    case ProductionStep::Strike:
      Bump(job->Operations);
      if (job->Operations >= kStrikeActions) BeginStep(job, ProductionStep::Inbound);
      return true;
    case ProductionStep::Unloading:
      break;
    default:
      return false;
  }

  // Unloading: every case is tested as it comes off the van.
  const std::int32_t item = job->ReturnItem();
  if (item < 0) return false;
  // HasDamage hashes InspectedCount, so it must hold this case's index before the test; otherwise
  // the answer would belong to another case.
  job->InspectedCount = job->Operations;
  if (HasDamage(job)) {
    if (static_cast<std::size_t>(item) < Broken.size()) Bump(Broken[static_cast<std::size_t>(item)]);
    Bump(job->DamageCount);
  }
  Bump(job->Operations);
  job->InspectedCount = job->Operations;
  if (job->Operations != job->CaseCount()) return true;

  BeginStep(job, ProductionStep::Complete);
  job->Stage = Stage::Returned;
  // Due also feeds the damage hash, so it may change only after the last case has been tested.
  job->Due = Day;
  const bool invoiced = job->OnAccount();
  if (!invoiced) Pay(job);
  Reputation =
      Clamp32(std::min<std::int64_t>(kMaxReputation, std::int64_t{Reputation} + (job->Headliner ? 12 : 5)));
  Log(job->Title + " afgerond. " + (invoiced ? "Te factureren " : "Ontvangen ") +
      Money(job->InvoiceAmount()) + ". Defecten: " + std::to_string(job->DamageCount) + ".");
  AutomateDocuments();
  return true;
}

// ---- Crew --------------------------------------------------------------------

bool Season::Staffed(const Booking* job) const {
  if (job == nullptr) return false;
  // The role depends on the current step, so a run can lose its crew halfway: with only a
  // Stagehand, CrewTick stops working once Outbound begins.
  const std::int32_t bit = RoleBit(job->Production);
  return (Employees & bit) != 0 || (job->Freelancers & bit) != 0;
}

bool Season::BetweenShows(const Booking* job) const {
  // On the last day there is no tomorrow to wait for.
  return job != nullptr && job->LastShowDay == Day && Day < LastDay;
}

const Booking* Season::ActiveProduction() const {
  // Steps Loading..Unloading are a run in progress; a missed job is dropped even
  // when its step was left behind.
  for (const auto& job : Jobs) {
    if (!job) continue;
    const auto step = static_cast<std::int32_t>(job->Production);
    // The range test relies on the numeric order of ProductionStep; a new step of the run must be
    // placed between Loading and Unloading. The first match in Jobs wins.
    if (step >= static_cast<std::int32_t>(ProductionStep::Loading) &&
        step <= static_cast<std::int32_t>(ProductionStep::Unloading) && job->Stage != Stage::Missed)
      return job.get();
  }
  return nullptr;
}

// as_const selects the const overload; without it this method would call itself forever.
Booking* Season::ActiveProduction() { return const_cast<Booking*>(std::as_const(*this).ActiveProduction()); }

bool Season::AtGarage(const Booking* job) {
  return job == nullptr || job->Production == ProductionStep::Loading ||
         job->Production == ProductionStep::Unloading;
}

void Season::CrewTick(float minutes) {
  if (!std::isfinite(minutes) || minutes < 0.0f) return;
  Booking* job = ActiveProduction();
  if (job == nullptr || !Staffed(job)) return;

  if (job->Driving()) {
    // The crew keeps to the lane after the blocked one, so it never stops.
    const std::int64_t blocked =
        (std::int64_t{job->Id} + (job->Production == ProductionStep::Inbound ? 1 : 0) + job->RoadGate) % 3;
    // For job 7 on the way home after one gate, blocked is (7 + 1 + 1) % 3 = 0, so the crew takes
    // lane 1.
    Drive(job, minutes * kCrewKmPerMinute, static_cast<std::int32_t>((blocked + 1) % 3));
    return;
  }
  if (job->Production == ProductionStep::Show && BetweenShows(job)) return;

  // One action per six gathered minutes; the excess is dropped.
  job->CrewMinutes += minutes;
  // A tick of 20 minutes still gives one action, and 4 + 5 minutes restart at 0, not 3.
  if (job->CrewMinutes < kCrewActionMinutes) return;
  job->CrewMinutes = 0.0f;

  if (job->Production != ProductionStep::Loading) {
    // While ReturnInHand is set the crew leaves the case alone, yet its gathered minutes are
    // already spent.
    if (!job->ReturnInHand) ProductionAction(job);
    return;
  }
  if (job->Stage == Stage::Packed || CarriedForBooking == job->Id) return;
  for (std::int32_t item = 0; item < 3; ++item) {
    if (LoadedCount(*job, item) < job->KitCount(item)) {
      Pick(job, item, +1);
      return;
    }
  }
  Work(job);  // seals the van; the departure stays the player's call
}

// ---- Fuel code ---------------------------------------------------------------

bool Season::NeedsFuelCode(const Booking* job) const {
  if (!Career || job == nullptr || Finished || job->IsPickup || job != ActiveProduction()) return false;
  if (job->Stage != Stage::Booked && job->Stage != Stage::Packed) return false;
  const std::int32_t travel = job->Travel();
  // The fee must cover the travel cost being advanced: cash 20, travel 35 and fee 355 qualify,
  // while a fee of 30 does not. A code already given rules out a second.
  return job->FuelCode == 0 && Cash < travel && job->Fee >= travel;
}

bool Season::RequestFuelCode(Booking* job) {
  if (!NeedsFuelCode(job)) return false;
  job->FuelCode = job->Travel();
  Log(job->Client + " stuurt een tankcode van " + Money(job->FuelCode) + ". Resterend " +
      Money(job->InvoiceAmount()) + ".");
  return true;
}

void Season::Miss(Booking* j) {
  if (!Owns(j)) return;
  j->FuelCode = 0;  // an advanced fuel code is not kept for a trip that never ran
  j->Stage = Stage::Missed;
  // The floor is zero: a reputation of 4 drops to 0, not to -2. Production keeps its old step,
  // which is why ActiveProduction skips missed jobs.
  Reputation = Clamp32(std::max<std::int64_t>(0, std::int64_t{Reputation} - 6));
  Log("Levering gemist: " + j->Title + ". Reputatie \u22126.");
}

}  // namespace lomberhal
