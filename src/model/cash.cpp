// Money of the business: spending and customer payments, the cash held back
// for the coming days, the bank loan, the office software licence, the
// consultant and the summary figures of the bank and result screens.
#include <algorithm>
#include <limits>

#include "model/season.h"
#include "model/wide_math.h"

namespace lomberhal {

namespace {

// Fixed costs of one day plus an optional extra, as charged at the close.
std::int64_t DailyCosts(const Season& s, std::int64_t extra) {
  // Widening to 64 bits before multiplying keeps large stored counts from overflowing; callers
  // clamp the result. With one van, a crew limit of 2 and no payroll this gives 25 + 30 - 5 = 50.
  // Loan interest is not in here, because EndDay charges it separately.
  return extra + 25 * std::int64_t{s.Vans} + 15 * std::int64_t{s.CrewLimit} + s.Payroll() - 5;
}

// Skips empty slots and clamps once after the loop, so a large intermediate sum is not cut off
// before later negative amounts are added.
template <typename Pick>
std::int32_t SumOver(const Season& s, Pick pick) {
  std::int64_t sum = 0;
  for (const auto& j : s.Jobs)
    if (j != nullptr) sum += pick(*j);
  return Clamp32(sum);
}

}  // namespace

void Season::Spend(std::int32_t amount, Ledger line) {
  BookCash(line, -std::int64_t{amount});
  Expenses = Clamp32(std::int64_t{Expenses} + amount);
}

void Season::Pay(Booking* j) {
  if (j == nullptr || j->Paid) return;
  j->Paid = true;
  j->PaidDay = Day;
  // A fuel code the client advanced is already settled.
  const std::int32_t amount = j->InvoiceAmount();
  // Rent handed over at the counter has no invoice; everything else does.
  BookCash(j->IsPickup && j->InvoiceSentDay <= 0 ? Ledger::CounterRent : Ledger::Payments, amount);
  Income = Clamp32(std::int64_t{Income} + amount);
}

std::int32_t Season::Payroll() const {
  std::int32_t sum = 0;
  // Bit r of Employees stands for the role at Salary[r], so a mask of 5 adds the salaries of roles
  // 0 and 2.
  for (std::size_t r = 0; r < Salary.size(); ++r)
    if ((Employees >> r) & 1) sum += Salary[r];
  return sum;
}

std::int32_t Season::Overhead() const { return Clamp32(DailyCosts(*this, 0)); }

// One fiftieth of the loan, rounded up: a loan of 50 costs 1, 51 costs 2, and no loan costs
// nothing.
std::int32_t Season::Interest() const { return Clamp32((std::int64_t{Loan} + 49) / 50); }

std::int32_t Season::Reserve(std::int32_t extraDaily, bool newLicense) const {
  // Keep back the fuel of the next departure and the fixed costs of the days
  // until it leaves, so a purchase never strands a booked production.
  if (!Career || Finished) return 0;
  // Counts the day closes before departure: on day 4 with work on day 6 that is 2, and an overdue
  // departure counts as 0. With nothing planned one close is still covered, except on the last
  // day.
  const Booking* d = NextDeparture();
  std::int64_t days = 0;
  if (d != nullptr)
    days = std::max<std::int64_t>(0, std::int64_t{d->WorkDay()} - Day);
  else
    days = Day < LastDay ? 1 : 0;
  const std::int64_t license = (newLicense || RenewLicense) ? LicensePrice : 0;
  // Clamping the daily figure to 32 bits keeps the product with the clamped day count within 64
  // bits. At 50 a day, 2 days and a trip of 80, the reserve is 80 + 2 * 50 = 180.
  const std::int64_t daily = Clamp32(DailyCosts(*this, std::int64_t{extraDaily} + license + Interest()));
  const std::int64_t trip = (d != nullptr && d->FuelCode == 0) ? d->Travel() : 0;
  return Clamp32(trip + Clamp32(days) * daily);
}

std::int32_t Season::ReservedCash() const { return Reserve(0, false); }

std::int32_t Season::FreeCash() const { return Clamp32(std::int64_t{Cash} - ReservedCash()); }

// The reserve is computed as if the purchase were already made, so its own running costs count
// too. Outside the career Reserve is 0 and only the price matters.
bool Season::CanSpend(std::int32_t price, std::int32_t extraDaily, bool newLicense) const {
  if (price < 0) return false;
  return std::int64_t{Cash} - Reserve(extraDaily, newLicense) >= price;
}

std::int32_t Season::CreditLimit() const { return Income / 2; }

std::int32_t Season::CreditAvailable() const {
  // Half the income less the outstanding loan, never negative: income 1001 and loan 200 leave 500
  // - 200 = 300.
  return Clamp32(std::max<std::int64_t>(0, std::int64_t{Income / 2} - Loan));
}

bool Season::Borrow(std::int32_t amount) {
  if (amount <= 0 || Finished || CreditAvailable() < amount) return false;
  Loan = Clamp32(std::int64_t{Loan} + amount);
  BookCash(Ledger::Borrowed, amount);
  Log(Money(amount) + " geleend bij de bank.");
  return true;
}

bool Season::Repay(std::int32_t amount) {
  if (amount <= 0 || Finished || Cash < amount || Loan < amount) return false;
  Loan -= amount;
  BookCash(Ledger::Repaid, -std::int64_t{amount});
  Log(Money(amount) + " afgelost.");
  return true;
}

// A licence counts only on the day it was paid for; EndDay moves LicenseDay along when it renews.
bool Season::Licensed() const { return SoftwareOwned && LicenseDay == Day; }

bool Season::ActivateLicense() {
  if (Finished || (SoftwareOwned && Licensed())) return false;
  const std::int32_t price = SoftwareOwned ? LicensePrice : SoftwarePrice + LicensePrice;
  // RenewLicense may still be off here, so Reserve is told to include the daily licence price for
  // the coming days.
  if (std::int64_t{Cash} - Reserve(0, true) < price) return false;
  // These fields are set before AutomateDocuments runs, so Licensed() already holds by then.
  SoftwareOwned = true;
  RenewLicense = true;
  LicenseDay = Day;
  Spend(price);
  Log("Verhuurlicentie actief. Betaald " + Money(price) + ".");
  AutomateDocuments();
  return true;
}

bool Season::HireConsultant() {
  if (Finished || !Licensed() || ConsultantHired) return false;
  if (std::int64_t{Cash} - ReservedCash() < ConsultancyPrice) return false;
  Spend(ConsultancyPrice);
  ConsultantHired = true;
  AutoDocuments = true;
  Log("Consultancy afgerond. Documenten worden automatisch verwerkt.");
  AutomateDocuments();
  return true;
}

bool Season::SetAutomation(bool enabled) {
  if (Finished || !Licensed() || !ConsultantHired || AutoDocuments == enabled) return false;
  AutoDocuments = enabled;
  AutomateDocuments();
  return true;
}

std::int32_t Season::OpenInvoices() const {
  return SumOver(*this, [](const Booking& j) -> std::int64_t {
    // An InvoiceSentDay of 0 means the invoice has not gone out, so it is not yet owed.
    return (j.OnAccount() && j.InvoiceSentDay > 0 && !j.Paid) ? j.InvoiceAmount() : 0;
  });
}

std::int32_t Season::HeldDeposits() const {
  return SumOver(*this, [](const Booking& j) -> std::int64_t {
    return (j.Stage == Stage::Away || j.Stage == Stage::Inspection) ? j.DepositReceived : 0;
  });
}

std::int32_t Season::RecoveredRepairs() const {
  return SumOver(*this, [](const Booking& j) -> std::int64_t { return j.DepositDeducted; });
}

}  // namespace lomberhal
