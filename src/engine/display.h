// Whether the game's window can be seen. Without any display SDL falls back
// by itself to a video driver that draws into memory, and the game would run
// unseen until killed; asked for by name (SDL_VIDEODRIVER=offscreen, as the
// headless driver and scripted checks do), such a driver is what was wanted.
#pragma once

namespace lomberhal::engine {

// True when a video device with a screen opens, or a displayless driver was
// asked for explicitly; false when no video device can be opened at all.
bool DisplayAvailable();

}  // namespace lomberhal::engine
