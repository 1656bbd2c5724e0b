// The frame loop: window and renderer, the behaviours' callbacks in their
// order, the translation of the system's events, pacing and frame capture.
//
//   set-up and shutdown ... Runtime(), ~Runtime, Shutdown
//   behaviours ............ Attach, Detach, ForEach, StartPending
//   one frame ............. RunFrame, RenderScene, GuiPass, ReadFrame
//   system events ......... HandleEvent
#include "engine/runtime.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/browser_page.h"
#include "engine/camera.h"
#include "engine/frame_loop.h"
#include "engine/render_layers.h"
#include "engine/renderer_choice.h"
#include "engine/sdl_translate.h"
#include "engine/video_hints.h"
#include "engine/scene_renderer.h"
#include "engine/window_identity.h"

namespace lomberhal::engine {

// --- set-up and shutdown ---

namespace {

// SDL's software renderer draws into the window's surface. Left to itself
// SDL shows that surface through a texture of an accelerated renderer, which
// loads GL after all; under X11 the window's own shared-memory image shows
// it without. (The player's SDL_FRAMEBUFFER_ACCELERATION still wins.)
SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
  const char* video = SDL_GetCurrentVideoDriver();
  if (RendererProbeApplies() && video != nullptr && std::string_view(video) == "x11")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
  clock_ = options_.clock;
  if (clock_ == nullptr) {
    ownClock_ = std::make_unique<SystemClock>();
    clock_ = ownClock_.get();
  }
  // The renderer's probe runs beside SDL's start and the window's.
  std::optional<RendererChoice> choice;
  if (!options_.softwareRenderer) choice.emplace(RendererProbeProgram().string());
  SetVideoHints();
  PrepareWindowClass();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
  IMG_Init(IMG_INIT_PNG);
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options_.hidden) flags |= SDL_WINDOW_HIDDEN;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = options_.width, h = options_.height;
  if (options_.placement) {
    std::vector<DisplayArea> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
      SDL_Rect r{};
      if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    const WindowPlacement p =
        PlaceOnDisplays(*options_.placement, displays, options_.minWidth, options_.minHeight);
    x = p.x, y = p.y, w = p.width, h = p.height;
  }
  window_ = SDL_CreateWindow(options_.title.c_str(), x, y, w, h, flags);
  if (window_ == nullptr) {
    const std::string error = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("window: " + error);
  }
  SDL_SetWindowMinimumSize(window_, options_.minWidth, options_.minHeight);
  SetWindowIcon(window_, options_.paths.assetsDir);
  if (options_.placement && options_.placement->fullscreen) SetFullscreen(true);
  const RendererKind kind = choice ? choice->Kind() : RendererKind::Software;
  if (kind == RendererKind::Accelerated) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (renderer_ == nullptr) renderer_ = CreateSoftwareRenderer(window_);
  if (renderer_ == nullptr) {
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw std::runtime_error("renderer: " + error);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetVSync(renderer_, 0);
  fingerCancelEvent_ = SDL_RegisterEvents(1);
  if (fingerCancelEvent_ == static_cast<Uint32>(-1)) fingerCancelEvent_ = 0;
  fonts_ = std::make_unique<FontLibrary>(options_.paths.assetsDir / "fonts", options_.fontLookup);
  gui_ = std::make_unique<Gui>(renderer_, *fonts_);
  audio_ = std::make_unique<AudioMixer>(options_.audio);
  resources_ = std::make_unique<Resources>(renderer_, options_.paths.assetsDir);
  sceneRenderer_ = std::make_unique<SceneRenderer>();
  scene_.onAttach = [this](Component& c) { Attach(c); };
  scene_.onDetach = [this](Component& c) { Detach(c); };
  page::Watch(*this);
  UpdateScreenSize();
}

Runtime::~Runtime() {
  // Behaviours go first, while everything they use still exists.
  std::vector<SceneObject*> roots;
  // The roots are collected first because Destroy changes the list being walked; children go with
  // their root.
  for (const auto& o : scene_.Objects())
    if (o->Parent() == nullptr) roots.push_back(o.get());
  for (SceneObject* o : roots) scene_.Destroy(o);
  scene_.onAttach = nullptr;
  scene_.onDetach = nullptr;
  // What was built on the renderer goes before the renderer, and SDL itself goes last.
  resources_.reset();
  sceneRenderer_.reset();
  gui_.reset();
  audio_.reset();
  fonts_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  IMG_Quit();
  SDL_Quit();
}

void Runtime::Shutdown() {
  // OnQuit reaches the behaviours while the whole scene still stands; OnDestroy follows from the
  // Destroy calls below, by way of Detach.
  ForEach([](Behaviour& b) { b.OnQuit(); }, "OnQuit");
  std::vector<SceneObject*> roots;
  for (const auto& o : scene_.Objects())
    if (o->Parent() == nullptr) roots.push_back(o.get());
  for (SceneObject* o : roots) scene_.Destroy(o);
  // These pointers may now lead to destroyed objects.
  doomed_.clear();
  // From now on RunFrame returns false at once, which ends Run.
  quit_ = true;
}

void Runtime::LetScreenSleep(bool followSystem) {
  if (followSystem)
    SDL_EnableScreenSaver();
  else
    SDL_DisableScreenSaver();
}

bool Runtime::ScreenMaySleep() const { return SDL_IsScreenSaverEnabled() == SDL_TRUE; }

void Runtime::SetVsync(bool on) {
  // Remembered so that RunFrame leaves the pacing to the display and skips its own wait.
  vsync_ = on;
  SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

// --- behaviours ---

void Runtime::Attach(Component& c) {
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    // The behaviour is only listed here. OnCreate waits for StartPending, so the code that adds it
    // can finish setting it up first.
    b->runtime_ = this;
    behaviours_.push_back(b);
  }
}

void Runtime::Detach(Component& c) {
  auto* b = dynamic_cast<Behaviour*>(&c);
  if (b == nullptr) return;
  // The entry is emptied, not erased: a ForEach further up the call stack may be walking the list
  // by index, and erasing would make it skip a neighbour. RunFrame removes the empty entries at
  // the end of the frame.
  std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
  // OnDestroy answers OnCreate, so a behaviour that was not yet created goes silently. The flag is
  // set before the call so that it cannot run twice.
  if (b->created_ && !b->destroyed_) {
    b->destroyed_ = true;
    if (trace) trace(*b, "OnDestroy");
    b->OnDestroy();
  }
}

// Calls every created, enabled behaviour of an active object, in creation
// order. Reads the list by index: callbacks may add behaviours (they start
// next round) or destroy objects (their entries turn null).
template <class F>
void Runtime::ForEach(F&& call, const char* name) {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    // Tested just before each call, so a behaviour switched off by an earlier one in the same
    // round is already left out.
    if (b == nullptr || !b->created_ || b->destroyed_ || !b->enabled || !b->Owner()->ActiveInHierarchy())
      continue;
    if (trace) trace(*b, name);
    call(*b);
  }
}

