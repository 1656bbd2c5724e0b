// The overlay's copy of the season's agenda, and where each of its rows
// takes the player: to the counter or the dock in the garage, to the fuel
// code on the phone line, or into the booking's own conversation.
//
//   cache .... RefreshAgenda, CurrentAgenda
//   rows ..... OpenAgendaEntry, OpenAgendaRow
#include <cmath>
#include <string>

#include "garage/hud/garage_hud.h"

namespace lomberhal {

// ---- Cache -------------------------------------------------------------------------------

void GarageHud::RefreshAgenda() { agenda.stale = true; }

// The agenda reads the clock (a return is ready from its minute on), so it
// is made again when the minute turns; between saves and minutes it stands.
const std::vector<AgendaEntry>& GarageHud::CurrentAgenda() {
  const Season& s = view.State();
  const float minute = std::isfinite(s.WorkMinutes) ? std::floor(s.WorkMinutes) : 0.0f;
  if (agenda.stale || agendaDay != s.Day || agendaMinute != minute) {
    agendaRows = s.Agenda();
    agendaDay = s.Day;
    agendaMinute = minute;
    agenda.stale = false;
    ++agenda.builds;
  }
  return agendaRows;
}

// ---- Rows --------------------------------------------------------------------------------

void GarageHud::OpenAgendaEntry(const AgendaEntry& entry) {
  Season& s = cmd.Edit();
  Booking* j = entry.Job;
  if (!s.Owns(j)) return;
  switch (entry.Action) {
    case AgendaAction::Return:
      // Fenne's return can still move to 13:15 until she is due at the counter.
      if (s.CanMoveFenne(j) && !(s.Day >= j->Due && s.WorkMinutes >= static_cast<float>(s.ReturnAppointment(j)))) {
        if (s.MoveFenne(j)) cmd.Save();
      } else {
        cmd.Show(ShiftPanel::Street);
      }
      return;
    case AgendaAction::Pack:
    case AgendaAction::Scheduled:
      cmd.Show(ShiftPanel::Street);
      return;
    case AgendaAction::Fuel: {
      if (!s.RequestFuelCode(j)) return;
      cmd.Save();
      cmd.Show(ShiftPanel::Street);
      std::string& told = HouseLine(0);
      told += "Tankcode ontvangen. Resterend ";
      told += Season::Money(j->InvoiceAmount());
      told += '.';
      cmd.Tell(told);
      return;
    }
    default:
      break;
  }
  // Everything else is answered in the booking's own conversation.
  cmd.Show(ShiftPanel::Phone);
  app = j->ByMail() ? App::Mail : App::Calls;
  ResetApp();
  opened = j->Id;
  switch (entry.Action) {
    case AgendaAction::Quote:
      requestView = RequestView::Quote;
      break;
    case AgendaAction::Invoice:
    case AgendaAction::Payment:
    case AgendaAction::Receipt:
      requestView = RequestView::Invoice;
      break;
    case AgendaAction::Plan:
      // Without today's licence the appointment is made on the paper coaster
      // inside the message itself.
      if (s.Licensed()) OpenDocument(App::Planner, j);
      break;
    default:
      break;  // a request, a reply awaited, a call to return: the message itself
  }
  Clear();
}

void GarageHud::OpenAgendaRow(std::size_t row) {
  if (row >= agendaRows.size()) return;
  const AgendaEntry entry = agendaRows[row];
  OpenAgendaEntry(entry);
}

std::string& GarageHud::HouseLine(std::size_t i) {
  std::string& line = texts.house[i % texts.house.size()];
  line.clear();
  return line;
}

}  // namespace lomberhal
