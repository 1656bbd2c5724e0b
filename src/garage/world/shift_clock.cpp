// The season's clock as the garage drives it: the tick with what it brings
// (a customer's reply, a workshop piece back, a missed appointment, the next
// morning), pause and speed, closing the day and starting a new season.
#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/mover.h"
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"
#include "garage/world/pickup_bay.h"

namespace lomberhal {

void GarageShift::TickClock(double delta) {
  if (State.ClockPaused || State.Finished || !life.Present()) return;
  if (hud && hud->ReadingDecision()) return;
  if (reportDay != 0) return;  // the morning waits until the player has read the report

  const std::int32_t day = State.Day;
  const Booking* order = Order();
  const std::int32_t orderId = order ? order->Id : 0;
  const std::int32_t hand = State.HandItem;
  const float before = State.WorkMinutes;

  State.AdvanceTime(static_cast<float>(delta));
  Booking* reply = State.TakeCustomerReply();

  if (State.Finished || State.Day != day) {
    StartMorning();
    // The clock closed the day, perhaps under a panel: the morning shows what the close did.
    if (!State.Finished && State.History.Of(day) != nullptr) reportDay = day;
    return;
  }
  // A stored hand item outside the catalogue names nothing.
  if (hand > 0 && hand <= static_cast<std::int32_t>(Season::Items.size()) && State.HandItem == 0) {
    Save();
    Tell(Season::Items[static_cast<std::size_t>(hand - 1)] + " klaar en terug in de voorraad.");
  }
  if (reply != nullptr && State.Owns(reply) && reply->Stage == Stage::Offer) {
    Save();
    Tell(std::string(reply->ByMail() ? "Mail · " : "Terugbelbericht · ") + reply->Client +
         (reply->Approved() ? " gaat akkoord." : " vraagt een nieuwe prijs."));
  }
  // Looked up again by its number: the tick may have changed the job list.
  const Booking* missed = orderId != 0 ? State.Find(orderId) : nullptr;
  if (missed != nullptr && missed->Stage == Stage::Missed) {
    // The customer who came for it gives up and drives off.
    if (missed->IsPickup && pickup != nullptr && pickup->Visitor == missed) pickup->Leave();
    Carry = -1;
    Save();
    Tell(std::string(missed->IsPickup ? "Afhaalafspraak gemist · " : "Soundcheck gemist · ") + missed->Title +
         " · \u22126 reputatie");
  }
  if (before < LastHalfHour && State.WorkMinutes >= LastHalfHour && State.WorkMinutes < Season::DayMinutes)
    Tell("Nog een half uur tot de dag sluit.");

  if (saving.Autosave(delta)) Save();
}

void GarageShift::TogglePause() {
  if (State.Finished) return;
  State.ClockPaused = !State.ClockPaused;
  stick.Rest();
  Save();
}

// Changing speed always sets the clock going again.
void GarageShift::ToggleSpeed() {
  if (State.Finished) return;
  State.ClockPaused = false;
  State.FastClock = !State.FastClock;
  Save();
}

void GarageShift::NextDay() {
  State.EndDay();
  // The last day cannot close while returns are still out.
  if (!State.Finished && State.Day == Season::LastDay && State.WorkMinutes >= Season::DayMinutes) {
    Show(ShiftPanel::Street);
    Save();
    Tell("Neem de laatste retouren aan om het seizoen af te sluiten.");
    return;
  }
  StartMorning();
}

void GarageShift::DismissReport() {
  reportDay = 0;
  CancelPointers();
  if (hud) hud->Clear();
}

void GarageShift::StartMorning() {
  reportDay = 0;
  Carry = -1;
  motion.EndTrip();
  if (pickup) pickup->ResetBay();
  if (scene.van) {
    scene.van->position = motion.vanPark;
    scene.van->rotation = motion.vanFacing;
  }
  Save();
  Show(State.Finished ? ShiftPanel::Result : ShiftPanel::Street);

  std::int64_t received = 0;
  for (const auto& job : State.Jobs)
    if (job && job->PaidDay == State.Day) received += job->InvoiceAmount();

  if (State.Finished) {
    Tell("Het seizoen is afgelopen.");
    return;
  }
  std::string line;
  Booking* next = State.NextReturn();
  if (next == nullptr)
    line = "De garage is open.";
  else if (next->Stage == Stage::Inspection)
    line = "Er staat een retourcontrole klaar.";
  else
    line = next->Client + " brengt materieel terug om " + Season::ClockText(State.ReturnAppointment(next)) + ".";
  std::string notice = "Dag " + std::to_string(State.Day) + " · " + line;
  if (received > 0) {
    const auto shown = static_cast<std::int32_t>(std::min<std::int64_t>(received, INT32_MAX));
    notice += " Ontvangen " + Season::Money(shown) + ".";
  }
  Tell(notice);
}

void GarageShift::Restart() {
  State = Season::New(services.clock->TickCount());
  reportDay = 0;
  Carry = -1;
  motion.EndTrip();
  State.EnterGarageCareer();
  // The new season has no production: the venue goes and the player comes
  // home (the save below writes the new season once).
  MirrorProduction(false);
  // Nobody of the old season stays at the counter.
  if (pickup) pickup->ResetBay();
  if (scene.walker) {
    scene.walker->enabled = false;
    scene.walker->Teleport(motion.spawn);
    scene.walker->enabled = true;
  }
  if (scene.van) {
    scene.van->position = motion.vanPark;
    scene.van->rotation = motion.vanFacing;
  }
  // The phone forgets where it was: the new season numbers its bookings
  // from 1 again, so a message left open would reopen on another one.
  if (hud) hud->ResetNavigation();
  Save();
  Show(ShiftPanel::Street);
}

}  // namespace lomberhal
