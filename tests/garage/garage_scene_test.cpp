// The garage scene: every object the shift drives is there, the points the
// rules fix stand where the rules put them, figures' legs hang where the
// staff rules look for them, walls stop the player, and the scene reads as a
// garage at both window shapes (screenshots in garage_scene_screenshots/).
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/mesh.h"
#include "engine/rotation.h"
#include "garage/garage_scene_fixture.h"
#include "garage/garage_scene_poses.h"
#include "garage/near_vectors.h"
#include "model/season.h"

namespace lomberhal {
namespace {

using testing_support::GarageSceneRun;
namespace pts = garage_points;

using testing::ExpectNear;

TEST(GarageScene, HoldsEveryObjectTheShiftDrivesInTheCountsItNeeds) {
  engine::Scene scene;
  const GarageScene g = BuildGarageScene(scene);
  for (engine::SceneObject* o :
       {g.venue, g.crewActor, g.concertSinger, g.storyteller, g.projectedFilm, g.body, g.leftLeg, g.rightLeg,
        g.cargo, g.van, g.traffic, g.tailLift, g.cartFrame, g.extraCase, g.starterGarage, g.deepGarage,
        g.planningTable, g.homeOffice, g.kitchen, g.street, g.pickup.counter, g.pickup.vehicle, g.pickup.trailer,
        g.pickup.customer, g.pickup.leftLeg, g.pickup.rightLeg, g.pickup.folder, g.pickup.privateJacket,
        g.pickup.companyJacket, g.pickup.handover, g.pickup.returnCase})
    EXPECT_NE(o, nullptr);
  ASSERT_NE(g.walker, nullptr);
  ASSERT_NE(g.overview, nullptr);
  ASSERT_NE(g.sun, nullptr);
  EXPECT_EQ(g.sun->kind, engine::LightKind::Directional);
  EXPECT_GE(g.stops.size(), 9u);
  EXPECT_EQ(g.longShelves.size(), 9u);
  EXPECT_EQ(g.stockDisplays.size() % 3, 0u);
  EXPECT_GE(g.stockDisplays.size(), 9u);
  EXPECT_EQ(g.longStock.size() % 3, 0u);
  EXPECT_GE(g.venueParts.size(), 7u);
  EXPECT_EQ(g.scenery.size(), 3u);
  EXPECT_EQ(g.fleetBodies.size(), Season::Vehicles.size());
  EXPECT_GE(g.homeStaff.size(), Season::RoleNames.size());
  EXPECT_GE(g.siteStops.size(), 4u);
  EXPECT_FALSE(g.showLights.empty());
  EXPECT_EQ(g.lunchSeats.size(), 3u);
  EXPECT_EQ(g.pickup.bodies.size(), 3u);
  EXPECT_GE(g.pickup.stagedCases.size(), 3u);
  // Every body and dressing hangs under the object the rules move or show.
  for (engine::SceneObject* b : g.fleetBodies) EXPECT_EQ(b->Parent(), g.van);
  EXPECT_EQ(g.tailLift->Parent(), g.van);
  for (engine::SceneObject* p : g.venueParts) EXPECT_EQ(p->Parent(), g.venue);
  for (engine::SceneObject* s : g.siteStops) EXPECT_EQ(s->Parent(), g.venue);
  EXPECT_EQ(g.cargo->Parent(), g.body);
  EXPECT_EQ(g.extraCase->Parent(), g.cartFrame);
  EXPECT_EQ(g.body->Parent(), g.walker->Owner());
  EXPECT_EQ(g.overview, engine::FindCamera(scene));
  // No two stock dummies are the same object, in either garage.
  std::set<engine::SceneObject*> stock(g.stockDisplays.begin(), g.stockDisplays.end());
  stock.insert(g.longStock.begin(), g.longStock.end());
  EXPECT_EQ(stock.size(), g.stockDisplays.size() + g.longStock.size());
  // The returned case exists from the start, hidden, under the counter.
  EXPECT_EQ(g.pickup.returnCase->Name(), "Flightcase van retourklant");
  EXPECT_EQ(g.pickup.returnCase->Parent(), g.pickup.counter);
  EXPECT_FALSE(g.pickup.returnCase->active);
  EXPECT_FALSE(g.venue->active);
  EXPECT_FALSE(g.deepGarage->active);
  EXPECT_TRUE(g.starterGarage->active);
}

TEST(GarageScene, PointsTheRulesFixStandWhereTheRulesPutThem) {
  engine::Scene scene;
  const GarageScene g = BuildGarageScene(scene);
  // The pickup bay's road, its counter spot and the cases' places.
  EXPECT_EQ(pts::kBayParked, glm::vec3(-5.88f, 0.055f, -3.83f));
  EXPECT_EQ(pts::kBayPavement, glm::vec3(-5.84f, 0.08f, -2.91f));
  EXPECT_EQ(pts::kBayExitRoad, glm::vec3(21.0f, 0.055f, -9.75f));
  EXPECT_EQ(pts::kBayExitBend, glm::vec3(1.0f, 0.055f, -10.1f));
  EXPECT_EQ(pts::kBayApproachStart, glm::vec3(-24.0f, 0.055f, -9.75f));
  EXPECT_EQ(pts::kBayApproachBend, glm::vec3(-11.5f, 0.055f, -10.0f));
  EXPECT_EQ(pts::kCounterSpot, glm::vec3(-0.55f, 0.075f, -0.15f));
  EXPECT_EQ(pts::kCaseInHand, glm::vec3(0.27f, 0.31f, 0.26f));
  EXPECT_EQ(pts::kCaseOnTrailer, glm::vec3(0.0f, 0.4f, -1.46f));
  ExpectNear(g.pickup.vehicle->WorldPosition(), {-5.88f, 0.055f, -3.83f}, "parked vehicle");
  // The camera's framing.
  EXPECT_EQ(pts::kOverviewFocusStarter, glm::vec3(1.8f, 1.15f, 1.98f));
  EXPECT_EQ(pts::kOverviewFocusExpanded, glm::vec3(1.8f, 1.15f, 3.35f));
  EXPECT_EQ(testing_support::FramedSize(pts::kOverviewExpanded, 1.6f), 9.4f);
  EXPECT_EQ(testing_support::FramedSize(pts::kOverviewStarter, 1.6f), 8.4375f);
  EXPECT_EQ(testing_support::FramedSize(pts::kOverviewStarter, 0.2f), 13.5f / 0.35f);
  EXPECT_EQ(testing_support::FramedSize(pts::kFollow, 0.5f), 9.5f);
  EXPECT_EQ(testing_support::FramedSize(pts::kFollow, 1.6f), 5.55f);
  // The house beyond x = 3: its spots, the lunch seats, the staff's route.
  const glm::vec3 seats[] = {{9.68f, 0.0f, 3.27f}, {10.65f, 0.0f, 3.27f}, {10.14f, 0.0f, 1.69f}};
  for (int r = 0; r < 3; ++r) ExpectNear(g.lunchSeats[r]->WorldPosition(), seats[r], "lunch seat");
  for (engine::SceneObject* s : {g.planningTable, g.homeOffice, g.kitchen}) EXPECT_GT(s->WorldPosition().x, 3.0f);
  EXPECT_EQ(pts::IdleSpot(0), glm::vec3(-4.7f, 0.0f, 1.95f));
  EXPECT_EQ(pts::kStaffRoute.houseCorner, glm::vec2(8.0f, -0.58f));
  EXPECT_EQ(pts::kStaffRoute.houseDoor, glm::vec2(8.0f, 0.68f));
  EXPECT_EQ(pts::kStaffRoute.kitchenWay, glm::vec2(8.72f, 3.33f));
  EXPECT_EQ(pts::kStaffRoute.garageEntry, glm::vec2(-2.3f, -0.62f));
  // Spots: the rules' reach and the dock's rectangle.
  EXPECT_EQ(pts::kSpotReachSquared, 2.89f);
  EXPECT_EQ(pts::kCounterReachSquared, 2.1025f);
  EXPECT_EQ(pts::kDockHalfWidth, 1.08f);
  EXPECT_EQ(pts::kDockBehind, -0.78f);
  EXPECT_EQ(pts::kDockAhead, 1.44f);
  // The street along z ≈ −10, its traffic and the venue far from the garage.
  EXPECT_NEAR(g.street->WorldPosition().z, -10.0f, 0.5f);
  EXPECT_NEAR(g.traffic->WorldPosition().z, -10.0f, 1.2f);
  EXPECT_GT(glm::length(g.venue->WorldPosition()), 40.0f);
  // Zone hints, by spot.
  EXPECT_EQ(pts::kHints.repairBench, glm::vec3(0.58f, 1.78f, 0.0f));
  EXPECT_EQ(pts::kHints.shelfExpanded, glm::vec3(0.72f, 1.38f, 0.0f));
  EXPECT_EQ(pts::kHints.shelfStarter, glm::vec3(0.0f, 1.38f, 0.74f));
  EXPECT_EQ(pts::kHints.dock, glm::vec3(0.0f, 0.22f, 0.0f));
  EXPECT_EQ(pts::kHints.planningTable, glm::vec3(-0.7f, 1.23f, 0.12f));
  EXPECT_EQ(pts::kHints.pickup, glm::vec3(-1.02f, 1.5f, 0.0f));
  EXPECT_EQ(pts::kHints.homeOffice, glm::vec3(0.0f, 1.23f, 1.05f));
  EXPECT_EQ(pts::kHints.kitchen, glm::vec3(0.67f, 1.12f, 0.42f));
  EXPECT_EQ(pts::kHints.other, glm::vec3(0.0f, 1.18f, 0.0f));
  EXPECT_EQ(pts::kMarkerRise, 1.05f);
  EXPECT_EQ(pts::kDockMarkerRise, 0.09f);
  EXPECT_EQ(pts::kBoardMarker, glm::vec3(0.6f, 2.51f, 0.0f));
  // Long shelves: three per article, each beside its own rack.
  for (int j = 0; j < 9; ++j)
    EXPECT_FLOAT_EQ(g.longShelves[j]->WorldPosition().x, pts::kLongRackX[j / 3] - pts::kLongShelfAisle);
}

// Every work spot, the counter and the dock can be reached on foot: the
// player stands on each point without a collider pushing it away.
TEST(GarageScene, ThePlayerCanStandAtEverySpot) {
  engine::Scene scene;
  const GarageScene g = BuildGarageScene(scene);
  auto standsAt = [&](glm::vec3 p) {
    g.walker->Teleport({p.x, pts::kFloor, p.z});
    g.walker->Move({0.0f, -0.05f, 0.0f});
    const glm::vec3 at = g.walker->Owner()->WorldPosition();
    return std::hypot(at.x - p.x, at.z - p.z) < 0.02f;
  };
  for (std::size_t i = 0; i < g.stops.size(); ++i) EXPECT_TRUE(standsAt(g.stops[i]->WorldPosition())) << i;
  g.deepGarage->active = true;
  g.starterGarage->active = false;
  for (engine::SceneObject* s : g.longShelves) EXPECT_TRUE(standsAt(s->WorldPosition())) << s->Name();
  // At the venue, with every set-up piece standing.
  g.venue->active = true;
  for (engine::SceneObject* s : g.siteStops) EXPECT_TRUE(standsAt(s->WorldPosition())) << s->Name();
  EXPECT_TRUE(standsAt(g.venue->WorldPosition() + pts::kVenueArrival));
  // Behind the counter, within its reach of the handover point.
  const glm::vec3 handover = g.pickup.handover->WorldPosition();
  const glm::vec3 behind{handover.x, pts::kFloor, handover.z + 0.85f};
  EXPECT_TRUE(standsAt(behind));
  EXPECT_LT(std::pow(behind.x - handover.x, 2.0f) + std::pow(behind.z - handover.z, 2.0f), pts::kCounterReachSquared);
}

// The staff's fixed waypoints lead through open floor and the house door:
// a slim figure walking each leg of the routes arrives where the leg ends.
TEST(GarageScene, TheStaffRoutesRunThroughOpeningsNotThroughWalls) {
  engine::Scene scene;
  const GarageScene g = BuildGarageScene(scene);
  g.walker->radius = 0.16f;
  auto walks = [&](glm::vec2 from, glm::vec2 to) {
    g.walker->Teleport({from.x, pts::kFloor, from.y});
    g.walker->Move({to.x - from.x, -0.02f, to.y - from.y});
    const glm::vec3 at = g.walker->Owner()->WorldPosition();
    return std::hypot(at.x - to.x, at.z - to.y) < 0.03f;
  };
  const pts::StaffRoute& r = pts::kStaffRoute;
  const glm::vec2 seat0(pts::kLunchSeats[0].x, pts::kLunchSeats[0].z - 0.3f);  // beside the chair
  const glm::vec2 board(pts::kStops[0].at.x, pts::kStops[0].at.z);
  for (int role = 0; role < 3; ++role) {
    const glm::vec2 idle(pts::IdleSpot(role).x, pts::IdleSpot(role).z);
    EXPECT_TRUE(walks(idle, {idle.x, r.frontLaneZ})) << role;  // out to the front
    EXPECT_TRUE(walks(r.garageEntry, idle)) << role;          // and back in
  }
  EXPECT_TRUE(walks({-4.7f, r.frontLaneZ}, r.houseCorner));
  EXPECT_TRUE(walks(r.houseCorner, r.houseDoor));
  EXPECT_TRUE(walks(r.houseDoor, r.kitchenWay));
  EXPECT_TRUE(walks(r.kitchenWay, seat0));
  EXPECT_TRUE(walks(r.kitchenWayBack, r.hallBack));
  EXPECT_TRUE(walks(r.hallBack, r.doorBack));
  EXPECT_TRUE(walks(r.doorBack, r.garageEntry));
  EXPECT_TRUE(walks(r.garageEntry, board));
  EXPECT_TRUE(walks(r.dockDetour, {pts::kStops[pts::kDockStop].at.x, pts::kStops[pts::kDockStop].at.z}));
  // The house's walls stand where the route does not: straight through the
  // front wall beside the door the figure is stopped.
  EXPECT_FALSE(walks({6.0f, -0.6f}, {6.0f, 0.8f}));
}

TEST(GarageScene, WallsAndTheVanStopThePlayer) {
  engine::Scene scene;
  const GarageScene g = BuildGarageScene(scene);
  engine::SceneObject* player = g.walker->Owner();
  // Straight at the left wall for far longer than the garage is wide.
  for (int i = 0; i < 200; ++i) g.walker->Move({-0.1f, -0.01f, 0.0f});
  EXPECT_GT(player->WorldPosition().x, -6.6f + 0.2f);
  EXPECT_NEAR(player->WorldPosition().y, pts::kFloor, 0.01f);  // on the floor, not through it
  // From the dock towards the van's tail: the van stops the player.
  g.walker->Teleport(g.stops[pts::kDockStop]->WorldPosition());
  for (int i = 0; i < 200; ++i) g.walker->Move({0.0f, -0.01f, 0.1f});
  EXPECT_LT(player->WorldPosition().z, g.van->WorldPosition().z - 2.0f);
}

TEST(GarageScene, FiguresHangTheirLegsAsDirectChildrenNamedBeen) {
  engine::Scene scene;
  const GarageScene g = BuildGarageScene(scene);
  auto legs = [](const engine::SceneObject* figure) {
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* c : figure->Children())
      if (c->Name() == "Been") out.push_back(c);
    return out;
  };
  EXPECT_EQ(legs(g.body), (std::vector<engine::SceneObject*>{g.leftLeg, g.rightLeg}));
  EXPECT_EQ(legs(g.pickup.customer), (std::vector<engine::SceneObject*>{g.pickup.leftLeg, g.pickup.rightLeg}));
  for (engine::SceneObject* staff : g.homeStaff) EXPECT_EQ(legs(staff).size(), 2u) << staff->Name();
  EXPECT_EQ(legs(g.crewActor).size(), 2u);
  // A leg turns about its hip: swung, its foot moves and its top stays.
  const glm::vec3 hip = g.leftLeg->WorldPosition();
  g.leftLeg->rotation = engine::Euler(25.0f, 0.0f);
  ExpectNear(g.leftLeg->WorldPosition(), hip, "hip");
  const auto* mesh = g.leftLeg->Get<engine::MeshRenderer>();
  ASSERT_NE(mesh, nullptr);
  EXPECT_NEAR(mesh->mesh->boundsMax.y, 0.0f, 1e-6f);  // the leg hangs below its hinge
}

// The scene at the camera's fixed angle, as the shift frames it: following
// the player and the overview, before and after the expansion, in a wide and
// a tall window. Open the pictures: they should read as a garage on a quay.
TEST(GarageSceneLooks, ReadsAtBothWindowShapesInBothFramings) {
  struct Window {
    int width, height;
    const char* name;
  };
  for (const Window w : {Window{1280, 800, "breed"}, Window{720, 1280, "staand"}}) {
    SCOPED_TRACE(w.name);
    GarageSceneRun s(w.width, w.height);
    s.Follow();
    s.Shot(std::string("volgen-") + w.name);
    s.Overview(false);
    s.Shot(std::string("overzicht-") + w.name);
    s.Expand(true);
    s.Overview(true);
    s.Shot(std::string("overzicht-uitgebouwd-") + w.name);
  }
}

// The busiest moment: turned and overlapping pieces (the player with cart and
// cases, the turning van with its lift, the trailer, the staged cases) must
// each show where they stand, not be painted over by what lies behind.
TEST(GarageSceneLooks, TurnedAndStackedPiecesPaintInFrontOfWhatIsBehindThem) {
  GarageSceneRun s;
  testing_support::PoseBusyStreet(s.garage);
  s.Follow();
  s.Shot("druk-volgen-breed");
  const glm::vec3 player = s.Player()->WorldPosition();
  EXPECT_TRUE(s.Shows(s.garage.body, player + glm::vec3(0.0f, 1.55f, 0.0f)));  // the head
  const glm::vec3 onCart = s.garage.extraCase->WorldPosition() + glm::vec3(0.0f, 0.2f, 0.0f);
  EXPECT_TRUE(s.Shows(s.garage.extraCase, onCart));
  EXPECT_TRUE(s.Shows(s.garage.tailLift, s.garage.tailLift->WorldPosition() +
                                             engine::ForwardOf(engine::WorldRotation(*s.garage.tailLift)) * -0.5f));
  // Every body of the fleet and of the bay paints without a ring.
  for (std::size_t i = 0; i < s.garage.fleetBodies.size(); ++i) {
    for (std::size_t j = 0; j < s.garage.fleetBodies.size(); ++j) s.garage.fleetBodies[j]->active = i == j;
    EXPECT_EQ(s.Rings(), 0) << s.garage.fleetBodies[i]->Name();
  }
  s.Overview(true);
  for (std::size_t i = 0; i < s.garage.pickup.bodies.size(); ++i) {
    for (std::size_t j = 0; j < s.garage.pickup.bodies.size(); ++j) s.garage.pickup.bodies[j]->active = i == j;
    EXPECT_EQ(s.Rings(), 0) << s.garage.pickup.bodies[i]->Name();
  }
  testing_support::PoseBusyStreet(s.garage);
  s.Shot("druk-overzicht-breed");
  const glm::vec3 customer = s.garage.pickup.customer->WorldPosition();
  EXPECT_TRUE(s.Shows(s.garage.pickup.customer, customer + glm::vec3(0.0f, 1.1f, -0.14f)));
  EXPECT_TRUE(s.Shows(s.garage.pickup.trailer, s.garage.pickup.trailer->WorldPosition() +
                                                   glm::vec3(0.0f, 0.6f, 0.0f) +
                                                   engine::ForwardOf(engine::WorldRotation(*s.garage.pickup.trailer)) * -1.2f));
}

TEST(GarageSceneLooks, StockShowsOnItsShelvesAndTheVenueReads) {
  GarageSceneRun s;
  s.Overview(false);
  // The first speaker on its shelf, the front of its cabinet.
  engine::SceneObject* speaker = s.garage.stockDisplays.front();
  EXPECT_TRUE(s.Shows(speaker, speaker->WorldPosition() + glm::vec3(0.0f, 0.25f, -0.17f)));
  s.garage.venue->active = true;
  for (engine::SceneObject* part : s.garage.venueParts) part->active = true;
  s.garage.scenery[0]->active = true;
  s.garage.concertSinger->active = true;
  s.garage.walker->Teleport(s.garage.venue->WorldPosition() + pts::kVenueArrival);
  s.Follow();
  s.Shot("locatie-volgen-breed");
  const glm::vec3 singer = s.garage.concertSinger->WorldPosition();
  EXPECT_TRUE(s.Shows(s.garage.concertSinger, singer + glm::vec3(0.0f, 1.1f, -0.14f)));
}

}  // namespace
}  // namespace lomberhal
