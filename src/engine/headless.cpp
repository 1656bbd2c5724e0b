// The headless driver: a runtime on the offscreen video driver, the software
// renderer, the dummy audio driver and a fake clock, played by pushing the
// events a player's mouse, finger and keyboard would make.
#include "engine/headless.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <system_error>

#include "engine/sdl_translate.h"

namespace lomberhal::engine {

namespace {

// Makes a folder that did not exist before, or returns an empty path when it cannot. The newness
// matters, because the destructor deletes the whole folder with everything in it.
std::filesystem::path MakeTempDir() {
#ifdef _WIN32
  // No mkdtemp here: a random name, taken only when the folder is new.
  std::random_device random;
  std::error_code ec;
  for (int tries = 0; tries < 100; ++tries) {
    const auto dir =
        std::filesystem::temp_directory_path(ec) / ("lomberhal-headless-" + std::to_string(random()));
    // create_directory returns false, without an error, when the folder is there already, so a
    // taken name leads to another try instead of sharing somebody's files.
    if (std::filesystem::create_directory(dir, ec)) return dir;
  }
  return {};
#else
  std::string pattern = (std::filesystem::temp_directory_path() / "lomberhal-headless-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's in place, so pattern holds the real path
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
#endif
}

// SDL_BUTTON(n) is the bit 1 << (n - 1): left (1) gives 1, middle (2) gives 2, right (3) gives 4.
Uint32 MaskOf(int button) { return SDL_BUTTON(button); }

int SdlButton(MouseButton b) {
  switch (b) {
    case MouseButton::Right:
      return SDL_BUTTON_RIGHT;
    case MouseButton::Middle:
      return SDL_BUTTON_MIDDLE;
    default:
      return SDL_BUTTON_LEFT;
  }
}

}  // namespace

Headless::Headless(HeadlessOptions options) : clock_(options.utcStart) {
  // The tick count is held before the runtime is built, so that start-up already sees the seed.
  if (options.seed) clock_.HoldTickCount(*options.seed);
  // Set outright: newer SDL builds no longer fall back to these by themselves.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The drivers have to be chosen before the Runtime below is made, since SDL looks at them when
  // its subsystems start.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (!options.realWindow) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The window's pixels stay in memory: no GL context behind the software renderer.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  }
  AppPaths paths = options.paths;
  if (paths.dataDir.empty()) {
    paths.dataDir = MakeTempDir();
    // Only a folder made here is ours to delete; one the caller named stays after the run.
    ownDataDir_ = !paths.dataDir.empty();
  }
  if (paths.assetsDir.empty()) paths.assetsDir = AppPaths::DefaultAssetsDir();
  dataDir_ = paths.dataDir;
  RuntimeOptions ro;
  ro.title = "Lomberhal (headless)";
  ro.width = options.width;
  ro.height = options.height;
  ro.minWidth = ro.minHeight = 1;
  ro.resizable = false;
  ro.hidden = !options.realWindow;
  ro.softwareRenderer = true;
  ro.paths = paths;
  // The runtime keeps to this clock by pointer; clock_ is declared before runtime_ and so outlives
  // it.
  ro.clock = &clock_;
  ro.fontLookup = options.fontLookup;
  ro.sleepWhileAway = options.sleepWhileAway;
  runtime_ = std::make_unique<Runtime>(ro);
  runtime_->CaptureFrames(true);
  // Zero or a negative rate falls back to 45, which keeps the division in Frames finite.
  defaultFps_ = options.defaultFps > 0 ? options.defaultFps : 45;
}

Headless::~Headless() {
  // The runtime closes while its data folder still exists; only then is the folder removed. The
  // error code keeps a failed removal from throwing out of the destructor.
  runtime_.reset();
  if (ownDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

bool Headless::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    // Kept to tell whether the frame moved the fake clock itself. If it did not, one default frame
    // is added, 1/45 s at 45 a second; with a clock standing still, Wait would never end.
    const double before = clock_.RealSeconds();
    if (!runtime_->RunFrame()) return false;
    // A scene that sets no frame rate still needs time to pass.
    if (clock_.RealSeconds() <= before) clock_.Advance(1.0 / defaultFps_);
  }
  return true;
}

bool Headless::Wait(double seconds) {
  // The small allowance absorbs rounding in the summed frame times: nine frames of 1/45 s may add
  // up to a hair under 0.2, and Wait(0.2) would then run a tenth. Zero or negative seconds run no
  // frame and return true.
  const double until = clock_.RealSeconds() + seconds - 1e-9;
  while (clock_.RealSeconds() < until)
    if (!Frames(1)) return false;
  return true;
}

// Motion events take the held buttons from buttonsHeld_ and their relative movement from pointer_,
// so callers set the mask first and pointer_ changes only after the event is filled. The button
// argument counts for button events alone.
void Headless::PushMouse(std::uint32_t type, float x, float y, int button, std::uint32_t which) {
  SDL_Event e{};
  e.type = type;
  const Uint32 window = SDL_GetWindowID(runtime_->Window());
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = window;
    e.motion.which = which;
    e.motion.state = buttonsHeld_;
    e.motion.x = static_cast<Sint32>(x);
    e.motion.y = static_cast<Sint32>(y);
    e.motion.xrel = static_cast<Sint32>(x - pointer_.x);
    e.motion.yrel = static_cast<Sint32>(y - pointer_.y);
  } else {
    e.button.windowID = window;
    e.button.which = which;
    e.button.button = static_cast<Uint8>(button);
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(x);
    e.button.y = static_cast<Sint32>(y);
  }
  pointer_ = {x, y};
  runtime_->PushEvent(e);
}

void Headless::PushKey(std::uint32_t type, Key k) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = SDL_GetWindowID(runtime_->Window());
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = SdlFromKey(k);
  e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
  // Alt held down by the script rides along with the keys after it, as a
  // keyboard's modifier does ("keydown alt", "key return", "keyup alt").
  if (k == Key::Alt) altHeld_ = type == SDL_KEYDOWN;
  // altHeld_ is already updated here, so Alt's own press carries the modifier and its release does
  // not.
  if (altHeld_) e.key.keysym.mod = KMOD_LALT;
  runtime_->PushEvent(e);
}

