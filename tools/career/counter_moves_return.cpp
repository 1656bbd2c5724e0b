// A return at the counter: the customer awaited, the return taken in, every
// case tested and sorted, the deposit settled. On the inspection panel the
// garage lights the step it expects next (the test, then where the read-out
// sends the case, then keeping the repairs from the deposit); the player
// follows the light and checks each step in the season file.
#include <string>

#include "counter_hands.h"
#include "counter_moves.h"
#include "garage_map.h"
#include "model/season.h"

namespace lomberhal::career {

namespace {
using namespace counter;

bool ReturnWaits(std::string_view prompt) {
  return prompt == "Retour aannemen" || prompt == "Controle hervatten" || prompt == "Borg afrekenen";
}

// What a step on the panel moves on: the stage, the cases sorted, the test.
struct Progress {
  Stage stage;
  std::int32_t inspected;
  bool tested;
  bool operator==(const Progress&) const = default;
};
Progress Of(const Booking& job) { return {job.Stage, job.InspectedCount, job.ConditionTested}; }
}  // namespace

bool ServeReturn(Player& p) {
  const std::optional<Season> s = p.Saved();
  if (!s) return false;
  const Booking* next = s->NextReturn();
  if (next == nullptr) return false;
  const std::int32_t id = next->Id;
  const double minutes =
      next->Stage == Stage::Away ? s->ReturnAppointment(next) - s->WorkMinutes + LateMinutes : LateMinutes;

  ClockHold clock(p);
  // Behind the counter, the count set right at its corner first: until the
  // customer comes the bubble there may say nothing to check the place by.
  p.Anchor(false);
  p.GoTo(Counter(), false);
  p.Frames(1);
  if (!WaitForPrompt(p, clock, ReturnWaits, minutes)) return false;
  p.Key(engine::Key::E);
  if (!PanelUp(p)) return false;

  // Every case takes two steps (the test and the sort), the slip one more.
  const std::optional<Booking> opened = SavedJob(p, id);
  if (!opened || opened->Stage != Stage::Inspection) return false;
  const int steps = 2 * opened->CaseCount() + 2;
  std::optional<Booking> now = opened;
  for (int step = 0; step < steps && now && now->Stage == Stage::Inspection; ++step) {
    const int lit = LitButton(p);
    if (lit < 0) break;
    if (now->ConditionTested) p.Shot("counter-return-tested");
    if (now->AwaitingRefund()) p.Shot("counter-return-slip");
    const Progress before = Of(*now);
    p.TapButton(lit);
    now = SavedJob(p, id);
    if (!now || Of(*now) == before) break;
  }
  const bool done = now && now->Stage == Stage::Returned;
  return CloseToStreet(p) && done;
}

}  // namespace lomberhal::career
