// Whether the player is reading something that waits for a decision: the
// ringing opening call, the beer mat, the planner, or a customer's answer
// to a quote. While it lasts the season's clock waits, so that a reply
// cannot expire under the player's eyes, and leaving records no away time.
#include <algorithm>

#include "garage/hud/garage_hud.h"

namespace lomberhal {

bool GarageHud::ReadingDecision() const {
  const Season& s = S();
  if (s.OpeningCallRinging) return true;
  if (view.Panel() == ShiftPanel::Coaster) return true;
  if (view.Panel() != ShiftPanel::Phone) return false;
  const App shown = ShownApp();
  if (shown == App::Planner) return true;
  const Booking* job = nullptr;
  if (shown == App::Quotes)
    job = QuotePageJob();
  else if (opened != 0)
    job = s.Find(opened);
  return job != nullptr && job->Stage == Stage::Offer && job->Reply != QuoteReply::Waiting;
}

// The quotes list holds every request still open and every quoted job,
// newest first, then by number; its app shows one per page, the page held
// to the list.
const Booking* GarageHud::QuotePageJob() const {
  quoteOrder.clear();
  for (const auto& job : S().Jobs)
    if (job && (job->Stage == Stage::Offer || job->QuoteDay > 0)) quoteOrder.push_back(job.get());
  if (quoteOrder.empty()) return nullptr;
  const auto at = static_cast<std::ptrdiff_t>(std::clamp(page, 0, static_cast<int>(quoteOrder.size()) - 1));
  std::nth_element(quoteOrder.begin(), quoteOrder.begin() + at, quoteOrder.end(),
                   [](const Booking* a, const Booking* b) {
                     return a->Created != b->Created ? a->Created > b->Created : a->Id < b->Id;
                   });
  return quoteOrder[static_cast<std::size_t>(at)];
}

}  // namespace lomberhal