void Headless::PushWindow(std::uint8_t event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(runtime_->Window());
  e.window.event = event;
  runtime_->PushEvent(e);
}

bool Headless::Press(float x, float y, MouseButton b) {
  if (pointer_ != glm::vec2{x, y}) PushMouse(SDL_MOUSEMOTION, x, y, 0, 0);
  // Set after the move and before the press: the pointer travels to the spot without this button,
  // as a hover would.
  buttonsHeld_ |= MaskOf(SdlButton(b));
  PushMouse(SDL_MOUSEBUTTONDOWN, x, y, SdlButton(b), 0);
  return Frames(1);
}

bool Headless::Drag(float x, float y) {
  PushMouse(SDL_MOUSEMOTION, x, y, 0, 0);
  return Frames(1);
}

bool Headless::Move(float x, float y) { return Drag(x, y); }

bool Headless::Release(float x, float y, MouseButton b) {
  // The move to the end point goes out while the button is still in the mask, so the last stretch
  // still counts as a drag.
  if (pointer_ != glm::vec2{x, y}) PushMouse(SDL_MOUSEMOTION, x, y, 0, 0);
  buttonsHeld_ &= ~MaskOf(SdlButton(b));
  PushMouse(SDL_MOUSEBUTTONUP, x, y, SdlButton(b), 0);
  return Frames(1);
}

bool Headless::Click(float x, float y) { return Press(x, y) && Release(x, y); }

// --- fingers: each with the mouse events a phone's SDL makes from it ---

Headless::HeldFinger* Headless::FindFinger(std::int64_t finger) {
  // The pointer returned leads into fingers_ and holds only until a finger is added or erased.
  for (HeldFinger& f : fingers_)
    if (f.id == finger) return &f;
  return nullptr;
}

bool Headless::FingerIsDown(std::int64_t finger) const {
  return std::any_of(fingers_.begin(), fingers_.end(), [finger](const HeldFinger& f) { return f.id == finger; });
}

// Positions travel normalised to the window, as the system reports them.
void Headless::PushFinger(std::uint32_t type, std::int64_t finger, float x, float y) {
  // At least 1, so that an empty screen cannot divide by zero. In a window 1280 wide, x = 320
  // travels as 0.25.
  const float w = static_cast<float>(std::max(1, runtime_->GetScreen().Width()));
  const float h = static_cast<float>(std::max(1, runtime_->GetScreen().Height()));
  // The movement is measured from the finger's stored position, so callers push the event before
  // they change fingers_. A finger just touching is not in the list yet and reports no movement.
  const HeldFinger* held = FindFinger(finger);
  SDL_Event f{};
  f.type = type;
  f.tfinger.touchId = 1;
  f.tfinger.fingerId = finger;
  f.tfinger.x = x / w;
  f.tfinger.y = y / h;
  if (held) {
    f.tfinger.dx = (x - held->at.x) / w;
    f.tfinger.dy = (y - held->at.y) / h;
  }
  f.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
  f.tfinger.windowID = SDL_GetWindowID(runtime_->Window());
  runtime_->PushEvent(f);
}

