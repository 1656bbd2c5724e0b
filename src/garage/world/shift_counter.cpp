// The pickup counter as the shift runs it: the bay's frame, and the
// inspection panel's test, sort and refund with their notices.
//
//   the bay ........ UpdateBay
//   inspection ..... TestItem, TestSound, SortItem, RefundDeposit (its sound: counter_inspection.cpp)
#include <string>

#include "engine/resources.h"
#include "engine/runtime.h"
#include "garage/world/garage_shift.h"
#include "garage/world/pickup_bay.h"

namespace lomberhal {

void GarageShift::UpdateBay(double dt, bool restore) {
  if (pickup == nullptr) return;
  // A visitor whose booking the season no longer holds is nobody: the bay
  // never reads through a stale pointer.
  if (pickup->Visitor != nullptr && !State.Owns(pickup->Visitor)) pickup->ResetBay();
  Booking* due = State.NextReturn();
  const double returnMinute = due != nullptr ? State.ReturnAppointment(due) : 0.0;
  pickup->Display(Order(), due, State.WorkMinutes, returnMinute, dt, restore);
}

std::string_view GarageShift::TestSound(std::int32_t kind, bool damaged) {
  return CounterInspection::TestSound(kind, damaged);
}

void GarageShift::TestItem() {
  if (Panel != ShiftPanel::Inspection) return;
  Booking* job = ReturnAtCounter();
  if (job == nullptr || job->Stage != Stage::Inspection) return;
  const std::int32_t kind = job->InspectionItem();
  if (kind < 0) return;
  if (State.Examine(job)) Save();
  inspection.TestStarted = RealTime();
  const std::string_view sound = inspection.Test(kind, State.HasDamage(job));
  if (sound.empty() || !HasEngine() || Owner() == nullptr) return;
  // A missing asset plays nothing.
  inspection.Play(*Owner(), Engine().Audio(), Engine().GetResources().Sound(sound));
}

void GarageShift::SortItem(bool toWorkshop) {
  if (Panel != ShiftPanel::Inspection) return;
  Booking* job = ReturnAtCounter();
  if (job == nullptr) return;
  if (!State.SortReturn(job, toWorkshop)) {
    Tell(toWorkshop ? "De test is goed. Geef dit artikel vrij."
                    : "Er is schade. Stuur dit artikel naar het gereedschapsbord.");
    return;
  }
  Save();
  if (job->Stage != Stage::Returned) return;
  if (pickup) pickup->Leave();
  Show(ShiftPanel::Street);
  Tell("Retour afgerond · " + std::to_string(job->InspectedCount - job->DamageCount) + " vrijgegeven · " +
       std::to_string(job->DamageCount) + " naar het gereedschapsbord");
}

void GarageShift::RefundDeposit(bool deduct) {
  if (Panel != ShiftPanel::Inspection) return;
  Booking* job = ReturnAtCounter();
  if (!State.SettleDeposit(job, deduct)) return;
  Save();
  if (pickup) pickup->Leave();
  Show(ShiftPanel::Street);
  Tell(job->Client + " krijgt " + Season::Money(job->DepositReceived - job->DepositDeducted) +
       " borg terug. Verrekend " + Season::Money(job->DepositDeducted) + ".");
}

}  // namespace lomberhal
