// The whole garage career played by input: what a sensible player does each
// day, put into the moves of the phone, the depot, the counter and the day.
// The decisions are the season policy's (tools/season_policy), which the
// rules-level player in tools/autoplay follows as well (it wins careers by
// calling the season directly); here every step goes through the screen, and
// every decision is taken on the season file the game wrote.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "career_player.h"

namespace lomberhal::career {

// What the career did, counted from the moves that worked.
struct CareerTally {
  int quotes = 0, bookings = 0, productions = 0, handovers = 0, returns = 0;
  int invoices = 0, hires = 0, purchases = 0, expansions = 0, days = 0;
  int failedMoves = 0;

  CareerTally& operator+=(const CareerTally& o);
  bool operator==(const CareerTally&) const = default;
};

class Career {
 public:
  explicit Career(Player& player) : p_(player) {}
  // Enters play from the title screen.
  bool Start();
  // Plays the current day to its close; false when the season could not be
  // read or no move made progress.
  bool PlayDay();
  // Plays day after day until the season finishes (or `lastDay` is closed),
  // then opens the result panel. `milestone` hears of each closed day.
  bool PlaySeason(std::int32_t lastDay = 14, const std::function<void(const Season&)>& milestone = {});
  const CareerTally& Tally() const { return tally_; }
  // A line per failed move, for the run's log.
  const std::string& Log() const { return log_; }
  // Hears of every move as it is made, for a run's progress.
  std::function<void(const std::string&)> onMove;

 private:
  bool Did(bool ok, const char* what, std::int32_t id = 0);
  bool GaveUp(const char* what, std::int32_t id) const;
  bool QuoteOpenRequests(const Season& s);
  bool BookAcceptedOffers(const Season& s);
  bool HireCrew(const Season& s);
  bool SecureTodaysKit(const Season& s);
  bool BuyOnCredit(const Season& s, std::int32_t kind);
  bool RepairOrCare(const Season& s);
  bool PrepareForFestival(const Season& s);
  bool ServeCounter(const Season& s);
  bool RunTodaysProduction(const Season& s);
  bool Expand(const Season& s);

  Player& p_;
  CareerTally tally_;
  std::string log_;
  bool caredToday_ = false;
  std::map<std::string, int> failedToday_;
};

}  // namespace lomberhal::career
