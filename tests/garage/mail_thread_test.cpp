// The mail, calls and requests apps as drawn: the list's rows and pages, and
// a thread's details and its one next step in every stage of a booking.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "garage/hud/apps/office_rules.h"
#include "office_rig.h"

namespace lomberhal::testing {
namespace {

// ---- The list ----------------------------------------------------------------------------------

TEST(InboxList, RowsPerPageStandingAndLyingWithThePager) {
  Season s = OfficeSeason(3);
  // Odd ids from 1 to 21 give 11 requests, all by mail. Five rows a page split them 5 + 5 + 1, so
  // the standing list has three pages.
  for (int id = 1; id <= 21; id += 2) AddRequest(s, id);
  // The last request, id 21, stands alone on the third page, which is why the icon count below can
  // be exact.
  s.Jobs.back()->Client.clear();  // a mail without a sender shows a phone
  OfficeRig r(s);
  r.Draw(App::Mail);
  EXPECT_TRUE(r.Shows("POSTVAK IN"));
  EXPECT_TRUE(r.Shows("Klant 1"));
  EXPECT_TRUE(r.Shows("Klus 1  \u00b7  Aanvraag"));
  EXPECT_TRUE(r.Shows("K"));  // the avatar's letter
  EXPECT_TRUE(r.Shows("Klant 9"));
  EXPECT_FALSE(r.Shows("Klant 11"));  // five rows standing
  EXPECT_TRUE(r.Shows("1 / 3"));
  // The page index counts from 0 while the pager's text counts from 1, so index 2 reads "3 / 3".
  r.Hud().page = 2;
  r.Redraw();
  EXPECT_TRUE(r.Shows("3 / 3"));
  EXPECT_EQ(r.rig.drawing->Count(HudOp::IconOp), 1 + 1 + 2);  // the arrow, the phone, the pager's two glyphs
  r.Hud().page = 0;
  // Lying down, the first page holds four rows, ids 1, 3, 5 and 7; Klant 9 moves to the next page.
  r.Redraw(true);
  EXPECT_TRUE(r.Shows("Klant 7"));
  EXPECT_FALSE(r.Shows("Klant 9"));  // four rows lying
  // A row opens its thread.
  ASSERT_TRUE(r.Press("Klant 3"));
  // The row stores the booking's Id in opened, not its place in the list: the second row opens 3.
  EXPECT_EQ(r.Hud().opened, 3);
  r.Redraw();
  EXPECT_TRUE(r.Shows("VAN  /  Klant 3"));
  // A page beyond the end is the last page.
  r.Hud().opened = 0;
  // Past the end on purpose. Painting the list writes the corrected index back into page, so 9
  // becomes 2 for these 11 mails.
  r.Hud().page = 9;
  r.Redraw();
  EXPECT_EQ(r.Hud().page, 2);
}

// Each empty list has its own line of text. The pickup tab only changes the filter, so the phone
// must still be the open panel after the tap.
TEST(InboxList, EmptyAppsSayWhyAndTheRequestsAppHasItsTabs) {
  OfficeRig r(OfficeSeason(3));
  r.Draw(App::Mail);
  EXPECT_TRUE(r.Shows("Je postvak is leeg."));
  r.Draw(App::Calls);
  EXPECT_TRUE(r.Shows("BINNENGEKOMEN OPROEPEN"));
  EXPECT_TRUE(r.Shows("Er zijn nog geen oproepen."));
  r.Draw(App::Requests);
  EXPECT_TRUE(r.Shows("Vandaag staan hier geen opdrachten."));
  ASSERT_TRUE(r.Press("Afhalen"));
  EXPECT_TRUE(r.Hud().pickupRequests);
  EXPECT_EQ(r.shift->Panel, ShiftPanel::Phone);
}

// opened is shared by the office apps, so an id can outlive the list it came from. The paint that
// finds it missing resets it to 0 and already draws the list, here the empty calls list, in the
// same pass.
TEST(InboxList, AThreadThatLeftTheListClosesOnTheNextPaint) {
  Season s = OfficeSeason(3);
  AddRequest(s, 3);
  OfficeRig r(s);
  r.Draw(App::Mail, 3);
  EXPECT_TRUE(r.Shows("VAN  /  Klant 3"));
  r.Draw(App::Calls, 3);  // not a call: the calls list does not hold it
  EXPECT_EQ(r.Hud().opened, 0);
  EXPECT_TRUE(r.Shows("Er zijn nog geen oproepen."));
}

// ---- A thread per stage --------------------------------------------------------------------------

struct StageCase {
  const char* name;
  // Turns a fresh delivery request into the stage under test; it may change the season too, as the
  // licensed case does.
  std::function<void(Season&, Booking&)> make;
  std::string copy;    // the step's copy line ("" when it is the season's own text)
  std::string button;  // the foot button, "" for none
  // Compared only when button names a label.
  bool enabled;
};

// Every case starts from its own season on day 3 with a single request, id 5, so nothing carries
// over from one stage to the next.
TEST(RequestThread, EachStageShowsItsOneNextStep) {
  const std::vector<StageCase> cases{
      {"new delivery", [](Season&, Booking&) {}, "Vermeld in je offerte de huur, het vervoer en de uitvoering.",
       "Offerte opstellen", true},
      {"new private pickup", [](Season&, Booking& j) { j.IsPickup = true; },
       "De klant betaalt de huur en de borg bij het afhalen.", "Offerte opstellen", true},
      {"new business pickup", [](Season&, Booking& j) { j.IsPickup = j.IsBusiness = true; },
       "De klant wil de huur op factuur. De borg betaalt hij bij het afhalen.", "Offerte opstellen", true},
      {"waiting",
       [](Season&, Booking& j) {
         j.QuoteDay = 3;
         j.Reply = QuoteReply::Waiting;
       },
       "Offerte verstuurd. De klant reageert in deze mailwisseling.", "Offerte openen", true},
      {"accepted, licensed",
       [](Season& s, Booking& j) {
         // Owning the software is paired with a licence for today; both lead the accepted quote to
         // the planner. The paper case below sets neither and gets the beer coaster instead.
         s.SoftwareOwned = true;
         s.LicenseDay = s.Day;
         j.QuoteDay = 3;
         j.Reply = QuoteReply::Accepted;
       },
       "Klant: akkoord met \u20ac 400. Laten we een tijd afspreken.", "Afspraak plannen", true},
      {"accepted on paper",
       [](Season&, Booking& j) {
         j.QuoteDay = 3;
         j.Reply = QuoteReply::Accepted;
       },
       "", "Boek op bierviltje", true},
      {"booked",
       [](Season&, Booking& j) {
         j.Stage = Stage::Booked;
         j.PlannedDay = 3;
         // Planned minutes count from 08:00, so 60 is shown as 09:00.
         j.PlannedMinute = 60;
       },
       "Afspraak 09:00 \u00b7 Verzamel de cases op je paklijst.", "Naar de paklijst", true},
      {"packed", [](Season&, Booking& j) { j.Stage = Stage::Packed; }, "De cases staan klaar.", "Naar de paklijst",
       true},
      {"scheduled",
       [](Season&, Booking& j) {
         j.Stage = Stage::Scheduled;
         // 75 minutes after 08:00 is 09:15. The day in the copy matches the ServiceDay that
         // AddRequest set, 3 + 1 = 4.
         j.PlannedMinute = 75;
       },
       "Op dag 4 ligt de paklijst klaar. Vertrek om 09:15 naar Rotterdam.", "", false},
      {"returned",
       [](Season&, Booking& j) {
         j.Stage = Stage::Returned;
         j.ReferenceFee = 400;
       },
       "Te factureren \u00b7 betaaltermijn 2 speldagen", "Factuur openen", true},
      {"away on the road",
       [](Season&, Booking& j) {
         // A production on its way out leaves the player nothing to do in the thread, so no foot
         // button is expected.
         j.Stage = Stage::Away;
         j.Production = ProductionStep::Outbound;
       },
       "", "", false},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Season s = OfficeSeason(3);
    Booking& j = AddRequest(s, 5);
    // The booking must have its stage before the rig is built, because the rig takes the season
    // over in its constructor.
    c.make(s, j);
    OfficeRig r(s);
    r.Draw(App::Mail, 5);
    EXPECT_TRUE(r.Shows("VAN  /  Klant 5"));
    EXPECT_TRUE(r.Shows("Klus 5"));
    // Cases with an empty copy leave the step's text unchecked; their buttons are still checked.
    if (!c.copy.empty()) { EXPECT_TRUE(r.Shows(c.copy)); }
    // All six possible step labels are tried, and each one other than the case's own must be
    // absent. With an empty button that means all six.
    for (const char* other : {"Offerte opstellen", "Offerte openen", "Afspraak plannen", "Boek op bierviltje",
                              "Naar de paklijst", "Factuur openen"})
      if (other != c.button) { EXPECT_FALSE(r.Shows(other)) << other; }
    // Enabled is false for a label that was not drawn, so expecting true also proves that the
    // button is there.
    if (!c.button.empty()) { EXPECT_EQ(r.Enabled(c.button), c.enabled); }
    // Without a foot button only the list's rows could be tapped: none here.
    if (c.button.empty()) { EXPECT_TRUE(r.Hud().Targets().empty()); }
  }
}

TEST(RequestThread, TheDetailsCardNamesKitPlaceAndTerms) {
  Season s = OfficeSeason(3);
  Booking& show = AddRequest(s, 5);
  // The second kind of kit has a count of 0 and must be left out of the line, not shown as "0 ×".
  show.Kit = {2, 0, 1};
  Booking& pickup = AddRequest(s, 7, true);
  pickup.Vehicle = CollectionVehicle::Aanhanger;
  // Nights is worded by the type of job: a pickup counts "nachten", a production "speeldag".
  pickup.Nights = 2;
  OfficeRig r(s);
  r.Draw(App::Mail, 5);
  EXPECT_TRUE(r.Shows("2 \u00d7 PA   \u00b7   1 \u00d7 POD"));
  EXPECT_TRUE(r.Shows("Productie \u00b7 Rotterdam   /   1 speeldag"));
  EXPECT_TRUE(r.Shows("Soundcheck dag 4 \u00b7 13:00"));
  EXPECT_TRUE(r.Shows("Kunnen jullie geluid leveren?"));
  r.Draw(App::Mail, 7);
  EXPECT_TRUE(r.Shows("Afhaalbalie \u00b7 Aanhanger   /   2 nachten"));
  // The deposit is worked out from the rig's own booking, so this checks the wording of the line
  // and not a fixed amount.
  EXPECT_TRUE(r.Shows("Particulier \u00b7 borg " + Season::Money(r.Job(7).QuotedDeposit())));
}

// The even id puts this request under Calls. The same request is drawn twice, first with the clock
// stopped and then with it running, to show that only the block on booking changes the button.
TEST(RequestThread, TheOpeningPickupIsAgreedOnThePhoneOnceItCanBeBooked) {
  Season s = OfficeSeason(1);
  Booking& fenne = AddRequest(s, 2, true);
  fenne.OpeningPickup = true;
  fenne.Client = "Fenne";
  // AddRequest plans for tomorrow, day 2; this pickup is for today.
  fenne.ServiceDay = 1;
  {
    // A stopped clock blocks the booking: the reason shows and the button waits.
    Season paused(s);
    // Set on a copy, so that s keeps its running clock for the second half of the test.
    paused.ClockPaused = true;
    OfficeRig r(paused);
    r.Draw(App::Calls, 2);
    EXPECT_TRUE(r.Shows("Hervat de klok om te boeken."));
    EXPECT_FALSE(r.Enabled("Afhalen om " + Season::ClockText(r.State().FirstSlotForOffer(&r.Job(2)))));
  }
  OfficeRig r(s);
  r.Draw(App::Calls, 2);
  EXPECT_TRUE(r.Shows("BELLER  /  Fenne"));
  // An empty string means that nothing stands in the way of booking.
  ASSERT_EQ(r.Hud().BookingBlock(&r.Job(2)), "");
  EXPECT_TRUE(r.Shows("Telefonisch afgesproken: \u20ac 55 huur en \u20ac 30 borg. Fenne komt met de auto."));
  // The label carries the first free time, so it is built from the rig's state before the tap
  // changes that state.
  const std::string label = "Afhalen om " + Season::ClockText(r.State().FirstSlotForOffer(&r.Job(2)));
  ASSERT_TRUE(r.Enabled(label));
  const int saves = r.shift->SaveCount();
  ASSERT_TRUE(r.Press(label));
  // One tap records the agreement under today, day 1, without a separate quote step, and saves
  // exactly once.
  EXPECT_EQ(r.Job(2).QuoteDay, 1);
  EXPECT_EQ(r.shift->SaveCount(), saves + 1);
}

}  // namespace
}  // namespace lomberhal::testing
