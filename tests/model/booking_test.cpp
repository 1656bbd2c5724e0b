// The figures of a booking: what every quote, invoice and screen shows.
#include <gtest/gtest.h>

#include <climits>

#include "model/season.h"

namespace lomberhal {
namespace {

// Fields that are not passed, such as Id and Transport, keep their defaults, so a test that
// depends on one sets it itself. IsPickup is left alone too; that alone separates this booking
// from one built by Pickup.
Booking Production(std::vector<std::int32_t> kit, std::int32_t distance, std::int32_t fee) {
  Booking b;
  b.Kit = std::move(kit);
  b.Distance = distance;
  b.Fee = fee;
  return b;
}

// Fee is not a parameter, so a test that looks at prices must set it afterwards. The business flag
// changes who pays later, how far the budget stretches and when the kit comes back.
Booking Pickup(std::vector<std::int32_t> kit, bool business = false) {
  Booking b;
  b.IsPickup = true;
  b.IsBusiness = business;
  b.Kit = std::move(kit);
  return b;
}

TEST(BookingPrice, ProposedPriceRoundsHalfUpOnTheBasePrice) {
  // A reference fee other than zero replaces the fee as the base, and the percentage then works on
  // that base. In the row with -20, 80 × 400 = 32000, plus 50 gives 32050, and whole division by
  // 100 leaves 320.
  struct Case {
    std::int32_t fee, reference, percent, base, proposed;
  };
  const Case cases[] = {
      {353, 0, -5, 353, 335},                          // (95 × 353 + 50) div 100
      {353, 0, 0, 353, 353},                           //
      {353, 400, 25, 400, 500},                        // a frozen list price wins over the quoted fee
      {353, 400, -20, 400, 320}, {99, 0, 5, 99, 104},  // 10395 + 50 = 10445 → 104
      {0, 0, 10, 0, 0},
  };
  for (const Case& c : cases) {
    Booking b = Production({1, 0, 0}, 10, c.fee);
    b.ReferenceFee = c.reference;
    b.PricePercent = c.percent;
    EXPECT_EQ(b.BasePrice(), c.base) << c.fee << "/" << c.reference;
    EXPECT_EQ(b.ProposedPrice(), c.proposed) << c.fee << "/" << c.reference << "/" << c.percent;
  }
}

TEST(BookingPrice, CustomerBudgetStretchesByCustomerKind) {
  // A row traced through: a production with Id 8 starts at 105 %, 8 mod 3 = 2 adds 10 %, and 115 %
  // of 200 is 230.
  struct Case {
    bool pickup, business;
    std::int32_t id, budget;
  };
  // Base price 200: private pickups start at 100 %, others at 105 %, plus 5 % per (Id mod 3).
  const Case cases[] = {
      {true, false, 3, 200},  {true, false, 4, 210},  {true, false, 5, 220},  {true, true, 3, 210},
      {false, false, 6, 210}, {false, false, 7, 220}, {false, false, 8, 230},
  };
  for (const Case& c : cases) {
    Booking b = c.pickup ? Pickup({1, 0, 0}, c.business) : Production({1, 0, 0}, 5, 0);
    // Set after building so that both kinds share one base price; the fee of 0 given to Production
    // above is overwritten here.
    b.Fee = 200;
    b.Id = c.id;
    EXPECT_EQ(b.CustomerBudget(), c.budget) << c.pickup << c.business << c.id;
  }
  // The table's price of 200 comes out whole at each percentage, so it cannot show rounding. Here
  // 333 × 105 = 34965, which would be cut to 349 without the added 50.
  Booking odd = Pickup({1, 0, 0});
  odd.Fee = 333;
  odd.Id = 4;  // (333 × 105 + 50) div 100 = 350
  EXPECT_EQ(odd.CustomerBudget(), 350);
}

TEST(BookingPrice, QuoteLinesOfAProductionAddUpToTheBasePrice) {
  // The lines must add up to the price: 174 + 45 + 0 + 24 + 110 = 353. Service is what remains
  // after equipment and transport, so a change to an item rate shifts the service line and leaves
  // the total alone.
  const Booking b = Production({2, 1, 0}, 12, 353);
  EXPECT_EQ(b.EquipmentLine(0), 174);
  EXPECT_EQ(b.EquipmentLine(1), 45);
  EXPECT_EQ(b.EquipmentLine(2), 0);
  EXPECT_EQ(b.TransportLine(), 24);
  EXPECT_EQ(b.ServiceLine(), 110);
  // Written as a sum to show the parts: 6 per Transport number, here 0, then twice the distance,
  // then a fixed 18. The result is 42.
  EXPECT_EQ(b.Travel(), 0 * 6 + 12 * 2 + 18);
  // An item index outside the kit list costs nothing on either side; callers may ask without
  // checking the range first.
  EXPECT_EQ(b.EquipmentLine(3), 0);
  EXPECT_EQ(b.EquipmentLine(-1), 0);
}

TEST(BookingPrice, PickupUsesCounterRatesAndHasNoTransport) {
  // Distance and Transport are filled in on purpose: a pickup has to ignore both, so the zeros
  // below prove a rule and not just empty fields.
  Booking b = Pickup({1, 2, 1});
  b.Fee = 100;
  b.Distance = 40;
  b.Transport = 3;
  EXPECT_EQ(b.EquipmentLine(0), 80);
  EXPECT_EQ(b.EquipmentLine(1), 70);
  EXPECT_EQ(b.EquipmentLine(2), 65);
  EXPECT_EQ(b.TransportLine(), 0);
  EXPECT_EQ(b.Travel(), 0);
  // The three equipment lines take 80 + 70 + 65 = 215 out of a fee of 100, leaving -115. The
  // remainder is not raised to zero, since the lines would then no longer add up to the price.
  EXPECT_EQ(b.ServiceLine(), 100 - 215);  // may go negative
  EXPECT_EQ(b.DriveMinutes(), 0);
  EXPECT_EQ(b.SetupMinutes(), 0);
}

TEST(BookingPrice, TravelCountsTheVehicle) {
  // The fee is 0 because travel and the two times do not depend on it. With Transport 2 the travel
  // cost is 12 + 60 + 18 = 90.
  Booking b = Production({1, 0, 0}, 30, 0);
  b.Transport = 2;
  EXPECT_EQ(b.Travel(), 2 * 6 + 60 + 18);
  EXPECT_EQ(b.DriveMinutes(), 40);
  EXPECT_EQ(b.SetupMinutes(), 18);
}

TEST(BookingDeposit, OnlyPickupsCarryADeposit) {
  // Two different kits, one with a gap at the middle item, show that the deposit follows the
  // pieces and is not a fixed sum per booking.
  EXPECT_EQ(Pickup({1, 1, 1}).QuotedDeposit(), 120);
  EXPECT_EQ(Pickup({2, 0, 3}).QuotedDeposit(), 220);
  EXPECT_EQ(Production({1, 1, 1}, 5, 300).QuotedDeposit(), 0);

  Booking b = Pickup({1, 0, 0});
  // The amount recovered is the smaller of deposit and repair bill: 50 of a bill of 84, but only
  // 24 when the bill is 24. The customer never loses more than was handed over.
  b.DepositReceived = 50;
  b.RepairBill = 84;
  EXPECT_EQ(b.RecoverableDamage(), 50);
  b.RepairBill = 24;
  EXPECT_EQ(b.RecoverableDamage(), 24);
}

TEST(BookingState, OnAccountAndSettled) {
  // Same stage and same frozen price as the firm below, so the business flag is the only thing
  // that makes the two outcomes differ.
  Booking priv = Pickup({1, 0, 0});
  priv.ReferenceFee = 100;
  priv.Stage = Stage::Returned;
  EXPECT_FALSE(priv.OnAccount());
  EXPECT_TRUE(priv.Settled()) << "a returned private pickup paid at the counter";

  Booking firm = Pickup({1, 0, 0}, true);
  firm.ReferenceFee = 100;
  firm.Stage = Stage::Returned;
  EXPECT_TRUE(firm.OnAccount());
  EXPECT_FALSE(firm.Settled());
  // For a booking on account, coming back is not enough: it counts as settled only once Paid is
  // set.
  firm.Paid = true;
  EXPECT_TRUE(firm.Settled());

  Booking show = Production({1, 0, 0}, 5, 100);
  // A production becomes an account customer through its frozen price, not through the business
  // flag, which stays unset here. The fee of 100 by itself does not do it.
  show.Stage = Stage::Returned;
  EXPECT_FALSE(show.OnAccount()) << "never touched by a quote";
  show.ReferenceFee = 100;
  EXPECT_TRUE(show.OnAccount());
  EXPECT_FALSE(show.Settled());
}

TEST(BookingState, ApprovedNeedsAQuoteAndNoOpenQuestion) {
  Booking b = Production({1, 0, 0}, 5, 100);
  EXPECT_FALSE(b.Approved());
  // QuoteDay is the first condition: while it is unset the booking is refused whatever the reply.
  // It stays set for the whole loop, so from here on the reply alone decides.
  b.QuoteDay = 2;
  // No reply at all counts as approved, just like an accepted one. Only a reply that is still
  // awaited or that asks for a revision holds the booking back.
  const std::pair<QuoteReply, bool> cases[] = {{QuoteReply::None, true},
                                               {QuoteReply::Waiting, false},
                                               {QuoteReply::Accepted, true},
                                               {QuoteReply::Revise, false}};
  for (auto [reply, approved] : cases) {
    b.Reply = reply;
    EXPECT_EQ(b.Approved(), approved) << static_cast<int>(reply);
  }
}

TEST(BookingState, ByMailAndFirstConcert) {
  Booking b = Production({2, 1, 0}, 3, 300);
  // An even Id with no specialty and no encore is the baseline that does not go by mail; each
  // change below adds one reason.
  b.Id = 2;
  EXPECT_FALSE(b.ByMail());
  b.Id = 3;
  EXPECT_TRUE(b.ByMail());
  // In C++ -3 % 2 is -1, so a test for a remainder of 1 would miss this Id. Odd has to mean a
  // remainder other than zero.
  b.Id = -3;
  EXPECT_TRUE(b.ByMail()) << "odd below zero too";
  b.Id = 2;
  b.Specialty = 1;
  EXPECT_TRUE(b.ByMail());
  b.Specialty = 0;
  b.ConcertEncore = true;
  EXPECT_TRUE(b.ByMail());
  // ConcertEncore is still true here, which shows that OpeningPickup overrides the other reasons
  // instead of being one more of them.
  b.OpeningPickup = true;
  EXPECT_FALSE(b.ByMail()) << "the opening pickup comes by phone";

  // Starts from a booking that qualifies, then breaks one condition at a time. Created is put back
  // to 1 before IsPickup is set, so that the last refusal comes from the pickup flag alone.
  Booking first = Production({2, 1, 0}, 3, 300);
  first.Id = 1;
  first.Created = 1;
  first.Title = "Kadeconcert";
  EXPECT_TRUE(first.FirstConcert());
  first.Created = 2;
  EXPECT_FALSE(first.FirstConcert());
  first.Created = 1;
  first.IsPickup = true;
  EXPECT_FALSE(first.FirstConcert());
}

TEST(BookingProduction, StepFiguresFollowTheProductionStep) {
  // On site and driving are never both true. Loading and unloading are neither, since they happen
  // at the garage, and the value 77 stands for a stored step outside the enum, which falls back to
  // the same figures as None.
  struct Case {
    ProductionStep step;
    bool onSite, driving;
    CrewRole role;
  };
  const Case cases[] = {
      {ProductionStep::None, false, false, CrewRole::Stagehand},
      {ProductionStep::Loading, false, false, CrewRole::Stagehand},
      {ProductionStep::Outbound, false, true, CrewRole::Chauffeur},
      {ProductionStep::Setup, true, false, CrewRole::Stagehand},
      {ProductionStep::Show, true, false, CrewRole::Technicus},
      {ProductionStep::Strike, true, false, CrewRole::Stagehand},
      {ProductionStep::Inbound, false, true, CrewRole::Chauffeur},
      {ProductionStep::Unloading, false, false, CrewRole::Stagehand},
      {ProductionStep::Complete, false, false, CrewRole::Stagehand},
      {static_cast<ProductionStep>(77), false, false, CrewRole::Stagehand},
  };
  for (const Case& c : cases) {
    Booking b = Production({1, 0, 0}, 5, 0);
    b.Production = c.step;
    EXPECT_EQ(b.OnSite(), c.onSite) << static_cast<int>(c.step);
    EXPECT_EQ(b.Driving(), c.driving) << static_cast<int>(c.step);
    EXPECT_EQ(b.Role(), c.role) << static_cast<int>(c.step);
  }
}

TEST(BookingProduction, BarrierLaneAndKilometre) {
  Booking b = Production({1, 0, 0}, 10, 0);
  // Lane and kilometre are derived from the booking, not stored, so the Id is fixed to get a known
  // lane. Gate 0 lies at a third of the 10 km and gate 2 at the full distance; the lane depends on
  // the gate and on the direction of travel.
  b.Id = 4;
  b.Production = ProductionStep::Outbound;
  EXPECT_EQ(b.BarrierLane(), 1);
  EXPECT_FLOAT_EQ(b.BarrierKm(), 10.0f / 3.0f);
  b.RoadGate = 2;
  EXPECT_EQ(b.BarrierLane(), 0);
  EXPECT_FLOAT_EQ(b.BarrierKm(), 10.0f);
  b.Production = ProductionStep::Inbound;
  EXPECT_EQ(b.BarrierLane(), 1);
}

TEST(BookingProduction, ReturnItemWalksTheKitInOrder) {
  Booking b = Production({2, 1, 0}, 5, 0);
  // Operations counts the pieces already handled. With a kit of 2, 1, 0 the counts 0 and 1 still
  // fall on item 0, count 2 falls on item 1, and from 3 on nothing is left, which is reported as
  // -1.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, -1}, {9, -1}};
  for (auto [operations, item] : cases) {
    b.Operations = operations;
    EXPECT_EQ(b.ReturnItem(), item) << operations;
  }
  // Items with a count of zero are stepped over, so the first piece to return is item 2.
  Booking gap = Production({0, 0, 2}, 5, 0);
  EXPECT_EQ(gap.ReturnItem(), 2);
  Booking empty = Production({}, 5, 0);
  EXPECT_EQ(empty.ReturnItem(), -1);
}

TEST(BookingText, DurationText) {
  Booking pickup = Pickup({1, 0, 0});
  pickup.Nights = 2;
  // Pickups are counted in nights and productions in show days, both from the Nights field.
  EXPECT_EQ(pickup.DurationText(), "2 nachten");
  pickup.Nights = 1;
  EXPECT_EQ(pickup.DurationText(), "1 nacht");
  Booking show = Production({1, 0, 0}, 5, 0);
  show.Nights = 1;
  EXPECT_EQ(show.DurationText(), "1 speeldag");
  show.Nights = 3;
  EXPECT_EQ(show.DurationText(), "3 speeldagen");
  // Only exactly 1 takes the singular; zero takes the plural, as Dutch does.
  show.Nights = 0;
  EXPECT_EQ(show.DurationText(), "0 speeldagen");
}

TEST(BookingText, QuoteNumberShowsTheRevisionFromTheSecondQuote) {
  struct Case {
    std::int32_t id, revision;
    const char* text;
  };
  // Revisions 0 and 1 both give the bare number; the suffix starts at 2. The double dash in the
  // last row is the separator followed by the minus sign, with the digits padded to four after it.
  const Case cases[] = {{7, 0, "OFF-0007"},    {7, 1, "OFF-0007"},      {12, 3, "OFF-0012.3"},
                        {12, 2, "OFF-0012.2"}, {12345, 1, "OFF-12345"}, {0, 0, "OFF-0000"},
                        {-7, 0, "OFF--0007"}};
  for (const Case& c : cases) {
    Booking b;
    b.Id = c.id;
    b.QuoteRevision = c.revision;
    EXPECT_EQ(b.QuoteNumber(), c.text);
  }
}

TEST(BookingText, JobNumberHasAtLeastFourDigits) {
  EXPECT_EQ(JobNumber(7), "0007");
  EXPECT_EQ(JobNumber(1234), "1234");
  EXPECT_EQ(JobNumber(98765), "98765");
  EXPECT_EQ(JobNumber(-42), "-0042");
  // The positive counterpart of INT_MIN does not fit in 32 bits, so flipping the sign in that type
  // before padding would overflow.
  EXPECT_EQ(JobNumber(INT_MIN), "-2147483648");
}

TEST(BookingSlots, RequestedAndLastSlot) {
  Booking pickup = Pickup({1, 0, 0});
  EXPECT_EQ(pickup.RequestedMinute(), 600);
  // Minutes count from 08:00, so 600 is 18:00. A pickup's last slot is the smaller of 554 and one
  // minute before its deadline: 400 gives 399, while 590 would give 589 and is held at 554.
  EXPECT_EQ(pickup.LastSlot(), 554);
  pickup.DeadlineMinute = 400;
  EXPECT_EQ(pickup.RequestedMinute(), 400);
  EXPECT_EQ(pickup.LastSlot(), 399);
  pickup.DeadlineMinute = 590;
  EXPECT_EQ(pickup.LastSlot(), 554);

  Booking show = Production({2, 1, 0}, 12, 0);
  show.Id = 7;  // (7 mod 5) × 45 + 300 = 390
  EXPECT_EQ(show.RequestedMinute(), 390);
  // From the requested minute go 12 for the distance, 9 for three cases at 3 minutes each, and a
  // fixed 25, leaving 344.
  EXPECT_EQ(show.LastSlot(), 390 - 12 - 9 - 25);
  show.DeadlineMinute = 240;
  EXPECT_EQ(show.RequestedMinute(), 240);
  EXPECT_EQ(show.LastSlot(), 240 - 12 - 9 - 25);
}

TEST(BookingSlots, ReturnMinuteAndWorkDay) {
  Booking b = Pickup({1, 0, 0});
  // Private customers return at minute 60 and firms at 180, unless ReturnSlot holds an agreed
  // minute, which then wins over both.
  EXPECT_EQ(b.ReturnMinute(), 60);
  b.IsBusiness = true;
  EXPECT_EQ(b.ReturnMinute(), 180);
  b.ReturnSlot = 255;
  EXPECT_EQ(b.ReturnMinute(), 255);

  // Without a service day the day of creation counts as the work day.
  b.Created = 3;
  EXPECT_EQ(b.WorkDay(), 3);
  b.ServiceDay = 6;
  EXPECT_EQ(b.WorkDay(), 6);
}

TEST(BookingState, BillableByStageAndStep) {
  Booking pickup = Pickup({1, 0, 0});
  // desk and garage differ only in the production step. Without a step, a delivery can be billed
  // while it is away or under inspection; with one, billing waits until the production has
  // returned.
  Booking desk = Production({1, 0, 0}, 5, 0);
  Booking garage = Production({1, 0, 0}, 5, 0);
  garage.Production = ProductionStep::Show;
  for (Stage stage : {Stage::Offer, Stage::Booked, Stage::Packed, Stage::Away, Stage::Returned, Stage::Missed,
                      Stage::Inspection, Stage::Scheduled}) {
    pickup.Stage = desk.Stage = garage.Stage = stage;
    const bool out = stage == Stage::Away || stage == Stage::Inspection;
    EXPECT_EQ(pickup.Billable(), stage == Stage::Returned || out);
    EXPECT_EQ(desk.Billable(), stage == Stage::Returned || out);
    EXPECT_EQ(garage.Billable(), stage == Stage::Returned);
  }
}

TEST(BookingInspection, ItemByItemInKitOrder) {
  Booking b = Pickup({2, 1, 0});
  // One running count covers the whole kit in item order. A count of 2 uses up both pieces of item
  // 0 and leaves the single piece of item 1 as the next to inspect.
  b.InspectedCount = 2;
  EXPECT_EQ(b.Remaining(0), 0);
  EXPECT_EQ(b.Remaining(1), 1);
  EXPECT_EQ(b.Remaining(2), 0);
  EXPECT_EQ(b.InspectionItem(), 1);
  b.InspectedCount = 0;
  EXPECT_EQ(b.Remaining(0), 2);
  EXPECT_EQ(b.InspectionItem(), 0);
  b.InspectedCount = 3;
  EXPECT_EQ(b.InspectionItem(), -1);
  EXPECT_EQ(b.Remaining(3), 0);
  EXPECT_EQ(b.Remaining(-1), 0);

  // InspectedCount is still 3 here, so the whole kit has been checked. A refund waits only when
  // that holds in the inspection stage and a deposit was received; the lines below remove one
  // condition each.
  b.Stage = Stage::Inspection;
  b.DepositReceived = 130;
  EXPECT_TRUE(b.AwaitingRefund());
  b.DepositReceived = 0;
  EXPECT_FALSE(b.AwaitingRefund());
  b.DepositReceived = 130;
  b.InspectedCount = 2;
  EXPECT_FALSE(b.AwaitingRefund());
}

TEST(BookingSpecialty, HireLinePerSpecialty) {
  Booking b;
  // Unknown specialties, above or below the known ones, cost nothing.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {1, 65}, {2, 145}, {3, 0}, {-1, 0}};
  for (auto [specialty, hire] : cases) {
    b.Specialty = specialty;
    EXPECT_EQ(b.SpecialtyHire(), hire);
  }
}

TEST(BookingDamagedRecord, ShortKitAndHugeNumbersStayInRange) {
  // A stored booking with a short kit and extreme numbers must read sanely.
  Booking b;
  // The extremes are chosen so that plain 32-bit sums and products would overflow, which is
  // undefined for signed integers. Results are expected to stop at the nearest limit instead of
  // wrapping round to the other sign.
  b.Kit = {INT_MAX};
  b.Fee = INT_MIN;
  b.FuelCode = INT_MAX;
  b.Distance = INT_MAX;
  b.Transport = INT_MAX;
  b.PricePercent = INT_MAX;
  b.Id = INT_MAX;
  b.RoadGate = INT_MAX;
  b.Operations = INT_MIN;
  b.InspectedCount = INT_MIN;
  EXPECT_EQ(b.KitCount(1), 0);
  EXPECT_EQ(b.KitCount(-1), 0);
  EXPECT_EQ(b.CaseCount(), INT_MAX);
  EXPECT_EQ(b.InvoiceAmount(), INT_MIN);
  EXPECT_EQ(b.Travel(), INT_MAX);
  EXPECT_EQ(b.ProposedPrice(), INT_MIN);
  EXPECT_EQ(b.EquipmentLine(0), INT_MAX);
  EXPECT_EQ(b.ServiceLine(), INT_MIN);
  EXPECT_EQ(b.SetupMinutes(), INT_MAX);
  // The minutes for distance and cases far exceed the range, so the slot ends at the lower limit.
  // A slot that wrapped round to a large positive number would look bookable.
  EXPECT_EQ(b.LastSlot(), INT_MIN);
  EXPECT_EQ(b.ReturnItem(), 0);
  // INT_MAX minus INT_MIN needs more than 32 bits; the count left stops at the upper limit.
  EXPECT_EQ(b.Remaining(0), INT_MAX);
  EXPECT_GE(b.BarrierLane(), -2);
  EXPECT_LE(b.BarrierLane(), 2);
  EXPECT_GT(b.BarrierKm(), 0.0f);
  Booking pickup = Pickup({INT_MAX, INT_MAX, INT_MAX});
  EXPECT_EQ(pickup.QuotedDeposit(), INT_MAX);
}

}  // namespace
}  // namespace lomberhal
