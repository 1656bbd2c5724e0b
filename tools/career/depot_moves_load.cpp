// Loading a production: every case of the kit from its shelf to the van,
// one at a time in the hands or two on the cart, then the van sealed.
#include "depot_moves.h"
#include "depot_steps.h"
#include "garage_map.h"

namespace lomberhal::career {

namespace {
std::int32_t LoadedOf(const Booking& job, std::int32_t kind) {
  return static_cast<std::size_t>(kind) < job.Loaded.size() ? job.Loaded[static_cast<std::size_t>(kind)] : 0;
}

// One walk: a case (or the cart's two) from the shelf onto the van.
bool CarryOnce(Player& p, std::int32_t jobId, std::int32_t kind, bool expanded) {
  const std::optional<Booking> before = SavedJob(p, jobId);
  if (!before) return false;
  const std::int32_t loaded = LoadedOf(*before, kind);
  const bool took = WorkAt(p, Shelf(kind, expanded), false,
                           [kind](const Season& s) { return s.CarriedItemPlusOne == kind + 1; });
  if (!took) return false;
  return WorkAt(p, Dock(), true, [jobId, kind, loaded](const Season& s) {
    const Booking* job = s.Find(jobId);
    return s.CarriedItemPlusOne == 0 && job != nullptr && LoadedOf(*job, kind) > loaded;
  });
}

// Every case carried to the van and the van sealed.
bool LoadAndSeal(Player& p, std::int32_t jobId) {
  const std::optional<Season> s = p.Saved();
  if (!s || s->Find(jobId) == nullptr) return false;
  const bool expanded = s->HasWarehouse;
  const bool carrying = s->CarriedItemPlusOne != 0 && s->CarriedForBooking == jobId;
  // Steps drift a little over a round of shelf visits: the count is set
  // right at the counter corner first.
  p.Anchor(carrying);
  // A case still in hand from before goes onto the van first.
  if (carrying && !WorkAt(p, Dock(), true, [](const Season& now) { return now.CarriedItemPlusOne == 0; }))
    return false;
  for (std::int32_t kind = 0; kind < 3; ++kind) {
    for (;;) {
      const std::optional<Booking> job = SavedJob(p, jobId);
      if (!job || job->Stage != Stage::Booked) return false;
      if (LoadedOf(*job, kind) >= job->KitCount(kind)) break;
      if (!CarryOnce(p, jobId, kind, expanded)) return false;
    }
  }
  // "Cases verzegelen": the loaded van is sealed.
  const bool sealed = WorkAt(p, Dock(), false, [jobId](const Season& season) {
    const Booking* job = season.Find(jobId);
    return job != nullptr && job->Stage == Stage::Packed;
  });
  p.Shot(ShotName(p, expanded ? "sealed-long" : "sealed"));
  return sealed;
}
}  // namespace

bool LoadProduction(Player& p, std::int32_t jobId) {
  if (LoadAndSeal(p, jobId)) return true;
  // A hired stagehand loads alongside and may seal the van first.
  const std::optional<Booking> job = SavedJob(p, jobId);
  return job && job->Stage == Stage::Packed && p.Saved() && p.Saved()->CarriedItemPlusOne == 0;
}

}  // namespace lomberhal::career
