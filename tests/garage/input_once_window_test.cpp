// Every input acts once, played in the real garage in an offscreen window: a
// double click on a button whose action puts another button in its place
// presses only the first; a fast second E at the counter, the dock or a
// shelf does not carry out the step the first one brought up; a stepper
// pressed twice quickly steps twice.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "engine/headless.h"
#include "engine/mover.h"
#include "garage/world/garage_binding.h"
#include "garage/world/garage_shift.h"
#include "garage/world/pickup_bay.h"
#include "garage_window.h"
#include "office_builders.h"
#include "pickup_rig.h"
#include "shift_rig.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {
namespace {

struct OnceWindow : StoredSeason {
  GarageWindow window;
  engine::Headless* run = window.run.get();
  GarageShift& g = *window.shift;

  explicit OnceWindow(const Season& season)
      // The wide canvas in a small window: the same layout, fewer pixels to draw.
      : StoredSeason(season), window(data.Path(), 640, 400, engine::kFakeUtcStart, BuildGarage) {
    run->PressKey(engine::Key::Return);
    run->Wait(0.4);
  }

  // Two clicks in quick succession (a frame apart) on the control, at a
  // point `along` its width; false when it does not show.
  bool DoubleClick(ControlId control, float along = 0.5f) {
    run->Frames(1);
    const GarageHud::Target* t = g.Hud()->FindControl(control);
    if (t == nullptr) return false;
    const glm::vec2 p = window.Pixel({t->rect.x + t->rect.w * along, t->rect.y + t->rect.h / 2});
    run->Click(p.x, p.y);
    run->Click(p.x, p.y);
    run->Frames(1);
    return true;
  }
  void StandAt(glm::vec3 at) {
    g.walker->Teleport(at);
    run->Wait(0.4);  // a player's moment to get there
  }
  // E twice, a frame apart.
  void DoubleE() {
    run->PressKey(engine::Key::E);
    run->PressKey(engine::Key::E);
    run->Frames(1);
  }
};

// ---- Buttons replaced in place ---------------------------------------------------------------

// A production brought home, to be invoiced on the phone's invoice sheet.
Season ToInvoice() {
  Season s = OfficeSeason(3);
  s.SoftwareOwned = true;
  s.LicenseDay = 3;
  Booking& j = AddRequest(s, 7, true);
  j.IsBusiness = true;
  j.Stage = Stage::Returned;
  j.ReferenceFee = 300;
  j.Fee = 300;
  j.Nights = 2;
  return s;
}
Season Quiet() { return OfficeSeason(3); }
Season Finished() {
  Season s = OfficeSeason(3);
  s.Finished = true;
  return s;
}

// A request to quote, and an accepted one to plan.
Season ToQuoteAndPlan() {
  Season s = OfficeSeason(3);
  s.SoftwareOwned = true;
  s.LicenseDay = 3;
  AddRequest(s, 5);
  Booking& planned = AddRequest(s, 9);
  planned.QuoteDay = 3;
  planned.Reply = QuoteReply::Accepted;
  planned.ReferenceFee = 400;
  return s;
}

// A speaker taken from its shelf for care.
Season SpeakerForCare() {
  Season s = OfficeSeason(3);
  s.HandItem = 1;
  return s;
}

// A pickup back and inspected, all in order: the deposit slip is next.
Season DepositDue() {
  Season s = OfficeSeason(3);
  s.WorkMinutes = 120.0f;
  auto job = ComingBack(s.NextId, 3, CollectionVehicle::Auto, {1, 0, 0});
  job->Stage = Stage::Inspection;
  job->DepositReceived = 150;
  job->ReturnSlot = 120;
  job->InspectedCount = 1;
  s.NextId = job->Id + 1;
  s.Jobs.push_back(std::move(job));
  return s;
}

// Short of cash at the tool board: the neighbour's cable work is on offer.
Season ShortOfCash() {
  Season s = OfficeSeason(3);
  s.WorkMinutes = 120.0f;
  s.Cash = -50;
  return s;
}

struct ReplacedCase {
  const char* name;
  Season (*season)();
  void (*open)(GarageShift&);        // the screen the button is on
  ControlId control;                 // the button
  ControlId replacement;             // what shows in its place after one click; none: nothing pressable
  bool (*once)(const GarageShift&);  // the state after exactly one press
};

const ReplacedCase kReplaced[] = {
    {"invoice drafted, not sent", ToInvoice,
     [](GarageShift& g) {
       g.Hud()->OpenPhone();
       g.Hud()->OpenDocument(App::Invoices, g.State.Find(7));
     },
     // "Conceptfactuur maken", then "Factuur versturen" on the same row
     Numbered(Control::Row, 272), Numbered(Control::Row, 272),
     [](const GarageShift& g) {
       return g.State.Find(7)->InvoiceDay != 0 && g.State.Find(7)->InvoiceSentDay == 0;
     }},
    {"speed set once", Quiet,
     [](GarageShift& g) {
       g.Hud()->OpenPhone();
       g.Hud()->Go(App::Settings);
     },
     Labelled("Spelsnelheid \u00b7 1\u00d7"), Labelled("Spelsnelheid \u00b7 3\u00d7"),
     [](const GarageShift& g) { return g.State.FastClock; }},
    {"clock paused once", Quiet,
     [](GarageShift& g) {
       g.Hud()->OpenPhone();
       g.Hud()->Go(App::Settings);
     },
     Labelled("Tijd pauzeren"), Labelled("Tijd hervatten"),
     [](const GarageShift& g) { return g.State.ClockPaused; }},
    {"guide marker hidden once", Quiet,
     [](GarageShift& g) {
       g.Hud()->OpenPhone();
       g.Hud()->Go(App::Settings);
     },
     Labelled("Markering \u00b7 aan"), Labelled("Markering \u00b7 uit"),
     [](const GarageShift& g) { return g.State.HideGuide; }},
    {"camera switched once", Quiet,
     [](GarageShift& g) {
       g.Hud()->OpenPhone();
       g.Hud()->Go(App::Settings);
     },
     Labelled("Terrein \u00b7 speler volgen"), Labelled("Terrein \u00b7 overzicht"),
     [](const GarageShift& g) { return g.OverviewMode; }},
    {"close-day panel opened, day not closed", Quiet, [](GarageShift& g) { g.Show(ShiftPanel::Season); },
     Labelled("Dag afsluiten"), Labelled("Bevestigen"),
     [](const GarageShift& g) { return g.Panel == ShiftPanel::CloseDay && g.State.Day == 3; }},
    {"restart asked, season kept", Finished, [](GarageShift& g) { g.Show(ShiftPanel::Result); },
     Labelled("Nieuw seizoen"), Labelled("Opnieuw beginnen"),
     [](const GarageShift& g) { return g.Panel == ShiftPanel::Restart && g.State.Finished; }},
    {"agenda job followed, not unfollowed", ToQuoteAndPlan, [](GarageShift& g) { g.Hud()->OpenAgenda(); },
     Labelled("Volg klus"), Labelled("Gevolgd"), [](const GarageShift& g) { return g.State.PinnedJob != 0; }},
    {"quote sent once", ToQuoteAndPlan,
     [](GarageShift& g) {
       g.Hud()->OpenPhone();
       g.Hud()->OpenDocument(App::Quotes, g.State.Find(5));
     },
     // the sheet then tells of the wait, with no button where this one was
     Named(Control::SendQuote), ControlId{},
     [](const GarageShift& g) { return g.State.Find(5)->QuoteDay == 3; }},
    {"thread's quote opened, not sent", ToQuoteAndPlan,
     [](GarageShift& g) {
       g.Hud()->OpenPhone();
       g.Hud()->Go(g.State.Find(5)->ByMail() ? App::Mail : App::Calls);
       g.Hud()->opened = 5;
       g.Hud()->requestView = RequestView::Brief;
     },
     // "Offerte opstellen"; the quote sheet's send button comes above, not in its place
     Numbered(Control::Row, 318), ControlId{},
     [](const GarageShift& g) {
       return g.Hud()->requestView == RequestView::Quote && g.State.Find(5)->QuoteDay == 0;
     }},
    {"rental menu's requests opened, none picked", ToQuoteAndPlan,
     [](GarageShift& g) {
       g.Hud()->OpenPhone();
       g.Hud()->Go(App::Rental);
     },
     Labelled("Opdrachten"), ControlId{},
     [](const GarageShift& g) { return g.Hud()->app == App::Requests && g.Hud()->opened == 0; }},
    {"van bought, the row now in use", Quiet,
     [](GarageShift& g) {
       g.Hud()->OpenPhone();
       g.Hud()->Go(App::Business);
       g.Hud()->teamPage = false;
       g.Hud()->page = 1;
     },
     // "Koop · € …", then "In gebruik", shown but not pressable
     Numbered(Control::Row, 258), ControlId{},
     [](const GarageShift& g) {
       return ((g.State.FleetMask >> 1) & 1) != 0 && g.State.SelectedVehicle == 1;
     }},
    {"agenda row's accepted quote opened, not planned", ToQuoteAndPlan,
     [](GarageShift& g) { g.Hud()->OpenAgenda(); }, Labelled("Open de afspraak"), ControlId{},
     [](const GarageShift& g) { return g.Panel == ShiftPanel::Phone && g.State.Find(9)->PlannedDay == 0; }},
    {"speaker's cleaning started once", SpeakerForCare, [](GarageShift& g) { g.Show(ShiftPanel::Repairs); },
     // the board then shows the work's progress
     Labelled("Schoonmaken \u00b7 10 min"), ControlId{},
     [](const GarageShift& g) { return g.State.HandTask == CareKind::Cleaning; }},
    {"deposit given back once", DepositDue, [](GarageShift& g) { g.Show(ShiftPanel::Inspection); },
     // the slip closes onto the street, nothing pressable under the pointer
     Labelled("Geef \u20ac 150 terug"), ControlId{},
     [](const GarageShift& g) {
       return g.Panel == ShiftPanel::Street &&
              g.Notice == "Bram Olthof krijgt \u20ac 150 borg terug. Verrekend \u20ac 0.";
     }},
    {"cable work taken once", ShortOfCash, [](GarageShift& g) { g.Show(ShiftPanel::Repairs); },
     // the board's foot then tells the day's care work
     Labelled("Test 2 haspels voor de buurman \u00b7 20 min \u00b7 +\u20ac 75"), ControlId{},
     [](const GarageShift& g) { return g.State.CableWorkDay == 3 && g.State.ServiceIncome == 75; }},
    {"thread's invoice opened, not drafted", ToInvoice,
     [](GarageShift& g) {
       g.Hud()->OpenPhone();
       g.Hud()->Go(g.State.Find(7)->ByMail() ? App::Mail : App::Calls);
       g.Hud()->opened = 7;
       g.Hud()->requestView = RequestView::Brief;
     },
     // "Factuur openen"; the sheet's "Conceptfactuur maken" comes above, not in its place
     Numbered(Control::Row, 318), ControlId{},
     [](const GarageShift& g) {
       return g.Hud()->requestView == RequestView::Invoice && g.State.Find(7)->InvoiceDay == 0;
     }},
};

// One row in a window of its own; a row that fails leaves the others to run.
void PlayReplaced(const ReplacedCase& c) {
  OnceWindow win(c.season());
  c.open(win.g);
  win.run->Frames(1);
  const GarageHud::Target* before = win.g.Hud()->FindControl(c.control);
  ASSERT_NE(before, nullptr);
  const glm::vec2 centre{before->rect.x + before->rect.w / 2, before->rect.y + before->rect.h / 2};
  ASSERT_TRUE(win.DoubleClick(c.control));
  EXPECT_TRUE(c.once(win.g));
  if (c.replacement == ControlId{}) {
    EXPECT_FALSE(win.g.Hud()->HasButton(centre)) << "nothing pressable took its place";
    return;
  }
  // The button that came in its place stands unpressed under the pointer.
  const GarageHud::Target* after = win.g.Hud()->FindControl(c.replacement);
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->rect.Contains(centre)) << "it came in the same place";
  // After the player's moment it answers as usual.
  win.run->Wait(0.4);
  EXPECT_TRUE(
      win.g.Hud()->Tap({after->rect.x + 5, after->rect.y + 5}, {after->rect.x + 5, after->rect.y + 5}));
}

