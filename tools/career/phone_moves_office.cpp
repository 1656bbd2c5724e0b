// The office work of a request, in its mail or call thread: the quote at a
// chosen price, the appointment once the customer agreed (on the beer mat,
// or in the planner while the software is licensed), and the invoices.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "garage/hud/garage_hud.h"
#include "garage/hud/apps/office_rules.h"
#include "phone_layout.h"
#include "phone_moves.h"

namespace lomberhal::career {

namespace {
using phone::ActButton;
using phone::Labelled;

// The price moves in 5 % steps between these.
constexpr std::int32_t PriceStep = 5, LowestPercent = -20, HighestPercent = 25;

// The sheet's price steps and the send button under them.
const ControlId LowerPrice = Labelled("\u22125%"), RaisePrice = Labelled("+5%");
const ControlId SendQuoteButton = Named(Control::SendQuote);
// The thread's own next step stands at its foot; the invoice's under the total.
constexpr float ThreadStep = 318, InvoiceStep = 272, PlannerConfirm = 270;
// How many quarter hours a booking is tried later before the player gives up.
constexpr int MostQuarters = 8;

const Booking* Job(const std::optional<Season>& s, std::int32_t id) { return s ? s->Find(id) : nullptr; }
// Forbids a pointer into a season read and dropped in the same breath.
const Booking* Job(std::optional<Season>&& s, std::int32_t id) = delete;

bool Quotable(const Season& s, const Booking& j) {
  return j.Stage == Stage::Offer && (j.QuoteDay == 0 || j.Reply == QuoteReply::Revise) && !s.Finished;
}

// Whether an invoice can still go out for money owed on account (a private
// pickup paid at the counter needs none).
bool Invoiceable(const Season& s, const Booking& j) {
  return !s.Finished && j.Billable() && j.OnAccount() && j.InvoiceSentDay == 0;
}

// On an open invoice sheet: drawn up if need be, and sent.
bool SendShownInvoice(Player& p, std::int32_t id) {
  std::optional<Booking> job = SavedJob(p, id);
  if (job && job->InvoiceDay == 0) {
    if (!phone::Tap(p, ActButton(InvoiceStep))) return false;  // "Conceptfactuur maken"
    job = SavedJob(p, id);
    if (!job || job->InvoiceDay == 0) return false;
  }
  if (!phone::Tap(p, ActButton(InvoiceStep))) return false;  // "Factuur versturen"
  job = SavedJob(p, id);
  return job && job->InvoiceSentDay != 0;
}

// Without the software: each job's thread, its "Factuur openen".
int InvoiceByThread(Player& p, const std::vector<std::int32_t>& due) {
  int sent = 0;
  for (const std::int32_t id : due) {
    const std::optional<Season> now = p.Saved();
    if (!now || !phone::OpenThread(p, *now, id)) continue;
    // "Factuur openen"
    if (phone::Tap(p, ActButton(ThreadStep)) && SendShownInvoice(p, id)) {
      ++sent;
      p.Shot("invoice-sent");
    }
    ClosePhone(p);
  }
  return sent;
}

// With today's licence: "Facturen" in the rental software, one invoice a
// page in the order the app lists them, paged through from the first.
int InvoiceByDocuments(Player& p, const Season& s, const std::vector<std::int32_t>& due) {
  std::vector<Booking*> pages;
  office::DocumentJobs(s, App::Invoices, pages);
  if (!phone::OpenApp(p, phone::Icon::Rental)) return 0;
  if (!phone::Tap(p, Labelled("Facturen"))) {
    ClosePhone(p);
    return 0;
  }
  int sent = 0, page = 0;
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    const std::int32_t id = pages[static_cast<std::size_t>(i)]->Id;
    if (std::find(due.begin(), due.end(), id) == due.end()) continue;
    for (; page < i; ++page)
      if (!phone::Tap(p, phone::NextPage())) {
        ClosePhone(p);
        return sent;
      }
    if (SendShownInvoice(p, id)) ++sent;
  }
  if (sent > 0) p.Shot("invoices-sent");
  ClosePhone(p);
  return sent;
}
}  // namespace

bool SendQuote(Player& p, std::int32_t jobId, std::int32_t percent) {
  const std::optional<Season> s = p.Saved();
  const Booking* job = Job(s, jobId);
  if (job == nullptr || !Quotable(*s, *job)) return false;
  if (percent % PriceStep != 0 || percent < LowestPercent || percent > HighestPercent) return false;
  // On the first morning the neighbour rings over the first production quote.
  if (s->Day == 1 && !s->OpeningCallMade && !job->IsPickup) return false;
  if (!phone::OpenThread(p, *s, jobId)) return false;
  if (!phone::Tap(p, ActButton(ThreadStep))) return phone::GiveUp(p);  // "Offerte opstellen"
  const int steps = (percent - job->PricePercent) / PriceStep;
  const ControlId step = steps > 0 ? RaisePrice : LowerPrice;
  for (int i = 0; i < std::abs(steps); ++i)
    if (!phone::Tap(p, step)) return phone::GiveUp(p);
  p.Shot("quote-priced");
  if (!phone::Tap(p, SendQuoteButton)) return phone::GiveUp(p);  // "Offerte versturen"
  const std::optional<Season> after = p.Saved();
  ClosePhone(p);
  // A new revision of today at the price chosen (a caller may answer it at once).
  const Booking* sent = Job(after, jobId);
  return sent != nullptr && sent->QuoteDay == after->Day && sent->QuoteRevision != job->QuoteRevision &&
         sent->PricePercent == percent;
}

bool BookOffer(Player& p, std::int32_t jobId) {
  const std::optional<Season> s = p.Saved();
  const Booking* job = Job(s, jobId);
  if (job == nullptr || job->Stage != Stage::Offer || !job->Approved()) return false;
  if (!phone::OpenThread(p, *s, jobId)) return false;
  // Unlicensed the thread holds the beer mat, at the first free time:
  // "Boek op bierviltje". Licensed it leads to the planner at that time:
  // "Boeking bevestigen".
  const bool planner = s->Licensed();
  if (planner && !phone::Tap(p, ActButton(ThreadStep))) return phone::GiveUp(p);
  p.Shot(planner ? "planner" : "beer-mat");
  const ControlId book = ActButton(planner ? PlannerConfirm : ThreadStep);
  const ControlId later = Labelled("+15");  // a quarter hour later
  // A time the counter or the calendar turns down is tried a quarter later.
  for (int tries = 0; tries < MostQuarters; ++tries) {
    if (!phone::Tap(p, book)) break;
    const std::optional<Booking> booked = SavedJob(p, jobId);
    if (booked && booked->Stage != Stage::Offer) break;
    if (!phone::Shows(p, book) || !phone::Tap(p, later)) break;
  }
  // A booking puts the phone away by itself.
  const std::optional<Season> after = p.Saved();
  ClosePhone(p);
  const Booking* booked = Job(after, jobId);
  return booked != nullptr && (booked->Stage == Stage::Booked || booked->Stage == Stage::Scheduled);
}

int SendInvoices(Player& p) {
  const std::optional<Season> s = p.Saved();
  if (!s) return 0;
  std::vector<std::int32_t> due;
  for (const auto& j : s->Jobs)
    if (j && Invoiceable(*s, *j)) due.push_back(j->Id);
  if (due.empty()) return 0;
  return s->Licensed() ? InvoiceByDocuments(p, *s, due) : InvoiceByThread(p, due);
}

}  // namespace lomberhal::career
