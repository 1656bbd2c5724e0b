// The title screen, shown from start-up until the update checker lets the
// player in: the workshop picture beside the title card on a wide screen,
// above it on a tall one; the checker's status line, its progress bar and
// its extra button; "Spelen" enters the game.
#include <algorithm>

#include "engine/screen.h"
#include "engine/texture.h"
#include "engine/version.h"
#include "garage/hud/garage_hud.h"
#include "updates/game_updates.h"

namespace lomberhal {

namespace {
constexpr engine::Color Paper{0.9254902f, 0.9098039f, 0.87058824f, 1.0f};
constexpr engine::Color CardShadow{0.12156863f, 0.17254902f, 0.15686275f, 0.20784314f};
constexpr float CardHeight = 251.0f;
}  // namespace

void GarageHud::TitleScreen() {
  const GameUpdates* updates = view.Updates();
  if (updates == nullptr) return;
  const double now = Now();

  // The paper reaches beyond the safe area, to the screen's edges.
  const engine::Screen& screen = view.Screen();
  Fill(-ox / scale, -oy / scale, static_cast<float>(screen.Width()) / scale,
       static_cast<float>(screen.Height()) / scale, Paper);

  float pw, iw, ih, x, y, ix, iy;
  if (w > 1.14f * h) {
    pw = std::clamp(0.4f * w, 252.0f, 386.0f);
    iw = std::min(w - pw - 24.0f, 1.5f * h);
    ih = iw / 1.5f;
    x = (w - iw - pw - 10.0f) / 2.0f;
    y = (h - CardHeight) / 2.0f;
    ix = x + pw + 10.0f;
    iy = (h - ih) / 2.0f;
  } else {
    iw = std::min(w - 12.0f, 1.5f * (h - CardHeight - 34.0f));
    ih = iw / 1.5f;
    y = ih + (h - ih - CardHeight - 8.0f) / 2.0f + 8.0f;
    pw = std::min(w - 28.0f, 416.0f);
    x = (w - pw) / 2.0f;
    ix = (w - iw) / 2.0f;
    iy = y - ih - 8.0f;
  }

  if (!pictures.titleLooked) {
    pictures.titleLooked = true;
    pictures.titleWorkshop = glass->FindPicture("TitleWorkshop");
  }
  if (pictures.titleWorkshop != nullptr && *pictures.titleWorkshop && iw > 0.0f && ih > 0.0f)
    glass->PictureFit({ix, iy, iw, ih}, *pictures.titleWorkshop);

  Round(x, y + 4, pw, CardHeight, CardShadow, 22);
  Round(x, y, pw, CardHeight, Ink, 22);
  Surface(x, y, pw, CardHeight, Finish::Panel);

  const float left = x + 22.0f, tw = pw - 44.0f;
  Round(left, y + 22, 36, 4, Gold, 2);
  Text("Tourbrix", left, y + 31, tw, 45, 32, Cream, true, engine::Anchor::MiddleLeft);
  Text("Zorvan", left, y + 72, tw, 49, 43, Gold, true, engine::Anchor::MiddleLeft);
  // A save problem (a second copy, no data folder) outranks the checker's
  // line, made small enough for the line's height.
  if (view.SaveWarning().empty())
    Text(updates->StatusText(), left, y + 129, tw, 36, 13, Cream, false, engine::Anchor::MiddleLeft);
  else
    FitText(view.SaveWarning(), left, y + 129, tw, 36, 13, Cream, false, engine::Anchor::MiddleLeft);

  const double progress = updates->Progress();
  if (progress >= 0.0) {
    const engine::Color track{Mint.r * 0.52f, Mint.g * 0.52f, Mint.b * 0.52f, Mint.a * 0.52f};
    Round(left, y + 170, tw, 3, track, 2);
    // The bar never runs past its track, whatever the checker reports.
    const float filled = tw * static_cast<float>(std::min(progress, 1.0));
    Round(left, y + 170, std::max(3.0f, filled), 3, Gold, 2);
  }

  ShiftCommands* shift = &cmd;
  const auto extra = updates->ExtraAction();
  // A desktop window can end the game here; "Spelen" stays the last button drawn.
  const float quitWidth = view.CanQuit() ? 92.0f : 0.0f;
  const float row = quitWidth > 0 ? tw - quitWidth - 7.0f : tw;
  const float playWidth = extra ? (row - 7.0f) * 0.53f : row;
  if (extra) {
    Button(*extra, left + playWidth + 7.0f, y + 182, row - playWidth - 7.0f, 39,
           Act([shift] { shift->TakeUpdateAction(); }), true, true);
  }
  if (quitWidth > 0)
    Button("Stoppen", left + row + 7.0f, y + 182, quitWidth, 39, Act([shift] { shift->Quit(); }), true, false);
  Button(updates->PlayLabel(now), left, y + 182, playWidth, 39, Act([shift] { shift->EnterGame(); }),
         updates->CanEnter(now), !extra);

  if (texts.version.empty()) texts.version = "Versie " + std::string(engine::VersionText());
  Text(texts.version, left, y + 224, tw, 20, 11, Mint, false, engine::Anchor::MiddleLeft);
}

}  // namespace lomberhal
