// Creation of a season, its deep copy and the field-by-field comparison that
// tests and the stores use.
#include <cstring>

#include "model/season.h"

namespace lomberhal {

Season::Season(const Season& other) { *this = other; }

Season& Season::operator=(const Season& other) {
  if (this == &other) return *this;
  // Bookings are copied one by one; the last reply is re-pointed into our copy.
  InterruptedQuote = other.InterruptedQuote;
  PinnedJob = other.PinnedJob;
  CableWorkDay = other.CableWorkDay;
  ServiceIncome = other.ServiceIncome;
  FollowupOffered = other.FollowupOffered;
  OfflineShift = other.OfflineShift;
  AwaySinceUtc = other.AwaySinceUtc;
  LastShiftReport = other.LastShiftReport;
  HandItem = other.HandItem;
  CareDay = other.CareDay;
  LastLunchDay = other.LastLunchDay;
  HandTask = other.HandTask;
  HandMinutes = other.HandMinutes;
  LunchUntil = other.LunchUntil;
  CareDone = other.CareDone;
  StaffCare = other.StaffCare;
  StaffProgress = other.StaffProgress;
  Career = other.Career;
  FleetMask = other.FleetMask;
  SelectedVehicle = other.SelectedVehicle;
  Employees = other.Employees;
  OpeningCallMade = other.OpeningCallMade;
  OpeningCallRinging = other.OpeningCallRinging;
  SpecialtyStock = other.SpecialtyStock;
  Version = other.Version;
  Day = other.Day;
  Cash = other.Cash;
  Reputation = other.Reputation;
  Trips = other.Trips;
  Vans = other.Vans;
  Crew = other.Crew;
  CrewLimit = other.CrewLimit;
  Income = other.Income;
  Expenses = other.Expenses;
  Seed = other.Seed;
  NextId = other.NextId;
  Finished = other.Finished;
  HasWarehouse = other.HasWarehouse;
  WorkMinutes = other.WorkMinutes;
  ClockPaused = other.ClockPaused;
  FastClock = other.FastClock;
  CarriedItemPlusOne = other.CarriedItemPlusOne;
  CarriedForBooking = other.CarriedForBooking;
  CarriedPieces = other.CarriedPieces;
  HasCart = other.HasCart;
  CollectionBoardDay = other.CollectionBoardDay;
  SoftwareOwned = other.SoftwareOwned;
  RenewLicense = other.RenewLicense;
  ConsultantHired = other.ConsultantHired;
  AutoDocuments = other.AutoDocuments;
  HideGuide = other.HideGuide;
  LicenseDay = other.LicenseDay;
  Loan = other.Loan;
  Stock = other.Stock;
  Broken = other.Broken;
  Journal = other.Journal;
  Jobs.clear();
  Jobs.reserve(other.Jobs.size());
  latestCustomerReply = nullptr;
  for (const auto& job : other.Jobs) {
    Jobs.push_back(job ? std::make_unique<Booking>(*job) : nullptr);
    if (job && job.get() == other.latestCustomerReply) latestCustomerReply = Jobs.back().get();
  }
  return *this;
}

Season Season::New(std::int32_t seed) {
  Season s;
  s.Seed = seed;
  s.Arrivals();
  s.Log("De garage is open. Je eerste aanvragen liggen klaar.");
  return s;
}

bool Season::Owns(const Booking* j) const {
  if (j == nullptr) return false;
  for (const auto& job : Jobs)
    if (job.get() == j) return true;
  return false;
}

Booking* Season::Find(std::int32_t id) const {
  for (const auto& job : Jobs)
    if (job && job->Id == id) return job.get();
  return nullptr;
}

namespace {
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameBits(a[i], b[i])) return false;
  return true;
}
}  // namespace

