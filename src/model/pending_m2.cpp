// Placeholder bodies so the model links while this rule family is being
// written; each is removed as the real rule lands, then the file goes.
#include "model/season.h"

namespace lomberhal {

bool Season::CanOffer(Booking* /*job*/) const { return {}; }
bool Season::AdjustOffer(Booking* /*job*/, std::int32_t /*delta*/) { return {}; }
bool Season::MakeQuote(Booking* /*job*/) { return {}; }
bool Season::PaperQuote(Booking* /*job*/) { return {}; }
bool Season::RecordQuote(Booking* /*job*/) { return {}; }
void Season::ResolveQuote(Booking* /*j*/) {}
Booking* Season::TakeCustomerReply() { return nullptr; }
std::int32_t Season::FirstSlotForOffer(Booking* /*job*/) const { return {}; }
std::int32_t Season::FirstSlot(Booking* /*job*/) const { return {}; }
bool Season::ConfirmAppointment(Booking* /*job*/, std::int32_t /*minute*/, bool /*paper*/) { return {}; }
bool Season::BookOnCoaster(Booking* /*job*/, std::int32_t /*minute*/) { return {}; }
void Season::SetAppointment(Booking* /*job*/, std::int32_t /*minute*/) {}
bool Season::CanPlan(Booking* /*job*/, std::int32_t /*minute*/) const { return {}; }
bool Season::Plan(Booking* /*job*/, std::int32_t /*minute*/) { return {}; }
std::string Season::CalendarConflict(Booking* /*job*/) const { return {}; }
bool Season::HoldsReservation(const Booking* /*j*/) { return {}; }
std::int32_t Season::ReservedThrough(const Booking* /*j*/) const { return {}; }
std::int32_t Season::Appointment(Booking* /*j*/) const { return {}; }
std::int32_t Season::ReturnAppointment(Booking* /*job*/) const { return {}; }
void Season::OpenScheduledProduction() {}
Booking* Season::NextDeparture() const { return nullptr; }

}  // namespace lomberhal
