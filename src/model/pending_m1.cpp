// Placeholder bodies so the model links while this rule family is being
// written; each is removed as the real rule lands, then the file goes.
#include "model/season.h"

namespace lomberhal {

std::int32_t Season::ClockRate() const { return {}; }
void Season::AdvanceTime(float /*realSeconds*/) {}
void Season::EndDay() {}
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

}  // namespace lomberhal
