// The house in the real garage, in an offscreen window, wide (1280 × 800)
// and tall (720 × 1280), written to garage_screenshots/ to be looked at: the
// neighbour ringing over the first quote on the phone, the call answered,
// then the beer mat on the planning table after the pickup was agreed, the
// desk and the kitchen table at lunch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "garage/world/garage_binding.h"
#include "garage_window.h"
#include "shift_rig.h"

namespace lomberhal::testing {
namespace {

constexpr std::array<WindowShot, 2> Sizes{{{1280, 800, "1280x800"}, {720, 1280, "720x1280"}}};

// The canvas centre of the call card's right button ("Opnemen", then
// "Afhalen afspreken"), where a player presses it.
glm::vec2 CallCardRightButton(const GarageHud& hud) {
  const float cw = std::min(hud.W() - 24.0f, 348.0f);
  const float x = (hud.W() - cw) / 2.0f, y = (hud.H() - 174.0f) / 2.0f;
  const float bw = (cw - 44.0f) / 2.0f;
  return {x + 28 + bw + bw / 2, y + 120 + 19.5f};
}

TEST(HouseWindow, TheCallTheBeerMatTheDeskAndTheKitchenWideAndTallByScreenshot) {
  for (const WindowShot& shot : Sizes) {
    TempFolder data;  // a first morning: no season stored yet
    GarageWindow window(data.Path(), shot.width, shot.height, engine::kFakeUtcStart, BuildGarage);
    window.run->PressKey(engine::Key::Return);
    GarageShift& g = *window.shift;
    ASSERT_FALSE(g.OnTitle()) << shot.size;
    GarageHud& hud = *g.Hud();

    // The first production request's quote, opened on the phone: the neighbour rings.
    Booking* draft = nullptr;
    for (const auto& job : g.State.Jobs)
      if (job->Stage == Stage::Offer && !job->IsPickup) {
        draft = job.get();
        break;
      }
    ASSERT_NE(draft, nullptr);
    hud.OpenPhone();
    hud.Go(draft->ByMail() ? App::Mail : App::Calls);
    hud.opened = draft->Id;
    hud.requestView = RequestView::Quote;
    window.run->Frames(3);
    ASSERT_TRUE(g.State.OpeningCallRinging) << shot.size;
    ASSERT_NE(g.Ringtone(), nullptr) << "the engine's mixer plays it";
    EXPECT_TRUE(g.Ringtone()->IsPlaying());
    EXPECT_TRUE(window.run->Screenshot(ShotPath("opening-call", shot)));

    const glm::vec2 answer = window.Pixel(CallCardRightButton(hud));
    window.run->Click(answer.x, answer.y);
    window.run->Wait(0.4);
    ASSERT_TRUE(g.CallAnswered) << shot.size;
    window.run->Frames(1);
    EXPECT_FALSE(g.Ringtone()->IsPlaying());
    EXPECT_TRUE(window.run->Screenshot(ShotPath("opening-call-answered", shot)));
    window.run->Click(answer.x, answer.y);
    window.run->Wait(0.4);
    ASSERT_FALSE(g.State.OpeningCallRinging) << g.Notice;
    EXPECT_EQ(g.Notice, "Afhaling op het bierviltje. Je offerte staat nog open.");
    window.run->Frames(1);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("opening-call-booked", shot)));

    // The beer mat: Fenne's pickup to set out comes first.
    g.State.ClockPaused = true;  // the pictures hold still
    hud.OpenAgenda();
    window.run->Frames(2);
    ASSERT_FALSE(hud.CurrentAgenda().empty());
    EXPECT_EQ(hud.CurrentAgenda().front().Job, g.OpeningCallJob());
    EXPECT_TRUE(window.run->Screenshot(ShotPath("table-agenda", shot)));
    // The paper of the mat, between its rows and its pager.
    const float G = std::min(hud.H() - 12.0f, 383.0f);
    const float bottom = (hud.H() - G) / 2.0f + G - 53.0f;
    const glm::vec2 paper = window.Pixel({hud.W() / 2.0f, bottom - 12.0f});
    EXPECT_TRUE(Near(window.run->Pixel(static_cast<int>(paper.x), static_cast<int>(paper.y)), {235, 218, 181, 255}, 4))
        << shot.size;

    g.Show(ShiftPanel::Office);
    window.run->Frames(2);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("home-office", shot)));

    g.State.WorkMinutes = 280.0f;  // 12:40, lunch time
    g.State.Employees = 0b011;
    g.State.ClockPaused = false;  // lunch is offered while the clock runs
    g.Show(ShiftPanel::Kitchen);
    window.run->Frames(1);
    g.NoticeUntil = 0;  // the jump to lunch missed Fenne's pickup; the picture is of the table
    window.run->Frames(1);
    EXPECT_TRUE(window.run->Screenshot(ShotPath("kitchen", shot)));
  }
}

}  // namespace
}  // namespace lomberhal::testing
