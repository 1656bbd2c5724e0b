// The season: the one game-state record of Lomberhal. Every field is public and
// stored in this order; every rule of the game is a member operation, grouped
// below by the rule family (and source file) that implements it.
//
//   catalogue and creation ........ season.cpp
//   clock, day cycle, journal ..... clock.cpp, texts.cpp
//   cash, bank, office ............ cash.cpp
//   fleet, staff, premises ........ fleet.cpp
//   depot board (desk mode) ....... depot_board.cpp
//   offline shift ................. offline_shift.cpp
//   requests and arrivals ......... requests.cpp
//   quotes and replies ............ quotes.cpp
//   appointments and calendar ..... calendar.cpp
//   production run ................ production.cpp
//   returns and deposits .......... returns.cpp
//   invoices ...................... invoices.cpp
//   workshop, lunch, cable work ... workshop.cpp
//   agenda ........................ agenda.cpp
//   history of the closed days .... history.cpp (the chart's plot: history_chart.cpp)
//
// Rules return true when they acted and false when they refused; a refusal
// changes nothing. No rule throws.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/booking.h"
#include "model/enums.h"
#include "model/history.h"

namespace lomberhal {

class Season {
 public:
  // ---- Constants -----------------------------------------------------------
  static constexpr std::int32_t LastDay = 14;
  static constexpr std::int32_t DayMinutes = 600;
  static constexpr float RealSecondsPerDay = 240.0f;
  static constexpr std::int32_t LunchStart = 270;
  static constexpr std::int32_t LunchEnd = 300;
  static constexpr std::int32_t SoftwarePrice = 240;
  static constexpr std::int32_t LicensePrice = 20;
  static constexpr std::int32_t ConsultancyPrice = 180;
  static constexpr std::int32_t CartPrice = 390;
  static constexpr std::int32_t WarehousePrice = 850;

  // ---- Catalogue -----------------------------------------------------------
  static inline const std::array<std::string, 3> Items{"PA-speaker", "LED-spot", "Podiumdeel"};
  static inline const std::array<std::string, 3> Short{"PA", "LED", "POD"};
  static constexpr std::array<std::int32_t, 3> Prices{310, 180, 245};
  static constexpr std::array<std::int32_t, 3> RepairPrices{42, 24, 32};
  static constexpr std::array<std::int32_t, 3> CollectionRates{80, 35, 65};
  static constexpr std::array<std::int32_t, 3> ProductionRates{87, 45, 80};

  static inline const std::array<std::string, 5> Vehicles{
      "Eigen auto", "Auto met aanhanger", "Bestelbus", "Kleine vrachtauto", "Grote vrachtauto"};
  static constexpr std::array<std::int32_t, 5> VehicleCapacity{3, 5, 8, 12, 18};
  static constexpr std::array<std::int32_t, 5> VehiclePrice{0, 520, 1450, 2800, 4800};

  static inline const std::array<std::string, 3> RoleNames{"Stagehand", "Chauffeur", "Showtechnicus"};
  static constexpr std::array<std::int32_t, 3> FreelanceFee{85, 70, 95};
  static constexpr std::array<std::int32_t, 3> Salary{35, 30, 45};

  static inline const std::array<std::string, 2> SpecialtyNames{"Draadloze microfoonset",
                                                                 "Projector met scherm"};
  static constexpr std::array<std::int32_t, 2> SpecialtyPrices{260, 590};
  static constexpr std::array<std::int32_t, 2> SpecialtyMilestones{1, 3};

  static inline const std::array<std::string, 3> Cues{
      "Open de zangmicrofoon", "Zet het refrein in het licht", "Fade uit op het slotakkoord"};

