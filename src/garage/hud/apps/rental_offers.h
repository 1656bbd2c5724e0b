// What the phone's rental software offers to buy and switch, and when: every
// button is enabled exactly when the season would carry the step out, so a
// tap the season would refuse cannot be made. Plain functions of the season
// (the inventory and the licence apps draw with them; tests call them on a
// season alone). Labels are written into the caller's buffer.
//
//   stock and specialty equipment ... CanBuyStock, StockLine, StockPriceLabel,
//                                     SpecialtyOfferOf, CanBuySpecialty, SpecialtyLabel
//   the warehouse cart .............. CanBuyCart, CartLabel
//   the software and its licence .... LicensePurchasePrice, CanActivateLicense,
//                                     LicensePurchaseLabel, renewal, consultancy, automation
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/season.h"

namespace lomberhal {

// ---- Stock and specialty equipment --------------------------------------------------

// One more piece of the article: the season is running, the shelf count
// can grow and the free cash covers the price.
bool CanBuyStock(const Season& s, int item);
// "2 vrij · 0 defect"
void StockLine(const Season& s, int item, std::string& out);
// "+1  € 310"
void StockPriceLabel(int item, std::string& out);

enum class SpecialtyOffer { Owned, Locked, ForSale };
// Owned, still waiting for its milestone of returned jobs, or for sale.
SpecialtyOffer SpecialtyOfferOf(const Season& s, int index);
bool CanBuySpecialty(const Season& s, int index);
// "In bezit", "Vanaf 3 afgeronde klussen" or "Kopen · € 590".
void SpecialtyLabel(const Season& s, int index, std::string& out);
// What the specialty brings: the open-air theatre or the park cinema.
std::string_view SpecialtySubtitle(int index);

// ---- The warehouse cart ------------------------------------------------------------------

bool CanBuyCart(const Season& s);
void CartLabel(const Season& s, std::string& out);

// ---- The software package and its licence ------------------------------------------------

// Package and first licence day when the package is not owned, else one day.
std::int32_t LicensePurchasePrice(const Season& s);
bool CanActivateLicense(const Season& s);
// "Pakket kopen · € 260" or "Activeren · € 20".
void LicensePurchaseLabel(const Season& s, std::string& out);
bool CanSwitchRenewal(const Season& s);
std::string_view RenewalLabel(const Season& s);
bool CanHireConsultant(const Season& s);
bool CanSwitchAutomation(const Season& s);
std::string_view AutomationLabel(const Season& s);

}  // namespace lomberhal
