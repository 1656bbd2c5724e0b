/*
 * Sets one SDL hint, which SDL reads when video starts.
 */
#include "engine/video_hints.h"

#include <SDL.h>

namespace lomberhal::engine {

void SetVideoHints() { SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2"); }

}  // namespace lomberhal::engine
