// Invoices on account: making and sending them with the payment term, and the
// office automation that quotes, plans and invoices by itself once paid for.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "model/season.h"
#include "model/wide_math.h"

namespace lomberhal {

namespace {

}  // namespace

bool Season::MakeInvoice(Booking* job) {
  // By hand in the garage; the desk can only print one with the software.
  if (Finished || job == nullptr || (!Licensed() && !Career)) return false;
  if (!Owns(job) || job->InvoiceDay != 0 || !job->Billable()) return false;
  job->InvoiceDay = Day;
  Log("Huurfactuur " + std::to_string(job->Id) + " aangemaakt voor " + job->Client + " \u00b7 " +
      Money(job->InvoiceAmount()) + ".");
  return true;
}

bool Season::SendInvoice(Booking* job) {
  if (job == nullptr || Finished || !Owns(job) || !job->Billable()) return false;
  if (job->InvoiceDay == 0 || job->InvoiceSentDay != 0) return false;
  job->InvoiceSentDay = Day;
  // Whoever paid at handover gets the paper without a term.
  if (job->OnAccount() && !job->Paid) job->PaymentDueDay = Clamp32(std::int64_t{Day} + 2);
  Log("Factuur HU-" + JobNumber(job->Id) + " verstuurd aan " + job->Client + ".");
  return true;
}

void Season::AutomateDocuments() {
  if (!Licensed() || !ConsultantHired || !AutoDocuments || Finished) return;
  // By index: the bookings keep their place, and no step here adds or drops one.
  for (std::size_t i = 0; i < Jobs.size(); ++i) {
    Booking* job = Jobs[i].get();
    if (job == nullptr) continue;
    if (job->Stage == Stage::Offer && job->QuoteDay == 0 && !job->OpeningPickup) RecordQuote(job);
    if ((job->Stage == Stage::Booked || job->Stage == Stage::Packed) && job->PlannedDay == 0)
      Plan(job, FirstSlot(job));
    if (job->Billable()) {
      if (job->InvoiceDay == 0) MakeInvoice(job);
      if (job->InvoiceSentDay == 0) SendInvoice(job);
    }
  }
}

}  // namespace lomberhal
