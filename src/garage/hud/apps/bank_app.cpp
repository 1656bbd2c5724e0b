// Business credit ("Bank"): cash and loan, where the credit limit comes
// from, what is kept back and today's interest, and borrowing and repaying
// in steps of at most 100 euros with one tap for the rest.
#include "garage/hud/apps/company_offers.h"
#include "garage/hud/garage_hud.h"

namespace lomberhal {

void GarageHud::Bank() {
  const Season& s = S();
  Caption("ZAKELIJK KREDIET", 64);
  const float half = (pw - 6) / 2;
  std::string& cash = PhoneLine(4);
  cash += Season::Money(s.Cash);
  Stat(px, py + 91, half, "SALDO", cash);
  std::string& loan = PhoneLine(4);
  loan += Season::Money(s.Loan);
  Stat(px + half + 6, py + 91, half, "OPENSTAANDE LENING", loan);

  std::string& line = PhoneLine(4);
  CreditLine(s, line);
  Copy(line, 156, 44);
  ReserveLine(s, line);
  Copy(line, 198, 46);
  std::string& available = PhoneLine(4);
  available += "BESCHIKBAAR   ";
  available += Season::Money(s.CreditAvailable());
  Caption(available, 243);

  // Each button lends or pays back the amount it showed.
  const BankOffer o = BankOfferOf(s);
  std::string& draw = PhoneLine(4);
  draw += "Leen ";
  draw += Season::Money(o.draw);
  Pair(draw, "Leen maximum", 269, Act([hud = this, a = o.draw] { hud->Change(hud->Edit().Borrow(a)); }),
       Act([hud = this, a = s.CreditAvailable()] { hud->Change(hud->Edit().Borrow(a)); }), o.borrowStep,
       o.borrowAll);
  std::string& repay = PhoneLine(4);
  repay += "Los ";
  repay += Season::Money(o.repay);
  repay += " af";
  Pair(repay, "Los alles af", 318, Act([hud = this, a = o.repay] { hud->Change(hud->Edit().Repay(a)); }),
       Act([hud = this, a = s.Loan] { hud->Change(hud->Edit().Repay(a)); }), o.repayStep, o.repayAll);
}

}  // namespace lomberhal
