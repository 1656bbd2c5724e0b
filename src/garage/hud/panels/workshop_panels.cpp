// The tool board's two screens: the repair list with the day's care count
// and the neighbour's cable work, and the care screen for a unit taken from
// the shelf.
//
//   actions ....... RepairItem, StartCareTask, TakeCableWork
//   screens ....... RepairBench, WorkshopCare
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
constexpr engine::Anchor Left = engine::Anchor::MiddleLeft;

// Repair decides whether the repair goes through; on a refusal nothing is saved and no message
// appears.
void RepairItem(ShiftCommands* s, int item) {
  if (!s->Edit().Repair(item)) return;
  s->Save();
  s->Tell(Season::Items[static_cast<std::size_t>(item)] + " gerepareerd en weer verhuurbaar.");
}

// Saves only when the task really started, as TakeCableWork does for its own job.
void StartCareTask(ShiftCommands* s, CareKind kind) {
  if (s->Edit().StartCare(kind)) s->Save();
}

void TakeCableWork(ShiftCommands* s) {
  if (s->Edit().DoCableWork()) s->Save();
}

// A stored list entry, 0 where a damaged list is short.
std::int32_t At(const std::vector<std::int32_t>& v, std::size_t i) { return i < v.size() ? v[i] : 0; }
}  // namespace

std::string& GarageHud::CounterLine(std::size_t i) {
  std::string& line = texts.counter[i];
  line.clear();
  return line;
}

void GarageHud::RepairBench(float l, float y, float width, float bottom) {
  const Season& s = view.State();
  // Crew hours left today; a damaged record with more hours worked than allowed has none.
  const std::int64_t hours = std::max<std::int64_t>(0, std::int64_t{s.CrewLimit} - s.Crew);
  // Summed in 64 bits, so three large stored counts cannot overflow.
  std::int64_t broken = 0;
  for (std::size_t i = 0; i < 3; ++i) broken += At(s.Broken, i);

  std::string& head = CounterLine(0);
  if (broken > 0) {
    head += std::to_string(broken);
    head += " te repareren · elk herstel kost 1 ploeguur";
  } else {
    head += "Pak een artikel uit het rek voor onderhoud of schoonmaak.";
  }
  FitText(head, l + 4, y + 59, width - 8, 32, 15, Mint, true, Left);

  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Rows are 64 high at a pitch of 72, which leaves 8 between them: they start at y + 97, y +
    // 169 and y + 241.
    const float r = y + 97 + 72.0f * static_cast<float>(i);
    Surface(l, r, width, 64, Finish::Inset);
    Gear(i, l + 6, r + 9, 46);
    // The text starts at 61 and ends at width - 145, 6 short of the repair button that starts at
    // width - 139. Changing the button's width means changing this 206 too.
    FitText(Season::Items[k], l + 61, r + 5, width - 206, 25, 16, Cream, true, Left);
    std::string& count = CounterLine(1);
    count += std::to_string(At(s.Broken, k));
    count += " defect  ·  ";
    count += std::to_string(s.Free(i));
    count += " vrij";
    FitText(count, l + 61, r + 30, width - 206, 26, 13, Mint, false, Left);
    const std::int32_t price = Season::RepairPrices[k];
    // Needs a broken piece, a free crew hour, enough cash and a season still running; cash equal
    // to the price is enough. This only sets how the button looks and responds, since RepairItem
    // still goes by Repair's own answer at the tap.
    const bool can = At(s.Broken, k) >= 1 && hours > 0 && s.Cash >= price && !s.Finished;
    std::string& label = CounterLine(2);
    label += "Herstel ";
    label += Season::Money(price);
    Button(label, l + width - 139, r + 11, 132, 41, Act([shift = &cmd, i] { RepairItem(shift, i); }), can, can,
           Glyph::Tool);
  }

  // The neighbour's job and the day's tally share the same place at the bottom, so the return
  // keeps the tally from being drawn over the button.
  if (s.CanDoCableWork()) {
    Button("Test 2 haspels voor de buurman · 20 min · +€ 75", l, bottom, width, 39,
           Act([shift = &cmd] { TakeCableWork(shift); }), true, true);
    return;
  }
  std::int64_t cleaned = 0, serviced = 0;
  // The first three entries of CareDone count cleaning per article and the next three maintenance:
  // {1, 0, 2, 0, 1, 0} reads as 3 cleaned and 1 serviced.
  for (std::size_t i = 0; i < 3; ++i) cleaned += At(s.CareDone, i);
  for (std::size_t i = 3; i < 6; ++i) serviced += At(s.CareDone, i);
  std::string& day = CounterLine(3);
  day += "Vandaag ";
  day += std::to_string(cleaned);
  day += " schoongemaakt · ";
  day += std::to_string(serviced);
  day += " onderhouden   /   ";
  day += std::to_string(hours);
  day += " ploeguren vrij";
  FitText(day, l + 4, bottom, width - 8, 36, 14, Gold, true, Left);
}

void GarageHud::WorkshopCare(float l, float y, float width, float bottom) {
  const Season& s = view.State();
  const std::int32_t item = view.HandKind();
  // A negative kind means no unit in hand; leaving here also keeps it from being used as an index
  // into Items.
  if (item < 0) return;
  Gear(item, l + 5, y + 68, 58);
  FitText(Season::Items[static_cast<std::size_t>(item)], l + 75, y + 73, width - 82, 38, 22, Cream, true, Left);

  if (s.HandTask != CareKind::None) {
    // HandMinutes counts up towards this duration. At 12.5 of 20 minutes the text says 8 left, as
    // 7.5 is rounded up, and the bar is filled for 0.625. A task past its duration shows 0 left
    // and a full bar.
    const auto d = static_cast<double>(Season::CareDuration(s.HandTask));
    std::string& left = CounterLine(0);
    left += Season::CareName(s.HandTask);
    left += " · nog ";
    left += std::to_string(static_cast<std::int64_t>(std::max(0.0, std::ceil(d - s.HandMinutes))));
    left += " spelminuten";
    FitText(left, l + 7, y + 139, width - 14, 46, 16, Mint, true, Left);
    Round(l + 6, y + 211, width - 12, 10, Ink, 5);
    const float done = static_cast<float>(std::clamp(s.HandMinutes / d, 0.0, 1.0));
    // At least 3 wide, so a task that has just begun already shows a start of the bar.
    Round(l + 6, y + 211, std::max(3.0f, (width - 12) * done), 10, Gold, 5);
    FitText("Na afloop ligt het artikel weer in het rek.", l + 7, bottom - 40, width - 14, 38, 14, Cream, false,
            Left);
    return;
  }
  FitText("Je hebt dit artikel uit het rek gehaald. Beide werkzaamheden kosten alleen tijd.", l + 7, y + 135,
          width - 14, 54, 15, Mint, false, Left);
  // Care runs on game time, so neither task can be started while the clock is paused. These
  // buttons are reached only when no task is under way.
  const bool running = !s.ClockPaused;
  Button("Schoonmaken · 10 min", l, y + 201, width, 43,
         Act([shift = &cmd] { StartCareTask(shift, CareKind::Cleaning); }), running, true, Glyph::Tool);
  Button("Onderhoud · 20 min", l, y + 256, width, 43,
         Act([shift = &cmd] { StartCareTask(shift, CareKind::Maintenance); }), running, false, Glyph::Tool);
}

}  // namespace lomberhal
