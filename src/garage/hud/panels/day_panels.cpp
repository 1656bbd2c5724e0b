// The panel frame every full-screen panel shares, and the day panels drawn
// in it: the season overview, closing the day, the season result and the
// confirmation of a new season.
//
//   frame ....... Panel
//   panels ...... SeasonPanel, CloseDayPanel, ResultPanel, RestartPanel
#include <algorithm>
#include <array>

#include "garage/hud/garage_hud.h"
#include "garage/hud/panels/season_chart.h"

namespace lomberhal {

namespace {
constexpr engine::Color Dim{0.025f, 0.095f, 0.13f, 0.37f};
constexpr engine::Color FrameShadow{0.0f, 0.035f, 0.04f, 0.24f};

// A row that leaves out `flows` keeps the plain card height, whatever text size is set.
struct PanelTitle {
  ShiftPanel panel;
  std::string_view title;
  // The card lays its rows out from the top down: on a tall screen a larger
  // text size gives it more height, and its rows more room.
  bool flows = false;
};
// A panel without a row here gets an empty title and a card that does not stretch, since Find
// returns null for it.
constexpr std::array<PanelTitle, 10> Titles{{
    {ShiftPanel::Repairs, "Gereedschapsbord"},
    {ShiftPanel::Season, "Seizoensoverzicht", true},
    {ShiftPanel::CloseDay, "Dag afsluiten", true},
    {ShiftPanel::Result, "Seizoensuitslag", true},
    {ShiftPanel::Restart, "Nieuw seizoen", true},
    {ShiftPanel::Inspection, "Retourcontrole"},
    {ShiftPanel::Mixing, "Showregie"},
    {ShiftPanel::Coaster, "Mijn bierviltje"},
    {ShiftPanel::Office, "Kantoor"},
    {ShiftPanel::Kitchen, "Keuken"},
}};

// The pointer leads into the constant table, so it stays valid after the call; callers must allow
// for null.
const PanelTitle* Find(ShiftPanel panel) {
  for (const PanelTitle& t : Titles)
    if (t.panel == panel) return &t;
  return nullptr;
}

std::string_view TitleOf(ShiftPanel panel) {
  const PanelTitle* t = Find(panel);
  return t != nullptr ? t->title : std::string_view{};
}

// The plain card's height, and where its header ends and its rows begin.
constexpr float PlainHeight = 383.0f;
constexpr float HeaderHeight = 58.0f;

// Indexed by the numeric value of CollectionVehicle, so the order here has to follow that enum.
constexpr std::array<std::string_view, 3> VehicleNames{"Auto", "Aanhanger", "Bestelbus"};

// The clamp keeps a value outside 0..2 from reading past the table: 5 is named as entry 2, -1 as
// entry 0.
std::string_view VehicleName(CollectionVehicle v) {
  return VehicleNames[static_cast<std::size_t>(std::clamp(static_cast<int>(v), 0, 2))];
}

// Pads a single digit with a zero: 7 becomes "07" and 12 stays "12". A negative number is written
// as it is, without padding.
void AppendTwoDigits(std::string& out, std::int32_t v) {
  if (v >= 0 && v < 10) out += '0';
  out += std::to_string(v);
}
}  // namespace

// ---- Frame ------------------------------------------------------------------------------

void GarageHud::Panel() {
  // The frame is painted from the back to the front: dimmed canvas, shadow, card, header, then the
  // body of the panel shown. The body comes last because it relies on panelStretch and on the
  // header buffers being free again.
  const ShiftPanel shown = view.Panel();
  Fill(0, 0, w, h, Dim);
  const PanelTitle* kind = Find(shown);
  const bool flows = kind != nullptr && kind->flows && h > w;
  // Set anew on each paint, before PanelY is used. With h = 800 and typeGrowth = 1.25 the canvas
  // would allow 788 / 383, about 2.06, so the text size caps it at 1.25 and the card becomes
  // 478.75 high. std::clamp needs an upper bound of at least 1, which TypeGrowth's result meets.
  panelStretch = flows ? std::clamp((h - 12.0f) / PlainHeight, 1.0f, typeGrowth) : 1.0f;
  // On a canvas lower than 395 units the card shrinks to h - 12 while the stretch stays 1: the
  // rows keep their offsets from the top and the bottom button moves up with the edge.
  const float F = std::min(w - 18.0f, 550.0f), G = std::min(h - 12.0f, PlainHeight * panelStretch);
  const float u = (w - F) / 2.0f, v = (h - G) / 2.0f;
  Round(u + 2, v + 5, F - 4, G, FrameShadow, 24);
  Surface(u, v, F, G, Finish::Panel);

  Surface(u + 13, v + 11, 40, 40, Finish::Mint);
  const Glyph badge = shown == ShiftPanel::Inspection ? Glyph::Return
                      : shown == ShiftPanel::Repairs  ? Glyph::Tool
                                                      : Glyph::Book;
  Icon(badge, u + 22, v + 20, 22, Ink);

  // Line(2) is taken again by CloseDayPanel and ResultPanel, so the kicker has to be drawn before
  // the body is.
  std::string& kicker = Line(2);
  kicker += "LOMBERHAL  /  DAG ";
  AppendTwoDigits(kicker, view.State().Day);
  std::string_view title = TitleOf(shown);
  // While the booking at the counter awaits its refund, the same panel goes by the name of the
  // deposit settlement. With nobody at the counter the title from the table stands.
  if (shown == ShiftPanel::Inspection) {
    const Booking* counter = view.ReturnAtCounter();
    if (counter != nullptr && counter->AwaitingRefund()) title = "Borgafrekening";
  }
  // The overview and the result turn to their chart; a narrow title yields to the pager.
  const bool paged = shown == ShiftPanel::Season || shown == ShiftPanel::Result;
  // ShowsChart stands left of the &&, so it is called for every panel shown, also for those
  // without a chart. Swapping the operands would skip that call.
  const bool chart = ShowsChart(seasonChart, static_cast<int>(shown)) && paged;
  // The clock's mark ends the kicker line, clear of the pager and "Terug".
  const float kickerEnd = u + F - (paged ? 135.0f : 105.0f);
  const float mark = ClockMarkWidth();
  // What is left between the text's start at 65 and the clock mark, with a gap of 6 if there is a
  // mark. On an unpaged card of 550 with a mark of 40 that is 550 - 105 - 65 - 46 = 334.
  const float kickerWidth = kickerEnd - (u + 65) - (mark > 0 ? mark + 6 : 0.0f);
  FitText(kicker, u + 65, v + 8, kickerWidth, 17, 10, Mint, true, engine::Anchor::MiddleLeft);
  ClockMark(kickerEnd - mark, v + 10, 13);
  // Below 480 the title box is cut shorter for the pager: at F = 400 it runs from 64 to 263, and
  // the pager starts at 271.
  FitText(title, u + 64, v + 23, paged && F < 480 ? F - 201 : F - 155, 29, 24, Cream, true, engine::Anchor::MiddleLeft);
  if (paged) ChartPager(*this, u + F - 129, v + 12, seasonChart);

  // From the season overview back to the phone it was opened from.
  if (shown == ShiftPanel::Season)
    Button("Terug", u + F - 83, v + 12, 69, 37, Act([hud = this] { hud->OpenPhone(); }), true, false);
  else
    Button("Terug", u + F - 83, v + 12, 69, 37, Act([s = &cmd] { s->Show(ShiftPanel::Street); }), true, false);

  // The body's left edge, its width, and the top of its bottom button. That button hangs from the
  // card's lower edge and not from PanelY, so a stretched card gives the extra height to the rows
  // above it.
  const float l = u + 14, c = F - 28, b = v + G - 53;
  // The chart takes the place of the whole body, bottom button included; the header with its pager
  // and "Terug" is already drawn by now.
  if (chart) return SeasonChart(*this, view.State(), {l, v + 58, c, G - 70}, seasonChart);
  switch (shown) {
    case ShiftPanel::Season:
      SeasonPanel(l, v, c, b);
      break;
    case ShiftPanel::CloseDay:
      CloseDayPanel(l, v, c, b);
      break;
    case ShiftPanel::Result:
      ResultPanel(l, v, c, b);
      break;
    case ShiftPanel::Mixing:
      Mixer(l, v, c, b);
      break;
    case ShiftPanel::Coaster:
      TableAgenda(l, v, c, b);
      break;
    case ShiftPanel::Office:
      HomeOffice(l, v, c, b);
      break;
    case ShiftPanel::Kitchen:
      HomeKitchen(l, v, c, b);
      break;
    case ShiftPanel::Repairs:
      // With a unit from the shelf in hand, the board shows its care.
      if (view.HandKind() >= 0)
        WorkshopCare(l, v, c, b);
      else
        RepairBench(l, v, c, b);
      break;
    case ShiftPanel::Inspection:
      Inspection(l, v, c, b);
      break;
    // Restart has no case of its own and lands here, as does any panel not listed above. A new
    // panel therefore needs a case, or it shows the confirmation of a new season.
    default:
      RestartPanel(l, v, c, b);
      break;
  }
}

// ---- Panels -----------------------------------------------------------------------------

float GarageHud::PanelY(float v, float offset) const {
  // Offsets within the header stay fixed; below it the distance grows with the card. At a stretch
  // of 1.25 offset 158 lands at 58 + 100 * 1.25 = 183. Both branches agree at 58, so there is no
  // jump. Row heights have to be multiplied by panelStretch as well, or the gaps between rows grow
  // instead.
  return offset <= HeaderHeight ? v + offset : v + HeaderHeight + (offset - HeaderHeight) * panelStretch;
}

void GarageHud::SeasonPanel(float l, float v, float c, float b) {
  const Season& s = view.State();
  Surface(l, PanelY(v, 64), c, 84 * panelStretch, Finish::Inset);
  FitLabel("Van garagebox naar Festival Kade", l + 14, PanelY(v, 70), c - 28, 29 * panelStretch, 19, Gold, true, engine::Anchor::MiddleLeft);
  std::string_view goal;
  // The warehouse is tested first, so its text wins even with no job completed. The figures in
  // these texts are written out, not read from the season, and must be kept in step with its rules
  // by hand.
  if (s.HasWarehouse)
    goal = "Je garage is uitgebouwd. Bouw je ploeg en wagenpark uit voor de slotshow.";
  else if (s.Completed() == 0)
    goal = "Begin met het Kadeconcert. Geef je prijs door, plan op je bierviltje en verzorg zelf de show.";
  else
    goal = "Bekijk het bouwplan in je thuiskantoor. Je hebt 2 afgeronde klussen en € 850 nodig.";
  FitText(goal, l + 14, PanelY(v, 99), c - 28, 44 * panelStretch, 14, Cream, false, engine::Anchor::MiddleLeft);

  Surface(l, PanelY(v, 155), c, 83 * panelStretch, Finish::Inset);
  const Booking* r = s.NextReturn();
  // Centres the 17-unit icon on the heading's row, one unit lower: at stretch 1 that is (27 - 17)
  // / 2 + 1 = 6 below the row's top.
  Icon(r ? Glyph::Return : Glyph::Clock, l + 14, PanelY(v, 164) + (27 * panelStretch - 17) / 2 + 1, 17, Mint);
  FitText(r ? "Retour aan de balie" : "Planning", l + 40, PanelY(v, 164), c - 50, 27 * panelStretch, 15, Mint, true,
       engine::Anchor::MiddleLeft);
  std::string& line = Line(3);
  if (r != nullptr) {
    line += r->Client;
    line += " · ";
    line += VehicleName(r->Vehicle);
    line += " · ";
    // Both arms are made string_view to share one type. The append copies the characters within
    // this statement, so a string returned by value is still alive; keeping the view for later
    // would not be.
    line += r->Stage == Stage::Inspection ? std::string_view("controle in uitvoering")
                                          : std::string_view(Season::ClockText(s.ReturnAppointment(r)));
  } else {
    line += "Spoedritten vanaf dag 2. Voor Festival Kade heb je 65 reputatie, 4 PA, 4 LED en 2 podiumdelen nodig.";
  }
  FitText(line, l + 14, PanelY(v, 191), c - 28, 40 * panelStretch, 14, Cream, false, engine::Anchor::MiddleLeft);

  // Four tiles with three gaps of 5: a width of 522 gives tiles of 126.75. Stat has a fixed
  // height, so on a stretched card the tiles move down but do not grow.
  const float q4 = (c - 15) / 4.0f, y = PanelY(v, 249);
  Stat(l, y, q4, "AFGEROND", std::to_string(s.Completed()));
  Stat(l + (q4 + 5), y, q4, "REPUTATIE", std::to_string(s.Reputation));
  Stat(l + 2 * (q4 + 5), y, q4, "SALDO", Season::Money(s.Cash));
  Stat(l + 3 * (q4 + 5), y, q4, "BORG APART", Season::Money(s.HeldDeposits()));

  if (s.Finished)
    Button("Seizoensuitslag", l, b, c, 43, Act([g_ = &cmd] { g_->Show(ShiftPanel::Result); }), true, true);
  else
    Button("Dag afsluiten", l, b, c, 43, Act([g_ = &cmd] { g_->Show(ShiftPanel::CloseDay); }), true, true);
}

void GarageHud::CloseDayPanel(float l, float v, float c, float b) {
  const Season& s = view.State();
  // Jobs of today that will be missed when the day closes.
  const auto open = std::count_if(s.Jobs.begin(), s.Jobs.end(), [&s](const auto& job) {
    // Booked and packed jobs count whatever their day; a scheduled one counts only if its work day
    // is today. Empty slots in the list are skipped.
    return job && (job->Stage == Stage::Booked || job->Stage == Stage::Packed ||
                   (job->Stage == Stage::Scheduled && job->WorkDay() == s.Day));
  });
  Surface(l, PanelY(v, 73), c, 145 * panelStretch, Finish::Inset);
  std::string& head = Line(2);
  head += "Dag ";
  head += std::to_string(s.Day);
  head += " afronden?";
  FitText(head, l + 15, PanelY(v, 84), c - 30, 38 * panelStretch, 23, Gold, true, engine::Anchor::MiddleLeft);

  std::string& costs = Line(3);
  costs += "Vaste lasten ";
  costs += Season::Money(s.Overhead());
  costs += " · rente ";
  costs += Season::Money(s.Interest());
  costs += ". ";
  // The count only words the warning. Nothing in the season changes until "Bevestigen" calls
  // NextDay.
  if (open > 0) {
    costs += std::to_string(open);
    costs += " openstaande levering(en) vervallen. Elke gemiste levering kost 6 reputatie.";
  } else {
    costs += "Alle paklijsten van vandaag zijn afgehandeld.";
  }
  FitText(costs, l + 15, PanelY(v, 125), c - 30, 81 * panelStretch, 16, Cream, false, engine::Anchor::MiddleLeft);

  std::string& outlook = Line(4);
  const Booking* job = s.ActiveProduction();
  // One outlook is shown, in this order: a production that is away, then a pending return, and the
  // expected payment only when there is neither.
  if (job != nullptr && job->Stage == Stage::Away) {
    outlook += "Je productie loopt door. Na het lossen kun je de factuur opstellen.";
  } else if (s.NextReturn() != nullptr) {
    outlook += s.Day == Season::LastDay
                   ? "Sluit het seizoen af na de laatste retourcontrole."
                   : "Openstaande balieretouren gaan mee naar morgen. Het materieel blijft gereserveerd.";
  } else {
    const std::int32_t tomorrow = s.Day + 1;
    std::int64_t expected = 0;
    for (const auto& j : s.Jobs) {
      // Paid jobs are left out, so the sum holds just money still to come.
      if (!j || j->Paid) continue;
      const bool delivery = !j->IsPickup && j->Production == ProductionStep::None &&
                            j->Stage == Stage::Away && j->Due == tomorrow;
      // The two conditions are joined by "or" so that a job meeting both is added once. On day 4,
      // an invoice of 300 with payment due on day 5 and a plain delivery of 200 due back on day 5
      // give 500.
      if (j->PaymentDueDay == tomorrow || delivery) expected += j->InvoiceAmount();
    }
    outlook += "Verwachte betaling morgen  ";
    // The sum is kept in 64 bits and limited here, so that a total too large for Money shows as
    // the largest 32-bit amount instead of wrapping round.
    outlook += Season::Money(static_cast<std::int32_t>(std::clamp<std::int64_t>(expected, INT32_MIN, INT32_MAX)));
  }
  FitText(outlook, l + 9, PanelY(v, 236), c - 18, 68 * panelStretch, 16, Mint, false, engine::Anchor::MiddleLeft);

  Button("Bevestigen", l, b, c, 42, Act([g_ = &cmd] { g_->NextDay(); }), true, true);
}

void GarageHud::ResultPanel(float l, float v, float c, float b) {
  const Season& s = view.State();
  FitText(s.Won() ? "De slotshow is van jou!" : "Seizoen afgesloten", l + 4, PanelY(v, 74), c - 8, 56 * panelStretch, 25, Gold, true,
       engine::Anchor::MiddleLeft);
  // Two columns with a gap of 8: a width of 522 gives tiles of 257, the right one starting 265
  // after the left.
  const float c2 = (c - 8) / 2.0f, right = l + c2 + 8;
  Stat(l, PanelY(v, 140), c2, "BOEKINGEN", std::to_string(s.Completed()));
  Stat(right, PanelY(v, 140), c2, "OMZET", Season::Money(s.Income));
  // Widened before the subtraction, which could overflow in 32 bits. A balance of 1200 with a loan
  // of 1500 gives -300, so the tile can show a negative amount.
  const std::int64_t net = std::int64_t{s.Cash} - s.Loan;
  Stat(l, PanelY(v, 209), c2, "NA AFTREK LENING",
       Season::Money(static_cast<std::int32_t>(std::clamp<std::int64_t>(net, INT32_MIN, INT32_MAX))));
  Stat(right, PanelY(v, 209), c2, "FESTIVAL KADE", s.FestivalDone() ? "Geleverd" : "Niet geleverd");
  std::string& open = Line(2);
  open += "Nog te innen op verstuurde facturen  ";
  open += Season::Money(s.OpenInvoices());
  FitText(open, l + 6, PanelY(v, 278), c - 12, 36 * panelStretch, 14, Mint, false, engine::Anchor::MiddleLeft);
  Button("Nieuw seizoen", l, b, c, 42, Act([g_ = &cmd] { g_->Show(ShiftPanel::Restart); }), true, true);
}

// Drawing this panel changes nothing: the season is replaced when the button calls Restart, and
// "Terug" in the frame leaves for the street without it.
void GarageHud::RestartPanel(float l, float v, float c, float b) {
  Surface(l, PanelY(v, 87), c, 150 * panelStretch, Finish::Inset);
  FitText("Je begint opnieuw in de garage met een nieuwe planning. Dit vervangt je huidige seizoen.", l + 17,
       PanelY(v, 103), c - 34, 114 * panelStretch, 19, Cream, false, engine::Anchor::MiddleLeft);
  Button("Opnieuw beginnen", l, b, c, 42, Act([g_ = &cmd] { g_->Restart(); }), true, true);
}

}  // namespace lomberhal
