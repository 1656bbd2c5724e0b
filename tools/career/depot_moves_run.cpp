// A production played out: the departure at its planned time, the drive in
// the lane no barrier blocks, the build-up, every show at the mixer, the
// strike, the drive home, and every case checked back onto its shelf.
#include <algorithm>
#include <cmath>
#include <string>

#include "depot_moves.h"
#include "depot_steps.h"
#include "depot_venue.h"
#include "garage_map.h"

namespace lomberhal::career {

namespace {
using Done = std::function<bool(const Season&)>;

constexpr std::int32_t SetupTasks = 3, CuesPerShow = 3;
// The van's cruise, in kilometres a second of play at the normal clock:
// the own car is fastest, each bigger vehicle a little slower.
constexpr double CruiseSpeed = 2.4, SlowerPerVehicle = 0.15;
// Game minutes a second of play at the fast clock (a 600-minute day in
// 240 seconds, three times over).
constexpr double FastMinutesPerSecond = 3.0 * Season::DayMinutes / Season::RealSecondsPerDay;
// Unloading walks a long way: the count is set right again every few cases.
constexpr int CasesBetweenAnchors = 4;

// A check on one field of the saved job.
Done JobIs(std::int32_t jobId, std::function<bool(const Booking&)> check) {
  return [jobId, check = std::move(check)](const Season& s) {
    const Booking* job = s.Find(jobId);
    return job != nullptr && check(*job);
  };
}
Done AtStep(std::int32_t jobId, ProductionStep step) {
  return JobIs(jobId, [step](const Booking& j) { return j.Production == step; });
}

// At the dock: waits (on the fast clock) for the planned minute and steps
// in. The file's clock lags the game's by up to an autosave, so the press
// is tried again a little later when the departure was still blocked.
bool Depart(Player& p, std::int32_t jobId) {
  p.GoTo(Dock(), false);
  const std::optional<Season> s = p.Saved();
  const Booking* job = s ? s->Find(jobId) : nullptr;
  if (job == nullptr) return false;
  if (job->PlannedDay == s->Day && s->WorkMinutes < static_cast<float>(job->PlannedMinute))
    p.Wait((job->PlannedMinute - s->WorkMinutes) / FastMinutesPerSecond);
  p.Frames(1);
  for (int attempt = 0; attempt < 6; ++attempt) {
    if (PressE(p, AtStep(jobId, ProductionStep::Outbound), 0.6)) return true;
    p.Wait(0.4);
  }
  return false;
}

// Both barriers of a drive are known from the start (their lanes follow
// from the job's number and the way it goes): the van keeps to the third
// lane, where neither stands, and cruises to the end.
bool Drive(Player& p, std::int32_t jobId, ProductionStep arrives) {
  const std::optional<Booking> job = SavedJob(p, jobId);
  if (!job || !job->Driving()) return false;
  Booking road = *job;
  road.RoadGate = 0;
  const std::int32_t first = road.BarrierLane();
  road.RoadGate = 1;
  const std::int32_t second = road.BarrierLane();
  const std::int32_t clear = 3 - first - second;
  for (std::int32_t lane = std::clamp(job->RoadLane, 0, 2); lane != clear; lane += clear > lane ? 1 : -1)
    p.Key(clear > lane ? engine::Key::Right : engine::Key::Left, Player::Settle);
  p.Key(engine::Key::W, 0.0);
  const double speed = 3.0 * (CruiseSpeed - SlowerPerVehicle * std::clamp(job->Transport, 0, 3));
  const double seconds = (job->Distance - job->RouteKm) / speed;
  const bool ok = WaitForSaved(p, AtStep(jobId, arrives), seconds + 4.0);
  p.Wait(Player::Settle);  // the camera settles on the new place
  return ok;
}

// A press at the end of a walk at the venue, seen in the saved job.
bool TaskAt(Player& p, const std::vector<glm::vec3>& way, const Done& done) {
  p.WalkAlong(way, false);
  p.Frames(1);
  const bool ok = PressE(p, done);
  p.Wait(Player::Settle);
  return ok;
}

bool BuildUp(Player& p, std::int32_t jobId) {
  p.PlacedAt(VenueArrival());
  for (std::int32_t task = 0; task < SetupTasks; ++task) {
    const Done next = task + 1 < SetupTasks
                          ? JobIs(jobId, [task](const Booking& j) { return j.Operations == task + 1; })
                          : AtStep(jobId, ProductionStep::Show);
    if (!TaskAt(p, ToSetupTask(task), next)) return false;
    if (task == 1) p.Shot(ShotName(p, "buildup"));
  }
  return true;
}

// One show: the desk opened, its three cues on the channel strips, which
// are the desk's last three buttons.
bool PlayShow(Player& p, std::int32_t jobId, bool photograph) {
  p.Key(engine::Key::E);
  if (PanelBackButton(p) < 0) return false;
  for (std::int32_t cue = 0; cue < CuesPerShow; ++cue) {
    const std::optional<Booking> before = SavedJob(p, jobId);
    if (!before || before->Production != ProductionStep::Show || before->Operations != cue) return false;
    const std::int32_t shows = before->Performances;
    if (!p.TapButton(cue - CuesPerShow, 0.0)) return false;
    const bool cued = WaitForSaved(p, JobIs(jobId, [cue, shows](const Booking& j) {
      return j.Operations == cue + 1 || j.Performances > shows;
    }), 1.5);
    if (!cued) return false;
    if (photograph && cue == 0) p.Shot(ShotName(p, "show"));
    p.Wait(Player::Settle);
  }
  return true;
}

// Between two shows the desk closes the day: its panel's last button
// confirms, and the next show is played the next morning.
bool NextShowDay(Player& p) {
  const std::optional<Season> before = p.Saved();
  if (!before) return false;
  p.Key(engine::Key::E);
  if (PanelBackButton(p) < 0 || !p.TapButton(-1, 0.0)) return false;
  const std::int32_t day = before->Day;
  const bool ok = WaitForSaved(p, [day](const Season& s) { return s.Day > day; }, 2.0);
  p.Wait(Player::Settle);
  return ok;
}

bool Shows(Player& p, std::int32_t jobId) {
  p.WalkAlong(ToDesk(), false);
  p.Frames(1);
  for (int guard = 0; guard < 16; ++guard) {
    const std::optional<Season> s = p.Saved();
    const Booking* job = s ? s->Find(jobId) : nullptr;
    if (job == nullptr) return false;
    if (job->Production != ProductionStep::Show) return job->Production == ProductionStep::Strike;
    const bool betweenShows = job->LastShowDay == s->Day && s->Day < Season::LastDay;
    if (!(betweenShows ? NextShowDay(p) : PlayShow(p, jobId, guard == 0))) return false;
  }
  return false;
}

// The desk first, then the stage; the last press sends the van home, and
// the figure with it to the dock.
bool Strike(Player& p, std::int32_t jobId) {
  if (!TaskAt(p, {}, JobIs(jobId, [](const Booking& j) { return j.Operations == 1; }))) return false;
  p.Shot(ShotName(p, "strike"));
  if (!TaskAt(p, ToStageStrike(), AtStep(jobId, ProductionStep::Inbound))) return false;
  p.PlacedAt(HomeFromTheRoad());
  return true;
}

// Each case off the van at the dock ("Case uitladen") and onto its own
// shelf ("Controleer en berg op"), in the order the van gives them.
bool Unload(Player& p, std::int32_t jobId, bool expanded) {
  for (int cases = 0;; ++cases) {
    const std::optional<Booking> job = SavedJob(p, jobId);
    if (!job) return false;
    if (job->Production != ProductionStep::Unloading) return job->Stage == Stage::Returned;
    if (cases > 0 && cases % CasesBetweenAnchors == 0) p.Anchor(false);
    if (!job->ReturnInHand && !WorkAt(p, Dock(), false, JobIs(jobId, [](const Booking& j) { return j.ReturnInHand; })))
      return false;
    const std::optional<Booking> inHand = SavedJob(p, jobId);
    if (!inHand) return false;
    const std::int32_t kind = inHand->ReturnItem();
    const std::int32_t checked = inHand->Operations;
    if (kind < 0) return false;
    const bool shelved = WorkAt(p, Shelf(kind, expanded), false, JobIs(jobId, [checked](const Booking& j) {
      return j.Operations > checked || j.Production == ProductionStep::Complete;
    }));
    if (!shelved) return false;
  }
}
}  // namespace

bool RunProduction(Player& p, std::int32_t jobId) {
  const std::optional<Season> s = p.Saved();
  const Booking* job = s ? s->Find(jobId) : nullptr;
  if (job == nullptr || job->Production != ProductionStep::Loading || job->Stage != Stage::Packed) return false;
  const bool expanded = s->HasWarehouse;
  {
    FastClock fast(p);
    if (!Depart(p, jobId)) return false;
    p.Shot(ShotName(p, "drive"));
    if (!Drive(p, jobId, ProductionStep::Setup)) return false;
  }
  if (!BuildUp(p, jobId) || !Shows(p, jobId) || !Strike(p, jobId)) return false;
  {
    FastClock fast(p);
    if (!Drive(p, jobId, ProductionStep::Unloading)) return false;
  }
  const bool done = Unload(p, jobId, expanded);
  p.Shot(ShotName(p, "unloaded"));
  return done;
}

}  // namespace lomberhal::career
