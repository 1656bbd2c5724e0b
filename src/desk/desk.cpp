// The desk board's pass, its widgets, the header, the footer and the three
// tabs on the left. Sections, in order:
//   pass and actions ... Draw, Escape, Act, Pick
//   widgets ............ Tag, Heading, Hit, Button, Pin, Pager, Meter, icons
//   header and footer
//   tabs ............... "Loods", "Materieel", "Seizoen"
#include "desk/desk.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "desk/desk_text.h"

namespace lomberhal {

namespace p = palette;

// The clock set here is a default that a host may replace. Going through 32 unsigned bits lets the
// count wrap instead of overflowing: 2147483648 ms becomes -2147483648, so tick values can be
// negative.
Desk::Desk(Season game) : Game(std::move(game)) {
  TickCount = [] {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
  };
  // A season loaded after its end opens straight on its result dialog.
  if (Game.Finished) modal = "result";
}

// ---- Pass and actions --------------------------------------------------------

void Desk::Draw(Surface& surface, float mouseX, float mouseY, bool click, double seconds) {
  // The widgets draw through `s` and test the pointer against `mx` and `my`, so these are set
  // before anything is drawn. `s` is null again at the end of the pass: widget methods work only
  // inside Draw.
  s = &surface;
  mx = mouseX;
  my = mouseY;
  time = seconds;
  // A click that comes too soon after a change of view is dropped here. The comparison needs this
  // pass's `time`, so it stands after that assignment.
  press = click && time >= clicksIgnoredUntil;
  pending = nullptr;
  // With a dialog open, Hit answers false for the header, tabs, bookings and footer, which are
  // still painted beneath it but neither light up nor take the click.
  controls = modal.empty();

  s->Fill(0, 0, 1280, 800, p::Paper);
  Header();
  if (tab == 1)
    EquipmentTab();
  else if (tab == 2)
    SeasonTab();
  else
    DepotTab();
  BookingsPanel();
  Footer();
  if (!modal.empty()) {
    // Everything below was drawn with controls off: only the dialog reacts.
    controls = true;
    DialogLayer();
  }
  // The chosen action waits until the drawing is done, so game state does not change halfway
  // through a pass and its effect shows in the next one. It moves to a local first, which leaves
  // `pending` empty while it runs.
  if (pending) {
    Action run = std::move(pending);
    pending = nullptr;
    const View before = Showing();
    run();
    // If the action put something else under the pointer, the second half of a double click must
    // not land on it. "Dag afsluiten", for example, opens the "night" dialog, and clicks are then
    // ignored until DoubleClickSeconds have passed.
    if (Changed(before, Showing())) clicksIgnoredUntil = time + DoubleClickSeconds;
    if (ClickSound) ClickSound();
  }
  s = nullptr;
}

// Takes the values that Draw compares before and after an action. When the selected id finds no
// booking, Stage::Offer stands in, so the lookup never dereferences null.
Desk::View Desk::Showing() const {
  const Booking* job = Game.Find(selected);
  return {modal, tab, Game.Day, selected, job ? job->Stage : Stage::Offer, seasonChart};
}

// Choosing another booking is no change under the pointer: the list rows lie
// clear of the work order's button. Its own booking moving on is one.
bool Desk::Changed(const View& before, const View& after) {
  // Stages are compared only while the selection is the same: going from booking 4 to booking 7 is
  // no change even if their stages differ, but booking 4 reaching its next stage is.
  return before.modal != after.modal || before.tab != after.tab || before.day != after.day ||
         before.chart != after.chart ||
         (before.job == after.job && before.stage != after.stage);
}

// Each call steps back one level: an open dialog closes first and the tab stays, and the next call
// returns to the first tab. It acts at once, outside Draw, so it neither waits in `pending` nor
// starts the click pause.
void Desk::Escape() {
  if (!modal.empty())
    modal.clear();
  else if (tab != 0)
    tab = 0;
}

// Callers pass in the result of a game method, so the game has already acted when this runs. A
// false result leaves the notice, the journal page and the stored season alone.
void Desk::Act(bool changed) {
  if (!changed) return;
  logPage = 0;
  // The front journal entry becomes the footer's notice for five seconds, counted from the time of
  // the current pass, and the journal goes back to the page that holds that entry.
  notice = Game.Journal.empty() ? std::string() : Game.Journal.front();
  noticeUntil = time + 5.0;
  if (Save) Save(Game);
}

// Saves after an accepted change as Act does, but without a notice and without moving the journal
// page.
void Desk::Pick(Booking* j, int k, int delta) {
  if (Game.Pick(j, k, delta) && Save) Save(Game);
}

// ---- Widgets -------------------------------------------------------------------

void Desk::Tag(std::string_view text, int x, int y, int w, std::string_view color) {
  s->Text(text, x, y, w, 20, 12, color, Face::Mono, Align::Left, false);
}

void Desk::Heading(std::string_view key, std::string_view title) {
  Tag(key, 28, 89, 730, p::Muted);
  s->Text(title, 26, 110, 746, 49, 36, p::Ink, Face::Bold, Align::Left, false);
}

// Tests the pointer and, on a press, stores a copy of the action for Draw to run later. The first
// control hit in drawing order keeps the click, so where two overlap the earlier one wins. The
// result is true on mere hovering too, which callers use for their colours.
bool Desk::Hit(int x, int y, int w, int h, const Action& action) {
  if (!controls) return false;
  // The right and bottom edges are excluded: x 26 with width 105 covers 26 up to but not including
  // 131, so touching controls never share a point.
  const bool over = mx >= static_cast<float>(x) && mx < static_cast<float>(x + w) &&
                    my >= static_cast<float>(y) && my < static_cast<float>(y + h);
  if (over && press && !pending) pending = action;
  return over;
}

void Desk::Button(std::string_view label, int x, int y, int w, int h, const Action& action, bool enabled,
                  bool primary) {
  // A disabled button returns before Hit, so it can neither light up nor claim a click.
  if (!enabled) {
    s->Fill(x, y, w, h, p::Soft);
    s->Text(label, x + 4, y, w - 8, h, 15, p::Muted, Face::Bold, Align::Center, false);
    return;
  }
  const bool over = Hit(x, y, w, h, action);
  s->Fill(x, y, w, h, primary ? (over ? p::GoldHover : p::Gold) : (over ? p::Teal : p::Ink));
  s->Text(label, x + 4, y, w - 8, h, 15, primary ? p::Deep : p::White, Face::Bold, Align::Center, false);
}

void Desk::Pin(int x, int y, std::string_view label, const Action& action) {
  // The width grows with the label, at 8 units a character plus 36 for the marker and margins:
  // "VOORRAAD" has 8 characters and gives 100.
  const int width = 8 * CharacterCount(label) + 36;
  const bool over = Hit(x, y, width, 30, action);
  s->Fill(x, y, width, 30, over ? p::Teal : p::Ink);
  // The marker changes colour each time 1.1 × time passes a whole number, about every 0.9 seconds.
  const bool odd = static_cast<std::int64_t>(std::floor(1.1 * time)) % 2 != 0;
  s->Fill(x + 10, y + 12, 6, 6, odd ? p::Mint : p::Gold);
  s->Text(label, x + 23, y, width - 24, 30, 12, p::White, Face::Mono, Align::Left, false);
}

// `index` counts from 0 and is shown from 1. Fewer than two pages draw nothing, and the arrow at
// either end is disabled, so a click cannot step outside 0 to count - 1. `bookings` decides which
// page counter TurnPage moves.
void Desk::Pager(int x, int y, int index, int count, bool bookings) {
  if (count < 2) return;
  Button(
      "‹", x, y, 34, 28, [this, bookings] { TurnPage(bookings, -1); }, index > 0, false);
  s->Text(Compose(line, index + 1, " / ", count), x + 35, y, 84, 28, 13, p::Muted, Face::Mono, Align::Center,
          false);
  Button(
      "›", x + 120, y, 34, 28, [this, bookings] { TurnPage(bookings, +1); }, index < count - 1, false);
}

void Desk::TurnPage(bool bookings, int d) {
  if (!bookings) {
    logPage += d;
    return;
  }
  // A new page of bookings opens on its first booking.
  page += d;
  // The list is filled anew before it is indexed, three bookings to a page: page 2 starts at index
  // 6. The lower bound of 0 keeps a negative page from becoming a huge unsigned index, and a page
  // past the end leaves the selection as it was.
  Game.Board(board);
  const auto first = static_cast<std::size_t>(std::max(0, 3 * page));
  if (first < board.size()) selected = board[first]->Id;
}

void Desk::Meter(int x, std::string_view label, std::string_view value, std::string_view color) {
  s->Fill(x - 17, 17, 1, 42, p::HeaderRule);
  Tag(label, x, 12, 182, p::HeaderLabel);
  s->Text(value, x, 33, 196, 31, 24, color, Face::Bold, Align::Left, false);
}

// The body goes down before the inset strips, which would otherwise be covered. Passing the
// background colour as `inset` makes them look cut out, as the header does.
void Desk::CaseIcon(int x, int y, std::string_view color, std::string_view inset) {
  s->Fill(x + 8, y, 12, 3, color);
  s->Fill(x + 7, y + 2, 3, 4, color);
  s->Fill(x + 18, y + 2, 3, 4, color);
  s->Fill(x, y + 5, 27, 18, color);
  s->Fill(x + 2, y + 12, 23, 2, inset);
  s->Fill(x + 5, y + 10, 3, 6, inset);
  s->Fill(x + 19, y + 10, 3, 6, inset);
}

namespace {
// Offsets count from the icon's top left corner. Parts are painted in array order, so a later one
// covers an earlier one and the large shapes come first.
struct IconPart {
  int x, y, w, h;
  std::string_view color;
};
constexpr IconPart SpeakerIcon[] = {
    {6, 0, 22, 33, p::Ink}, {12, 4, 10, 5, p::Mint}, {10, 14, 14, 13, p::Teal}, {14, 18, 6, 5, p::Mint}};
constexpr IconPart SpotIcon[] = {{5, 3, 24, 16, p::Ink},   {9, 6, 16, 8, p::Gold},  {2, 12, 3, 12, p::Teal},
                                 {29, 12, 3, 12, p::Teal}, {2, 23, 30, 3, p::Teal}, {15, 24, 4, 7, p::Ink},
                                 {8, 31, 18, 3, p::Ink}};
constexpr IconPart DeckIcon[] = {{0, 8, 35, 5, p::Ink},
                                 {2, 13, 31, 3, p::Teal},
                                 {3, 16, 3, 15, p::Ink},
                                 {29, 16, 3, 15, p::Ink},
                                 {6, 22, 23, 2, p::Teal}};
}  // namespace

// The helper is generic because the three arrays differ in length and so in type. An item outside
// 0 to 2 draws nothing.
void Desk::ItemIcon(int item, int x, int y) {
  auto draw = [&](const auto& parts) {
    for (const IconPart& r : parts) s->Fill(x + r.x, y + r.y, r.w, r.h, r.color);
  };
  if (item == 0)
    draw(SpeakerIcon);
  else if (item == 1)
    draw(SpotIcon);
  else if (item == 2)
    draw(DeckIcon);
}

// ---- Header and footer -------------------------------------------------------

void Desk::Header() {
  s->Fill(0, 0, 1280, 76, p::Deep);
  s->Fill(26, 17, 43, 42, p::Gold);
  CaseIcon(34, 27, p::Deep, p::Gold);
  s->Text("Tourbrix Zorvan", 81, 10, 410, 36, 26, p::White, Face::Bold, Align::Left, false);
  Tag("LOMBERHAL   /   ROTTERDAM", 83, 43, 365, p::HeaderLabel);
  Meter(575, "SEIZOENSDAG", Compose(line, Digits{Game.Day, 2}, " / 14"), p::White);
  Meter(797, "BEDRIJFSSALDO", Season::Money(Game.Cash), p::Gold);
  Meter(1040, "REPUTATIE", Compose(line, Game.Reputation, " / 100"), p::Mint);
}

void Desk::Footer() {
  s->Fill(0, 723, 1280, 77, p::Deep);
  static constexpr std::array<std::string_view, 3> names{"Loods", "Materieel", "Seizoen"};
  // Tabs start at 26, 138 and 250, leaving 7 units between them that belong to none. The action
  // captures `t` by value because it runs after this loop has ended.
  for (int t = 0; t < 3; ++t) {
    const int x = 26 + 112 * t;
    const bool over = Hit(x, 737, 105, 48, [this, t] { tab = t; });
    if (over || tab == t) s->Fill(x, 737, 105, 48, p::Teal);
    if (tab == t) s->Fill(x, 782, 105, 3, p::Gold);
    s->Text(names[static_cast<std::size_t>(t)], x, 737, 105, 46, 15, p::White, Face::Bold, Align::Center,
            false);
  }
  std::string_view status;
  // A save error outranks the notice and stays as long as SaveError holds text; the notice in turn
  // hides the fixed costs until its time is up.
  if (!SaveError.empty())
    status = SaveError;
  else if (noticeUntil > time)
    status = notice;
  else
    status = Compose(line, "Vaste lasten  ", Season::Money(Game.Overhead()), " / dag");
  s->Text(status, 388, 736, 620, 46, 15, p::Mint, Face::Normal, Align::Left, true);
  // The label and the action share this one copied value, so a click does what the button said
  // when it was drawn.
  const bool finished = Game.Finished;
  Button(
      finished ? "Seizoensuitslag" : "Dag afsluiten  ›", 1030, 738, 224, 46,
      [this, finished] { modal = finished ? "result" : "night"; }, true, true);
}

// ---- Tab "Loods" ---------------------------------------------------------------

void Desk::DepotTab() {
  Heading("BEDRIJFSTERREIN   /   MAASHAVEN", "De verhuurloods");
  s->Fill(26, 171, 752, 424, p::Picture);
  s->Art("Depot", 26, 171, 752, 424);
  // Both pins and the three stock tiles lead to the equipment tab, so they share one action.
  const Action toEquipment = [this] { tab = 1; };
  Pin(42, 184, "VOORRAAD", toEquipment);
  Pin(42, 549, Compose(line, Game.Vans - Game.Trips, " BUS VRIJ"), toEquipment);

  Tag("BESCHIKBAAR IN DE LOODS", 28, 605, 700, p::Muted);
  // The tiles lie 254 apart and are 244 wide, so the last ends at 778, level with the right edge
  // of the picture above.
  for (int item = 0; item < 3; ++item) {
    const int x = 26 + 254 * item;
    const bool over = Hit(x, 633, 244, 70, toEquipment);
    s->Fill(x, 633, 244, 70, over ? p::TileHover : p::Soft);
    ItemIcon(item, x + 13, 652);
    s->Text(Season::Items[static_cast<std::size_t>(item)], x + 61, 641, 146, 28, 16, p::Ink, Face::Bold,
            Align::Left, false);
    s->Text(Compose(line, Game.Free(item), " van ", StockOf(Game.Stock, item), " vrij"), x + 61, 667, 167, 24,
            14, p::Muted, Face::Normal, Align::Left, false);
  }
}

// ---- Tab "Materieel" -----------------------------------------------------------

void Desk::EquipmentTab() {
  Heading("MAGAZIJN   /   TECHNISCHE DIENST", "Materieel & ploeg");
  Tag("ARTIKEL", 40, 166, 170, p::Muted);
  Tag("VRIJ / TOTAAL", 230, 166, 152, p::Muted);
  Tag("INKOOP", 377, 166, 138, p::Muted);
  Tag("ONDERHOUD", 558, 166, 170, p::Muted);
  const bool open = !Game.Finished;
  for (int k = 0; k < 3; ++k) {
    const auto item = static_cast<std::size_t>(k);
    // Each row is laid out around `a`, which is 232, 311 and 390. The row's box runs from a - 38
    // to a + 34, so the last ends at 424, above the capacity heading at 443.
    const int a = 232 + 79 * k;
    s->Fill(26, a - 38, 752, 72, p::White);
    ItemIcon(k, 40, a - 19);
    s->Text(Season::Items[item], 89, a - 38, 138, 72, 17, p::Ink, Face::Bold, Align::Left, false);
    s->Text(Compose(line, Game.Free(k), " / ", StockOf(Game.Stock, k)), 230, a - 33, 130, 36, 22, p::Ink,
            Face::Bold, Align::Left, false);
    const int broken = StockOf(Game.Broken, k);
    s->Text(Compose(line, broken, " defect"), 230, a, 142, 24, 14, p::Muted, Face::Normal, Align::Left,
            false);
    // The price check greys the button out beforehand; whether the purchase went through is still
    // decided by Buy, whose result goes to Act.
    Button(
        Compose(line, "+1   ", Season::Money(Season::Prices[item])), 376, a - 21, 151, 38,
        [this, k] { Act(Game.Buy(k)); }, open && Game.Cash >= Season::Prices[item], false);
    // A repair needs a running season, enough cash, at least one broken piece and a crew hour left
    // today, since Crew counts the hours used against CrewLimit.
    Button(
        Compose(line, "Herstel   ", Season::Money(Season::RepairPrices[item])), 554, a - 21, 202, 38,
        [this, k] { Act(Game.Repair(k)); },
        open && Game.Cash >= Season::RepairPrices[item] && broken >= 1 && Game.Crew < Game.CrewLimit, false);
  }
  Tag("CAPACITEIT PER WERKDAG", 28, 443, 710, p::Muted);
  UpgradeTile(26, true);
  UpgradeTile(409, false);
  s->Text("Inpakken en repareren kosten elk één ploeguur. Elke bus rijdt één levering per dag.", 28, 617, 733,
          68, 16, p::Muted, Face::Normal, Align::Left, true);
}

// Draws either tile, with `van` choosing between vans with their trips and crew hours. With 2 vans
// and 1 trip made it reads "1 / 2 ritten vrij".
void Desk::UpgradeTile(int x, bool van) {
  const int total = van ? Game.Vans : Game.CrewLimit;
  const int used = van ? Game.Trips : Game.Crew;
  // Upgrade receives only the flag, so the maximum and price here steer the label and the button,
  // not what the game charges. They have to agree with the game's own figures.
  const int maximum = van ? 3 : 5;
  const int price = van ? 590 : 420;
  s->Fill(x, 472, 369, 137, p::Soft);
  s->Text(van ? "Transport" : "Werkploeg", x + 14, 480, 332, 31, 21, p::Ink, Face::Bold, Align::Left, false);
  s->Text(Compose(line, total - used, " / ", total, van ? " ritten vrij" : " ploeguren vrij"), x + 15, 516,
          331, 25, 15, p::Muted, Face::Normal, Align::Left, false);
  s->Text(van ? "Extra vaste lasten  € 25 / dag" : "Extra vaste lasten  € 15 / dag", x + 15, 538, 335, 20, 12,
          p::Muted, Face::Normal, Align::Left, false);
  const bool full = total >= maximum;
  const std::string_view label =
      full ? std::string_view("Volledig uitgebreid")
           : Compose(line, van ? "Extra bus" : "Extra medewerker", "   ", Season::Money(price));
  Button(
      label, x + 14, 560, 340, 36, [this, van] { Act(Game.Upgrade(van)); },
      !Game.Finished && !full && Game.Cash >= price, false);
}

// ---- Tab "Seizoen" -------------------------------------------------------------

void Desk::SeasonTab() {
  // The chart takes the place of the whole tab, so the journal and its pager are not drawn while
  // it is open.
  if (seasonChart) return SeasonChart();
  Heading("SEIZOENSDOEL   /   DAG 10–13", "Festival Kade");
  Button("Verloop per dag  ›", 566, 116, 212, 38, [this] { seasonChart = true; }, true, false);
  s->Fill(26, 171, 752, 268, p::Picture);
  s->Art("Festival", 26, 171, 752, 268);
  s->Fill(26, 439, 752, 107, p::Ink);
  s->Text(Game.FestivalDone() ? "Slotshow geleverd" : "Verdien de slotshow", 42, 447, 715, 37, 24, p::White,
          Face::Bold, Align::Left, false);
  s->Text(
      "Haal 65 reputatie, lever 4 speakers, 4 spots en 2 podiumdelen. Sluit dag 14 met een positief of nul "
      "saldo af.",
      43, 482, 714, 55, 16, p::Mint, Face::Normal, Align::Left, true);
  s->Text("Bedrijfsjournaal", 26, 553, 370, 36, 21, p::Ink, Face::Bold, Align::Left, false);

  // Capping the count keeps it within an int and leaves room for the + 2 that rounds the pages up:
  // 7 lines give 9 / 3 = 3 pages. An empty journal still counts as one page, because the clamp
  // below needs an upper bound of at least 0.
  const int lines = static_cast<int>(std::min<std::size_t>(Game.Journal.size(), INT32_MAX - 2));
  const int pages = std::max(1, (lines + 2) / 3);
  // The stored page may lie past the end of the present journal, so it is brought into range
  // before the pager and the rows use it.
  logPage = std::clamp(logPage, 0, pages - 1);
  Pager(615, 557, logPage, pages, false);
  for (int r = 0; r < 3; ++r) {
    const int index = 3 * logPage + r;
    if (index >= lines) break;
    const int y = 595 + 36 * r;
    s->Fill(26, y - 1, 752, 1, p::Line);
    s->Text(Game.Journal[static_cast<std::size_t>(index)], 30, y, 740, 33, 15, p::Ink, Face::Normal,
            Align::Left, false);
  }
}

}  // namespace lomberhal