TEST(InputOnceWindow, ADoubleClickOnAButtonReplacedInPlacePressesOnlyTheFirst) {
  for (const ReplacedCase& c : kReplaced) {
    SCOPED_TRACE(c.name);
    PlayReplaced(c);
  }
}

// Day 3 at 10:00: a pickup out since yesterday comes back at 09:30 with one
// speaker that tests sound.
Season ReturnDue() {
  Season s = OfficeSeason(3);
  s.WorkMinutes = 120.0f;
  Booking& j = AddRequest(s, 0, true);
  for (std::int32_t id = s.NextId;; ++id) {
    Booking probe;
    probe.Id = id;
    probe.Due = 3;
    probe.InspectedCount = 0;
    if (!s.HasDamage(&probe)) {
      j.Id = id;
      break;
    }
  }
  s.NextId = j.Id + 1;
  j.Kit = {1, 0, 0};
  j.Loaded = {1, 0, 0};
  j.Stage = Stage::Away;
  j.Created = 1;
  j.PlannedDay = 2;
  j.Due = 3;
  j.ReturnSlot = 90;
  j.DepositReceived = 100;
  j.Vehicle = CollectionVehicle::Auto;
  return s;
}

// The counter's test button fills the bottom row; once tested, the row holds
// "Vrijgeven" and "Naar gereedschapsbord" in its halves.
TEST(InputOnceWindow, ADoubleClickOnTheCountersTestTestsTheCaseWithoutSortingIt) {
  OnceWindow win(ReturnDue());
  GarageShift& g = win.g;
  PickupBay& bay = *g.pickup;
  for (int i = 0; i < 900 && !(bay.AtCounter && bay.Returning); ++i) win.run->Frames(1);
  ASSERT_TRUE(bay.AtCounter && bay.Returning);
  win.StandAt({-5.3f, 0.08f, 0.1f});  // behind the counter
  ASSERT_EQ(g.Prompt().value_or(""), "Retour aannemen");
  win.run->PressKey(engine::Key::E);
  ASSERT_EQ(g.Panel, ShiftPanel::Inspection);
  Booking& job = *g.ReturnAtCounter();
  win.run->Wait(0.4);
  // At a quarter of its width: where "Vrijgeven" comes.
  ASSERT_TRUE(win.DoubleClick(Labelled(GarageHud::tests[0]), 0.25f));
  EXPECT_TRUE(job.ConditionTested);
  EXPECT_EQ(job.InspectedCount, 0) << "the case is not sorted unseen";
  ASSERT_NE(g.Hud()->FindControl(Labelled("Vrijgeven")), nullptr);
}

