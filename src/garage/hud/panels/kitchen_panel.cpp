// The kitchen table: lunch at home between 12:30 and 13:00, with whoever of
// the staff is at the garage today.
#include "garage/hud/garage_hud.h"

namespace lomberhal {

void GarageHud::HomeKitchen(float l, float y, float width, float bottom) {
  const Season& s = view.State();
  FitText("Aan de keukentafel", l + 5, y + 67, width - 10, 40, 22, Gold, true, engine::Anchor::MiddleLeft);
  FitText("12:30 \u2013 13:00   \u00b7   lunch thuis", l + 5, y + 112, width - 10, 38, 17, Mint, true,
          engine::Anchor::MiddleLeft);

  std::string& table = HouseLine(7);
  if (s.Employees == 0) {
    table += "Vandaag heb je de keuken voor jezelf.";
  } else if (Season::AtGarage(s.ActiveProduction())) {
    table += s.LunchTime() ? "Aan tafel: " : "Vandaag in de garage: ";
    bool first = true;
    for (std::size_t role = 0; role < Season::RoleNames.size(); ++role) {
      if (((s.Employees >> role) & 1) == 0) continue;
      if (!first) table += ", ";
      table += Season::RoleNames[role];
      first = false;
    }
    table += '.';
  } else {
    table += "Je ploeg is op productie.";
  }
  FitText(table, l + 5, y + 166, width - 10, 62, 15, Cream, false, engine::Anchor::MiddleLeft);

  const bool eating = s.Eating();
  const bool lunched = s.LastLunchDay == s.Day;
  FitText(eating    ? "Je luncht tot 13:00."
          : lunched ? "Je hebt vandaag geluncht."
                    : "Schuif tijdens de middagpauze aan.",
          l + 5, y + 240, width - 10, 55, 15, Mint, false, engine::Anchor::MiddleLeft);

  // Nobody eats with a flight case or a unit for the tool board in hand.
  const bool emptyHanded = view.Carry() == -1 && s.HandItem == 0;
  const bool canEat = s.LunchTime() && !eating && !lunched && !s.ClockPaused && emptyHanded;
  Button(eating ? "Aan het lunchen" : "Mee lunchen", l, bottom, width, 42,
         Act([hud = this] { hud->Change(hud->cmd.Edit().StartLunch()); }), canEat, true);
}

}  // namespace lomberhal
