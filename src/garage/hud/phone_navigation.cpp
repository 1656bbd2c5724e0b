// Moving about the phone: opening it (on its home screen or straight into
// an app), one level back, the home handle, and the beer-mat agenda. The
// phone keeps where it was while it is closed; the phone key starts over.
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"

namespace lomberhal {

void GarageHud::ResetApp() {
  page = 0;
  opened = 0;
  slotOffset = 0;
  requestView = RequestView::Brief;
}

void GarageHud::OpenPhone() {
  g.Show(ShiftPanel::Phone);
  app = App::Home;
  ResetApp();
}

void GarageHud::OpenRequests(bool pickup) {
  g.Show(ShiftPanel::Phone);
  app = App::Requests;
  ResetApp();
  pickupRequests = pickup;
}

void GarageHud::OpenInventory() {
  g.Show(ShiftPanel::Phone);
  app = App::Inventory;
  ResetApp();
}

// One level at a time: the sheet, the message, the app, the phone itself.
void GarageHud::PhoneBack() {
  if (requestView != RequestView::Brief) {
    requestView = RequestView::Brief;
  } else if (opened != 0) {
    opened = 0;
  } else if (app == App::Home) {
    g.Show(ShiftPanel::Street);
  } else {
    const auto index = static_cast<std::int32_t>(app);
    const bool rentalApp = index >= static_cast<std::int32_t>(App::Quotes) &&
                           index <= static_cast<std::int32_t>(App::Inventory);
    app = rentalApp ? App::Rental : App::Home;
    ResetApp();
  }
  Clear();
}

void GarageHud::ActivateHomeHandle() {
  if (app == App::Home) {
    g.Show(ShiftPanel::Street);
    return;
  }
  app = App::Home;
  ResetApp();
  Clear();
}

bool GarageHud::IsHomeHandle(glm::vec2 p) const { return g.Panel == ShiftPanel::Phone && homeHandle.Contains(p); }

void GarageHud::OpenAgenda() {
  coasterPage = 0;
  g.Show(ShiftPanel::Coaster);
}

}  // namespace lomberhal
