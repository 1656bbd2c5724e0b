// The version text comes from the build: CMake defines it for this file alone,
// so a new version recompiles one file.
#include "engine/version.h"

#ifndef LOMBERHAL_VERSION
#error "the build defines LOMBERHAL_VERSION from the project's version"
#endif

namespace lomberhal::engine {

std::string_view VersionText() { return LOMBERHAL_VERSION; }

}  // namespace lomberhal::engine
