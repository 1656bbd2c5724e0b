// What SDL is told before its video starts, the same for the display check
// and the runtime: the first start of the video fixes the process's DPI mode.
#pragma once

namespace lomberhal::engine {

// On Windows the game declares per-monitor DPI awareness (its manifest says
// the same), so that SDL handles the moves between monitors of unlike scale
// instead of Windows stretching a blurred window. No effect elsewhere.
void SetVideoHints();

}  // namespace lomberhal::engine
