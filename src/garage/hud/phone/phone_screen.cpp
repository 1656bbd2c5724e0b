// The phone as a device on the canvas: centred and scaled to fit (never
// more than 1.11 times its own size), upright on a tall screen and on its
// side on a wide one; its display with the wallpaper, the status bar, the
// navigation bar with the home handle, and the handset's frame over it all.
//
//   placement ....... PlacePhone, MapPhoneTargets
//   the panel ....... PhoneScreen (title bar of an open app)
//   the device ...... Display, Hardware, StatusBar, NavigationBar
#include <algorithm>
#include <cmath>

#include "engine/texture.h"
#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
constexpr engine::Color Dim{0.018f, 0.048f, 0.06f, 0.46f};
constexpr engine::Color PhoneShadow{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color HandleShadow{0.0f, 0.0f, 0.0f, 0.35f};
constexpr engine::Color WallpaperTint{0.88f, 0.9f, 0.93f, 1.0f};
constexpr float MaxPhoneScale = 1.11f;
constexpr float PhoneMargin = 8.0f;
}  // namespace

// ---- Placement --------------------------------------------------------------------------

GarageHud::PhonePlacement GarageHud::PlacePhone() const {
  PhonePlacement at;
  at.wide = w > h;
  at.size = at.wide ? LandscapePhone : PortraitPhone;
  at.scale = std::min({(w - 2 * PhoneMargin) / at.size.x, (h - 2 * PhoneMargin) / at.size.y, MaxPhoneScale});
  at.offset = (glm::vec2(w, h) - at.size * at.scale) / 2.0f;
  return at;
}

// The phone registers its buttons in phone units; a tap arrives in canvas
// units, so every target made since `first` is moved onto the canvas.
void GarageHud::MapPhoneTargets(std::size_t first, const PhonePlacement& at) {
  const auto onCanvas = [&at](const engine::Rect& r) {
    return engine::Rect{at.offset.x + r.x * at.scale, at.offset.y + r.y * at.scale, r.w * at.scale,
                        r.h * at.scale};
  };
  for (std::size_t i = first; i < targets.size(); ++i) targets[i].rect = onCanvas(targets[i].rect);
  homeHandle = onCanvas(homeHandle);
}

// ---- The panel --------------------------------------------------------------------------

void GarageHud::PhoneScreen() {
  Fill(0, 0, w, h, Dim);
  // A damaged value shows the home screen rather than nothing.
  app = ShownApp();
  const PhonePlacement at = PlacePhone();
  phoneWide = at.wide;
  const bool wide = at.wide;
  const float pw0 = at.size.x, ph0 = at.size.y;

  const engine::GuiTransform saved = glass->Transform();
  glass->SetTransform({saved.translate + saved.scale * at.offset, saved.scale * at.scale});
  const std::size_t first = targets.size();

  Round(4, 5, pw0 - 3, ph0 - 2, PhoneShadow, 46);
  Display({0, 0, pw0, ph0}, wide, app == App::Home);
  StatusBar(pw0, wide);
  if (app != App::Home) {
    AppSwitcher(wide, pw0, ph0);
    pw = wide ? 508.0f : 280.0f;
    px = wide ? 245.0f : 31.0f;
    py = wide ? 15.0f : 88.0f;
    AppIcon(CurrentShortcut(), px, py + 22, 32);
    Text(appTitles[static_cast<std::size_t>(app)], px + 43, py + 19, pw - 122, 40, 24, Cream, true,
         engine::Anchor::MiddleLeft);
    Button("Terug", px + pw - 72, py + 22, 72, 35, Act([hud = this] { hud->PhoneBack(); }), true, false, std::nullopt,
           Named(Control::AppBack));
    AppContents();
  } else {
    Home(wide, pw0, ph0);
  }
  NavigationBar(pw0, ph0);
  Hardware({0, 0, pw0, ph0}, wide);

  glass->SetTransform(saved);
  MapPhoneTargets(first, at);
}

// ---- The device -------------------------------------------------------------------------

void GarageHud::Display(engine::Rect device, bool wide, bool showWallpaper) {
  const float a = device.w * (wide ? 0.011f : 0.032f);
  const float b = device.h * (wide ? 0.032f : 0.011f);
  const engine::Rect screen{device.x + a, device.y + b, device.w - 2 * a, device.h - 2 * b};
  const float r = std::min(screen.w, screen.h) * 0.135f;
  // A loaded wallpaper covers the bare display whole: blending both would
  // cost a second screenful on a software renderer for nothing seen.
  const bool covered = showWallpaper && pictures.wallpaper != nullptr && *pictures.wallpaper;
  if (!covered) Round(screen.x, screen.y, screen.w, screen.h, AppScreen, r);
  if (showWallpaper && pictures.wallpaper != nullptr) glass->PictureCover(screen, *pictures.wallpaper, r, WallpaperTint);
}

// The picture is the upright handset; on a wide screen it lies on its side,
// its top edge along the phone's left.
void GarageHud::Hardware(engine::Rect device, bool wide) {
  if (pictures.frame == nullptr) return;
  if (!wide) {
    glass->Picture(device, *pictures.frame, {0, 0, 1, 1});
    return;
  }
  const float cx = device.x + device.w / 2.0f, cy = device.y + device.h / 2.0f;
  glass->PictureTurned({cx - device.h / 2.0f, cy - device.w / 2.0f, device.h, device.w}, *pictures.frame, -90.0f);
}

void GarageHud::StatusBar(float width, bool wide) {
  std::string& label = PhoneLine(0);
  if (app == App::Home) {
    label = "LOMB";
  } else {
    // A damaged clock reads as the morning rather than as nonsense.
    const float minutes = S().WorkMinutes;
    const float shown = std::isfinite(minutes) ? std::clamp(minutes, 0.0f, 600.0f) : 0.0f;
    label = Season::ClockText(static_cast<std::int32_t>(shown));
  }
  const float left = wide ? 52.0f : 33.0f, labelTop = wide ? 23.0f : 20.0f;
  // The clock's mark right beside the clock, as large as the text size set it.
  const float labelEnd = TextRun(label, left, labelTop, 70, 17, 11, Cream, true);
  ClockMark(labelEnd + 5, labelTop + 2.5f, 12);

  const float x = width - (wide ? 64.0f : 57.0f);
  const float top = wide ? 26.0f : 24.0f;
  for (int k = 0; k < 4; ++k) {
    const float fk = static_cast<float>(k);
    Round(x - 22 + 4 * fk, top + 7 - 2 * fk, 2.8f, 3 + 2 * fk, Cream, 1);
  }
  Round(x, top + 1, 18, 10, Cream, 3);
  Round(x + 1.5f, top + 2.5f, 15, 7, Ink, 2);
  Round(x + 3, top + 4, 11, 4, Mint, 1);
  Round(x + 18.5f, top + 4, 2, 4, Cream, 1);
}

void GarageHud::NavigationBar(float width, float height) {
  const float x = width / 2.0f - 41.0f;
  const float y = height - (phoneWide ? 30.0f : 25.0f);
  Round(x - 0.5f, y - 0.5f, 83, 5, HandleShadow, 2.5f);
  Round(x, y, 82, 4, Cream, 2);
  homeHandle = {x - 17, y - (phoneWide ? 3.0f : 14.0f), 116, 29};
  targets.push_back({homeHandle, Act([hud = this] { hud->ActivateHomeHandle(); }), Named(Control::HomeHandle)});
}

}  // namespace lomberhal
