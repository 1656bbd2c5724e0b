// One road through the office work in an offscreen window, tapped as a
// player would on a standing phone: a mail request quoted, the customer's
// answer awaited with the clock running, the appointment written on the beer
// coaster and booked; then, with the software licensed, a second request
// quoted and booked from the planner. Every office screen on the way is
// photographed standing (720 × 1280) and lying (1280 × 800) into
// garage_screenshots/ in the test folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "garage/hud/apps/office_rules.h"
#include "garage_window.h"
#include "shift_rig.h"

namespace lomberhal::testing {
namespace {

// Places on the standing phone, in phone units (its content column starts
// at 31, 88 and is 280 wide).
constexpr glm::vec2 MailIcon{65.25f, 576.0f};
constexpr glm::vec2 BackButton{275.0f, 127.0f};
constexpr glm::vec2 FootButton{171.0f, 511.0f};   // content row 318, pushed down on the tall phone
constexpr glm::vec2 SheetButton{171.0f, 374.0f};  // the quote sheet's send or next step
constexpr glm::vec2 PlannerButton{171.0f, 377.0f};
glm::vec2 ListRow(int i) { return {171.0f, 203.0f + 60.0f * static_cast<float>(i)}; }

struct OfficeRoad {
  TempFolder data;
  GarageWindow win{data.Path(), 720, 1280};
  GarageShift& g = *win.shift;

  void TapPhone(glm::vec2 at) {
    const GarageHud::PhonePlacement place = g.Hud()->PlacePhone();
    const glm::vec2 pixel = win.Pixel(place.offset + at * place.scale);
    win.run->Tap(pixel.x, pixel.y);
    win.run->Wait(0.4);  // a tap that changes the screen holds the next one back
  }
  void Shot(const std::string& name) {
    win.run->Frames(2);
    EXPECT_TRUE(win.run->Screenshot(ShotsFolder() / ("office-" + name + "-720x1280.png"))) << name;
    win.run->Resize(1280, 800);
    win.run->Frames(3);
    EXPECT_TRUE(win.run->Screenshot(ShotsFolder() / ("office-" + name + "-1280x800.png"))) << name;
    win.run->Resize(720, 1280);
    win.run->Frames(3);
  }
  // Waits with the clock at triple speed (Tab), then back to normal.
  void FastWait(double seconds) {
    win.run->PressKey(engine::Key::Tab);
    win.run->Wait(seconds);
    win.run->PressKey(engine::Key::Tab);
  }
  // The row of the mail list holding the first request not yet quoted.
  int FirstOpenMail(std::int32_t& id) {
    std::vector<Booking*> list;
    office::InboxList(g.State, App::Mail, false, list);
    for (std::size_t i = 0; i < list.size() && i < 5; ++i)
      if (list[i]->Stage == Stage::Offer && list[i]->QuoteDay == 0 && !list[i]->IsPickup) {
        id = list[i]->Id;
        return static_cast<int>(i);
      }
    return -1;
  }
};

TEST(OfficeRoadWindow, ARequestQuotedAnsweredAndBookedOnTheCoasterThenFromThePlanner) {
  OfficeRoad road;
  GarageShift& g = road.g;
  road.win.run->PressKey(engine::Key::Return);
  road.win.run->Wait(0.4);
  ASSERT_FALSE(g.OnTitle());
  ASSERT_FALSE(g.State.Licensed());

  // The phone key (Escape on the street), then Mail.
  road.win.run->PressKey(engine::Key::Escape);
  road.win.run->Wait(0.4);
  ASSERT_EQ(g.Panel, ShiftPanel::Phone);
  road.TapPhone(MailIcon);
  ASSERT_EQ(g.Hud()->app, App::Mail);
  road.Shot("mail");

  std::int32_t id = 0;
  const int row = road.FirstOpenMail(id);
  ASSERT_GE(row, 0) << "no mail request on the first morning";
  road.TapPhone(ListRow(row));
  ASSERT_EQ(g.Hud()->opened, id);
  road.Shot("thread");

  // "Offerte opstellen", then the paper quote sent from the thread.
  road.TapPhone(FootButton);
  ASSERT_EQ(g.Hud()->requestView, RequestView::Quote);
  // The first quote of the season brings the neighbour's call; Escape puts it off.
  ASSERT_TRUE(g.State.OpeningCallRinging);
  road.win.run->PressKey(engine::Key::Escape);
  ASSERT_FALSE(g.State.OpeningCallRinging);
  road.Shot("quote");
  road.TapPhone(SheetButton);
  Booking* job = g.State.Find(id);
  ASSERT_EQ(job->Reply, QuoteReply::Waiting);
  road.Shot("quote-sent");

  // A mail is answered twelve game minutes later: under two real seconds
  // on the fast clock.
  road.FastWait(2.2);
  ASSERT_EQ(job->Reply, QuoteReply::Accepted) << "the quote at list price is accepted";
  // Without the software the sheet sends the player to the beer coaster.
  road.TapPhone(SheetButton);
  ASSERT_EQ(g.Hud()->requestView, RequestView::Brief);
  road.Shot("coaster");
  const std::int32_t minute = g.Hud()->slotOffset;
  road.TapPhone(FootButton);
  ASSERT_NE(job->Stage, Stage::Offer) << g.Notice;
  EXPECT_EQ(job->PlannedMinute, minute);
  EXPECT_EQ(g.Panel, ShiftPanel::Street);
  EXPECT_EQ(g.Notice, job->Stage == Stage::Scheduled
                          ? job->Title + " staat op dag " + std::to_string(job->WorkDay()) + " om " +
                                Season::ClockText(minute) + " in je agenda."
                          : std::string("Boeking binnen. Haal het materiaal uit de rekken."));
  road.Shot("booked");

  // The software bought and licensed for today (the rental app sells it):
  // the next request is planned in the planner.
  g.State.SoftwareOwned = true;
  g.State.LicenseDay = g.State.Day;
  road.win.run->PressKey(engine::Key::Escape);
  road.win.run->Wait(0.4);
  road.TapPhone(MailIcon);
  const int second = road.FirstOpenMail(id);
  ASSERT_GE(second, 0);
  road.TapPhone(ListRow(second));
  road.TapPhone(FootButton);
  road.TapPhone(SheetButton);
  job = g.State.Find(id);
  ASSERT_EQ(job->Reply, QuoteReply::Waiting);
  road.FastWait(2.2);
  ASSERT_EQ(job->Reply, QuoteReply::Accepted);
  road.TapPhone(SheetButton);  // "Afspraak plannen"
  ASSERT_EQ(g.Hud()->app, App::Planner);
  road.Shot("planner");
  road.TapPhone(PlannerButton);  // "Boeking bevestigen"
  EXPECT_NE(job->Stage, Stage::Offer) << g.Notice;
  EXPECT_EQ(g.Panel, ShiftPanel::Street);

  // The other office apps as they stand now.
  road.win.run->PressKey(engine::Key::Escape);
  road.win.run->Wait(0.4);
  for (const auto& [app, name] : std::vector<std::pair<App, std::string>>{
           {App::Quotes, "quotes"}, {App::Invoices, "invoices"}, {App::Requests, "requests"}, {App::Calls, "calls"}}) {
    g.Hud()->Go(app);
    road.Shot(name);
  }
  road.TapPhone(BackButton);
  EXPECT_EQ(g.Hud()->app, App::Home);
}

}  // namespace
}  // namespace lomberhal::testing
