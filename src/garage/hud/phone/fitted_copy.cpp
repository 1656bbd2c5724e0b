// A paragraph in an app's column at the place and size of Copy, set smaller
// when it would not fit its box: the manual's and the fleet's longer texts
// on the narrow tall phone.
#include "garage/hud/garage_hud.h"

namespace lomberhal {

void GarageHud::FittedCopy(std::string_view text, float y, float height) {
  FitText(text, px + 5, py + y, pw - 10, height, 14, Cream, false, engine::Anchor::MiddleLeft);
}

}  // namespace lomberhal