// ---- Steppers ---------------------------------------------------------------------------------

TEST(InputOnceWindow, AStepperPressedTwiceQuicklyStepsTwice) {
  // The price: two steps up, as two single presses would give.
  Season expected = ToQuoteAndPlan();
  ASSERT_TRUE(expected.AdjustOffer(expected.Find(5), 5));
  ASSERT_TRUE(expected.AdjustOffer(expected.Find(5), 5));
  OnceWindow win(ToQuoteAndPlan());
  win.g.Hud()->OpenPhone();
  win.g.Hud()->OpenDocument(App::Quotes, win.g.State.Find(5));
  const std::int32_t before = win.g.State.Find(5)->ProposedPrice();
  ASSERT_TRUE(win.DoubleClick(Labelled("+5%")));
  EXPECT_NE(win.g.State.Find(5)->ProposedPrice(), before);
  EXPECT_EQ(win.g.State.Find(5)->ProposedPrice(), expected.Find(5)->ProposedPrice());

  // The departure: two quarter hours later.
  win.run->Wait(0.4);
  win.g.Hud()->OpenDocument(App::Planner, win.g.State.Find(9));
  win.run->Frames(1);
  const int offset = win.g.Hud()->slotOffset;
  ASSERT_TRUE(win.DoubleClick(Labelled("+15")));
  EXPECT_EQ(win.g.Hud()->slotOffset, offset + 30);
}

