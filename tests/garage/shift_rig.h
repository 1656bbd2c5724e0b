// The shift controller without a window: a fake clock, input fed by hand, a
// screen of any size, preferences in memory and an overlay that records what
// it draws. A rig plays the desktop unless told to play a phone.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/temp_folder.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"
#include "memory_preferences.h"
#include "model/season.h"
#include "recording_drawing.h"
#include "store/garage_slot.h"
#include "store/season_json.h"
#include "updates/game_updates.h"

namespace lomberhal::testing {

struct ShiftRig {
  engine::FakeClock clock;
  engine::Input input;
  engine::Screen screen;
  MemoryPreferences preferences;
  SavePlatform platform;  // Linux: the garage keeps its season in the slot
  RecordingDrawing* drawing = nullptr;
  GameUpdates* updates = nullptr;  // null: the desktop's checker without a plug-in
  engine::AudioMixer* audio = nullptr;  // null: the shift plays no sound
  engine::Scene scene;
  GarageShift* shift = nullptr;
  // Fills the controller's scene fields before it starts (a world to walk in).
  std::function<void(GarageShift&)> furnish;

  explicit ShiftRig(int width = 1280, int height = 800) { screen.SetSize(width, height); }

  // Start-up as the engine would run it, on a desktop or a phone.
  GarageShift& Start(bool phone = false) {
    input.SetScreenHeight(screen.Height());
    shift = scene.Create("Garage")->Add<GarageShift>(preferences);
    if (furnish) furnish(*shift);
    ShiftServices s;
    s.clock = &clock;
    s.input = &input;
    s.screen = &screen;
    s.platform = &platform;
    s.canChooseOrientation = phone;
    s.updates = updates;
    s.audio = audio;
    s.drawing = [this] {
      auto d = std::make_unique<RecordingDrawing>();
      drawing = d.get();
      return d;
    };
    shift->Use(s);
    shift->Start();
    return *shift;
  }

  GarageHud& Hud() const { return *shift->Hud(); }

  // One repaint, with only its drawing kept.
  void Paint() {
    drawing->ops.clear();
    shift->Hud()->Paint();
  }

  // One frame of the controller after the given input; time moves on by a frame.
  void Frame() {
    shift->Frame();
    clock.Advance(1.0 / 45.0);
    input.BeginFrame();
  }

  // A click at a canvas point: the mouse goes down in one frame, up in the next.
  void Click(glm::vec2 canvas) { ClickFromTo(canvas, canvas); }
  void ClickFromTo(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 a = Pixels(from), b = Pixels(to);
    input.MouseMoved(a);
    input.MouseButtonChanged(engine::MouseButton::Left, true, a);
    Frame();
    input.MouseMoved(b);
    input.MouseButtonChanged(engine::MouseButton::Left, false, b);
    Frame();
  }
  void PressKey(engine::Key k) {
    input.KeyChanged(k, true);
    Frame();
    input.KeyChanged(k, false);
    Frame();
  }
  // The window pixel (top-left origin) of a canvas point.
  glm::vec2 Pixels(glm::vec2 canvas) const {
    const GarageHud& hud = *shift->Hud();
    return {hud.Ox() + canvas.x * hud.Scale(), hud.Oy() + canvas.y * hud.Scale()};
  }

  // Leaves the title screen once the checker lets the player in.
  void EnterPlay() {
    shift->EnterGame();
    ASSERT_FALSE(shift->OnTitle());
  }

  // A season stored in the current slot (as an earlier run left it).
  void StoreSlot(std::string_view key, const Season& game) {
    preferences.entries.insert_or_assign(std::string(key), store::SeasonToJson(game));
  }
};

// A season of a later morning, told apart from a new one by its cash.
inline Season SeasonWithCash(std::int32_t cash, std::int32_t day = 3) {
  Season s = Season::New(77);
  s.EnterGarageCareer();
  s.Cash = cash;
  s.Day = day;
  return s;
}

}  // namespace lomberhal::testing
