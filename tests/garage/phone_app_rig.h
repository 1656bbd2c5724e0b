// A phone app open in play, against the recording drawing: find a text the
// app drew, ask whether the button under it can be tapped, tap it as a
// finger would and read what the season and the save count made of it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "phone_rig.h"

namespace lomberhal::testing {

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
