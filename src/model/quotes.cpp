// Quotes and the customer's answer: the price steps of five percent, sending a
// quote from the phone or the office software, and the reply a few game
// minutes later that accepts the price or asks for less.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "model/season.h"
#include "model/wide_math.h"

namespace lomberhal {

bool Season::CanOffer(const Booking* job) const {
  if (Finished || !Owns(job) || job->Stage != Stage::Offer) return false;
  const std::int32_t workDay = job->WorkDay();
  if (job->Created < Day) {
    // An older request can still be quoted before its day, and on its day only
    // when the customer asked for a lower price.
    if (Day > workDay) return false;
    if (Day == workDay && job->QuoteDay <= 0) return false;
  }
  if (job->QuoteDay != 0 && job->Reply != QuoteReply::Revise) return false;
  if (Day < workDay) return true;
  if (Day > workDay) return false;
  return job->DeadlineMinute == 0 || static_cast<double>(WorkMinutes) < job->DeadlineMinute;
}

bool Season::AdjustOffer(Booking* job, std::int32_t delta) {
  if (!Career || !CanOffer(job) || (delta != 5 && delta != -5)) return false;
  const std::int64_t p = std::int64_t{job->PricePercent} + delta;
  if (p < -20 || p > 25) return false;
  if (job->ReferenceFee == 0) job->ReferenceFee = job->Fee;  // the list price is frozen at the first step
  job->PricePercent = static_cast<std::int32_t>(p);
  return true;
}

bool Season::MakeQuote(Booking* job) {
  if (!SoftwareOwned || LicenseDay != Day) return false;  // the quotes app needs today's licence
  return RecordQuote(job);
}

bool Season::PaperQuote(Booking* job) {
  if (!Career) return false;
  return RecordQuote(job);
}

bool Season::RecordQuote(Booking* job) {
  if (!CanOffer(job)) return false;
  if (Career) {
    if (job->ReferenceFee == 0) job->ReferenceFee = job->Fee;
    job->Reply = QuoteReply::Waiting;
    job->QuoteRevision = static_cast<std::int32_t>(static_cast<std::uint32_t>(job->QuoteRevision) + 1u);
    // The proposed price becomes the price.
    job->Fee =
        Clamp32((std::int64_t{job->ReferenceFee} * (std::int64_t{job->PricePercent} + 100) + 50) / 100);
    // A phone customer answers sooner than one who mailed.
    const std::int64_t now =
        std::isnan(WorkMinutes) ? 0 : static_cast<std::int64_t>(std::clamp(WorkMinutes, -1.0e9f, 1.0e9f));
    job->ReplyMinute = Clamp32(now + (job->ByMail() ? 12 : 5));
  }
  job->QuoteDay = Day;
  if (InterruptedQuote == job->Id) InterruptedQuote = 0;
  Log("Offerte " + std::to_string(job->Id) + " verstuurd aan " + job->Client + " voor " + Money(job->Fee) +
      ".");
  return true;
}

void Season::ResolveQuote(Booking* j) {
  // Only our own bookings are remembered, so the reply can never point at a
  // booking of another season.
  if (!Owns(j)) return;
  latestCustomerReply = j;
  const bool accepted = j->CustomerBudget() >= j->Fee;
  j->Reply = accepted ? QuoteReply::Accepted : QuoteReply::Revise;
  Log(j->Client + (accepted ? " gaat akkoord met de offerte." : " vraagt om een lagere prijs."));
}

Booking* Season::TakeCustomerReply() {
  Booking* reply = latestCustomerReply;
  latestCustomerReply = nullptr;
  return Owns(reply) ? reply : nullptr;  // a booking dropped since is no reply any more
}

}  // namespace lomberhal
