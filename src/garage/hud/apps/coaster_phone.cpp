// The paper coaster inside a thread: without the software licence the
// player writes the appointment on a beer mat, in quarter hours, and books it.
#include <algorithm>

#include "garage/hud/garage_hud.h"
#include "garage/hud/apps/office_rules.h"

namespace lomberhal {

namespace {
constexpr engine::Color Paper{0.910f, 0.827f, 0.659f, 1.0f};
constexpr engine::Color PaperShadow{0.294f, 0.208f, 0.145f, 1.0f};
constexpr engine::Color PaperInk{0.169f, 0.263f, 0.290f, 1.0f};
// The rule's alpha of 0.35 lets the paper show through the line; the other three colours are
// opaque.
constexpr engine::Color PaperRule{0.36f, 0.29f, 0.18f, 0.35f};
}  // namespace

// Drawn anew from slotOffset, which the planner sheet uses too: the two step buttons only change
// that number, and the next draw works out the limits, the reason and the summary again.
void GarageHud::Coaster(Booking& job) {
  const Season& s = view.State();
  const std::int32_t first = s.FirstSlotForOffer(&job);
  // Only the lower limit is applied here: an offset of 0 with a first slot of 540 becomes 540. An
  // offset past the last slot is left as it is and reported further down.
  slotOffset = std::max(slotOffset, first);
  const std::int32_t last = job.LastSlot();
  const float t = py + 126;

  Round(px + 2, t + 3, pw - 4, 131, PaperShadow, 18);
  Round(px, t, pw, 131, Paper, 18);
  std::string& day = OfficeLine(6);
  day += "BIERVILTJE  /  DAG ";
  office::AppendNumber(day, job.WorkDay());
  Text(day, px + 14, t + 7, pw - 28, 22, 12, PaperInk, true, engine::Anchor::MiddleLeft);
  std::string& who = OfficeLine(7);
  who += job.Client;
  who += "  \u00b7  ";
  who += Season::Money(job.Fee);
  Text(who, px + 14, t + 30, pw - 28, 35, 15, PaperInk, true, engine::Anchor::MiddleLeft);
  Fill(px + 14, t + 65, pw - 28, 1, PaperRule);

  // A step may land before the first slot, and the next draw lifts it back: with a first slot of
  // 545, 550 goes to 535 and is then shown as 545.
  Button("\u221215", px + 10, t + 79, 55, 37, Act([this] { slotOffset -= 15; }), first < slotOffset, false);
  std::string& slot = OfficeLine(8);
  slot += job.IsPickup ? "Afhalen " : "Vertrek ";
  slot += Season::ClockText(slotOffset);
  Text(slot, px + 70, t + 72, pw - 140, 49, 15, PaperInk, true, engine::Anchor::MiddleCenter);
  // Summed in 64 bits so that the extra 15 cannot overflow. With a last slot of 600 the button
  // works at 585 and is off at 586.
  Button("+15", px + pw - 65, t + 79, 55, 37, Act([this] { slotOffset += 15; }),
         std::int64_t{last} >= std::int64_t{slotOffset} + 15, false);

  // A reason from CachedBlock goes before the lack of time, so the player reads one problem at a
  // time. The time check also catches a first slot that already lies past the last one.
  std::string_view problem = CachedBlock(job, true);
  if (problem.empty() && last < slotOffset) problem = "Er past vandaag geen tijdslot meer.";
  if (problem.empty()) {
    std::string& summary = OfficeLine(9);
    office::ScheduleSummary(s, job, slotOffset, summary);
    if (!job.IsPickup) {
      // The trip with the vehicle chosen now: six a vehicle class, two a kilometre.
      const std::int64_t trip = std::int64_t{std::clamp(s.SelectedVehicle, 0, 4)} * 6 + std::int64_t{job.Distance} * 2 + 18;
      summary += " \u00b7 rit ";
      // Vehicle class 2 over 40 kilometres gives 12 + 80 + 18 = 110. The sum is kept in 64 bits
      // and clamped before it is narrowed, so an extreme distance cannot wrap round.
      summary += Season::Money(static_cast<std::int32_t>(std::clamp<std::int64_t>(trip, -2147483647, 2147483647)));
    }
    Copy(summary, 265, 45);
  } else {
    Copy(problem, 265, 45);
  }
  // The tap books the minute that was on the button when it was drawn, and looks the booking up by
  // its number instead of holding on to the reference.
  const std::int32_t id = job.Id, minute = slotOffset;
  Act("Boek op bierviltje", 318, Act([this, id, minute] { cmd.Book(cmd.Edit().Find(id), minute, true); }),
      problem.empty(), true);
}

}  // namespace lomberhal
