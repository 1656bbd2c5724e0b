// Placeholder bodies so the model links while this rule family is being
// written; each is removed as the real rule lands, then the file goes.
#include "model/season.h"

namespace lomberhal {

std::vector<Booking*> Season::Board() const { return {}; }
std::string Season::Block(Booking* /*j*/) const { return {}; }
bool Season::Work(Booking* /*j*/) { return {}; }
bool Season::Pick(Booking* /*j*/, std::int32_t /*item*/, std::int32_t /*delta*/) { return {}; }
std::int32_t Season::Free(std::int32_t /*i*/) const { return {}; }
bool Season::Buy(std::int32_t /*i*/) { return {}; }
bool Season::Repair(std::int32_t /*i*/) { return {}; }
bool Season::Upgrade(bool /*van*/) { return {}; }
void Season::PrepareWorkshop() {}
std::int32_t Season::InWorkshop(std::int32_t /*item*/) const { return {}; }
bool Season::TakeLooseItem(std::int32_t /*item*/) { return {}; }
bool Season::ReturnLooseItem(std::int32_t /*item*/) { return {}; }
bool Season::StartCare(CareKind /*task*/) { return {}; }
std::int32_t Season::NextCare() const { return {}; }
void Season::TickWorkshop(float /*minutes*/, bool /*lunch*/) {}
std::int32_t Season::TaskCode(std::int32_t /*item*/, CareKind /*kind*/) { return {}; }
CareKind Season::StaffCareKind(std::int32_t /*code*/) { return {}; }
std::int32_t Season::CareDuration(CareKind /*kind*/) { return {}; }
std::string Season::CareName(CareKind /*kind*/) { return {}; }
bool Season::StartLunch() { return {}; }
bool Season::LunchTime() const { return {}; }
bool Season::Eating() const { return {}; }
bool Season::CanDoCableWork() const { return {}; }
bool Season::DoCableWork() { return {}; }
std::vector<AgendaEntry> Season::Agenda() const { return {}; }

}  // namespace lomberhal
