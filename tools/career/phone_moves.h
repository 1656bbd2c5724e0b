// The office work, done on the phone as a player does it: taps on the apps
// and their buttons, 0.4 s apart after each tap that changes the screen.
// Every move starts and ends on the street with the phone put away, and
// checks what it did in the season file the game saved.
#pragma once

#include <cstdint>

#include "career_player.h"

namespace lomberhal::career {

// Opens the phone (Escape on the street) on its home screen, and puts it away.
bool OpenPhone(Player& p);
void ClosePhone(Player& p);

// The first morning: the first mail request's quote is opened, the
// neighbour's call rings over it, is answered and her pickup agreed.
bool TakeOpeningCall(Player& p);
// Sets the quote of a request to `percent` of its list price (in the quote
// sheet's 5 % steps) and sends it.
bool SendQuote(Player& p, std::int32_t jobId, std::int32_t percent);
// Books an accepted offer on the beer mat at its first free time.
bool BookOffer(Player& p, std::int32_t jobId);
// Makes and sends every invoice that can go out; how many went.
int SendInvoices(Player& p);
// Takes on a permanent worker for a role (0 stagehand, 1 chauffeur).
bool HireStaff(Player& p, std::int32_t role);
// Buys one article of a kind (0 speakers, 1 spots, 2 stage decks).
bool BuyArticle(Player& p, std::int32_t kind);
// Chooses a vehicle of the fleet (buying it when it is not owned yet).
bool ChooseVehicle(Player& p, std::int32_t vehicle);
// Borrows at least `amount` from the bank, or pays back up to it.
bool Borrow(Player& p, std::int32_t amount);
bool Repay(Player& p, std::int32_t amount);

}  // namespace lomberhal::career