void Runtime::StartPending() {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    // The enabled flag plays no part here: a disabled behaviour is still created, while one on an
    // inactive object waits until the object becomes active. Those added inside OnCreate join the
    // end of the list and are reached in this same pass.
    if (b == nullptr || b->created_ || !b->Owner()->ActiveInHierarchy()) continue;
    b->created_ = true;
    if (trace) trace(*b, "OnCreate");
    b->OnCreate();
  }
}

void Runtime::DestroyLater(SceneObject* object) {
  // Asking twice for the same object queues it once. It stays alive until RunFrame empties the
  // queue after drawing.
  if (object && std::find(doomed_.begin(), doomed_.end(), object) == doomed_.end()) doomed_.push_back(object);
}

// --- one frame ---

bool Runtime::RunFrame() {
  if (quit_) return false;
  if (away_ != 0 && options_.sleepWhileAway && !SystemPacesFrames()) return Doze();
  const double now = clock_->RealSeconds();
  time_.unscaledDelta = time_.frame == 0 ? 0.0 : std::max(0.0, now - frameStart_);
  time_.realSeconds = now;
  frameStart_ = now;
  ++time_.frame;

  input_.BeginFrame();
  guiEvents_.clear();
  UpdateScreenSize();
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  if (quitRequested_) {
    Shutdown();
    return false;
  }

  StartPending();
  ForEach([](Behaviour& b) { b.Update(); }, "Update");
  ForEach([](Behaviour& b) { b.LateUpdate(); }, "LateUpdate");
  RenderScene();
  GuiPass();
  if (capture_) ReadFrame();
  SDL_RenderPresent(renderer_);
  gui_->EndFrame();

  // Destructions asked for during the frame; a parent may take its children along.
  while (!doomed_.empty()) {
    SceneObject* o = doomed_.front();
    doomed_.erase(doomed_.begin());
    const bool alive = std::any_of(scene_.Objects().begin(), scene_.Objects().end(),
                                   [o](const auto& p) { return p.get() == o; });
    if (!alive) continue;
    std::erase_if(doomed_, [o](SceneObject* d) {
      for (SceneObject* p = d; p; p = p->Parent())
        if (p == o) return true;
      return false;
    });
    scene_.Destroy(o);
  }
  std::erase(behaviours_, nullptr);

  // Without the focus the game is only glanced at: a few frames a second.
  const bool glanced = !hasFocus_ && options_.sleepWhileAway;
  const int fps = glanced ? (targetFps_ > 0 ? std::min(targetFps_, kUnfocusedFps) : kUnfocusedFps) : targetFps_;
  if (fps > 0 && (!vsync_ || glanced) && !SystemPacesFrames()) {
    const double wait = frameStart_ + 1.0 / fps - clock_->RealSeconds();
    if (wait > 0) clock_->Wait(wait);
  }
  return true;
}

