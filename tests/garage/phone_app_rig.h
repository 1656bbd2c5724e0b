// A phone app open in play, against the recording drawing: find a text the
// app drew, ask whether the button under it can be tapped, tap it as a
// finger would and read what the season and the save count made of it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "phone_rig.h"

namespace lomberhal::testing {

// Where an app is opened: its page and, for the business app, its tab.
struct AppScreen {
  App app = App::Home;
  int page = 0;
  bool staffTab = false;
};

// A third morning with money and nothing booked.
inline void Morning(Season& s) {
  s.Day = 3;
  s.Cash = 5000;
  s.Jobs.clear();
}

struct PhoneAppRig {
  PhoneRig rig;

  explicit PhoneAppRig(int width = 1280, int height = 800, bool phone = false) : rig(width, height) {
    rig.Start(phone);
    rig.EnterPlay();
  }

  GarageShift& Shift() { return *rig.shift; }
  GarageHud& Hud() { return rig.Hud(); }
  Season& S() { return rig.shift->State; }
  int Saves() const { return rig.shift->SaveCount(); }

  // The phone open on an app (its start), then one paint.
  void Open(App app) {
    rig.OpenApp(app);
    rig.clock.Advance(0.4);  // past the double-tap guard of the screen change
    rig.Paint();
  }
  void Paint() { rig.Paint(); }
  // The morning made ready by `before`, the app open on its page and tab.
  void OpenOnMorning(const AppScreen& screen, const std::function<void(Season&)>& before) {
    Morning(S());
    before(S());
    Open(screen.app);
    Hud().page = screen.page;
    Hud().teamPage = screen.staffTab;
    Paint();
  }
  // The label's button can be tapped, fires, and the game is saved `saves` times.
  void ExpectTap(std::string_view text, int saves) {
    const int before = Saves();
    ASSERT_TRUE(Enabled(text)) << text;
    EXPECT_TRUE(Press(text)) << text;
    EXPECT_EQ(Saves() - before, saves) << text;
  }
  // The label is drawn disabled; a tap on it changes and saves nothing.
  void ExpectRefused(std::string_view text) {
    ASSERT_NE(Label(text), nullptr) << text;
    EXPECT_FALSE(Enabled(text)) << text;
    const Season before = S();
    const int saves = Saves();
    EXPECT_FALSE(Press(text)) << text;
    EXPECT_TRUE(Identical(before, S())) << text;
    EXPECT_EQ(Saves(), saves) << text;
  }

  // The drawn text, and its middle in canvas units.
  const HudOp* Label(std::string_view text) const { return rig.drawing->FindText(text); }
  std::optional<glm::vec2> Where(std::string_view text) {
    const HudOp* op = Label(text);
    if (op == nullptr) return std::nullopt;
    const glm::vec2 middle{op->rect.x + op->rect.w / 2, op->rect.y + op->rect.h / 2};
    const glm::vec2 pixel = op->transform.Apply(middle);
    return (pixel - glm::vec2(Hud().Ox(), Hud().Oy())) / Hud().Scale();
  }
  // The label is drawn and a tap on it would fire.
  bool Enabled(std::string_view text) {
    const std::optional<glm::vec2> at = Where(text);
    return at && Hud().HasButton(*at);
  }
  // Taps the label (drawn or not: false when nothing fired), waits out the
  // double-tap guard and paints again.
  bool Press(std::string_view text) {
    const std::optional<glm::vec2> at = Where(text);
    EXPECT_TRUE(at.has_value()) << "no \"" << text << "\" on the screen";
    if (!at) return false;
    const bool fired = Hud().Tap(*at, *at);
    rig.clock.Advance(0.4);
    rig.Paint();
    return fired;
  }
  // The top of a drawn text's box in content units (from the app's py).
  float ContentY(std::string_view text) const {
    const HudOp* op = Label(text);
    return op == nullptr ? -1.0f : op->rect.y - rig.shift->Hud()->py;
  }
};

}  // namespace lomberhal::testing
