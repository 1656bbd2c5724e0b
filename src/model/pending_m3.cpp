// Placeholder bodies so the model links while this rule family is being
// written; each is removed as the real rule lands, then the file goes.
#include "model/season.h"

namespace lomberhal {

bool Season::Transition(Booking* /*j*/, bool /*processDocuments*/) { return {}; }
void Season::BeginStep(Booking* /*job*/, ProductionStep /*next*/) {}
bool Season::ProductionAction(Booking* /*job*/) { return {}; }
bool Season::Drive(Booking* /*job*/, float /*distance*/, std::int32_t /*lane*/) { return {}; }
bool Season::Unload(Booking* /*j*/, std::int32_t /*item*/, std::int32_t /*pieces*/) { return {}; }
bool Season::Staffed(Booking* /*job*/) const { return {}; }
bool Season::BetweenShows(Booking* /*job*/) const { return {}; }
bool Season::AtGarage(const Booking* /*job*/) { return {}; }
void Season::CrewTick(float /*minutes*/) {}
bool Season::NeedsFuelCode(Booking* /*job*/) const { return {}; }
bool Season::RequestFuelCode(Booking* /*job*/) { return {}; }
Booking* Season::NextReturn() const { return nullptr; }
bool Season::ReceiveReturn(Booking* /*job*/) { return {}; }
bool Season::Examine(Booking* /*job*/) { return {}; }
bool Season::HasDamage(Booking* /*job*/) const { return {}; }
bool Season::SortReturn(Booking* /*job*/, bool /*toWorkshop*/) { return {}; }
bool Season::SettleDeposit(Booking* /*job*/, bool /*deductRepairs*/) { return {}; }
void Season::CloseReturn(Booking* /*job*/) {}
bool Season::MakeInvoice(Booking* /*job*/) { return {}; }
bool Season::SendInvoice(Booking* /*job*/) { return {}; }
void Season::AutomateDocuments() {}

}  // namespace lomberhal
