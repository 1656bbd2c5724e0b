// The manual ("Help"): six pages of a title and two paragraphs, turned with
// the pager.
#include <algorithm>

#include "garage/hud/apps/manual_pages.h"
#include "garage/hud/phone/phone_apps.h"

namespace lomberhal {

void HelpApp(const AppContext& app) {
  GarageHud& hud = app.hud;
  hud.Caption("HANDLEIDING", 68);
  const int pages = static_cast<int>(ManualPages.size());
  hud.page = std::clamp(hud.page, 0, pages - 1);
  const ManualPage& p = ManualPages[static_cast<std::size_t>(hud.page)];
  hud.Text(p.title, hud.px + 4, hud.py + 101, hud.pw - 8, 36, 21, GarageHud::Gold, true,
           engine::Anchor::MiddleLeft);
  hud.FittedCopy(p.first, 143, 76);
  hud.FittedCopy(p.second, 222, 76);
  hud.Pager(pages, 319);
}

}  // namespace lomberhal
