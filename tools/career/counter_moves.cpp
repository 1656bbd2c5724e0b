// A pickup on its way out: every case fetched from its shelf to the counter
// and the order sealed, then handed over once the customer stands there.
#include "counter_moves.h"

#include <array>
#include <string>

#include "counter_hands.h"
#include "garage_map.h"
#include "model/season.h"

namespace lomberhal::career {

namespace {
using namespace counter;

// The bubbles on the way, by article at its shelf.
constexpr std::array<std::string_view, 3> TakePrompts{"Speaker pakken", "Spot pakken", "Podiumdeel pakken"};
constexpr std::string_view SealPrompt = "Cases verzegelen";
constexpr std::string_view HandPrompt = "Aan klant meegeven";

bool SetDownPrompt(std::string_view prompt) {
  return prompt == "Case klaarzetten" || prompt == "2 cases klaarzetten";
}
bool CustomerExpected(std::string_view prompt) {
  return prompt == HandPrompt || prompt.starts_with("Klant om ");
}

// The order the counter and shelves work on: the first one booked or packed.
std::int32_t OrderInHand(const Season& s) {
  for (const auto& job : s.Jobs)
    if (job && (job->Stage == Stage::Booked || job->Stage == Stage::Packed)) return job->Id;
  return 0;
}

// The pickup `jobId` when it is the order in hand and at `stage`.
const Booking* PickupAt(const Season& s, std::int32_t jobId, Stage stage) {
  const Booking* job = s.Find(jobId);
  if (job == nullptr || !job->IsPickup || job->Stage != stage || OrderInHand(s) != jobId) return nullptr;
  return job;
}

std::int32_t Loaded(const Booking& job, std::int32_t kind) {
  const auto k = static_cast<std::size_t>(kind);
  return k < job.Loaded.size() ? job.Loaded[k] : 0;
}

// The cases in hand set down on the counter for the order.
bool SetDown(Player& p, std::int32_t jobId) {
  const std::optional<Season> taken = p.Saved();
  const Booking* before = taken ? taken->Find(jobId) : nullptr;
  if (before == nullptr || taken->CarriedItemPlusOne < 1 || taken->CarriedForBooking != jobId) return false;
  const std::int32_t kind = taken->CarriedItemPlusOne - 1;
  const std::int32_t had = Loaded(*before, kind);

  if (!StandAt(p, Counter(), true, SetDownPrompt)) return false;
  p.Key(engine::Key::E);
  const std::optional<Season> set = p.Saved();
  const Booking* after = set ? set->Find(jobId) : nullptr;
  return after != nullptr && set->CarriedItemPlusOne == 0 &&
         Loaded(*after, kind) == had + taken->CarriedPieces;
}

// One trip: the article taken from its shelf (one case, or two on the
// cart) and set down on the counter.
bool Fetch(Player& p, std::int32_t jobId, std::int32_t kind, bool expanded) {
  if (!StandAt(p, Shelf(kind, expanded), false, Saying(TakePrompts[static_cast<std::size_t>(kind)])))
    return false;
  p.Key(engine::Key::E);
  const std::optional<Season> taken = p.Saved();
  if (!taken || taken->CarriedItemPlusOne != kind + 1) return false;
  return SetDown(p, jobId);
}
}  // namespace

bool PackPickup(Player& p, std::int32_t jobId) {
  const std::optional<Season> s = p.Saved();
  if (!s) return false;
  const Booking* job = PickupAt(*s, jobId, Stage::Booked);
  if (job == nullptr) return false;
  const Booking kit = *job;
  const bool expanded = s->HasWarehouse;

  ClockHold clock(p);
  // Every trip starts at the counter, beside the corner the player finds its
  // place by: the count is set right before each, so that steps lost on the
  // way never add up. Cases already in hand for this order (kept over a
  // restart) go down first.
  if (s->CarriedItemPlusOne != 0) {
    p.Anchor(true);
    if (!SetDown(p, jobId)) return false;
  }
  for (std::int32_t kind = 0; kind < 3; ++kind)
    for (int trips = 0; trips < kit.KitCount(kind); ++trips) {
      const std::optional<Booking> now = SavedJob(p, jobId);
      if (!now) return false;
      if (Loaded(*now, kind) >= now->KitCount(kind)) break;
      p.Anchor(false);
      if (!Fetch(p, jobId, kind, expanded)) return false;
    }

  if (!StandAt(p, Counter(), false, Saying(SealPrompt))) return false;
  p.Key(engine::Key::E);
  p.Shot("counter-packed");
  const std::optional<Booking> sealed = SavedJob(p, jobId);
  return sealed && sealed->Stage == Stage::Packed;
}

bool HandOver(Player& p, std::int32_t jobId) {
  const std::optional<Season> s = p.Saved();
  if (!s) return false;
  const Booking* job = PickupAt(*s, jobId, Stage::Packed);
  if (job == nullptr) return false;
  const double minutes = job->PickupMinute - s->WorkMinutes + LateMinutes;

  ClockHold clock(p);
  if (!StandAt(p, Counter(), false, CustomerExpected)) return false;
  if (!WaitForPrompt(p, clock, Saying(HandPrompt), minutes)) return false;
  p.Shot("counter-handover");
  p.Key(engine::Key::E);
  const std::optional<Booking> out = SavedJob(p, jobId);
  return out && out->Stage == Stage::Away;
}

}  // namespace lomberhal::career
