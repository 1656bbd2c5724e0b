// Taking a booking on from the phone's planner, a quote's proposal or the
// beer coaster: the season confirms the appointment, the controller saves,
// sends the player back to the garage and says what was agreed.
#include <string>

#include "garage/hud/apps/office_rules.h"
#include "garage/world/garage_shift.h"

namespace lomberhal {

bool GarageShift::Book(Booking* booking, std::int32_t minute, bool paper) {
  // The customer is on the line in game time: a stopped clock agrees nothing.
  if (State.ClockPaused) {
    Tell("Hervat de tijd om een boeking aan te nemen.");
    return false;
  }
  const bool taken = minute < 0 ? State.Work(booking) : State.ConfirmAppointment(booking, minute, paper);
  if (!taken) {
    Tell("Controleer je offerte en het gekozen tijdslot.");
    return false;
  }
  Save();
  Show(ShiftPanel::Street);
  std::string told;
  if (booking->Stage == Stage::Scheduled) {
    told = booking->Title;
    told += " staat op dag ";
    office::AppendNumber(told, booking->WorkDay());
    told += " om ";
    told += Season::ClockText(booking->PlannedMinute);
    told += " in je agenda.";
  } else if (booking->IsPickup) {
    told = booking->Client;
    told += " komt om ";
    told += Season::ClockText(booking->PickupMinute);
    told += " met ";
    // The vehicle's name is shown in lower case inside the sentence.
    for (const char c : office::VehicleName(booking->Vehicle))
      told += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    told += '.';
  } else {
    told = "Boeking binnen. Haal het materiaal uit de rekken.";
  }
  Tell(told);
  return true;
}

}  // namespace lomberhal
