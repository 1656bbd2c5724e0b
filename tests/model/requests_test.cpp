// Where requests come from: a new season, the morning arrivals, the pickup
// board, specialty and follow-up requests, and the opening call of the garage.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "model/season.h"
#include "model/season_random.h"

namespace lomberhal {
namespace {

using Kit = std::vector<std::int32_t>;

// A booking put straight into the list, for the state a rule needs.
Booking* Put(Season& s, Kit kit, Stage stage, std::int32_t workDay, bool pickup = false) {
  // The booking is filled in while the local unique_ptr owns it and then moved into the season.
  // Fields not set here keep the defaults of Booking, so a test that depends on one has to set it
  // through the returned pointer.
  auto j = std::make_unique<Booking>();
  j->Id = s.NextId++;
  // Created follows the season's current day, so set s.Day before calling Put. The follow-up
  // fixture uses this: it puts the concert in on day 1 and only then moves to day 4.
  j->Created = s.Day;
  j->ServiceDay = workDay;
  j->Title = "Klus " + std::to_string(j->Id);
  j->Client = "Klant";
  j->Kit = std::move(kit);
  j->Stage = stage;
  j->IsPickup = pickup;
  j->Nights = 1;
  j->Fee = 200;
  s.Jobs.push_back(std::move(j));
  // After the move j is null, so the pointer is read back from the list. It points at the heap
  // object, not at the vector slot, and therefore stays valid when more jobs are added. It dangles
  // once the job is erased or Jobs is cleared.
  return s.Jobs.back().get();
}

bool HasTitle(const Season& s, const std::string& title) {
  for (const auto& j : s.Jobs)
    if (j->Title == title) return true;
  return false;
}

// Works out the catalogue price again from the booking's own drawn values, so a wrong price shows
// up whatever the generator drew. The first concert gives 1 × 120 + 12 × 2 + 2 × 87 + 1 × 45 + 0 ×
// 80 − 10 + 0 = 353. The kit must have at least three entries.
std::int32_t EventFee(const Booking& j) {
  return j.Nights * 120 + j.Distance * 2 + j.Kit[0] * 87 + j.Kit[1] * 45 + j.Kit[2] * 80 - 10 + j.RushPremium;
}

// The catalogue figures of one request, checked in one place.
struct Expected {
  const char *title, *place, *client;
  Kit kit;
  std::int32_t distance, fee;
};

// Uses EXPECT throughout, so one run reports all the fields that differ, with the title to tell
// which request it was. It also fixes the length at one night, which means it suits the fixed
// requests but not morning rows whose nights are drawn.
void ExpectRequest(const Booking& j, const Expected& e) {
  EXPECT_EQ(j.Title, e.title);
  EXPECT_EQ(j.Place, e.place) << e.title;
  EXPECT_EQ(j.Client, e.client) << e.title;
  EXPECT_EQ(j.Kit, e.kit) << e.title;
  EXPECT_EQ(j.Distance, e.distance) << e.title;
  EXPECT_EQ(j.Fee, e.fee) << e.title;
  EXPECT_EQ(j.Nights, 1) << e.title;
}

// ---- A new season ----------------------------------------------------------------

TEST(NewSeason, OpensOnDayOneWithTheQuayConcertAndTheBoard) {
  const Season s = Season::New(20240611);
  EXPECT_EQ(s.Day, 1);
  EXPECT_EQ(s.Cash, 1450);
  EXPECT_EQ(s.Reputation, 45);
  EXPECT_EQ(s.Stock, (Kit{2, 3, 1}));
  // ASSERT stops the test here if the size is wrong, because the next line indexes into the
  // journal.
  ASSERT_EQ(s.Journal.size(), 1u);
  EXPECT_EQ(s.Journal[0], "D01   De garage is open. Je eerste aanvragen liggen klaar.");

  // Three event requests 1, 2, 3 (rows 0, 1, 2), then the day's two pickups.
  ASSERT_EQ(s.Jobs.size(), 5u);
  const char* rows[] = {"Kadeconcert", "Licht op de Markt", "Tuinbruiloft"};
  for (std::int32_t i = 0; i < 5; ++i) {
    const Booking& j = *s.Jobs[static_cast<std::size_t>(i)];
    EXPECT_EQ(j.Id, i + 1);
    EXPECT_EQ(j.Created, 1);
    EXPECT_EQ(j.Stage, Stage::Offer);
    if (i < 3) {
      EXPECT_EQ(j.Title, rows[i]);
      EXPECT_FALSE(j.IsPickup);
      // Rows 1 and 2 have a drawn distance and length, so their fee is compared with the formula
      // instead of a constant.
      EXPECT_EQ(j.Fee, EventFee(j)) << j.Title;
      EXPECT_EQ(j.DeadlineMinute, 0);  // no rush jobs on the first morning
      EXPECT_EQ(j.ServiceDay, 0);      // outside the garage the requests get no service day
    }
  }
  // Five requests used ids 1 to 5, so the next one is 6. The opening call further down relies on
  // this number for Fenne's booking.
  EXPECT_EQ(s.NextId, 6);
  // The board remembers the day it was last filled. With this already at 1, another
  // EnsurePickupBoard on the same day adds nothing.
  EXPECT_EQ(s.CollectionBoardDay, 1);

  const Booking& concert = *s.Jobs[0];
  EXPECT_TRUE(concert.FirstConcert());
  EXPECT_EQ(concert.Kit, (Kit{2, 1, 0}));
  EXPECT_EQ(concert.Distance, 12);
  EXPECT_EQ(concert.Nights, 1);
  EXPECT_EQ(concert.Fee, 353);
  EXPECT_EQ(concert.Place, "Rotterdam");
  EXPECT_EQ(concert.Client, "Podium aan de Maas");
  EXPECT_EQ(s.Jobs[1]->Kit, (Kit{0, 3, 1}));
  EXPECT_EQ(s.Jobs[2]->Client, "Atelier Bloem");
}

TEST(NewSeason, TheFirstMorningDrawsDistanceThenNightsForRowsOneAndTwo) {
  const std::int32_t seed = -77;
  const Season s = Season::New(seed);
  // The morning generator is seeded with the season seed plus 719 per day, so day 1 uses -77 + 719
  // = 642. A second generator with that seed replays the same draws.
  SeasonRandom random(seed + 719);
  // Row 0 is skipped because the quay concert has a fixed distance and length. It takes no draws
  // either: the replay would be out of step from row 1 on if it did.
  for (std::size_t i = 1; i < 3; ++i) {
    // The two draws are kept in separate statements so that their order is certain. Swapping
    // distance and nights in Arrivals would keep both in range but change what an existing seed
    // produces, and this is where that shows.
    const std::int32_t distance = random.Next(8, 39);
    const std::int32_t nights = random.Next(1, 3);
    EXPECT_EQ(s.Jobs[i]->Distance, distance);
    EXPECT_EQ(s.Jobs[i]->Nights, nights);
  }
}

TEST(NewSeason, SameSeedGivesTheSameRequestsOnEveryDay) {
  Season a = Season::New(-123456789);
  Season b = Season::New(-123456789);
  EXPECT_TRUE(Identical(a, b));
  // The lists are not cleared between days, so a difference that arises on one morning stays
  // visible in all later comparisons. ASSERT stops at the first day that differs.
  for (std::int32_t day = 2; day <= 14; ++day) {
    a.Day = b.Day = day;
    a.Arrivals();
    b.Arrivals();
    ASSERT_TRUE(Identical(a, b)) << "day " << day;
  }
  Season c = Season::New(-123456788);
  c.Day = 2;
  c.Arrivals();
  Season d = Season::New(-123456789);
  d.Day = 2;
  d.Arrivals();
  // The seeds differ by one on purpose. Copying the seed over removes that built-in difference, so
  // Identical has to find its mismatch in what was drawn from it.
  c.Seed = d.Seed;
  EXPECT_FALSE(Identical(c, d));
}

TEST(NewSeason, TheArrivalSeedWrapsAroundAndTheLowestSeedDrawsLikeTheHighest) {
  // Seed + 719 is -2147483648 for the first season and 2147483647 for the
  // second; the generator treats both alike, so the requests are the same.
  Season a = Season::New(INT_MAX - 718);
  Season b = Season::New(INT_MAX - 719);
  // Levels the seed fields themselves, which still differ by one, so that the comparison is about
  // the requests.
  b.Seed = a.Seed;
  EXPECT_TRUE(Identical(a, b));
}

TEST(NewSeason, ChangingARequestKitLeavesTheCatalogueAlone) {
  Season a = Season::New(5);
  // If a request shared its kit with the catalogue row it came from, this write would leak into
  // the next season and the concert there would ask for 40 speakers.
  a.Jobs[0]->Kit[0] = 40;
  const Season b = Season::New(5);
  EXPECT_EQ(b.Jobs[0]->Kit, (Kit{2, 1, 0}));
}

// ---- Later mornings --------------------------------------------------------------

TEST(Arrivals, ALaterMorningDrawsRowsThreeApartWithARushJobSecond) {
  Season s;
  s.Seed = 42;
  s.Day = 5;
  s.Arrivals();
  // Day 5 with seed 42 gives 42 + 3595 = 3637. From here on the replay must draw in exactly the
  // order Arrivals does: the first row, then per request the distance, the nights and, for the
  // second one, the deadline.
  SeasonRandom random(42 + 5 * 719);
  const std::int32_t first = random.Next(8);
  const std::string titles[8] = {"Kadeconcert",      "Licht op de Markt", "Tuinbruiloft", "Clubnacht Noord",
                                 "Film in het Park", "De Makersbeurs",    "Zondagsjazz",  "Modeshow West"};
  ASSERT_GE(s.Jobs.size(), 3u);
  for (std::int32_t n = 0; n < 3; ++n) {
    const Booking& j = *s.Jobs[static_cast<std::size_t>(n)];
    // Steps of three modulo eight keep the three rows distinct. If first is 6, the rows are 6, 9
    // mod 8 = 1 and 12 mod 8 = 4: Zondagsjazz, Licht op de Markt and Film in het Park.
    EXPECT_EQ(j.Title, titles[(first + 3 * n) % 8]);
    EXPECT_EQ(j.Distance, random.Next(8, 39));
    EXPECT_EQ(j.Nights, random.Next(1, 3));
    if (n == 1) {
      // Minutes count from 08:00, so 240 is 12:00 and the deadline moves on from there in half
      // hours. EXPECT_EQ evaluates its arguments once, so this takes a single draw. The other two
      // requests must take none, or the third request would no longer match.
      EXPECT_EQ(j.DeadlineMinute, 240 + 30 * random.Next(0, 5));
      EXPECT_EQ(j.RushPremium, 100);  // (5 div 3) × 10 + 90
    } else {
      EXPECT_EQ(j.DeadlineMinute, 0);
      EXPECT_EQ(j.RushPremium, 0);
    }
    // For the second request the formula includes the rush premium of 100 checked above.
    EXPECT_EQ(j.Fee, EventFee(j));
  }
}

TEST(Arrivals, OnDayThirteenEveryProductionFitsInTheLastDay) {
  Season s;
  s.Career = true;
  s.Day = 13;
  // Distance, length and rows depend on the seed, so a range of seeds is tried instead of one
  // lucky draw.
  for (std::int32_t seed = 0; seed < 40; ++seed) {
    s.Jobs.clear();
    // Without this reset the board would count as filled for day 13 after the first seed, and
    // later rounds would have no pickups to check.
    s.CollectionBoardDay = 0;
    s.Seed = seed;
    s.Arrivals();
    for (const auto& j : s.Jobs) {
      // This covers pickups too: the business customer normally rents for two nights, but from day
      // 13 there is room for one.
      EXPECT_EQ(j->Nights, 1) << j->Title;
      if (!j->IsPickup) {
        EXPECT_EQ(j->ServiceDay, 14) << j->Title;  // min(15 − 1, 13 + c + 1)
      }
    }
  }
}

TEST(Arrivals, TheLastDayBringsNothing) {
  Season s;
  s.Career = true;
  s.Day = 14;
  // Both specialty bits are set and day 14 is even, so the specialty rule for garage mornings
  // would apply if the last day did not stop it. The undated offer below gives DateNewProductions
  // something it could have changed.
  s.SpecialtyStock = 3;
  Put(s, {1, 0, 0}, Stage::Offer, 0);
  // Jobs holds unique_ptr, so the copy has bookings of its own and later changes to s do not reach
  // it. Snapshot, call, compare is how this suite checks that a refused call has no side effects
  // at all.
  const Season before(s);
  s.Arrivals();
  s.EnsurePickupBoard();
  s.DateNewProductions();
  s.AddSpecialtyRequest(0);
  s.AddSpecialtyRequest(1);
  EXPECT_TRUE(Identical(before, s));
}

TEST(Arrivals, HavenLiveComesOnOddDaysFromSevenInTheGarageOnly) {
  struct Case {
    bool career;
    std::int32_t day;
    bool offered;
  };
  // The table walks round the edges of the rule: day 5 is odd but too early, day 6 is the last day
  // before the start, 8 and 12 are even, and 7 and 13 are refused outside the garage.
  const Case cases[] = {{true, 5, false},  {true, 6, false},  {true, 7, true},  {true, 8, false},
                        {true, 9, true},   {true, 11, true},  {true, 13, true}, {true, 12, false},
                        {false, 7, false}, {false, 13, false}};
  for (const Case& c : cases) {
    Season s;
    s.Career = c.career;
    s.Day = c.day;
    s.Arrivals();
    EXPECT_EQ(HasTitle(s, "Haven Live"), c.offered) << c.career << " day " << c.day;
  }
  Season s;
  s.Career = true;
  s.Day = 9;
  s.Arrivals();
  // The first three places belong to the ordinary morning requests, so the extra one comes fourth.
  const Booking& haven = *s.Jobs[3];
  // The fee is a catalogue figure and does not follow the event formula, which would give 120 + 64
  // + 522 + 270 + 240 − 10 = 1206 for this kit and distance.
  ExpectRequest(haven, {"Haven Live", "Dordrecht", "Stichting Haven Live", {6, 6, 3}, 32, 2950});
}

TEST(Arrivals, TheFestivalIsOfferedFromDayTenUntilOneIsTaken) {
  struct Case {
    std::int32_t day;
    Stage earlier;  // stage of a headliner already in the list
    bool offered;
  };
  // A festival that was missed or is still an open offer does not stand in the way of a new one.
  // Once the player has committed to it, from Booked through to Returned, no further festival is
  // offered.
  const Case cases[] = {
      {9, Stage::Missed, false},      {10, Stage::Missed, true},     {13, Stage::Offer, true},
      {11, Stage::Booked, false},     {11, Stage::Packed, false},    {11, Stage::Away, false},
      {11, Stage::Inspection, false}, {11, Stage::Scheduled, false}, {11, Stage::Returned, false},
  };
  for (const Case& c : cases) {
    Season s;
    s.Day = c.day;
    Booking* old = Put(s, {4, 4, 2}, c.earlier, 10);
    // The flag is what blocks, not the title. The old job gets a different title so that the count
    // below sees just the newly arrived festival.
    old->Headliner = true;
    old->Title = "Eerder festival";
    s.Arrivals();
    std::int32_t festivals = 0;
    for (const auto& j : s.Jobs) festivals += j->Title == "Festival Kade" ? 1 : 0;
    EXPECT_EQ(festivals, c.offered ? 1 : 0) << "day " << c.day << " stage " << static_cast<int>(c.earlier);
  }
  Season s;
  s.Day = 10;
  s.Arrivals();
  const Booking& f = *s.Jobs[3];
  ExpectRequest(f, {"Festival Kade", "Rotterdam", "Festivalbureau Kade", {4, 4, 2}, 26, 2200});
  EXPECT_TRUE(f.Headliner);
}

TEST(Arrivals, EvenGarageMorningsBringARequestForEachOwnedSpecialty) {
  for (const std::int32_t day : {6, 7}) {
    Season s;
    s.Career = true;
    s.Day = day;
    // One bit per specialty: bit 1 belongs to the request that AddSpecialtyRequest(1) makes, bit 0
    // to the stories at the wharf, which therefore must stay away on both days.
    s.SpecialtyStock = 0b10;  // the projector only
    s.Arrivals();
    EXPECT_FALSE(HasTitle(s, "Verhalen aan de Werf"));
    EXPECT_EQ(HasTitle(s, "Filmavond onder de sterren"), day == 6) << day;
  }
}

// ---- Service days of new productions ---------------------------------------------

TEST(DateNewProductions, SpreadsTodaysNewProductionsOverTheNextThreeDays) {
  Season s;
  s.Career = true;
  s.Day = 3;
  Booking* a = Put(s, {1, 0, 0}, Stage::Offer, 0);
  // The pickup sits between a and b on purpose. Jobs that are passed over do not use up a day: a
  // gets 4 and b still gets 5. The dated and booked jobs do the same between b and c.
  Booking* pickup = Put(s, {1, 0, 0}, Stage::Offer, 0, true);
  Booking* b = Put(s, {1, 0, 0}, Stage::Offer, 0);
  Booking* dated = Put(s, {1, 0, 0}, Stage::Offer, 9);
  Booking* booked = Put(s, {1, 0, 0}, Stage::Booked, 0);
  Booking* c = Put(s, {1, 0, 0}, Stage::Offer, 0);
  Booking* d = Put(s, {1, 0, 0}, Stage::Offer, 0);
  Booking* old = Put(s, {1, 0, 0}, Stage::Offer, 0);
  old->Created = 2;
  // Eleven nights starting on day 4 run through day 14, the last day of the season.
  d->Nights = 11;  // must end by day 14: at the latest day 15 − 11
  s.DateNewProductions();
  EXPECT_EQ(a->ServiceDay, 4);
  EXPECT_EQ(b->ServiceDay, 5);
  EXPECT_EQ(c->ServiceDay, 6);
  EXPECT_EQ(d->ServiceDay, 4);
  EXPECT_EQ(pickup->ServiceDay, 0);
  EXPECT_EQ(dated->ServiceDay, 9);
  EXPECT_EQ(booked->ServiceDay, 0);
  EXPECT_EQ(old->ServiceDay, 0);

  // Career is off in a default Season, and outside the garage requests stay without a service day.
  Season desk;
  Put(desk, {1, 0, 0}, Stage::Offer, 0);
  const Season before(desk);
  desk.DateNewProductions();
  EXPECT_TRUE(Identical(before, desk));
}

TEST(DateNewProductions, SurvivesExtremeNights) {
  Season s;
  s.Career = true;
  Booking* j = Put(s, {1, 0, 0}, Stage::Offer, 0);
  // 15 − INT_MIN is 2147483663, which does not fit in 32 bits. Wrapped, it would become a large
  // negative limit and win the minimum, where the right answer is simply tomorrow, day 2.
  j->Nights = INT_MIN;
  s.DateNewProductions();
  EXPECT_EQ(j->ServiceDay, 2);
  // The first booking now has a service day, so the second call leaves it alone and dates just
  // this one.
  Booking* k = Put(s, {1, 0, 0}, Stage::Offer, 0);
  k->Nights = INT_MAX;
  s.DateNewProductions();
  EXPECT_EQ(k->ServiceDay, 15 - INT_MAX);  // far below every day, but never a wrapped sum
}

// ---- The pickup board --------------------------------------------------------------

TEST(PickupBoard, CustomersAndVehiclesGoRoundInThreeDays) {
  struct Case {
    std::int32_t day;
    CollectionVehicle privateVehicle, businessVehicle;
    const char *privateTitle, *privateClient, *businessTitle, *businessClient;
    std::int32_t privateFee, businessFee;
  };
  using V = CollectionVehicle;
  // The business customer drives what the private one drove the day before, and day 4 repeats day
  // 1. For the same vehicle the business fee is 40 higher: 180 and 220 for the Auto, 245 and 285
  // for the Aanhanger, 360 and 400 for the Bestelbus.
  const Case cases[] = {
      {1, V::Auto, V::Bestelbus, "Tuinfeest", "Fenne Ravels", "Perspresentatie", "Studio Haven", 180, 400},
      {2, V::Aanhanger, V::Auto, "Familiedag", "Jorn Kalvers", "Live-avond", "Café De Lijn", 245, 220},
      {3, V::Bestelbus, V::Aanhanger, "Verjaardagsborrel", "Mette Holsbeek", "Bedrijfsfeest", "West Events",
       360, 285},
      {4, V::Auto, V::Bestelbus, "Tuinfeest", "Fenne Ravels", "Perspresentatie", "Studio Haven", 180, 400},
  };
  // Indexed by the numeric value of CollectionVehicle, so reordering that enum breaks this lookup.
  // The kit depends on the vehicle alone, not on who is asking.
  const Kit kits[3] = {{1, 1, 0}, {1, 1, 1}, {2, 2, 1}};
  for (const Case& c : cases) {
    Season s;
    s.Day = c.day;
    s.EnsurePickupBoard();
    ASSERT_EQ(s.Jobs.size(), 2u);
    // The private request is added before the business one, and the indexes here count on that
    // order.
    const Booking& p = *s.Jobs[0];
    const Booking& b = *s.Jobs[1];
    EXPECT_TRUE(p.IsPickup && !p.IsBusiness);
    EXPECT_TRUE(b.IsPickup && b.IsBusiness);
    EXPECT_EQ(p.Vehicle, c.privateVehicle) << c.day;
    EXPECT_EQ(b.Vehicle, c.businessVehicle) << c.day;
    EXPECT_EQ(p.Kit, kits[static_cast<int>(c.privateVehicle)]);
    EXPECT_EQ(b.Kit, kits[static_cast<int>(c.businessVehicle)]);
    EXPECT_EQ(p.Title, c.privateTitle);
    EXPECT_EQ(p.Client, c.privateClient);
    EXPECT_EQ(b.Title, c.businessTitle);
    EXPECT_EQ(b.Client, c.businessClient);
    EXPECT_EQ(p.Fee, c.privateFee);
    EXPECT_EQ(b.Fee, c.businessFee);
    EXPECT_EQ(p.LeadMinutes, 30);
    EXPECT_EQ(b.LeadMinutes, 45);
    EXPECT_EQ(p.Nights, 1);
    EXPECT_EQ(b.Nights, 2);
    EXPECT_EQ(p.Place, "Afhaalbalie");
    EXPECT_EQ(
        p.Brief,
        "Ik haal de spullen zelf op voor mijn feest. Wat kost de huur en hoeveel borg moet ik meenemen?");
    EXPECT_EQ(b.Brief,
              "We halen de set zelf op voor ons evenement. Kun je de huur op factuur zetten en de borg apart "
              "vermelden?");
  }
  Season last;
  last.Day = 13;
  last.EnsurePickupBoard();
  EXPECT_EQ(last.Jobs[1]->Nights, 1);  // min(2, 14 − 13)
}

TEST(PickupBoard, FillsOncePerDayEvenWhenItsRequestsWereRemoved) {
  Season s;
  s.Day = 4;
  s.EnsurePickupBoard();
  ASSERT_EQ(s.Jobs.size(), 2u);
  // The list is empty but the board day is still 4. The recorded day decides whether to fill, not
  // the presence of requests; otherwise turning customers away would bring new ones the same day.
  s.Jobs.clear();
  const Season before(s);
  s.EnsurePickupBoard();
  EXPECT_TRUE(Identical(before, s));
  s.Day = 5;
  s.EnsurePickupBoard();
  EXPECT_EQ(s.Jobs.size(), 2u);
}

TEST(PickupBoard, AddsOnlyTheMissingKindAndNothingOnceFinished) {
  Season s;
  s.Day = 2;
  // Put stamps the booking with today's date, and being booked already does not matter: the
  // business place on the board counts as taken.
  Put(s, {1, 0, 0}, Stage::Booked, 0, true)->IsBusiness = true;
  s.EnsurePickupBoard();
  ASSERT_EQ(s.Jobs.size(), 2u);
  EXPECT_FALSE(s.Jobs[1]->IsBusiness);
  // The day is recorded even though one request was added instead of two.
  EXPECT_EQ(s.CollectionBoardDay, 2);

  Season done;
  done.Finished = true;
  const Season before(done);
  done.EnsurePickupBoard();
  EXPECT_TRUE(Identical(before, done));
}

// ---- Specialty requests ----------------------------------------------------------

TEST(SpecialtyRequest, TakesTheFirstDayWithoutAProductionAndPostsTheMail) {
  Season s;
  s.Career = true;
  s.Day = 4;
  s.AddSpecialtyRequest(0);
  ASSERT_EQ(s.Jobs.size(), 1u);
  const Booking& j = *s.Jobs[0];
  ExpectRequest(j, {"Verhalen aan de Werf", "Werftheater", "Podium De Werf", {1, 1, 0}, 9, 355});
  // Stored as the index plus one, so index 0 becomes 1 and index 1 becomes 2.
  EXPECT_EQ(j.Specialty, 1);
  // The search starts tomorrow, and with an empty calendar day 5 is free at once.
  EXPECT_EQ(j.ServiceDay, 5);
  EXPECT_TRUE(j.ByMail());
  // New journal lines go to the front, so index 0 is the latest one.
  EXPECT_EQ(s.Journal.at(0), "D04   Podium De Werf vraagt een offerte voor Verhalen aan de Werf op dag 5.");

  // A two-day production on days 5 and 6 and a pickup on day 7 (pickups do not count).
  Season busy;
  busy.Career = true;
  busy.Day = 4;
  Put(busy, {1, 0, 0}, Stage::Scheduled, 5)->Nights = 2;
  Put(busy, {1, 0, 0}, Stage::Booked, 7, true);
  busy.AddSpecialtyRequest(1);
  const Booking& film = *busy.Jobs.back();
  ExpectRequest(film,
                {"Filmavond onder de sterren", "Parkbioscoop", "Filmclub Buitenbeeld", {2, 0, 0}, 18, 505});
  // Days 5 and 6 are occupied by the two nights of the production, so the search ends at 7 despite
  // the pickup there.
  EXPECT_EQ(film.ServiceDay, 7);
}

TEST(SpecialtyRequest, LateInTheSeasonItFallsOnTheLastDay) {
  struct Case {
    std::int32_t day;
    bool thirteenTaken;
    std::int32_t serviceDay;
  };
  // From day 13 only day 14 is left. From day 12 the request takes 13, or moves on to 14 when 13
  // is occupied.
  const Case cases[] = {{13, false, 14}, {12, false, 13}, {12, true, 14}};
  for (const Case& c : cases) {
    Season s;
    s.Career = true;
    s.Day = c.day;
    if (c.thirteenTaken) Put(s, {1, 0, 0}, Stage::Scheduled, 13);
    s.AddSpecialtyRequest(0);
    EXPECT_EQ(s.Jobs.back()->ServiceDay, c.serviceDay) << c.day << c.thirteenTaken;
  }
}

TEST(SpecialtyRequest, OneOpenRequestPerSpecialty) {
  // These are the stages in which a request is still open or under way. The second loop lists
  // those where the job has come back or was missed, and there a new request may follow.
  const Stage blocking[] = {Stage::Offer, Stage::Booked, Stage::Packed, Stage::Away, Stage::Scheduled};
  for (const Stage st : blocking) {
    Season s;
    s.Day = 3;
    // Specialty 2 is the stored form of index 1, so the call below asks for the same specialty.
    Put(s, {1, 0, 0}, st, 9)->Specialty = 2;
    const Season before(s);
    s.AddSpecialtyRequest(1);
    EXPECT_TRUE(Identical(before, s)) << static_cast<int>(st);
    s.AddSpecialtyRequest(0);  // the other specialty is free
    EXPECT_EQ(s.Jobs.size(), 2u);
  }
  for (const Stage st : {Stage::Returned, Stage::Missed, Stage::Inspection}) {
    Season s;
    s.Day = 3;
    Put(s, {1, 0, 0}, st, 2)->Specialty = 2;
    s.AddSpecialtyRequest(1);
    EXPECT_EQ(s.Jobs.size(), 2u) << static_cast<int>(st);
  }
  Season s;
  const Season before(s);
  // Indexes just outside the valid range of 0 and 1 are ignored without a trace.
  s.AddSpecialtyRequest(-1);
  s.AddSpecialtyRequest(2);
  EXPECT_TRUE(Identical(before, s));
}

// ---- The concert follow-up -----------------------------------------------------------

struct FollowupSeason : ::testing::Test {
  // Builds the one situation in which the follow-up is due: in the garage, with the first concert
  // returned and paid, and free days ahead. The tests then break one condition at a time.
  FollowupSeason() {
    s.Career = true;
    s.Day = 1;
    concert = Put(s, {2, 1, 0}, Stage::Returned, 0);
    concert->Title = "Kadeconcert";
    concert->Paid = true;
    s.Day = 4;
  }
  Season s;
  Booking* concert = nullptr;
};

TEST_F(FollowupSeason, IsOfferedOnceAfterTheFirstConcertIsPaid) {
  // Guards the fixture: if the hand-made concert were not recognised as the first concert, the
  // refusals in the next test would prove nothing.
  ASSERT_TRUE(concert->FirstConcert());
  s.OfferConcertFollowup();
  ASSERT_EQ(s.Jobs.size(), 2u);
  const Booking& j = *s.Jobs[1];
  EXPECT_TRUE(s.FollowupOffered);
  EXPECT_TRUE(j.ConcertEncore);
  EXPECT_EQ(j.ServiceDay, 5);
  ExpectRequest(j, {"Toespraak op de kade", "Rotterdam", "Podium aan de Maas", {1, 1, 0}, 12, 285});
  EXPECT_EQ(j.Brief,
            "Dank voor het Kadeconcert! We kregen complimenten over het geluid. Kun je onze spreker bij de "
            "volgende toespraak versterken en uitlichten? We ontvangen graag weer een offerte.");
  EXPECT_EQ(s.Journal.at(0), "D04   De podiummeester mailt je opnieuw voor een toespraak op de kade.");
  const Season before(s);
  // The concert still qualifies, so it is the FollowupOffered flag that stops a second mail.
  s.OfferConcertFollowup();
  EXPECT_TRUE(Identical(before, s));
}

TEST_F(FollowupSeason, NeedsTheGarageAPaidReturnedConcertAndAnOpenDay) {
  // Returns true when the call left the season exactly as it was. Each condition is restored after
  // its check, so every refusal has a single cause.
  const auto refused = [](Season& season) {
    const Season before(season);
    season.OfferConcertFollowup();
    return Identical(before, season);
  };
  concert->Paid = false;
  EXPECT_TRUE(refused(s));
  concert->Paid = true;
  concert->Stage = Stage::Away;
  EXPECT_TRUE(refused(s));
  concert->Stage = Stage::Returned;
  s.Career = false;
  EXPECT_TRUE(refused(s));
  s.Career = true;
  s.Finished = true;
  EXPECT_TRUE(refused(s));
  s.Finished = false;
  s.Day = 14;
  EXPECT_TRUE(refused(s));
  s.Day = 4;
  // Every day from 5 to 14 is taken: no follow-up yet, and it is tried again later.
  Booking* tour = Put(s, {1, 0, 0}, Stage::Scheduled, 5);
  tour->Nights = 10;
  EXPECT_TRUE(refused(s));
  // The flag must stay off when no day was free. Setting it too early would use up the one offer,
  // and the attempt below, with day 14 open, would never succeed.
  EXPECT_FALSE(s.FollowupOffered);
  tour->Nights = 9;  // day 14 frees up
  s.OfferConcertFollowup();
  EXPECT_TRUE(s.FollowupOffered);
  EXPECT_EQ(s.Jobs.back()->ServiceDay, 14);
}

// ---- The opening call ------------------------------------------------------------------

struct OpeningCall : ::testing::Test {
  // The season is created outside the garage and switched over afterwards, so it starts with five
  // jobs and the quay concert as an open offer. The draft pointer stays valid when the call
  // appends Fenne's booking.
  OpeningCall() : s(Season::New(99)) {
    s.Career = true;
    draft = s.Jobs[0].get();
  }
  Season s;
  Booking* draft = nullptr;
};

TEST_F(OpeningCall, InterruptsTheFirstQuoteWithFennesPickup) {
  Booking* fenne = s.StartOpeningCall(draft);
  ASSERT_NE(fenne, nullptr);
  EXPECT_EQ(fenne, s.Jobs.back().get());
  EXPECT_EQ(fenne->Id, 6);
  EXPECT_TRUE(fenne->IsPickup);
  // Fenne Ravels is also the private customer on the day 1 board, so her name does not identify
  // this booking. The flag does.
  EXPECT_TRUE(fenne->OpeningPickup);
  EXPECT_FALSE(fenne->IsBusiness);
  EXPECT_FALSE(fenne->ByMail());
  EXPECT_EQ(fenne->Client, "Fenne Ravels");
  EXPECT_EQ(fenne->Title, "Spoedje voor de buurtborrel");
  EXPECT_EQ(fenne->Place, "Afhaalbalie");
  EXPECT_EQ(
      fenne->Brief,
      "Onze buitenlamp is uitgevallen. Kan ik vandaag één LED-spot halen met de auto? Morgenochtend breng ik "
      "hem terug.");
  EXPECT_EQ(fenne->Kit, (Kit{0, 1, 0}));
  EXPECT_EQ(fenne->Vehicle, CollectionVehicle::Auto);
  EXPECT_EQ(fenne->LeadMinutes, 15);
  EXPECT_EQ(fenne->Fee, 55);
  EXPECT_EQ(fenne->Nights, 1);
  EXPECT_EQ(fenne->Created, 1);
  // The quote is remembered by id rather than by pointer.
  EXPECT_EQ(s.InterruptedQuote, draft->Id);
  EXPECT_TRUE(s.OpeningCallMade);
  EXPECT_TRUE(s.OpeningCallRinging);
  EXPECT_EQ(s.Journal.at(0), "D01   Fenne belt voor een LED-spot voor de buurtborrel.");
  EXPECT_EQ(s.StartOpeningCall(draft), nullptr);  // once per season
}

TEST_F(OpeningCall, RingsOnlyOnTheFirstGarageDayOverAnOpenProductionRequest) {
  // A copy with the same id and contents that is not in the list. It has to be refused, so the
  // call must check that the pointer belongs to the season, not just compare ids.
  Booking stranger = *draft;
  const std::function<void(Season&)> spoil[] = {
      [](Season& t) { t.Career = false; },
      [](Season& t) { t.Finished = true; },
      [](Season& t) { t.Day = 2; },
      [](Season& t) { t.OpeningCallMade = true; },
      [](Season& t) { t.Jobs[0]->IsPickup = true; },
      [](Season& t) { t.Jobs[0]->Stage = Stage::Booked; },
  };
  for (std::size_t i = 0; i < std::size(spoil); ++i) {
    Season t(s);
    spoil[i](t);
    const Season before(t);
    // The job is taken from t itself. A pointer from s would be a stranger to the copy and would
    // be refused for the wrong reason.
    EXPECT_EQ(t.StartOpeningCall(t.Jobs[0].get()), nullptr) << i;
    EXPECT_TRUE(Identical(before, t)) << i;
  }
  const Season before(s);
  EXPECT_EQ(s.StartOpeningCall(nullptr), nullptr);
  EXPECT_EQ(s.StartOpeningCall(&stranger), nullptr);
  EXPECT_TRUE(Identical(before, s));
}

TEST_F(OpeningCall, SayingYesBooksFenneAtTheFirstQuarterAfterHerDrive) {
  Booking* fenne = s.StartOpeningCall(draft);
  ASSERT_NE(fenne, nullptr);
  s.WorkMinutes = 20.5f;  // 08:20; Fenne is here 15 minutes later, so 08:45
  ASSERT_TRUE(s.AgreeOpeningPickup(fenne));
  EXPECT_EQ(fenne->Stage, Stage::Booked);
  EXPECT_EQ(fenne->QuoteDay, 1);
  EXPECT_EQ(fenne->Reply, QuoteReply::Accepted);
  // The agreed price is recorded as the reference too, so both fees are 55.
  EXPECT_EQ(fenne->ReferenceFee, 55);
  EXPECT_EQ(fenne->Fee, 55);
  EXPECT_EQ(fenne->PickupMinute, 45);
  EXPECT_EQ(fenne->PlannedMinute, 45);
  // The deadline is 45 + 180 = 225, or 11:45, three hours after the appointment.
  EXPECT_EQ(fenne->DeadlineMinute, 225);
  EXPECT_EQ(s.Journal.at(0), "D01   Op het bierviltje: Spoedje voor de buurtborrel op dag 1 om 08:45.");
  EXPECT_FALSE(s.AgreeOpeningPickup(fenne));  // no longer an offer
}

TEST_F(OpeningCall, ARefusedYesLeavesThePriceUnagreed) {
  Booking* fenne = s.StartOpeningCall(draft);
  ASSERT_NE(fenne, nullptr);
  // A refusal must both return false and leave the season untouched. The call runs before the
  // comparison, so Identical looks at the state after it.
  const auto refused = [](Season& t, Booking* j) {
    const Season before(t);
    const bool agreed = t.AgreeOpeningPickup(j);
    return !agreed && Identical(before, t);
  };
  Booking stranger = *fenne;
  EXPECT_TRUE(refused(s, nullptr));
  EXPECT_TRUE(refused(s, &stranger));
  EXPECT_TRUE(refused(s, draft));  // not the opening pickup
  s.ClockPaused = true;
  EXPECT_TRUE(refused(s, fenne));
  s.ClockPaused = false;
  s.WorkMinutes = 541.0f;  // 17:01: her visit would run past 17:45
  EXPECT_TRUE(refused(s, fenne));
  s.WorkMinutes = 530.0f;  // she could be here at 17:05, but the first quarter, 17:15, is past the last slot
  EXPECT_TRUE(refused(s, fenne));
  s.WorkMinutes = 0.0f;
  // A quote that is still waiting for an answer cannot be agreed by phone as well. The reply is
  // put back to None so that the next check fails for its own reason.
  fenne->Reply = QuoteReply::Waiting;
  EXPECT_TRUE(refused(s, fenne));
  fenne->Reply = QuoteReply::None;
  // Outside the garage every test before the appointment passes, and the
  // appointment itself refuses: the agreed price must not stay behind.
  s.Career = false;
  EXPECT_TRUE(refused(s, fenne));
  // Checked field by field as well, so that a failure names what was left behind.
  EXPECT_EQ(fenne->QuoteDay, 0);
  EXPECT_EQ(fenne->ReferenceFee, 0);
  EXPECT_EQ(fenne->Reply, QuoteReply::None);
}

// ---- Moving Fenne's return -------------------------------------------------------------

TEST(MoveFenne, TheReturnMovesToQuarterPastOneOnceBeforeItIsDue) {
  struct Case {
    Stage stage;
    std::int32_t day, due;
    float minutes;
    bool business, movable;
  };
  // On the due day the clock must still be before the return time: 60 (09:00) for a private
  // customer and 180 (11:00) for a business one, both exclusive. Any time on an earlier day will
  // do, and after the due day it is too late. Before collection Due is still 0 and is not held
  // against the booking.
  const Case cases[] = {
      {Stage::Booked, 1, 0, 300.0f, false, true},  {Stage::Packed, 1, 0, 300.0f, false, true},
      {Stage::Away, 1, 2, 500.0f, false, true},    {Stage::Away, 2, 2, 59.5f, false, true},
      {Stage::Away, 2, 2, 60.0f, false, false},    {Stage::Away, 2, 2, 179.0f, true, true},
      {Stage::Away, 2, 2, 180.0f, true, false},    {Stage::Away, 3, 2, 0.0f, false, false},
      {Stage::Offer, 1, 0, 0.0f, false, false},    {Stage::Inspection, 2, 2, 0.0f, false, false},
      {Stage::Returned, 2, 2, 0.0f, false, false},
  };
  for (const Case& c : cases) {
    Season s;
    s.Day = c.day;
    s.WorkMinutes = c.minutes;
    Booking* j = Put(s, {0, 1, 0}, c.stage, 0, true);
    j->OpeningPickup = true;
    j->IsBusiness = c.business;
    j->Due = c.due;
    EXPECT_EQ(s.CanMoveFenne(j), c.movable)
        << static_cast<int>(c.stage) << " day " << c.day << " " << c.minutes;
    const Season before(s);
    EXPECT_EQ(s.MoveFenne(j), c.movable);
    if (!c.movable) {
      EXPECT_TRUE(Identical(before, s));
      continue;
    }
    // 315 minutes after 08:00 is 13:15.
    EXPECT_EQ(j->ReturnSlot, 315);
    EXPECT_EQ(j->ReturnMinute(), 315);
    // Drops the six characters of day prefix, such as "D01" and three spaces, because the cases
    // run on different days.
    EXPECT_EQ(s.Journal.at(0).substr(6), "Fenne brengt haar LED-spot om 13:15 terug bij de balie.");
    EXPECT_FALSE(s.CanMoveFenne(j));  // once only
    EXPECT_FALSE(s.MoveFenne(j));
  }
}

TEST(MoveFenne, OnlyTheOpeningPickupOfThisSeasonWhileItRuns) {
  Season s;
  Booking* other = Put(s, {0, 1, 0}, Stage::Booked, 0, true);
  Booking* fenne = Put(s, {0, 1, 0}, Stage::Booked, 0, true);
  fenne->OpeningPickup = true;
  Booking copy = *fenne;
  EXPECT_FALSE(s.CanMoveFenne(other));
  EXPECT_FALSE(s.CanMoveFenne(nullptr));
  EXPECT_FALSE(s.MoveFenne(&copy));
  // Zero means that no other return time was agreed, and the refused copy must keep it.
  EXPECT_EQ(copy.ReturnSlot, 0);
  s.Finished = true;
  EXPECT_FALSE(s.CanMoveFenne(fenne));
}

// ---- Pickup offers ---------------------------------------------------------------------

TEST(HasPickupOffer, TrueWhileAPickupRequestCanBeTakenNow) {
  // A new season starts with both board pickups open, which is all this check needs.
  Season s = Season::New(3);
  EXPECT_TRUE(s.HasPickupOffer());
  // Late in the day nobody can still come by before closing time.
  s.WorkMinutes = 560.0f;
  EXPECT_FALSE(s.HasPickupOffer());
  // Back to the morning, so that the final answer depends on the stages alone. The three event
  // requests are still open offers and must not count as pickups.
  s.WorkMinutes = 0.0f;
  for (const auto& j : s.Jobs)
    if (j->IsPickup) j->Stage = Stage::Booked;
  EXPECT_FALSE(s.HasPickupOffer());
}

}  // namespace
}  // namespace lomberhal
