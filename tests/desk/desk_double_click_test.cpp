// Double-clicks on the buttons that open or close a screen, played through the
// offscreen window. Each of these buttons sits over another control of the
// screen it uncovers (a purchase on "Materieel", the next dialog's button): a
// second click that follows the first within a double-click's time must do
// nothing, and a deliberate second click half a second later does its work.
// A screenshot of each double-click lands in desk_screenshots/.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "desk_player.h"

namespace lomberhal::testing {
namespace {

// The first open request the depot can take today.
Booking& FirstTakeable(Season& game) {
  for (Booking* j : game.Board())
    if (j->Stage == Stage::Offer && game.Block(j).empty()) return *j;
  ADD_FAILURE() << "no request can be taken";
  return *game.Board().front();
}

// On "Materieel", with the packing list of a fully packed request open.
void PackedOnEquipment(DeskPlayer& p) {
  p.ShowTab(1);
  Booking& job = FirstTakeable(p.Game());
  p.Select(job.Id);
  p.PressWorkOrderButton();  // "Boeking aannemen"
  p.PressWorkOrderButton();  // "Flightcases inpakken"
  ASSERT_EQ(p.Board().Modal(), "pack");
  p.PackEverything(job);
}

void NightOnEquipment(DeskPlayer& p) {
  p.ShowTab(1);
  p.OpenNight();
  ASSERT_EQ(p.Board().Modal(), "night");
}

struct DoubleClick {
  const char* name;
  Season (*season)();
  std::function<void(DeskPlayer&)> setUp;
  float x, y;  // canvas point of the button clicked twice
  // What the board shows after the pair of clicks; `second` tells whether the
  // second click was to count (half a second later) or not (a double-click).
  std::function<void(DeskPlayer&, bool second)> check;
};

Season Fresh() { return Season::New(20260614); }

Season LastDay() {
  Season game = Season::New(20260614);
  game.Day = Season::LastDay;
  return game;
}

Season Finished() {
  Season game = LastDay();
  game.EndDay();
  return game;
}

const DoubleClick Cases[] = {
    // "Flightcases verzegelen" over "Extra medewerker   € 420".
    {"verzegelen", Fresh, PackedOnEquipment, 700, 578,
     [](DeskPlayer& p, bool second) {
       EXPECT_EQ(p.Board().Modal(), "");
       EXPECT_EQ(p.Game().Crew, 1);  // sealed
       EXPECT_EQ(p.Game().CrewLimit, second ? 4 : 3);
       EXPECT_EQ(p.Game().Cash, second ? 1450 - 420 : 1450);
     }},
    // "Terug naar loods" over "Extra bus   € 590".
    {"terug-naar-loods", Fresh, PackedOnEquipment, 350, 578,
     [](DeskPlayer& p, bool second) {
       EXPECT_EQ(p.Board().Modal(), "");
       EXPECT_EQ(p.Game().Vans, second ? 2 : 1);
       EXPECT_EQ(p.Game().Cash, second ? 1450 - 590 : 1450);
     }},
    // "Volgende dag" over "Extra medewerker".
    {"volgende-dag", Fresh, NightOnEquipment, 700, 570,
     [](DeskPlayer& p, bool second) {
       EXPECT_EQ(p.Board().Modal(), "");
       EXPECT_EQ(p.Game().Day, 2);
       EXPECT_EQ(p.Game().CrewLimit, second ? 4 : 3);
     }},
    // The night dialog's "Terug" over "Extra medewerker".
    {"dagstaat-terug", Fresh, NightOnEquipment, 500, 570,
     [](DeskPlayer& p, bool second) {
       EXPECT_EQ(p.Board().Modal(), "");
       EXPECT_EQ(p.Game().Day, 1);
       EXPECT_EQ(p.Game().CrewLimit, second ? 4 : 3);
     }},
    // "Seizoen afronden" over the result's "Nieuw seizoen".
    {"seizoen-afronden", LastDay, [](DeskPlayer& p) { p.OpenNight(); }, 753, 552,
     [](DeskPlayer& p, bool second) {
       EXPECT_TRUE(p.Game().Finished);
       EXPECT_EQ(p.Board().Modal(), second ? "reset" : "result");
     }},
    // The result's "Nieuw seizoen" over the confirmation's "Nieuw seizoen".
    {"nieuw-seizoen", Finished, [](DeskPlayer&) {}, 753, 552,
     [](DeskPlayer& p, bool second) {
       EXPECT_EQ(p.Game().Finished, !second);
       EXPECT_EQ(p.Board().Modal(), second ? "" : "reset");
     }},
    // The pin "1 BUS VRIJ" of "Loods" over "Extra bus" of "Materieel".
    {"pin-bus-vrij", Fresh, [](DeskPlayer&) {}, 100, 570,
     [](DeskPlayer& p, bool second) {
       EXPECT_EQ(p.Board().Tab(), 1);
       EXPECT_EQ(p.Game().Vans, second ? 2 : 1);
     }},
};

struct Pair {
  const DoubleClick* c;
  double gap;  // real seconds between the two releases
};
void PrintTo(const Pair& p, std::ostream* os) { *os << p.c->name << ", " << p.gap << " s apart"; }

class DeskDoubleClick : public ::testing::TestWithParam<Pair> {};

TEST_P(DeskDoubleClick, TheSecondClickCountsOnlyWhenThePlayerSawTheNewScreen) {
  const DoubleClick& c = *GetParam().c;
  const double gap = GetParam().gap;
  TempFolder data;
  StoreSeason(data.Path(), c.season());
  DeskPlayer p(data.Path());
  c.setUp(p);
  if (::testing::Test::HasFatalFailure()) return;
  p.Hover(c.x, c.y);
  p.run->GetClock().Advance(1.0);  // the player looks before the first click

  const float wx = p.WindowX(c.x), wy = p.WindowY(c.y);
  p.run->Click(wx, wy);  // a press and a release, a frame each
  // The second press comes a frame before its release: releases `gap` apart.
  p.run->GetClock().Advance(gap - 2.0 / 45.0);
  p.run->Click(wx, wy);
  p.run->Frames(1);
  c.check(p, gap >= 0.5);
  if (gap < 0.5) p.Screenshot(std::string("dubbelklik-") + c.name);
}

std::vector<Pair> Pairs() {
  std::vector<Pair> pairs;
  for (const DoubleClick& c : Cases) {
    pairs.push_back({&c, 0.2});  // a double-click
    pairs.push_back({&c, 0.5});  // two deliberate clicks
  }
  return pairs;
}

INSTANTIATE_TEST_SUITE_P(Buttons, DeskDoubleClick, ::testing::ValuesIn(Pairs()),
                         [](const ::testing::TestParamInfo<Pair>& info) {
                           std::string name = info.param.c->name;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name + (info.param.gap < 0.5 ? "_double" : "_deliberate");
                         });

}  // namespace
}  // namespace lomberhal::testing
