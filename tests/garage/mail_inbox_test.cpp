// The mail, calls and requests lists: which threads stay listed, their order,
// their pages, and the one-line texts of a booking in its rows and sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "garage/hud/garage_hud.h"
#include "garage/hud/apps/office_rules.h"
#include "office_builders.h"

namespace lomberhal::testing {
namespace {

std::vector<std::int32_t> Ids(const std::vector<Booking*>& list) {
  std::vector<std::int32_t> ids;
  for (const Booking* j : list) ids.push_back(j->Id);
  return ids;
}

// Returns the numbers in list order, so one comparison checks both which bookings are listed and
// how they are sorted. In these tests odd numbers turn up under Mail and even ones under Calls;
// pickup is passed only for Requests.
std::vector<std::int32_t> Listed(const Season& s, App app, bool pickup = false) {
  std::vector<Booking*> list;
  office::InboxList(s, app, pickup, list);
  return Ids(list);
}

// The office functions write into a string they are given. A fresh one for each call keeps the
// text of one check from running into the next.
template <class F>
std::string Text(F f) {
  std::string out;
  f(out);
  return out;
}

// ---- Which threads are listed ----------------------------------------------------------

TEST(InboxThreads, AMailOfTodayStaysListedEvenWhenItsWorkDayHasPassed) {
  Season s = OfficeSeason(4);
  Booking& mail = AddRequest(s, 1);
  mail.ServiceDay = 2;  // a stale date on a message of today
  EXPECT_EQ(Listed(s, App::Mail), std::vector<std::int32_t>{1});
  EXPECT_TRUE(Listed(s, App::Calls).empty());
}

TEST(InboxThreads, AMissedCallLeavesTheListTheDayAfterUnlessItIsBillable) {
  Season s = OfficeSeason(4);
  Booking& call = AddRequest(s, 2);
  // Today is day 4, so this call is yesterday's and its work day and stage decide whether it
  // stays.
  call.Created = 3;
  call.ServiceDay = 3;
  call.Stage = Stage::Missed;
  EXPECT_TRUE(Listed(s, App::Calls).empty());
  // A work day still ahead keeps it, unless it was missed.
  call.ServiceDay = 5;
  EXPECT_TRUE(Listed(s, App::Calls).empty());
  call.Stage = Stage::Offer;
  EXPECT_EQ(Listed(s, App::Calls), std::vector<std::int32_t>{2});
  // Past its day: listed while away or in inspection, or while billable.
  call.ServiceDay = 3;
  // The work day now lies behind today, so the stage alone makes the difference: an open offer or
  // a mere appointment drops out, while equipment still out, under inspection or returned keeps
  // the call in view.
  for (const auto& [stage, listed] : std::vector<std::pair<Stage, bool>>{
           {Stage::Offer, false}, {Stage::Away, true}, {Stage::Inspection, true}, {Stage::Returned, true},
           {Stage::Booked, false}, {Stage::Scheduled, false}}) {
    call.Stage = stage;
    EXPECT_EQ(!Listed(s, App::Calls).empty(), listed) << static_cast<int>(stage);
  }
}

// ---- Order ----------------------------------------------------------------------------------

TEST(InboxOrder, NewestFirstThenOpeningPickupsAndSpecialtiesThenByNumber) {
  Season s = OfficeSeason(3);
  AddRequest(s, 9).Created = 2;
  AddRequest(s, 7);
  AddRequest(s, 3);
  AddRequest(s, 5).Specialty = 1;
  AddRequest(s, 1).Created = 2;
  AddRequest(s, 11).Created = 2;
  s.Jobs.back()->Specialty = 2;
  // The bookings of day 3 (5, 3, 7) come before those of day 2 (11, 1, 9). Within each day the one
  // with a specialty leads, 5 and then 11, and the rest go up by number.
  EXPECT_EQ(Listed(s, App::Mail), (std::vector<std::int32_t>{5, 3, 7, 11, 1, 9}));
  // The opening pickup comes by phone and leads its day there.
  AddRequest(s, 4);
  AddRequest(s, 2).OpeningPickup = true;
  EXPECT_EQ(Listed(s, App::Calls), (std::vector<std::int32_t>{2, 4}));
}

TEST(InboxOrder, TheRequestsAppKeepsTheWorkBoardOrderSplitIntoDeliveriesAndPickups) {
  Season s = OfficeSeason(3);
  AddRequest(s, 6);
  AddRequest(s, 2, true);
  AddRequest(s, 4).Headliner = true;
  AddRequest(s, 3, true);
  AddRequest(s, 1).Stage = Stage::Away;
  s.Jobs.back()->Production = ProductionStep::Outbound;
  // The headliner 4 leads, and 1 comes last despite its low number because it is already out. The
  // flag selects one half of the board, so a booking appears under deliveries or pickups but not
  // under both.
  EXPECT_EQ(Listed(s, App::Requests, false), (std::vector<std::int32_t>{4, 6, 1}));
  EXPECT_EQ(Listed(s, App::Requests, true), (std::vector<std::int32_t>{2, 3}));
}

// ---- Pages ---------------------------------------------------------------------------------

TEST(InboxPages, ElevenMailsMakeThreePagesStandingAndLying) {
  Season s = OfficeSeason(3);
  // Steps of 2 keep the numbers odd, so all eleven bookings from 1 to 21 arrive by mail.
  for (int id = 1; id <= 21; id += 2) AddRequest(s, id);
  ASSERT_EQ(Listed(s, App::Mail).size(), 11u);
  struct Case {
    bool requests, wide;
    int rows, pages;
  };
  // Lying down costs one row, and Requests fits one row fewer than Mail. Page counts round up: 11
  // entries over 4 rows make 3 pages, over 3 rows they make 4.
  for (const Case c : {Case{false, false, 5, 3}, Case{false, true, 4, 3}, Case{true, false, 4, 3},
                       Case{true, true, 3, 4}}) {
    const int rows = office::RowsPerPage(c.requests, c.wide);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(office::PageCount(11, rows), c.pages);
  }
  // Pages count from 0, so the last of three is 2. With no pages at all the result is still 0, not
  // −1.
  EXPECT_EQ(office::ClampPage(7, 3), 2);
  EXPECT_EQ(office::ClampPage(-2, 3), 0);
  EXPECT_EQ(office::ClampPage(4, 0), 0);
}

// ---- Texts of a booking ---------------------------------------------------------------------

TEST(BookingTexts, StatusNamesEveryStage) {
  Season s = OfficeSeason(3);
  Booking& j = AddRequest(s, 8);
  // The lambda holds j by reference and reads its fields as last set. The checks build on one
  // another, so their order matters.
  auto status = [&] { return Text([&](std::string& o) { office::Status(j, o); }); };
  EXPECT_EQ(status(), "Aanvraag");
  j.QuoteDay = 3;
  j.Reply = QuoteReply::Waiting;
  EXPECT_EQ(status(), "Wacht op reactie");
  j.Reply = QuoteReply::Revise;
  EXPECT_EQ(status(), "Prijs herzien");
  j.Reply = QuoteReply::Accepted;
  EXPECT_EQ(status(), "Akkoord");
  const std::vector<std::pair<Stage, std::string>> rows{
      {Stage::Booked, "Ingeboekt"},     {Stage::Packed, "Klaargezet"},          {Stage::Away, "Verhuurd"},
      {Stage::Inspection, "Retourcontrole"}, {Stage::Scheduled, "Gepland \u00b7 dag 4"}, {Stage::Missed, "Vervallen"},
      {Stage::Returned, "Voldaan"}};
  // Reply still stands at Accepted throughout this loop, yet from Booked on the stage decides the
  // text.
  for (const auto& [stage, text] : rows) {
    j.Stage = stage;
    EXPECT_EQ(status(), text);
  }
  j.ReferenceFee = 400;  // on account: the invoice decides
  EXPECT_EQ(status(), "Te factureren");
  j.InvoiceSentDay = 3;
  EXPECT_EQ(status(), "Openstaande factuur");
  // Away alone reads "Verhuurd" in the table above. A running production step takes precedence
  // over that, even with the invoice fields still set.
  j.Stage = Stage::Away;
  j.Production = ProductionStep::Show;
  EXPECT_EQ(status(), "Productie loopt");
}

TEST(BookingTexts, KitJoinsTheArticlesItHolds) {
  Season s = OfficeSeason(3);
  Booking& j = AddRequest(s, 8);
  auto kit = [&] { return Text([&](std::string& o) { office::Kit(j, o); }); };
  // An article with a count of 0 is left out together with its separator, so an empty kit gives an
  // empty text.
  j.Kit = {2, 0, 1};
  EXPECT_EQ(kit(), "2 \u00d7 PA   \u00b7   1 \u00d7 POD");
  j.Kit = {0, 0, 0};
  EXPECT_EQ(kit(), "");
  j.Kit = {0, 3};  // a short stored kit reads the missing article as none
  EXPECT_EQ(kit(), "3 \u00d7 LED");
}

TEST(BookingTexts, ReplyTextFollowsTheQuoteConversation) {
  Season s = OfficeSeason(3);
  Booking& mail = AddRequest(s, 7);
  // Number 7 comes by mail and 8 by phone. Both are given the same quote state below, so only the
  // channel can account for the different wording.
  Booking& call = AddRequest(s, 8);
  auto reply = [](const Booking& j) { return Text([&](std::string& o) { office::ReplyText(j, o); }); };
  EXPECT_EQ(reply(mail), "Controleer de regels en bepaal je prijs.");
  mail.QuoteDay = call.QuoteDay = 3;
  mail.Reply = call.Reply = QuoteReply::Waiting;
  EXPECT_EQ(reply(mail), "Offerte verstuurd. De klant reageert in deze mailwisseling.");
  EXPECT_EQ(reply(call), "Prijs doorgegeven. De klant belt zo terug.");
  mail.Reply = QuoteReply::Revise;
  EXPECT_EQ(reply(mail), "De klant vraagt of het binnen " + Season::Money(mail.CustomerBudget()) + " kan.");
  mail.Reply = QuoteReply::Accepted;
  mail.Fee = 1250;
  // The accepted text quotes the agreed Fee, with a dot between the thousands, and no longer the
  // customer's budget.
  EXPECT_EQ(reply(mail), "Klant: akkoord met \u20ac 1.250. Laten we een tijd afspreken.");
}

// A damaged slot may hold any number where an enumeration belongs: the
// texts show the nearest named value and never read past a table.
TEST(BookingTexts, StoredValuesOutsideTheirEnumerationsReadAsTheNearestName) {
  EXPECT_EQ(office::VehicleName(CollectionVehicle::Bestelbus), "Bestelbus");
  // Values are held at both ends: 99 falls back to the last vehicle and −4 to the first. For
  // specialties 0 means none and gives an empty text, while 40 reads as 2.
  EXPECT_EQ(office::VehicleName(static_cast<CollectionVehicle>(99)), "Bestelbus");
  EXPECT_EQ(office::VehicleName(static_cast<CollectionVehicle>(-4)), "Auto");
  EXPECT_EQ(office::SpecialtyName(2), "Projector met scherm");
  EXPECT_EQ(office::SpecialtyName(40), "Projector met scherm");
  EXPECT_EQ(office::SpecialtyName(0), "");
  Season s = OfficeSeason(3);
  Booking& j = AddRequest(s, 8);
  j.Stage = static_cast<Stage>(42);
  // A stage above the range reads as Scheduled and one below it as Offer, which without a quote is
  // "Aanvraag". Adding a stage at the end of the enumeration would change the first of these.
  EXPECT_EQ(Text([&](std::string& o) { office::Status(j, o); }), "Gepland \u00b7 dag 4");
  j.Stage = static_cast<Stage>(-1);
  EXPECT_EQ(Text([&](std::string& o) { office::Status(j, o); }), "Aanvraag");
}

}  // namespace
}  // namespace lomberhal::testing
