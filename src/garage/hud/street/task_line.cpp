// The street's task line, rule by rule: the first that applies names the
// task and its place, then the trip time, the agenda's most urgent row, the
// unit carried for care and lunch have their say.
#include "garage/hud/street/task_line.h"
#include "garage/hud/shift_view.h"

#include <algorithm>
#include <cmath>

#include "model/season.h"

namespace lomberhal {

namespace {

// An article of the catalogue; a stored index outside it names the first.
const std::string& ItemName(std::int32_t item) {
  return Season::Items[static_cast<std::size_t>(std::clamp(item, 0, 2))];
}

void AppendLower(std::string& out, std::string_view text) {
  for (const char c : text) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The first article of the order with fewer cases loaded than its kit asks;
// -1 when every case is in.
std::int32_t FirstShortItem(const Booking& order) {
  for (std::int32_t item = 0; item < 3; ++item) {
    const std::int32_t loaded = item < static_cast<std::int32_t>(order.Loaded.size()) ? order.Loaded[item] : 0;
    if (loaded < order.KitCount(item)) return item;
  }
  return -1;
}

std::int32_t LoadedCases(const Booking& order) {
  std::int64_t sum = 0;
  for (std::int32_t item = 0; item < 3 && item < static_cast<std::int32_t>(order.Loaded.size()); ++item)
    sum += std::max(0, order.Loaded[item]);
  return static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
}

// While an order is being packed or handed over.
void OrderLine(const ShiftView& view, const Booking& order, TaskLine& out) {
  const Season& s = view.State();
  std::string& t = out.text;
  out.target = guide::Dock;
  if (view.Carry() >= 0) {
    if (order.IsPickup) {
      t += "Breng de cases naar het afhaalvak";
    } else {
      t += "Breng de ";
      AppendLower(t, ItemName(view.Carry()));
      t += " naar het laadvlak";
    }
    return;
  }
  const std::int32_t shortItem = FirstShortItem(order);
  if (order.Stage != Stage::Packed && shortItem >= 0) {
    t += order.Title;
    t += "  ·  ";
    t += std::to_string(LoadedCases(order));
    t += " / ";
    t += std::to_string(order.CaseCount());
    t += " ingeladen";
    out.target = guide::FirstRack + shortItem;
  } else if (order.Stage == Stage::Packed && order.IsPickup) {
    if (s.WorkMinutes < static_cast<float>(order.PickupMinute)) {
      t += "Klant verwacht om ";
      t += Season::ClockText(order.PickupMinute);
    } else {
      t += "Geef de bestelling aan ";
      t += order.Client;
    }
  } else if (order.Stage == Stage::Packed) {
    t += "Vertrek vanaf het laadvlak";
  } else {
    t += "Verzegel de cases";
  }
}

// Nothing on hand: the next return, or what the day still offers.
void IdleLine(const ShiftView& view, TaskLine& out) {
  const Season& s = view.State();
  std::string& t = out.text;
  if (const Booking* r = s.NextReturn()) {
    t += "Retour ";
    t += r->Client;
    t += " · ";
    t += Season::ClockText(s.ReturnAppointment(r));
    out.target = guide::Counter;
    return;
  }
  out.target = guide::None;
  for (const auto& job : s.Jobs) {
    if (!job || job->Stage != Stage::Scheduled) continue;
    t += job->Title;
    t += " · vertrek dag ";
    t += std::to_string(job->WorkDay());
    t += " om ";
    t += Season::ClockText(job->PlannedMinute);
    return;
  }
  const bool vansOut = s.Trips >= s.Vans;
  if (s.Day == Season::LastDay)
    t += "Laatste werkdag · sluiting om 18:00";
  else if (vansOut && s.HasPickupOffer())
    t += "Afhaalboekingen op je telefoon";
  else if (vansOut)
    t += "Bussen onderweg · retour bij dagopening";
  else
    t += "Open Mail of Telefoon voor aanvragen";
}

}  // namespace

TaskLineInputs ReadTaskLineInputs(const ShiftView& view) {
  const Season& s = view.State();
  TaskLineInputs in;
  in.saves = view.SaveCount();
  in.day = s.Day;
  in.minute = std::isfinite(s.WorkMinutes) ? static_cast<std::int32_t>(std::floor(s.WorkMinutes)) : 0;
  in.carry = view.Carry();
  in.jobs = static_cast<std::int32_t>(s.Jobs.size());
  in.hand = s.HandItem;
  in.counter = view.ReturnAtCounter();
  in.finished = s.Finished;
  return in;
}

void ComposeTaskLine(const ShiftView& view, TaskLine& out) {
  const Season& s = view.State();
  std::string& t = out.text;
  t.clear();
  out.target = guide::None;

  const Booking* job = s.ActiveProduction();
  const Booking* order = view.Order();
  const Booking* counter = view.ReturnAtCounter();
  const bool inProgress = job != nullptr && (job->OnSite() || job->Production == ProductionStep::Unloading);

  if (s.Finished) {
    t += "Je seizoen is afgerond";
    out.target = guide::ToolBoard;
  } else if (inProgress) {
    if (s.Staffed(job)) {
      t += Season::RoleNames[static_cast<std::size_t>(std::clamp(static_cast<int>(job->Role()), 0, 2))];
      t += " · ";
    }
    t += view.TaskName(job);
    const std::int32_t item = job->ReturnItem();
    if (job->OnSite())
      out.target = guide::Site;
    else
      out.target = job->ReturnInHand && item >= 0 && item < 3 ? guide::FirstRack + item : guide::Dock;
  } else if (counter != nullptr && view.Carry() < 0) {
    t += counter->Client;
    t += " wacht met een retour";
    out.target = guide::Counter;
  } else if (order != nullptr) {
    OrderLine(view, *order, out);
  } else {
    IdleLine(view, out);
  }

  if (order != nullptr && !order->IsPickup && order->PlannedDay == s.Day) {
    t += " · Rit ";
    t += Season::ClockText(order->PlannedMinute);
  }

  // The most urgent agenda row speaks when it is a fuel code or when
  // nothing else is going on. Only the production under way can need a fuel
  // code, so the agenda (a fresh list each time) is only made when its first
  // row can have its say.
  const bool idle = job == nullptr && order == nullptr && counter == nullptr;
  if (!s.Finished && (idle || s.NeedsFuelCode(job))) {
    const auto agenda = s.Agenda();
    if (!agenda.empty()) {
      const AgendaEntry& first = agenda.front();
      if (first.Action == AgendaAction::Fuel || idle) {
        t.clear();
        t += first.Title;
        t += " · ";
        if (first.Job) t += first.Job->Title;
      }
    }
  }

  if (s.HandItem > 0) {
    const std::string& item = ItemName(s.HandItem - 1);
    t.clear();
    if (s.HandTask != CareKind::None) {
      t += Season::CareName(s.HandTask);
      t += " · ";
      t += item;
    } else {
      t += "Breng de ";
      t += item;
      t += " naar het gereedschapsbord";
    }
    out.target = guide::ToolBoard;
  }

  if (s.Eating()) out.target = guide::None;
}

}  // namespace lomberhal
