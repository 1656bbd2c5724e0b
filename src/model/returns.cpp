// The pickup counter: which return is next, receiving it, testing and sorting
// every case, the deposit settlement, and the damage test that unloading a
// production shares.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "model/season.h"
#include "model/wide_math.h"

namespace lomberhal {

namespace {

constexpr std::int32_t kMaxReputation = 100;

// Ordering of the returns waiting at the counter: earliest day, then earliest
// hour, then the older job.
bool ComesBefore(const Booking& a, const Booking& b) {
  if (a.Due != b.Due) return a.Due < b.Due;
  if (a.ReturnMinute() != b.ReturnMinute()) return a.ReturnMinute() < b.ReturnMinute();
  return a.Id < b.Id;
}

}  // namespace

const Booking* Season::NextReturn() const {
  const Booking* next = nullptr;
  for (const auto& job : Jobs) {
    if (!job || !job->IsPickup || job->Due > Day) continue;
    // A return already on the counter stays there until it is done.
    if (job->Stage == Stage::Inspection) return job.get();
    if (job->Stage == Stage::Away && (next == nullptr || ComesBefore(*job, *next))) next = job.get();
  }
  return next;
}

Booking* Season::NextReturn() { return const_cast<Booking*>(std::as_const(*this).NextReturn()); }

bool Season::ReceiveReturn(Booking* job) {
  if (job == nullptr || Finished || job != NextReturn() || job->Stage != Stage::Away) return false;
  if (WorkMinutes < static_cast<float>(ReturnAppointment(job))) return false;
  job->Stage = Stage::Inspection;
  Log(job->Client + " heeft het materieel bij de afhaalbalie ingeleverd.");
  return true;
}

bool Season::Examine(Booking* job) {
  if (job == nullptr || Finished || job->Stage != Stage::Inspection || !Owns(job)) return false;
  if (job->ConditionTested || job->InspectionItem() < 0) return false;
  job->ConditionTested = true;
  return true;
}

bool Season::HasDamage(const Booking* job) const {
  if (job == nullptr) return false;
  // A fixed hash, so that testing the same case again gives the same answer.
  std::uint32_t h = static_cast<std::uint32_t>(Seed) + static_cast<std::uint32_t>(job->Id) * 977u +
                    static_cast<std::uint32_t>(job->Due) * 31u +
                    static_cast<std::uint32_t>(job->InspectedCount) * 131u;
  h ^= h >> 16;
  h *= 0x45D9F3Bu;
  h ^= h >> 16;
  return h % 5u == 0u;
}

bool Season::SortReturn(Booking* job, bool toWorkshop) {
  if (job == nullptr || Finished || job->Stage != Stage::Inspection || !Owns(job)) return false;
  // The sort must agree with the test: no sound case to the tool board, no
  // damaged one back on the shelf.
  if (!job->ConditionTested || toWorkshop != HasDamage(job)) return false;
  const std::int32_t item = job->InspectionItem();
  if (item < 0) return false;
  const auto index = static_cast<std::size_t>(item);

  if (toWorkshop) {
    if (index < Broken.size()) Bump(Broken[index]);
    Bump(job->DamageCount);
    Bump(job->RepairBill, RepairPrices[index]);
  }
  job->ConditionTested = false;
  Bump(job->InspectedCount);
  Log(Items[index] +
      (toWorkshop ? " met schade naar het gereedschapsbord." : " gecontroleerd en weer verhuurbaar."));
  // Without a deposit there is nothing to settle: the return ends with its last case.
  if (job->InspectionItem() < 0 && job->DepositReceived <= 0) CloseReturn(job);
  return true;
}

bool Season::SettleDeposit(Booking* job, bool deductRepairs) {
  if (job == nullptr || Finished || !job->IsPickup || !Owns(job) || job->Stage != Stage::Inspection)
    return false;
  if (job->DepositReceived <= 0 || job->InspectionItem() >= 0) return false;
  // Only the kept part is ours; the deposit itself never counted as cash.
  job->DepositDeducted = deductRepairs ? std::max(0, job->RecoverableDamage()) : 0;
  BookCash(Ledger::RepairsRecovered, job->DepositDeducted);
  Book(Ledger::DepositsRefunded, std::int64_t{job->DepositReceived} - job->DepositDeducted);
  Log(job->Client + " krijgt " + Money(job->DepositReceived - job->DepositDeducted) +
      " borg terug. Verrekend met reparaties: " + Money(job->DepositDeducted) + ".");
  CloseReturn(job);
  return true;
}

void Season::CloseReturn(Booking* job) {
  if (!Owns(job)) return;
  if (job->Stage == Stage::Away && job->IsPickup) {
    // A pickup that comes back without passing a counter (the desk has none)
    // counts as returned whole: every piece back, none damaged, the deposit
    // released in full.
    job->InspectedCount = job->CaseCount();
    job->ConditionTested = false;
    Book(Ledger::DepositsRefunded, job->DepositReceived);
  } else if (job->Stage != Stage::Inspection) {
    return;  // closing twice would give the reputation twice
  }
  job->Stage = Stage::Returned;
  Reputation = Clamp32(std::min<std::int64_t>(kMaxReputation, std::int64_t{Reputation} + 5));
  Log("Retour van " + job->Client + " afgerond. Schade bij " + std::to_string(job->DamageCount) + " van " +
      std::to_string(job->InspectedCount) + " stuks.");
}

}  // namespace lomberhal
