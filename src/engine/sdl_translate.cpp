// One table between SDL's key codes and the engine's keys, used both ways.
#include "engine/sdl_translate.h"

#include <array>
#include <utility>

namespace lomberhal::engine {

namespace {

// Order matters where a key stands twice: the reverse lookup takes the first entry, so Return
// gives SDLK_RETURN rather than SDLK_KP_ENTER, and Alt gives SDLK_LALT. A new row must raise the
// 20, or it will not compile.
constexpr std::array<std::pair<SDL_Keycode, Key>, 20> kKeys{{
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_e, Key::E},
    {SDLK_w, Key::W},
    {SDLK_a, Key::A},
    {SDLK_s, Key::S},
    {SDLK_d, Key::D},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_AC_BACK, Key::Escape},  // the phone's back button
    {SDLK_F1, Key::F1},
    {SDLK_F11, Key::F11},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
}};

}  // namespace

Key KeyFromSdl(SDL_Keycode code) {
  for (const auto& [sdl, key] : kKeys)
    if (sdl == code) return key;
  return Key::None;
}

// Not an exact inverse: SDLK_AC_BACK becomes Escape, which comes back as SDLK_ESCAPE.
SDL_Keycode SdlFromKey(Key key) {
  for (const auto& [sdl, k] : kKeys)
    if (k == key) return sdl;
  return SDLK_UNKNOWN;
}

std::optional<MouseButton> ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      // Further buttons, such as the side ones SDL reports as X1 and X2, give no value.
      return std::nullopt;
  }
}

}  // namespace lomberhal::engine
