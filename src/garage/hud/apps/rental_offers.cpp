// The rental software's purchase rules, mirrored from what the season itself
// accepts, and the labels of its buttons.
#include "garage/hud/apps/rental_offers.h"

#include <limits>

namespace lomberhal {

namespace {

bool ValidIndex(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace

// ---- Stock and specialty equipment --------------------------------------------------

bool CanBuyStock(const Season& s, int item) {
  if (!ValidIndex(item, Season::Items.size()) || s.Finished) return false;
  // A shelf count at its very top cannot take another piece: the season
  // refuses, so the button must too.
  if (At(item) >= s.Stock.size() || s.Stock[At(item)] == std::numeric_limits<std::int32_t>::max())
    return false;
  return s.CanSpend(Season::Prices[At(item)], 0, false);
}

void StockLine(const Season& s, int item, std::string& out) {
  out.clear();
  out += std::to_string(s.Free(item));
  out += " vrij · ";
  out += std::to_string(ValidIndex(item, s.Broken.size()) ? s.Broken[At(item)] : 0);
  out += " defect";
}

void StockPriceLabel(int item, std::string& out) {
  out.clear();
  if (!ValidIndex(item, Season::Prices.size())) return;
  out += "+1  ";
  out += Season::Money(Season::Prices[At(item)]);
}

SpecialtyOffer SpecialtyOfferOf(const Season& s, int index) {
  if (s.OwnsSpecialty(index)) return SpecialtyOffer::Owned;
  if (!ValidIndex(index, Season::SpecialtyMilestones.size()) ||
      s.Completed() < Season::SpecialtyMilestones[At(index)])
    return SpecialtyOffer::Locked;
  return SpecialtyOffer::ForSale;
}

bool CanBuySpecialty(const Season& s, int index) {
  // The last day brings no new request for it any more; a finished season
  // buys nothing.
  if (!s.Career || s.Finished || s.Day > Season::LastDay - 1) return false;
  if (SpecialtyOfferOf(s, index) != SpecialtyOffer::ForSale) return false;
  return s.CanSpend(Season::SpecialtyPrices[At(index)], 0, false);
}

void SpecialtyLabel(const Season& s, int index, std::string& out) {
  out.clear();
  switch (SpecialtyOfferOf(s, index)) {
    case SpecialtyOffer::Owned:
      out += "In bezit";
      return;
    case SpecialtyOffer::Locked:
      if (!ValidIndex(index, Season::SpecialtyMilestones.size())) return;
      out += "Vanaf ";
      out += std::to_string(Season::SpecialtyMilestones[At(index)]);
      out += " afgeronde klussen";
      return;
    case SpecialtyOffer::ForSale:
      out += "Kopen · ";
      out += Season::Money(Season::SpecialtyPrices[At(index)]);
      return;
  }
}

std::string_view SpecialtySubtitle(int index) {
  return index == 0 ? "Werftheater · spraak en toneel" : "Parkbioscoop · beeld en geluid";
}

// ---- The warehouse cart ------------------------------------------------------------------

bool CanBuyCart(const Season& s) {
  return s.HasWarehouse && !s.HasCart && !s.Finished && s.CanSpend(Season::CartPrice, 0, false);
}

void CartLabel(const Season& s, std::string& out) {
  out.clear();
  if (s.HasCart) {
    out += "Magazijnkar in gebruik";
  } else if (s.HasWarehouse) {
    out += "Magazijnkar · ";
    out += Season::Money(Season::CartPrice);
  } else {
    out += "Magazijnkar · uitbouw nodig";
  }
}

// ---- The software package and its licence ------------------------------------------------

std::int32_t LicensePurchasePrice(const Season& s) {
  return s.SoftwareOwned ? Season::LicensePrice : Season::SoftwarePrice + Season::LicensePrice;
}

bool CanActivateLicense(const Season& s) {
  // The third argument: a licence day is being bought, so tomorrow's renewal
  // is kept back too.
  return !s.Finished && !s.Licensed() && s.CanSpend(LicensePurchasePrice(s), 0, true);
}

void LicensePurchaseLabel(const Season& s, std::string& out) {
  out.clear();
  out += s.SoftwareOwned ? "Activeren" : "Pakket kopen";
  out += " · ";
  out += Season::Money(LicensePurchasePrice(s));
}

bool CanSwitchRenewal(const Season& s) { return !s.Finished; }

std::string_view RenewalLabel(const Season& s) {
  return s.RenewLicense ? "Verlenging € 20/dag · aan" : "Verlenging € 20/dag · uit";
}

bool CanHireConsultant(const Season& s) {
  return !s.Finished && s.Licensed() && !s.ConsultantHired && s.CanSpend(Season::ConsultancyPrice, 0, false);
}

bool CanSwitchAutomation(const Season& s) { return !s.Finished && s.Licensed() && s.ConsultantHired; }

std::string_view AutomationLabel(const Season& s) {
  return s.AutoDocuments ? "Automatisering · aan" : "Automatisering · uit";
}

}  // namespace lomberhal
