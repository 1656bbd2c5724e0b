// A production played out, one step at a time as the saved job shows it:
// the departure at its planned time, the drive in the lane no barrier
// blocks, the build-up, every show at the mixer, the strike, the drive home,
// and every case checked back onto its shelf. Reading the step afresh
// before each press lets hired crew do their part alongside.
#include <algorithm>

#include "depot_moves.h"
#include "depot_steps.h"
#include "depot_venue.h"
#include "garage_map.h"

namespace lomberhal::career {

namespace {
constexpr std::int32_t CuesPerShow = 3;
// Game minutes a second of play at the fast clock (a 600-minute day in
// 240 seconds, three times over).
constexpr double FastMinutesPerSecond = 3.0 * Season::DayMinutes / Season::RealSecondsPerDay;
// The slowest way over the road, in kilometres a second at the fast clock:
// a hired driver (0.48 a game minute); the player's own cruise is faster.
constexpr double SlowestRoad = 0.48 * FastMinutesPerSecond;
// Unloading walks a long way: the count is set right again every few cases.
constexpr int CasesBetweenAnchors = 4;
// More presses than the longest run needs: a step that never comes fails.
constexpr int MostPresses = 200;
// Hired crew may finish a task while the player walks to it, and the press
// there then finds nothing to do; only presses failing in a row give up.
constexpr int FailuresInARow = 3;
// The game saves at least this often (seconds of play) while its clock runs.
constexpr double AutosaveSeconds = 13.0;

// What a press at the venue or the dock moves on in the saved job.
struct Progress {
  ProductionStep step;
  std::int32_t operations, performances, day;
  bool inHand;
};
Progress ProgressOf(const Season& s, const Booking& j) {
  return {j.Production, j.Operations, j.Performances, s.Day, j.ReturnInHand};
}
bool Moved(const Progress& a, const Progress& b) {
  return a.step != b.step || a.operations != b.operations || a.performances != b.performances ||
         a.day != b.day || a.inHand != b.inHand;
}
// Waits until the saved job has moved on from `before`.
bool MovesOn(Player& p, std::int32_t jobId, const Progress& before, double seconds = 1.5) {
  return WaitForSaved(
      p,
      [jobId, before](const Season& s) {
        const Booking* job = s.Find(jobId);
        return job == nullptr || Moved(before, ProgressOf(s, *job));
      },
      seconds);
}

// At the dock: waits (on the fast clock) for the planned minute and steps
// in. The file's clock lags the game's by up to an autosave, so the press
// is tried again a little later when the departure was still blocked.
bool Depart(Player& p, const Season& now, const Booking& job) {
  // Short of the trip's fuel, the dock opens the agenda to ask the client
  // for a fuel code instead: that is the planner's business, not the dock's.
  if (job.FuelCode == 0 && now.Cash < job.Travel()) return false;
  p.GoTo(Dock(), false);
  // Changing the speed saves: the file's clock is the game's from here.
  FastClock fast(p);
  const std::optional<Season> s = p.Saved();
  if (!s) return false;
  if (job.PlannedDay == s->Day && s->WorkMinutes < static_cast<float>(job.PlannedMinute))
    p.Wait((job.PlannedMinute - s->WorkMinutes) / FastMinutesPerSecond);
  p.Frames(1);
  const Progress before = ProgressOf(*s, job);
  for (int attempt = 0; attempt < 6; ++attempt) {
    p.Key(engine::Key::E, 0.0);
    if (MovesOn(p, job.Id, before, 0.6)) {
      p.Shot(ShotName(p, "drive"));
      return true;
    }
    p.Wait(0.4);
  }
  return false;
}

// Both barriers of a drive are known from the start (their lanes follow
// from the job's number and the way it goes): the van keeps to the third
// lane, where neither stands, and cruises to the end.
bool Drive(Player& p, const Season& s, const Booking& job) {
  FastClock fast(p);
  Booking road = job;
  road.RoadGate = 0;
  const std::int32_t first = road.BarrierLane();
  road.RoadGate = 1;
  const std::int32_t clear = 3 - first - road.BarrierLane();
  for (std::int32_t lane = std::clamp(job.RoadLane, 0, 2); lane != clear; lane += clear > lane ? 1 : -1)
    p.Key(clear > lane ? engine::Key::Right : engine::Key::Left);
  p.Key(engine::Key::W, 0.0);
  const bool ok = MovesOn(p, job.Id, ProgressOf(s, job), (job.Distance - job.RouteKm) / SlowestRoad + 4.0);
  p.Wait(Player::Settle);  // the camera settles on the new place
  return ok;
}

// Walks the hall to a task's place and presses E there.
bool TaskAt(Player& p, const Season& s, const Booking& job, glm::vec3 place) {
  p.WalkAlong(VenueRoute(p.Here(), place), false);
  p.Frames(1);
  p.Key(engine::Key::E, 0.0);
  const bool ok = MovesOn(p, job.Id, ProgressOf(s, job));
  p.Wait(Player::Settle);
  // Half-way through the build-up, and with the desk struck but the stage
  // still standing.
  const bool setup = job.Production == ProductionStep::Setup;
  if (ok && job.Operations == (setup ? 1 : 0)) p.Shot(ShotName(p, setup ? "buildup" : "strike"));
  return ok;
}

// One show: the desk opened, its three cues on the channel strips, which
// are the desk's last three buttons.
bool PlayShow(Player& p, std::int32_t jobId) {
  p.WalkAlong(VenueRoute(p.Here(), DeskPlace()), false);
  p.Frames(1);
  p.Key(engine::Key::E);
  if (!PanelOpen(p)) return false;
  for (;;) {
    const std::optional<Season> s = p.Saved();
    const Booking* job = s ? s->Find(jobId) : nullptr;
    if (job == nullptr) return false;
    // The last cue closes the desk: the show is over.
    if (!PanelOpen(p)) return job->Operations == 0;
    const std::int32_t cue = job->Operations;
    if (cue < 0 || cue >= CuesPerShow || !p.TapButton(cue - CuesPerShow, 0.0)) return false;
    if (!MovesOn(p, jobId, ProgressOf(*s, *job))) return false;
    if (cue == 0) p.Shot(ShotName(p, "show"));
    p.Wait(Player::Settle);
  }
}

// Between two shows the desk closes the day: the panel's last button
// confirms, and the next show is played the next morning.
bool NextShowDay(Player& p, const Season& s, const Booking& job) {
  p.WalkAlong(VenueRoute(p.Here(), DeskPlace()), false);
  p.Frames(1);
  p.Key(engine::Key::E);
  if (!PanelOpen(p) || !p.TapButton(-1, 0.0)) return false;
  const bool ok = MovesOn(p, job.Id, ProgressOf(s, job), 2.0);
  p.Wait(Player::Settle);
  return ok;
}

// One case off the van at the dock ("Case uitladen"), or the one in hand
// onto its own shelf ("Controleer en berg op").
bool UnloadOne(Player& p, const Season& s, const Booking& job, int& shelved) {
  if (!job.ReturnInHand) {
    if (shelved > 0 && shelved % CasesBetweenAnchors == 0) p.Anchor(false);
    return WorkAt(p, Dock(), false, [id = job.Id](const Season& now) {
      const Booking* j = now.Find(id);
      return j == nullptr || j->ReturnInHand || j->Production != ProductionStep::Unloading;
    });
  }
  const std::int32_t kind = job.ReturnItem();
  if (kind < 0) return false;
  const Progress before = ProgressOf(s, job);
  ++shelved;
  return WorkAt(p, Shelf(kind, s.HasWarehouse), false, [id = job.Id, before](const Season& now) {
    const Booking* j = now.Find(id);
    return j == nullptr || (!j->ReturnInHand && Moved(before, ProgressOf(now, *j)));
  });
}

// The next press of the run, by the step the saved job is at.
bool Advance(Player& p, const Season& s, const Booking& job, int& shelved) {
  switch (job.Production) {
    case ProductionStep::Loading:
      return job.Stage == Stage::Packed && Depart(p, s, job);
    case ProductionStep::Outbound:
    case ProductionStep::Inbound:
      return Drive(p, s, job);
    case ProductionStep::Setup:
      return TaskAt(p, s, job, SetupPlace(job.Operations));
    case ProductionStep::Show:
      if (job.LastShowDay == s.Day && s.Day < Season::LastDay) return NextShowDay(p, s, job);
      return PlayShow(p, job.Id);
    case ProductionStep::Strike:
      // The desk first, then the stage.
      return TaskAt(p, s, job, job.Operations == 0 ? DeskPlace() : StageStrikePlace());
    case ProductionStep::Unloading:
      return UnloadOne(p, s, job, shelved);
    default:
      return false;
  }
}
}  // namespace

bool RunProduction(Player& p, std::int32_t jobId) {
  const std::optional<Booking> start = SavedJob(p, jobId);
  // From the packed van at the dock, or taken up again where hired crew left
  // it: a chauffeur sets off at the planned time and the arrival puts the
  // figure in the hall even when the player was busy elsewhere.
  const bool packed = start && start->Production == ProductionStep::Loading && start->Stage == Stage::Packed;
  const bool underWay = start && start->Stage == Stage::Away && start->Production > ProductionStep::Loading &&
                        start->Production < ProductionStep::Complete;
  if (!packed && !underWay) return false;
  bool onSite = false;
  int shelved = 0, failures = 0;
  for (int press = 0; press < MostPresses; ++press) {
    const std::optional<Season> s = p.Saved();
    const Booking* job = s ? s->Find(jobId) : nullptr;
    if (job == nullptr) return false;
    // The drive out puts the figure in the hall, the drive home at the dock.
    if (job->OnSite() != onSite) {
      onSite = job->OnSite();
      p.PlacedAt(onSite ? VenueArrival() : HomeFromTheRoad());
    }
    if (job->Production == ProductionStep::Complete) {
      p.Shot(ShotName(p, "unloaded"));
      return job->Stage == Stage::Returned;
    }
    if (Advance(p, *s, *job, shelved)) {
      failures = 0;
      continue;
    }
    // A desk left open after a failed press is closed again. The crew's work
    // reaches the file with the next autosave: a press that found its task
    // done waits for it before trying again.
    if (PanelOpen(p)) LeavePanel(p);
    if (++failures == FailuresInARow) return false;
    if (MovesOn(p, jobId, ProgressOf(*s, *job), AutosaveSeconds)) failures = 0;
  }
  return false;
}

}  // namespace lomberhal::career