// The system's pause, for any of its reasons: the behaviours hear of it when
// the first reason starts and when the last one ends.
void Runtime::SetAway(Away why, bool on) {
  const unsigned before = away_;
  away_ = on ? away_ | why : away_ & ~static_cast<unsigned>(why);
  if ((before != 0) == (away_ != 0)) return;
  const bool pause = away_ != 0;
  if (pause) input_.CancelAll();
  ForEach([pause](Behaviour& b) { b.OnPause(pause); }, "OnPause");
}

// Away with nobody looking: no update and no drawing, only the wait for the
// system's next event (coming back, a quit); the first frame back counts its
// time from the wake, so that the sleep is no long frame.
bool Runtime::Doze() {
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, 500) != 0) {
    HandleEvent(e);
    while (SDL_PollEvent(&e)) HandleEvent(e);
  }
  if (quitRequested_) {
    Shutdown();
    return false;
  }
  frameStart_ = clock_->RealSeconds();
  return true;
}

void Runtime::Run() {
  while (RunFrame()) {
  }
}

void Runtime::RenderScene() {
  Camera* camera = FindCamera(scene_);
  const auto* layers = camera ? camera->Owner()->Get<RenderLayers>() : nullptr;
  const bool drawWorld = camera != nullptr && (layers == nullptr || layers->cullingMask != 0);
  const Color clear = camera && camera->clear ? camera->background : Color{0, 0, 0, 1};
  const Rgba8 c = clear.ToBytes();
  // A camera that clears with an opaque colour fills the whole picture
  // itself: filling it here as well would cost a second pass over every pixel.
  const bool filledByCamera = drawWorld && camera->clear && c.a == 255;
  if (!filledByCamera) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
  }
  if (drawWorld) sceneRenderer_->Render(renderer_, scene_, *camera);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Runtime::GuiPass() {
  auto round = [this](const GuiEvent& e) {
    gui_->BeginPass(e);
    ForEach([this](Behaviour& b) { b.OnGui(gui_->CurrentEvent()); }, "OnGui");
    gui_->EndPass();
  };
  for (const GuiEvent& e : guiEvents_) round(e);
  GuiEvent repaint;
  repaint.type = GuiEventType::Repaint;
  repaint.mousePosition = input_.MousePosition();
  round(repaint);
  DrawProblemLine();
}

// Over whatever the scene drew, along the bottom: without its pictures and
// sounds, or without its own font, the game would look broken for no
// visible reason, so the screen says which is missing.
void Runtime::DrawProblemLine() {
  std::string_view notice = resources_->MissingNotice();
  if (notice.empty() && fonts_->LastResortMissing() && fonts_->Default() != nullptr) notice = kMissingFontNotice;
  if (notice.empty()) return;
  gui_->BeginPass(GuiEvent{});
  const Rect bar{0.0f, static_cast<float>(screen_.Height()) - 30.0f, static_cast<float>(screen_.Width()), 30.0f};
  gui_->FillRect(bar, Color::FromBytes(150, 30, 30));
  TextStyle style;
  style.fontSize = 16;
  style.anchor = Anchor::MiddleLeft;
  style.clip = true;
  style.color = Color::FromBytes(255, 255, 255);
  gui_->Label(Rect{bar.x + 10.0f, bar.y, bar.w - 20.0f, bar.h}, notice, style);
  gui_->EndPass();
}

