// The scripted player. Each primitive is one thing a player does in the
// garage or at the desk, expressed as the calls the front-ends make.
#include "autoplay.h"

#include <algorithm>
#include <vector>

#include "season_policy.h"

namespace lomberhal {
namespace {

// Real seconds that one season minute lasts at the normal clock; Wait converts with it.
constexpr float kRealSecondsPerMinute = Season::RealSecondsPerDay / Season::DayMinutes;
// A guard against a policy that stops making progress; a season never needs it.
constexpr int kMaxStepsPerDay = 20000;

// A copy of the pointers, so a loop over it stays valid even when its body calls season operations
// that change s.Jobs. The season still owns the bookings.
std::vector<Booking*> JobsOf(const Season& s) {
  std::vector<Booking*> out;
  for (const auto& j : s.Jobs) out.push_back(j.get());
  return out;
}

// The counts must match exactly, so a piece too many fails as well as one too few. A kind beyond
// the end of Loaded counts as zero: a kit of 2, 0, 1 with Loaded holding just 2, 0 fails on the
// last kind.
bool KitLoaded(const Booking& j) {
  for (int i = 0; i < 3; ++i)
    if (j.KitCount(i) != (i < static_cast<int>(j.Loaded.size()) ? j.Loaded[i] : 0)) return false;
  return true;
}
}  // namespace

// ---- SeasonHand --------------------------------------------------------------

void SeasonHand::Wait(float minutes) {
  // The fast clock gets through the same minutes in a third of the real time.
  float real = minutes * kRealSecondsPerMinute / (s_.FastClock ? 3.0f : 1.0f);
  // Frames of at most half a second, as a front-end would deliver them.
  while (real > 0.0f && !s_.Finished) {
    // 1.2 real seconds become steps of 0.5, 0.5 and 0.2, so the total is kept. Zero or negative
    // minutes advance nothing.
    const float step = std::min(real, 0.5f);
    s_.AdvanceTime(step);
    real -= step;
  }
}

// Returns at once when the minute has passed already, and gives up when the day changes, so a
// caller can't count on the minute having been reached. The last wait is cut to what remains: from
// 598.4 to 600 it waits 1.0 and then 0.6.
void SeasonHand::WaitUntil(std::int32_t minute) {
  const std::int32_t day = s_.Day;
  for (int guard = 0; guard < kMaxStepsPerDay && !s_.Finished && s_.Day == day && s_.WorkMinutes < minute;
       ++guard)
    Wait(std::min(1.0f, static_cast<float>(minute) - s_.WorkMinutes));
}

// The price moves in steps of 5 and settles at or below the target if no step is refused: from 100
// towards 112 the first loop stops at 115 and the second comes back to 110. A refused step ends
// its loop, and the quote goes out at the percent reached.
bool SeasonHand::Quote(Booking* job, std::int32_t percent) {
  while (job->PricePercent < percent && s_.AdjustOffer(job, 5)) {
  }
  while (job->PricePercent > percent && s_.AdjustOffer(job, -5)) {
  }
  if (!s_.PaperQuote(job)) return false;
  ++tally.quotes;
  return true;
}

bool SeasonHand::Book(Booking* job) {
  if (job == nullptr || job->Stage != Stage::Offer || !job->Approved() || job->QuoteDay == 0) return false;
  const std::int32_t first = s_.FirstSlotForOffer(job);
  // Rounded up to a whole quarter of an hour, never down to before the first possible slot: 601
  // becomes 615, while 600 stays 600.
  const std::int32_t slot = (first + 14) / 15 * 15;
  if (!s_.BookOnCoaster(job, slot)) return false;
  ++tally.appointments;
  return true;
}

bool SeasonHand::LoadAndPack(Booking* job) {
  if (job == nullptr || job->Stage != Stage::Booked) return false;
  // With the cart a kit of five pieces takes walks of 2, 2 and 1. Loaded is read again before each
  // walk, so a call after a refused one carries on with what is still missing.
  const std::int32_t perWalk = s_.HasCart ? 2 : 1;
  for (std::int32_t item = 0; item < 3; ++item) {
    while (job->Loaded[item] < job->KitCount(item)) {
      const std::int32_t pieces = std::min(perWalk, job->KitCount(item) - job->Loaded[item]);
      if (!s_.Unload(job, item, pieces)) return false;
    }
  }
  return KitLoaded(*job) && s_.Work(job);
}

bool SeasonHand::Depart(Booking* job) {
  if (job == nullptr || job->Stage != Stage::Packed) return false;
  // Waits only for a departure planned today; with any other planned day the job goes straight on
  // to the fuel code and Work.
  if (job->PlannedDay == s_.Day) WaitUntil(job->PlannedMinute);
  if (s_.NeedsFuelCode(job)) s_.RequestFuelCode(job);
  if (!s_.Work(job)) return false;
  ++tally.departures;
  return true;
}

bool SeasonHand::DriveLeg(Booking* job) {
  // The leg is remembered because the job moves to its next step by itself on arrival; leaving
  // this step is what counts as success.
  const ProductionStep leg = job->Production;
  for (int guard = 0; guard < kMaxStepsPerDay && job->Production == leg && job->Driving() && !s_.Finished;
       ++guard) {
    // One kilometre a minute, always in the lane after the blocked one.
    Wait(1.0f);
    if (job->Production != leg) break;  // the chauffeur may have arrived meanwhile
    // The lanes wrap round: a barrier in lane 2 gives lane 0.
    const std::int32_t lane = (job->BarrierLane() + 1) % 3;
    // A refusal counts as a barrier only while the leg is still the same; one that comes with the
    // end of the leg does not.
    if (!s_.Drive(job, 1.0f, lane) && job->Production == leg) ++tally.barriersStopped;
  }
  return job->Production != leg;
}

// Carries the job from whatever step it is at, so a production that stops between shows can be
// taken up again by a later call. True comes only from Complete; false also covers a finished
// season, an unlisted step and a spent guard.
bool SeasonHand::RunOnSite(Booking* job) {
  for (int guard = 0; guard < kMaxStepsPerDay && !s_.Finished; ++guard) {
    switch (job->Production) {
      case ProductionStep::Outbound:
      case ProductionStep::Inbound:
        // The result is not needed: the next round looks at the step again and drives on if the
        // leg isn't over.
        DriveLeg(job);
        break;
      case ProductionStep::Setup:
      case ProductionStep::Strike:
      case ProductionStep::Unloading:
        Wait(3.0f);
        s_.ProductionAction(job);
        break;
      case ProductionStep::Show:
        if (s_.BetweenShows(job)) return false;  // the next show is tomorrow
        Wait(3.0f);
        // The step is checked again because time passed in Wait and the show may have ended by
        // itself.
        if (job->Production == ProductionStep::Show && s_.ProductionAction(job)) ++tally.cues;
        break;
      case ProductionStep::Complete:
        ++tally.productionsDone;
        return true;
      default:
        return false;
    }
  }
  return false;
}

bool SeasonHand::RunProduction(Booking* job) {
  // The stage is read afresh on the next line, so a booked job is packed and departs in the same
  // call, and one already on its way skips both.
  if (job->Stage == Stage::Booked && !LoadAndPack(job)) return false;
  if (job->Stage == Stage::Packed && !Depart(job)) return false;
  return RunOnSite(job);
}

bool SeasonHand::HandOver(Booking* job) {
  if (job == nullptr || !job->IsPickup || job->Stage != Stage::Packed) return false;
  if (!s_.Work(job)) return false;
  ++tally.handovers;
  return true;
}

bool SeasonHand::ServeReturn() {
  Booking* j = s_.NextReturn();
  if (j == nullptr) return false;
  if (j->Stage == Stage::Away && !s_.ReceiveReturn(j)) return false;
  while (j->Stage == Stage::Inspection && j->InspectionItem() >= 0) {
    // Examined first, then sorted by what the season itself says about damage, so the player never
    // sorts wrongly. A refusal leaves the return in Inspection, where a later call resumes it.
    if (!s_.Examine(j) || !s_.SortReturn(j, s_.HasDamage(j))) return false;
    ++tally.inspections;
  }
  if (j->Stage == Stage::Inspection && j->AwaitingRefund() && s_.SettleDeposit(j, true)) ++tally.deposits;
  return j->Stage == Stage::Returned;
}

void SeasonHand::SendInvoices() {
  for (Booking* j : JobsOf(s_)) {
    if (!j->Billable() || !j->OnAccount()) continue;
    if (j->InvoiceDay == 0) s_.MakeInvoice(j);
    // InvoiceDay is read again after MakeInvoice, so a new invoice is sent in the same pass. One
    // made earlier but not sent is only sent, and InvoiceSentDay keeps it from going twice.
    if (j->InvoiceDay != 0 && j->InvoiceSentDay == 0 && s_.SendInvoice(j)) ++tally.invoicesSent;
  }
}

bool SeasonHand::CareForOne() {
  const std::int32_t code = s_.NextCare();
  if (code <= 0) return false;
  // Codes count from 1 and the item repeats every three: codes 1 and 4 give item 0, code 6 gives
  // item 2.
  const std::int32_t item = (code - 1) % 3;
  const CareKind kind = Season::StaffCareKind(code);
  if (!s_.TakeLooseItem(item)) return false;
  if (!s_.StartCare(kind)) {
    // Put back, or the refused care would leave the item in the player's hand.
    s_.ReturnLooseItem(item);
    return false;
  }
  const std::int32_t day = s_.Day;
  // Care is over when the hand is empty again. The wait ends after 100 minutes or at a change of
  // day, and then an item still in hand means the care is not counted.
  for (int guard = 0; guard < 100 && s_.HandItem != 0 && s_.Day == day; ++guard) Wait(1.0f);
  if (s_.HandItem != 0) return false;
  ++tally.careDone;
  return true;
}

// ---- Autoplay: the garage career ---------------------------------------------
// The decisions are the season policy's (season_policy.h); here they are
// carried out by the season's own operations, as many as the moment allows.

void Autoplay::QuoteOpenRequests() {
  Season& s = hand_.season();
  for (Booking* j : JobsOf(s))
    if (const std::optional<std::int32_t> percent = policy::QuotePercent(s, *j)) hand_.Quote(j, *percent);
}

void Autoplay::BookAcceptedOffers() {
  Season& s = hand_.season();
  for (const Booking* offer : policy::OffersToBook(s)) {
    // The policy hands out read-only bookings; the Id finds the one that can be changed.
    Booking* j = s.Find(offer->Id);
    // Before the Block test, since the repairs and purchases made here can lift a block for want
    // of kit.
    if (j->Headliner) MakeRoomForFestival(j);
    if (s.Block(j).empty()) hand_.Book(j);
  }
}

void Autoplay::HireCrew() {
  Season& s = hand_.season();
  for (std::int32_t role : policy::HireOrder)
    if (policy::WantsToHire(s, role) && s.AssignWorker(role, true)) ++hand_.tally.crewHired;
}

void Autoplay::RepairBroken() {
  Season& s = hand_.season();
  for (std::int32_t i = 0; i < 3; ++i)
    while (s.Broken[i] > 0 && policy::CrewHourFree(s) && s.FreeCash() > Season::RepairPrices[i] + 200 &&
           s.Repair(i))
      ++hand_.tally.purchases;
}

void Autoplay::MakeRoomForFestival(Booking* festival) {
  Season& s = hand_.season();
  // Short of a piece on the festival day: repair one, or buy one.
  for (std::int32_t i = 0; i < 3; ++i) {
    // At most four repairs or purchases for each kind. Money is borrowed only when the credit
    // covers the full price; without it Buy is still tried, and its refusal ends this kind.
    for (int tries = 0; tries < 4 && policy::FestivalShortOf(s, *festival, i); ++tries) {
      if (s.Broken[i] > 0 && policy::CrewHourFree(s) && s.Repair(i)) continue;
      if (s.FreeCash() < Season::Prices[i] && s.CreditAvailable() >= Season::Prices[i])
        s.Borrow(Season::Prices[i]);
      if (!s.Buy(i)) break;
      ++hand_.tally.purchases;
    }
  }
}

void Autoplay::SecureTodaysKit() {
  Season& s = hand_.season();
  const auto scheduled =
      std::find_if(s.Jobs.begin(), s.Jobs.end(), [&s](const auto& j) { return policy::PlaysToday(s, *j); });
  if (scheduled == s.Jobs.end()) return;
  // Repair what is broken first; buy what repairs cannot bring back in time.
  for (std::int32_t i = 0; i < 3; ++i) {
    // Unlike RepairBroken this keeps no cash margin of 200, as the kit is needed today.
    while (s.Free(i) < (*scheduled)->KitCount(i)) {
      if (s.Broken[i] > 0 && policy::CrewHourFree(s) && s.Repair(i)) continue;
      if (s.FreeCash() < Season::Prices[i] && s.CreditAvailable() >= Season::Prices[i])
        s.Borrow(Season::Prices[i]);
      if (!s.Buy(i)) break;
      ++hand_.tally.purchases;
    }
  }
}

void Autoplay::PrepareForFestival() {
  Season& s = hand_.season();
  // Vehicles can only be changed while no production runs.
  if (s.ActiveProduction() != nullptr) return;
  if (policy::WantsCarWithTrailer(s) && s.ChooseVehicle(policy::CarWithTrailer)) ++hand_.tally.purchases;
  if (policy::WantsLorry(s)) {
    // The loan is taken for the whole shortfall or not at all, and CanPayLorry is asked afterwards
    // so that it sees the borrowed cash.
    const std::int32_t wanted = policy::LorryShortfall(s);
    if (wanted > 0 && s.CreditAvailable() >= wanted) s.Borrow(wanted);
    if (policy::CanPayLorry(s) && s.ChooseVehicle(policy::Lorry)) ++hand_.tally.purchases;
  }
  for (std::int32_t i = 0; i < 3; ++i)
    while (policy::WantsFestivalStock(s, i) && s.Buy(i)) ++hand_.tally.purchases;
  // Pay the bank back as soon as the cash allows, to stop the interest: any
  // amount, as the season takes it.
  if (s.Loan > 0 && policy::CashToSpare(s) > 0) s.Repay(std::min(s.Loan, policy::CashToSpare(s)));
}

// True tells PlayGarageDay to go round again without waiting; false lets it do the other chores
// and move the clock. Loading and departing are separate calls, so the counter gets its turn in
// between.
bool Autoplay::RunTodaysProduction() {
  Season& s = hand_.season();
  Booking* j = s.ActiveProduction();
  if (j == nullptr) return false;
  if (j->Stage == Stage::Booked) return hand_.LoadAndPack(j);
  if (j->Stage == Stage::Packed) {
    if (policy::BeforeDeparture(s, *j, 0.0f)) return false;
    return hand_.Depart(j);
  }
  if (policy::WaitsForNextShow(s, *j)) return false;
  // A stop in the Show step reports false, so that the day's clock can run on towards the next
  // show; a stop in another step still asks for a new round.
  return hand_.RunOnSite(j) || j->Production != ProductionStep::Show;
}

bool Autoplay::ServeCounter() {
  Season& s = hand_.season();
  // The season serves every customer at once: the pickups first (the player
  // made of input, one visitor at a time, takes a due return first).
  for (Booking* j : JobsOf(s)) {
    if (!j->IsPickup) continue;
    if (j->Stage == Stage::Booked) return hand_.LoadAndPack(j);
    if (policy::PickupCustomerCame(s, *j)) return hand_.HandOver(j);
  }
  Booking* r = s.NextReturn();
  if (r != nullptr && policy::ReturnDue(s, *r)) return hand_.ServeReturn();
  return false;
}

void Autoplay::PlayGarageDay() {
  Season& s = hand_.season();
  const std::int32_t day = s.Day;
  if (s.Day == 1 && !s.OpeningCallMade) {
    // The first quote is interrupted by Fenne's call; say yes to her.
    for (Booking* j : JobsOf(s)) {
      if (j->IsPickup || j->Stage != Stage::Offer) continue;
      if (Booking* fenne = s.StartOpeningCall(j)) {
        if (s.AgreeOpeningPickup(fenne)) ++hand_.tally.appointments;
        s.OpeningCallRinging = false;
      }
      // Only the first delivery offer is tried, whether or not the call comes.
      break;
    }
  }
  HireCrew();
  RepairBroken();
  // One successful care a day; a failed try leaves this false and is repeated on a later round.
  bool cared = false;
  for (int guard = 0; guard < kMaxStepsPerDay && !s.Finished && s.Day == day; ++guard) {
    SecureTodaysKit();
    PrepareForFestival();
    QuoteOpenRequests();
    BookAcceptedOffers();
    // The order is the priority: the counter, then the production, and the chores and the five
    // minutes' wait only when neither had anything to do.
    if (ServeCounter()) continue;
    if (RunTodaysProduction()) continue;
    hand_.SendInvoices();
    if (!cared && policy::CareTime(s)) cared = hand_.CareForOne();
    if (s.CanDoCableWork()) s.DoCableWork();
    hand_.Wait(5.0f);
  }
}

void Autoplay::PlayGarageSeason() {
  Season& s = hand_.season();
  s.EnterGarageCareer();
  s.EnsurePickupBoard();
  while (!s.Finished) PlayGarageDay();
}

// ---- Autoplay: the desk ---------------------------------------------------------

void Autoplay::PlayDeskDay() {
  Season& s = hand_.season();
  RepairBroken();
  // Book only what today's vans and crew hours can still carry.
  const auto waiting = [&s](bool pickups) {
    // Jobs booked or packed but not yet gone: with true all of them, with false only those that
    // need a van.
    return std::count_if(s.Jobs.begin(), s.Jobs.end(), [&](const auto& j) {
      return (j->Stage == Stage::Booked || j->Stage == Stage::Packed) && (pickups || !j->IsPickup);
    });
  };
  bool moved = true;
  // Goes over the board until a whole pass changes nothing, since one job's step or purchase can
  // open the way for another.
  for (int guard = 0; guard < 200 && moved && !s.Finished; ++guard) {
    moved = false;
    for (Booking* j : s.Board()) {
      if (!s.Block(j).empty()) {
        // A short kit: buy the missing piece when the cash allows it.
        if (j->Stage == Stage::Offer && s.Block(j).rfind("Tekort: ", 0) == 0)
          for (std::int32_t i = 0; i < 3; ++i)
            if (s.Free(i) < j->KitCount(i) && s.Cash > Season::Prices[i] + 600 && s.Buy(i)) moved = true;
        // Skipped even after a purchase; moved brings another pass, which asks for the block anew.
        continue;
      }
      switch (j->Stage) {
        case Stage::Offer:
          // Waiting jobs count as if their crew were already used: with Crew 3, a limit of 6 and
          // two waiting, 5 is below 6 and the offer is taken; with three waiting it is left.
          if (s.Crew + waiting(true) < s.CrewLimit && (j->IsPickup || s.Trips + waiting(false) < s.Vans))
            moved |= s.Work(j);
          break;
        case Stage::Booked:
          // Picks until the kit is complete or a pick is refused; Work then decides whether the
          // job moves on.
          for (std::int32_t i = 0; i < 3; ++i)
            while (j->Loaded[i] < j->KitCount(i) && s.Pick(j, i, +1)) {
            }
          moved |= s.Work(j);
          break;
        case Stage::Packed:
          if (s.Work(j)) {
            moved = true;
            if (j->IsPickup)
              ++hand_.tally.handovers;
            else
              ++hand_.tally.departures;
          }
          break;
        default:
          break;
      }
    }
  }
  if (s.Vans < 3 && s.Cash > 2500 && s.Upgrade(true)) ++hand_.tally.purchases;
  // The desk never calls Wait, so this is what closes the day.
  s.EndDay();
}

void Autoplay::PlayDeskSeason() {
  Season& s = hand_.season();
  while (!s.Finished) PlayDeskDay();
}

}  // namespace lomberhal
