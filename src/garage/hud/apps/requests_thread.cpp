// The thread of one request: who asks, what for, the equipment and the
// place or pickup, and the one next step its stage offers. The quote and
// invoice sheets open inside it; without the software an accepted price is
// planned on the paper coaster.
#include "garage/hud/garage_hud.h"
#include "garage/hud/apps/office_rules.h"

namespace lomberhal {

namespace {
// Groups the stages from departure on. Request asks this twice, first together with Billable() for
// the invoice step and then alone, so a booking that cannot be billed still gets its own text.
bool Delivered(Stage st) {
  return st == Stage::Away || st == Stage::Returned || st == Stage::Missed || st == Stage::Inspection;
}
}  // namespace

// Draws one thread afresh on each paint. An open sheet takes over the whole thread; otherwise the
// booking's facts come first and then one branch picks the next step. Buttons only change state:
// setting requestView and calling Clear makes the next paint enter a sheet through the checks at
// the top.
void GarageHud::Request(Booking& job, bool mail) {
  if (requestView == RequestView::Invoice) {
    InvoiceSheet(job);
    return;
  }
  if (requestView == RequestView::Quote) {
    QuoteSheet(job, true);
    return;
  }
  const Season& s = view.State();
  std::string& caption = OfficeLine(0);
  caption += mail ? "VAN  /  " : "BELLER  /  ";
  caption += job.Client;
  Caption(caption, 64);
  Text(job.Title, px + 3, py + 88, pw - 6, 32, 21, Gold, true, engine::Anchor::MiddleLeft);
  // Only an offer with an approved price and no licence today goes to the coaster, which replaces
  // everything below the title. With a licence the same booking runs on to the planner button at
  // the end.
  if (job.Stage == Stage::Offer && job.Approved() && !s.Licensed()) {
    Coaster(job);
    return;
  }
  Copy(job.Brief, 123, 54);

  // The inset spans rows 182 to 264 and holds three lines, the last ending at 233 + 24 = 257. The
  // step texts therefore start at 265 or lower.
  Surface(px, py + 182, pw, 82, Finish::Inset);
  std::string& kit = OfficeLine(1);
  office::Kit(job, kit);
  Text(kit, px + 11, py + 188, pw - 22, 23, 15, Cream, true, engine::Anchor::MiddleLeft);
  std::string& where = OfficeLine(2);
  if (job.IsPickup) {
    where += "Afhaalbalie \u00b7 ";
    where += office::VehicleName(job.Vehicle);
  } else {
    where += "Productie \u00b7 ";
    where += job.Place;
  }
  where += "   /   ";
  where += job.DurationText();
  Text(where, px + 11, py + 212, pw - 22, 20, 12, Mint, false, engine::Anchor::MiddleLeft);
  std::string& terms = OfficeLine(3);
  if (job.IsPickup) {
    terms += job.IsBusiness ? "Zakelijk" : "Particulier";
    terms += " \u00b7 borg ";
    terms += Season::Money(job.QuotedDeposit());
  } else {
    terms += "Soundcheck dag ";
    office::AppendNumber(terms, job.WorkDay());
    terms += " \u00b7 ";
    terms += Season::ClockText(job.RequestedMinute());
  }
  Text(terms, px + 11, py + 233, pw - 22, 24, 13, Gold, true, engine::Anchor::MiddleLeft);

  // The next step of the booking's stage.
  const std::int32_t id = job.Id;
  std::string& step = OfficeLine(4);
  const Stage st = office::KnownStage(job.Stage);
  if (st == Stage::Booked || st == Stage::Packed) {
    if (job.PlannedDay > 0) {
      step += "Afspraak ";
      step += Season::ClockText(job.PlannedMinute);
      step += " \u00b7 ";
    }
    step += st == Stage::Packed ? "De cases staan klaar." : "Verzamel de cases op je paklijst.";
    Copy(step, 266, 43);
    // The inner one-argument Act wraps the lambda as an action; the outer one draws the button.
    Act("Naar de paklijst", 318, Act([this] { cmd.Show(ShiftPanel::Street); }), true, true);
  } else if (st == Stage::Scheduled) {
    step += "Op dag ";
    office::AppendNumber(step, job.WorkDay());
    step += " ligt de paklijst klaar. Vertrek om ";
    step += Season::ClockText(job.PlannedMinute);
    step += " naar ";
    step += job.Place;
    step += '.';
    Copy(step, 268, 60);
  } else if (Delivered(st) && job.Billable()) {
    // This test must come before the plain Delivered branch, which would otherwise take billable
    // bookings too and hide their invoice.
    office::InvoiceStatus(job, step);
    Copy(step, 265, 44);
    Act("Factuur openen", 318, Act([this] {
          requestView = RequestView::Invoice;
          Clear();
        }),
        true, true);
  } else if (Delivered(st)) {
    Copy(CachedBlock(job, false), 266, 50);
  } else if (job.OpeningPickup && job.QuoteDay == 0) {
    const std::string& block = CachedBlock(job, true);
    Copy(block.empty() ? std::string_view("Telefonisch afgesproken: \u20ac 55 huur en \u20ac 30 borg. Fenne komt met de auto.")
                       : std::string_view(block),
         265, 44);
    const std::int32_t first = s.FirstSlotForOffer(&job);
    std::string& label = OfficeLine(5);
    label += "Afhalen om ";
    label += Season::ClockText(first);
    // The button needs an empty block text and a slot left: with a first slot at minute 600, a
    // last slot of 600 still enables it and 590 does not. Change saves only when the agreement
    // reports success.
    Act(label, 318, Act([this, id] { Change(cmd.Edit().AgreeOpeningPickup(cmd.Edit().Find(id))); }),
        block.empty() && job.LastSlot() >= first, true);
  } else {
    if (job.QuoteDay > 0)
      office::ReplyText(job, step);
    else if (job.IsPickup)
      step += job.IsBusiness ? "De klant wil de huur op factuur. De borg betaalt hij bij het afhalen."
                             : "De klant betaalt de huur en de borg bij het afhalen.";
    else
      step += "Vermeld in je offerte de huur, het vervoer en de uitvoering.";
    Copy(step, 265, 44);
    if (job.Approved()) {
      Act("Afspraak plannen", 318, Act([this, id] { OpenDocument(App::Planner, view.State().Find(id)); }), true, true);
    } else {
      Act(job.QuoteDay != 0 ? "Offerte openen" : "Offerte opstellen", 318, Act([this] {
            requestView = RequestView::Quote;
            Clear();
          }),
          true, true);
    }
  }
}

}  // namespace lomberhal