// ---- E at the work spots ------------------------------------------------------------------------

// Day 3 at 10:00: a production of one speaker, its case in the player's hands.
Season SpeakerInHands() {
  Season s = OfficeSeason(3);
  s.WorkMinutes = 120.0f;
  Booking& j = AddRequest(s, 11);
  j.Kit = {1, 0, 0};
  j.Loaded = {0, 0, 0};
  j.Stage = Stage::Booked;
  j.PlannedDay = 3;
  j.ServiceDay = 3;
  j.Due = 4;
  s.CarriedForBooking = 11;
  s.CarriedItemPlusOne = 1;
  s.CarriedPieces = 1;
  return s;
}

// Day 3 at 10:00: a packed pickup whose customer is due at 09:45.
Season PackedPickup() {
  Season s = OfficeSeason(3);
  s.WorkMinutes = 120.0f;
  Booking& j = AddRequest(s, 12, true);
  j.Kit = {1, 0, 0};
  j.Loaded = {1, 0, 0};
  j.Stage = Stage::Packed;
  j.PlannedDay = 3;
  j.Due = 4;
  j.PickupMinute = 105;
  j.ReturnSlot = 30;
  j.Vehicle = CollectionVehicle::Auto;
  return s;
}

TEST(InputOnceWindow, AFastSecondEAtTheDockTheCounterAndAShelfWaitsForTheNewPrompt) {
  {
    SCOPED_TRACE("dock: the last case loaded, not yet sealed");
    OnceWindow win(SpeakerInHands());
    ASSERT_EQ(win.g.Carry, 0);
    win.StandAt(win.g.stops[4]->WorldPosition());
    ASSERT_EQ(win.g.Near, WorkSpot::Dock);
    ASSERT_EQ(win.g.Prompt().value_or(""), "Case inladen");
    win.DoubleE();
    const Booking& job = *win.g.State.Find(11);
    EXPECT_EQ(job.Loaded[0], 1) << win.g.Notice;
    EXPECT_EQ(job.Stage, Stage::Booked) << "the second E waits: the dock now offers to seal";
    win.run->Wait(0.4);
    win.run->PressKey(engine::Key::E);
    EXPECT_EQ(job.Stage, Stage::Packed) << win.g.Notice;
  }
  {
    SCOPED_TRACE("counter: handed over, the request list not opened");
    OnceWindow win(PackedPickup());
    PickupBay& bay = *win.g.pickup;
    Booking* job = win.g.State.Find(12);
    for (int i = 0; i < 900 && !(bay.AtCounter && bay.Visitor == job); ++i) win.run->Frames(1);
    ASSERT_TRUE(bay.AtCounter && bay.Visitor == job);
    win.StandAt({-5.3f, 0.08f, 0.1f});  // behind the counter
    ASSERT_EQ(win.g.Near, WorkSpot::Pickup);
    ASSERT_EQ(win.g.Prompt().value_or(""), "Aan klant meegeven");
    win.DoubleE();
    EXPECT_EQ(job->Stage, Stage::Away) << win.g.Notice;
    EXPECT_EQ(win.g.Panel, ShiftPanel::Street)
        << "the second E waits: the counter now offers the request list";
  }
  {
    SCOPED_TRACE("shelf: a speaker taken for care, not put back at once");
    OnceWindow win(Quiet());
    win.StandAt(win.g.ShelfPoint(0)->WorldPosition());
    ASSERT_EQ(win.g.Near, WorkSpot::Speaker);
    ASSERT_EQ(win.g.Prompt().value_or(""), "PA-speaker meenemen");
    win.DoubleE();
    EXPECT_EQ(win.g.State.HandItem, 1) << win.g.Notice;
    // After the player's moment E answers the new offer: back on the shelf.
    win.run->Wait(0.4);
    win.run->PressKey(engine::Key::E);
    EXPECT_EQ(win.g.State.HandItem, 0) << win.g.Notice;
  }
}

}  // namespace
}  // namespace lomberhal::testing
