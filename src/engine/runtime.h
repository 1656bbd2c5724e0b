// The frame loop: one window, one scene and the services behaviours use.
// Each frame: system events (lifecycle callbacks, input), new behaviours'
// OnCreate, every Update, every LateUpdate, the 3D scene, the GUI pass (one
// OnGui round per input event, then one repaint round), present, then wait
// for the target frame rate. Deferred destructions happen at the frame's end.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app_paths.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/fonts.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/window_placement.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace lomberhal::engine {

class Behaviour;
class SceneRenderer;

struct RuntimeOptions {
  std::string title = "Lomberhal";
  int width = 1280, height = 800;  // window size in pixels
  int minWidth = 640, minHeight = 400;
  bool resizable = true;
  bool hidden = false;            // no window shown (the offscreen driver shows none anyway)
  bool softwareRenderer = false;  // the renderer the headless driver uses
  bool audio = true;              // open the audio device
  AppPaths paths{};
  Clock* clock = nullptr;  // null: the system clock; not owned
  // Where the window stood last time; brought onto today's displays. Empty:
  // centred at width × height.
  std::optional<WindowPlacement> placement;
  FontLibrary::SystemLookup fontLookup = nullptr;  // null: the system's own fonts
  // Nobody looks at a minimised window or an app in the background: it
  // draws nothing and waits for the system's next event; without the focus
  // it draws at most kUnfocusedFps frames a second. The headless driver,
  // whose fake clock paces every frame, keeps drawing.
  bool sleepWhileAway = true;
};

class Runtime {
 public:
  static constexpr int kUnfocusedFps = 10;
  // Starts SDL's video, audio and fonts; throws std::runtime_error when no
  // window or renderer can be made.
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();  // destroys the scene (OnDestroy), then the window
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Scene& GetScene() { return scene_; }
  const FrameTime& Time() const { return time_; }
  Clock& GetClock() { return *clock_; }
  Input& GetInput() { return input_; }
  Gui& GetGui() { return *gui_; }
  Screen& GetScreen() { return screen_; }
  AudioMixer& Audio() { return *audio_; }
  Resources& GetResources() { return *resources_; }
  FontLibrary& Fonts() { return *fonts_; }
  const AppPaths& Paths() const { return options_.paths; }
  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Window* Window() const { return window_; }

  // Full screen on the window's display, or back to the window it was. F11
  // and Alt+Return toggle it on every scene; the scenes never see those keys.
  void SetFullscreen(bool on);
  bool Fullscreen() const { return fullscreen_; }
  // Where the window stands now, its windowed place while full screen: what
  // the next start should bring back.
  WindowPlacement Placement() const;

  // Frame pacing: 0 runs as fast as frames come. Vsync is off unless asked.
  // In a browser page the browser paces the frames and the loop never waits.
  void SetTargetFrameRate(int fps) { targetFps_ = fps; }
  int TargetFrameRate() const { return targetFps_; }
  void SetVsync(bool on);
  bool Vsync() const { return vsync_; }

  // SDL keeps the screen awake while a window is open; a game that follows
  // the system's own setting lets it dim and sleep as other programs do.
  void LetScreenSleep(bool followSystem);
  bool ScreenMaySleep() const;

  // Runs one frame; false once the game has quit (nothing runs after that).
  bool RunFrame();
  // Frames until quit.
  void Run();
  // Ends the game at the next frame: OnQuit, then OnDestroy for all.
  void RequestQuit() { quitRequested_ = true; }
  bool HasQuit() const { return quit_; }

  // Destroys the object (and its children) after the current frame, so that a
  // behaviour may remove itself from its own callbacks.
  void DestroyLater(SceneObject* object);

  // Events go through SDL's queue, as if the system sent them (the driver).
  void PushEvent(const SDL_Event& e);
  // The system takes a touch back. SDL has no event of its own for that, so
  // it travels the queue as one of ours; when the touch mouse followed that
  // finger, its button is let go too, without a release.
  void PushFingerCancel(std::int64_t fingerId, bool mouseFollowsIt);
  // The same where the system reports the finger lifted as well (a
  // browser's touchcancel reaches SDL as a lift): the lift and the touch
  // mouse's release that follow it are dropped, so no tap comes of it.
  void PushLiftedFingerCancel(std::int64_t fingerId);

  // The last frame's picture as RGBA rows, top row first (read after the GUI
  // pass, before present).
  struct Capture {
    int width = 0, height = 0;
    std::vector<Rgba8> pixels;
    Rgba8 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  };
  // Keeps a copy of every following frame until turned off.
  void CaptureFrames(bool on) { capture_ = on; }
  const Capture& LastFrame() const { return lastFrame_; }
  // Writes the last captured frame as PNG; false on failure.
  bool SaveLastFrame(const std::filesystem::path& png) const;

  // Called in order for every behaviour event; tests use it to watch the loop.
  std::function<void(const Behaviour&, const char* callback)> trace;

 private:
  void Attach(Component& c);
  void Detach(Component& c);
  void HandleEvent(const SDL_Event& e);
  static constexpr int kCancelMouse = 1, kCancelLiftFollows = 2;
  void PushCancel(std::int64_t fingerId, int code);
  void StartPending();
  void GuiPass();
  bool FullscreenKey(const SDL_Event& e);
  void DrawProblemLine();
  void RenderScene();
  void ReadFrame();
  void Shutdown();
  void UpdateScreenSize();
  glm::vec2 ToPixels(float x, float y) const;
  template <class F>
  void ForEach(F&& call, const char* name);

  RuntimeOptions options_;
  std::unique_ptr<SystemClock> ownClock_;
  Clock* clock_ = nullptr;
  bool fullscreen_ = false;
  WindowPlacement windowed_{};  // the window's place before it went full screen
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontLibrary> fonts_;
  Input input_;
  Screen screen_;
  std::unique_ptr<Gui> gui_;
  std::unique_ptr<AudioMixer> audio_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<SceneRenderer> sceneRenderer_;
  FrameTime time_{};
  double frameStart_ = 0.0;
  int targetFps_ = 0;
  bool vsync_ = false;
  bool quitRequested_ = false, quit_ = false;
  // Why the game is away (the system's pause): in the background, minimised.
  enum Away : unsigned { kBackground = 1u, kMinimised = 2u };
  void SetAway(Away why, bool on);
  bool Doze();
  bool hasFocus_ = true;
  unsigned away_ = 0;
  bool capture_ = false;
  std::uint32_t fingerCancelEvent_ = 0;  // our event type, registered with SDL at start
  // SDL's touch mouse follows the first finger down while it follows none.
  static constexpr std::int64_t kNoFinger = -1;
  std::int64_t touchMouseFinger_ = kNoFinger;
  // Cancelled fingers whose lift SDL reports still (PushLiftedFingerCancel).
  std::array<std::int64_t, 10> liftsToDrop_{};
  std::size_t liftsToDropCount_ = 0;
  bool dropTouchMouseUp_ = false;
  Capture lastFrame_;
  std::vector<Behaviour*> behaviours_;  // creation order; null once detached
  std::vector<GuiEvent> guiEvents_;     // this frame's input events for the GUI pass
  std::vector<SceneObject*> doomed_;
  // Declared last: destroyed first, while the renderer and mixer still exist.
  Scene scene_;
};

}  // namespace lomberhal::engine
