// The clock's state where the player looks, in the real garage by keys:
// Space pauses and Tab runs the clock three times as fast, and the mark
// says so at the right end of the street's day bar, beside the phone's
// clock and in the panel's header; at the normal rate there is no mark.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/temp_folder.h"
#include "garage/world/garage_binding.h"
#include "garage_window.h"
#include "audited_garage.h"
#include "street_poses.h"

namespace lomberhal::testing {
namespace {

constexpr std::array<WindowShot, 2> Sizes{{{1280, 800, "1280x800"}, {720, 1280, "720x1280"}}};
constexpr std::string_view Paused = "PAUZE";
constexpr std::string_view Fast = "3\u00d7";

// The busy morning in play, the clock running at its normal rate.
struct MarkGarage : AuditedGarage {
  explicit MarkGarage(const TempFolder& data, const WindowShot& shot)
      : AuditedGarage(data.Path(), shot, testing_support::BusyPackingMorning()) {
    run->PressKey(engine::Key::Return);
    run->Wait(0.5);
  }
};

TEST(ClockMarkWindow, PausedAndFastShowOnTheStreetThePhoneAndAPanel) {
  for (const WindowShot& shot : Sizes) {
    TempFolder data;
    MarkGarage g(data, shot);
    GarageShift& shift = *g.shift;
    ASSERT_FALSE(shift.OnTitle());
    ASSERT_FALSE(shift.State.ClockPaused);
    ASSERT_FALSE(shift.State.FastClock);
    EXPECT_EQ(g.Look(Paused), nullptr);
    EXPECT_EQ(g.Look(Fast), nullptr);

    struct State {
      engine::Key key;
      std::string_view mark;
      const char* name;
    };
    // Space pauses; Tab then runs at 3× (and resumes); Tab again back to 1×.
    for (const State& st : {State{engine::Key::Space, Paused, "paused"}, State{engine::Key::Tab, Fast, "fast"}}) {
      g.run->PressKey(st.key);
      ASSERT_EQ(shift.State.ClockRate(), st.mark == Paused ? 0 : 3);

      // The street: at the right end of the status card's day bar.
      ASSERT_EQ(shift.Panel, ShiftPanel::Street);
      const SetText* street = g.Look(st.mark);
      ASSERT_NE(street, nullptr) << shot.size << " street " << st.name;
      const float card = std::min(shift.Hud()->W() - 172.0f, 264.0f);
      // The day bar ends where it always did (28 + card − 40); the mark takes its last units.
      EXPECT_NEAR(street->rect.x + street->rect.w, 28 + card - 40 - 2, 1.0f) << shot.size;
      EXPECT_GT(street->rect.y + street->rect.h, 56.0f);
      EXPECT_TRUE(g.run->Screenshot(ShotPath((std::string("clock-mark-street-") + st.name).c_str(), shot)));

      // The phone (Escape opens it), in an app: beside the clock in the status bar.
      g.run->PressKey(engine::Key::Escape);
      ASSERT_EQ(shift.Panel, ShiftPanel::Phone);
      shift.Hud()->Go(App::Mail);
      g.run->Wait(0.4);
      const SetText* phone = g.Look(st.mark);
      ASSERT_NE(phone, nullptr) << shot.size << " phone " << st.name;
      const SetText* clock = g.audit->Find(Season::ClockText(static_cast<std::int32_t>(shift.State.WorkMinutes)));
      ASSERT_NE(clock, nullptr);
      EXPECT_NEAR(phone->rect.y + phone->rect.h / 2, clock->rect.y + clock->rect.h / 2, 2.0f);
      EXPECT_GT(phone->rect.x, clock->rect.x);
      EXPECT_LT(phone->rect.x, clock->rect.x + 60);
      EXPECT_TRUE(g.run->Screenshot(ShotPath((std::string("clock-mark-phone-") + st.name).c_str(), shot)));

      // A panel: the season overview from the home screen, the mark in its header.
      g.run->PressKey(engine::Key::Escape);
      g.run->Wait(0.4);
      shift.Show(ShiftPanel::Season);
      g.run->Wait(0.4);
      const SetText* panel = g.Look(st.mark);
      ASSERT_NE(panel, nullptr) << shot.size << " panel " << st.name;
      const SetText* kicker = g.audit->Find("LOMBERHAL  /  DAG 03");
      ASSERT_NE(kicker, nullptr);
      EXPECT_LT(panel->rect.y, kicker->rect.y + kicker->rect.h);
      EXPECT_GE(panel->rect.x, kicker->rect.x + kicker->rect.w);
      EXPECT_TRUE(g.run->Screenshot(ShotPath((std::string("clock-mark-panel-") + st.name).c_str(), shot)));
      // Escape backs out as "Terug" does (the overview goes back to the phone), then to the street.
      for (int i = 0; i < 3 && shift.Panel != ShiftPanel::Street; ++i) {
        g.run->PressKey(engine::Key::Escape);
        g.run->Wait(0.4);
      }
    }
    // Back to the normal rate: no mark anywhere.
    g.run->PressKey(engine::Key::Tab);
    ASSERT_EQ(shift.State.ClockRate(), 1);
    EXPECT_EQ(g.Look(Fast), nullptr);
    EXPECT_EQ(g.Look(Paused), nullptr);
  }
}

}  // namespace
}  // namespace lomberhal::testing
