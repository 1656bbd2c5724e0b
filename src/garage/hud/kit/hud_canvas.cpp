// The overlay's canvas, its paint pass and its tap targets.
//
//   construction ... GarageHud, Dispose
//   canvas ......... Layout, Point
//   paint pass ..... Paint (a dry pass at a larger text size, then the screen shown)
//   taps ........... Clear, HasButton, Tap
#include <algorithm>
#include <cmath>

#include "engine/screen.h"
#include "engine/texture.h"
#include "garage/hud/garage_hud.h"
#include "garage/hud/kit/dry_drawing.h"
#include "updates/game_updates.h"

namespace lomberhal {

// ---- Construction ---------------------------------------------------------------------

GarageHud::GarageHud(const ShiftView& shift, ShiftCommands& commands, std::unique_ptr<HudDrawing> drawing)
    : view(shift), cmd(commands), font(shift.InterfaceFont()), glass(std::move(drawing)),
      dry(std::make_unique<DryDrawing>(*glass)) {
  pictures.wallpaper = glass->FindPicture("BackstageWallpaper");
  pictures.frame = glass->FindPicture("HandsetFrame");
  pictures.gear = glass->FindPicture("InspectionGear");
  // Room for a full screen of buttons, so that painting never grows the list.
  targets.reserve(64);
  focusOrder.reserve(64);
  keyRows.resize(help::AllKeys().size());
  Layout();
}

GarageHud::~GarageHud() { Dispose(); }

void GarageHud::Dispose() {
  if (disposed) return;
  disposed = true;
  glass->Dispose();
}

double GarageHud::Now() const { return view.RealTime(); }

// ---- Canvas -------------------------------------------------------------------------

namespace {
// The short side every screen is laid out for.
constexpr float PlainShortSide = 400.0f;
// The street's cards on a wide screen keep their texts inside down to this
// many units. The full-screen panels, the title and the standing street
// need the whole plain side, and the phone fits itself to the screen
// whatever the canvas, so a larger canvas would only shrink it.
constexpr float WideStreetShortSide = 320.0f;
}  // namespace

void GarageHud::Layout() {
  const engine::Screen& screen = view.Screen();
  const float sw = static_cast<float>(screen.Width());
  const float sh = static_cast<float>(screen.Height());
  engine::Rect safe = screen.SafeArea();
  if (!(safe.w >= 1.0f && safe.h >= 1.0f)) safe = {0.0f, 0.0f, sw, sh};

  // A larger text size enlarges the whole canvas, but only as far as the
  // screen shown still fits in it; the type grows by the rest.
  const float shortSide = std::min(safe.h, safe.w);
  const float base = shortSide / PlainShortSide;
  const bool roomy = !view.OnTitle() && view.Panel() == ShiftPanel::Street && safe.w > safe.h;
  const float zoom = static_cast<float>(std::clamp(view.Settings().TextSize, 100, 150)) / 100.0f;
  const float limit = roomy ? shortSide / WideStreetShortSide : base;
  const float s = std::max(std::min(base * zoom, std::max(base, limit)), 0.25f);
  const float nw = safe.w / s, nh = safe.h / s;
  const float nox = safe.x, noy = sh - (safe.y + safe.h);
  // What the canvas could not take of the text size, the type takes.
  typeGrowth = TypeGrowth(view.Settings().TextSize, s / base);
  if (laidOut && s == scale && nw == w && nh == h && nox == ox && noy == oy) return;
  // A turned or resized screen moves every button: what a finger pressed
  // before no longer lies under it.
  cmd.CancelPointers();
  Clear();
  scale = s;
  w = nw;
  h = nh;
  ox = nox;
  oy = noy;
  laidOut = true;
}

glm::vec2 GarageHud::Point(glm::vec2 screen) const {
  const float sh = static_cast<float>(view.Screen().Height());
  return {(screen.x - ox) / scale, (sh - screen.y - oy) / scale};
}

// ---- Paint pass -----------------------------------------------------------------------

void GarageHud::Paint() {
  if (disposed) return;
  Layout();
  // At a larger text size a dry pass first learns the size each kind of
  // text can take, so that the rows of a list grow alike.
  if (typeGrowth > 1.0f) {
    BeginTextRoles();
    std::swap(glass, dry);
    Clear();
    PaintScreens();
    std::swap(glass, dry);
    sizingRoles = false;
  }
  Clear();
  guideMarker.reset();
  PaintScreens();
}

void GarageHud::PaintScreens() {
  const engine::GuiTransform saved = glass->Transform();
  glass->SetTransform({glm::vec2(ox, oy), glm::vec2(scale, scale)});

  if (view.OnTitle()) {
    TitleScreen();
  } else {
    // Play: the driving view, the phone, a panel or the street HUD comes
    // first, each with the world, then the notice banner over it, then the
    // opening call over everything.
    const Booking* active = view.State().ActiveProduction();
    // Off the panels the keys' focus is forgotten: a panel opens on its primary.
    if (view.Panel() == ShiftPanel::Street || view.Panel() == ShiftPanel::Phone) focus = {};
    if (view.Panel() == ShiftPanel::Street && active != nullptr && active->Driving())
      Driving(*active);
    else if (view.Panel() == ShiftPanel::Street)
      Street();
    else if (view.Panel() == ShiftPanel::Phone)
      PhoneScreen();
    else {
      const std::size_t first = targets.size();
      Panel();
      FocusPanel(first);
    }
    NoticeBanner();
    if (view.ReportDay() != 0) DayReport();
    if (view.State().OpeningCallRinging) IncomingOpeningCall();
  }
  KeyHelp();
  glass->SetTransform(saved);
}

// ---- Taps -------------------------------------------------------------------------------

void GarageHud::Clear() {
  targets.clear();
  ++clears;
}

const GarageHud::Target* GarageHud::FindControl(ControlId id) const {
  const auto it =
      std::find_if(targets.rbegin(), targets.rend(), [id](const Target& t) { return t.id == id; });
  return it == targets.rend() ? nullptr : &*it;
}

bool GarageHud::HasButton(glm::vec2 p) const {
  return std::any_of(targets.rbegin(), targets.rend(), [p](const Target& t) { return t.rect.Contains(p); });
}

bool GarageHud::Tap(glm::vec2 start, glm::vec2 end) {
  focus.shown = false;  // the pointer's turn: the keys' ring steps aside
  for (auto it = targets.rbegin(); it != targets.rend(); ++it)
    if (it->rect.Contains(start) && it->rect.Contains(end)) return Fire(*it);
  return false;
}

// A second tap right after one that acted would land on what appeared under
// the finger, which the player never saw: only the same control on an
// unchanged screen (a stepper pressed again) may follow that quickly.
bool GarageHud::Fire(const Target& target) {
  const double now = Now();
  if (now < tapGuard.until) {
    const bool same = !tapGuard.changedScreen && target.rect == tapGuard.rect && target.id == tapGuard.id &&
                      target.face == tapGuard.face;
    if (!same) return false;
  }
  // The action may clear the list: keep a copy, not the entry.
  const TapGuard pressed{now + DoubleTapGuard, target.rect, target.id, target.face, false};
  const Action invoke = target.invoke;
  const std::uint64_t before = clears;
  if (invoke) invoke();
  // The ringing call's card holds every tap beside its buttons and does
  // nothing with them: such a tap holds nothing back.
  if (target.id == Named(Control::CallCard)) return true;
  tapGuard = pressed;
  tapGuard.changedScreen = clears != before;
  return true;
}

}  // namespace lomberhal