void Runtime::ReadFrame() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  lastFrame_.width = w;
  lastFrame_.height = h;
  lastFrame_.pixels.resize(static_cast<std::size_t>(w) * h);
  // The row length of w * 4 relies on Rgba8 being four bytes. If reading fails, the frame turns
  // fully transparent instead of keeping an old picture.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, lastFrame_.pixels.data(), w * 4) != 0)
    lastFrame_.pixels.assign(lastFrame_.pixels.size(), Rgba8{0, 0, 0, 0});
}

bool Runtime::SaveLastFrame(const std::filesystem::path& png) const {
  if (lastFrame_.pixels.empty()) return false;
  // The surface borrows the pixels without copying them, so freeing it leaves lastFrame_ intact.
  // The const_cast is there only because SDL asks for a plain pointer.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(lastFrame_.pixels.data()), lastFrame_.width,
                                         lastFrame_.height, 32, lastFrame_.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) return false;
  const bool ok = IMG_SavePNG(s, png.string().c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

void Runtime::PushEvent(const SDL_Event& e) {
  // SDL wants a pointer it may write to and copies the event into its queue, so a local copy is
  // enough. RunFrame picks it up at its next poll.
  SDL_Event copy = e;
  SDL_PushEvent(&copy);
}

// The finger id rides in the two data words, half each, so that it arrives
// whole whatever a pointer's width.
void Runtime::PushFingerCancel(std::int64_t fingerId, bool mouseFollowsIt) {
  PushCancel(fingerId, mouseFollowsIt ? kCancelMouse : 0);
}

void Runtime::PushLiftedFingerCancel(std::int64_t fingerId) { PushCancel(fingerId, kCancelLiftFollows); }

void Runtime::PushCancel(std::int64_t fingerId, int code) {
  if (fingerCancelEvent_ == 0) return;
  SDL_Event e{};
  e.type = fingerCancelEvent_;
  e.user.code = code;
  const auto bits = static_cast<std::uint64_t>(fingerId);
  e.user.data1 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(bits & 0xffffffffu));
  e.user.data2 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(bits >> 32));
  SDL_PushEvent(&e);
}

void Runtime::UpdateScreenSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  screen_.SetSize(w, h);
  input_.SetScreenHeight(h);
  // The page's insets come in its CSS pixels; the screen counts real ones.
  const page::Insets in = page::SafeInsets();
  const glm::vec2 scale = ToPixels(1.0f, 1.0f);
  screen_.SetInsets(in.left * scale.x, in.top * scale.y, in.right * scale.x, in.bottom * scale.y);
}

// Window points to renderer pixels (they differ on high-density screens).
glm::vec2 Runtime::ToPixels(float x, float y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  // A window 800 points wide with 1600 pixels gives a factor of 2, so x = 100 becomes 200. A
  // window without size uses 1 to avoid dividing by zero.
  const float sx = ww > 0 ? static_cast<float>(screen_.Width()) / ww : 1.0f;
  const float sy = wh > 0 ? static_cast<float>(screen_.Height()) / wh : 1.0f;
  return {x * sx, y * sy};
}

// --- full screen and the window's place ---

void Runtime::SetFullscreen(bool on) {
  if (on == fullscreen_) return;
  if (on) windowed_ = Placement();
  // The desktop's own resolution: no mode switch, the display stays as it is.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  fullscreen_ = on;
  UpdateScreenSize();
}

WindowPlacement Runtime::Placement() const {
  if (fullscreen_) return {windowed_.x, windowed_.y, windowed_.width, windowed_.height, true};
  WindowPlacement p;
  SDL_GetWindowPosition(window_, &p.x, &p.y);
  SDL_GetWindowSize(window_, &p.width, &p.height);
  return p;
}

