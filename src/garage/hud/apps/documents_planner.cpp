// The planner sheet: the appointment of one booking chosen in quarter hours
// between its first possible slot and its last, with what that departure or
// pickup means, then confirmed or moved.
#include <algorithm>

#include "garage/hud/garage_hud.h"
#include "garage/hud/apps/office_rules.h"

namespace lomberhal {

namespace {
// Appointments lie on quarter hours: a stored odd minute is read as the next one.
int QuarterHour(std::int64_t minute) {
  // Adding 14 before the whole division rounds up: 541 becomes 555 / 15 * 15 = 555, while 540
  // gives 554 / 15 = 36 and stays 540. The 64-bit parameter keeps the addition from overflowing,
  // and the clamp keeps the result within the day.
  return static_cast<int>(std::clamp<std::int64_t>((minute + 14) / 15 * 15, 0, Season::DayMinutes));
}
}  // namespace

void GarageHud::PlannerSheet(Booking& job) {
  const Season& s = view.State();
  std::string& caption = OfficeLine(0);
  caption += job.Client;
  caption += "   /   ";
  office::Status(job, caption);
  Caption(caption, 64);

  Surface(px, py + 91, pw, 94, Finish::Inset);
  Text(job.Title, px + 12, py + 94, pw - 24, 28, 19, Gold, true, engine::Anchor::MiddleLeft);
  std::string& kit = OfficeLine(1);
  office::Kit(job, kit);
  Text(kit, px + 12, py + 124, pw - 24, 23, 14, Cream, false, engine::Anchor::MiddleLeft);
  std::string& where = OfficeLine(2);
  if (job.IsPickup) {
    where += "Balie \u00b7 ";
    where += office::VehicleName(job.Vehicle);
    where += " \u00b7 ";
    where += job.DurationText();
  } else {
    where += job.Place;
    where += " \u00b7 soundcheck ";
    where += Season::ClockText(job.RequestedMinute());
  }
  Text(where, px + 12, py + 150, pw - 24, 24, 13, Mint, false, engine::Anchor::MiddleLeft);

  const Stage st = office::KnownStage(job.Stage);
  // The stage decides the sheet: an offer is booked for the first time, an accepted job can be
  // moved, and for the remaining stages the stored appointment is shown without buttons.
  const bool offer = st == Stage::Offer;
  std::int32_t first = 0;
  if (offer) {
    first = s.FirstSlotForOffer(&job);
  } else if (st == Stage::Booked || st == Stage::Packed || st == Stage::Scheduled) {
    first = s.FirstSlot(&job);
  } else {
    std::string& done = OfficeLine(3);
    done += "Afspraak dag ";
    office::AppendNumber(done, job.PlannedDay);
    done += " om ";
    done += Season::ClockText(job.PlannedMinute);
    done += '.';
    Copy(done, 203, 44);
    return;
  }
  // Zero means no slot chosen yet, so the sheet opens on the stored appointment unless its day has
  // passed; a stored 610 opens as 615. This must come before the lower limit is applied, which
  // could turn the zero into the first slot and hide the stored time.
  if (slotOffset == 0 && job.PlannedDay >= s.Day) slotOffset = QuarterHour(job.PlannedMinute);
  slotOffset = std::max(first, slotOffset);
  const std::int32_t m = slotOffset;

  std::string_view problem;
  if (offer) problem = CachedBlock(job, true);
  // The offset has no upper limit above, so a slot past the last one ends here as a message and
  // turns the confirm button off.
  if (problem.empty() && job.LastSlot() < m) problem = "Geen passend tijdslot meer voor deze aanvraag.";
  const bool clear = problem.empty();
  // Declared outside the condition because the text below is a view into it. The summary is
  // written only when nothing stands in the way.
  std::string& summary = OfficeLine(4);
  if (clear) office::ScheduleSummary(s, job, m, summary);
  Text(clear ? std::string_view(summary) : problem, px + 4, py + 188, pw - 8, 37, 13, Mint, true,
       engine::Anchor::MiddleLeft);

  // Off at the first slot. From less than a quarter hour above it the step goes below, and the
  // next draw raises it again.
  Button("\u221215", px, py + 227, 52, 34, Act([this] { slotOffset -= 15; }), first < m, false);
  std::string& slot = OfficeLine(5);
  slot += job.IsPickup ? "Afhalen " : "Vertrek ";
  slot += Season::ClockText(m);
  Text(slot, px + 55, py + 227, pw - 110, 34, 17, Cream, true, engine::Anchor::MiddleCenter);
  Button("+15", px + pw - 52, py + 227, 52, 34, Act([this] { slotOffset += 15; }),
         std::int64_t{job.LastSlot()} >= std::int64_t{m} + 15, false);

  // The taps keep the booking's number and the minute shown, and look the booking up when they
  // run. An offer goes through Book, an accepted job through Plan, which also needs CanPlan to
  // agree because CachedBlock was asked for offers only.
  const std::int32_t id = job.Id;
  if (offer)
    Act("Boeking bevestigen", 270, Act([this, id, m] { cmd.Book(cmd.Edit().Find(id), m, false); }), clear, true);
  else
    Act("Tijdslot wijzigen", 270, Act([this, id, m] { Change(cmd.Edit().Plan(cmd.Edit().Find(id), m)); }),
        clear && s.CanPlan(&job, m), true);
}

}  // namespace lomberhal
