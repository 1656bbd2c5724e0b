// The agenda: which rows each booking brings, their texts, and the order of urgency.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "model/season.h"

namespace lomberhal {
namespace {

// Every field of one row but its booking.
void ExpectRow(const AgendaEntry& row, AgendaAction action, const std::string& title,
               const std::string& detail, std::int32_t priority, std::int32_t day, std::int32_t minute,
               const char* name = "") {
  // These are EXPECT checks, so a wrong row reports every field that differs in one run. The name
  // tells which case of a table failed and is empty for a single check.
  EXPECT_EQ(row.Action, action) << name;
  EXPECT_EQ(row.Title, title) << name;
  EXPECT_EQ(row.Detail, detail) << name;
  EXPECT_EQ(row.Priority, priority) << name;
  EXPECT_EQ(row.Day, day) << name;
  EXPECT_EQ(row.Minute, minute) << name;
}

// Each test gets a fresh fixture, so booking ids, and the client names made from them, start
// again. Tests shape the season directly and read the agenda anew after a change, because the rows
// they hold are copies of an earlier answer.
class AgendaTest : public ::testing::Test {
 protected:
  AgendaTest() {
    s.Career = true;
    s.FleetMask = 1;
    s.Day = 3;
    // Minutes count from 08:00, so 120 is ten in the morning.
    s.WorkMinutes = 120.0f;
  }

  // Adds a plain booking that brings no invoice row until a test sets ReferenceFee. Its creation
  // day is the season's day at this moment, so a test that moves the day has to mind the order.
  // The returned pointer stays good while more bookings are added, since the list holds owning
  // pointers, but not after the list is cleared or the season replaced.
  Booking* Add(Stage stage, bool pickup = false) {
    auto job = std::make_unique<Booking>();
    job->Id = s.NextId++;
    job->Created = s.Day;
    job->Title = "Klus " + std::to_string(job->Id);
    job->Client = "Klant " + std::to_string(job->Id);
    job->Place = pickup ? "Afhaalbalie" : "Gouda";
    // Two cases in all; loading tests count against this kit unless they replace it.
    job->Kit = {1, 1, 0};
    job->Stage = stage;
    job->IsPickup = pickup;
    job->Nights = 1;
    job->Distance = 20;
    job->Fee = 400;
    s.Jobs.push_back(std::move(job));
    return s.Jobs.back().get();
  }

  // The rows of one booking, in agenda order.
  std::vector<AgendaEntry> RowsOf(const Booking* j) const {
    std::vector<AgendaEntry> rows;
    // Matches on the booking itself and not on its texts, so rows with equal titles are kept
    // apart. The result is empty if the booking has no rows.
    for (const AgendaEntry& e : s.Agenda())
      if (e.Job == j) rows.push_back(e);
    return rows;
  }

  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const AgendaEntry& e : s.Agenda()) titles.push_back(e.Title);
    return titles;
  }

  Season s;
};

// ---- Rows of each booking ----------------------------------------------------

TEST_F(AgendaTest, MissedBookingsHaveNoRows) {
  Booking* j = Add(Stage::Missed);
  j->ReferenceFee = 400;  // even an unpaid invoice of a missed job is not shown
  EXPECT_TRUE(s.Agenda().empty());
}

