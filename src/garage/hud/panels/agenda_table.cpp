// The beer mat on the planning table: the agenda one row at a time, its
// action button, the two rows that follow, the last offline shift's report
// and the pager; a pin keeps one job's rows right after the urgent ones.
//
//   panel ...... TableAgenda
//   labels ..... ActionLabel (a table per row action)
//   paging ..... TurnCoasterPage
#include <algorithm>
#include <array>

#include "garage/hud/garage_hud.h"
#include "garage/hud/apps/office_rules.h"

namespace lomberhal {

namespace {
constexpr engine::Color Paper{0.922f, 0.855f, 0.710f, 1.0f};
constexpr engine::Color PaperInk{0.184f, 0.255f, 0.231f, 1.0f};
constexpr engine::Color RowRule{0.31f, 0.3f, 0.21f, 0.24f};

// The button of a row by its action; the fuel code and Fenne's call back
// are worded by the booking (TableAgenda).
struct RowLabel {
  AgendaAction action;
  std::string_view label;
};
constexpr std::array<RowLabel, 10> Labels{{
    {AgendaAction::Pack, "Naar de werkplek"},
    {AgendaAction::Return, "Naar de werkplek"},
    {AgendaAction::Scheduled, "Naar de werkplek"},
    {AgendaAction::Invoice, "Open de factuur"},
    {AgendaAction::Payment, "Open de factuur"},
    {AgendaAction::Receipt, "Open de factuur"},
    {AgendaAction::Recall, "Bel Fenne terug"},
    {AgendaAction::Request, "Lees de aanvraag"},
    {AgendaAction::Quote, "Open de offerte"},
    {AgendaAction::Reply, "Open de afspraak"},
}};

std::string_view LabelOf(AgendaAction action) {
  for (const RowLabel& r : Labels)
    if (r.action == action) return r.label;
  return "Open de afspraak";  // Plan, and an action the table does not know
}
}  // namespace

void GarageHud::TableAgenda(float l, float y, float width, float bottom) {
  const Season& s = view.State();
  const std::vector<AgendaEntry>& rows = CurrentAgenda();
  Round(l, y + 62, width, bottom - y - 70, Paper, 16);
  if (rows.empty()) {
    FitText("Je viltje is leeg. Bekijk de aanvragen in Mail.", l + 16, y + 84, width - 32, 65, 18, PaperInk, true,
            engine::Anchor::MiddleLeft);
    Button("Open Mail", l, bottom, width, 38, Act([hud = this] {
             hud->OpenPhone();
             hud->Go(App::Mail);
           }),
           true, false);
    return;
  }

  const int count = static_cast<int>(rows.size());
  coasterPage = std::clamp(coasterPage, 0, count - 1);
  const AgendaEntry& e = rows[static_cast<std::size_t>(coasterPage)];
  const Booking& job = *e.Job;

  std::string& head = HouseLine(1);
  head += coasterPage == 0 ? "BOVENAAN" : "OP JE VILTJE";
  head += "   /   DAG ";
  office::AppendNumber(head, e.Day);
  Text(head, l + 14, y + 69, width - 130, 21, 12, PaperInk, true, engine::Anchor::MiddleLeft);
  const bool pinned = s.PinnedJob != 0 && s.PinnedJob == job.Id;
  Button(pinned ? "Gevolgd" : "Volg klus", l + width - 105, y + 66, 95, 29, Act([hud = this, id = job.Id] {
           Season& t = hud->cmd.Edit();
           t.PinnedJob = t.PinnedJob == id ? 0 : id;
           hud->coasterPage = 0;
           hud->cmd.Save();
           hud->Clear();
         }),
         true, false);

  FitText(e.Title, l + 14, y + 93, width - 28, 33, 20, PaperInk, true, engine::Anchor::MiddleLeft);
  std::string& about = HouseLine(2);
  about += job.Title;
  about += "   \u00b7   ";
  about += e.Detail;
  FitText(about, l + 14, y + 128, width - 28, 48, 15, PaperInk, false, engine::Anchor::MiddleLeft);

  std::string_view label = LabelOf(e.Action);
  std::string& worded = HouseLine(3);
  if (e.Action == AgendaAction::Fuel) {
    worded += "Vraag tankcode \u00b7 ";
    worded += Season::Money(job.Travel());
    label = worded;
  } else if (e.Action == AgendaAction::Return && s.CanMoveFenne(e.Job)) {
    label = "Bel Fenne \u00b7 retour om 13:15";
  }
  Button(label, l + 12, y + 178, width - 24, 38,
         Act([hud = this, row = static_cast<std::size_t>(coasterPage)] { hud->OpenAgendaRow(row); }), true, true);

  // The two rows after this one, wrapping round to the top of the mat.
  for (int i = 1; i <= 2 && i < count; ++i) {
    const int index = (i + coasterPage) % count;
    const AgendaEntry& next = rows[static_cast<std::size_t>(index)];
    const float r = y + 221 + 40.0f * static_cast<float>(i - 1);
    Fill(l + 15, r, width - 30, 1, RowRule);
    std::string& line = HouseLine(3 + static_cast<std::size_t>(i));
    line += 'D';
    office::AppendNumber(line, next.Day);
    line += "   ";
    line += next.Job->Title;
    line += "  \u00b7  ";
    line += next.Title;
    FitText(line, l + 15, r + 2, width - 30, 37, 13, PaperInk, false, engine::Anchor::MiddleLeft);
    targets.push_back({{l + 8, r, width - 16, 39}, Act([hud = this, index] { hud->TurnCoasterPage(index); }),
                       Numbered(Control::CoasterPage, static_cast<int>(index))});
  }

  if (!s.LastShiftReport.empty())
    FitText(s.LastShiftReport, l + 14, y + 300, width - 28, bottom - y - 303, 11, PaperInk, false,
            engine::Anchor::MiddleLeft);

  Button("\u2039", l, bottom, 48, 38, Act([hud = this] { hud->TurnCoasterPage(hud->coasterPage - 1); }),
         coasterPage > 0, false);
  std::string& pager = HouseLine(6);
  office::AppendNumber(pager, coasterPage + 1);
  pager += " / ";
  office::AppendNumber(pager, count);
  Text(pager, l + 52, bottom, width - 104, 38, 14, Mint, true, engine::Anchor::MiddleCenter);
  Button("\u203a", l + width - 48, bottom, 48, 38, Act([hud = this] { hud->TurnCoasterPage(hud->coasterPage + 1); }),
         coasterPage + 1 < count, false);
}

void GarageHud::TurnCoasterPage(int to) {
  coasterPage = std::max(0, to);  // the next paint keeps it inside the rows
  Clear();
}

}  // namespace lomberhal
