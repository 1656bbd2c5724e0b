// The quote, invoice and planner sheets as drawn: their priced lines, the
// buttons each stage offers and whether the season would take them.
#include <gtest/gtest.h>

#include <string>

#include "garage/hud/apps/office_rules.h"
#include "office_rig.h"

namespace lomberhal::testing {
namespace {

// ---- Quote sheet -----------------------------------------------------------------------------

TEST(QuoteSheetLines, PricedLinesAndTheSteppedPrice) {
  Season s = LicensedSeason();
  Booking& j = AddRequest(s, 5);
  // The counts go by kind: 2 speakers, 1 LED spot and 0 stage parts. A kind with a count of zero
  // must give no line at all, which the check on "0 × Podiumdeel" holds.
  j.Kit = {2, 1, 0};
  OfficeRig r(s);
  r.Draw(App::Quotes);
  const Booking& job = r.Job(5);
  EXPECT_TRUE(r.Shows("Klus 5   /   Aanvraag"));
  EXPECT_TRUE(r.Shows("Klant 5  \u00b7  " + job.QuoteNumber()));
  EXPECT_TRUE(r.Shows("Speeldag 4 \u00b7 op rekening, termijn 2 dagen"));
  EXPECT_TRUE(r.Shows("2 \u00d7 PA-speaker"));
  EXPECT_TRUE(r.Shows(Season::Money(job.EquipmentLine(0))));
  EXPECT_TRUE(r.Shows("1 \u00d7 LED-spot"));
  EXPECT_FALSE(r.Shows("0 \u00d7 Podiumdeel"));
  // The transport line is looked for only when this booking is charged for transport, so the test
  // also holds for a price without it.
  if (job.TransportLine() > 0) { EXPECT_TRUE(r.Shows("Vervoer \u00b7 12 km")); }
  EXPECT_TRUE(r.Shows("Uitvoering \u00b7 1 speeldag"));
  EXPECT_FALSE(r.Shows("Prijsafspraak +5%"));
  EXPECT_TRUE(r.Shows("1 / 1"));

  // Up to +25 %: each step saves, the fifth disables the button.
  const int saves = r.shift->SaveCount();
  // Each press is followed by a redraw, so the next turn looks at a button drawn for the new
  // percentage. Five steps of 5 from 0 end at 25.
  for (int step = 1; step <= 5; ++step) {
    ASSERT_TRUE(r.Enabled("+5%")) << step;
    ASSERT_TRUE(r.Press("+5%"));
    r.Redraw();
  }
  EXPECT_EQ(r.Job(5).PricePercent, 25);
  EXPECT_EQ(r.shift->SaveCount(), saves + 5);
  EXPECT_FALSE(r.Enabled("+5%"));
  EXPECT_TRUE(r.Enabled("\u22125%"));
  EXPECT_TRUE(r.Shows("Prijsafspraak +25%"));
  EXPECT_TRUE(r.Shows(Season::Money(r.Job(5).ProposedPrice())));
  // The price agreement has an amount of its own: the difference between the proposed and the base
  // price, not the new total.
  EXPECT_TRUE(r.Shows(Season::Money(r.Job(5).ProposedPrice() - r.Job(5).BasePrice())));
  // Set directly, since pressing down from +25 would take nine cuts. The limits are not symmetric:
  // −20 at the bottom, +25 at the top.
  r.Job(5).PricePercent = -20;
  r.Redraw();
  EXPECT_FALSE(r.Enabled("\u22125%"));
  EXPECT_TRUE(r.Shows("Prijsafspraak -20%"));

  // Sending: the software's quote, then the customer's answer is awaited.
  ASSERT_TRUE(r.Press("Offerte versturen"));
  EXPECT_EQ(r.Job(5).Reply, QuoteReply::Waiting);
  EXPECT_EQ(r.Job(5).QuoteDay, 3);
  r.Redraw();
  // Once the quote is sent the price steps are gone, and the status line takes its amount from Fee
  // instead of the proposed price.
  EXPECT_FALSE(r.Shows("+5%"));
  EXPECT_TRUE(r.Shows(Season::Money(r.Job(5).Fee) +
                      " \u00b7 Offerte verstuurd. De klant reageert in deze mailwisseling."));
  EXPECT_TRUE(r.Shows("Klus 5   /   Wacht op reactie"));
}

// The same accepted quote leads to three places: with automation one press books the proposed
// time, with only the licence it opens the planner, and without a licence it turns to the brief in
// the same thread.
TEST(QuoteSheetLines, AnAcceptedQuoteOffersTheNextStepOfItsSeason) {
  struct Case {
    bool licensed, automation;
    std::string button;
  };
  for (const Case& c : {Case{true, true, "Bevestig voorstel 09:00"}, Case{true, false, "Afspraak plannen"},
                        Case{false, false, "Open bierviltje"}}) {
    SCOPED_TRACE(c.button);
    Season s = c.licensed ? LicensedSeason() : OfficeSeason(3);
    // One flag sets both fields, so a season with just one of them is not covered here.
    s.ConsultantHired = s.AutoDocuments = c.automation;
    Booking& j = AddRequest(s, 5);
    j.QuoteDay = 3;
    j.Reply = QuoteReply::Accepted;
    j.ReferenceFee = 400;
    OfficeRig r(s);
    r.Draw(App::Mail, 5, RequestView::Quote);
    EXPECT_TRUE(r.Shows("Klant: akkoord met \u20ac 400. Laten we een tijd afspreken."));
    ASSERT_TRUE(r.Enabled(c.button));
    ASSERT_TRUE(r.Press(c.button));
    if (c.automation) {
      EXPECT_EQ(r.Job(5).Stage, Stage::Scheduled);
      EXPECT_EQ(r.shift->Panel, ShiftPanel::Street);
    } else if (c.licensed) {
      EXPECT_EQ(r.Hud().app, App::Planner);
      // The quote was drawn inside booking 5's thread; going to the planner must also close that
      // thread.
      EXPECT_EQ(r.Hud().opened, 0);
    } else {
      EXPECT_EQ(r.Hud().requestView, RequestView::Brief);
      r.Redraw();
      EXPECT_TRUE(r.Shows("BIERVILTJE  /  DAG 4"));
    }
  }
}

TEST(QuoteSheetLines, APaperQuoteInAThreadAsksTheCustomerByPhone) {
  Season s = OfficeSeason(3);
  Booking& j = AddRequest(s, 6);
  j.QuoteDay = 3;
  j.Reply = QuoteReply::Revise;
  j.PricePercent = 15;
  j.ReferenceFee = 400;
  OfficeRig r(s);
  r.Draw(App::Calls, 6, RequestView::Quote);
  EXPECT_TRUE(r.Shows("Klus 6   /   Budget " + Season::Money(r.Job(6).CustomerBudget())));
  ASSERT_TRUE(r.Press("Nieuwe prijs versturen"));
  EXPECT_EQ(r.Job(6).Reply, QuoteReply::Waiting);
  EXPECT_EQ(r.Job(6).ReplyMinute, 30 + 5);
  // Checked before any redraw on purpose: the press itself must clear the targets, so a second tap
  // cannot hit a button of the previous sheet.
  EXPECT_TRUE(r.Hud().Targets().empty());  // the sheet changed: old buttons are gone
}

// ---- Invoice sheet ----------------------------------------------------------------------------

TEST(InvoiceSheetLines, ATotalWithFuelCodeAndDepositThenDraftedAndSent) {
  Season s = LicensedSeason();
  Booking& j = AddRequest(s, 7, true);
  // A private pickup pays at the counter and has no payment term. Being a business customer gives
  // this one the two days behind the status line and the due date.
  j.IsBusiness = true;
  j.Stage = Stage::Returned;
  j.ReferenceFee = 300;
  j.Fee = 300;
  j.FuelCode = 40;
  j.DepositReceived = 150;
  j.Nights = 2;
  OfficeRig r(s);
  r.Draw(App::Invoices);
  EXPECT_TRUE(r.Shows("Klus 7   /   " + r.Job(7).QuoteNumber()));
  EXPECT_TRUE(r.Shows("Klant 7  \u00b7  HU-0007"));
  EXPECT_TRUE(r.Shows("2 nachten \u00b7 Afhaalbalie"));
  EXPECT_TRUE(r.Shows("Afhandeling"));
  // The fuel code comes off the rent, 300 − 40 = 260. The deposit of 150 is named beside the total
  // and never added to it.
  EXPECT_TRUE(r.Shows("Na tankcode \u20ac 40  \u00b7  Totaal \u20ac 260   \u00b7   Borg apart \u20ac 150"));
  EXPECT_TRUE(r.Shows("Te factureren \u00b7 betaaltermijn 2 speldagen"));
  ASSERT_TRUE(r.Press("Conceptfactuur maken"));
  r.Redraw();
  EXPECT_TRUE(r.Shows("2 nachten \u00b7 Afhaalbalie \u00b7 opgemaakt op dag 3"));
  ASSERT_TRUE(r.Press("Factuur versturen"));
  r.Redraw();
  // Sent on day 3 with a term of two days, so payment is due on day 5.
  EXPECT_TRUE(r.Shows("Verstuurd dag 3 \u00b7 betaaldatum dag 5"));
  EXPECT_TRUE(r.Shows("Factuur verstuurd"));
  EXPECT_FALSE(r.Enabled("Factuur verstuurd"));
  // A finished season draws up nothing more.
  r.Job(7).InvoiceSentDay = 0;
  // Clearing the sent day just above turns the invoice back into a draft; otherwise the button
  // would be disabled for having been sent, and the finished season would not be tested.
  r.State().Finished = true;
  r.Redraw();
  EXPECT_FALSE(r.Enabled("Factuur versturen"));
}

// ---- Planner sheet ------------------------------------------------------------------------------

TEST(PlannerSheetLines, TheSlotStaysBetweenTheFirstAndTheLastAndBooks) {
  Season s = LicensedSeason();
  Booking& j = AddRequest(s, 5);
  j.QuoteDay = 3;
  j.Reply = QuoteReply::Accepted;
  j.ReferenceFee = 400;
  OfficeRig r(s);
  r.Draw(App::Planner);
  EXPECT_TRUE(r.Shows("Klant 5   /   Akkoord"));
  EXPECT_TRUE(r.Shows("Rotterdam \u00b7 soundcheck 13:00"));
  EXPECT_TRUE(r.Shows("Vertrek 09:00"));  // a later work day starts at 09:00
  EXPECT_TRUE(r.Shows("Dag 4 \u00b7 aankomst 09:22 \u00b7 speelklaar 09:43"));
  // Slots count minutes from 08:00, so the opening choice of 09:00 is 60. It is the first one
  // allowed, hence no step back.
  EXPECT_FALSE(r.Enabled("\u221215"));
  // The buttons move in quarters, so the last reachable choice is the last slot rounded down to a
  // multiple of 15; a last slot of 250 would give 240.
  const int last = r.Job(5).LastSlot() / 15 * 15;
  // The loop ends only when the button reaches its limit, which it can see only because every
  // press is followed by a redraw.
  while (r.Enabled("+15")) {
    ASSERT_TRUE(r.Press("+15"));
    r.Redraw();
  }
  EXPECT_EQ(r.Hud().slotOffset, last);
  EXPECT_TRUE(r.Enabled("\u221215"));
  EXPECT_EQ(r.shift->SaveCount(), 0);  // choosing saves nothing
  // A stopped clock: the reason instead of the schedule, nothing to confirm.
  r.State().ClockPaused = true;
  r.Redraw();
  EXPECT_TRUE(r.Shows("Hervat de klok om te boeken."));
  EXPECT_FALSE(r.Enabled("Boeking bevestigen"));
  // The confirm button was last drawn disabled, so the clock must run again and the sheet be
  // redrawn before the press.
  r.State().ClockPaused = false;
  r.Redraw();
  ASSERT_TRUE(r.Press("Boeking bevestigen"));
  EXPECT_EQ(r.Job(5).Stage, Stage::Scheduled);
  EXPECT_EQ(r.Job(5).PlannedMinute, last);
  EXPECT_EQ(r.shift->Panel, ShiftPanel::Street);
  EXPECT_EQ(r.shift->Notice,
            "Klus 5 staat op dag 4 om " + Season::ClockText(last) + " in je agenda.");
  // Booked, it is moved with the season's Plan, which refuses the same minute.
  r.shift->Show(ShiftPanel::Phone);
  r.Draw(App::Planner);
  // For a booked job the planner starts at the minute already planned, not at the first slot.
  EXPECT_TRUE(r.Shows("Vertrek " + Season::ClockText(last)));
  EXPECT_FALSE(r.Enabled("Tijdslot wijzigen"));
  ASSERT_TRUE(r.Press("\u221215"));
  r.Redraw();
  ASSERT_TRUE(r.Enabled("Tijdslot wijzigen"));
  ASSERT_TRUE(r.Press("Tijdslot wijzigen"));
  EXPECT_EQ(r.Job(5).PlannedMinute, last - 15);
}

// ---- Document apps ---------------------------------------------------------------------------

TEST(DocumentApps, WithoutTheLicenceTheyFallBackToTheRentalApp) {
  OfficeRig r(OfficeSeason(3));
  r.Draw(App::Quotes);
  EXPECT_EQ(r.Hud().app, App::Rental);
  // The pass that falls back only switches the app; it draws no text of either one.
  EXPECT_EQ(r.rig.drawing->Count(HudOp::TextOp), 0);
}

TEST(DocumentApps, EmptySectionsSayWhatWillComeAndAPageBeyondTheEndIsTheLast) {
  Season s = LicensedSeason();
  OfficeRig r(s);
  r.Draw(App::Planner);
  EXPECT_TRUE(r.Shows(std::string(GarageHud::VendorLabel) + "   /   AGENDA"));
  EXPECT_TRUE(r.Shows("Zodra een klant akkoord geeft, kun je de afspraak plannen."));
  for (int id : {1, 3, 5}) AddRequest(r.State(), id);
  r.Hud().page = 5;
  r.Hud().app = App::Quotes;
  r.Redraw();
  // Pages count from 0: three bookings fill pages 0 to 2, so page 5 is brought back to 2 and reads
  // "3 / 3".
  EXPECT_EQ(r.Hud().page, 2);
  EXPECT_TRUE(r.Shows("3 / 3"));
  EXPECT_TRUE(r.Shows("Klus 5   /   Aanvraag"));
  // Opening a booking's document shows its page.
  r.Hud().OpenDocument(App::Quotes, &r.Job(3));
  // Booking 3 is the second of 1, 3 and 5, so the page moves from 2 to 1 at once, without a
  // redraw.
  EXPECT_EQ(r.Hud().page, 1);
}

}  // namespace
}  // namespace lomberhal::testing
