// Moving about the phone: opening it (on its home screen or straight into
// an app), one level back, the home handle, the launcher, and the beer-mat
// agenda. The phone keeps where it was while it is closed; the phone key
// starts over, and a new season forgets it.
#include "garage/hud/garage_hud.h"

namespace lomberhal {

void GarageHud::ResetApp() {
  page = 0;
  opened = 0;
  slotOffset = 0;
  requestView = RequestView::Brief;
}

void GarageHud::OpenPhone() {
  cmd.Show(ShiftPanel::Phone);
  app = App::Home;
  ResetApp();
}

void GarageHud::OpenRequests(bool pickup) {
  cmd.Show(ShiftPanel::Phone);
  app = App::Requests;
  ResetApp();
  pickupRequests = pickup;
}

void GarageHud::OpenInventory() {
  cmd.Show(ShiftPanel::Phone);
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
    cmd.Show(ShiftPanel::Street);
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
    cmd.Show(ShiftPanel::Street);
    return;
  }
  app = App::Home;
  ResetApp();
  Clear();
}

bool GarageHud::IsHomeHandle(glm::vec2 p) const { return view.Panel() == ShiftPanel::Phone && homeHandle.Contains(p); }

void GarageHud::Go(App next) {
  app = next;
  ResetApp();
  Clear();
}

// 0 to 5 the six apps, 6 the season overview (the phone stays where it
// was, for the overview's "Terug"), 7 Bedrijf.
void GarageHud::Launch(int index) {
  if (index == 7) {
    Go(App::Business);
  } else if (index == 6) {
    cmd.Show(ShiftPanel::Season);
  } else if (index >= 0 && index < static_cast<int>(shortcuts.size())) {
    Go(shortcuts[static_cast<std::size_t>(index)]);
  }
}

int GarageHud::CurrentShortcut() const {
  const App shown = ShownApp();
  if (shown == App::Business) return 7;
  if (shown >= App::Quotes) return 2;  // the rental app's own apps
  for (std::size_t i = 0; i < shortcuts.size(); ++i)
    if (shortcuts[i] == shown) return static_cast<int>(i);
  return -1;
}

void GarageHud::ResetNavigation() {
  app = App::Home;
  ResetApp();
  coasterPage = 0;
  Clear();
}

void GarageHud::OpenAgenda() {
  coasterPage = 0;
  cmd.Show(ShiftPanel::Coaster);
}

}  // namespace lomberhal
