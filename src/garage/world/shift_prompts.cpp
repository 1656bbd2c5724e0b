// What the player can do at the spot they stand at (the prompt over it),
// and the spots that work without an order: the tool board, the planning
// table, the desk and the kitchen at home, and a loose article from a shelf.
//
//   prompt rows ...... Prompt (the table), DockPrompt, CounterPrompt
//   home spots ....... HomePrompt, HomeInteract
//   derived .......... VanParked, ReturnAtCounter, CarriedKind, HandKind, AtShelf
#include <algorithm>
#include <array>

#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"
#include "garage/world/pickup_bay.h"

namespace lomberhal {

namespace {
using Text = std::optional<std::string_view>;
constexpr Text Nothing = std::nullopt;
constexpr std::string_view Empty;

// A row of the prompt table: a fixed text, or a rule that phrases it.
struct PromptRow {
  WorkSpot spot;
  std::string_view text;
  Text (GarageShift::*rule)() = nullptr;
};

// The spots at home answer whether or not an order is in hand.
struct HomeRow {
  WorkSpot spot;
  std::string_view text;
  ShiftPanel panel;  // Coaster: the agenda on the planning table
};
constexpr std::array<HomeRow, 4> HomeRows{{
    {WorkSpot::RepairBench, "Gereedschapsbord", ShiftPanel::Repairs},
    {WorkSpot::PlanningTable, "Bekijk het bierviltje", ShiftPanel::Coaster},
    {WorkSpot::HomeOffice, "Aan je bureau", ShiftPanel::Office},
    {WorkSpot::Kitchen, "Aan de keukentafel", ShiftPanel::Kitchen},
}};

const HomeRow* HomeRowFor(WorkSpot spot) {
  for (const HomeRow& row : HomeRows)
    if (row.spot == spot) return &row;
  return nullptr;
}

bool IsShelf(WorkSpot spot) { return spot >= WorkSpot::Speaker && spot <= WorkSpot::StageDeck; }
std::int32_t ShelfKind(WorkSpot spot) { return static_cast<std::int32_t>(spot) - 2; }
}  // namespace

// ---- Prompt ---------------------------------------------------------------------------

std::optional<std::string_view> GarageShift::Prompt() {
  if (Text home = HomePrompt()) return home;
  // A production on the way or on site speaks first; while loading, the
  // dock and shelves speak.
  if (Text production = ProductionPrompt()) return production;
  static constexpr std::array<PromptRow, 7> Rows{{
      {WorkSpot::RepairBench, "Gereedschapsbord"},
      {WorkSpot::Speaker, "Speaker pakken"},
      {WorkSpot::Lamp, "Spot pakken"},
      {WorkSpot::StageDeck, "Podiumdeel pakken"},
      {WorkSpot::Dock, {}, &GarageShift::DockPrompt},
      {WorkSpot::Gate, {}, &GarageShift::GatePrompt},
      {WorkSpot::Pickup, {}, &GarageShift::CounterPrompt},
  }};
  for (const PromptRow& row : Rows)
    if (row.spot == Near) return row.rule ? (this->*row.rule)() : Text(row.text);
  return Empty;
}

// The gate: the warehouse once it is built, else the offer to build it.
std::optional<std::string_view> GarageShift::GatePrompt() {
  return State.HasWarehouse ? "Voorraad openen" : "Uitbouwen · € 850";
}

std::optional<std::string_view> GarageShift::DockPrompt() {
  const Booking* order = Order();
  if (order == nullptr) return State.Trips >= State.Vans ? "Dag afsluiten" : Empty;
  if (order->IsPickup || !VanParked()) return Empty;
  if (Carry != -1) return Pieces > 1 ? "2 cases inladen" : "Case inladen";
  if (order->Stage != Stage::Packed) return "Cases verzegelen";
  return order->Production == ProductionStep::Loading ? "Stap in en vertrek" : "Bus versturen";
}

std::optional<std::string_view> GarageShift::CounterPrompt() {
  const Booking* order = Order();
  const Booking* visitor = ReturnAtCounter();
  const bool carryingForPickup = Carry != -1 && order != nullptr && order->IsPickup;
  if (visitor != nullptr && !carryingForPickup) {
    if (visitor->AwaitingRefund()) return "Borg afrekenen";
    return visitor->Stage == Stage::Inspection ? "Controle hervatten" : "Retour aannemen";
  }
  if (order == nullptr) return "Bekijk afhaalopdrachten";
  if (!order->IsPickup) return Empty;
  if (Carry != -1) return Pieces > 1 ? "2 cases klaarzetten" : "Case klaarzetten";
  if (order->Stage != Stage::Packed) return "Cases verzegelen";
  if (State.WorkMinutes < static_cast<float>(order->PickupMinute)) {
    // Formatted into the kept buffer: the prompt is asked for every frame.
    promptText.assign("Klant om ");
    promptText.append(Season::ClockText(order->PickupMinute));
    return promptText;
  }
  return "Aan klant meegeven";
}

// ---- Home spots -----------------------------------------------------------------------

std::optional<std::string_view> GarageShift::HomePrompt() {
  if (stage.AtVenue()) return Nothing;
  if (State.Eating()) return "Lunch in de keuken";
  if (State.HandTask != CareKind::None) return "Werk bekijken";
  if (const HomeRow* row = HomeRowFor(Near)) return row->text;
  const std::int32_t hand = HandKind();
  if (hand >= 0) return AtShelf() && ShelfKind(Near) == hand ? "Terugzetten in rek" : Empty;
  if (!AtShelf() || Order() != nullptr || State.ActiveProduction() != nullptr) return Nothing;
  const std::int32_t kind = ShelfKind(Near);
  if (State.Free(kind) < 1) return "Rek bekijken";
  promptText.assign(Season::Items[static_cast<std::size_t>(kind)]);
  promptText.append(" meenemen");
  return promptText;
}

bool GarageShift::HomeInteract() {
  if (stage.AtVenue()) return false;
  if (State.Eating()) {
    Show(ShiftPanel::Kitchen);
    return true;
  }
  if (State.HandTask != CareKind::None) {
    Show(ShiftPanel::Repairs);
    return true;
  }
  if (const HomeRow* row = HomeRowFor(Near)) {
    if (row->panel == ShiftPanel::Coaster && hud)
      hud->OpenAgenda();
    else
      Show(row->panel);
    return true;
  }
  const std::int32_t hand = HandKind();
  if (hand < 0) {
    if (!AtShelf() || Order() != nullptr || State.ActiveProduction() != nullptr) return false;
    const std::int32_t kind = ShelfKind(Near);
    if (State.TakeLooseItem(kind)) {
      Save();
      Tell(Season::Items[static_cast<std::size_t>(kind)] + " meegenomen. Loop naar het gereedschapsbord rechts.");
    } else {
      Tell(State.ClockPaused ? "Hervat de tijd via Instellingen." : "Alle exemplaren zijn gereserveerd of in gebruik.");
    }
    return true;
  }
  if (AtShelf() && ShelfKind(Near) == hand && State.ReturnLooseItem(hand)) {
    Save();
    Tell("Weer terug in het rek.");
    return true;
  }
  Tell("Breng het artikel naar het gereedschapsbord of terug naar het eigen rek.");
  return true;
}

// ---- Derived ----------------------------------------------------------------------------

bool GarageShift::VanParked() const { return !motion.OnTrip() && scene.van != nullptr && scene.van->active; }

Booking* GarageShift::ReturnAtCounter() const {
  if (pickup == nullptr || !pickup->Returning || !pickup->AtCounter) return nullptr;
  // A visitor from a season that was replaced is nobody.
  return State.Owns(pickup->Visitor) ? pickup->Visitor : nullptr;
}

std::int32_t GarageShift::CarriedKind() const { return Carry >= 0 && Carry <= 2 ? Carry : -1; }

// The loose article in hand, 0 to 2; -1 for none. Start-up brings a stored
// value outside the catalogue to the nearest article.
std::int32_t GarageShift::HandKind() const { return State.HandItem >= 1 && State.HandItem <= 3 ? State.HandItem - 1 : -1; }

bool GarageShift::AtShelf() const { return IsShelf(Near); }

}  // namespace lomberhal
