// The driving view against the road's rules: the dashes scrolling with the
// distance, the barrier coming nearer, the van in its lane by vehicle type,
// the route card, the lane and cruise buttons with the keys, the speed per
// vehicle, and the notice and a save problem read over the road.
#include <gtest/gtest.h>

#include <algorithm>

#include "production_rig.h"

namespace lomberhal::testing {
namespace {

// Each test stores a season whose job is on the road, loads it with Play, and judges the driving
// view by the shapes and texts of the last painted frame. Input goes in through button taps and
// keys, and the outcome is read from the job, the shift or the next drawing. A drawing is only as
// fresh as the last Paint, so a test that changes the job directly has to paint again before it
// looks. The chauffeur and notice tests set up a plain ProductionRig because they need another
// season than this rig stores.
struct DrivingRig : ProductionRig {
  explicit DrivingRig(std::int32_t transport = 0, float routeKm = 0.0f) {
    Season s = WithProduction(ProductionStep::Outbound);
    s.Jobs.back()->Transport = transport;
    s.Jobs.back()->RouteKm = routeKm;
    StoreSlot(Slot, s);
    Play();
    Paint();
  }
  // The rounded shapes of this colour and size.
  std::vector<const HudOp*> Rounds(engine::Color color, float width, float height) const {
    // Sizes are compared exactly, so a caller has to derive them with the same float arithmetic as
    // the view. The pointers lead into drawing->ops and are good only until that list changes.
    std::vector<const HudOp*> found;
    for (const HudOp& op : drawing->ops)
      if (op.kind == HudOp::RoundOp && op.color == color && op.rect.w == width && op.rect.h == height)
        found.push_back(&op);
    return found;
  }
  bool TapButton(std::string_view label) {
    const HudOp* op = drawing->FindText(label);
    // A missing label and a tap that does nothing both give false, so a caller expecting false
    // cannot tell the two apart.
    if (op == nullptr) return false;
    // The centre is worked out before the tap and the repaint, so op is not needed once the
    // drawing changes.
    const glm::vec2 c{op->rect.x + op->rect.w / 2.0f, op->rect.y + op->rect.h / 2.0f};
    const bool fired = Hud().Tap(c, c);
    Paint();
    return fired;
  }
};

TEST(DrivingView, TheRoadScrollsItsDashesAndBringsTheBarrierNearer) {
  DrivingRig rig(0, 1.0f);
  const float h = rig.Hud().H();
  const std::vector<const HudOp*> dashes = rig.Rounds(GarageHud::Cream, 4, 31);
  ASSERT_FALSE(dashes.empty());
  float top = 1e9f;
  for (const HudOp* d : dashes) top = std::min(top, d->rect.y);
  EXPECT_FLOAT_EQ(top, -7.0f) << "61 modulo 68, less 68";

  // One kilometre before the first barrier (a third of 12 km).
  rig.Job().RouteKm = 3.0f;
  rig.Paint();
  // In a window at least 390 wide the road is capped at 350, which gives lanes of (350 - 20) / 3 =
  // 110 and a barrier 98 wide.
  const float laneWidth = (std::min(rig.Hud().W() - 40.0f, 350.0f) - 20.0f) / 3.0f;
  const std::vector<const HudOp*> barriers = rig.Rounds(GarageHud::Gold, laneWidth - 12, 13);
  ASSERT_EQ(barriers.size(), 1u);
  // The barrier is at 4 km and the van at 3 km, so the one kilometre between them is drawn as 85
  // units above h - 137.
  EXPECT_FLOAT_EQ(barriers[0]->rect.y, (h - 137.0f) - 85.0f);
  const float road = (rig.Hud().W() - std::min(rig.Hud().W() - 40.0f, 350.0f)) / 2.0f;
  EXPECT_FLOAT_EQ(barriers[0]->rect.x, road + 10 + laneWidth * float(rig.Job().BarrierLane()) + 6);
  EXPECT_NE(rig.drawing->FindText("NAAR ROTTERDAM"), nullptr);
  EXPECT_NE(rig.drawing->FindText("Eigen auto  ·  9 km"), nullptr);

  rig.Job().RoadGate = 2;  // both passed: no barrier left
  rig.Paint();
  // The same colour and size matched one shape above, so an empty result means the barrier is
  // gone, not that the size is off.
  EXPECT_TRUE(rig.Rounds(GarageHud::Gold, laneWidth - 12, 13).empty());
}

TEST(DrivingView, EachVehicleTypeHasItsVanAndItsSpeed) {
  struct Row {
    std::int32_t transport;
    float width, height;
    bool cargoBox, trailer;
    float perSecond;
  };
  const Row rows[] = {{0, 31, 44, false, false, 2.4f}, {1, 31, 44, false, true, 2.25f},
                      {2, 31, 44, true, false, 2.1f},  {3, 41, 67, true, false, 1.95f},
                      {4, 41, 67, true, false, 1.8f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.transport);
    DrivingRig rig(row.transport);
    // Gold is the barrier's colour too; the size is what tells the van apart from it.
    const engine::Color body = row.transport >= 2 ? GarageHud::Gold : GarageHud::Mint;
    ASSERT_EQ(rig.Rounds(body, row.width, row.height).size(), 1u);
    EXPECT_EQ(rig.Rounds(GarageHud::Cream, row.width - 6, row.height - 29).size(), row.cargoBox ? 1u : 0u);
    EXPECT_EQ(rig.Rounds(engine::Color{0.6431373f, 0.7058824f, 0.68235296f, 1.0f}, 26, 26).size(),
              row.trailer ? 1u : 0u);

    ASSERT_TRUE(rig.TapButton("Gas geven"));
    EXPECT_TRUE(rig.shift->Cruise);
    EXPECT_NE(rig.drawing->FindText("Remmen"), nullptr);
    for (int i = 0; i < 45; ++i) rig.Frame();  // one second at 1×
    // Speeds lie 0.15 apart, so a margin of 0.06 cannot accept a neighbouring type's speed, yet it
    // forgives one frame: 2.4 / 45 is about 0.053 km.
    EXPECT_NEAR(rig.Job().RouteKm, row.perSecond, 0.06f);
  }
}

TEST(DrivingView, LanesChangeByButtonAndKeyWithinTheRoad) {
  DrivingRig rig;
  GarageShift& g = *rig.shift;
  ASSERT_EQ(rig.Job().RoadLane, 1);
  ASSERT_TRUE(rig.TapButton("Rechts"));
  EXPECT_EQ(rig.Job().RoadLane, 2);
  EXPECT_FALSE(rig.TapButton("Rechts")) << "no lane beyond the right one";
  // Two different keys, one step each: from lane 2 through 1 to 0.
  rig.PressKey(engine::Key::A);
  rig.PressKey(engine::Key::Left);
  EXPECT_EQ(rig.Job().RoadLane, 0);
  rig.PressKey(engine::Key::Up);
  EXPECT_TRUE(g.Cruise);
  rig.PressKey(engine::Key::W);
  EXPECT_FALSE(g.Cruise);

  // A barrier ahead in this lane stops the van; the status line says why.
  rig.Job().RoadLane = rig.Job().BarrierLane();
  // Cruise was switched off just above, so this press turns it on again.
  rig.PressKey(engine::Key::W);
  // At 2.4 km a second, 120 frames would cover about 6.4 km on an open road, well past the barrier
  // at 4 km.
  for (int i = 0; i < 120; ++i) rig.Frame();
  EXPECT_FLOAT_EQ(rig.Job().RouteKm, rig.Job().BarrierKm());
  rig.Paint();
  EXPECT_NE(rig.drawing->FindText("Wegwerkzaamheden · wissel van strook"), nullptr);

  rig.PressKey(engine::Key::Space);  // paused: the lane and cruise buttons wait
  rig.Paint();
  EXPECT_NE(rig.drawing->FindText("Gepauzeerd · hervat via Instellingen"), nullptr);
  const int lane = rig.Job().RoadLane;
  // The chain stops at the first tap that fires, so it passes only when all three have been tried
  // and refused.
  EXPECT_FALSE(rig.TapButton("Links") || rig.TapButton("Rechts") || rig.TapButton("Remmen"));
  EXPECT_EQ(rig.Job().RoadLane, lane);
}

TEST(DrivingView, AChauffeurDrivesAndTheButtonsSaySo) {
  Season s = ProductionRig::WithProduction(ProductionStep::Outbound);
  // The staff count has to be in the season before it is stored, since Play starts from the slot.
  s.Employees = 2;
  ProductionRig rig;
  rig.StoreSlot(Slot, s);
  rig.Play();
  rig.Paint();
  EXPECT_NE(rig.drawing->FindText("Je chauffeur rijdt"), nullptr);
  EXPECT_NE(rig.drawing->FindText("Chauffeur rijdt"), nullptr);
  rig.PressKey(engine::Key::D);
  EXPECT_EQ(rig.Job().RoadLane, 1) << "the chauffeur keeps the wheel";
}

TEST(DrivingView, TheNoticeAndASaveProblemAreReadOverTheRoad) {
  ProductionRig rig;
  rig.StoreSlot(Slot, ProductionRig::WithProduction(ProductionStep::Loading));
  GarageShift& g = rig.Play();
  // The drive is started from the loading step here, so that the departure itself raises the
  // notice checked below.
  rig.StandAtStop(4);
  ASSERT_EQ(*g.Prompt(), "Stap in en vertrek");
  rig.PressE();
  ASSERT_TRUE(rig.Job().Driving());
  EXPECT_EQ(g.VisibleStep(), ProductionStep::Outbound);
  rig.Paint();
  EXPECT_NE(rig.drawing->FindText("NAAR ROTTERDAM"), nullptr) << "the driving view is shown";
  const HudOp* notice = rig.drawing->FindText("Kies je rijstrook en geef gas.");
  ASSERT_NE(notice, nullptr);
  EXPECT_GE(notice->rect.y, 74.0f) << "under the route card";

  g.SaveWarning = "Opslaan mislukt.";
  rig.Paint();
  EXPECT_NE(rig.drawing->FindText("Opslaan mislukt."), nullptr);
  g.SaveWarning.clear();
  // Four seconds take the clock past the 3.5 the notice stays up; the repaint then has to leave it
  // out.
  rig.clock.Advance(4.0);
  rig.Paint();
  EXPECT_EQ(rig.drawing->FindText("Kies je rijstrook en geef gas."), nullptr) << "gone after 3.5 s";
}

}  // namespace
}  // namespace lomberhal::testing
