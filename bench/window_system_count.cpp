// The engine's calls into the window system (pumping events, presenting the
// picture) wrapped by the benchmark program, so that what they allocate is
// counted apart (malloc_count.cpp): a desktop's window system may allocate
// there, the game must not anywhere else. Each wrapper hands on to SDL's own.
#include <SDL.h>
#include <dlfcn.h>

#include "allocation_count.h"

namespace {
struct WindowSystem {
  WindowSystem() { lomberhal::bench::EnterWindowSystem(); }
  ~WindowSystem() { lomberhal::bench::LeaveWindowSystem(); }
};
template <class F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {
int SDL_PollEvent(SDL_Event* event) {
  static const auto real = Real<int (*)(SDL_Event*)>("SDL_PollEvent");
  WindowSystem inside;
  return real(event);
}
int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  static const auto real = Real<int (*)(SDL_Event*, int)>("SDL_WaitEventTimeout");
  WindowSystem inside;
  return real(event, timeout);
}
// SDL queues the frame's drawing and carries it out when the picture is
// presented: that is the frame's own work, so it is done first, outside.
void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  SDL_RenderFlush(renderer);
  WindowSystem inside;
  real(renderer);
}
}