TEST_F(AgendaTest, PackRowTitlesFollowTheJob) {
  struct Case {
    const char* name;
    Stage stage;
    bool pickup;
    ProductionStep step;
    std::vector<std::int32_t> loaded;
    std::string title;
  };
  // With the fixture's kit of {1, 1, 0}, loading {1, 0, 0} leaves a case to go, while {1, 1, 0} is
  // complete and turns the title from loading to sealing. Once a booking is packed or away, its
  // stage and production step choose the title.
  const Case cases[] = {
      {"pickup packing", Stage::Booked, true, ProductionStep::None, {1, 0, 0}, "Zet de afhaling klaar"},
      {"loading", Stage::Booked, false, ProductionStep::Loading, {0, 0, 0}, "Laad de cases"},
      {"all loaded", Stage::Booked, false, ProductionStep::Loading, {1, 1, 0}, "Verzegel de cases"},
      {"pickup all loaded", Stage::Booked, true, ProductionStep::None, {1, 1, 0}, "Verzegel de cases"},
      {"pickup packed", Stage::Packed, true, ProductionStep::None, {1, 1, 0}, "Geef de bestelling mee"},
      {"production packed",
       Stage::Packed,
       false,
       ProductionStep::Loading,
       {1, 1, 0},
       "Vertrek vanaf het laadvlak"},
      {"outbound", Stage::Away, false, ProductionStep::Outbound, {1, 1, 0}, "Rijd naar Gouda"},
      {"inbound", Stage::Away, false, ProductionStep::Inbound, {1, 1, 0}, "Rijd naar de garage"},
      {"setup", Stage::Away, false, ProductionStep::Setup, {1, 1, 0}, "Bouw het podium op"},
      {"show", Stage::Away, false, ProductionStep::Show, {1, 1, 0}, "Draai de show"},
      {"strike", Stage::Away, false, ProductionStep::Strike, {1, 1, 0}, "Breek de show af"},
      {"unloading", Stage::Away, false, ProductionStep::Unloading, {1, 1, 0}, "Los de cases en berg ze op"},
  };
  for (const Case& c : cases) {
    // Leaves one booking per case; pointers from the round before are dead from here.
    s.Jobs.clear();
    Booking* j = Add(c.stage, c.pickup);
    j->Production = c.step;
    j->Loaded = c.loaded;
    j->FuelCode = 1;  // no fuel row here
    const auto rows = RowsOf(j);
    // Exactly one row, so the packing row brings neither a fuel nor an invoice row along.
    ASSERT_EQ(rows.size(), 1u) << c.name;
    EXPECT_EQ(rows[0].Action, AgendaAction::Pack) << c.name;
    EXPECT_EQ(rows[0].Title, c.title) << c.name;
    EXPECT_EQ(rows[0].Priority, 2) << c.name;
  }
}

TEST_F(AgendaTest, PackRowDetailShowsLoadedCasesOrThePlace) {
  Booking* j = Add(Stage::Booked);
  j->Kit = {2, 1, 0};
  j->Loaded = {1, 0, 0};
  j->Production = ProductionStep::Loading;
  // 135 minutes after 08:00 is 10:15. One of 2 + 1 cases is loaded, hence 1/3 in the text below.
  j->PlannedMinute = 135;
  j->FuelCode = 1;
  auto rows = RowsOf(j);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Detail, "1/3 geladen · 10:15");
  EXPECT_EQ(rows[0].Day, 3);
  EXPECT_EQ(rows[0].Minute, 135);
  j->Loaded = {};  // a damaged record shows nothing loaded
  rows = RowsOf(j);
  EXPECT_EQ(rows[0].Detail, "0/3 geladen · 10:15");
  EXPECT_EQ(rows[0].Title, "Laad de cases");
  // On the road the case count no longer matters, and the detail gives the place instead.
  j->Stage = Stage::Away;
  j->Production = ProductionStep::Setup;
  EXPECT_EQ(RowsOf(j)[0].Detail, "Gouda");
}

TEST_F(AgendaTest, AnUnpaidTripAsksForAFuelCodeFirst) {
  // Added first but expected last, which shows that urgency and not the order of adding decides.
  Booking* later = Add(Stage::Offer);  // a plain new request
  Booking* ready = Add(Stage::Away, true);
  ready->Due = 3;
  ready->DepositReceived = 80;
  s.WorkMinutes = 200.0f;  // after its 09:00 return
  Booking* j = Add(Stage::Packed);
  j->Production = ProductionStep::Loading;
  // Adds 2 × 6 = 12 to the 58 that the fixture's booking costs in the scheduled departure test
  // below.
  j->Transport = 2;
  j->PlannedMinute = 240;
  // The trip costs 70 and 40 is there, so the row names a shortage of 30. The same booking keeps
  // its departure row too, with the ready return between the two.
  s.Cash = 40;  // Travel is 2 × 6 + 20 × 2 + 18 = 70
  const auto rows = s.Agenda();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].Job, j);
  EXPECT_EQ(rows[0].Action, AgendaAction::Fuel);
  EXPECT_EQ(rows[0].Title, "Bel voor een tankcode");
  EXPECT_EQ(rows[0].Detail, "Rit € 70 · saldo € 40 · tekort € 30");
  // The call for a code has no time of its own, even though the departure is planned at minute
  // 240.
  EXPECT_EQ(rows[0].Minute, 0);
  EXPECT_EQ(rows[1].Job, ready);
  EXPECT_EQ(rows[1].Title, "Neem de retour aan bij de balie");
  EXPECT_EQ(rows[2].Job, j);
  EXPECT_EQ(rows[2].Title, "Vertrek vanaf het laadvlak");
  EXPECT_EQ(rows[3].Job, later);

  // Cash equal to the cost is enough: the fuel row goes and only the departure is left.
  s.Cash = 70;
  EXPECT_EQ(RowsOf(j).size(), 1u);
}

