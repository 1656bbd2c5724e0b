// The headless driver: runs a scene with SDL's offscreen video driver, the
// software renderer, the dummy audio driver and a fake clock in a window of
// the size asked for (a script may resize it), plays input as a player
// would and takes screenshots. Tests script scenes with it in-process;
// tools/driver runs scripts from files. The benchmarks may ask for a real
// window instead of the offscreen one (realWindow).
//
// The script format (one step a line, "#" starts a comment, coordinates in
// window pixels from the top-left) is the table ScriptHelp() prints, which
// `lomberhal_driver --help` shows: click, tap, finger down/move/up/cancel,
// press, drag, release, move, key, keydown, keyup, wait, frames, focus,
// pause, resume, resize, screenshot, quit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/keys.h"
#include "engine/runtime.h"

namespace lomberhal::engine {

struct HeadlessOptions {
  int width = 1280, height = 800;
  // Frames per second of fake time when the scene asks for no rate.
  int defaultFps = 45;
  AppPaths paths{};  // dataDir empty: a fresh temporary folder, removed at the end
  // The fake clock's UTC wall clock at the start (UtcTicksFromText reads the
  // driver's "--utc"), so that a later run can come back hours later.
  std::int64_t utcStart = kFakeUtcStart;
  // When set, the fake clock's millisecond tick count holds at it for the
  // whole run: every new season, at start-up or after a restart, then comes
  // from this seed (the driver's "--seed"), whatever the script's timing.
  std::optional<std::int32_t> seed = std::nullopt;
  FontLibrary::SystemLookup fontLookup = nullptr;  // null: the system's own fonts
  // As a real window: asleep while away, few frames without the focus (for
  // the tests of that; the driver's runs keep every frame).
  bool sleepWhileAway = false;
  // A real window on the video driver SDL picks itself (under an X display,
  // x11), shown, with the renderer and window set-up the game's own window
  // has: for measuring frames as a player's screen shows them. Off: SDL's
  // offscreen driver, no window shown.
  bool realWindow = false;
};

class Headless {
 public:
  explicit Headless(HeadlessOptions options = {});
  ~Headless();

  Runtime& Engine() { return *runtime_; }
  Scene& GetScene() { return runtime_->GetScene(); }
  FakeClock& GetClock() { return clock_; }
  const std::filesystem::path& DataDir() const { return dataDir_; }

  // Each of these runs the frames it needs; false once the game has quit.
  bool Frames(int n = 1);
  bool Wait(double seconds);
  // Every step below pushes its events and runs one frame (click, tap and
  // key run two: down, then up).
  bool Click(float x, float y);
  bool Tap(float x, float y);
  bool Press(float x, float y, MouseButton b = MouseButton::Left);
  bool Drag(float x, float y);
  bool Release(float x, float y, MouseButton b = MouseButton::Left);
  bool Move(float x, float y);
  // Fingers by id, several at once. As SDL on a phone does, the touch mouse
  // follows the first finger that touches while it follows none. A step for a
  // finger that is not down (FingerDown: that is down already) pushes nothing.
  bool FingerDown(std::int64_t finger, float x, float y);
  bool FingerMove(std::int64_t finger, float x, float y);
  bool FingerUp(std::int64_t finger, float x, float y);
  bool FingerCancel(std::int64_t finger);  // the system takes it back: no release
  bool FingerIsDown(std::int64_t finger) const;
  // The window, and so the screen, takes a new size in pixels (1 to 8192),
  // as when the player drags its edge or turns the device.
  bool Resize(int width, int height);
  bool PressKey(Key k);
  bool KeyDown(Key k);
  bool KeyUp(Key k);
  bool FocusLost();
  bool FocusGained();
  bool Pause();
  bool Resume();
  // The window minimised and brought back (the system's pause as well).
  bool Minimise();
  bool Restore();
  void Quit();  // runs the closing frame: OnQuit and OnDestroy

  // The frame just drawn (every frame is kept).
  const Runtime::Capture& Frame() const { return runtime_->LastFrame(); }
  Rgba8 Pixel(int x, int y) const { return Frame().At(x, y); }
  bool Screenshot(const std::filesystem::path& png) const { return runtime_->SaveLastFrame(png); }

 private:
  void PushMouse(std::uint32_t type, float x, float y, int button, std::uint32_t which);
  void PushKey(std::uint32_t type, Key k);
  void PushWindow(std::uint8_t event);
  void PushFinger(std::uint32_t type, std::int64_t finger, float x, float y);
  struct HeldFinger {
    std::int64_t id;
    glm::vec2 at;
  };
  HeldFinger* FindFinger(std::int64_t finger);

  FakeClock clock_;
  std::filesystem::path dataDir_;
  bool ownDataDir_ = false;
  std::unique_ptr<Runtime> runtime_;
  glm::vec2 pointer_{0.0f};
  bool altHeld_ = false;
  std::int64_t nextFinger_ = 1;          // for taps
  std::vector<HeldFinger> fingers_;       // down now, in the order they touched
  std::optional<std::int64_t> mouseFinger_;  // the finger the touch mouse follows
  std::uint32_t buttonsHeld_ = 0;  // SDL button mask
  int defaultFps_ = 45;
};

// Plays a script (format above) and writes its screenshots into `outDir`.
// Returns the empty text on success, else the first problem with its line.
std::string RunScript(Headless& run, std::string_view script, const std::filesystem::path& outDir);
// The key of a script name ("return", "w", ...), Key::None when unknown.
Key KeyFromName(std::string_view name);
// Every script step with what it does, and the key names, for --help.
std::string ScriptHelp();

}  // namespace lomberhal::engine