// F11, or Return with Alt held: toggled on the press (never on auto-repeat),
// and both the press and the release kept from the scene, so that Alt+Return
// never also plays "Spelen" or a panel's button.
bool Runtime::FullscreenKey(const SDL_Event& e) {
  const SDL_KeyboardEvent& key = e.key;
  const SDL_Keycode sym = key.keysym.sym;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  if (sym != SDLK_F11 && !(alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) return false;
  if (key.type == SDL_KEYDOWN && key.repeat == 0) SetFullscreen(!fullscreen_);
  return true;
}

// --- system events ---

void Runtime::HandleEvent(const SDL_Event& e) {
  auto queue = [this](GuiEventType type, glm::vec2 at) -> GuiEvent& {
    GuiEvent g;
    g.type = type;
    g.mousePosition = at;
    guiEvents_.push_back(g);
    return guiEvents_.back();
  };
  if (fingerCancelEvent_ != 0 && e.type == fingerCancelEvent_) {
    const auto low = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(e.user.data1));
    const auto high = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(e.user.data2));
    const auto id = static_cast<std::int64_t>(low | high << 32);
    input_.FingerCancelled(id);
    bool mouse = (e.user.code & kCancelMouse) != 0;
    if ((e.user.code & kCancelLiftFollows) != 0) {
      // SDL still lifts the finger, and its touch mouse's button if that
      // followed it: both are dropped when they come.
      mouse = id == touchMouseFinger_;
      dropTouchMouseUp_ = dropTouchMouseUp_ || mouse;
      if (liftsToDropCount_ < liftsToDrop_.size()) liftsToDrop_[liftsToDropCount_++] = id;
    }
    if (mouse) input_.MouseButtonCancelled(MouseButton::Left);
    return;
  }
  if (e.type == SDL_MOUSEBUTTONUP && e.button.which == SDL_TOUCH_MOUSEID && dropTouchMouseUp_) {
    dropTouchMouseUp_ = false;
    return;
  }
  if (e.type == SDL_FINGERDOWN && touchMouseFinger_ == kNoFinger) touchMouseFinger_ = e.tfinger.fingerId;
  if (e.type == SDL_FINGERUP) {
    if (e.tfinger.fingerId == touchMouseFinger_) touchMouseFinger_ = kNoFinger;
    auto* const dropped = std::find(liftsToDrop_.begin(), liftsToDrop_.begin() + liftsToDropCount_,
                                    static_cast<std::int64_t>(e.tfinger.fingerId));
    if (dropped != liftsToDrop_.begin() + liftsToDropCount_) {
      *dropped = liftsToDrop_[--liftsToDropCount_];
      return;
    }
  }
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quitRequested_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      SetAway(kBackground, e.type == SDL_APP_WILLENTERBACKGROUND);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        const bool focus = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        if (focus == hasFocus_) break;
        hasFocus_ = focus;
        if (!focus) input_.CancelAll();
        ForEach([focus](Behaviour& b) { b.OnFocus(focus); }, "OnFocus");
      } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
        SetAway(kMinimised, true);
      } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                 e.window.event == SDL_WINDOWEVENT_SHOWN) {
        SetAway(kMinimised, false);
      } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        quitRequested_ = true;
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        UpdateScreenSize();
      }
      break;
    case SDL_MOUSEMOTION: {
      const glm::vec2 at = ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      input_.MouseMoved(at);
      queue(e.motion.state != 0 ? GuiEventType::MouseDrag : GuiEventType::MouseMove, at);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto button = ButtonFromSdl(e.button.button);
      if (!button) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const glm::vec2 at = ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      input_.MouseButtonChanged(*button, down, at);
      queue(down ? GuiEventType::MouseDown : GuiEventType::MouseUp, at).button = *button;
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (FullscreenKey(e)) break;
      const Key key = KeyFromSdl(e.key.keysym.sym);
      const bool down = e.type == SDL_KEYDOWN;
      if (!e.key.repeat) input_.KeyChanged(key, down);
      GuiEvent& g = queue(down ? GuiEventType::KeyDown : GuiEventType::KeyUp, input_.MousePosition());
      g.key = key;
      g.repeat = e.key.repeat != 0;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions come normalised to the window.
      const glm::vec2 at{e.tfinger.x * static_cast<float>(screen_.Width()),
                         e.tfinger.y * static_cast<float>(screen_.Height())};
      const std::int64_t id = e.tfinger.fingerId;
      if (e.type == SDL_FINGERDOWN) input_.FingerDown(id, at);
      if (e.type == SDL_FINGERMOTION) input_.FingerMoved(id, at);
      if (e.type == SDL_FINGERUP) input_.FingerUp(id, at);
      break;
    }
    default:
      break;
  }
}

}  // namespace lomberhal::engine
