// The tool board and the gate: a broken unit repaired, or a sound one taken
// from its shelf to be cleaned or maintained; the garage expanded.
#include "depot_moves.h"
#include "depot_steps.h"
#include "garage_map.h"

namespace lomberhal::career {

namespace {
// The board's repair list has one row per article, its "Herstel" button at
// the right; the care screen has "Schoonmaken" above "Onderhoud", across
// the panel (canvas units from the panel's top and its content's edges).
engine::Rect RepairButton(const Player& p, std::int32_t kind) {
  const PanelFrame f = PanelOnScreen(p);
  return {f.left + f.width - 139.0f, f.top + 108.0f + 72.0f * static_cast<float>(kind), 132.0f, 41.0f};
}
engine::Rect CareButton(const Player& p, bool cleaning) {
  const PanelFrame f = PanelOnScreen(p);
  return {f.left, f.top + (cleaning ? 201.0f : 256.0f), f.width, 43.0f};
}
// Care takes 10 or 20 game minutes: a few seconds at the fast clock.
constexpr double CareSeconds = 6.0;

std::int32_t BrokenOf(const Season& s, std::int32_t kind) {
  return static_cast<std::size_t>(kind) < s.Broken.size() ? s.Broken[static_cast<std::size_t>(kind)] : 0;
}

// The first broken article the board can mend now: a crew hour left and
// its price in the till, as the board's list shows it.
std::int32_t Mendable(const Season& s) {
  if (s.Crew >= s.CrewLimit) return -1;
  for (std::int32_t kind = 0; kind < 3; ++kind)
    if (BrokenOf(s, kind) > 0 && s.Cash >= Season::RepairPrices[static_cast<std::size_t>(kind)]) return kind;
  return -1;
}

bool OpenBoard(Player& p, bool laden) {
  p.GoTo(ToolBoard(), laden);
  p.Frames(1);
  p.Key(engine::Key::E);
  return PanelOpen(p);
}

bool Repair(Player& p, std::int32_t kind) {
  const std::int32_t broken = BrokenOf(*p.Saved(), kind);
  if (!OpenBoard(p, false)) return false;
  if (!TapButtonAt(p, RepairButton(p, kind), 0.0)) return false;
  const bool ok = WaitForSaved(
      p, [kind, broken](const Season& s) { return BrokenOf(s, kind) < broken; }, 1.5);
  p.Shot(ShotName(p, "repair"));
  p.Wait(Player::Settle);
  LeavePanel(p);
  return ok;
}

// A sound unit from its shelf to the board, the care started there, and
// the board stayed at (the figure cannot walk while it works) until the
// unit is back on its shelf.
bool Care(Player& p, std::int32_t code, bool expanded) {
  const std::int32_t kind = (code - 1) % 3;
  const bool cleaning = Season::StaffCareKind(code) == CareKind::Cleaning;
  if (!WorkAt(p, Shelf(kind, expanded), false, [kind](const Season& s) { return s.HandItem == kind + 1; }))
    return false;
  if (!OpenBoard(p, true)) return false;
  const CareKind wanted = cleaning ? CareKind::Cleaning : CareKind::Maintenance;
  if (!TapButtonAt(p, CareButton(p, cleaning), 0.0)) return false;
  if (!WaitForSaved(
          p, [wanted](const Season& s) { return s.HandTask == wanted; }, 1.5))
    return false;
  p.Shot(ShotName(p, "care"));
  p.Wait(Player::Settle);
  LeavePanel(p);
  FastClock fast(p);
  return WaitForSaved(
      p, [](const Season& s) { return s.HandItem == 0; }, CareSeconds);
}
}  // namespace

bool CareForOne(Player& p) {
  const std::optional<Season> s = p.Saved();
  if (!s) return false;
  p.Anchor(false);
  if (const std::int32_t kind = Mendable(*s); kind >= 0) return Repair(p, kind);
  const std::int32_t code = s->NextCare();
  return code > 0 && Care(p, code, s->HasWarehouse);
}

bool ExpandGarage(Player& p) {
  const std::optional<Season> s = p.Saved();
  // "Uitbouwen · € 850": two finished jobs and the price beside what the
  // days ahead already need.
  if (!s || s->HasWarehouse || s->Completed() < 2) return false;
  const bool ok = WorkAt(p, Gate(), false, [](const Season& season) { return season.HasWarehouse; });
  p.Shot(ShotName(p, "expand"));
  return ok;
}

}  // namespace lomberhal::career
