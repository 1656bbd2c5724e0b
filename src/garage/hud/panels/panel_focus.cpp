// The keys on a full-screen panel: the arrow keys move a focus between the
// panel's enabled buttons in reading order, Return presses the focused one
// (the primary button until the focus moved), Escape goes back as "Terug"
// does. The ring shows once a key moved or pressed; a tap hides it again.
#include <algorithm>

#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
constexpr int RingGap = 3, RingWidth = 2;
}  // namespace

void GarageHud::FocusPanel(std::size_t first) {
  if (focus.panel != view.Panel()) focus = {};
  focus.panel = view.Panel();
  focus.first = std::min(first, targets.size());
  focus.end = targets.size();
  focus.clears = clears;
  const Target* at = FocusedTarget();
  if (at == nullptr || !focus.shown) return;
  // The outline keeps the gap all round: its corners follow the button's own.
  const engine::Rect r = at->rect;
  const int radius = glass::SurfaceRadius(r.w, r.h) + RingGap;
  glass->Ring({r.x - RingGap, r.y - RingGap, r.w + 2.0f * RingGap, r.h + 2.0f * RingGap}, radius, RingWidth,
              Gold);
}

// The button the focus names, else the panel's first primary button.
const GarageHud::Target* GarageHud::FocusedTarget() const {
  if (focus.clears != clears || focus.end > targets.size()) return nullptr;
  const auto begin = targets.begin() + static_cast<std::ptrdiff_t>(focus.first);
  const auto end = targets.begin() + static_cast<std::ptrdiff_t>(focus.end);
  if (focus.chosen) {
    const auto it = std::find_if(begin, end, [this](const Target& t) { return t.id == focus.id && t.face == focus.face; });
    if (it != end) return &*it;
  }
  const auto primary = std::find_if(begin, end, [](const Target& t) { return t.primary; });
  return primary != end ? &*primary : nullptr;
}

bool GarageHud::PanelKey(PanelKeyPress key) {
  // Keys speak of the panel as last painted; after a change nothing was seen yet.
  if (focus.clears != clears || focus.end > targets.size() || focus.first >= focus.end) return false;
  if (key == PanelKeyPress::Press) {
    const Target* at = FocusedTarget();
    if (at == nullptr) return false;
    focus.shown = true;
    const Target pressed = *at;
    return Fire(pressed);
  }
  focusOrder.clear();
  for (std::size_t i = focus.first; i < focus.end; ++i) focusOrder.push_back(i);
  std::stable_sort(focusOrder.begin(), focusOrder.end(), [this](std::size_t a, std::size_t b) {
    const engine::Rect& p = targets[a].rect;
    const engine::Rect& q = targets[b].rect;
    return p.y != q.y ? p.y < q.y : p.x < q.x;
  });
  const Target* at = FocusedTarget();
  const auto here = std::find_if(focusOrder.begin(), focusOrder.end(),
                                 [this, at](std::size_t i) { return &targets[i] == at; });
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(focusOrder.size());
  std::ptrdiff_t next = 0;
  if (here == focusOrder.end())
    next = key == PanelKeyPress::Next ? 0 : n - 1;
  else
    next = ((here - focusOrder.begin()) + (key == PanelKeyPress::Next ? 1 : n - 1)) % n;
  const Target& chosen = targets[focusOrder[static_cast<std::size_t>(next)]];
  focus.chosen = true;
  focus.id = chosen.id;
  focus.face = chosen.face;
  focus.shown = true;
  return true;
}

void GarageHud::PanelBack() {
  if (const Target* back = FindControl(Labelled("Terug")); back != nullptr && focus.clears == clears) {
    const Action invoke = back->invoke;
    if (invoke) invoke();
    return;
  }
  cmd.Show(ShiftPanel::Street);
}

}  // namespace lomberhal
