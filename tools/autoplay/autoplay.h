// A scripted player for whole seasons. It only calls the season's operations,
// the way the front-ends do, so a season it wins proves that the rules fit
// together: quotes, appointments, loading, the drive past the barriers, the
// shows, the counter with its inspections and deposits, invoices, crew and
// the workshop.
#pragma once

#include <cstdint>
#include <string>

#include "model/season.h"

namespace lomberhal {

// What the player did, counted for tests and the demo's summary.
struct PlayTally {
  int quotes = 0;
  int appointments = 0;
  int departures = 0;
  int barriersStopped = 0;
  int cues = 0;
  int productionsDone = 0;
  int handovers = 0;
  int inspections = 0;
  int deposits = 0;
  int invoicesSent = 0;
  int crewHired = 0;
  int careDone = 0;
  int purchases = 0;
};

class SeasonHand {
 public:
  explicit SeasonHand(Season& season) : s_(season) {}

  // Lets the clock run for this many game minutes at normal speed.
  void Wait(float minutes);
  // Lets the clock run until the given minute of today (no-op when past it).
  void WaitUntil(std::int32_t minute);

  // Moves the price to `percent` in 5 % steps and sends the quote from the
  // request message. False when the quote could not be sent.
  bool Quote(Booking* job, std::int32_t percent);
  // Confirms an accepted offer on the coaster at its first slot.
  bool Book(Booking* job);
  // Carries every case of a booked job to the van (or the pickup bay), then seals it.
  bool LoadAndPack(Booking* job);
  // Departs when the planned time has come; asks a fuel code when cash is short.
  bool Depart(Booking* job);
  // Drives the current leg, keeping clear of the blocked lane at each barrier.
  bool DriveLeg(Booking* job);
  // Build-up, every show with its three cues, strike, drive home, unloading.
  bool RunOnSite(Booking* job);
  // The whole road of a production once it is booked for today.
  bool RunProduction(Booking* job);
  // Hands a packed pickup over at the counter when the customer is there.
  bool HandOver(Booking* job);
  // Receives, inspects case by case and settles the next return at the counter.
  bool ServeReturn();
  // Makes and sends every invoice that can go out.
  void SendInvoices();
  // Cleans or maintains one free unit at the tool board.
  bool CareForOne();

  Season& season() { return s_; }
  PlayTally tally;

 private:
  Season& s_;
};

// A whole-season policy built on SeasonHand: what a sensible player does each
// day. The garage career aims at "Festival Kade"; the desk mode books,
// packs and dispatches what the board offers.
class Autoplay {
 public:
  explicit Autoplay(Season& season) : hand_(season) {}
  // Plays the current day of the garage career to its close.
  void PlayGarageDay();
  // Plays the current desk day and closes it.
  void PlayDeskDay();
  void PlayGarageSeason();
  void PlayDeskSeason();
  SeasonHand& hand() { return hand_; }

 private:
  void QuoteOpenRequests();
  void BookAcceptedOffers();
  void PrepareForFestival();
  void RepairBroken();
  void SecureTodaysKit();
  void MakeRoomForFestival(Booking* festival);
  void HireCrew();
  bool RunTodaysProduction();
  bool ServeCounter();
  SeasonHand hand_;
};

}  // namespace lomberhal
