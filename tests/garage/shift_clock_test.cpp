// The season's clock as the garage drives it, on a season without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/camera.h"
#include "garage/world/pickup_bay.h"
#include "shift_rig.h"

namespace lomberhal::testing {
namespace {

// In play on a season of a later day, at 09:00.
struct PlayRig {
  ShiftRig rig;
  // Null until the constructor takes the address of the shift that rig.Start() returns; the tests
  // reach the season in play through it.
  GarageShift* shift = nullptr;
  explicit PlayRig(Season season = SeasonWithCash(2000)) {
    // Minute 0 of the work day is 08:00, so 60 is 09:00. The tests below place deadlines relative
    // to this, such as minute 61 for 09:01.
    season.WorkMinutes = 60.0f;
    // The slot has to be filled before Start, which loads the season from it. The shift then plays
    // its own copy, so later changes to the caller's season don't reach it.
    rig.StoreSlot(Slot, season);
    shift = &rig.Start();
    rig.EnterPlay();
    rig.Frame();  // the first frame of play leaves the clock alone
  }
  // A frame after `seconds` of real time.
  void FrameAfter(double seconds) {
    // Frame adds its own 1/45 s, so only the remainder is advanced here: for 1.0 that is 44/45 s,
    // and the frame sees one whole second. `seconds` must be at least 1/45, or the clock would be
    // turned back.
    rig.clock.Advance(seconds - 1.0 / 45.0);
    rig.Frame();
  }
};

TEST(Clock, TheFirstFrameOfPlayDoesNotAdvanceTheClock) {
  ShiftRig rig;
  GarageShift& shift = rig.Start();
  // If the title's waiting time leaked into the first frame, the minutes would no longer be
  // exactly 0 below; the later one-second frame then shows that the clock does start.
  rig.clock.Advance(30.0);  // a long look at the title screen
  rig.EnterPlay();
  rig.Frame();
  EXPECT_EQ(shift.State.WorkMinutes, 0.0f);
  rig.clock.Advance(1.0);
  rig.Frame();
  EXPECT_GT(shift.State.WorkMinutes, 0.0f);
}

// A long hitch is cut to one second of clock time. At 2.5 game minutes per second that gives 2.5,
// and 7.5 on the fast clock; uncut, five seconds would give 12.5 and 37.5.
TEST(Clock, AFiveSecondFrameCountsAsOneSecond) {
  for (const bool fast : {false, true}) {
    Season s = SeasonWithCash(2000);
    s.FastClock = fast;
    PlayRig play(s);
    const float before = play.shift->State.WorkMinutes;
    play.FrameAfter(5.0);
    EXPECT_NEAR(play.shift->State.WorkMinutes - before, fast ? 7.5f : 2.5f, 1e-3) << fast;
  }
}

TEST(Clock, AutosaveCountsOnlyRunningClockTime) {
  Season s = SeasonWithCash(2000);
  s.ClockPaused = true;
  PlayRig play(s);
  const int saves = play.shift->SaveCount();
  // Twenty seconds is longer than the autosave interval of twelve, so a timer that also ran while
  // paused would have saved by now.
  for (int i = 0; i < 20; ++i) play.FrameAfter(1.0);
  EXPECT_EQ(play.shift->SaveCount(), saves);
  EXPECT_EQ(play.shift->AutosaveTimer(), 0.0);

  play.shift->State.ClockPaused = false;
  // Eleven running seconds are just short of the interval. The twelfth frame reaches it, saves
  // once and puts the timer back to 0.
  for (int i = 0; i < 11; ++i) play.FrameAfter(1.0);
  EXPECT_EQ(play.shift->SaveCount(), saves);
  play.FrameAfter(1.0);
  EXPECT_EQ(play.shift->SaveCount(), saves + 1);
  EXPECT_EQ(play.shift->AutosaveTimer(), 0.0);
}

TEST(Clock, NoTimePassesOutOfFocusOrInTheBackground) {
  PlayRig play;
  const float before = play.shift->State.WorkMinutes;
  // Focus and pause are told to the shift directly. The four frames that follow each offer a
  // second of time, and the exact comparison at the end fails if even one of them reaches the
  // clock.
  play.shift->OnFocus(false);
  play.FrameAfter(1.0);
  play.FrameAfter(1.0);
  play.shift->OnFocus(true);
  play.FrameAfter(1.0);  // the frame after a focus change is skipped
  play.shift->OnPause(true);
  play.FrameAfter(1.0);
  EXPECT_EQ(play.shift->State.WorkMinutes, before);
}

TEST(Clock, TheClockWaitsWhileTheBeerMatIsOpenAndAfterTheSeasonEnds) {
  PlayRig play;
  GarageShift& shift = *play.shift;
  const float before = shift.State.WorkMinutes;
  shift.Show(ShiftPanel::Coaster);  // a decision in front of the player
  play.FrameAfter(1.0);
  EXPECT_EQ(shift.State.WorkMinutes, before);
  // Back on the street the same one-second frame does move the clock, which shows that the open
  // panel was what held it.
  shift.Show(ShiftPanel::Street);
  play.FrameAfter(1.0);
  EXPECT_GT(shift.State.WorkMinutes, before);
  shift.State.Finished = true;
  const float finished = shift.State.WorkMinutes;
  const int saves = shift.SaveCount();
  // Thirteen seconds is one more than the autosave interval, so an autosave still counting after
  // the end would show up in SaveCount.
  for (int i = 0; i < 13; ++i) play.FrameAfter(1.0);
  EXPECT_EQ(shift.State.WorkMinutes, finished);
  EXPECT_EQ(shift.SaveCount(), saves);  // no autosave either
}

TEST(Clock, SpacePausesTabSpeedsUpAndResumesEachSaved) {
  PlayRig play;
  GarageShift& shift = *play.shift;
  const int saves = shift.SaveCount();
  play.rig.PressKey(engine::Key::Space);
  EXPECT_TRUE(shift.State.ClockPaused);
  // Tab on a paused clock does two things at once: it lifts the pause and switches to the fast
  // speed. Each key press saves once, hence two saves in all.
  play.rig.PressKey(engine::Key::Tab);
  EXPECT_FALSE(shift.State.ClockPaused);
  EXPECT_TRUE(shift.State.FastClock);
  EXPECT_EQ(shift.SaveCount(), saves + 2);
  // Once the season is finished both toggles are refused: the flags keep their values and no save
  // is made.
  shift.State.Finished = true;
  shift.TogglePause();
  shift.ToggleSpeed();
  EXPECT_FALSE(shift.State.ClockPaused);
  EXPECT_TRUE(shift.State.FastClock);
  EXPECT_EQ(shift.SaveCount(), saves + 2);
}

TEST(Days, TheEndOfTheDayBringsTheMorningNoticeWithoutPaymentsWhenNoneCame) {
  Season s = SeasonWithCash(2000, 4);
  // With no job marked as paid on a day, the morning has no payment to report and the notice must
  // leave out its "Ontvangen" part.
  for (auto& job : s.Jobs) job->PaidDay = 0;
  PlayRig play(s);
  GarageShift& shift = *play.shift;
  // A one-second frame adds 2.5 minutes, so 599.5 becomes 602 and crosses the end of the day at
  // 600. The frame itself starts the next day, without a call to NextDay.
  shift.State.WorkMinutes = 599.5f;
  play.FrameAfter(1.0);
  EXPECT_EQ(shift.State.Day, 5);
  EXPECT_EQ(shift.Panel, ShiftPanel::Street);
  // rfind with position 0 only looks at the start of the string, so this is a prefix test; the
  // rest of the notice depends on the season's bookings.
  EXPECT_EQ(shift.Notice.rfind("Dag 5 · ", 0), 0u) << shift.Notice;
  EXPECT_EQ(shift.Notice.find(" Ontvangen "), std::string::npos) << shift.Notice;
  EXPECT_EQ(ReadSlot(play.rig.preferences, Slot)->Day, 5);
}

TEST(Days, ClosingTheLastDayWithReturnsOutKeepsDay14) {
  Season s = SeasonWithCash(2000, 14);
  ASSERT_FALSE(s.Jobs.empty());
  // One booking is made a pickup that is still with its customer and due on the last day. Day 14
  // can't be closed while such a return is out.
  Booking& out = *s.Jobs.front();
  out.IsPickup = true;
  out.Stage = Stage::Away;
  out.Due = 14;
  PlayRig play(s);
  GarageShift& shift = *play.shift;
  shift.Show(ShiftPanel::CloseDay);
  shift.State.WorkMinutes = 600.0f;
  // The refusal leaves the day and Finished alone, but it does close the panel, so that the player
  // is back on the street and can take the return in.
  shift.NextDay();
  EXPECT_EQ(shift.State.Day, 14);
  EXPECT_FALSE(shift.State.Finished);
  EXPECT_EQ(shift.Panel, ShiftPanel::Street);
  EXPECT_EQ(shift.Notice, "Neem de laatste retouren aan om het seizoen af te sluiten.");
}

TEST(Days, RestartingBeginsANewSeasonAndReplacesTheStoredOne) {
  PlayRig play(SeasonWithCash(9999, 9));
  GarageShift& shift = *play.shift;
  // A case in hand belongs to the old season. The restart has to empty the hands, and -1 means
  // nothing is carried.
  shift.Carry = 1;
  shift.Show(ShiftPanel::Restart);
  play.rig.clock.Advance(3.0);
  shift.Restart();
  EXPECT_EQ(shift.State.Day, 1);
  EXPECT_TRUE(shift.State.Career);
  EXPECT_EQ(shift.Carry, -1);
  EXPECT_EQ(shift.Panel, ShiftPanel::Street);
  EXPECT_EQ(ReadSlot(play.rig.preferences, Slot)->Day, 1);
  // The season that was replaced isn't thrown away: it moves to the second slot, recognisable here
  // by its cash of 9999.
  EXPECT_EQ(ReadSlot(play.rig.preferences, PreviousSlot)->Cash, 9999);
}

TEST(Days, AMissedSoundcheckIsToldWithItsReputation) {
  Season s = SeasonWithCash(2000);
  Booking* job = nullptr;
  // The loop doesn't stop at the first match, so the last booking that isn't a pickup is used. The
  // pointer stays null if there is none, which the assertion catches.
  for (auto& j : s.Jobs)
    if (!j->IsPickup) job = j.get();
  ASSERT_NE(job, nullptr);
  job->Stage = Stage::Booked;
  job->ServiceDay = s.Day;  // today's job
  // The clock stands at 60 and one second adds 2.5 minutes, so the frame ends at 62.5, past this
  // deadline.
  job->DeadlineMinute = 61;
  PlayRig play(s);
  GarageShift& shift = *play.shift;
  // The booking must be the shift's current order, because the case in hand is put away only along
  // with the order it was taken for.
  ASSERT_EQ(shift.Order()->Id, job->Id);
  shift.Carry = 0;
  shift.Pieces = 1;
  play.FrameAfter(1.0);
  // `job` still points into the local season, which the shift never touches. The booking in play
  // is a separate object, so it is looked up by its id.
  EXPECT_EQ(shift.State.Find(job->Id)->Stage, Stage::Missed);
  EXPECT_EQ(shift.Carry, -1);
  EXPECT_EQ(shift.Notice, "Soundcheck gemist · " + job->Title + " · \u22126 reputatie");
}

TEST(Days, ACustomerReplyIsToldAsMailOrCallback) {
  Season s = SeasonWithCash(2000);
  // A quote sent this morning, its answer due at 09:01.
  Booking& job = *s.Jobs.front();
  job.Stage = Stage::Offer;
  job.QuoteDay = s.Day;
  job.Reply = QuoteReply::Waiting;
  // At 09:00 the answer is one minute away; the next one-second frame runs the clock to 62.5 and
  // so passes it.
  job.ReplyMinute = 61;
  PlayRig play(s);
  GarageShift& shift = *play.shift;
  play.FrameAfter(1.0);
  const Booking* after = shift.State.Find(job.Id);
  ASSERT_NE(after, nullptr);
  ASSERT_EQ(after->Stage, Stage::Offer);
  // The test doesn't fix whether the customer agrees or by which channel the answer comes. Both
  // are read back from the booking after the frame, and the notice has to match them.
  const std::string expected = std::string(after->ByMail() ? "Mail · " : "Terugbelbericht · ") + after->Client +
                               (after->Approved() ? " gaat akkoord." : " vraagt een nieuwe prijs.");
  EXPECT_EQ(shift.Notice, expected);
}

// ---- The morning and the counter ------------------------------------------------------

TEST(Days, TheMorningNoticeNamesTheNextReturnAndWhatCameIn) {
  // One morning: what happens to the return, whether a payment falls due, and the full text the
  // notice must have.
  struct Case {
    const char* name;
    Stage returnStage;  // Offer: no return out
    bool paid;
    const char* expected;
  };
  const Case cases[] = {
      {"nothing", Stage::Offer, false, "Dag 5 · De garage is open."},
      {"a check waits", Stage::Inspection, false, "Dag 5 · Er staat een retourcontrole klaar."},
      {"a customer comes back", Stage::Away, false, "Dag 5 · Atelier Bloem brengt materieel terug om 09:00."},
      {"a payment came", Stage::Offer, true, "Dag 5 · De garage is open. Ontvangen € 1.200."},
      {"both", Stage::Away, true, "Dag 5 · Atelier Bloem brengt materieel terug om 09:00. Ontvangen € 1.200."},
  };
  for (const Case& c : cases) {
    Season s = SeasonWithCash(2000, 4);
    s.CollectionBoardDay = 5;  // no new pickups on the board tomorrow
    // Only the two bookings set up below may influence the notice. The season has to bring at
    // least two, since growing the list would add null pointers that the next lines dereference.
    s.Jobs.resize(2);
    Booking& back = *s.Jobs[0];
    back.IsPickup = true;
    back.IsBusiness = false;
    back.Client = "Atelier Bloem";
    // Offer serves in the table as the mark for "no return". It is turned into Returned here, a
    // booking that is over and gives the morning nothing to tell.
    back.Stage = c.returnStage == Stage::Offer ? Stage::Returned : c.returnStage;
    back.Due = 5;
    // Slot 60 is an hour after 08:00, which the notice prints as 09:00.
    back.ReturnSlot = 60;
    Booking& invoiced = *s.Jobs[1];
    invoiced.Stage = Stage::Returned;
    invoiced.Paid = false;
    // A paying case has a fee of 1200 that was invoiced on day 3 and falls due on day 5, the
    // morning being opened. In the other cases the zeros leave nothing to receive.
    invoiced.Fee = c.paid ? 1200 : 0;
    invoiced.FuelCode = 0;
    invoiced.InvoiceSentDay = c.paid ? 3 : 0;
    invoiced.PaymentDueDay = c.paid ? 5 : 0;
    PlayRig play(s);
    play.shift->Show(ShiftPanel::CloseDay);
    // NextDay is called with the clock still around 09:00; closing the day from its panel doesn't
    // need the clock to reach 600.
    play.shift->NextDay();
    EXPECT_EQ(play.shift->Notice, c.expected) << c.name;
    EXPECT_EQ(play.shift->Panel, ShiftPanel::Street) << c.name;
  }
}

// A counter with a customer's car parked at it.
PickupBay& CounterWithVisitor(ShiftRig& rig, GarageShift& shift, Booking* visitor) {
  // The bay is built by hand in the rig's scene and hooked to the shift only after Start, with the
  // customer already at the counter, so no arrival has to be played out first.
  engine::SceneObject* counter = rig.scene.Create("Balie");
  PickupBay* bay = counter->Add<PickupBay>();
  bay->vehicle = rig.scene.Create("Auto");
  bay->Visitor = visitor;
  bay->AtCounter = true;
  shift.pickup = bay;
  return *bay;
}

TEST(Days, AMissedPickupIsToldAndItsCustomerDrivesOff) {
  Season s = SeasonWithCash(2000);
  Booking& job = *s.Jobs.front();
  job.IsPickup = true;
  job.Stage = Stage::Packed;
  job.ServiceDay = s.Day;
  job.DeadlineMinute = 61;
  PlayRig play(s);
  GarageShift& shift = *play.shift;
  // The visitor has to be the booking the shift itself plays, since the bay compares with that
  // object and not with the local `job`. Order() supplies it.
  Booking* order = shift.Order();
  ASSERT_EQ(order->Id, job.Id);
  PickupBay& bay = CounterWithVisitor(play.rig, shift, order);
  play.FrameAfter(1.0);
  EXPECT_EQ(order->Stage, Stage::Missed);
  EXPECT_TRUE(bay.Leaving());
  EXPECT_EQ(shift.Notice, "Afhaalafspraak gemist · " + job.Title + " · \u22126 reputatie");
}

TEST(Days, AMorningAndANewSeasonEmptyTheCounter) {
  PlayRig play;
  GarageShift& shift = *play.shift;
  PickupBay& bay = CounterWithVisitor(play.rig, shift, shift.State.Jobs.front().get());
  shift.NextDay();
  EXPECT_EQ(bay.Visitor, nullptr);
  EXPECT_FALSE(bay.AtCounter);
  // NextDay has just emptied the counter, so a customer is put back before the restart is tried.
  // The pointer is fetched again because a new day may change the list of bookings.
  bay.Visitor = shift.State.Jobs.front().get();
  shift.Restart();
  EXPECT_EQ(bay.Visitor, nullptr);
}

TEST(Clock, AUnitBackFromCareIsToldAndSaved) {
  Season s = SeasonWithCash(2000);
  s.HandItem = 2;
  s.HandTask = CareKind::Cleaning;
  // One minute short of done, so that a single one-second frame finishes the care.
  s.HandMinutes = static_cast<float>(Season::CareDuration(CareKind::Cleaning)) - 1.0f;
  PlayRig play(s);
  const int saves = play.shift->SaveCount();
  play.FrameAfter(1.0);  // 2.5 game minutes: the cleaning is done
  EXPECT_EQ(play.shift->State.HandItem, 0);
  EXPECT_EQ(play.shift->Notice, "LED-spot klaar en terug in de voorraad.");
  EXPECT_EQ(play.shift->SaveCount(), saves + 1);
  // The stored season already has the empty hand, so the save comes after the piece is put back
  // and not before.
  EXPECT_EQ(ReadSlot(play.rig.preferences, Slot)->HandItem, 0);
}

// A hand item that names no catalogue piece (a damaged season) with a care
// task running: the clock lets go of it without looking the piece up and
// tells nothing is done.
TEST(Clock, AHandItemOutsideTheCatalogueUnderCareIsNeverToldDone) {
  // The catalogue runs from 1 to 3. The values lie just above it, far above it and below zero; the
  // smallest int is included because negating it or subtracting from it overflows.
  for (const std::int32_t item : {4, 7, -1, -4, 1 << 20, std::numeric_limits<std::int32_t>::min()}) {
    PlayRig play;
    GarageShift& shift = *play.shift;
    // The item is written into the running season, not into the slot, because loading would pull
    // it to the nearest valid article first.
    shift.State.HandItem = item;
    shift.State.HandTask = CareKind::Cleaning;
    shift.State.HandMinutes = static_cast<float>(Season::CareDuration(CareKind::Cleaning)) - 1.0f;
    // Three seconds is 7.5 game minutes, well past the one minute of care that was left.
    for (int i = 0; i < 3; ++i) play.FrameAfter(1.0);
    EXPECT_GT(shift.State.WorkMinutes, 60.0f) << item << ": the clock ran";
    EXPECT_EQ(shift.State.HandItem, 0) << item;
    EXPECT_EQ(shift.State.HandTask, CareKind::None) << item;
    EXPECT_EQ(shift.Notice.find("klaar"), std::string::npos) << item << ": " << shift.Notice;
  }
}

}  // namespace
}  // namespace lomberhal::testing

