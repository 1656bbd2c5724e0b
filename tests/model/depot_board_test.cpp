// The depot board: stock counts, the reasons a booking cannot move on, the
// work step, packing and the depot's purchases, in the desk mode and in the garage.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "model/season.h"

namespace lomberhal {
namespace {

// Puts a booking straight into the given stage, so a test skips the steps that normally lead
// there. The season owns the booking through its unique_ptr; the returned raw pointer stays valid
// when later calls grow Jobs, because only the owning pointers move, and it dies with the season
// or with Jobs.clear(). The fixed Nights, Distance and Fee feed sums further down, such as the
// trip cost of 38 and the return day, so changing them breaks those tests.
Booking* AddJob(Season& s, std::vector<std::int32_t> kit, Stage stage, bool pickup = false) {
  auto job = std::make_unique<Booking>();
  job->Id = s.NextId++;
  job->Created = s.Day;
  job->Title = "Klus " + std::to_string(job->Id);
  job->Client = "Klant " + std::to_string(job->Id);
  job->Place = pickup ? "Afhaalbalie" : "Delft";
  job->Kit = std::move(kit);
  job->Stage = stage;
  job->IsPickup = pickup;
  job->Nights = 1;
  job->Distance = 10;
  job->Fee = 300;
  s.Jobs.push_back(std::move(job));
  return s.Jobs.back().get();
}

// Free counts for the three stock items in index order: PA-speaker, LED-spot, Podiumdeel. A new
// season starts with 2, 3 and 1 of them.
std::vector<std::int32_t> FreeAll(const Season& s) { return {s.Free(0), s.Free(1), s.Free(2)}; }

// A table of Block cases: each sets up one fresh season around one booking.
struct BlockCase {
  const char* name;
  // Runs after the booking has been added, so it can change the season as well as the booking
  // before Block is asked.
  std::function<void(Season&, Booking&)> setup;
  // The exact text Block must give; an empty string means nothing holds the booking up.
  std::string reason;
};

// Builds a new season for every case, so a setup cannot leak into the next one. EXPECT rather than
// ASSERT lets the remaining cases run after a failure, and the case name tells which one failed.
void ExpectReasons(const std::vector<BlockCase>& cases, const std::vector<std::int32_t>& kit, Stage stage) {
  for (const BlockCase& c : cases) {
    Season s;
    Booking* j = AddJob(s, kit, stage);
    c.setup(s, *j);
    EXPECT_EQ(s.Block(j), c.reason) << c.name;
  }
}

// ---- Free --------------------------------------------------------------------

TEST(DepotFree, BookedKitsLeaveTheShelf) {
  Season s;
  AddJob(s, {2, 1, 0}, Stage::Booked);
  EXPECT_EQ(FreeAll(s), (std::vector<std::int32_t>{0, 2, 1}));
}

TEST(DepotFree, CountsEveryStageThatHoldsPieces) {
  struct Case {
    Stage stage;
    ProductionStep step;
    // Pieces are counted off in kit order. For kit [1, 2, 1] a count of 2 covers the one
    // PA-speaker and the first LED-spot, so one LED-spot and the Podiumdeel are still held: free
    // is [2, 3-1, 1-1] = [2, 2, 0].
    std::int32_t inspected;
    std::vector<std::int32_t> free;
  };
  // Stock [2, 3, 1] against a kit [1, 2, 1].
  const Case cases[] = {
      {Stage::Offer, ProductionStep::None, 0, {2, 3, 1}},
      {Stage::Scheduled, ProductionStep::None, 0, {2, 3, 1}},
      {Stage::Returned, ProductionStep::None, 0, {2, 3, 1}},
      {Stage::Missed, ProductionStep::None, 0, {2, 3, 1}},
      {Stage::Booked, ProductionStep::None, 0, {1, 1, 0}},
      {Stage::Packed, ProductionStep::None, 0, {1, 1, 0}},
      {Stage::Away, ProductionStep::Outbound, 0, {1, 1, 0}},
      // Pieces already inspected or unloaded are back on the shelf.
      {Stage::Inspection, ProductionStep::None, 2, {2, 2, 0}},
      {Stage::Away, ProductionStep::Unloading, 3, {2, 3, 0}},
      {Stage::Away, ProductionStep::Unloading, 0, {1, 1, 0}},
  };
  // InspectedCount is set in every case, but its effect is only tested with a non-zero value in
  // Inspection and in the Unloading step of Away, where it gives pieces back before the booking
  // itself is finished.
  for (const Case& c : cases) {
    Season s;
    Booking* j = AddJob(s, {1, 2, 1}, c.stage);
    j->Production = c.step;
    j->InspectedCount = c.inspected;
    EXPECT_EQ(FreeAll(s), c.free) << static_cast<int>(c.stage) << "/" << static_cast<int>(c.step);
  }
}

TEST(DepotFree, BrokenAndWorkshopPiecesAreNotFreeAndTheCountMayGoNegative) {
  Season s;
  s.Broken = {1, 0, 0};
  // Numbered from one, unlike the indexes of Stock and Broken: 2 stands for item 1. StaffCare
  // below uses the same numbering, so its 3 is item 2.
  s.HandItem = 2;           // the player holds an LED-spot at the tool board
  s.StaffCare = {3, 0, 0};  // the stagehand cleans the Podiumdeel
  AddJob(s, {2, 0, 0}, Stage::Away);
  // PA-speaker: 2 in stock, 1 broken, 2 away gives -1. LED-spot: 3 less the one in hand is 2.
  // Podiumdeel: 1 less the one being cleaned is 0. The negative count is kept, so an overdrawn
  // stock stays visible to the caller.
  EXPECT_EQ(FreeAll(s), (std::vector<std::int32_t>{-1, 2, 0}));
  // An index outside the three items gives 0 and does not read past the lists.
  EXPECT_EQ(s.Free(-1), 0);
  EXPECT_EQ(s.Free(3), 0);
}

TEST(DepotFree, HostileCountsClampInsteadOfOverflowing) {
  Season s;
  s.Stock = {INT_MIN, INT_MAX, 1};
  s.Broken = {INT_MAX, INT_MIN, 0};
  AddJob(s, {INT_MAX, 0, 0}, Stage::Booked);
  AddJob(s, {INT_MAX, 0, 1}, Stage::Packed);
  // INT_MIN less INT_MAX broken and twice INT_MAX booked lies far below the 32-bit range, so the
  // result stops at INT_MIN. Item 1 goes the other way: INT_MAX less INT_MIN stops at INT_MAX.
  EXPECT_EQ(s.Free(0), INT_MIN);
  EXPECT_EQ(s.Free(1), INT_MAX);
  EXPECT_EQ(s.Free(2), 0);
  s.Stock = {};  // a record without stock has nothing free
  // The missing stock entry counts as 0, while the packed booking still claims its one Podiumdeel:
  // 0 - 1 = -1.
  EXPECT_EQ(s.Free(2), -1);
}

// ---- Board -------------------------------------------------------------------

TEST(DepotBoard, ListsTodaysAndHoldingBookingsHeadlinersFirstRoadLast) {
  Season s;
  s.Day = 3;
  Booking* away = AddJob(s, {1, 0, 0}, Stage::Away);
  away->Created = 1;
  Booking* oldOffer = AddJob(s, {1, 0, 0}, Stage::Offer);
  oldOffer->Created = 2;  // yesterday's request: no longer listed
  Booking* later = AddJob(s, {1, 0, 0}, Stage::Offer);
  later->Created = 2;
  later->ServiceDay = 5;  // a work day still ahead
  Booking* today = AddJob(s, {1, 0, 0}, Stage::Offer);
  // Created today, yet a missed booking is left out: its stage rules it out whatever its day.
  Booking* missed = AddJob(s, {1, 0, 0}, Stage::Missed);
  Booking* headliner = AddJob(s, {1, 0, 0}, Stage::Offer);
  headliner->Headliner = true;
  Booking* inspection = AddJob(s, {1, 0, 0}, Stage::Inspection, true);
  // An older booking stays listed while it still holds pieces, as the one in inspection and the
  // one away do. The returned booking of the same day holds nothing and drops off.
  inspection->Created = 1;
  Booking* returned = AddJob(s, {1, 0, 0}, Stage::Returned);
  returned->Created = 1;
  (void)oldOffer;
  (void)missed;
  // Within a group the lower number comes first, so later (3) stands before today (4). The group
  // outweighs the number: headliner has 6 and leads, away has 1 and closes the list.
  EXPECT_EQ(s.Board(), (std::vector<Booking*>{headliner, later, today, inspection, away}));
}

// A screen refills one list every frame: whatever it held before, it comes
// back as the board, and bookings with the same number keep their order.
TEST(DepotBoard, RefilledListIsTheBoardAndKeepsItsStorage) {
  Season s;
  Booking* away = AddJob(s, {1, 0, 0}, Stage::Away);
  Booking* first = AddJob(s, {1, 0, 0}, Stage::Offer);
  Booking* twin = AddJob(s, {0, 1, 0}, Stage::Offer);
  // With equal numbers the comparison cannot separate the two, so the expected order, first and
  // then twin, needs a sort that keeps the order of Jobs.
  twin->Id = first->Id;  // a damaged season may repeat a number
  Booking* headliner = AddJob(s, {1, 0, 0}, Stage::Offer);
  headliner->Headliner = true;
  std::vector<Booking*> list(40, away);  // a longer, stale list from an earlier frame
  // Forty entries are more than the board needs, so refilling has no reason to allocate. If Board
  // built a new vector and moved it in, the address would differ and the check below would fail.
  const Booking* const* storage = list.data();
  s.Board(list);
  EXPECT_EQ(list, (std::vector<Booking*>{headliner, first, twin, away}));
  EXPECT_EQ(list, s.Board());
  EXPECT_EQ(list.data(), storage);
  // Destroys the bookings, so the pointers left in the list dangle. The refill has to drop them
  // without following them.
  s.Jobs.clear();
  s.Board(list);
  EXPECT_TRUE(list.empty());
}

// ---- Block -------------------------------------------------------------------

// A screen asks every frame: the reason lands in one string kept between
// frames, the same reason Block gives, and nothing of an earlier one stays.
TEST(DepotBlock, ReasonWrittenIntoAKeptStringIsTheSameReason) {
  Season s;
  s.Day = 4;
  Booking* offer = AddJob(s, {5, 0, 0}, Stage::Offer);
  Booking* away = AddJob(s, {1, 0, 0}, Stage::Away);
  away->Due = 6;
  Booking* booked = AddJob(s, {1, 0, 0}, Stage::Booked);
  // Longer than the reasons written over it, so its buffer is big enough for them and the address
  // must stay the same. Any leftover tail would also show up in the comparison with Block.
  std::string reason = "Een lange reden van een eerder frame, die hier niet mag blijven staan.";
  const char* storage = reason.data();
  // The null booking is part of the round because it too yields a reason, which has to go through
  // the same kept string.
  for (Booking* j : {offer, away, booked, static_cast<Booking*>(nullptr)}) {
    s.Block(j, reason);
    EXPECT_EQ(reason, s.Block(j));
    EXPECT_EQ(reason.data(), storage);
  }
  s.Block(offer, reason);
  EXPECT_EQ(reason, "Tekort: 5 × PA-speaker.");  // two in stock, both out
  s.Block(away, reason);
  EXPECT_EQ(reason, "Retour en betaling op dag 6.");
  s.Block(booked, reason);
  EXPECT_EQ(reason, "");
}

TEST(DepotBlock, RefusesAFinishedSeasonAndBookingsItDoesNotOwn) {
  Season s;
  Booking* j = AddJob(s, {1, 0, 0}, Stage::Offer);
  // A copy with the same number and contents. Block must still refuse it, so ownership is decided
  // by the address in Jobs and not by Id.
  Booking stranger = *j;
  EXPECT_EQ(s.Block(nullptr), "Kies een aanvraag.");
  EXPECT_EQ(s.Block(&stranger), "Kies een aanvraag.");
  EXPECT_EQ(s.Block(j), "");
  s.Finished = true;
  EXPECT_EQ(s.Block(j), "Het seizoen is afgelopen.");
  // The end of the season is tested before the booking, so even a null pointer gets this reason.
  EXPECT_EQ(s.Block(nullptr), "Het seizoen is afgelopen.");
}

TEST(DepotBlock, DeskOfferReasonsInOrder) {
  const std::vector<BlockCase> cases = {
      {"free", [](Season&, Booking&) {}, ""},
      {"soundcheck",
       [](Season& s, Booking& j) {
         j.DeadlineMinute = 240;
         // The deadline minute itself is already too late: 240.0 blocks, while 239.5 in a later
         // case still passes.
         s.WorkMinutes = 240.0f;
       },
       "De soundcheck is begonnen."},
      {"window closed",
       [](Season& s, Booking& j) {
         j.IsPickup = true;
         j.DeadlineMinute = 1;
         s.WorkMinutes = 1.0f;
       },
       "Het afhaalvenster is gesloten."},
      {"deadline not yet", [](Season& s, Booking& j) { j.DeadlineMinute = 240, s.WorkMinutes = 239.5f; }, ""},
      {"deadline on another day",
       [](Season& s, Booking& j) {
         j.DeadlineMinute = 240;
         // The deadline belongs to the work day. On day 1 a job for day 2 is not stopped, even
         // though the clock, at 300, is past 240.
         j.ServiceDay = 2;
         s.WorkMinutes = 300.0f;
       },
       ""},
      {"revise", [](Season&, Booking& j) { j.Reply = QuoteReply::Revise; },
       "De klant vraagt om een lagere prijs."},
      {"waiting", [](Season&, Booking& j) { j.Reply = QuoteReply::Waiting; }, "De klant bekijkt je offerte."},
      {"trips", [](Season& s, Booking&) { s.Trips = 1; }, "Alle ritten van vandaag zijn vertrokken."},
      {"trips do not stop pickups",
       [](Season& s, Booking& j) {
         s.Trips = 1;
         j.IsPickup = true;
         j.LeadMinutes = 30;
       },
       ""},
      {"crew", [](Season& s, Booking&) { s.Crew = 3; }, "De ploeg is vandaag volledig ingepland."},
      {"crew on a later work day", [](Season& s, Booking& j) { s.Crew = 3, j.ServiceDay = 2; }, ""},
      {"headliner 64",
       [](Season& s, Booking& j) {
         j.Headliner = true;
         s.Reputation = 64;
       },
       "Minimaal 65 reputatie nodig."},
      {"headliner 65",
       [](Season& s, Booking& j) {
         j.Headliner = true;
         s.Reputation = 65;
       },
       ""},
      {"short",
       [](Season&, Booking& j) {
         // Short of two items: 3 against 2 PA-speakers and 5 against 3 LED-spots. Only the first
         // in item order is named, with the missing number and not the wanted one.
         j.Kit = {3, 5, 1};
       },
       "Tekort: 1 × PA-speaker."},
      {"short LED only",
       [](Season&, Booking& j) {
         j.Kit = {0, 5, 1};
       },
       "Tekort: 2 × LED-spot."},
      {"short after broken",
       [](Season& s, Booking& j) {
         // The only Podiumdeel is broken, so free is 1 - 1 = 0 and the whole request of 1 is
         // missing.
         j.Kit = {0, 0, 1}, s.Broken = {0, 0, 1};
       },
       "Tekort: 1 × Podiumdeel."},
  };
  // The default kit fits the starting stock, so a case that leaves the kit alone cannot fail on a
  // shortage.
  ExpectReasons(cases, {1, 1, 0}, Stage::Offer);
}

TEST(DepotBlock, ASecondRequestFindsTheStockTaken) {
  Season s;
  AddJob(s, {2, 1, 0}, Stage::Booked);
  Booking* second = AddJob(s, {1, 0, 0}, Stage::Offer);
  EXPECT_EQ(s.Block(second), "Tekort: 1 × PA-speaker.");
}

TEST(DepotBlock, GarageOfferChecksTheVanAndTheRunningPackingList) {
  Season s;
  s.Career = true;
  s.SelectedVehicle = 0;  // own car: three cases
  // Four pieces, between the three of the first vehicle and the five of the second, and within the
  // stock, so only the choice of vehicle decides the outcome.
  Booking* j = AddJob(s, {2, 2, 0}, Stage::Offer);
  EXPECT_EQ(s.Block(j), "Te weinig laadruimte. Kies groter vervoer bij Bedrijf.");
  s.SelectedVehicle = 1;  // car with trailer: five cases
  EXPECT_EQ(s.Block(j), "");
  // An index outside the vehicle list, above or below, counts as no room at all and must not be
  // used to read the list.
  s.SelectedVehicle = 9;  // no such vehicle
  EXPECT_EQ(s.Block(j), "Te weinig laadruimte. Kies groter vervoer bij Bedrijf.");
  s.SelectedVehicle = -1;
  EXPECT_EQ(s.Block(j), "Te weinig laadruimte. Kies groter vervoer bij Bedrijf.");
  s.SelectedVehicle = 1;
  // Desk trips do not count in the garage.
  s.Trips = 5;
  EXPECT_EQ(s.Block(j), "");
  // A pickup being packed holds the crew today, not tomorrow (its Podiumdeel is not needed).
  Booking* packing = AddJob(s, {0, 0, 1}, Stage::Packed, true);
  EXPECT_EQ(s.Block(j), "Maak eerst je lopende paklijst af.");
  j->ServiceDay = 2;
  EXPECT_EQ(s.Block(j), "");
  // Back to a job for today, so it is the other booking leaving Packed that clears the reason, not
  // the work day.
  j->ServiceDay = 0;
  packing->Stage = Stage::Away;
  EXPECT_EQ(s.Block(j), "");
}

TEST(DepotBlock, PickupNeedsTimeBeforeTheCounterCloses) {
  for (bool career : {false, true}) {
    Season s;
    s.Career = career;
    Booking* j = AddJob(s, {1, 0, 0}, Stage::Offer, true);
    j->LeadMinutes = 30;
    // The clock is cut down to whole minutes before the sum, so 524.9 counts as 524. The sum has
    // to stay below 600; reaching it is already too late.
    s.WorkMinutes = 524.9f;  // 524 + 30 + 45 = 599
    EXPECT_EQ(s.Block(j), "") << career;
    s.WorkMinutes = 525.0f;  // 525 + 30 + 45 = 600
    EXPECT_EQ(s.Block(j), "Te weinig tijd voor een afhaalafspraak.") << career;
    // Added up in 32 bits, this lead time plus 45 would wrap to a negative number and look like
    // plenty of time.
    j->LeadMinutes = INT_MAX - 10;  // the end of the appointment never overflows
    s.WorkMinutes = 0.0f;
    EXPECT_EQ(s.Block(j), "Te weinig tijd voor een afhaalafspraak.") << career;
  }
}

TEST(DepotBlock, DeskPackedPickupIsHandedOverAtOnce) {
  Season s;
  Booking* j = AddJob(s, {1, 0, 0}, Stage::Packed, true);
  // Half an hour ahead of the clock, yet no reason is given. Waiting for that minute would hold
  // the booking forever in a mode whose clock stands still.
  j->PickupMinute = 30;  // the desk clock stays at 08:00
  EXPECT_EQ(s.Block(j), "");
}

TEST(DepotBlock, GaragePackedPickupWaitsForItsCustomer) {
  Season s;
  s.Career = true;
  Booking* j = AddJob(s, {1, 0, 0}, Stage::Packed, true);
  // Minutes count from 08:00, so 45 reads as 08:45. The customer is there from that exact minute
  // on; at 44.9 the booking still waits.
  j->PickupMinute = 45;
  s.WorkMinutes = 44.9f;
  EXPECT_EQ(s.Block(j), "Klant verwacht om 08:45.");
  s.WorkMinutes = 45.0f;
  EXPECT_EQ(s.Block(j), "");
}

TEST(DepotBlock, PackedProductionReasons) {
  // Travel of the test job: Transport 0, 10 km → 38.
  const std::vector<BlockCase> cases = {
      {"ready", [](Season&, Booking&) {}, ""},
      {"all vans out", [](Season& s, Booking&) { s.Trips = 1; }, "Alle bussen zijn vandaag onderweg."},
      {"no cash", [](Season& s, Booking&) { s.Cash = 37; }, "Onvoldoende saldo voor de rit."},
      {"cash enough", [](Season& s, Booking&) { s.Cash = 38; }, ""},
      {"fuel code", [](Season& s, Booking& j) { s.Cash = 0, j.FuelCode = 38; }, ""},
      {"before departure",
       [](Season& s, Booking& j) {
         s.Career = true;
         j.Production = ProductionStep::Loading;
         j.PlannedDay = 1;
         // 135 minutes after 08:00 is 10:15. One minute earlier the job waits; at exactly 135, in
         // the last case, it may leave.
         j.PlannedMinute = 135;
         s.WorkMinutes = 134.0f;
         s.Trips = 4;  // the garage does not count desk trips
       },
       "Vertrek gepland om 10:15."},
      {"departure planned another day",
       [](Season& s, Booking& j) {
         s.Career = true;
         j.Production = ProductionStep::Loading;
         // The planned minute only counts on its planned day. Today is day 1, so the departure
         // check is passed over and the empty cash box gives the reason.
         j.PlannedDay = 2;
         j.PlannedMinute = 135;
         s.Cash = 0;
       },
       "Onvoldoende saldo voor de rit."},
      {"departure time reached",
       [](Season& s, Booking& j) {
         s.Career = true;
         j.Production = ProductionStep::Loading;
         j.PlannedDay = 1;
         j.PlannedMinute = 135;
         s.WorkMinutes = 135.0f;
       },
       ""},
  };
  ExpectReasons(cases, {1, 0, 0}, Stage::Packed);
}

TEST(DepotBlock, LaterStagesExplainWhereTheJobIs) {
  Season s;
  // Sealing a packed order needs a crew hour, so a booked job is held up once all three are used
  // and released again at two.
  s.Crew = 3;
  Booking* booked = AddJob(s, {1, 0, 0}, Stage::Booked);
  EXPECT_EQ(s.Block(booked), "De ploeg is vandaag volledig ingepland.");
  s.Crew = 2;
  EXPECT_EQ(s.Block(booked), "");

  Booking* away = AddJob(s, {1, 0, 0}, Stage::Away);
  away->Due = 4;
  EXPECT_EQ(s.Block(away), "Retour en betaling op dag 4.");
  Booking* awayPickup = AddJob(s, {1, 0, 0}, Stage::Away, true);
  awayPickup->Due = 12;
  // Business pickups name the counter and a time as well as the day. The slot of 315 set below is
  // 5 hours and 15 minutes after 08:00, hence 13:15.
  awayPickup->IsBusiness = true;
  EXPECT_EQ(s.Block(awayPickup), "Retour aan de balie op dag 12 om 11:00.");
  awayPickup->ReturnSlot = 315;
  EXPECT_EQ(s.Block(awayPickup), "Retour aan de balie op dag 12 om 13:15.");

  // By now the bookings claim more PA-speakers than the two in stock. That does not change the
  // answers, since these stages report where the job is and not what is short.
  Booking* inspection = AddJob(s, {1, 0, 0}, Stage::Inspection, true);
  EXPECT_EQ(s.Block(inspection), "Materieel in controle bij de afhaalbalie.");
  Booking* scheduled = AddJob(s, {1, 0, 0}, Stage::Scheduled);
  scheduled->ServiceDay = 6;
  scheduled->PlannedMinute = 60;
  EXPECT_EQ(s.Block(scheduled), "Vertrek op dag 6 om 09:00.");
  // The value 42 is no known stage. It gets the same closing answer as a finished booking, so a
  // season with a bad stage value still shows a reason.
  for (Stage done : {Stage::Returned, Stage::Missed, static_cast<Stage>(42)}) {
    Booking* j = AddJob(s, {1, 0, 0}, done);
    EXPECT_EQ(s.Block(j), "Afgehandeld.");
  }
}

// ---- Pick --------------------------------------------------------------------

TEST(DepotPick, PacksAndUnpacksOnePieceWithinTheKit) {
  Season s;
  Booking* j = AddJob(s, {2, 1, 0}, Stage::Booked);
  EXPECT_TRUE(s.Pick(j, 0, 1));
  EXPECT_TRUE(s.Pick(j, 0, 1));
  // Loaded runs parallel to Kit, one count per item, and Pick moves one count by a single piece.
  EXPECT_EQ(j->Loaded, (std::vector<std::int32_t>{2, 0, 0}));
  EXPECT_TRUE(s.Pick(j, 0, -1));
  EXPECT_EQ(j->Loaded, (std::vector<std::int32_t>{1, 0, 0}));
  EXPECT_EQ(s.Crew, 0);  // packing costs no crew hour by itself
}

TEST(DepotPick, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(Season&, Booking&)> setup;
    std::int32_t item, delta;
    bool foreign = false;
  };
  const Case cases[] = {
      {"delta 2", [](Season&, Booking&) {}, 0, 2},
      {"delta 0", [](Season&, Booking&) {}, 0, 0},
      {"beyond the kit",
       [](Season&, Booking& j) {
         // The kit asks for two PA-speakers and both are loaded, so a third would go beyond it.
         j.Loaded = {2, 0, 0};
       },
       0, 1},
      {"item not in the kit", [](Season&, Booking&) {}, 2, 1},
      {"below zero", [](Season&, Booking&) {}, 1, -1},
      {"item -1", [](Season&, Booking&) {}, -1, 1},
      {"item 3", [](Season&, Booking&) {}, 3, 1},
      {"not booked", [](Season&, Booking& j) { j.Stage = Stage::Packed; }, 0, 1},
      {"finished", [](Season& s, Booking&) { s.Finished = true; }, 0, 1},
      {"short loaded list", [](Season&, Booking& j) { j.Loaded = {0}; }, 1, 1},
      {"loaded at the top",
       [](Season&, Booking& j) {
         // Adding one here would overflow, so the limit must be tested without first computing the
         // new count.
         j.Loaded = {INT_MAX, 0, 0};
       },
       0, 1},
      {"foreign booking", [](Season&, Booking&) {}, 0, 1, true},
  };
  for (const Case& c : cases) {
    Season s;
    Booking* j = AddJob(s, {2, 1, 0}, Stage::Booked);
    c.setup(s, *j);
    // Copied after the setup, so it matches the owned booking and differs only in not being in
    // Jobs. The season copy below is taken at the same point, so any difference afterwards comes
    // from Pick.
    Booking stranger = *j;
    const Season before(s);
    EXPECT_FALSE(s.Pick(c.foreign ? &stranger : j, c.item, c.delta)) << c.name;
    EXPECT_TRUE(Identical(before, s)) << c.name;
  }
  Season s;
  EXPECT_FALSE(s.Pick(nullptr, 0, 1));
}

// ---- Purchases -------------------------------------------------------------

TEST(DepotBuy, APieceIsBoughtAndAvailableAtOnce) {
  Season s;
  EXPECT_TRUE(s.Buy(1));
  EXPECT_EQ(s.Stock, (std::vector<std::int32_t>{2, 4, 1}));
  EXPECT_EQ(s.Cash, 1450 - 180);
  EXPECT_EQ(s.Expenses, 180);
  ASSERT_FALSE(s.Journal.empty());
  // The newest journal line is at the front, and D01 is the day of the season.
  EXPECT_EQ(s.Journal.front(), "D01   LED-spot ingekocht en direct beschikbaar.");
  EXPECT_EQ(s.Free(1), 4);
}

TEST(DepotBuy, RefusedWithoutCashOrForNoItem) {
  struct Case {
    const char* name;
    std::function<void(Season&)> setup;
    std::int32_t item;
  };
  const Case cases[] = {
      {"cash short", [](Season& s) { s.Cash = 309; }, 0},
      {"item -1", [](Season&) {}, -1},
      {"item 3", [](Season&) {}, 3},
      {"finished", [](Season& s) { s.Finished = true; }, 2},
      {"stock full",
       [](Season& s) {
         // A count at its maximum cannot take one more piece, so the purchase is refused before
         // any cash is taken.
         s.Stock = {INT_MAX, 0, 0};
       },
       0},
      {"no stock list", [](Season& s) { s.Stock = {}; }, 0},
  };
  for (const Case& c : cases) {
    Season s;
    c.setup(s);
    const Season before(s);
    EXPECT_FALSE(s.Buy(c.item)) << c.name;
    EXPECT_TRUE(Identical(before, s)) << c.name;
  }
  Season s;
  // Exactly the price of a PA-speaker: spending down to zero is allowed, while the 309 of the
  // first case is one short.
  s.Cash = 310;
  EXPECT_TRUE(s.Buy(0));
  EXPECT_EQ(s.Cash, 0);
}

TEST(DepotRepair, CostsACrewHourAndPlainCash) {
  Season s;
  s.Broken = {0, 0, 2};
  EXPECT_TRUE(s.Repair(2));
  // One call repairs one piece, so the second broken Podiumdeel stays broken.
  EXPECT_EQ(s.Broken, (std::vector<std::int32_t>{0, 0, 1}));
  EXPECT_EQ(s.Crew, 1);
  EXPECT_EQ(s.Cash, 1450 - 32);
  EXPECT_EQ(s.Expenses, 32);
  ASSERT_FALSE(s.Journal.empty());
  EXPECT_EQ(s.Journal.front(), "D01   Podiumdeel gerepareerd en terug in de voorraad.");
}

TEST(DepotRepair, RefusedWithoutABrokenPieceCrewHourOrCash) {
  struct Case {
    const char* name;
    std::function<void(Season&)> setup;
    std::int32_t item;
  };
  const Case cases[] = {
      {"crew used up", [](Season& s) { s.Crew = 3; }, 0},
      {"nothing broken",
       [](Season& s) {
         s.Broken = {0, 1, 1};
       },
       0},
      {"negative broken",
       [](Season& s) {
         s.Broken = {-1, 0, 0};
       },
       0},
      {"cash short", [](Season& s) { s.Cash = 41; }, 0},
      {"item 3", [](Season&) {}, 3},
      {"item -1", [](Season&) {}, -1},
      {"finished", [](Season& s) { s.Finished = true; }, 0},
      {"no broken list", [](Season& s) { s.Broken = {}; }, 0},
  };
  for (const Case& c : cases) {
    Season s;
    // Gives every item something to repair before the setup runs, so each case is refused for the
    // one thing it changes.
    s.Broken = {1, 1, 1};
    c.setup(s);
    const Season before(s);
    EXPECT_FALSE(s.Repair(c.item)) << c.name;
    EXPECT_TRUE(Identical(before, s)) << c.name;
  }
}

TEST(DepotUpgrade, VansUpToThreeAndCrewHoursUpToFive) {
  Season s;
  // Enough for all four purchases and more, so the refusals below come from the limits of three
  // vans and five crew hours and not from a lack of cash.
  s.Cash = 10000;
  EXPECT_TRUE(s.Upgrade(true));
  EXPECT_EQ(s.Journal.front(), "D01   Een extra bus staat klaar voor vertrek.");
  EXPECT_TRUE(s.Upgrade(true));
  EXPECT_EQ(s.Vans, 3);
  EXPECT_EQ(s.Cash, 10000 - 2 * 590);
  // Not const, because it is assigned again further down to compare against the state after the
  // crew upgrades.
  Season before(s);
  EXPECT_FALSE(s.Upgrade(true));
  EXPECT_TRUE(Identical(before, s));

  EXPECT_TRUE(s.Upgrade(false));
  EXPECT_EQ(s.Journal.front(), "D01   Een extra medewerker draait vanaf vandaag mee.");
  EXPECT_TRUE(s.Upgrade(false));
  EXPECT_EQ(s.CrewLimit, 5);
  EXPECT_EQ(s.Cash, 10000 - 2 * 590 - 2 * 420);
  EXPECT_EQ(s.Expenses, 2 * 590 + 2 * 420);
  before = s;
  EXPECT_FALSE(s.Upgrade(false));
  EXPECT_TRUE(Identical(before, s));
}

TEST(DepotUpgrade, RefusedWithoutCashOrOnceFinished) {
  Season s;
  s.Cash = 589;
  Season before(s);
  EXPECT_FALSE(s.Upgrade(true));
  EXPECT_TRUE(Identical(before, s));
  EXPECT_TRUE(s.Upgrade(false));  // 420 is within reach
  // Restores plenty of cash, so only the finished season can explain the two refusals.
  s.Cash = 10000;
  s.Finished = true;
  before = s;
  EXPECT_FALSE(s.Upgrade(true));
  EXPECT_FALSE(s.Upgrade(false));
  EXPECT_TRUE(Identical(before, s));
}

TEST(DepotUpgrade, GarageKeepsTheReserveWithTheNewDailyCost) {
  Season s;
  s.Career = true;
  s.Day = 5;
  // Reserve of one more day: 25 × 1 + 15 × 3 − 5 = 65, plus the new van's 25.
  s.Cash = 590 + 65 + 25 - 1;
  Season before(s);
  EXPECT_FALSE(s.Upgrade(true));
  EXPECT_TRUE(Identical(before, s));
  // Now 680. After paying 590 there is 90 left, exactly the daily reserve with two vans: 25 × 2 +
  // 15 × 3 − 5. The earlier 679 would have left one too few.
  s.Cash += 1;
  EXPECT_TRUE(s.Upgrade(true));
}

// ---- Work --------------------------------------------------------------------

TEST(DepotWork, GarageRefusesARequestWhosePriceWasTouched) {
  Season s;
  s.Career = true;
  s.SelectedVehicle = 2;
  Booking* j = AddJob(s, {1, 0, 0}, Stage::Offer);
  // Equal to the Fee that AddJob sets, so the two amounts agree and Work is still expected to
  // refuse without changing anything.
  j->ReferenceFee = 300;
  j->QuoteDay = 1;
  const Season before(s);
  EXPECT_FALSE(s.Work(j));
  EXPECT_TRUE(Identical(before, s));
}

TEST(DepotWork, RefusesNullForeignAndBlockedBookings) {
  Season s;
  Booking* j = AddJob(s, {3, 0, 0}, Stage::Offer);  // short of a PA-speaker
  Booking stranger = *j;
  // Fits the stock, unlike the owned booking, so a shortage cannot be what refuses the copy.
  stranger.Kit = {1, 0, 0};
  const Season before(s);
  EXPECT_FALSE(s.Work(nullptr));
  EXPECT_FALSE(s.Work(&stranger));
  EXPECT_FALSE(s.Work(j));
  EXPECT_TRUE(Identical(before, s));
}

TEST(DepotWork, DeskDeliveryFromRequestToTheRoad) {
  Season s;
  Booking* j = AddJob(s, {1, 1, 0}, Stage::Offer);
  j->Title = "Tuinbruiloft";
  j->Place = "Delft";
  j->Nights = 2;
  // Work is called once per stage, and what it does depends on the stage it finds: Offer to
  // Booked, Booked to Packed, Packed to Away. ASSERT stops the test here because the later steps
  // make no sense if one fails.
  ASSERT_TRUE(s.Work(j));
  EXPECT_EQ(j->Stage, Stage::Booked);
  EXPECT_EQ(s.Journal.front(), "D01   Tuinbruiloft geboekt. Materiaal gereserveerd.");

  // Not yet packed: the seal waits for every case.
  EXPECT_TRUE(s.Pick(j, 0, 1));
  Season before(s);
  EXPECT_FALSE(s.Work(j));
  EXPECT_TRUE(Identical(before, s));
  EXPECT_TRUE(s.Pick(j, 1, 1));
  ASSERT_TRUE(s.Work(j));
  EXPECT_EQ(j->Stage, Stage::Packed);
  // Reserving, picking two pieces and sealing have cost one crew hour together.
  EXPECT_EQ(s.Crew, 1);
  EXPECT_EQ(s.Journal.front(), "D01   De flightcases voor Tuinbruiloft staan klaar.");

  ASSERT_TRUE(s.Work(j));
  EXPECT_EQ(j->Stage, Stage::Away);
  // Left on day 1 with two nights: 1 + 2 = 3.
  EXPECT_EQ(j->Due, 3);
  EXPECT_EQ(s.Trips, 1);
  EXPECT_EQ(s.Cash, 1450 - 38);
  EXPECT_EQ(s.Journal.front(), "D01   Bus vertrokken naar Delft. Retour op dag 3.");
  EXPECT_EQ(s.Block(j), "Retour en betaling op dag 3.");

  // One van: a second delivery waits for tomorrow.
  Booking* second = AddJob(s, {0, 1, 0}, Stage::Offer);
  // Three LED-spots with one on the road leave enough for this request, so the used-up van is the
  // only obstacle.
  EXPECT_EQ(s.Block(second), "Alle ritten van vandaag zijn vertrokken.");
}

// The desk never runs its clock, so a pickup customer is served as soon as the
// order is packed, and the kit comes back at the close of its return day.
TEST(DepotWork, DeskSeasonPickupIsHandedOverAndComesBack) {
  Season s = Season::New(20240611);
  ASSERT_FALSE(s.Career);
  Booking* j = nullptr;
  // There is no break, so the last open private pickup in the list is used. Business pickups are
  // skipped because the cash check below expects the rent at the handover.
  for (const auto& job : s.Jobs)
    if (job->IsPickup && !job->IsBusiness && job->Stage == Stage::Offer) j = job.get();
  ASSERT_NE(j, nullptr);
  const std::int32_t reputation = s.Reputation;
  // Read before the first Work call, to compare with what is really received at the handover.
  const std::int32_t deposit = j->QuotedDeposit();

  ASSERT_EQ(s.Block(j), "");
  ASSERT_TRUE(s.Work(j));
  EXPECT_EQ(j->Stage, Stage::Booked);
  // The appointment is the current clock plus the lead time, and the clock is at 0.
  EXPECT_EQ(j->PickupMinute, j->LeadMinutes);
  // Loads the whole kit piece by piece, since Pick takes one at a time and Work will not seal an
  // incomplete order.
  for (std::int32_t item = 0; item < 3; ++item)
    for (std::int32_t n = 0; n < j->Kit[static_cast<std::size_t>(item)]; ++n) ASSERT_TRUE(s.Pick(j, item, 1));
  ASSERT_TRUE(s.Work(j));
  ASSERT_EQ(j->Stage, Stage::Packed);
  EXPECT_EQ(s.WorkMinutes, 0.0f);

  // Taken just before the handover, so the difference shows what that single step brings in.
  const std::int32_t cash = s.Cash;
  EXPECT_EQ(s.Block(j), "");
  ASSERT_TRUE(s.Work(j));
  EXPECT_EQ(j->Stage, Stage::Away);
  EXPECT_EQ(j->Due, 1 + j->Nights);
  EXPECT_EQ(j->DepositReceived, deposit);
  EXPECT_EQ(s.Cash, cash + j->Fee);  // a private customer pays the rent at once
  // The deposit is kept out of Cash, which rose by the Fee alone, and is tracked as money owed
  // back to the customer.
  EXPECT_EQ(s.HeldDeposits(), deposit);

  // The day close does not count it as missed, and it returns on its day.
  for (std::int32_t day = 0; day < 3 && j->Stage == Stage::Away; ++day) s.EndDay();
  EXPECT_EQ(j->Stage, Stage::Returned);
  // The return is handled by the close of day Due, which also moves the calendar on. With one
  // night Due is 2, and the second close leaves the season on day 3.
  EXPECT_LE(s.Day, j->Due + 1);
  EXPECT_EQ(j->DamageCount, 0);
  // An undamaged return settles the deposit in full, so nothing is held any more.
  EXPECT_EQ(s.HeldDeposits(), 0);
  EXPECT_GE(s.Reputation, reputation);
  bool closed = false;
  // Searches the whole journal, because closing days may add other lines in front of this one.
  for (const std::string& line : s.Journal)
    closed = closed || line.find("Retour van " + j->Client + " afgerond.") != std::string::npos;
  EXPECT_TRUE(closed);
  for (const std::string& line : s.Journal)
    EXPECT_EQ(line.find("Levering gemist"), std::string::npos) << line;
}

}  // namespace
}  // namespace lomberhal
