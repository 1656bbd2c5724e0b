// The page's events for the runtime; see browser_page.h. The page's script
// (web/shell.js) measures the insets into Module.lomberhalInsets.
#include "engine/browser_page.h"

#include <SDL.h>

#include "engine/runtime.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace lomberhal::engine::page {

#ifdef __EMSCRIPTEN__

namespace {

Runtime* watched = nullptr;

// SDL's own handler only reports the page as a shown or hidden window; this
// one takes its place and reports the app's life instead.
EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  auto& runtime = *static_cast<Runtime*>(user);
  SDL_Event event{};
  event.type = e->hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
  runtime.PushEvent(event);
  if (e->hidden) runtime.RunFrame();
  return EM_FALSE;
}

}  // namespace

void Watch(Runtime& runtime) {
  watched = &runtime;
  emscripten_set_visibilitychange_callback(&runtime, EM_FALSE, &VisibilityChanged);
  // A touch the browser takes back (touchcancel) reaches SDL as a lift, which
  // would tap whatever lay under it. Heard first, on the way down to the
  // canvas, it is told as cancelled, and the lift that follows is dropped.
  EM_ASM({
    window.addEventListener("touchcancel", function(e) {
      for (var i = 0; i < e.changedTouches.length; i++) Module._lomberhal_touch_cancelled(e.changedTouches[i].identifier);
    }, true);
  });
}

Insets SafeInsets() {
  Insets in;
  in.left = static_cast<float>(EM_ASM_DOUBLE({ return (Module.lomberhalInsets || [0, 0, 0, 0])[0]; }));
  in.top = static_cast<float>(EM_ASM_DOUBLE({ return (Module.lomberhalInsets || [0, 0, 0, 0])[1]; }));
  in.right = static_cast<float>(EM_ASM_DOUBLE({ return (Module.lomberhalInsets || [0, 0, 0, 0])[2]; }));
  in.bottom = static_cast<float>(EM_ASM_DOUBLE({ return (Module.lomberhalInsets || [0, 0, 0, 0])[3]; }));
  return in;
}

#else

void Watch(Runtime&) {}

Insets SafeInsets() { return {}; }

#endif

}  // namespace lomberhal::engine::page

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE void lomberhal_touch_cancelled(int finger) {
  if (lomberhal::engine::page::watched != nullptr) lomberhal::engine::page::watched->PushLiftedFingerCancel(finger);
}
#endif
