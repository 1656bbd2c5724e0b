// The renderer probe: a program of its own, started by the game for a
// moment before its window opens (engine/renderer_choice.h). It opens SDL's
// accelerated renderer on a hidden window, as the game would, and prints
// SDL's name for it and, for GL, the driver's GL_RENDERER text. Whatever GL
// loads into this process ends with it.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16, SDL_WINDOW_HIDDEN);
  if (window == nullptr) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) {
    std::printf("none\n");
  } else {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const char* gl = "";
    // SDL's GL renderers leave their context current once made.
    if (std::strncmp(info.name, "opengl", 6) == 0) {
      using GetString = const unsigned char* (*)(unsigned);
      constexpr unsigned kGlRenderer = 0x1F01;
      if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
        if (const unsigned char* text = get(kGlRenderer)) gl = reinterpret_cast<const char*>(text);
    }
    std::printf("%s\n%s\n", info.name, gl);
  }
  std::fflush(stdout);
  // No orderly shutdown: the process's end releases the window and GL, and
  // the game is waiting.
  std::_Exit(0);
}
