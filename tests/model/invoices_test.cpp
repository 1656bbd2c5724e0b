// Invoices: making and sending them, the payment term of jobs on account, and
// the office automation that does the paperwork by itself.
#include <gtest/gtest.h>

#include "model/season.h"

namespace lomberhal {
namespace {

// Shared scene for the invoice tests. The paperwork runs in a fixed order: MakeInvoice stamps
// InvoiceDay, SendInvoice needs that stamp and adds InvoiceSentDay plus, for unpaid work,
// PaymentDueDay, and EndDay collects once the due day comes.
class Invoicing : public ::testing::Test {
 protected:
  // Day is set before Add is called, because Add copies it into Created. Job 12 is a completed,
  // unpaid production, so it can be invoiced as it stands.
  void SetUp() override {
    s.Career = true;
    s.Day = 5;
    s.WorkMinutes = 100.0f;
    job = Add(12, false);
    job->Title = "Clubnacht Noord";
    job->Client = "Club Perron";
    job->Fee = 353;
    job->ReferenceFee = 353;
    job->FuelCode = 54;
    job->Stage = Stage::Returned;
    job->Production = ProductionStep::Complete;
  }

  Booking* Add(std::int32_t id, bool pickup) {
    auto b = std::make_unique<Booking>();
    b->Id = id;
    b->IsPickup = pickup;
    b->Title = pickup ? "Verhuur Afhaalbalie" : "Licht op de Markt";
    b->Client = pickup ? "Fenne" : "Stichting Marktplein";
    b->Kit = {1, 1, 0};
    b->Created = s.Day;
    b->Nights = 1;
    b->Fee = 200;
    // The plain pointer is taken before the move. It stays valid while the booking is in Jobs,
    // since a growing list moves the owning pointers and not the bookings.
    Booking* j = b.get();
    s.Jobs.push_back(std::move(b));
    return j;
  }

  // A licence counts only on the day it is dated, so call this after setting s.Day, and again if
  // the day changes.
  void License() {
    s.SoftwareOwned = true;
    s.LicenseDay = s.Day;
  }

