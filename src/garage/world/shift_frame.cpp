// The controller's frame: the title screen's (lay out, read the pointers,
// Return enters) and play's, in its fixed order. The pointers themselves
// are read in shift_pointers.cpp.
#include <algorithm>

#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"
#include "updates/game_updates.h"

namespace lomberhal {

// ---- Frame --------------------------------------------------------------------------

void GarageShift::Update() { Frame(); }

void GarageShift::Frame() {
  if (!life.Live() || !hud) return;
  const double delta = FrameDelta();
  const engine::Input* in = services.input;
  // The band's loop is made a note a frame, on the title screen above all.
  if (services.audio != nullptr) stage.PrepareBand();
  TakeSaveOutcome();
  // F1 shows the keys of the view shown over it, on the title too.
  if (in && in->KeyWentDown(engine::Key::F1)) hud->ToggleKeyHelp();
  if (OnTitle()) {
    hud->Layout();
    ReadPointers();
    // Escape closes the key help first; on a desktop it then ends the game.
    if (in && in->KeyWentDown(engine::Key::Escape)) {
      if (hud->KeyHelpShown())
        hud->CloseKeyHelp();
      else
        Quit();
    }
    if (in && in->KeyWentDown(engine::Key::Return)) EnterGame();
    return;
  }
  // The neighbour's call comes first: it may start over the quote just drawn.
  UpdateOpeningCall();
  if (in && in->KeyWentDown(engine::Key::Space)) TogglePause();
  if (in && in->KeyWentDown(engine::Key::Tab)) ToggleSpeed();
  // The first frame after entering, a focus or a pause change leaves the
  // clock alone; a long stall counts as one second at most.
  if (life.TakeClockFrame()) TickClock(std::min(delta, 1.0));
  UpdateProduction();
  LightShift();
  // The spot is found before the overlay lays out, so that its prompt and
  // a tap on it speak of the same place.
  FindSpot();
  hud->Layout();
  ReadPointers();
  UpdateMovement();
}

double GarageShift::FrameDelta() {
  return life.NextFrame(RealTime());
}

// After every frame's updates, in play only.
void GarageShift::LateUpdate() {
  if (life.Live() && !OnTitle()) FollowCamera(life.FrameDelta());
}

// The overlay paints on repaints only; taps come through ReadPointers.
void GarageShift::OnGui(engine::GuiEvent& event) {
  if (hud && !life.Closed() && event.type == engine::GuiEventType::Repaint) hud->Paint();
}

}  // namespace lomberhal
