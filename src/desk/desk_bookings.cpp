// The right half of the desk board and the dialogs on top of it. Sections:
//   bookings panel ... the paged list and the work order of the selection
//   dialog layer ..... packing list ("pack"), day close ("night"), season
//                      result ("result"), new season ("reset")
#include <algorithm>
#include <cstdint>

#include "desk/desk.h"
#include "desk/desk_text.h"

namespace lomberhal {

namespace p = palette;

namespace {

// Turns the season's state into the right-hand panel and the dialogs, and sends clicks back to the
// season. BookingsPanel settles which booking is selected and hands it to WorkOrder, whose button
// either opens the packing dialog or moves the booking on through Game.Work. The member modal
// holds the name of the open dialog; button actions set it, and DialogLayer reads it to choose
// what to draw. Since actions run after drawing, their effect on selection, page or dialog shows
// in the next pass. Closing a day and starting a season reset the view and finish with Act(true),
// which reports and saves.
struct WorkOrderText {
  std::string_view hint;
  std::string_view button;
};

// By stage value. Inspection and Scheduled only arise in the garage career;
// a career season opened on the desk shows them as blocked, never movable.
constexpr std::array<WorkOrderText, 8> WorkOrders{{
    {"Reserveer deze set voor levering vandaag.", "Boeking aannemen"},
    {"Gebruik één ploeguur om de cases in te pakken.", "Flightcases inpakken"},
    {"Ritkosten worden bij vertrek afgeschreven.", "Bus laten vertrekken"},
    {"", "Materiaal op locatie"},
    {"", "Afgehandeld"},
    {"", "Levering gemist"},
    {"", "In controle"},
    {"", "Ingepland"},
}};

// Status holds only the first six stages, so the two later ones are named here; a value outside
// the known stages gives an empty text instead of reading past the array.
std::string_view StageName(Stage stage) {
  const auto v = static_cast<std::int32_t>(stage);
  if (v >= 0 && v < 6) return Desk::Status[static_cast<std::size_t>(v)];
  return stage == Stage::Inspection ? "CONTROLE" : stage == Stage::Scheduled ? "GEPLAND" : "";
}

// Keeps the lookup in WorkOrders within its eight rows: an unknown value takes row 5, the missed
// delivery, which has no hint.
std::size_t StageIndex(Stage stage) {
  const auto v = static_cast<std::int32_t>(stage);
  return v >= 0 && v < 8 ? static_cast<std::size_t>(v) : 5;
}

// Compares for equality, so a surplus fails just as a shortage does. An item that was not asked
// for passes with 0 loaded against 0 needed.
bool FullyPacked(const Booking& j) {
  for (int k = 0; k < 3; ++k)
    if (StockOf(j.Loaded, k) != StockOf(j.Kit, k)) return false;
  return true;
}

}  // namespace

// ---- Bookings panel ------------------------------------------------------------

void Desk::BookingsPanel() {
  s->Fill(799, 91, 1, 612, p::Line);
  // The list is refilled on each pass, so its pointers serve this pass only; anything that must
  // last longer keeps the booking's Id.
  Game.Board(board);
  const std::vector<Booking*>& list = board;
  const int count = static_cast<int>(list.size());
  // Rounds up to full pages of three: 7 bookings give 9 / 3 = 3 pages. An empty list still counts
  // as one page, which keeps the upper bound of the clamp below at 0.
  const int pages = std::max(1, (count + 2) / 3);
  page = std::clamp(page, 0, pages - 1);

  // The page follows the selection; a selection that left the board falls
  // back to the first booking of the page.
  int index = -1;
  for (int i = 0; i < count; ++i)
    if (list[static_cast<std::size_t>(i)]->Id == selected) index = i;
  if (index < 0 && count > 0) index = std::min(3 * page, count - 1);
  Booking* current = index >= 0 ? list[static_cast<std::size_t>(index)] : nullptr;
  if (current) {
    selected = current->Id;
    // Index 7 gives page 2. As this runs on each pass, a page change that leaves the selection on
    // another page is undone here; turning a page has to move the selection too.
    page = index / 3;
  }

  Tag("PLANNING   /   VERHUURBALIE", 822, 89, 425, p::Muted);
  s->Text("Boekingen", 820, 111, 252, 42, 29, p::Ink, Face::Bold, Align::Left, false);
  Pager(1091, 118, page, pages, true);

  for (int r = 0; r < 3; ++r) {
    const int i = 3 * page + r;
    if (i >= count) break;
    const Booking& job = *list[static_cast<std::size_t>(i)];
    const bool isCurrent = &job == current;
    const int y = 164 + 57 * r;
    const int id = job.Id;
    // Tested before the row is painted because the hover result decides its background. The lambda
    // takes the id by value, as the row's reference is not meant to outlive the pass.
    const bool over = Hit(822, y, 432, 51, [this, id] { selected = id; });
    s->Fill(822, y, 432, 51, isCurrent ? p::Ink : (over ? p::Soft : p::White));
    if (isCurrent) s->Fill(822, y, 5, 51, p::Gold);
    s->Text(job.Title, 836, y + 2, 275, 26, 17, isCurrent ? p::White : p::Ink, Face::Bold, Align::Left,
            false);
    s->Text(Compose(line, job.Place, "   /   ", job.Distance, " km"), 837, y + 28, 259, 20, 12,
            isCurrent ? p::Mint : p::Muted, Face::Mono, Align::Left, false);
    s->Text(StageName(job.Stage), 1090, y, 151, 51, 12, isCurrent ? p::Gold : p::Teal, Face::Mono,
            Align::Right, false);
  }

  if (!current) {
    s->Text("De planning is rond", 825, 188, 414, 45, 23, p::Ink, Face::Bold, Align::Left, false);
    s->Text("Alle ritten zijn afgehandeld. Bekijk je bedrijfsjournaal en sluit de dag af.", 825, 244, 410,
            100, 17, p::Muted, Face::Normal, Align::Left, true);
    return;
  }
  WorkOrder(*current);
}

// Expects a booking that is on the board in this pass. The season decides whether the job can move
// on: Game.Block fills reason, and that one text sets both the message shown and whether the
// button works.
void Desk::WorkOrder(Booking& job) {
  s->Fill(822, 345, 432, 358, p::White);
  s->Fill(822, 345, 432, 4, p::Gold);
  Tag(Compose(line, "WERKBON ", Digits{job.Id, 3}, "   /   ", Capitals{job.Client}), 838, 355, 401, p::Muted);
  s->Text(job.Title, 837, 379, 399, 38, 26, p::Ink, Face::Bold, Align::Left, false);
  s->Text(job.Brief, 838, 421, 398, 66, 15, p::Muted, Face::Normal, Align::Left, true);

  int n = 0;
  for (int item = 0; item < 3; ++item) {
    const int needed = StockOf(job.Kit, item);
    if (needed == 0) continue;
    // Only a request is measured against the free stock: with 2 needed and 1 free its chip turns
    // red. From the next stage on the chip stays neutral, whatever Free returns.
    const bool shortage = job.Stage == Stage::Offer && Game.Free(item) < needed;
    // n counts the chips drawn, not the items, so a skipped item leaves no gap: a kit of items 0
    // and 2 puts its chips at x 838 and 970.
    const int x = 838 + 132 * n++;
    s->Fill(x, 495, 125, 33, shortage ? p::ShortChip : p::Soft);
    s->Text(Compose(line, needed, " × ", Season::Short[static_cast<std::size_t>(item)]), x, 495, 125, 33, 15,
            shortage ? p::Red : p::Ink, Face::Mono, Align::Center, false);
  }

  Tag("HUURSOM", 838, 541, 130, p::Muted);
  Tag("RITKOSTEN", 990, 541, 126, p::Muted);
  Tag("RETOUR", 1129, 541, 108, p::Muted);
  s->Text(Season::Money(job.Fee), 838, 560, 143, 33, 22, p::Teal, Face::Bold, Align::Left, false);
  s->Text(Season::Money(job.Travel()), 990, 560, 123, 33, 20, p::Ink, Face::Bold, Align::Left, false);
  // A request shows the day it would come back if it left today.
  const std::int64_t back = job.Due >= 1 ? job.Due : static_cast<std::int64_t>(Game.Day) + job.Nights;
  // Without a due day of 1 or later, day 3 with 2 nights reads "Dag 5". The sum is made in 64 bits
  // so that it cannot overflow.
  s->Text(Compose(line, "Dag ", back), 1129, 560, 114, 33, 20, p::Ink, Face::Bold, Align::Left, false);

  Game.Block(&job, reason);
  const WorkOrderText& texts = WorkOrders[StageIndex(job.Stage)];
  // A blocking reason takes the place of the hint. It is red for stages before Away, where the job
  // still waits to leave, and muted from Away on.
  if (reason.empty())
    s->Text(texts.hint, 838, 603, 399, 40, 14, p::Muted, Face::Normal, Align::Left, true);
  else
    s->Text(reason, 838, 603, 399, 40, 14,
            static_cast<std::int32_t>(job.Stage) < static_cast<std::int32_t>(Stage::Away) ? p::Red : p::Muted,
            Face::Normal, Align::Left, true);

  const int id = job.Id;
  Button(
      texts.button, 838, 646, 400, 43,
      [this, id] {
        // Looks the booking up again when the action runs and checks for null before reading its
        // stage. A booked job only opens the packing dialog here; its stage moves on when the
        // cases are sealed there. Other stages go straight to Game.Work, and Act saves only if
        // that reports a change.
        Booking* j = Game.Find(id);
        if (j && j->Stage == Stage::Booked)
          modal = "pack";
        else
          Act(Game.Work(j));
      },
      reason.empty(), true);
}

// ---- Dialog layer --------------------------------------------------------------

void Desk::DialogLayer() {
  if (modal == "pack") {
    // The list belongs to one booked job; without it the dialog has nothing
    // to show and closes before the board is dimmed.
    const Booking* j = Game.Find(selected);
    if (!j || j->Stage != Stage::Booked) {
      modal.clear();
      return;
    }
    // The overlay goes first, since later drawing covers earlier drawing; after the dialog it
    // would dim the dialog as well.
    s->Fill(0, 0, 1280, 800, p::Overlay);
    PackingDialog();
  } else if (modal == "night" || modal == "result" || modal == "reset") {
    s->Fill(0, 0, 1280, 800, p::Overlay);
    MessageDialog();
  } else if (modal == "keys") {
    s->Fill(0, 0, 1280, 800, p::Overlay);
    KeysDialog();
  } else {
    // Reached with no dialog open, and also with a name no branch knows, which is dropped so that
    // it cannot linger as an open dialog.
    modal.clear();
  }
}

// Uses the booking without a null check: DialogLayer must have found the same selection, still at
// stage Booked, just before the call.
void Desk::PackingDialog() {
  Booking* j = Game.Find(selected);
  s->Fill(300, 166, 680, 467, p::White);
  s->Fill(300, 166, 680, 7, p::Gold);
  Tag(Compose(line, "PAKLIJST   /   WERKBON ", Digits{j->Id, 3}), 324, 192, 620, p::Muted);
  s->Text(j->Title, 322, 219, 631, 47, 32, p::Ink, Face::Bold, Align::Left, false);
  s->Text("Zet de gevraagde aantallen klaar. Verzegelen kost één ploeguur.", 324, 276, 626, 38, 16, p::Muted,
          Face::Normal, Align::Left, false);
  for (int k = 0; k < 3; ++k) {
    const int a = 334 + 64 * k;
    const int loaded = StockOf(j->Loaded, k);
    const int needed = StockOf(j->Kit, k);
    s->Fill(324, a - 10, 632, 55, loaded == needed ? p::Soft : p::Paper);
    ItemIcon(k, 338, a);
    s->Text(Season::Items[static_cast<std::size_t>(k)], 392, a - 10, 178, 55, 18, p::Ink, Face::Bold,
            Align::Left, false);
    // An item not asked for has 0 loaded and 0 needed, so both buttons beside this text are
    // disabled and its row is shaded as complete. For other items the two conditions keep the
    // buttons within 0 and the number needed.
    s->Text(needed == 0 ? std::string_view("Niet gevraagd") : Compose(line, loaded, " / ", needed, " klaar"),
            582, a - 10, 177, 55, 15, p::Muted, Face::Mono, Align::Left, false);
    // The actions find the booking again, as the selection is kept until
    // they run: a capture of two words stays inside the action, unallocated.
    Button(
        "−", 795, a - 2, 60, 39, [this, k] { Pick(Game.Find(selected), k, -1); }, loaded > 0, false);
    Button(
        "+", 867, a - 2, 74, 39, [this, k] { Pick(Game.Find(selected), k, +1); }, loaded < needed, true);
  }
  Button(
      "Terug naar loods", 324, 553, 230, 49, [this] { modal.clear(); }, true, false);
  Game.Block(j, reason);
  Button(
      "Flightcases verzegelen", 575, 553, 381, 49,
      [this, j] {
        // The dialog closes only if the season accepted the work; otherwise it stays open and
        // nothing is saved. Sealing needs the exact counts as well as an empty reason, such as
        // Block leaves when nothing stands in the way.
        if (Game.Work(j)) {
          modal.clear();
          Act(true);
        }
      },
      FullyPacked(*j) && reason.empty(), true);
}

// One frame serves three dialogs: the branches only choose texts and actions, and the drawing
// follows at the end. The texts are views, so the title composed in line and the body composed in
// paragraph need separate buffers that stay untouched until both are drawn.
void Desk::MessageDialog() {
  s->Fill(358, 190, 564, 416, p::White);
  s->Fill(358, 190, 564, 7, p::Gold);
  std::string_view tag, title, body, left, right;
  Action leftAction = [this] { modal.clear(); };
  Action rightAction;
  if (modal == "night") {
    const bool lastDay = Game.Day >= Season::LastDay;
    // Counts jobs accepted but not yet sent out, booked or packed; empty entries in Jobs are
    // skipped.
    int waiting = 0;
    for (const auto& job : Game.Jobs)
      if (job && (job->Stage == Stage::Booked || job->Stage == Stage::Packed)) ++waiting;
    tag = "DAGSTAAT   /   VERHUURBALIE";
    title = Compose(line, "Dag ", Game.Day, " afsluiten?");
    Compose(paragraph, "Vaste lasten vandaag    ", Season::Money(Game.Overhead()), "\n");
    if (lastDay)
      Append(paragraph, "Na vandaag volgt de seizoensuitslag.");
    else
      Append(paragraph, "Verwachte retourbetaling morgen    ", Season::Money(Game.ReturnPaymentTomorrow()));
    Append(paragraph, "\n\n");
    if (waiting == 0)
      Append(paragraph,
             "Je leveringen zijn verwerkt. Openstaande aanvragen vervallen aan het einde van de dag.");
    else
      Append(paragraph, waiting,
             " aangenomen boeking(en) staan nog in de loods. Afsluiten kost 6 reputatie per gemiste "
             "levering.");
    body = paragraph;
    left = "Terug";
    right = lastDay ? "Seizoen afronden" : "Volgende dag";
    rightAction = [this] { CloseDay(); };
  } else if (modal == "result") {
    const bool won = Game.Won();
    tag = "SEIZOENSUITSLAG   /   LOMBERHAL";
    title = won ? "De kade is van jou!" : "Het doek is gevallen";
    body = Compose(paragraph,
                   won                   ? "Festival Kade kreeg zijn slotshow en de boeken zijn sluitend."
                   : Game.FestivalDone() ? "De slotshow is geleverd, maar je eindigt met een negatief saldo."
                                         : "De slotshow van Festival Kade is dit seizoen niet geleverd.",
                   "\n\nAfgeronde boekingen    ", Game.Completed(), "\nOmzet    ", Season::Money(Game.Income),
                   "\nEindsaldo    ", Season::Money(Game.Cash));
    left = "Bekijk het journaal";
    // Replaces the default action, which only closes: this one also switches to the tab that holds
    // the journal.
    leftAction = [this] {
      modal.clear();
      tab = 2;
    };
    right = "Nieuw seizoen";
    // Does not start a season yet: the next pass shows the "reset" dialog, which asks for
    // confirmation. Its "Terug" closes to the board, not back to the result.
    rightAction = [this] { modal = "reset"; };
  } else {
    tag = "NIEUW SEIZOEN";
    title = "Opnieuw beginnen?";
    body =
        "Je huidige seizoen maakt plaats voor een nieuwe campagne van veertien dagen met een verse planning.";
    left = "Terug";
    right = "Nieuw seizoen";
    rightAction = [this] { NewSeason(); };
  }
  Tag(tag, 385, 220, 515, p::Muted);
  s->Text(title, 383, 247, 516, 62, 32, p::Ink, Face::Bold, Align::Left, false);
  s->Text(body, 385, 317, 505, 187, 18, p::Muted, Face::Normal, Align::Left, true);
  Button(left, 385, 528, 215, 49, leftAction, true, false);
  Button(right, 614, 528, 279, 49, rightAction, true, true);
}

// EndDay has to come first because Finished is read from its outcome. With page and selection at
// 0, a selection that matches no booking lets BookingsPanel pick the first one on the new day's
// list.
void Desk::CloseDay() {
  Game.EndDay();
  page = 0;
  selected = 0;
  logPage = 0;
  if (Game.Finished)
    modal = "result";
  else
    modal.clear();
  Act(true);
}

// Replaces the whole season, so booking pointers taken from the old one must not be used
// afterwards; the board list is refilled in the next pass. Without a TickCount the seed is 0. Act
// comes last, so the new season is the one saved.
void Desk::NewSeason() {
  Game = Season::New(TickCount ? TickCount() : 0);
  modal.clear();
  tab = 0;
  page = 0;
  selected = 0;
  logPage = 0;
  Act(true);
}

}  // namespace lomberhal
