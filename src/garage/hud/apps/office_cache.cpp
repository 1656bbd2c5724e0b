// What the office screens keep between paints: reused text buffers, the
// listed bookings and the season's refusal text, remade only when the season
// moved on, so that a steady frame of the phone formats and allocates nothing.
#include "garage/hud/garage_hud.h"
#include "garage/hud/apps/office_rules.h"

namespace lomberhal {

std::string& GarageHud::OfficeLine(std::size_t i) {
  std::string& line = texts.office[i % texts.office.size()];
  line.clear();
  return line;
}

// Every action saves, and the clock moves the season minute by minute.
std::uint64_t GarageHud::OfficeKey() const {
  return office::Fingerprint(view.State()) ^ (static_cast<std::uint64_t>(view.SaveCount()) * 0x9e3779b97f4a7c15ull);
}

const std::vector<Booking*>& GarageHud::OfficeList(App list, bool pickup) {
  const std::uint64_t key = OfficeKey();
  if (!office.listMade || key != office.listKey || list != office.listApp || pickup != office.listPickup) {
    if (list == App::Mail || list == App::Calls || list == App::Requests)
      office::InboxList(view.State(), list, pickup, office.list);
    else
      office::DocumentJobs(view.State(), list, office.list);
    office.listKey = key;
    office.listApp = list;
    office.listPickup = pickup;
    office.listMade = true;
  }
  return office.list;
}

const std::string& GarageHud::CachedBlock(Booking& job, bool booking) {
  const std::uint64_t key = OfficeKey();
  if (!office.blockMade || key != office.blockKey || job.Id != office.blockId || booking != office.blockBooking) {
    if (booking)
      office.block = BookingBlock(&job);
    else if (view.State().ActiveProduction() == &job)
      office.block = view.TaskName(&job);
    else
      office.block = view.State().Block(&job);
    office.blockKey = key;
    office.blockId = job.Id;
    office.blockBooking = booking;
    office.blockMade = true;
  }
  return office.block;
}

}  // namespace lomberhal