  // ---- Stored fields, in document order --------------------------------------
  // Each is named once more, at the same place, in SeasonFields
  // (stored_fields.h), from which the copy, Identical and the stores work.
  std::int32_t InterruptedQuote = 0;
  std::int32_t PinnedJob = 0;
  std::int32_t CableWorkDay = 0;
  std::int32_t ServiceIncome = 0;
  bool FollowupOffered = false;
  bool OfflineShift = false;
  std::int64_t AwaySinceUtc = 0;
  std::string LastShiftReport;
  std::int32_t HandItem = 0;
  std::int32_t CareDay = 0;
  std::int32_t LastLunchDay = 0;
  CareKind HandTask = CareKind::None;
  float HandMinutes = 0.0f;
  float LunchUntil = 0.0f;
  std::vector<std::int32_t> CareDone = std::vector<std::int32_t>(6, 0);
  std::vector<std::int32_t> StaffCare = std::vector<std::int32_t>(3, 0);
  std::vector<float> StaffProgress = std::vector<float>(3, 0.0f);
  bool Career = false;
  std::int32_t FleetMask = 0;
  std::int32_t SelectedVehicle = 0;
  std::int32_t Employees = 0;
  bool OpeningCallMade = false;
  bool OpeningCallRinging = false;
  std::int32_t SpecialtyStock = 0;
  std::int32_t Version = 1;
  std::int32_t Day = 1;
  std::int32_t Cash = 1450;
  std::int32_t Reputation = 45;
  std::int32_t Trips = 0;
  std::int32_t Vans = 1;
  std::int32_t Crew = 0;
  std::int32_t CrewLimit = 3;
  std::int32_t Income = 0;
  std::int32_t Expenses = 0;
  std::int32_t Seed = 0;
  std::int32_t NextId = 1;
  bool Finished = false;
  bool HasWarehouse = false;
  float WorkMinutes = 0.0f;
  bool ClockPaused = false;
  bool FastClock = false;
  std::int32_t CarriedItemPlusOne = 0;
  std::int32_t CarriedForBooking = 0;
  std::int32_t CarriedPieces = 0;
  bool HasCart = false;
  std::int32_t CollectionBoardDay = 0;
  bool SoftwareOwned = false;
  bool RenewLicense = false;
  bool ConsultantHired = false;
  bool AutoDocuments = false;
  bool HideGuide = false;
  std::int32_t LicenseDay = 0;
  std::int32_t Loan = 0;
  std::vector<std::int32_t> Stock{2, 3, 1};
  std::vector<std::int32_t> Broken{0, 0, 0};
  std::vector<std::unique_ptr<Booking>> Jobs;
  std::vector<std::string> Journal;
  // What each closed day did (history.cpp); stored after the fields above in
  // an element of its own, so it is not in SeasonFields: the copy and
  // Identical name it after them.
  SeasonHistory History;

  // ---- Creation (season.cpp) -----------------------------------------------
  Season() = default;
  Season(const Season& other);             // deep copy; bookings are copied too
  Season& operator=(const Season& other);  // same
  Season(Season&&) noexcept = default;
  Season& operator=(Season&&) noexcept = default;
  ~Season() = default;
  static Season New(std::int32_t seed);
  // True when j is one of this season's bookings.
  bool Owns(const Booking* j) const;
  // The booking with this Id, or nullptr. Each query that finds a booking
  // hands out a pointer as const as the season it is asked of.
  const Booking* Find(std::int32_t id) const;
  Booking* Find(std::int32_t id);

  // ---- Clock, day cycle and journal (clock.cpp, texts.cpp) -------------------
  std::int32_t ClockRate() const;
  void AdvanceTime(float realSeconds);
  void EndDay();
  // What the coming day's close pays for the desk deliveries it brings back.
  std::int32_t ReturnPaymentTomorrow() const;
  static std::string ClockText(std::int32_t elapsed);
  static std::string Money(std::int32_t v);
  void Log(std::string_view entry);
  std::int32_t Completed() const;
  bool FestivalDone() const;
  bool Won() const;

  // ---- Cash, bank and office services (cash.cpp) -----------------------------
  // Every cost goes through Spend, booked on its ledger line of the day.
  void Spend(std::int32_t amount, Ledger line = Ledger::Purchases);
  void Pay(Booking* j);
  std::int32_t Payroll() const;
  std::int32_t Overhead() const;
  std::int32_t Interest() const;
  std::int32_t Reserve(std::int32_t extraDaily, bool newLicense) const;
  std::int32_t ReservedCash() const;
  std::int32_t FreeCash() const;
  bool CanSpend(std::int32_t price, std::int32_t extraDaily, bool newLicense) const;
  std::int32_t CreditLimit() const;
  std::int32_t CreditAvailable() const;
  bool Borrow(std::int32_t amount);
  bool Repay(std::int32_t amount);
  bool Licensed() const;
  bool ActivateLicense();
  bool HireConsultant();
  bool SetAutomation(bool enabled);
  std::int32_t OpenInvoices() const;
  std::int32_t HeldDeposits() const;
  std::int32_t RecoveredRepairs() const;

