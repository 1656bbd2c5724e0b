// Appointments and the calendar: slots on the quarter hour, confirming and
// re-planning, the check against double booking, and the production that
// opens on its own day.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "model/season.h"

namespace lomberhal {
namespace {

using Kit = std::vector<std::int32_t>;

// A garage season on day 2 at 08:00 with the bookings each test puts in.
struct Garage {
  // The season owns the booking and the returned pointer only borrows it, so it is dead once the
  // entry is erased from Jobs. Ids follow NextId and are part of the title, which is why the
  // messages expected below speak of Show 1 or Afhalen 1. Tests also rely on new jobs going to the
  // back of the list.
  Booking* Job(Kit kit, Stage stage, std::int32_t workDay, bool pickup = false) {
    auto j = std::make_unique<Booking>();
    j->Id = s.NextId++;
    j->Created = s.Day;
    j->ServiceDay = workDay;
    j->Title = (pickup ? "Afhalen " : "Show ") + std::to_string(j->Id);
    j->Client = "Klant";
    j->Place = pickup ? "Afhaalbalie" : "Delft";
    j->Kit = std::move(kit);
    j->Stage = stage;
    j->IsPickup = pickup;
    // Default travel time of a private pickup customer. Productions have none, as the crew itself
    // leaves from the garage.
    j->LeadMinutes = pickup ? 30 : 0;
    j->Nights = 1;
    j->Distance = 10;
    j->Fee = 300;
    s.Jobs.push_back(std::move(j));
    return s.Jobs.back().get();
  }
  // A request whose price the customer accepted.
  Booking* Accepted(Kit kit, std::int32_t workDay, bool pickup = false) {
    // Confirming needs a quote day and no open question. The frozen reference fee matters as well:
    // with it set, the last slot of the booking limits the appointment.
    Booking* j = Job(std::move(kit), Stage::Offer, workDay, pickup);
    j->QuoteDay = s.Day;
    j->Reply = QuoteReply::Accepted;
    j->ReferenceFee = j->Fee;
    return j;
  }
  // True only if the call said no and also left no trace. The copy has to be made before the call,
  // as it is the state the season is compared with afterwards.
  bool Refused(Booking* j, std::int32_t minute, bool paper = true) {
    const Season before(s);
    const bool booked = s.ConfirmAppointment(j, minute, paper);
    return !booked && Identical(before, s);
  }
  // WorkMinutes is left at its start value, 08:00, so tests that need a later time set it
  // themselves.
  Season s = [] {
    Season g;
    g.Career = true;
    g.Day = 2;
    return g;
  }();
};

// Garage is kept free of the test framework so that a test can also build fresh garages of its
// own, one per case, next to the one it inherits.
struct Calendar : Garage, ::testing::Test {};

// ---- Slots ------------------------------------------------------------------------

TEST_F(Calendar, TheFirstSlotIsTheNextQuarterAfterTheCustomersTravel) {
  // Traced: at minute 127 a private pickup adds 30 minutes of travel, giving 157, and rounds up to
  // 165. A production adds nothing and gets 135. On a later day neither the clock nor the travel
  // time counts and the answer is 60, which is 09:00.
  struct Case {
    const char* what;
    bool pickup, business;
    std::int32_t workDay;
    float minutes;
    std::int32_t slot;
  };
  const Case cases[] = {
      {"a later day opens at 09:00", false, false, 4, 300.0f, 60},
      {"a later pickup day too", true, false, 3, 500.0f, 60},
      {"private pickup at 10:07", true, false, 2, 127.0f, 165},
      {"business pickup at 08:00", true, true, 2, 0.0f, 45},
      {"production at 10:07", false, false, 2, 127.0f, 135},
      {"on the quarter itself", false, false, 2, 150.0f, 150},
      {"just past the quarter", false, false, 2, 150.5f, 165},
  };
  for (const Case& c : cases) {
    s.WorkMinutes = c.minutes;
    Booking* j = Job({1, 0, 0}, Stage::Offer, c.workDay, c.pickup);
    // Job always sets up a private customer, so the longer travel time of a firm must be set
    // together with the flag. From minute 0 this gives 45.
    if (c.business) {
      j->IsBusiness = true;
      j->LeadMinutes = 45;
    }
    EXPECT_EQ(s.FirstSlotForOffer(j), c.slot) << c.what;
  }
}

TEST_F(Calendar, ABookedPickupIsNeverPlannedBeforeItsAgreedTime) {
  Booking* pickup = Job({1, 0, 0}, Stage::Booked, 2, true);
  pickup->PickupMinute = 180;
  Booking* show = Job({1, 0, 0}, Stage::Booked, 2);
  Booking* later = Job({1, 0, 0}, Stage::Scheduled, 5);
  s.WorkMinutes = 100.0f;
  // The agreed time is a lower limit while the clock is still before it; the production next to it
  // has no such limit and gets the next quarter after 100.
  EXPECT_EQ(s.FirstSlot(pickup), 180);
  EXPECT_EQ(s.FirstSlot(show), 105);
  EXPECT_EQ(s.FirstSlot(later), 60);
  s.WorkMinutes = 181.2f;  // ⌈181.2⌉ = 182, up to 195
  // No travel time is added once a pickup is booked: 182 + 30 would have led to 225.
  EXPECT_EQ(s.FirstSlot(pickup), 195);
  s.WorkMinutes = 165.0f;
  EXPECT_EQ(s.FirstSlot(show), 165);
}

TEST_F(Calendar, SlotsOfADamagedClockStayNumbers) {
  Booking* j = Job({1, 0, 0}, Stage::Offer, 2, true);
  j->LeadMinutes = INT_MAX;
  j->PickupMinute = INT_MAX;
  // Converting a float to an integer is undefined when the value does not fit or is not a number,
  // so the clock must be brought into range first. Only the quarter-hour grid is checked, because
  // no particular slot is right for such a clock; Appointment just has to return.
  for (const float minutes : {1.0e30f, -1.0e30f, std::numeric_limits<float>::quiet_NaN()}) {
    s.WorkMinutes = minutes;
    EXPECT_EQ(s.FirstSlotForOffer(j) % 15, 0);
    EXPECT_EQ(s.FirstSlot(j) % 15, 0);
    (void)s.Appointment(j);
  }
}

// ---- Confirming ---------------------------------------------------------------------

TEST_F(Calendar, AProductionForALaterDayIsScheduledOnTheCoaster) {
  Booking* j = Accepted({1, 1, 0}, 4);
  s.SelectedVehicle = 0;
  // Day 4 is still ahead, so the production becomes Scheduled, not Booked, and its packing list
  // opens only on the day itself. PickupMinute stays 0, since it belongs to pickups.
  ASSERT_TRUE(s.BookOnCoaster(j, 90));
  EXPECT_EQ(j->Stage, Stage::Scheduled);
  EXPECT_EQ(j->PlannedDay, 4);
  EXPECT_EQ(j->PlannedMinute, 90);
  EXPECT_EQ(j->Transport, 0);
  EXPECT_EQ(j->PickupMinute, 0);
  EXPECT_EQ(s.Journal.at(0), "D02   Op het bierviltje: Show 1 op dag 4 om 09:30.");
}

TEST_F(Calendar, TheOfficePlannerNeedsTodaysLicence) {
  Booking* j = Accepted({1, 1, 0}, 4);
  EXPECT_TRUE(Refused(j, 60, false));
  s.SoftwareOwned = true;
  // Owning the software is not enough: the licence has to be for the current day. Yesterday's is
  // refused, and the same call passes once LicenseDay equals Day. The paper route needs neither.
  s.LicenseDay = 1;
  EXPECT_TRUE(Refused(j, 60, false));
  s.LicenseDay = 2;
  ASSERT_TRUE(s.ConfirmAppointment(j, 60, false));
  EXPECT_EQ(s.Journal.at(0), "D02   In de planning: Show 1 op dag 4 om 09:00.");
}

TEST_F(Calendar, APickupIsBookedWithTheLatestMomentTheCustomerStillComes) {
  s.WorkMinutes = 100.0f;
  Booking* business = Accepted({1, 0, 0}, 2, true);
  business->IsBusiness = true;
  business->LeadMinutes = 45;
  // Unlike a production for a later day, a pickup goes straight to Booked, and the agreed minute
  // is stored twice: as the planned minute and as the pickup minute.
  ASSERT_TRUE(s.ConfirmAppointment(business, 150, true));
  EXPECT_EQ(business->Stage, Stage::Booked);
  EXPECT_EQ(business->PickupMinute, 150);
  EXPECT_EQ(business->PlannedMinute, 150);
  EXPECT_EQ(business->PlannedDay, 2);
  EXPECT_EQ(business->DeadlineMinute, 360);  // + 210
  EXPECT_EQ(s.Journal.at(0), "D02   Op het bierviltje: Afhalen 1 op dag 2 om 10:30.");

  business->Stage = Stage::Away;  // she has been and gone, so the next pickup may be booked
  Booking* later = Accepted({0, 1, 0}, 2, true);
  ASSERT_TRUE(s.ConfirmAppointment(later, 480, true));
  // A private customer gets 180 minutes of patience and a firm 210, but never past 18:00: 480 +
  // 180 = 660 is cut back to 600.
  EXPECT_EQ(later->DeadlineMinute, 600);  // min(600, 480 + 180)
}

TEST_F(Calendar, ACounterPickupMustBeOverByAQuarterToSix) {
  // With the list price untouched only the 17:45 rule limits the slot.
  Booking* pickup = Accepted({1, 0, 0}, 2, true);
  pickup->ReferenceFee = 0;
  // A pickup takes 45 minutes at the counter. From 555 it would run to 600, closing time; from 540
  // it ends at 585, which is 17:45.
  EXPECT_TRUE(Refused(pickup, 555));
  EXPECT_TRUE(s.ConfirmAppointment(pickup, 540, true));

  // A production may leave at 17:15 when its deadline and last slot allow it.
  Booking* show = Accepted({1, 0, 0}, 2);
  show->DeadlineMinute = 600;
  show->Distance = 5;
  // 600 minus 5 for the distance, 3 for one case and 25 gives 567, so 555 is still early enough.
  // Asserted first, so that a changed formula fails here and not in the confirmation below.
  ASSERT_EQ(show->LastSlot(), 567);
  // This destroys the booking, so the pickup pointer above must not be used from here on.
  s.Jobs.erase(s.Jobs.begin());  // the booked pickup would hold up today's production
  s.WorkMinutes = 500.0f;
  ASSERT_TRUE(s.ConfirmAppointment(show, 555, true));
  // A production for today is Booked at once; Scheduled is for later days.
  EXPECT_EQ(show->Stage, Stage::Booked);
  EXPECT_EQ(show->PlannedMinute, 555);
}

TEST_F(Calendar, ARefusedAppointmentChangesNothing) {
  Booking stranger;
  stranger.Kit = {1, 0, 0};
  // Each entry starts from a booking that could be confirmed and spoils it in one respect, or
  // leaves out a step. It gets its own garage, so no case can be refused because of what an
  // earlier one left behind.
  const std::function<Booking*(Garage&)> setups[] = {
      [](Garage& t) {
        t.s.Career = false;
        return t.Accepted({1, 0, 0}, 4);
      },
      [](Garage& t) {
        t.s.ClockPaused = true;
        return t.Accepted({1, 0, 0}, 4);
      },
      [](Garage& t) {
        return t.Job({1, 0, 0}, Stage::Offer, 4);
      },  // never quoted
      [](Garage& t) {
        Booking* j = t.Accepted({1, 0, 0}, 4);
        j->Reply = QuoteReply::Waiting;
        return j;
      },
      [](Garage& t) {
        Booking* j = t.Accepted({1, 0, 0}, 4);
        j->Reply = QuoteReply::Revise;
        return j;
      },
      [](Garage& t) {
        Booking* j = t.Accepted({1, 0, 0}, 4);
        j->Stage = Stage::Scheduled;
        return j;
      },
      [](Garage& t) {
        Booking* j = t.Accepted({1, 0, 0}, 4);
        // 90 − 10 − 3 − 25 = 52, which is before the first slot of a later day at 60, so no slot
        // exists at all.
        j->DeadlineMinute = 90;  // soundcheck at 09:30: the last slot lies before 09:00
        return j;
      },
      [](Garage& t) {
        Booking* j = t.Accepted({1, 0, 0}, 4);
        // Without the frozen price the last slot no longer applies, which leaves the deadline as
        // the rule under test: slot 60 equals it and is therefore refused.
        j->ReferenceFee = 0;
        j->DeadlineMinute = 60;  // the slot must lie before the deadline
        return j;
      },
      [](Garage& t) {
        return t.Accepted({2, 2, 0}, 4);
      },  // four cases do not fit in the own car
      [](Garage& t) {
        t.s.Finished = true;
        return t.Accepted({1, 0, 0}, 4);
      },
  };
  for (std::size_t i = 0; i < std::size(setups); ++i) {
    Garage t;
    Booking* j = setups[i](t);
    // Minute 60 is 09:00, the first slot on day 4, so apart from the rows with a deadline the time
    // itself is not what gets refused.
    EXPECT_TRUE(t.Refused(j, 60)) << i;
  }
  Booking* j = Accepted({1, 0, 0}, 4);
  EXPECT_TRUE(Refused(nullptr, 60));
  EXPECT_TRUE(Refused(&stranger, 60));
  EXPECT_TRUE(Refused(j, 45));   // before 09:00 on a later day
  EXPECT_TRUE(Refused(j, 95));   // not on a quarter hour
  EXPECT_TRUE(Refused(j, 315));  // after its last slot: 345 − 10 km − 3 − 25 = 307
  // The control for the refusals above: the same booking is accepted at 300, a quarter hour within
  // 60 to 307, so only the time was wrong there.
  EXPECT_TRUE(s.ConfirmAppointment(j, 300, true));
}

// ---- Re-planning --------------------------------------------------------------------

struct Planner : Calendar {
  // The pickup is put into Booked by hand and given its time directly, skipping the checks and the
  // journal line of a confirmation. SetAppointment also works out the deadline, 180 + 180 = 360.
  Planner() {
    s.SoftwareOwned = true;
    s.LicenseDay = 2;
    pickup = Accepted({1, 0, 0}, 2, true);
    pickup->Stage = Stage::Booked;
    s.SetAppointment(pickup, 180);  // 11:00
  }
  Booking* pickup = nullptr;
};

TEST_F(Planner, ABookedPickupMovesOnlyWhileTheCustomerHasNotLeft) {
  EXPECT_EQ(pickup->DeadlineMinute, 360);
  // The border lies 21 minutes before the agreed 180: at 158.9 the appointment may still move, at
  // 159.0 it may not. The four refusals in between are made while moving is still allowed, so each
  // is due to its slot.
  s.WorkMinutes = 158.9f;
  EXPECT_TRUE(s.CanPlan(pickup, 195));
  EXPECT_FALSE(s.CanPlan(pickup, 180));  // nothing would change
  EXPECT_FALSE(s.CanPlan(pickup, 165));  // earlier than agreed
  EXPECT_FALSE(s.CanPlan(pickup, 200));  // not a quarter
  EXPECT_FALSE(s.CanPlan(pickup, 360));  // at the deadline
  s.WorkMinutes = 159.0f;                // 10:39: she is on her way
  EXPECT_FALSE(s.CanPlan(pickup, 195));
  const Season before(s);
  EXPECT_FALSE(s.Plan(pickup, 195));
  EXPECT_TRUE(Identical(before, s));

  // The clock goes back to before the border so that the move succeeds. The deadline moves along
  // with the appointment: 210 + 180 = 390.
  s.WorkMinutes = 100.0f;
  ASSERT_TRUE(s.Plan(pickup, 210));
  EXPECT_EQ(pickup->PickupMinute, 210);
  EXPECT_EQ(pickup->PlannedMinute, 210);
  EXPECT_EQ(pickup->DeadlineMinute, 390);
  EXPECT_EQ(s.Journal.at(0), "D02   Afhalen 1 ingepland om 11:30.");
}

TEST_F(Planner, ThePlannerIsPaidSoftwareForBookedJobsOnly) {
  Booking* show = Job({1, 0, 0}, Stage::Scheduled, 4);
  s.SetAppointment(show, 60);
  EXPECT_TRUE(s.CanPlan(show, 120));
  // The first check ran without a frozen price; setting it brings the last slot into force.
  show->ReferenceFee = 300;
  EXPECT_FALSE(s.CanPlan(show, 555));  // past its last slot
  // Each entry takes away one condition for planning. Jobs.back() is the production, because it
  // was added after the pickup of the fixture.
  const std::function<void(Season&)> spoil[] = {
      [](Season& t) { t.Finished = true; },
      [](Season& t) { t.SoftwareOwned = false; },
      [](Season& t) { t.LicenseDay = 1; },
      [](Season& t) { t.Jobs.back()->Stage = Stage::Offer; },
      [](Season& t) { t.Jobs.back()->Stage = Stage::Away; },
  };
  for (std::size_t i = 0; i < std::size(spoil); ++i) {
    // Spoiling a copy keeps the conditions apart: the next round starts again from the intact
    // season.
    Season t(s);
    spoil[i](t);
    const Season before(t);
    EXPECT_FALSE(t.Plan(t.Jobs.back().get(), 120)) << i;
    EXPECT_TRUE(Identical(before, t)) << i;
  }
  // Equal to a listed booking in all its values, yet refused: what counts is that the pointer
  // belongs to the season's own list, not that the contents match.
  Booking stranger = *show;
  EXPECT_FALSE(s.CanPlan(&stranger, 120));
  EXPECT_FALSE(s.CanPlan(nullptr, 120));
  s.WorkMinutes = 0.0f;
  pickup->ReferenceFee = 0;
  // With price and deadline both at 0, and the clock at 08:00, the closing time is the one limit
  // left.
  pickup->DeadlineMinute = 0;
  EXPECT_FALSE(s.CanPlan(pickup, 555));  // 555 + 45 reaches closing time
  EXPECT_TRUE(s.CanPlan(pickup, 540));
}

// ---- Reservations ------------------------------------------------------------------

TEST_F(Calendar, OnlyBookedJobsHoldTheirEquipment) {
  struct Case {
    Stage stage;
    bool holds;
  };
  // A missed or returned job frees its kit, whereas one under inspection still holds it. The value
  // 42 stands for a damaged stage and must not block stock.
  const Case cases[] = {{Stage::Offer, false},     {Stage::Booked, true},    {Stage::Packed, true},
                        {Stage::Away, true},       {Stage::Returned, false}, {Stage::Missed, false},
                        {Stage::Inspection, true}, {Stage::Scheduled, true}, {static_cast<Stage>(42), false}};
  for (const Case& c : cases) {
    Booking j;
    j.Stage = c.stage;
    EXPECT_EQ(Season::HoldsReservation(&j), c.holds) << static_cast<int>(c.stage);
  }
  EXPECT_FALSE(Season::HoldsReservation(nullptr));
}

TEST_F(Calendar, AReservationLastsThroughTheReturnOrTheLastShow) {
  struct Case {
    const char* what;
    bool career, pickup;
    Stage stage;
    ProductionStep step;
    std::int32_t workDay, nights, due, through;
  };
  using P = ProductionStep;
  // Pickups and plain deliveries hold the kit up to the return day, 3 + 2 = 5, or to Due if that
  // is later. A garage production stops at its last show, 3 + 2 − 1 = 4, and ignores Due once it
  // is on the road. The last row would end on day 1 and is raised to today.
  const Case cases[] = {
      {"pickup until its return day", true, true, Stage::Booked, P::None, 3, 2, 0, 5},
      {"pickup brought back late", true, true, Stage::Away, P::None, 3, 2, 7, 7},
      {"garage production, last show", true, false, Stage::Scheduled, P::None, 3, 2, 0, 4},
      {"garage production on the road", true, false, Stage::Away, P::Outbound, 3, 2, 5, 4},
      {"desk delivery", false, false, Stage::Booked, P::None, 3, 2, 0, 5},
      {"delivery away in the garage", true, false, Stage::Away, P::None, 3, 1, 6, 6},
      {"never before today", true, false, Stage::Away, P::Show, 1, 1, 0, 2},
  };
  for (const Case& c : cases) {
    s.Career = c.career;
    Booking* j = Job({1, 0, 0}, c.stage, c.workDay, c.pickup);
    j->Production = c.step;
    j->Nights = c.nights;
    j->Due = c.due;
    EXPECT_EQ(s.ReservedThrough(j), c.through) << c.what;
  }
  Booking wild;
  // The sum of day and nights does not fit in 32 bits. If it wrapped to a negative day, the job
  // would seem to be over and its kit free.
  wild.ServiceDay = INT_MAX;
  wild.Nights = INT_MAX;
  EXPECT_EQ(s.ReservedThrough(&wild), INT_MAX);
}

// ---- The calendar check -------------------------------------------------------------

TEST_F(Calendar, OneCrewRunsOneProductionAtATime) {
  Booking* tour = Job({1, 0, 0}, Stage::Offer, 5);
  tour->Nights = 2;  // days 5 and 6
  // One show day on day 6, the second day of the tour. The kits do not touch the same items, so
  // the message can only come from the crew.
  Booking* other = Job({0, 1, 0}, Stage::Scheduled, 6);
  EXPECT_EQ(s.CalendarConflict(tour), "Je staat op deze speeldag al op een andere productie.");
  other->ServiceDay = 7;
  EXPECT_EQ(s.CalendarConflict(tour), "");
  other->ServiceDay = 4;
  other->Stage = Stage::Returned;
  EXPECT_EQ(s.CalendarConflict(tour), "");
  // A pickup returned on day 6 does not need the crew.
  Booking* pickup = Job({0, 1, 0}, Stage::Booked, 4, true);
  // Held from day 4 through day 6, across both tour days, and still no conflict: a pickup uses no
  // crew, and its single spot is not one the tour needs.
  pickup->Nights = 2;
  EXPECT_EQ(s.CalendarConflict(tour), "");
}

TEST_F(Calendar, APickupCountsAgainstTheStockThroughItsReturnDay) {
  // The tour takes both speakers in stock, so one more anywhere on days 5 or 6 is a shortage. The
  // day reported is the first on which the two overlap: 5 at first, then 6 once the pickup starts
  // there.
  Booking* tour = Job({2, 0, 0}, Stage::Offer, 5);
  tour->Nights = 2;
  Booking* pickup = Job({1, 0, 0}, Stage::Booked, 4, true);
  pickup->Nights = 2;  // back on day 6
  EXPECT_EQ(s.CalendarConflict(tour), "Onvoldoende PA-speaker beschikbaar op dag 5.");
  pickup->ServiceDay = 6;
  pickup->Nights = 1;
  EXPECT_EQ(s.CalendarConflict(tour), "Onvoldoende PA-speaker beschikbaar op dag 6.");
  pickup->ServiceDay = 7;
  EXPECT_EQ(s.CalendarConflict(tour), "");
  // The pickup's own return day counts for the pickup as well.
  Booking* request = Job({1, 0, 0}, Stage::Offer, 3, true);
  request->Nights = 1;  // days 3 and 4
  // Two speakers in a production on day 4, the return day of the request: 2 + 1 is more than the
  // stock of 2. Day 3 is still free, so the message names day 4.
  Job({2, 0, 0}, Stage::Scheduled, 4);
  EXPECT_EQ(s.CalendarConflict(request), "Onvoldoende PA-speaker beschikbaar op dag 4.");
}

TEST_F(Calendar, PiecesBackFromInspectionOrUnloadingAreFreeAgain) {
  Booking* inspection = Job({2, 1, 0}, Stage::Inspection, 1, true);
  // The reservation shrinks piece by piece. With one of two speakers checked, one is free again:
  // enough for the small request, not for the large one.
  inspection->InspectedCount = 1;  // one PA speaker checked, one still at the counter
  Booking* small = Job({1, 0, 0}, Stage::Offer, 2, true);
  Booking* large = Job({2, 0, 0}, Stage::Offer, 2, true);
  EXPECT_EQ(s.CalendarConflict(small), "");
  EXPECT_EQ(s.CalendarConflict(large), "Onvoldoende PA-speaker beschikbaar op dag 2.");

  inspection->Stage = Stage::Returned;
  // The last show was on day 1, so this job weighs on day 2 only because a reservation never ends
  // before today. All three spots in stock are still on the van.
  Booking* unloading = Job({2, 3, 0}, Stage::Away, 1);
  unloading->Production = ProductionStep::Unloading;
  unloading->InspectedCount = 2;  // both speakers are off the van, the spots are not
  EXPECT_EQ(s.CalendarConflict(large), "");
  Booking* spot = Job({0, 1, 0}, Stage::Offer, 2, true);
  EXPECT_EQ(s.CalendarConflict(spot), "Onvoldoende LED-spot beschikbaar op dag 2.");
}

TEST_F(Calendar, TheWorkshopCountsTodayAndBrokenPiecesEveryDay) {
  // HandItem is one higher than the item's index in Kit, so 1 means item 0, the speaker. Broken
  // further down uses the index itself.
  s.HandItem = 1;  // a PA speaker on the workbench
  Booking* today = Job({2, 0, 0}, Stage::Offer, 2, true);
  today->Nights = 0;
  Booking* tomorrow = Job({2, 0, 0}, Stage::Offer, 3, true);
  tomorrow->Nights = 0;
  EXPECT_EQ(s.CalendarConflict(today), "Onvoldoende PA-speaker beschikbaar op dag 2.");
  EXPECT_EQ(s.CalendarConflict(tomorrow), "");
  Booking* spanning = Job({2, 0, 0}, Stage::Offer, 1, true);
  // The shortage lies on neither the first nor the last day, so a check that looked only at the
  // ends of the period would miss it.
  spanning->Nights = 2;  // days 1 to 3, today in between
  EXPECT_EQ(s.CalendarConflict(spanning), "Onvoldoende PA-speaker beschikbaar op dag 2.");
  // A piece on the workbench is missing today only, but a broken one is missing on all days, even
  // day 6.
  s.Broken[2] = 1;
  Booking* deck = Job({0, 0, 1}, Stage::Offer, 6);
  EXPECT_EQ(s.CalendarConflict(deck), "Onvoldoende Podiumdeel beschikbaar op dag 6.");
}

TEST_F(Calendar, TheFirstShortageByDayThenByItemIsReported) {
  Booking* tour = Job({1, 3, 0}, Stage::Offer, 3);
  tour->Nights = 2;                                    // days 3 and 4
  Job({0, 1, 0}, Stage::Booked, 3, true)->Nights = 0;  // a spot out on day 3 only
  // Nights 0 ends a pickup on its own day, which keeps each shortage on one date. On day 4
  // speakers come to 1 + 1 + 1 = 3 of 2 and spots to 3 + 1 = 4 of 3, so both are short there.
  Job({1, 1, 0}, Stage::Booked, 4, true)->Nights = 0;  // a speaker and a spot on day 4
  Job({1, 0, 0}, Stage::Booked, 4, true)->Nights = 0;
  EXPECT_EQ(s.CalendarConflict(tour), "Onvoldoende LED-spot beschikbaar op dag 3.");
  // Index 1 is the day 3 pickup, the first job added after the tour. With day 3 free again, day 4
  // is reported, and of its two shortages the speaker comes first as the lower item index.
  s.Jobs[1]->Stage = Stage::Missed;
  EXPECT_EQ(s.CalendarConflict(tour), "Onvoldoende PA-speaker beschikbaar op dag 4.");
}

TEST_F(Calendar, AHugeStoredJobIsCheckedWithoutWalkingEveryDay) {
  Booking* endless = Job({2, 0, 0}, Stage::Offer, 2, true);
  // The last day is capped at INT_MAX, where a loop that counts days one by one would take very
  // long and overflow on its final step. Only days on which something changes need a look.
  endless->Nights = INT_MAX;
  Booking* far = Job({1, 0, 0}, Stage::Booked, 1000000, true);
  EXPECT_EQ(s.CalendarConflict(endless), "Onvoldoende PA-speaker beschikbaar op dag 1000000.");
  far->Stage = Stage::Returned;
  EXPECT_EQ(s.CalendarConflict(endless), "");
  s.Stock = {1};  // a damaged stock list counts missing items as none
  EXPECT_EQ(s.CalendarConflict(endless), "Onvoldoende PA-speaker beschikbaar op dag 2.");
  // A booking that is not in the list, or none at all, gets a message and not an empty text, as
  // callers read empty as free.
  Booking stranger;
  stranger.Kit = {1, 0, 0};
  EXPECT_NE(s.CalendarConflict(&stranger), "");
  EXPECT_NE(s.CalendarConflict(nullptr), "");
}

// ---- Counter times ------------------------------------------------------------------

TEST_F(Calendar, TheCounterKnowsWhenCustomersComeAndReturn) {
  Booking* offer = Job({1, 0, 0}, Stage::Offer, 2, true);
  s.WorkMinutes = 100.7f;
  // An open offer has no agreed time, so the answer is now plus travel: 100.7 + 30, cut to 130. It
  // is not rounded to a quarter hour, unlike the slots.
  EXPECT_EQ(s.Appointment(offer), 130);
  Booking* booked = Job({1, 0, 0}, Stage::Booked, 2, true);
  booked->PickupMinute = 225;
  EXPECT_EQ(s.Appointment(booked), 225);

  Booking* away = Job({1, 0, 0}, Stage::Away, 1, true);
  away->Due = 2;
  EXPECT_EQ(s.ReturnAppointment(away), 60);
  away->IsBusiness = true;
  EXPECT_EQ(s.ReturnAppointment(away), 180);
  away->ReturnSlot = 315;
  EXPECT_EQ(s.ReturnAppointment(away), 315);
  // Past its return day the customer's own slot of 315 no longer counts; the answer is a fixed 30,
  // which is 08:30.
  away->Due = 1;  // overdue: first thing in the morning
  EXPECT_EQ(s.ReturnAppointment(away), 30);
}

// ---- The production of the day --------------------------------------------------------

TEST_F(Calendar, TodaysScheduledProductionOpensItsPackingList) {
  Booking* first = Job({1, 1, 0}, Stage::Scheduled, 2);
  first->PlannedMinute = 120;
  // Lane and operations are given leftover values on purpose: opening has to reset them to 1 and
  // 0, or the new production would start with part of its work already counted.
  first->RoadLane = 0;
  first->Operations = 3;
  Booking* second = Job({1, 0, 0}, Stage::Scheduled, 2);
  Booking* tomorrow = Job({1, 0, 0}, Stage::Scheduled, 3);
  s.OpenScheduledProduction();
  EXPECT_EQ(first->Stage, Stage::Booked);
  EXPECT_EQ(first->Production, ProductionStep::Loading);
  EXPECT_EQ(first->Operations, 0);
  EXPECT_EQ(first->RoadLane, 1);
  EXPECT_EQ(second->Stage, Stage::Scheduled);
  EXPECT_EQ(tomorrow->Stage, Stage::Scheduled);
  EXPECT_EQ(s.Journal.at(0), "D02   De paklijst voor Show 1 ligt klaar. Vertrek om 10:00.");
  // The next one waits while the first is being packed.
  const Season before(s);
  // The second job is due today as well, but only one packing list can be open at a time.
  s.OpenScheduledProduction();
  EXPECT_TRUE(Identical(before, s));
}

TEST_F(Calendar, AScheduledProductionWaitsForTheGarageAndItsEquipment) {
  Booking* show = Job({2, 0, 0}, Stage::Scheduled, 2);
  // Calls the function and reports whether the season is exactly as it was. The blocks below are
  // put up and cleared one after another, so each answer has one cause.
  const auto stays = [this] {
    const Season before(s);
    s.OpenScheduledProduction();
    return Identical(before, s);
  };
  Booking* pickup = Job({0, 1, 0}, Stage::Packed, 2, true);
  EXPECT_TRUE(stays());  // a packing list is still open
  pickup->Stage = Stage::Returned;
  Booking* running = Job({0, 1, 0}, Stage::Away, 1);
  running->Production = ProductionStep::Inbound;
  EXPECT_TRUE(stays());  // another production is still on the road
  running->Production = ProductionStep::Complete;
  running->Stage = Stage::Returned;
  // The show needs both speakers and one is broken, so opening it would promise a kit that cannot
  // be packed.
  s.Broken[0] = 1;
  EXPECT_TRUE(stays());  // one speaker short
  s.Career = false;
  s.Broken[0] = 0;
  EXPECT_TRUE(stays());  // the desk has no scheduled productions
  s.Career = true;
  // With the last block gone the same call succeeds, which shows that the show itself was ready
  // all along.
  s.OpenScheduledProduction();
  EXPECT_EQ(show->Stage, Stage::Booked);
}

TEST_F(Calendar, TheNextDepartureIsTheEarliestProduction) {
  EXPECT_EQ(s.NextDeparture(), nullptr);
  Booking* late = Job({1, 0, 0}, Stage::Scheduled, 5);
  late->PlannedMinute = 60;
  Booking* packed = Job({1, 0, 0}, Stage::Packed, 3);
  packed->PlannedMinute = 240;
  Booking* booked = Job({1, 0, 0}, Stage::Booked, 3);
  booked->PlannedMinute = 120;
  // Same day and minute as the job before it: in a tie, the one earlier in the list wins.
  Booking* tie = Job({1, 0, 0}, Stage::Scheduled, 3);
  tie->PlannedMinute = 120;
  // This one and the next are on day 2 at minute 0, earlier than the rest, so they would win if
  // they were not left out.
  Job({1, 0, 0}, Stage::Booked, 2, true)->PlannedMinute = 0;  // pickups do not leave
  Job({1, 0, 0}, Stage::Away, 2)->PlannedMinute = 0;          // already gone
  EXPECT_EQ(s.NextDeparture(), booked);
  booked->Stage = Stage::Returned;
  EXPECT_EQ(s.NextDeparture(), tie);
  tie->Stage = Stage::Missed;
  // Day 3 at minute 240 comes before day 5 at minute 60: the day is compared first, the minute
  // only within a day.
  EXPECT_EQ(s.NextDeparture(), packed);
  packed->Stage = Stage::Offer;
  EXPECT_EQ(s.NextDeparture(), late);
}

}  // namespace
}  // namespace lomberhal
