// Business credit ("Bank"): cash and loan, where the credit limit comes
// from, what is kept back and today's interest, and borrowing and repaying
// in steps of at most 100 euros with one tap for the rest.
#include "garage/hud/apps/company_offers.h"
#include "garage/hud/phone/phone_apps.h"

namespace lomberhal {

void BankApp(const AppContext& app) {
  GarageHud& hud = app.hud;
  const Season& s = hud.S();
  hud.Caption("ZAKELIJK KREDIET", 64);
  const float half = (hud.pw - 6) / 2;
  std::string& cash = hud.PhoneLine(4);
  cash += Season::Money(s.Cash);
  hud.Stat(hud.px, hud.py + 91, half, "SALDO", cash);
  std::string& loan = hud.PhoneLine(4);
  loan += Season::Money(s.Loan);
  hud.Stat(hud.px + half + 6, hud.py + 91, half, "OPENSTAANDE LENING", loan);

  std::string& line = hud.PhoneLine(4);
  CreditLine(s, line);
  hud.Copy(line, 156, 44);
  ReserveLine(s, line);
  hud.Copy(line, 198, 46);
  std::string& available = hud.PhoneLine(4);
  available += "BESCHIKBAAR   ";
  available += Season::Money(s.CreditAvailable());
  hud.Caption(available, 243);

  // Each button lends or pays back the amount it showed.
  const BankOffer o = BankOfferOf(s);
  std::string& draw = hud.PhoneLine(4);
  draw += "Leen ";
  draw += Season::Money(o.draw);
  hud.Pair(draw, "Leen maximum", 269,
           GarageHud::Act([hud = &hud, a = o.draw] { hud->Change(hud->Edit().Borrow(a)); }),
           GarageHud::Act([hud = &hud, a = s.CreditAvailable()] { hud->Change(hud->Edit().Borrow(a)); }),
           o.borrowStep, o.borrowAll);
  std::string& repay = hud.PhoneLine(4);
  repay += "Los ";
  repay += Season::Money(o.repay);
  repay += " af";
  hud.Pair(repay, "Los alles af", 318,
           GarageHud::Act([hud = &hud, a = o.repay] { hud->Change(hud->Edit().Repay(a)); }),
           GarageHud::Act([hud = &hud, a = s.Loan] { hud->Change(hud->Edit().Repay(a)); }), o.repayStep,
           o.repayAll);
}

}  // namespace lomberhal
