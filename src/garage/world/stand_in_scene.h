// A stand-in for the garage scene until the garage itself is built: a lit
// floor with the few objects the controller captures at start-up (the
// player with its mover, the van, a passing car and the camera), and the
// controller on its own object.
#pragma once

#include "engine/scene_object.h"

namespace lomberhal {

class GarageShift;
class PreferenceStore;

// Fills the (empty) scene and returns the controller; the preference store
// must outlive the scene.
GarageShift* BuildStandInGarage(engine::Scene& scene, PreferenceStore& preferences);

}  // namespace lomberhal
