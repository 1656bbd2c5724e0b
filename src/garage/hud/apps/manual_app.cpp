// The manual ("Help"): six pages of a title and two paragraphs, turned with
// the pager.
#include <algorithm>

#include "garage/hud/garage_hud.h"
#include "garage/hud/apps/manual_pages.h"

namespace lomberhal {

void GarageHud::Help() {
  Caption("HANDLEIDING", 68);
  const int pages = static_cast<int>(ManualPages.size());
  page = std::clamp(page, 0, pages - 1);
  const ManualPage& p = ManualPages[static_cast<std::size_t>(page)];
  Text(p.title, px + 4, py + 101, pw - 8, 36, 21, Gold, true, engine::Anchor::MiddleLeft);
  FittedCopy(p.first, 143, 76);
  FittedCopy(p.second, 222, 76);
  Pager(pages, 319);
}

}  // namespace lomberhal
