// A garage in play with the phone open on one of the office apps, drawn into
// the recorder in phone units (the content column of the standing phone), so
// that a test reads the lines and buttons an app shows and taps them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "office_builders.h"
#include "shift_rig.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {

struct OfficeRig {
  ShiftRig rig;
  GarageShift* shift = nullptr;

  explicit OfficeRig(const Season& season) {
    rig.StoreSlot(Slot, season);
    shift = &rig.Start();
    rig.EnterPlay();
    // The morning's own requests stay out: the test plays its bookings alone.
    shift->State = season;
    shift->Show(ShiftPanel::Phone);
  }
  GarageHud& Hud() { return rig.Hud(); }
  Season& State() { return shift->State; }
  Booking& Job(std::int32_t id) { return *shift->State.Find(id); }

  // The app as the standing phone shows it: its content column, targets fresh.
  void Draw(App app, std::int32_t opened = 0, RequestView view = RequestView::Brief, bool wide = false) {
    GarageHud& hud = Hud();
    hud.app = app;
    hud.opened = opened;
    hud.requestView = view;
    Redraw(wide);
  }
  // The same app again, keeping its navigation.
  void Redraw(bool wide = false) {
    GarageHud& hud = Hud();
    hud.phoneWide = wide;
    hud.px = wide ? 245.0f : 31.0f;
    hud.py = wide ? 15.0f : 88.0f;
    hud.pw = wide ? 508.0f : 280.0f;
    hud.Clear();
    rig.drawing->ops.clear();
    // The office app's row of the app table: the inbox or the document sheets.
    hud.AppContents();
  }

  bool Shows(std::string_view text) const { return rig.drawing->FindText(text) != nullptr; }
  // A text that starts with `start`, or empty.
  std::string TextStarting(std::string_view start) const {
    for (const HudOp& op : rig.drawing->ops)
      if (op.kind == HudOp::TextOp && op.text.rfind(start, 0) == 0) return op.text;
    return {};
  }
  // The button with this label: drawn at all, and tappable (an enabled
  // button registers its rectangle).
  const HudOp* ButtonLabel(std::string_view label) const { return rig.drawing->FindText(label); }
  bool Enabled(std::string_view label) const {
    const HudOp* op = ButtonLabel(label);
    if (op == nullptr) return false;
    const glm::vec2 centre{op->rect.x + op->rect.w / 2, op->rect.y + op->rect.h / 2};
    for (const GarageHud::Target& t : rig.shift->Hud()->Targets())
      if (t.rect.Contains(centre)) return true;
    return false;
  }
  // Taps the button with this label, as the hit test would: the last
  // target under its centre. False when nothing could be tapped there.
  bool Press(std::string_view label) {
    const HudOp* op = ButtonLabel(label);
    if (op == nullptr) return false;
    const glm::vec2 centre{op->rect.x + op->rect.w / 2, op->rect.y + op->rect.h / 2};
    const auto& targets = Hud().Targets();
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
      if (!it->rect.Contains(centre)) continue;
      const GarageHud::Action invoke = it->invoke;
      invoke();
      return true;
    }
    return false;
  }
};

// A garage season on day 3 with the software licensed for today.
inline Season LicensedSeason() {
  Season s = OfficeSeason(3);
  s.SoftwareOwned = true;
  s.LicenseDay = 3;
  return s;
}

}  // namespace lomberhal::testing