TEST_F(AgendaTest, PickupReturnIsReadyFromItsTime) {
  Booking* j = Add(Stage::Away, true);
  j->IsBusiness = true;
  j->Client = "Studio Haven";
  j->Due = 3;
  j->DepositReceived = 280;
  // Half a minute before the return at minute 180, which is 11:00. The row still looks ahead with
  // priority 7; at 180 exactly it becomes a task with priority 1.
  s.WorkMinutes = 179.5f;
  auto rows = RowsOf(j);
  ASSERT_EQ(rows.size(), 1u);
  ExpectRow(rows[0], AgendaAction::Return, "Retour aan de afhaalbalie", "Studio Haven · 11:00 · borg € 280",
            7, 3, 180);
  s.WorkMinutes = 180.0f;
  rows = RowsOf(j);
  EXPECT_EQ(rows[0].Title, "Neem de retour aan bij de balie");
  EXPECT_EQ(rows[0].Priority, 1);

  // Overdue: expected at 08:30; at the counter: ready from its day on.
  j->Due = 2;
  // 08:10 on day 3, with the return due on day 2. Being a day late does not make it ready by
  // itself: the customer is expected at minute 30.
  s.WorkMinutes = 10.0f;
  rows = RowsOf(j);
  EXPECT_EQ(rows[0].Title, "Retour aan de afhaalbalie");
  EXPECT_EQ(rows[0].Minute, 30);
  // Under inspection the clock plays no part, only the day: due on day 2 it is ready at 08:10, due
  // on day 4 it is not.
  j->Stage = Stage::Inspection;
  EXPECT_EQ(RowsOf(j)[0].Title, "Neem de retour aan bij de balie");
  j->Due = 4;
  EXPECT_EQ(RowsOf(j)[0].Title, "Retour aan de afhaalbalie");
}

TEST_F(AgendaTest, ScheduledDepartureRow) {
  Booking* j = Add(Stage::Scheduled);
  j->ServiceDay = 5;
  // Minute 60 is 09:00. The trip costs 20 × 2 + 18 = 58, as no transport is set here, and the row
  // stands on the service day and not on today.
  j->PlannedMinute = 60;
  const auto rows = RowsOf(j);
  ASSERT_EQ(rows.size(), 1u);
  ExpectRow(rows[0], AgendaAction::Scheduled, "Vertrek naar Gouda", "09:00 · rit € 58", 7, 5, 60);
}

