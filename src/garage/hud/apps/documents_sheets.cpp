// The rental software's document apps and the quote and invoice sheets they
// share with the threads: one booking a page, its priced lines, the price
// moved in 5 % steps, the quote and the invoice sent.
//
//   apps ......... OpenDocument, DocumentsApp
//   priced card .. Amounts, AmountLine
//   sheets ....... QuoteSheet, InvoiceSheet
#include <algorithm>

#include "garage/hud/apps/office_rules.h"
#include "garage/hud/phone/phone_apps.h"

namespace lomberhal {

// ---- Apps ---------------------------------------------------------------------------------

void GarageHud::OpenDocument(App section, const Booking* job) {
  app = section;
  ResetApp();
  Clear();
  // The same list, with the same second argument, as DocumentsApp pages through, so the position
  // found here is its page number. A booking that is not in it, or a null pointer, opens the first
  // page. The page is set last so that the reset before it cannot undo the choice.
  const std::vector<Booking*>& list = OfficeList(section, false);
  const auto it = std::find(list.begin(), list.end(), job);
  page = it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void DocumentsApp(const AppContext& app) {
  GarageHud& hud = app.hud;
  const ShiftView& view = app.view;
  // Without the licence the three document apps give way to the rental app. Nothing is drawn in
  // this pass, as the app has just changed.
  if (!view.State().Licensed()) {
    hud.app = App::Rental;
    hud.ResetApp();
    hud.Clear();
    return;
  }
  const std::vector<Booking*>& list = hud.OfficeList(hud.app, false);
  // Leaving here also keeps an empty list away from the page arithmetic and the indexing below.
  if (list.empty()) {
    std::string& caption = hud.OfficeLine(0);
    caption += GarageHud::VendorLabel;
    caption += "   /   ";
    caption += hud.app == App::Quotes ? "VERKOOP" : hud.app == App::Planner ? "AGENDA" : "ADMINISTRATIE";
    hud.Caption(caption, 63);
    hud.Copy(hud.app == App::Quotes ? "Nieuwe aanvragen verschijnen hier bij dagopening."
             : hud.app == App::Planner
                 ? "Zodra een klant akkoord geeft, kun je de afspraak plannen."
                 : "Je kunt factureren na de overdracht aan een afhaalklant of na het afronden van een "
                   "productie.",
             119, 85);
    return;
  }
  const int count = static_cast<int>(list.size());
  // The list may have become shorter since the page was set, so the page is brought within it
  // before it is used as an index.
  hud.page = office::ClampPage(hud.page, count);
  Booking& job = *list[static_cast<std::size_t>(hud.page)];
  if (hud.app == App::Invoices)
    hud.InvoiceSheet(job);
  else if (hud.app == App::Quotes)
    hud.QuoteSheet(job, false);
  else
    hud.PlannerSheet(job);
  hud.Pager(count, 319);
}

// ---- Priced card --------------------------------------------------------------------------

void GarageHud::AmountLine(std::string_view label, std::int32_t amount, float y) {
  Text(label, px + 10, y, pw - 92, 18, 12, Cream, false, engine::Anchor::MiddleLeft);
  // Right-aligned to end 10 from the card's edge, so the figures of all rows line up under each
  // other.
  Text(Season::Money(amount), px + pw - 84, y, 74, 18, 12, Mint, true, engine::Anchor::MiddleRight);
}

void GarageHud::Amounts(const Booking& job, bool invoice) {
  Surface(px, py + 88, pw, 132, Finish::Inset);
  std::string& heading = OfficeLine(6);
  heading += job.Client;
  heading += "  \u00b7  ";
  if (invoice) {
    heading += "HU-";
    heading += JobNumber(job.Id);
  } else {
    heading += job.QuoteNumber();
  }
  Text(heading, px + 10, py + 90, pw - 20, 20, 13, Gold, true, engine::Anchor::MiddleLeft);

  // Once quoted, the booking itself says whether it runs on account.
  const bool account = job.OnAccount() ? true : job.QuoteDay != 0 ? false : job.IsPickup ? job.IsBusiness : true;
  std::string& terms = OfficeLine(7);
  if (invoice) {
    terms += job.DurationText();
    terms += " \u00b7 ";
    terms += job.Place;
    if (job.InvoiceDay > 0) {
      terms += " \u00b7 opgemaakt op dag ";
      office::AppendNumber(terms, job.InvoiceDay);
    }
  } else if (job.IsPickup) {
    // Before a quote, a pickup counts as on account for a business customer and as paid at
    // collection for anyone else; a production counts as on account.
    terms += account ? "Huur op factuur" : "Huur bij afhalen";
    terms += " \u00b7 borg ";
    terms += Season::Money(job.QuotedDeposit());
  } else {
    terms += "Speeldag ";
    office::AppendNumber(terms, job.WorkDay());
    terms += " \u00b7 ";
    terms += account ? "op rekening, termijn 2 dagen" : "betaling na uitvoering";
  }
  Text(terms, px + 10, py + 108, pw - 20, 17, 11, Mint, false, engine::Anchor::MiddleLeft);

  float y = py + 126;
  // Each optional row takes the next free line. Three kinds of kit, transport, service and a price
  // agreement use at most six, 8 to 13.
  std::size_t line = 8;
  for (std::int32_t i = 0; i < 3; ++i) {
    // A kind that is not ordered is skipped without moving y, so the rows close up.
    if (job.KitCount(i) <= 0) continue;
    std::string& label = OfficeLine(line++);
    office::AppendNumber(label, job.KitCount(i));
    label += " \u00d7 ";
    label += Season::Items[static_cast<std::size_t>(i)];
    AmountLine(label, job.EquipmentLine(i), y);
    y += 15;
  }
  const std::int32_t hire = job.SpecialtyHire();
  if (hire > 0) {
    AmountLine(office::SpecialtyName(job.Specialty), hire, y);
    y += 15;
  }
  if (job.TransportLine() > 0) {
    std::string& label = OfficeLine(line++);
    label += "Vervoer \u00b7 ";
    office::AppendNumber(label, job.Distance);
    label += " km";
    AmountLine(label, job.TransportLine(), y);
    y += 15;
  }
  std::string& service = OfficeLine(line++);
  if (job.IsPickup) {
    service += "Afhandeling";
  } else {
    service += "Uitvoering \u00b7 ";
    service += job.DurationText();
  }
  // The specialty hire already has its own row and is part of ServiceLine, so it is taken off here
  // or it would count twice: 200 with a hire of 50 shows as 50 and 150.
  AmountLine(service, job.ServiceLine() - hire, y);
  if (job.PricePercent != 0) {
    std::string& label = OfficeLine(line++);
    label += "Prijsafspraak ";
    if (job.PricePercent > 0) label += '+';
    office::AppendNumber(label, job.PricePercent);
    label += '%';
    // Taken as a difference instead of worked out from the percentage, so base price and this row
    // add up to the proposed price however that was rounded: 400 lowered to 360 shows -40. The
    // service row did not move y, hence the 15 here.
    AmountLine(label, job.ProposedPrice() - job.BasePrice(), y + 15);
  }
}

// ---- Sheets ---------------------------------------------------------------------------------

void GarageHud::QuoteSheet(Booking& job, bool inMessage) {
  // Threads and the quote app share this sheet. Inside a thread the quote goes out through
  // PaperQuote and the invoice opens in place; in the app MakeQuote sends it and the invoice app
  // is opened.
  const Season& s = view.State();
  // On the first morning the neighbour rings over the first quote.
  cmd.QueueOpeningCall(&job);
  std::string& caption = OfficeLine(0);
  caption += job.Title;
  caption += "   /   ";
  if (job.Reply == QuoteReply::Revise) {
    caption += "Budget ";
    caption += Season::Money(job.CustomerBudget());
  } else {
    office::Status(job, caption);
  }
  Caption(caption, 64);
  Amounts(job, false);

  const std::int32_t id = job.Id;
  // While the booking can still be offered, the sheet ends with the price steps and the send
  // button. What follows the return is for quotes that are out or settled.
  if (s.CanOffer(&job)) {
    Button("\u22125%", px, py + 224, 52, 32, Act([this, id] { Change(cmd.Edit().AdjustOffer(cmd.Edit().Find(id), -5)); }),
           office::CanLowerPrice(job), false);
    Text(Season::Money(job.ProposedPrice()), px + 55, py + 224, pw - 110, 32, 17, Gold, true,
         engine::Anchor::MiddleCenter);
    Button("+5%", px + pw - 52, py + 224, 52, 32, Act([this, id] { Change(cmd.Edit().AdjustOffer(cmd.Edit().Find(id), 5)); }),
           office::CanRaisePrice(job), false);
    // Sending changes what the sheet offers: the taps that follow see it first.
    auto send = inMessage ? Act([this, id] {
      const bool sent = cmd.Edit().PaperQuote(cmd.Edit().Find(id));
      Change(sent);
      // Only a quote that really went out clears the screen; after a refusal the sheet stays with
      // its price.
      if (sent) Clear();
    })
                          : Act([this, id] {
                              const bool sent = cmd.Edit().MakeQuote(cmd.Edit().Find(id));
                              Change(sent);
                              if (sent) Clear();
                            });
    Button(job.Reply == QuoteReply::Revise ? "Nieuwe prijs versturen" : "Offerte versturen", px, py + 267, pw, 38,
           std::move(send), true, true, std::nullopt, Named(Control::SendQuote));
    return;
  }

  const Stage st = office::KnownStage(job.Stage);
  std::string& status = OfficeLine(1);
  if (st == Stage::Offer) {
    // While the customer is thinking it over, the price sent goes in front of the reply text.
    if (job.Reply == QuoteReply::Waiting) {
      status += Season::Money(job.Fee);
      status += " \u00b7 ";
    }
    office::ReplyText(job, status);
  } else if (st == Stage::Missed) {
    status += "De aanvraag is vervallen.";
  } else if (job.Billable()) {
    office::InvoiceStatus(job, status);
  } else {
    status += "Afgesproken totaal ";
    status += Season::Money(job.Fee);
    status += " \u00b7 ";
    office::Status(job, status);
  }
  Copy(status, 222, 43);

  if (st == Stage::Offer && job.Approved()) {
    const std::int32_t slot = s.FirstSlotForOffer(&job);
    // A ready proposal needs the licence, the consultant, automatic documents and a slot that
    // still fits: a first slot of 600 with a last one of 590 gives none. CachedBlock comes last,
    // so it is asked only when the rest holds.
    const bool proposal = s.Licensed() && s.ConsultantHired && s.AutoDocuments && job.LastSlot() >= slot &&
                          CachedBlock(job, true).empty();
    if (proposal) {
      std::string& label = OfficeLine(2);
      label += "Bevestig voorstel ";
      label += Season::ClockText(slot);
      // The slot is kept by value, so the tap books the time written on the button even if the
      // first possible slot has moved on since.
      Button(label, px, py + 267, pw, 38, Act([this, id, slot] { cmd.Book(cmd.Edit().Find(id), slot, false); }), true,
             true);
    } else if (s.Licensed()) {
      Button("Afspraak plannen", px, py + 267, pw, 38,
             Act([this, id] { OpenDocument(App::Planner, view.State().Find(id)); }), true, true);
    } else {
      // Without the licence DocumentsApp would turn the planner away, so this button switches to
      // another request view instead of opening an app.
      Button("Open bierviltje", px, py + 267, pw, 38, Act([this] {
               requestView = RequestView::Brief;
               Clear();
             }),
             true, true);
    }
    return;
  }
  if (job.Billable()) {
    auto open = inMessage ? Act([this] {
      requestView = RequestView::Invoice;
      Clear();
    })
                          : Act([this, id] { OpenDocument(App::Invoices, view.State().Find(id)); });
    // Billable is tested before the stage, so a job that can be billed gets the invoice button
    // rather than the planning one. The planning button is off without a licence.
    Button("Factuur openen", px, py + 267, pw, 38, std::move(open), true, false);
  } else if (st == Stage::Booked || st == Stage::Packed) {
    Button("Open planning", px, py + 267, pw, 38, Act([this, id] { OpenDocument(App::Planner, view.State().Find(id)); }),
           s.Licensed(), false);
  }
}

void GarageHud::InvoiceSheet(Booking& job) {
  const Season& s = view.State();
  std::string& caption = OfficeLine(0);
  caption += job.Title;
  caption += "   /   ";
  caption += job.QuoteNumber();
  Caption(caption, 64);
  Amounts(job, true);

  std::string& total = OfficeLine(1);
  if (job.FuelCode > 0) {
    total += "Na tankcode ";
    total += Season::Money(job.FuelCode);
    total += "  \u00b7  ";
  }
  total += "Totaal ";
  total += Season::Money(job.InvoiceAmount());
  // The deposit is named beside the total and is not added to it here.
  if (job.DepositReceived > 0) {
    total += "   \u00b7   Borg apart ";
    total += Season::Money(job.DepositReceived);
  }
  Text(total, px + 3, py + 220, pw - 6, 24, 14, Gold, true, engine::Anchor::MiddleLeft);
  std::string& status = OfficeLine(2);
  office::InvoiceStatus(job, status);
  Text(status, px + 3, py + 244, pw - 6, 27, 13, Mint, false, engine::Anchor::MiddleLeft);

  // Stays true after sending as well, which is why the label below tests the sent day first.
  const bool draft = job.InvoiceDay != 0;
  const std::int32_t id = job.Id;
  // The season draws up and sends only the invoice of a job that can be billed.
  const bool open = !s.Finished && job.InvoiceSentDay == 0 && job.Billable();
  // One button goes through three states. With no days set it draws up the invoice; with invoice
  // day 6 and sent day 0 it sends it; with sent day 8 it says so and is off. A finished season
  // turns it off in each state.
  Act(job.InvoiceSentDay > 0 ? "Factuur verstuurd"
      : draft                ? "Factuur versturen"
                             : "Conceptfactuur maken",
      272,
      draft ? Act([this, id] { Change(cmd.Edit().SendInvoice(cmd.Edit().Find(id))); })
            : Act([this, id] { Change(cmd.Edit().MakeInvoice(cmd.Edit().Find(id))); }),
      open, true);
}

}  // namespace lomberhal