  Season s;
  // Owned by s.Jobs. Copying s for a snapshot leaves this pointing into s.
  Booking* job = nullptr;
};

TEST_F(Invoicing, AnInvoiceIsMadeSentAndPaidTwoDaysLater) {
  Season before = s;
  EXPECT_FALSE(s.SendInvoice(job));  // nothing to send yet
  EXPECT_TRUE(Identical(before, s));

  // The invoice comes to 353 − 54 = 299, and that amount, not the full fee, is what arrives as
  // income.
  ASSERT_TRUE(s.MakeInvoice(job));
  EXPECT_EQ(job->InvoiceDay, 5);
  EXPECT_EQ(job->InvoiceSentDay, 0);
  EXPECT_EQ(s.Journal.front(), "D05   Huurfactuur 12 aangemaakt voor Club Perron · € 299.");
  before = s;
  EXPECT_FALSE(s.MakeInvoice(job));
  EXPECT_TRUE(Identical(before, s));

  // The invoice number is the booking id padded to four digits. The term is two days: sent on day
  // 5, due on day 7.
  ASSERT_TRUE(s.SendInvoice(job));
  EXPECT_EQ(job->InvoiceSentDay, 5);
  EXPECT_EQ(job->PaymentDueDay, 7);
  EXPECT_EQ(s.Journal.front(), "D05   Factuur HU-0012 verstuurd aan Club Perron.");
  before = s;
  EXPECT_FALSE(s.SendInvoice(job));
  EXPECT_TRUE(Identical(before, s));

  // The first EndDay leads to day 6, one short of the due day; the second reaches day 7 and
  // collects.
  s.EndDay();
  EXPECT_FALSE(job->Paid);
  s.EndDay();
  EXPECT_EQ(s.Day, 7);
  EXPECT_TRUE(job->Paid);
  EXPECT_EQ(job->PaidDay, 7);
  EXPECT_EQ(s.Income, 299);
}

TEST_F(Invoicing, TheDeskNeedsTheSoftwareToMakeButNotToSend) {
  s.Career = false;
  const Season before = s;
  EXPECT_FALSE(s.MakeInvoice(job));
  s.SoftwareOwned = true;
  s.LicenseDay = 4;  // yesterday's licence
  EXPECT_FALSE(s.MakeInvoice(job));
  EXPECT_FALSE(s.SendInvoice(job));
  // The licence fields go back to their old values, so the comparison shows only what the refused
  // calls did.
  s.SoftwareOwned = false;
  s.LicenseDay = 0;
  EXPECT_TRUE(Identical(before, s));

  License();
  ASSERT_TRUE(s.MakeInvoice(job));
  // The software is taken away between making and sending, which proves that sending doesn't ask
  // for it.
  s.SoftwareOwned = false;
  ASSERT_TRUE(s.SendInvoice(job));
  EXPECT_EQ(job->PaymentDueDay, 7);
}

TEST_F(Invoicing, APickupPaidAtTheCounterGetsAnInvoiceWithoutATerm) {
  Booking* pickup = Add(14, true);
  pickup->Stage = Stage::Returned;
  pickup->Paid = true;
  pickup->PaidDay = 4;
  ASSERT_TRUE(s.MakeInvoice(pickup));
  ASSERT_TRUE(s.SendInvoice(pickup));
  EXPECT_EQ(pickup->InvoiceSentDay, 5);
  EXPECT_EQ(pickup->PaymentDueDay, 0);
  EXPECT_EQ(s.Journal.front(), "D05   Factuur HU-0014 verstuurd aan Fenne.");

  // Even an on-account customer who has already paid gets no new term.
  job->Paid = true;
  ASSERT_TRUE(s.MakeInvoice(job));
  ASSERT_TRUE(s.SendInvoice(job));
  EXPECT_EQ(job->PaymentDueDay, 0);

  // Two days on is when a term started on day 5 would fall due. Paid was set by hand without
  // booking income, so any amount here would be a second payment.
  s.EndDay();
  s.EndDay();
  EXPECT_EQ(s.Income, 0);  // nobody pays twice
}

TEST_F(Invoicing, OnlyBillableJobsOfThisSeasonAreInvoiced) {
  struct Case {
    Stage stage;
    ProductionStep step;
    bool pickup, billable;
  };
  // An Away job is billable when it has no production step, but not while its show is still
  // running.
  const Case cases[] = {
      {Stage::Offer, ProductionStep::None, false, false},
      {Stage::Booked, ProductionStep::Loading, false, false},
      {Stage::Away, ProductionStep::Show, false, false},
      {Stage::Missed, ProductionStep::None, false, false},
      {Stage::Away, ProductionStep::None, false, true},
      {Stage::Away, ProductionStep::None, true, true},
      {Stage::Inspection, ProductionStep::None, true, true},
      {Stage::Returned, ProductionStep::Complete, false, true},
  };
  for (const Case& c : cases) {
    s.Journal.clear();
    job->Stage = c.stage;
    job->Production = c.step;
    job->IsPickup = c.pickup;
    // Both stamps are cleared each round, because a job invoiced in an earlier row would be
    // refused for that alone.
    job->InvoiceDay = 0;
    job->InvoiceSentDay = 0;
    EXPECT_EQ(s.MakeInvoice(job), c.billable) << static_cast<int>(c.stage) << "/" << static_cast<int>(c.step);
    EXPECT_EQ(s.Journal.size(), c.billable ? 1u : 0u);
  }

  job->InvoiceDay = 0;
  // The copy has the same id and contents as job but is not in s.Jobs, so matching on the id is
  // not enough to accept a booking.
  Booking stranger = *job;
  const Season before = s;
  EXPECT_FALSE(s.MakeInvoice(nullptr));
  EXPECT_FALSE(s.MakeInvoice(&stranger));
  stranger.InvoiceDay = 5;
  EXPECT_FALSE(s.SendInvoice(&stranger));
  EXPECT_FALSE(s.SendInvoice(nullptr));
  s.Finished = true;
  EXPECT_FALSE(s.MakeInvoice(job));
  // Job now has an invoice to send, so the finished season is the only reason for refusal. The
  // stamp is cleared again before comparing with the snapshot.
  job->InvoiceDay = 5;
  EXPECT_FALSE(s.SendInvoice(job));
  job->InvoiceDay = 0;
  s.Finished = false;
  EXPECT_TRUE(Identical(before, s));
}

// ---- Office automation -------------------------------------------------------

TEST_F(Invoicing, AutomationDoesTheDaysPaperworkInOnePass) {
  Booking* request = Add(21, false);  // today's unquoted request
  Booking* booked = Add(22, false);   // booked without a departure time
  booked->Stage = Stage::Booked;
  booked->Production = ProductionStep::Loading;
  Booking* opening = Add(24, true);  // the opening pickup is agreed on the phone
  opening->OpeningPickup = true;
  License();
  s.ConsultantHired = true;
  s.AutoDocuments = true;

  s.AutomateDocuments();
  EXPECT_EQ(request->QuoteDay, 5);
  EXPECT_EQ(request->Reply, QuoteReply::Waiting);
  EXPECT_EQ(request->Fee, 200);  // the list price
  EXPECT_EQ(booked->PlannedDay, 5);
  // Minutes count from 08:00, so the clock stands at 100 and the next multiple of 15 is 105, or
  // 09:45.
  EXPECT_EQ(booked->PlannedMinute, 105);  // the first quarter hour from 09:40
  EXPECT_EQ(job->InvoiceDay, 5);
  EXPECT_EQ(job->InvoiceSentDay, 5);
  EXPECT_EQ(job->PaymentDueDay, 7);
  EXPECT_EQ(opening->QuoteDay, 0);
}

TEST_F(Invoicing, AutomationNeedsLicenceConsultantAndSwitch) {
  Add(21, false);
  struct Case {
    bool licensed, consultant, switchedOn, finished;
  };
  const Case cases[] = {{false, true, true, false},
                        {true, false, true, false},
                        {true, true, false, false},
                        {true, true, true, true}};
  // Each row fails one condition. Request 21 and job 12 both have paperwork waiting, so an
  // unchanged season really means that automation held back. The snapshot is taken after the
  // switches are set, so they don't count as a difference.
  for (const Case& c : cases) {
    s.SoftwareOwned = true;
    s.LicenseDay = c.licensed ? s.Day : s.Day - 1;
    s.ConsultantHired = c.consultant;
    s.AutoDocuments = c.switchedOn;
    s.Finished = c.finished;
    const Season before = s;
    s.AutomateDocuments();
    EXPECT_TRUE(Identical(before, s));
  }
}

TEST_F(Invoicing, ACompletedProductionIsInvoicedAndSentAtOnce) {
  License();
  s.ConsultantHired = true;
  s.AutoDocuments = true;
  Booking* run = Add(30, false);
  run->ReferenceFee = 200;
  run->Stage = Stage::Away;
  s.BeginStep(run, ProductionStep::Unloading);
  // With Operations at 1, a single ProductionAction finishes the unloading and so the production.
  // The paperwork follows inside that call; AutomateDocuments is not called here.
  run->Operations = 1;
  job->InvoiceDay = 5;  // the earlier job is done with
  job->InvoiceSentDay = 5;

  ASSERT_TRUE(s.ProductionAction(run));
  EXPECT_EQ(run->Stage, Stage::Returned);
  EXPECT_EQ(run->InvoiceDay, 5);
  EXPECT_EQ(run->InvoiceSentDay, 5);
  EXPECT_EQ(run->PaymentDueDay, 7);
  // The journal has its newest line first, so sending stands above making.
  EXPECT_EQ(s.Journal[0], "D05   Factuur HU-0030 verstuurd aan Stichting Marktplein.");
  EXPECT_EQ(s.Journal[1], "D05   Huurfactuur 30 aangemaakt voor Stichting Marktplein · € 200.");
}

}  // namespace
}  // namespace lomberhal