TEST_F(AgendaTest, InvoiceRowsForJobsOnAccount) {
  struct Case {
    const char* name;
    // Changes a returned booking that has a reference fee into the case at hand; a case that
    // leaves it alone tests that starting point.
    std::function<void(Booking&)> setup;
    std::string title;  // empty: no invoice row
  };
  const Case cases[] = {
      {"returned, not made", [](Booking&) {}, "Maak de factuur"},
      {"made", [](Booking& j) { j.InvoiceDay = 3; }, "Verstuur de factuur"},
      {"sent", [](Booking& j) { j.InvoiceDay = 3, j.InvoiceSentDay = 3, j.PaymentDueDay = 5; },
       "Wacht op betaling"},
      {"paid", [](Booking& j) { j.Paid = true; }, ""},
      {"never quoted", [](Booking& j) { j.ReferenceFee = 0; }, ""},
      {"desk delivery on the road", [](Booking& j) { j.Stage = Stage::Away; }, "Maak de factuur"},
      {"run still going", [](Booking& j) { j.Stage = Stage::Away, j.Production = ProductionStep::Show; }, ""},
      {"business pickup out",
       [](Booking& j) { j.IsPickup = true, j.IsBusiness = true, j.Stage = Stage::Away; }, "Maak de factuur"},
      {"business pickup inspected",
       [](Booking& j) { j.IsPickup = true, j.IsBusiness = true, j.Stage = Stage::Inspection; },
       "Maak de factuur"},
      {"private pickup", [](Booking& j) { j.IsPickup = true; }, ""},
      {"booked", [](Booking& j) { j.Stage = Stage::Booked; }, ""},
  };
  for (const Case& c : cases) {
    s.Jobs.clear();
    Booking* j = Add(Stage::Returned);
    j->ReferenceFee = 400;
    // The fuel code's amount comes off the invoice: 400 - 58 = 342, the sum in the details below.
    j->FuelCode = 58;
    j->Due = 9;  // a pickup's return row lies ahead
    c.setup(*j);
    // A business pickup still out also has a return row, so the invoice or payment row is searched
    // for and not taken by position. The pointer refers into rows, which lives until the end of
    // this round.
    const AgendaEntry* row = nullptr;
    const auto rows = RowsOf(j);
    for (const AgendaEntry& e : rows)
      if (e.Action == AgendaAction::Invoice || e.Action == AgendaAction::Payment) row = &e;
    // No title means the booking must bring neither an invoice nor a payment row, and there is
    // nothing more to compare.
    if (c.title.empty()) {
      EXPECT_EQ(row, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->Title, c.title) << c.name;
    // Once the invoice is sent, the row only waits: it drops from priority 3 to 8 and moves from
    // today to the day the payment is due.
    if (row->Action == AgendaAction::Payment) {
      EXPECT_EQ(row->Detail, "€ 342 · " + j->Client) << c.name;
      EXPECT_EQ(row->Priority, 8) << c.name;
      EXPECT_EQ(row->Day, 5) << c.name;
    } else {
      EXPECT_EQ(row->Detail, j->Client + " · € 342") << c.name;
      EXPECT_EQ(row->Priority, 3) << c.name;
      EXPECT_EQ(row->Day, 3) << c.name;
    }
  }
}

TEST_F(AgendaTest, OfferRowsFromPlanToFirstQuote) {
  struct Case {
    const char* name;
    std::function<void(Season&, Booking&)> setup;
    AgendaAction action;
    std::string title, detail;
    std::int32_t priority, day, minute;
  };
  // A quote day without a reply counts as approved, just like an accepted reply; waiting and
  // revise lead to other rows. Where no service day is set, the row stands on the day the request
  // was created.
  const Case cases[] = {
      {"approved", [](Season&, Booking& j) { j.QuoteDay = 3; }, AgendaAction::Plan, "Spreek een tijd af",
       "Klant 1 heeft je prijs goedgekeurd", 4, 3, 0},
      {"accepted", [](Season&, Booking& j) { j.QuoteDay = 2, j.Reply = QuoteReply::Accepted; },
       AgendaAction::Plan, "Spreek een tijd af", "Klant 1 heeft je prijs goedgekeurd", 4, 3, 0},
      {"waiting",
       [](Season&, Booking& j) {
         // The row takes over the minute of the expected reply, so the agenda can sort waiting
         // quotes by it.
         j.QuoteDay = 3;
         j.Reply = QuoteReply::Waiting;
         j.ReplyMinute = 131;
       },
       AgendaAction::Reply, "Wacht op de klant", "Klant 1 bekijkt je offerte", 8, 3, 131},
      {"opening pickup",
       [](Season&, Booking& j) {
         j.OpeningPickup = true;
         j.IsPickup = true;
       },
       AgendaAction::Recall, "Bel Fenne terug", "Eén LED-spot voor de buurtborrel", 6, 3, 0},
      {"new request on a later day", [](Season&, Booking& j) { j.ServiceDay = 5; }, AgendaAction::Request,
       "Bekijk de aanvraag", "Klant 1", 11, 5, 0},
      {"revise", [](Season&, Booking& j) { j.QuoteDay = 3, j.Reply = QuoteReply::Revise; },
       AgendaAction::Quote, "Herzie de prijs", "Klant 1", 5, 3, 0},
      {"interrupted quote", [](Season& s, Booking&) { s.InterruptedQuote = 1; }, AgendaAction::Quote,
       "Ga verder met je offerte", "Klant 1", 5, 3, 0},
      {"concert follow-up", [](Season&, Booking& j) { j.ConcertEncore = true; }, AgendaAction::Quote,
       "Offreer de toespraak", "Klant 1", 5, 3, 0},
      {"first concert",
       [](Season& s, Booking& j) {
         // The booking was added on day 3, so its creation day has to move back together with the
         // season's day.
         s.Day = 1;
         j.Created = 1;
         j.Title = "Kadeconcert";
       },
       AgendaAction::Quote, "Maak je eerste offerte", "Klant 1", 5, 1, 0},
  };
  for (const Case& c : cases) {
    // Replacing the whole season also restarts the ids. The booking is therefore number 1 in each
    // round, which the client name in the table and the interrupted quote both depend on.
    s = Season();
    s.Career = true;
    s.Day = 3;
    Booking* j = Add(Stage::Offer);
    // Runs after Add, because the setup works on the booking and may also change the season around
    // it.
    c.setup(s, *j);
    const auto rows = RowsOf(j);
    ASSERT_EQ(rows.size(), 1u) << c.name;
    ExpectRow(rows[0], c.action, c.title, c.detail, c.priority, c.day, c.minute, c.name);
  }
}

TEST_F(AgendaTest, ARequestWhoseDayHasPassedHasNoRow) {
  Booking* j = Add(Stage::Offer);
  // Without a service day the creation day counts, and day 2 lies before day 3. Giving it today as
  // service day brings the row back.
  j->Created = 2;
  EXPECT_TRUE(RowsOf(j).empty());
  j->ServiceDay = 3;
  EXPECT_EQ(RowsOf(j).size(), 1u);
}

TEST_F(AgendaTest, TheFirstConcertsPaymentIsCelebratedThatDay) {
  s.Day = 2;
  Booking* j = Add(Stage::Returned);
  // Add has filled in general values; these make the booking the first concert, paid on day 2.
  j->Id = 1;
  j->Created = 1;
  j->Title = "Kadeconcert";
  j->Client = "Podium aan de Maas";
  j->Fee = 353;
  j->Paid = true;
  j->PaidDay = 2;
  const auto rows = RowsOf(j);
  ASSERT_EQ(rows.size(), 1u);
  ExpectRow(rows[0], AgendaAction::Receipt, "Je eerste concert is betaald",
            "Podium aan de Maas · € 353 ontvangen", 7, 2, 0);
  // The receipt belongs to the day of payment alone and is gone the next morning.
  s.Day = 3;
  EXPECT_TRUE(RowsOf(j).empty());
}

// ---- Order ---------------------------------------------------------------------

TEST_F(AgendaTest, RanksFromFuelCodeToNewRequest) {
  // Added in reverse urgency; the agenda turns them round.
  Booking* request = Add(Stage::Offer);
  Booking* waiting = Add(Stage::Offer);
  waiting->QuoteDay = 3;
  waiting->Reply = QuoteReply::Waiting;
  Booking* scheduled = Add(Stage::Scheduled);
  scheduled->ServiceDay = 4;
  Booking* recall = Add(Stage::Offer, true);
  recall->OpeningPickup = true;
  Booking* quote = Add(Stage::Offer);
  quote->ConcertEncore = true;
  Booking* plan = Add(Stage::Offer);
  plan->QuoteDay = 3;
  Booking* invoice = Add(Stage::Returned);
  invoice->ReferenceFee = 400;
  Booking* pack = Add(Stage::Booked);
  pack->Production = ProductionStep::Loading;
  pack->FuelCode = 1;
  // From top to bottom the priorities are 2 for packing, 3 invoice, 4 plan, 5 quote, 6 recall, 7
  // scheduled, 8 reply and 11 new request. Comparing the whole list also shows that none of the
  // eight bookings brings a second row.
  EXPECT_EQ(Titles(),
            (std::vector<std::string>{"Laad de cases", "Maak de factuur", "Spreek een tijd af",
                                      "Offreer de toespraak", "Bel Fenne terug", "Vertrek naar Gouda",
                                      "Wacht op de klant", "Bekijk de aanvraag"}));
  (void)request;
  (void)waiting;
  (void)scheduled;
  (void)recall;
  (void)quote;
  (void)plan;
  (void)invoice;
}

TEST_F(AgendaTest, PinningMovesABookingsLaterRowsUpButNotItsUrgentOnes) {
  Booking* first = Add(Stage::Returned);
  first->ReferenceFee = 400;
  Booking* pinned = Add(Stage::Returned);
  pinned->ReferenceFee = 400;
  Booking* plan = Add(Stage::Offer);
  plan->QuoteDay = 3;
  auto rows = s.Agenda();
  ASSERT_EQ(rows.size(), 3u);
  // Both invoices have the same priority, day and minute, so the lower id comes first.
  EXPECT_EQ(rows[0].Job, first);
  EXPECT_EQ(rows[1].Job, pinned);

  // Pinning stores the booking's id, and one booking at a time can hold the pin.
  s.PinnedJob = pinned->Id;
  rows = s.Agenda();
  EXPECT_EQ(rows[0].Job, pinned);
  EXPECT_EQ(rows[1].Job, first);
  EXPECT_EQ(rows[0].Priority, 3);  // the row keeps its own priority

  // A pinned request's row comes before other bookings' invoices.
  s.PinnedJob = plan->Id;
  rows = s.Agenda();
  // Its priority of 4 would normally put it behind both invoices, which have 3.
  EXPECT_EQ(rows[0].Job, plan);

  // Pinning a booking being packed does not move its row past a ready return.
  Booking* ready = Add(Stage::Inspection, true);
  ready->Due = 3;
  Booking* pack = Add(Stage::Booked);
  pack->Production = ProductionStep::Loading;
  pack->FuelCode = 1;
  // The pin passes from the plan to the packing job. Packing has priority 2 and stays behind the
  // ready return with 1, and the plan falls back, so the first invoice is third.
  s.PinnedJob = pack->Id;
  rows = s.Agenda();
  EXPECT_EQ(rows[0].Job, ready);
  EXPECT_EQ(rows[1].Job, pack);
  EXPECT_EQ(rows[2].Job, first);
}

TEST_F(AgendaTest, EqualRanksSortByDayMinuteAndId) {
  Booking* c = Add(Stage::Offer);
  c->ServiceDay = 5;
  Booking* b = Add(Stage::Offer);
  b->ServiceDay = 4;
  Booking* a = Add(Stage::Offer);
  a->ServiceDay = 4;
  Booking* w2 = Add(Stage::Offer);
  // Waiting replies have priority 8 and so come before the plain requests with 11, although they
  // were added later.
  w2->QuoteDay = 3, w2->Reply = QuoteReply::Waiting, w2->ReplyMinute = 200;
  Booking* w1 = Add(Stage::Offer);
  w1->QuoteDay = 3, w1->Reply = QuoteReply::Waiting, w1->ReplyMinute = 150;
  std::vector<Booking*> order;
  for (const AgendaEntry& e : s.Agenda()) order.push_back(e.Job);
  // The reply at minute 150 precedes the one at 200 despite its higher id. Of the requests, the
  // two on day 4 tie and follow their ids, and the one on day 5 comes last although it was added
  // first.
  EXPECT_EQ(order, (std::vector<Booking*>{w1, w2, b, a, c}));
}

TEST_F(AgendaTest, OneBookingCanBringSeveralRowsInTheirOwnOrder) {
  // A business pickup out on account: its return lies ahead and its invoice is still to be made.
  Booking* j = Add(Stage::Away, true);
  j->IsBusiness = true;
  j->ReferenceFee = 400;
  // A business return is expected at minute 180 and it is now 120, so that row has priority 7 and
  // comes after the invoice with 3.
  j->Due = 3;
  const auto rows = RowsOf(j);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Action, AgendaAction::Invoice);
  EXPECT_EQ(rows[1].Action, AgendaAction::Return);
}