  // ---- Fleet, staff and premises (fleet.cpp) ---------------------------------
  void EnterGarageCareer();
  bool ChooseVehicle(std::int32_t vehicle);
  bool StaffUnlocked() const;
  bool AssignWorker(std::int32_t role, bool permanent);
  bool BuyCart();
  bool OpenWarehouse();
  bool OwnsSpecialty(std::int32_t index) const;
  bool BuySpecialty(std::int32_t index);

  // ---- Depot board, desk mode (depot_board.cpp) ------------------------------
  std::vector<Booking*> Board() const;
  // The same list in `board`, which keeps its storage: a screen that shows
  // the board every frame refills one list rather than making a new one.
  void Board(std::vector<Booking*>& board) const;
  std::string Block(const Booking* j) const;
  // The same reason in `reason` (empty when none), which keeps its storage.
  void Block(const Booking* j, std::string& reason) const;
  bool Work(Booking* j);
  bool Pick(Booking* j, std::int32_t item, std::int32_t delta);
  std::int32_t Free(std::int32_t i) const;
  bool Buy(std::int32_t i);
  bool Repair(std::int32_t i);
  bool Upgrade(bool van);

  // ---- Offline shift (offline_shift.cpp) -------------------------------------
  bool HasShiftStaff() const;
  bool SetOfflineShift(bool enable);
  void MarkAway(std::int64_t utcTicks);
  bool ResumeShift(std::int64_t utcTicks);

  // ---- Requests and arrivals (requests.cpp) ----------------------------------
  void Arrivals();
  void EnsurePickupBoard();
  void AddPickup(bool business);
  void DateNewProductions();
  void AddSpecialtyRequest(std::int32_t index);
  void OfferConcertFollowup();
  Booking* StartOpeningCall(Booking* draft);
  bool AgreeOpeningPickup(Booking* job);
  bool CanMoveFenne(const Booking* j) const;
  bool MoveFenne(Booking* j);
  bool HasPickupOffer() const;

  // ---- Quotes and customer replies (quotes.cpp) ------------------------------
  bool CanOffer(const Booking* job) const;
  bool AdjustOffer(Booking* job, std::int32_t delta);
  bool MakeQuote(Booking* job);
  bool PaperQuote(Booking* job);
  bool RecordQuote(Booking* job);
  void ResolveQuote(Booking* j);
  Booking* TakeCustomerReply();

  // ---- Appointments and calendar (calendar.cpp) ------------------------------
  std::int32_t FirstSlotForOffer(const Booking* job) const;
  std::int32_t FirstSlot(const Booking* job) const;
  bool ConfirmAppointment(Booking* job, std::int32_t minute, bool paper);
  bool BookOnCoaster(Booking* job, std::int32_t minute);
  void SetAppointment(Booking* job, std::int32_t minute);
  bool CanPlan(const Booking* job, std::int32_t minute) const;
  bool Plan(Booking* job, std::int32_t minute);
  std::string CalendarConflict(const Booking* job) const;
  static bool HoldsReservation(const Booking* j);
  std::int32_t ReservedThrough(const Booking* j) const;
  std::int32_t Appointment(const Booking* j) const;
  std::int32_t ReturnAppointment(const Booking* job) const;
  void OpenScheduledProduction();
  const Booking* NextDeparture() const;
  Booking* NextDeparture();

  // ---- Production run (production.cpp) ---------------------------------------
  bool Transition(Booking* j, bool processDocuments);
  void BeginStep(Booking* job, ProductionStep next);
  bool ProductionAction(Booking* job);
  bool Drive(Booking* job, float distance, std::int32_t lane);
  bool Unload(Booking* j, std::int32_t item, std::int32_t pieces);
  bool Staffed(const Booking* job) const;
  bool BetweenShows(const Booking* job) const;
  const Booking* ActiveProduction() const;
  Booking* ActiveProduction();
  static bool AtGarage(const Booking* job);
  void CrewTick(float minutes);
  bool NeedsFuelCode(const Booking* job) const;
  bool RequestFuelCode(Booking* job);
  void Miss(Booking* j);

