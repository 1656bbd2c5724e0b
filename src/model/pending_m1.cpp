// Placeholder bodies so the model links while this rule family is being
// written; each is removed as the real rule lands, then the file goes.
#include "model/season.h"

namespace lomberhal {

std::int32_t Season::ClockRate() const { return {}; }
void Season::AdvanceTime(float /*realSeconds*/) {}
void Season::EndDay() {}
std::string Season::ClockText(std::int32_t /*elapsed*/) { return {}; }
std::string Season::Money(std::int32_t /*v*/) { return {}; }
void Season::Log(std::string_view /*entry*/) {}
std::int32_t Season::Completed() const { return {}; }
bool Season::FestivalDone() const { return {}; }
bool Season::Won() const { return {}; }
void Season::Spend(std::int32_t /*amount*/) {}
void Season::Pay(Booking* /*j*/) {}
std::int32_t Season::Payroll() const { return {}; }
std::int32_t Season::Overhead() const { return {}; }
std::int32_t Season::Interest() const { return {}; }
std::int32_t Season::Reserve(std::int32_t /*extraDaily*/, bool /*newLicense*/) const { return {}; }
std::int32_t Season::ReservedCash() const { return {}; }
std::int32_t Season::FreeCash() const { return {}; }
bool Season::CanSpend(std::int32_t /*price*/, std::int32_t /*extraDaily*/, bool /*newLicense*/) const { return {}; }
std::int32_t Season::CreditLimit() const { return {}; }
std::int32_t Season::CreditAvailable() const { return {}; }
bool Season::Borrow(std::int32_t /*amount*/) { return {}; }
bool Season::Repay(std::int32_t /*amount*/) { return {}; }
bool Season::Licensed() const { return {}; }
bool Season::ActivateLicense() { return {}; }
bool Season::HireConsultant() { return {}; }
bool Season::SetAutomation(bool /*enabled*/) { return {}; }
std::int32_t Season::OpenInvoices() const { return {}; }
std::int32_t Season::HeldDeposits() const { return {}; }
std::int32_t Season::RecoveredRepairs() const { return {}; }
void Season::EnterGarageCareer() {}
bool Season::ChooseVehicle(std::int32_t /*vehicle*/) { return {}; }
bool Season::StaffUnlocked() const { return {}; }
bool Season::AssignWorker(std::int32_t /*role*/, bool /*permanent*/) { return {}; }
bool Season::BuyCart() { return {}; }
bool Season::OpenWarehouse() { return {}; }
bool Season::OwnsSpecialty(std::int32_t /*index*/) const { return {}; }
bool Season::BuySpecialty(std::int32_t /*index*/) { return {}; }
bool Season::HasShiftStaff() const { return {}; }
bool Season::SetOfflineShift(bool /*enable*/) { return {}; }
void Season::MarkAway(std::int64_t /*utcTicks*/) {}
bool Season::ResumeShift(std::int64_t /*utcTicks*/) { return {}; }
std::int32_t Booking::WorkDay() const { return {}; }
std::int32_t Booking::CaseCount() const { return {}; }
std::int32_t Booking::InvoiceAmount() const { return {}; }
std::int32_t Booking::Travel() const { return {}; }
std::int32_t Booking::BasePrice() const { return {}; }
std::int32_t Booking::ProposedPrice() const { return {}; }
std::int32_t Booking::CustomerBudget() const { return {}; }
std::int32_t Booking::EquipmentLine(std::int32_t /*item*/) const { return {}; }
std::int32_t Booking::TransportLine() const { return {}; }
std::int32_t Booking::ServiceLine() const { return {}; }
std::int32_t Booking::SpecialtyHire() const { return {}; }
std::int32_t Booking::QuotedDeposit() const { return {}; }
std::int32_t Booking::RecoverableDamage() const { return {}; }
bool Booking::OnAccount() const { return {}; }
bool Booking::Settled() const { return {}; }
bool Booking::Approved() const { return {}; }
bool Booking::ByMail() const { return {}; }
bool Booking::FirstConcert() const { return {}; }
bool Booking::OnSite() const { return {}; }
bool Booking::Driving() const { return {}; }
CrewRole Booking::Role() const { return {}; }
std::int32_t Booking::BarrierLane() const { return {}; }
float Booking::BarrierKm() const { return {}; }
std::int32_t Booking::ReturnItem() const { return {}; }
std::int32_t Booking::DriveMinutes() const { return {}; }
std::int32_t Booking::SetupMinutes() const { return {}; }
std::string Booking::DurationText() const { return {}; }
std::string Booking::QuoteNumber() const { return {}; }
std::int32_t Booking::RequestedMinute() const { return {}; }
std::int32_t Booking::LastSlot() const { return {}; }
std::int32_t Booking::ReturnMinute() const { return {}; }
bool Booking::Billable() const { return {}; }
std::int32_t Booking::Remaining(std::int32_t /*item*/) const { return {}; }
std::int32_t Booking::InspectionItem() const { return {}; }
bool Booking::AwaitingRefund() const { return {}; }
std::int32_t Booking::KitCount(std::int32_t /*item*/) const { return {}; }
std::string JobNumber(std::int32_t) { return {}; }

}  // namespace lomberhal