// ---- Robustness --------------------------------------------------------------------

TEST_F(AgendaTest, ReadingTheAgendaChangesNothingAndSurvivesDamagedRecords) {
  Booking* j = Add(Stage::Returned);
  // Any amount other than 0 marks the job as quoted, so the invoice row with the broken sum does
  // appear.
  j->ReferenceFee = 1;
  j->Fee = INT_MIN;
  // The lowest fee less the highest fuel code does not fit in 32 bits. The row is expected to stop
  // at INT_MIN and not wrap round to a positive sum.
  j->FuelCode = INT_MAX;
  Booking* k = Add(Stage::Booked);
  k->Loaded = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
  // Three times 2147483647 is 6442450941, so the case counts need a sum wider than 32 bits. The
  // fourth loaded entry has no article in the kit and is not counted.
  k->Kit = {INT_MAX, INT_MAX, INT_MAX};
  Add(static_cast<Stage>(77));
  // An empty place in the list must be passed over: the loop below demands a booking in each row.
  s.Jobs.push_back(nullptr);
  // A full copy from before the call, compared afterwards to show that reading the agenda leaves
  // the season as it was, damaged records included.
  const Season before(s);
  const auto rows = s.Agenda();
  EXPECT_TRUE(Identical(before, s));
  // Without a row the loop below would check nothing and still pass; the flag does the same for
  // the invoice.
  ASSERT_FALSE(rows.empty());
  bool sawInvoice = false;
  for (const AgendaEntry& e : rows) {
    ASSERT_NE(e.Job, nullptr);
    if (e.Job == j) {
      sawInvoice = true;
      EXPECT_EQ(e.Detail, "Klant 1 · " + Season::Money(INT_MIN));
    }
    if (e.Job == k) {
      EXPECT_EQ(e.Detail, "6442450941/6442450941 geladen · 08:00");
    }
  }
  EXPECT_TRUE(sawInvoice);
}

}  // namespace
}  // namespace lomberhal