bool Headless::FingerDown(std::int64_t finger, float x, float y) {
  if (!FingerIsDown(finger)) {
    PushFinger(SDL_FINGERDOWN, finger, x, y);
    fingers_.push_back({finger, {x, y}});
    // Later fingers leave the mouse alone. With 1 and 2 down, lifting 1 releases the button and 2
    // does not inherit it; the next new finger to touch does.
    if (!mouseFinger_) {
      mouseFinger_ = finger;
      if (pointer_ != glm::vec2{x, y}) PushMouse(SDL_MOUSEMOTION, x, y, 0, SDL_TOUCH_MOUSEID);
      buttonsHeld_ |= MaskOf(SDL_BUTTON_LEFT);
      PushMouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    }
  }
  return Frames(1);
}

bool Headless::FingerMove(std::int64_t finger, float x, float y) {
  if (HeldFinger* held = FindFinger(finger)) {
    PushFinger(SDL_FINGERMOTION, finger, x, y);
    held->at = {x, y};
    if (mouseFinger_ == finger) PushMouse(SDL_MOUSEMOTION, x, y, 0, SDL_TOUCH_MOUSEID);
  }
  return Frames(1);
}

bool Headless::FingerUp(std::int64_t finger, float x, float y) {
  if (FingerIsDown(finger)) {
    PushFinger(SDL_FINGERUP, finger, x, y);
    std::erase_if(fingers_, [finger](const HeldFinger& f) { return f.id == finger; });
    if (mouseFinger_ == finger) {
      mouseFinger_.reset();
      // As in Release, the mouse reaches the end point with the button still held, then lets go.
      if (pointer_ != glm::vec2{x, y}) PushMouse(SDL_MOUSEMOTION, x, y, 0, SDL_TOUCH_MOUSEID);
      buttonsHeld_ &= ~MaskOf(SDL_BUTTON_LEFT);
      PushMouse(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    }
  }
  return Frames(1);
}

bool Headless::FingerCancel(std::int64_t finger) {
  if (FingerIsDown(finger)) {
    // Read before mouseFinger_ is cleared. No button-up event is pushed; the runtime is told
    // instead, and the mask is cleared so that later motions do not look like drags.
    const bool mouseFollows = mouseFinger_ == finger;
    runtime_->PushFingerCancel(finger, mouseFollows);
    std::erase_if(fingers_, [finger](const HeldFinger& f) { return f.id == finger; });
    if (mouseFollows) {
      mouseFinger_.reset();
      buttonsHeld_ &= ~MaskOf(SDL_BUTTON_LEFT);
    }
  }
  return Frames(1);
}

// A finger of its own, down for one frame.
bool Headless::Tap(float x, float y) {
  while (FingerIsDown(nextFinger_)) ++nextFinger_;
  // Ids a script holds are skipped: with 1 and 2 down, the first tap is finger 3. While the mouse
  // follows another finger, a tap makes finger events only.
  const std::int64_t finger = nextFinger_++;
  return FingerDown(finger, x, y) && FingerUp(finger, x, y);
}

bool Headless::Resize(int width, int height) {
  width = std::clamp(width, 1, 8192);
  height = std::clamp(height, 1, 8192);
  // SDL reports the change as the window's own size event, handled next frame.
  SDL_SetWindowSize(runtime_->Window(), width, height);
  return Frames(1);
}

bool Headless::KeyDown(Key k) {
  PushKey(SDL_KEYDOWN, k);
  return Frames(1);
}

bool Headless::KeyUp(Key k) {
  PushKey(SDL_KEYUP, k);
  return Frames(1);
}

bool Headless::PressKey(Key k) { return KeyDown(k) && KeyUp(k); }

bool Headless::FocusLost() {
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  return Frames(1);
}

bool Headless::FocusGained() {
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  return Frames(1);
}

bool Headless::Pause() {
  SDL_Event e{};
  e.type = SDL_APP_WILLENTERBACKGROUND;
  runtime_->PushEvent(e);
  return Frames(1);
}

bool Headless::Resume() {
  SDL_Event e{};
  e.type = SDL_APP_DIDENTERFOREGROUND;
  runtime_->PushEvent(e);
  return Frames(1);
}

// Only the event is pushed; SDL is not asked to minimise the window itself.
bool Headless::Minimise() {
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  return Frames(1);
}

bool Headless::Restore() {
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  return Frames(1);
}

void Headless::Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  runtime_->PushEvent(e);
  // Run directly instead of through Frames: the result is not needed and the clock gets no extra
  // step.
  runtime_->RunFrame();
}

}  // namespace lomberhal::engine
