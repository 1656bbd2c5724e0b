// The screen orientation the player chooses on a phone or tablet: automatic,
// portrait or landscape, kept under one preference key. A desktop window
// does not turn, so there the choice is never offered, read or stored.
#include <algorithm>

#include "engine/screen.h"
#include "garage/world/garage_shift.h"
#include "store/garage_slot.h"

namespace lomberhal {

std::string_view GarageShift::OrientationLabel() const {
  return orientationLabels[static_cast<std::size_t>(std::clamp(life.orientationMode, 0, 2))];
}

void GarageShift::ApplyOrientation() {
  if (!services.screen) return;
  engine::Screen& screen = *services.screen;
  switch (life.orientationMode) {
    case 1:
      screen.RequestOrientation(engine::Orientation::Portrait);
      break;
    case 2:
      // A device held landscape-right stays so; any other way turns left.
      screen.RequestOrientation(screen.CurrentOrientation() == engine::Orientation::LandscapeRight
                                    ? engine::Orientation::LandscapeRight
                                    : engine::Orientation::LandscapeLeft);
      break;
    default:
      screen.RequestOrientation(engine::Orientation::Automatic);
      break;
  }
}

void GarageShift::CycleOrientation() {
  if (!CanChooseOrientation()) return;
  life.orientationMode = (life.orientationMode + 1) % 3;
  CancelPointers();
  ApplyOrientation();
  saving.Preferences().SetInt(OrientationKey, life.orientationMode);
  saving.Preferences().Flush();
}

}  // namespace lomberhal
