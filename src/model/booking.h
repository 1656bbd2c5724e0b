// One customer job of the season (a production or a pickup rental) and the
// agenda row that points at it. Every figure a screen shows is computed here
// from the fields, so all screens show the same numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/enums.h"

namespace lomberhal {

struct Booking {
  // Stored fields, in the order of the season documents; each is named once
  // more, at the same place, in BookingFields (stored_fields.h).
  std::int32_t FuelCode = 0;
  std::int32_t ReturnSlot = 0;
  bool ConcertEncore = false;
  ProductionStep Production = ProductionStep::None;
  std::int32_t Transport = 0;
  std::int32_t Freelancers = 0;
  std::int32_t Operations = 0;
  std::int32_t Performances = 0;
  std::int32_t LastShowDay = 0;
  std::int32_t RoadGate = 0;
  std::int32_t RoadLane = 0;
  float RouteKm = 0.0f;
  float CrewMinutes = 0.0f;
  bool ReturnInHand = false;
  std::int32_t ServiceDay = 0;
  std::int32_t Specialty = 0;
  bool OpeningPickup = false;
  std::int32_t Id = 0;
  std::int32_t Created = 0;
  std::int32_t Due = 0;
  std::int32_t Distance = 0;
  std::int32_t Fee = 0;
  std::int32_t Nights = 0;
  std::string Title;
  std::string Place;
  std::string Client;
  std::string Brief;
  std::vector<std::int32_t> Kit;
  std::vector<std::int32_t> Loaded = std::vector<std::int32_t>(3, 0);
  lomberhal::Stage Stage = lomberhal::Stage::Offer;
  bool Headliner = false;
  std::int32_t DeadlineMinute = 0;
  std::int32_t RushPremium = 0;
  bool IsPickup = false;
  bool IsBusiness = false;
  bool Paid = false;
  std::int32_t QuoteDay = 0;
  std::int32_t InvoiceDay = 0;
  std::int32_t PlannedDay = 0;
  std::int32_t PlannedMinute = 0;
  QuoteReply Reply = QuoteReply::None;
  std::int32_t ReferenceFee = 0;
  std::int32_t PricePercent = 0;
  std::int32_t ReplyMinute = 0;
  std::int32_t QuoteRevision = 0;
  std::int32_t InvoiceSentDay = 0;
  std::int32_t PaymentDueDay = 0;
  std::int32_t PaidDay = 0;
  CollectionVehicle Vehicle = CollectionVehicle::Auto;
  std::int32_t LeadMinutes = 0;
  std::int32_t PickupMinute = 0;
  std::int32_t InspectedCount = 0;
  std::int32_t DamageCount = 0;
  std::int32_t DepositReceived = 0;
  std::int32_t RepairBill = 0;
  std::int32_t DepositDeducted = 0;
  bool ConditionTested = false;

  // Figures, read-only and computed on every read. Kit entries outside the
  // three items count as zero, so a damaged record never reads out of range.
  std::int32_t WorkDay() const;
  std::int32_t CaseCount() const;
  std::int32_t InvoiceAmount() const;
  std::int32_t Travel() const;
  std::int32_t BasePrice() const;
  std::int32_t ProposedPrice() const;
  std::int32_t CustomerBudget() const;
  std::int32_t EquipmentLine(std::int32_t item) const;
  std::int32_t TransportLine() const;
  std::int32_t ServiceLine() const;
  std::int32_t SpecialtyHire() const;
  std::int32_t QuotedDeposit() const;
  std::int32_t RecoverableDamage() const;
  bool OnAccount() const;
  bool Settled() const;
  bool Approved() const;
  bool ByMail() const;
  bool FirstConcert() const;
  bool OnSite() const;
  bool Driving() const;
  CrewRole Role() const;
  std::int32_t BarrierLane() const;
  float BarrierKm() const;
  std::int32_t ReturnItem() const;
  std::int32_t DriveMinutes() const;
  std::int32_t SetupMinutes() const;
  std::string DurationText() const;
  std::string QuoteNumber() const;
  std::int32_t RequestedMinute() const;
  std::int32_t LastSlot() const;
  std::int32_t ReturnMinute() const;
  bool Billable() const;
  std::int32_t Remaining(std::int32_t item) const;
  std::int32_t InspectionItem() const;
  bool AwaitingRefund() const;

  // Kit count of an item, 0 for an index outside the kit.
  std::int32_t KitCount(std::int32_t item) const;
};

// One thing the player should do next; made by the agenda, never stored.
struct AgendaEntry {
  Booking* Job = nullptr;
  AgendaAction Action = AgendaAction::Request;
  std::string Title;
  std::string Detail;
  std::int32_t Priority = 0;
  std::int32_t Day = 0;
  std::int32_t Minute = 0;
};

// "0007" for 7: the four-digit job number of quotes and invoices.
std::string JobNumber(std::int32_t id);

}  // namespace lomberhal