bool Identical(const Booking& a, const Booking& b) {
  return a.FuelCode == b.FuelCode && a.ReturnSlot == b.ReturnSlot && a.ConcertEncore == b.ConcertEncore &&
         a.Production == b.Production && a.Transport == b.Transport && a.Freelancers == b.Freelancers &&
         a.Operations == b.Operations && a.Performances == b.Performances && a.LastShowDay == b.LastShowDay &&
         a.RoadGate == b.RoadGate && a.RoadLane == b.RoadLane && SameBits(a.RouteKm, b.RouteKm) &&
         SameBits(a.CrewMinutes, b.CrewMinutes) && a.ReturnInHand == b.ReturnInHand &&
         a.ServiceDay == b.ServiceDay && a.Specialty == b.Specialty && a.OpeningPickup == b.OpeningPickup &&
         a.Id == b.Id && a.Created == b.Created && a.Due == b.Due && a.Distance == b.Distance && a.Fee == b.Fee &&
         a.Nights == b.Nights && a.Title == b.Title && a.Place == b.Place && a.Client == b.Client &&
         a.Brief == b.Brief && a.Kit == b.Kit && a.Loaded == b.Loaded && a.Stage == b.Stage &&
         a.Headliner == b.Headliner && a.DeadlineMinute == b.DeadlineMinute && a.RushPremium == b.RushPremium &&
         a.IsPickup == b.IsPickup && a.IsBusiness == b.IsBusiness && a.Paid == b.Paid &&
         a.QuoteDay == b.QuoteDay && a.InvoiceDay == b.InvoiceDay && a.PlannedDay == b.PlannedDay &&
         a.PlannedMinute == b.PlannedMinute && a.Reply == b.Reply && a.ReferenceFee == b.ReferenceFee &&
         a.PricePercent == b.PricePercent && a.ReplyMinute == b.ReplyMinute &&
         a.QuoteRevision == b.QuoteRevision && a.InvoiceSentDay == b.InvoiceSentDay &&
         a.PaymentDueDay == b.PaymentDueDay && a.PaidDay == b.PaidDay && a.Vehicle == b.Vehicle &&
         a.LeadMinutes == b.LeadMinutes && a.PickupMinute == b.PickupMinute &&
         a.InspectedCount == b.InspectedCount && a.DamageCount == b.DamageCount &&
         a.DepositReceived == b.DepositReceived && a.RepairBill == b.RepairBill &&
         a.DepositDeducted == b.DepositDeducted && a.ConditionTested == b.ConditionTested;
}

bool Identical(const Season& a, const Season& b) {
  if (a.Jobs.size() != b.Jobs.size()) return false;
  for (std::size_t i = 0; i < a.Jobs.size(); ++i) {
    const Booking* x = a.Jobs[i].get();
    const Booking* y = b.Jobs[i].get();
    if ((x == nullptr) != (y == nullptr)) return false;
    if (x && !Identical(*x, *y)) return false;
  }
  return a.InterruptedQuote == b.InterruptedQuote && a.PinnedJob == b.PinnedJob &&
         a.CableWorkDay == b.CableWorkDay && a.ServiceIncome == b.ServiceIncome &&
         a.FollowupOffered == b.FollowupOffered && a.OfflineShift == b.OfflineShift &&
         a.AwaySinceUtc == b.AwaySinceUtc && a.LastShiftReport == b.LastShiftReport && a.HandItem == b.HandItem &&
         a.CareDay == b.CareDay && a.LastLunchDay == b.LastLunchDay && a.HandTask == b.HandTask &&
         SameBits(a.HandMinutes, b.HandMinutes) && SameBits(a.LunchUntil, b.LunchUntil) &&
         a.CareDone == b.CareDone && a.StaffCare == b.StaffCare && SameBits(a.StaffProgress, b.StaffProgress) &&
         a.Career == b.Career && a.FleetMask == b.FleetMask && a.SelectedVehicle == b.SelectedVehicle &&
         a.Employees == b.Employees && a.OpeningCallMade == b.OpeningCallMade &&
         a.OpeningCallRinging == b.OpeningCallRinging && a.SpecialtyStock == b.SpecialtyStock &&
         a.Version == b.Version && a.Day == b.Day && a.Cash == b.Cash && a.Reputation == b.Reputation &&
         a.Trips == b.Trips && a.Vans == b.Vans && a.Crew == b.Crew && a.CrewLimit == b.CrewLimit &&
         a.Income == b.Income && a.Expenses == b.Expenses && a.Seed == b.Seed && a.NextId == b.NextId &&
         a.Finished == b.Finished && a.HasWarehouse == b.HasWarehouse && SameBits(a.WorkMinutes, b.WorkMinutes) &&
         a.ClockPaused == b.ClockPaused && a.FastClock == b.FastClock &&
         a.CarriedItemPlusOne == b.CarriedItemPlusOne && a.CarriedForBooking == b.CarriedForBooking &&
         a.CarriedPieces == b.CarriedPieces && a.HasCart == b.HasCart &&
         a.CollectionBoardDay == b.CollectionBoardDay && a.SoftwareOwned == b.SoftwareOwned &&
         a.RenewLicense == b.RenewLicense && a.ConsultantHired == b.ConsultantHired &&
         a.AutoDocuments == b.AutoDocuments && a.HideGuide == b.HideGuide && a.LicenseDay == b.LicenseDay &&
         a.Loan == b.Loan && a.Stock == b.Stock && a.Broken == b.Broken && a.Journal == b.Journal;
}

}  // namespace lomberhal
