// The rules the quote, invoice and planner sheets show: which bookings each
// section holds, the invoice's state line, what a departure means, the price
// steps the season takes, and booking an accepted offer from the phone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "garage/hud/garage_hud.h"
#include "garage/hud/apps/office_rules.h"
#include "office_builders.h"
#include "shift_rig.h"

namespace lomberhal::testing {
namespace {

template <class F>
std::string Text(F f) {
  std::string out;
  f(out);
  return out;
}

std::string InvoiceLine(const Booking& j) {
  return Text([&](std::string& o) { office::InvoiceStatus(j, o); });
}

// ---- Sections ----------------------------------------------------------------------------

TEST(DocumentSections, EachSectionHoldsItsBookingsNewestFirst) {
  Season s = OfficeSeason(4);
  AddRequest(s, 1).Created = 3;                 // an open request
  Booking& quoted = AddRequest(s, 2);           // quoted, then accepted
  quoted.QuoteDay = 4;
  quoted.Reply = QuoteReply::Accepted;
  Booking& booked = AddRequest(s, 3);
  booked.Stage = Stage::Booked;
  booked.Created = 3;
  Booking& returned = AddRequest(s, 4);
  returned.Stage = Stage::Returned;
  returned.QuoteDay = 2;
  returned.PlannedDay = 3;
  auto ids = [&](App section) {
    std::vector<Booking*> list;
    office::DocumentJobs(s, section, list);
    std::vector<std::int32_t> out;
    for (const Booking* j : list) out.push_back(j->Id);
    return out;
  };
  EXPECT_EQ(ids(App::Quotes), (std::vector<std::int32_t>{2, 4, 1}));
  EXPECT_EQ(ids(App::Planner), (std::vector<std::int32_t>{2, 4, 3}));
  EXPECT_EQ(ids(App::Invoices), (std::vector<std::int32_t>{4}));
}

// ---- The invoice's state -----------------------------------------------------------------

TEST(InvoiceStatusLine, OneLinePerStateOfTheInvoice) {
  Season s = OfficeSeason(6);
  Booking& j = AddRequest(s, 5);
  j.Stage = Stage::Returned;
  j.ReferenceFee = 400;  // a production on account
  EXPECT_EQ(InvoiceLine(j), "Te factureren \u00b7 betaaltermijn 2 speldagen");
  j.InvoiceDay = 5;
  EXPECT_EQ(InvoiceLine(j), "Concept \u00b7 betaaltermijn 2 speldagen");
  j.InvoiceSentDay = 5;
  j.PaymentDueDay = 7;
  EXPECT_EQ(InvoiceLine(j), "Verstuurd dag 5 \u00b7 betaaldatum dag 7");
  j.PaymentDueDay = 0;
  EXPECT_EQ(InvoiceLine(j), "Verstuurd dag 5 \u00b7 betaling bij retour");
  j.Paid = true;
  j.PaidDay = 7;
  EXPECT_EQ(InvoiceLine(j), "Verstuurd op dag 5 \u00b7 betaald op dag 7");
  j.PaidDay = 0;
  EXPECT_EQ(InvoiceLine(j), "Verstuurd op dag 5 \u00b7 voldaan");
  j.InvoiceSentDay = 0;
  EXPECT_EQ(InvoiceLine(j), "Huur voldaan \u00b7 openstaand \u20ac 0");
  // A private pickup pays at the counter: no term.
  Booking& pickup = AddRequest(s, 6, true);
  pickup.Stage = Stage::Away;
  pickup.ReferenceFee = 90;
  EXPECT_EQ(InvoiceLine(pickup), "Te factureren");
}

// ---- What a departure means ---------------------------------------------------------------

TEST(ScheduleSummaryLine, APickupNamesItsReturnAndADeliveryItsArrival) {
  Season s = OfficeSeason(3);
  Booking& pickup = AddRequest(s, 4, true);
  pickup.Nights = 2;
  pickup.IsBusiness = true;
  EXPECT_EQ(Text([&](std::string& o) { office::ScheduleSummary(s, pickup, 90, o); }),
            "Afhalen 09:30 \u00b7 retour dag 5 om 11:00");
  Booking& show = AddRequest(s, 5);  // 12 km: 22 minutes on the road, 21 to build
  ASSERT_EQ(show.DriveMinutes(), 22);
  ASSERT_EQ(show.SetupMinutes(), 21);
  EXPECT_EQ(Text([&](std::string& o) { office::ScheduleSummary(s, show, 60, o); }),
            "Dag 4 \u00b7 aankomst 09:22 \u00b7 speelklaar 09:43");
}

TEST(ScheduleSummaryLine, ADepartureThatNeedsTheOpeningPickupsKitBeforeFenneIsBackWarns) {
  Season s = OfficeSeason(3);
  Booking& fenne = AddRequest(s, 2, true);
  fenne.OpeningPickup = true;
  fenne.Stage = Stage::Away;
  fenne.ServiceDay = 3;
  fenne.Nights = 1;       // back on day 4
  fenne.ReturnSlot = 315;  // at 13:15
  Booking& show = AddRequest(s, 5);  // plays on day 4
  auto at = [&](int minute) { return Text([&](std::string& o) { office::ScheduleSummary(s, show, minute, o); }); };
  const std::string warning = "Fenne komt om 13:15. Kies een later vertrek of bel haar via het viltje.";
  // Ready 43 minutes after leaving: from 12:32 on the kit is needed before she is back.
  EXPECT_EQ(at(300), warning);
  EXPECT_EQ(at(285), warning);
  EXPECT_NE(at(270), warning);  // ready at 13:13, before she comes at 13:15
  EXPECT_EQ(at(315), warning);  // leaving as she arrives
  EXPECT_NE(at(330), warning);  // leaving after she is back
  fenne.Due = 6;                 // she keeps it until day 6: another day
  EXPECT_EQ(at(300), "Dag 4 \u00b7 aankomst 13:22 \u00b7 speelklaar 13:43");
}

// ---- Price steps -----------------------------------------------------------------------------

// The sheet offers a 5 % step exactly when the season would take it, also
// for an odd percentage a damaged slot may hold.
TEST(PriceSteps, TheButtonsOfferExactlyTheStepsAdjustOfferTakes) {
  for (int percent = -32; percent <= 32; ++percent) {
    Season s = OfficeSeason(3);
    Booking& job = AddRequest(s, 7);
    job.PricePercent = percent;
    Season lower(s), raise(s);
    EXPECT_EQ(office::CanLowerPrice(job), lower.AdjustOffer(lower.Find(7), -5)) << percent;
    EXPECT_EQ(office::CanRaisePrice(job), raise.AdjustOffer(raise.Find(7), 5)) << percent;
  }
  // From list price, five raises reach +25 and four cuts −20.
  Season s = OfficeSeason(3);
  Booking& job = AddRequest(s, 7);
  int raises = 0, cuts = 0;
  while (office::CanRaisePrice(job) && s.AdjustOffer(&job, 5)) ++raises;
  EXPECT_EQ(raises, 5);
  EXPECT_EQ(job.PricePercent, 25);
  job.PricePercent = 0;
  while (office::CanLowerPrice(job) && s.AdjustOffer(&job, -5)) ++cuts;
  EXPECT_EQ(cuts, 4);
  EXPECT_EQ(job.PricePercent, -20);
}

// ---- Booking from the phone ---------------------------------------------------------------------

struct BookRig {
  ShiftRig rig;
  GarageShift* shift = nullptr;
  Booking* job = nullptr;

