// The garage as the game plays it: the scene built in code, its pickup bay,
// and the shift controller on its own object with every scene field bound.
#pragma once

#include "engine/scene_object.h"

namespace lomberhal {

class GarageShift;
class PreferenceStore;

// Fills the (empty) scene and returns the controller; the preference store
// must outlive the scene.
GarageShift* BuildGarage(engine::Scene& scene, PreferenceStore& preferences);

}  // namespace lomberhal
