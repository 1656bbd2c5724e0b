// The scenes the launcher and the headless driver can start by name.
#pragma once

#include <string>
#include <string_view>

#include "engine/runtime.h"

namespace lomberhal::app {

// "garage" (the default) or "desk": fills the runtime's empty scene. Returns
// the empty text, or why the scene could not be made.
std::string LoadScene(engine::Runtime& runtime, std::string_view name);

}  // namespace lomberhal::app
