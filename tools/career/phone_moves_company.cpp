// Growing the company on the phone: crew and vehicles in Bedrijf, stock in
// the rental software's purchasing, and credit at the bank.
#include <algorithm>
#include <optional>

#include "phone_layout.h"
#include "phone_moves.h"

namespace lomberhal::career {

namespace {
using phone::ActButton;

// The bank lends and takes back at most this much a tap, as its buttons read;
// the right-hand buttons take all the credit or clear the whole loan.
constexpr std::int32_t BankStep = 100;
// The bank's rows of buttons: borrowing, then paying back.
constexpr float BorrowRow = 269, RepayRow = 318;
// Bedrijf's rows: a vehicle's button, a role's permanent post.
constexpr float VehicleAction = 258, PermanentPost = 271;

// Bedrijf on one of its tabs, turned to the vehicle's or the role's page.
bool OpenBusinessPage(Player& p, bool staff, int page) {
  if (!phone::OpenApp(p, phone::Icon::Business)) return false;
  if (!phone::Tap(p, phone::Labelled(staff ? "Personeel" : "Wagenpark"))) return phone::GiveUp(p);
  for (int i = 0; i < page; ++i)
    if (!phone::Tap(p, phone::NextPage())) return phone::GiveUp(p);
  return true;
}

// Taps the button and reads back whether the season took the step.
template <class Done>
bool TapAndCheck(Player& p, ControlId button, Done done) {
  if (!phone::Tap(p, button)) return false;
  const std::optional<Season> after = p.Saved();
  return after && done(*after);
}

// One bank step after another until `enough` says so, no button offers the
// next one or a tap moved nothing; `next` chooses the button from the season.
template <class Next, class Enough>
void BankSteps(Player& p, Next next, Enough enough) {
  std::optional<Season> s = p.Saved();
  while (s && !enough(*s)) {
    const std::optional<ControlId> button = next(*s);
    if (!button || !phone::Tap(p, *button)) return;
    const std::int32_t loan = s->Loan;
    s = p.Saved();
    if (s && s->Loan == loan) return;
  }
}
}  // namespace

bool HireStaff(Player& p, std::int32_t role) {
  const std::optional<Season> s = p.Saved();
  if (!s || role < 0 || role >= static_cast<std::int32_t>(Season::RoleNames.size())) return false;
  const std::int32_t bit = 1 << role;
  if (!s->StaffUnlocked() || (s->Employees & bit) != 0) return false;
  if (!OpenBusinessPage(p, true, role)) return false;
  p.Shot("staff");
  const bool hired = TapAndCheck(p, ActButton(PermanentPost),
                                 [bit](const Season& a) { return (a.Employees & bit) != 0; });
  ClosePhone(p);
  return hired;
}

bool ChooseVehicle(Player& p, std::int32_t vehicle) {
  const std::optional<Season> s = p.Saved();
  if (!s || vehicle < 0 || vehicle >= static_cast<std::int32_t>(Season::Vehicles.size())) return false;
  if (s->SelectedVehicle == vehicle) return true;
  if (!OpenBusinessPage(p, false, vehicle)) return false;
  p.Shot("vehicle");
  const bool chosen = TapAndCheck(p, ActButton(VehicleAction), [vehicle](const Season& a) {
    return a.SelectedVehicle == vehicle && ((a.FleetMask >> vehicle) & 1) != 0;
  });
  ClosePhone(p);
  return chosen;
}

bool BuyArticle(Player& p, std::int32_t kind) {
  const std::optional<Season> s = p.Saved();
  if (!s || kind < 0 || kind >= static_cast<std::int32_t>(Season::Items.size())) return false;
  const std::int32_t had = s->Stock[static_cast<std::size_t>(kind)];
  if (!phone::OpenApp(p, phone::Icon::Rental)) return false;
  // The stock page, then the article's price button on its card.
  if (!phone::Tap(p, phone::Labelled("Voorraad en inkoop"))) return phone::GiveUp(p);
  p.Shot("stock");
  const bool bought = TapAndCheck(p, Numbered(Control::BuyArticle, kind), [&](const Season& a) {
    return a.Stock[static_cast<std::size_t>(kind)] == had + 1;
  });
  ClosePhone(p);
  return bought;
}

bool Borrow(Player& p, std::int32_t amount) {
  const std::optional<Season> s = p.Saved();
  if (!s || amount <= 0 || s->CreditAvailable() < amount) return false;
  const std::int32_t start = s->Loan;
  if (!phone::OpenApp(p, phone::Icon::Bank)) return false;
  p.Shot("bank");
  BankSteps(
      p,
      [&](const Season& now) -> std::optional<ControlId> {
        // What is still wanted takes the whole credit: "Leen maximum" at once.
        const bool all = amount - (now.Loan - start) >= now.CreditAvailable() && now.CreditAvailable() > BankStep;
        return phone::PairButton(BorrowRow, all);
      },
      [&](const Season& now) { return now.Loan - start >= amount; });
  const std::optional<Season> after = p.Saved();
  ClosePhone(p);
  return after && after->Loan - start >= amount;
}

bool Repay(Player& p, std::int32_t amount) {
  const std::optional<Season> s = p.Saved();
  if (!s || amount <= 0 || s->Loan <= 0) return false;
  const std::int32_t start = s->Loan;
  if (!phone::OpenApp(p, phone::Icon::Bank)) return false;
  BankSteps(
      p,
      [&](const Season& now) -> std::optional<ControlId> {
        const std::int32_t rest = amount - (start - now.Loan);
        // "Los alles af" clears a loan above one step when the cash covers it.
        if (rest >= now.Loan && now.Loan > BankStep && now.Cash >= now.Loan)
          return phone::PairButton(RepayRow, true);
        const std::int32_t step = std::min({BankStep, now.Loan, std::max(0, now.Cash)});
        if (step <= 0 || step > rest) return std::nullopt;
        return phone::PairButton(RepayRow, false);
      },
      [&](const Season& now) { return now.Loan == 0 || start - now.Loan >= amount; });
  const std::optional<Season> after = p.Saved();
  ClosePhone(p);
  return after && after->Loan < start;
}

}  // namespace lomberhal::career
