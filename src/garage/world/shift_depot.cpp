// Acting at a work spot (E or a tap on the prompt): cases from the shelves
// to the dock or the counter, sealing and sending off, the counter's
// returns, the gate's expansion; and the garage's look kept in step with
// the season (stock on the shelves, the cart, the cargo, the van).
//
//   acting ........... Interact, TakeCases, DeliverCases, MoveOrderOn
//   the expansion .... ExpandGarage
//   the depot's look . RefreshDepot, ShowCount, BoundStoredIndexes
#include <algorithm>
#include <cctype>

#include "engine/rotation.h"
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"
#include "garage/world/pickup_bay.h"

namespace lomberhal {

namespace {
constexpr std::string_view NoOrder = "Open Mail of Telefoon en neem een aanvraag aan.";

// A damaged record with a short list loads nothing of the missing articles.
std::int32_t LoadedCount(const Booking& job, std::int32_t kind) {
  return kind >= 0 && static_cast<std::size_t>(kind) < job.Loaded.size() ? job.Loaded[static_cast<std::size_t>(kind)]
                                                                         : 0;
}

std::int32_t StillNeeded(const Booking& job, std::int32_t kind) { return job.KitCount(kind) - LoadedCount(job, kind); }

bool FullyLoaded(const Booking& job) {
  for (std::int32_t k = 0; k < 3; ++k)
    if (StillNeeded(job, k) != 0) return false;
  return true;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void SetShown(engine::SceneObject* o, bool shown) {
  if (o != nullptr && o->active != shown) o->active = shown;
}
}  // namespace

// ---- Acting ---------------------------------------------------------------------------

void GarageShift::Interact() {
  if (Panel != ShiftPanel::Street) return;
  if (HomeInteract()) return;
  // A production on the way or on site takes the press; while loading, the
  // dock and shelves act.
  if (ProductionInteract()) return;

  Booking* order = Order();
  const bool carryingForPickup = Carry != -1 && order != nullptr && order->IsPickup;
  if (Near == WorkSpot::Pickup && !carryingForPickup) {
    if (Booking* visitor = ReturnAtCounter()) {
      if (State.ClockPaused) {
        Tell("Hervat de tijd om de retour aan te nemen.");
        return;
      }
      if (visitor->Stage != Stage::Inspection && !State.ReceiveReturn(visitor)) return;
      Save();
      Show(ShiftPanel::Inspection);
      return;
    }
  }
  if (Near == WorkSpot::Pickup && order == nullptr) {
    if (hud) hud->OpenRequests(true);
    return;
  }
  if (Near == WorkSpot::RepairBench) {
    Show(ShiftPanel::Repairs);
    return;
  }
  if (State.ClockPaused) {
    Tell("Hervat de tijd om verder te werken.");
    return;
  }
  if (Near == WorkSpot::Gate) {
    if (!State.HasWarehouse)
      ExpandGarage();
    else if (hud)
      hud->OpenInventory();
    return;
  }
  if (Near == WorkSpot::Dock && order == nullptr) {
    if (State.Trips >= State.Vans)
      Show(ShiftPanel::CloseDay);
    else
      Tell(NoOrder);
    return;
  }
  if (order == nullptr) {
    Tell(NoOrder);
    return;
  }
  if (AtShelf()) {
    TakeCases(static_cast<std::int32_t>(Near) - 2, *order);
    return;
  }
  if (Near == WorkSpot::Dock || Near == WorkSpot::Pickup) DeliverCases(*order);
}

void GarageShift::TakeCases(std::int32_t kind, Booking& order) {
  if (Carry != -1) {
    Tell("Breng je flightcase eerst naar het laadvlak.");
    return;
  }
  const std::int32_t needed = StillNeeded(order, kind);
  if (order.Stage != Stage::Booked || needed <= 0) {
    Tell("Van dit artikel heb je genoeg voor de opdracht.");
    return;
  }
  Carry = kind;
  Pieces = std::min(State.HasCart ? 2 : 1, needed);
  Save();
  const std::string_view where = order.IsPickup ? "het afhaalvak" : "het laadvlak";
  if (Pieces > 1)
    Tell("Twee cases op de kar · naar " + std::string(where) + ".");
  else
    Tell("Breng de " + Lower(Season::Items[static_cast<std::size_t>(kind)]) + " naar " + std::string(where) + ".");
}

void GarageShift::DeliverCases(Booking& order) {
  if (order.IsPickup != (Near == WorkSpot::Pickup)) {
    Tell(order.IsPickup ? "Deze bestelling gaat naar het afhaalvak." : "Deze bestelling gaat naar de verhuurbus.");
    return;
  }
  if (!order.IsPickup && !VanParked()) {
    Tell("Wacht tot de volgende bus geparkeerd staat.");
    return;
  }
  const std::int32_t kind = CarriedKind();
  if (kind >= 0) {
    if (!State.Unload(&order, kind, Pieces)) return;
    const bool two = Pieces > 1;
    Carry = -1;
    Pieces = 0;
    Save();
    Tell(two ? "Twee cases ingeladen." : "Flightcase op het laadvlak.");
    return;
  }
  MoveOrderOn(order);
}

// Sealing, handing over at the counter, or sending the van off.
void GarageShift::MoveOrderOn(Booking& order) {
  const std::string block = State.Block(&order);
  if (State.NeedsFuelCode(&order) && order.Stage == Stage::Packed) {
    if (hud) hud->OpenAgenda();
    return;
  }
  if (!block.empty()) {
    Tell(block);
    return;
  }
  if (order.Stage == Stage::Booked && !FullyLoaded(order)) {
    Tell("Haal de ontbrekende artikelen uit de rekken.");
    return;
  }
  if (order.Stage == Stage::Packed && order.IsPickup && pickup != nullptr &&
      !(pickup->AtCounter && pickup->Visitor == &order && !pickup->Returning)) {
    Tell("De afhaalklant is nog niet aan de beurt.");
    return;
  }
  if (order.Stage == Stage::Packed && !order.IsPickup && motion.OnTrip()) {
    Tell("De volgende bus komt zo voorrijden.");
    return;
  }
  if (!State.Work(&order)) return;

  const bool away = order.Stage == Stage::Away;
  if (order.IsPickup) {
    if (away && pickup != nullptr) pickup->Leave();
    Save();
    if (!away)
      Tell("Bestelling klaar voor " + order.Client + ".");
    else if (order.OnAccount())
      Tell("Borg ontvangen " + Season::Money(order.DepositReceived) + " · huur op factuur.");
    else
      Tell(order.Client + " betaalt " + Season::Money(order.Fee + order.DepositReceived) + " incl. borg.");
    return;
  }
  if (order.Driving()) {
    // The driving view takes over; the step is mirrored without a second save.
    Save();
    MirrorProduction(false);
    Tell("Kies je rijstrook en geef gas.");
    return;
  }
  if (away) StartDeparture();
  Save();
  Tell(away ? "De bus rijdt naar " + order.Place + "." : "Flightcases verzegeld. De bus kan vertrekken.");
}

// ---- The expansion ------------------------------------------------------------------------

void GarageShift::ExpandGarage() {
  if (!State.ClockPaused && State.OpenWarehouse()) {
    Save();
    Tell("De achterwand is verplaatst. Je hebt drie lange stellingen en drie extra verhuurstukken.");
    return;
  }
  Tell("Uitbouw vanaf twee afgeronde klussen en € 850.");
}

// ---- The depot's look ----------------------------------------------------------------------

// Shows as many dummies of each article as the shelf holds: what the order
// still has to fetch, plus the free units, less the cases in hand.
void GarageShift::ShowCount(const std::vector<engine::SceneObject*>& dummies) {
  const std::size_t n = dummies.size();
  const std::size_t per = n / 3;
  const Booking* order = Order();
  std::array<std::int32_t, 3> units{};
  for (std::int32_t k = 0; k < 3; ++k) {
    const std::int32_t needed = order && order->Stage == Stage::Booked ? StillNeeded(*order, k) : 0;
    units[static_cast<std::size_t>(k)] = needed + State.Free(k) - (CarriedKind() == k ? Pieces : 0);
  }
  for (std::size_t i = 0; i < n; ++i) {
    // A list that is no multiple of three gives its last few to the last article.
    const std::size_t kind = per == 0 ? 0 : std::min<std::size_t>(i / per, 2);
    const std::size_t rank = per == 0 ? i : i - kind * per;
    SetShown(dummies[i], static_cast<std::int64_t>(rank) < units[kind]);
  }
}

void GarageShift::RefreshDepot() {
  const Booking* active = State.ActiveProduction();
  if (scene.tailLift && !motion.OnTrip()) scene.tailLift->rotation = engine::Euler(-24.0f, 0.0f);
  SetShown(scene.starterGarage, !State.HasWarehouse);
  SetShown(scene.deepGarage, State.HasWarehouse);

  const bool carrying = CarriedKind() >= 0;
  SetShown(scene.cargo, (HandKind() >= 0 && State.HandTask == CareKind::None) || carrying ||
                      (active != nullptr && active->ReturnInHand));
  SetShown(scene.cartFrame, State.HasCart);
  // The second case rides on the cart only while two are carried.
  SetShown(scene.extraCase, carrying && Pieces > 1);
  if (scene.cargo) scene.cargo->position = State.HasCart ? glm::vec3(0.0f, 0.21f, 0.65f) : glm::vec3(0.0f, 0.52f, 0.35f);

  ShowCount(State.HasWarehouse && !scene.longStock.empty() ? scene.longStock : scene.stockDisplays);

  if (scene.van && !motion.OnTrip()) {
    if (active != nullptr)
      SetShown(scene.van, active->Production == ProductionStep::Loading || active->Production == ProductionStep::Unloading);
    else
      SetShown(scene.van, State.Trips < State.Vans);
  }
  if (!scene.fleetBodies.empty()) {
    const std::int32_t wanted = active != nullptr ? active->Transport : State.SelectedVehicle;
    const auto shown = static_cast<std::size_t>(std::clamp(wanted, 0, static_cast<std::int32_t>(scene.fleetBodies.size()) - 1));
    for (std::size_t i = 0; i < scene.fleetBodies.size(); ++i) SetShown(scene.fleetBodies[i], i == shown);
  }
}

// A damaged slot's hand item outside the catalogue is taken as the nearest
// article, so that it can still be put back or worked on. Nothing is saved.
void GarageShift::BoundStoredIndexes() {
  if (State.HandItem < 0) State.HandItem = 0;
  if (State.HandItem > 3) State.HandItem = 3;
}

}  // namespace lomberhal