  // ---- Returns, inspection and deposits (returns.cpp) ------------------------
  const Booking* NextReturn() const;
  Booking* NextReturn();
  bool ReceiveReturn(Booking* job);
  bool Examine(Booking* job);
  bool HasDamage(const Booking* job) const;
  bool SortReturn(Booking* job, bool toWorkshop);
  bool SettleDeposit(Booking* job, bool deductRepairs);
  void CloseReturn(Booking* job);

  // ---- Invoices and payment documents (invoices.cpp) -------------------------
  bool MakeInvoice(Booking* job);
  bool SendInvoice(Booking* job);
  void AutomateDocuments();

  // ---- Workshop care, lunch and cable work (workshop.cpp) --------------------
  void PrepareWorkshop();
  std::int32_t InWorkshop(std::int32_t item) const;
  bool TakeLooseItem(std::int32_t item);
  bool ReturnLooseItem(std::int32_t item);
  bool StartCare(CareKind task);
  std::int32_t NextCare() const;
  void TickWorkshop(float minutes, bool lunch);
  static std::int32_t TaskCode(std::int32_t item, CareKind kind);
  static CareKind StaffCareKind(std::int32_t code);
  static std::int32_t CareDuration(CareKind kind);
  static std::string CareName(CareKind kind);
  bool StartLunch();
  bool LunchTime() const;
  bool Eating() const;
  bool CanDoCableWork() const;
  bool DoCableWork();

  // ---- Agenda (agenda.cpp) ---------------------------------------------------
  std::vector<AgendaEntry> Agenda() const;

  // ---- History of the days (history.cpp) -------------------------------------
  // Adds a non-negative amount to the running day's ledger line.
  void Book(Ledger line, std::int64_t amount);
  // Moves the cash by `change` and books what moved on `line`.
  void BookCash(Ledger line, std::int64_t change);

 private:
  // The eight event requests of the morning arrivals: title, place, client,
  // brief; and the kit [PA, LED, POD] of each.
  static inline const std::array<std::array<std::string, 4>, 8> Events{{
      {"Kadeconcert", "Rotterdam", "Podium aan de Maas",
       "Wat kost een set voor zang en gitaar op de kade? Graag inclusief opbouw en iemand achter de mengtafel."},
      {"Licht op de Markt", "Gouda", "Stichting Marktplein",
       "We zoeken warm podiumlicht voor het marktplein. Kunnen jullie het podium en de spots ook opbouwen?"},
      {"Tuinbruiloft", "Delft", "Atelier Bloem",
       "Kunnen jullie de ceremonie tussen de fruitbomen versterken? Ook achterin moet het jawoord te horen zijn."},
      {"Clubnacht Noord", "Rotterdam", "Club Perron",
       "Voor onze dj zoeken we geluid en licht in de kleine zaal. Sturen jullie ons een prijs inclusief bediening?"},
      {"Film in het Park", "Leiden", "Buitenbeeld",
       "Voor de film spreekt onze presentator het publiek toe. Kunnen jullie een podium en twee speakers verzorgen?"},
      {"De Makersbeurs", "Schiedam", "Collectief Stroom",
       "Onze makers geven demonstraties op het binnenplein. Wat kost een laag podium met spraakversterking?"},
      {"Zondagsjazz", "Dordrecht", "Jazzwerf",
       "Er speelt een kwartet op de werf. Kunnen jullie podium, licht en geluid leveren? Laden kan bij de zijdeur."},
      {"Modeshow West", "Den Haag", "Studio Vouw",
       "We willen de catwalk van twee kanten uitlichten. Kun je een offerte sturen voor de set en de bediening?"},
  }};
  static constexpr std::array<std::array<std::int32_t, 3>, 8> Kits{{
      {2, 1, 0}, {0, 3, 1}, {1, 1, 0}, {2, 3, 0}, {2, 0, 1}, {1, 0, 2}, {2, 2, 1}, {0, 4, 1}}};

  // Turns the running tally into the record of the day just closed.
  void CloseRecord(std::int32_t closedDay);
  void SettleDay();

  // The booking whose quote reply came in last; not stored.
  Booking* latestCustomerReply = nullptr;
};

// Field-by-field equality of two seasons, bookings included; floats compare
// bit for bit, so a NaN equals the same NaN and 0 differs from -0.
bool Identical(const Booking& a, const Booking& b);
bool Identical(const Season& a, const Season& b);

}  // namespace lomberhal