  explicit BookRig(bool pickup = false) {
    Season s = OfficeSeason(3);
    Booking& j = AddRequest(s, 5, pickup);
    j.QuoteDay = 3;
    j.Reply = QuoteReply::Accepted;
    j.ReferenceFee = 400;
    j.Vehicle = CollectionVehicle::Aanhanger;
    if (pickup) j.ServiceDay = 3;
    rig.StoreSlot(Slot, s);
    shift = &rig.Start();
    rig.EnterPlay();
    shift->Show(ShiftPanel::Phone);
    job = shift->State.Find(5);
  }
};

TEST(BookFromThePhone, RefusesExactlyWhatTheSeasonRefusesAndChangesNothing) {
  for (const int minute : {-7, 0, 45, 60, 61, 75, 300, 600, 615}) {
    BookRig r;
    Season model(r.shift->State);
    const bool expected = model.ConfirmAppointment(model.Find(5), minute, true);
    const Season before(r.shift->State);
    const int saves = r.shift->SaveCount();
    EXPECT_EQ(r.shift->Book(r.job, minute, true), expected) << minute;
    if (expected) {
      EXPECT_EQ(r.shift->SaveCount(), saves + 1);
      EXPECT_EQ(r.shift->Panel, ShiftPanel::Street);
      EXPECT_EQ(r.job->Stage, Stage::Scheduled);
      EXPECT_EQ(r.shift->Notice, "Klus 5 staat op dag 4 om " + Season::ClockText(minute) + " in je agenda.");
    } else {
      EXPECT_TRUE(Identical(before, r.shift->State)) << minute;
      EXPECT_EQ(r.shift->SaveCount(), saves);
      EXPECT_EQ(r.shift->Panel, ShiftPanel::Phone);
      EXPECT_EQ(r.shift->Notice, "Controleer je offerte en het gekozen tijdslot.");
    }
  }
}

TEST(BookFromThePhone, AStoppedClockAgreesNothing) {
  BookRig r;
  r.shift->State.ClockPaused = true;
  const Season before(r.shift->State);
  EXPECT_FALSE(r.shift->Book(r.job, 60, true));
  EXPECT_TRUE(Identical(before, r.shift->State));
  EXPECT_EQ(r.shift->Notice, "Hervat de tijd om een boeking aan te nemen.");
  EXPECT_GT(r.shift->NoticeUntil, r.shift->RealTime());
}

TEST(BookFromThePhone, APickupTellsWhenAndWithWhatTheCustomerComes) {
  BookRig r(true);
  const int first = r.shift->State.FirstSlotForOffer(r.job);
  ASSERT_TRUE(r.shift->Book(r.job, first, false) || !r.shift->State.Licensed());
  if (r.job->Stage == Stage::Offer) {
    // Without today's licence the software route is refused; the coaster's is not.
    EXPECT_EQ(r.shift->Notice, "Controleer je offerte en het gekozen tijdslot.");
    ASSERT_TRUE(r.shift->Book(r.job, first, true));
  }
  EXPECT_EQ(r.job->Stage, Stage::Booked);
  EXPECT_EQ(r.shift->Notice, "Klant 5 komt om " + Season::ClockText(first) + " met aanhanger.");
}

}  // namespace
}  // namespace lomberhal::testing
