// The frame loop's driver: the program's own loop, or the browser's.
#include "engine/frame_loop.h"

#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace lomberhal::engine {

#ifdef __EMSCRIPTEN__

namespace {

void OneFrame(void* frame) {
  if (!(*static_cast<std::function<bool()>*>(frame))()) emscripten_cancel_main_loop();
}

}  // namespace

void RunFrames(std::function<bool()> frame) {
  // Kept for the page's whole life: the browser calls it after main returned.
  static std::function<bool()> kept;
  kept = std::move(frame);
  // 0: at the display's refresh (requestAnimationFrame); false: main returns.
  emscripten_set_main_loop_arg(&OneFrame, &kept, 0, false);
}

#else

void RunFrames(std::function<bool()> frame) {
  while (frame()) {
  }
}

#endif

}  // namespace lomberhal::engine
