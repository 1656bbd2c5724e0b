// Translation of SDL's key codes and mouse buttons into the engine's names.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/keys.h"

namespace lomberhal::engine {

Key KeyFromSdl(SDL_Keycode code);
std::optional<MouseButton> ButtonFromSdl(Uint8 button);
SDL_Keycode SdlFromKey(Key key);

}  // namespace lomberhal::engine
