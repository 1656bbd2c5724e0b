// What the office screens keep between paints: reused text buffers, the
// listed bookings and the season's refusal text, remade only when the season
// moved on, so that a steady frame of the phone formats and allocates nothing.
#include "garage/hud/garage_hud.h"
#include "garage/hud/office_rules.h"

namespace lomberhal {

std::string& GarageHud::OfficeLine(std::size_t i) {
  std::string& line = officeLines[i % officeLines.size()];
  line.clear();
  return line;
}

// Every action saves, and the clock moves the season minute by minute.
std::uint64_t GarageHud::OfficeKey() const {
  return office::Fingerprint(view.State()) ^ (static_cast<std::uint64_t>(view.SaveCount()) * 0x9e3779b97f4a7c15ull);
}

const std::vector<Booking*>& GarageHud::OfficeList(App list, bool pickup) {
  const std::uint64_t key = OfficeKey();
  if (!officeListMade || key != officeListKey || list != officeListApp || pickup != officeListPickup) {
    if (list == App::Mail || list == App::Calls || list == App::Requests)
      office::InboxList(view.State(), list, pickup, officeList);
    else
      office::DocumentJobs(view.State(), list, officeList);
    officeListKey = key;
    officeListApp = list;
    officeListPickup = pickup;
    officeListMade = true;
  }
  return officeList;
}

const std::string& GarageHud::CachedBlock(Booking& job, bool booking) {
  const std::uint64_t key = OfficeKey();
  if (!officeBlockMade || key != officeBlockKey || job.Id != officeBlockId || booking != officeBlockBooking) {
    if (booking)
      officeBlock = BookingBlock(&job);
    else if (view.State().ActiveProduction() == &job)
      officeBlock = view.TaskName(&job);
    else
      officeBlock = view.State().Block(&job);
    officeBlockKey = key;
    officeBlockId = job.Id;
    officeBlockBooking = booking;
    officeBlockMade = true;
  }
  return officeBlock;
}

}  // namespace lomberhal