namespace lomberhal::testing {
namespace {

TEST(Camera, GlidesToTheWholeGarageAndBackWithoutTurning) {
  ShiftRig rig;
  GarageShift& shift = rig.Start();
  engine::SceneObject* eye = rig.scene.Create("Overzicht");
  eye->rotation = glm::quat(glm::vec3(0.6f, 0.7f, 0.0f));
  auto* camera = eye->Add<engine::Camera>();
  camera->size = 5.55f;
  shift.overview = camera;
  rig.EnterPlay();
  // The rotation is kept for the comparison at the end, which is exact: the glide may change size
  // and position only.
  const glm::quat turn = camera->Rotation();

  shift.SwitchCamera();
  shift.FollowCamera(1.0 / 45.0);
  // One frame covers 1 − e^(−6/45) of the way.
  const float target = std::max(8.0f, 13.5f / camera->Aspect());
  // With an aspect of 1.6 the target is 13.5 / 1.6 = 8.4375. One frame covers about 12.5% of the
  // 2.8875 in between, so the size becomes roughly 5.91.
  EXPECT_NEAR(camera->size, 5.55f + (1.0f - std::exp(-6.0f / 45.0f)) * (target - 5.55f), 1e-4);
  // 200 frames are about 4.4 s, after which e^(−26.7) of the distance is left, far below the
  // tolerance.
  for (int i = 0; i < 200; ++i) shift.FollowCamera(1.0 / 45.0);
  EXPECT_NEAR(camera->size, target, 1e-3);
  // Despite its name this is where the camera itself must end up: 18 units back from the point it
  // looks at, along its own line of sight.
  const glm::vec3 focus = glm::vec3(1.8f, 1.15f, 1.98f) - 18.0f * camera->Forward();
  EXPECT_NEAR(glm::distance(camera->Position(), focus), 0.0f, 1e-3);

  shift.SwitchCamera();
  for (int i = 0; i < 200; ++i) shift.FollowCamera(1.0 / 45.0);
  EXPECT_NEAR(camera->size, 5.55f, 1e-3);
  EXPECT_EQ(camera->Rotation(), turn);
}


TEST(Camera, SizesAndFocusForEachModeWideAndTall) {
  // A window size and garage state with the camera size they must settle at.
  struct Case {
    int width, height;
    bool overview, expanded;
    float size;
    glm::vec3 focus;  // overview only
  };
  // Each size is the larger of a fixed minimum and a width divided by the aspect. For the expanded
  // garage at 1.6, 15 / 1.6 = 9.375 loses to 9.4; at 0.5625 it gives 26.67. A 400x1600 window has
  // an aspect of 0.25, which counts as 0.35.
  const Case cases[] = {
      {1280, 800, false, false, 5.55f, {}},
      {720, 1280, false, false, 4.75f / 0.5625f, {}},
      {1280, 800, true, false, 13.5f / 1.6f, {1.8f, 1.15f, 1.98f}},
      {720, 1280, true, false, 13.5f / 0.5625f, {1.8f, 1.15f, 1.98f}},
      {1280, 800, true, true, 9.4f, {1.8f, 1.15f, 3.35f}},
      {720, 1280, true, true, 15.0f / 0.5625f, {1.8f, 1.15f, 3.35f}},
      {400, 1600, true, true, 15.0f / 0.35f, {1.8f, 1.15f, 3.35f}},  // narrower than the floor of 0.35
  };
  for (const Case& c : cases) {
    ShiftRig rig(c.width, c.height);
    GarageShift& shift = rig.Start();
    engine::SceneObject* eye = rig.scene.Create("Overzicht");
    eye->rotation = glm::quat(glm::vec3(0.6f, 0.7f, 0.0f));
    auto* camera = eye->Add<engine::Camera>();
    // The camera takes its aspect from its own viewport, so it needs the case's size as well as
    // the rig.
    camera->SetViewport(c.width, c.height);
    shift.overview = camera;
    shift.State.HasWarehouse = c.expanded;
    rig.EnterPlay();
    if (c.overview) shift.SwitchCamera();
    for (int i = 0; i < 300; ++i) shift.FollowCamera(1.0 / 45.0);
    EXPECT_NEAR(camera->size, c.size, 1e-3) << c.width << " " << c.overview << c.expanded;
    // The home view has no expected position in the table, so only the overview's place is
    // checked.
    if (c.overview) {
      EXPECT_NEAR(glm::distance(camera->Position(), c.focus - 18.0f * camera->Forward()), 0.0f, 1e-3);
    }
  }
}

}  // namespace
}  // namespace lomberhal::testing
