// The garage scene builder. Sections:
//   1. Camera and light: the fixed angle, the sun, the sky's ambient light.
//   2. Ground: grass, the forecourt, the street with its kerbs, the quay.
//   3. The garage: the shell that always stands, the starter garage (back
//      wall with the gate, three shelves with their stock) and the expansion
//      (long racks behind it), the tool board, the loading dock.
//   4. The pickup counter and its bay.
//   5. Figures: the player with cart and cargo, the crew, the staff.
//   6. The work-spot points, in the order the shift reads them.
// The house, the vehicles and the venue have files of their own.
#include "garage/world/garage_scene.h"

#include <array>

#include "engine/rotation.h"
#include "garage/world/garage_scene_parts.h"
#include "garage/world/garage_scene_points.h"

namespace lomberhal {

namespace {

namespace paint = scene_kit::paint;
namespace pts = garage_points;
using engine::Color;
using engine::SceneObject;
using scene_kit::Kit;

// Garage walls: the left one stays low so the camera sees the shelves beside it.
constexpr float kLeft = -6.6f, kRight = 3.0f, kFrontZ = -0.3f, kBackZ = 4.9f, kDeepBackZ = 9.8f;
constexpr float kWallHeight = 2.6f, kLowWall = 0.9f;
constexpr float kPartitionX = -0.42f;
constexpr float kShelfZ = 4.5f;  // the starter shelves' middle, against the back wall

// ---- 1. Camera and light -------------------------------------------------------

void CameraAndLight(Kit& kit, GarageScene& out) {
  SceneObject* cam = kit.Node("Camera", nullptr);
  out.overview = cam->Add<engine::Camera>();
  out.overview->background = Color::FromBytes(38, 72, 88);
  out.overview->size = pts::kFollow.least;
  // The overview of a tall window reaches below the camera's own plane (it
  // stands 18 units from its focus): an orthographic camera may show that.
  out.overview->nearClip = -60.0f;
  cam->rotation = engine::Euler(pts::kCameraPitch, pts::kCameraYaw);
  cam->position = pts::kSpawn + pts::kFollowLookAt - engine::ForwardOf(cam->rotation) * pts::kCameraDistance;

  // The sun as the day starts; the shift turns it with the clock.
  SceneObject* sun = kit.Node("Zon", nullptr);
  sun->rotation = engine::Euler(34.0f, -40.0f);
  out.sun = sun->Add<engine::Light>(engine::LightKind::Directional, Color{1.0f, 0.87f, 0.71f, 1.0f}, 1.01f);
  kit.Node("Hemel", nullptr)
      ->Add<engine::Light>(engine::LightKind::Ambient, Color{0.62f, 0.68f, 0.8f, 1.0f}, 0.5f);
  // Light from the sky on the camera's side, so that the faces the sun
  // leaves in shade (those facing the camera's left) still read.
  SceneObject* fill = kit.Node("Strijklicht", nullptr);
  fill->rotation = engine::Euler(35.0f, 70.0f);
  fill->Add<engine::Light>(engine::LightKind::Directional, Color{0.7f, 0.78f, 0.92f, 1.0f}, 0.3f);
}

// ---- 2. Ground -----------------------------------------------------------------

void Ground(Kit& kit, GarageScene& out) {
  SceneObject* ground = kit.Node("Grond", nullptr);
  // One floor under everything the player can reach, at the garage's level.
  ground->Add<engine::BoxCollider>(glm::vec3(0.0f, pts::kFloor - 0.5f, 0.0f), glm::vec3(80.0f, 1.0f, 26.0f));
  // Wide enough for the overview of a tall window.
  constexpr float kWidth = 160.0f;
  const float roadNear = pts::kStreetZ + pts::kStreetHalfWidth, roadFar = pts::kStreetZ - pts::kStreetHalfWidth;
  kit.Surface("Gras", ground, {0.0f, 0.04f, 50.0f}, {kWidth, 100.0f}, paint::Grass);
  kit.Surface("Voorplein", ground, {0.0f, pts::kFloor, (roadNear + 0.2f) * 0.5f}, {kWidth, -roadNear - 0.2f},
              paint::Paving);
  kit.Surface("Stoeprand", ground, {0.0f, 0.1f, roadNear + 0.1f}, {kWidth, 0.2f}, paint::Kerb, 0.6f);
  kit.Surface("Rijweg", ground, {0.0f, pts::kRoad, pts::kStreetZ}, {kWidth, roadNear - roadFar}, paint::Asphalt);
  for (int i = 0; i < 21; ++i)
    kit.Block("Wegmarkering", ground, {-40.0f + 4.0f * i, pts::kRoad, pts::kStreetZ}, {2.0f, 0.005f, 0.12f},
              paint::Marking);
  kit.Surface("Kade", ground, {0.0f, pts::kFloor, roadFar - 0.8f}, {kWidth, 1.6f}, paint::ConcreteDark, 1.6f);
  kit.Surface("Water", ground, {0.0f, -0.3f, roadFar - 31.6f}, {kWidth, 60.0f}, paint::Water);
  for (int i = 0; i < 6; ++i)
    kit.Cylinder("Bolder", ground, {-20.0f + 8.0f * i, pts::kFloor, roadFar - 1.3f}, 0.14f, 0.4f, paint::Black);
  out.street = kit.Node("Straat", ground, {0.0f, pts::kRoad, pts::kStreetZ});
}

// The neighbours on the quay: a warehouse, a brick block and a row of trees
// behind the garage, so that the wide views read as a street, not a field.
void Neighbours(Kit& kit) {
  SceneObject* n = kit.Node("Buren", nullptr);
  constexpr float grass = 0.04f;
  kit.Block("Loods", n, {-19.0f, grass, 4.5f}, {8.0f, 4.2f, 8.0f}, Color::FromBytes(120, 138, 150));
  kit.Block("Loodsdak", n, {-19.0f, grass + 4.2f, 4.5f}, {8.2f, 0.2f, 8.2f}, Color::FromBytes(90, 100, 110));
  kit.Block("Loodsdeur", n, {-17.0f, grass, 0.49f}, {3.0f, 3.2f, 0.02f}, Color::FromBytes(196, 150, 60));
  kit.Block("Pand", n, {17.0f, grass, 4.0f}, {7.0f, 6.5f, 7.0f}, paint::BrickDark);
  for (int i = 0; i < 4; ++i)
    kit.Box("Raam", n, {14.5f + 1.7f * i, grass + 4.6f, 0.49f}, {1.0f, 1.2f, 0.02f}, paint::Glass);
  for (int i = 0; i < 7; ++i) {
    const float x = -7.0f + 3.4f * i;
    kit.Cylinder("Stam", n, {x, grass, 12.5f}, 0.16f, 1.6f, paint::WoodDark);
    kit.Block("Kruin", n, {x, grass + 1.6f, 12.5f}, {1.6f, 1.8f, 1.6f}, Color::FromBytes(70, 118, 64));
  }
}

// ---- 3. The garage ---------------------------------------------------------------

// Strip lights on a back wall. Lit by sun and sky alone, the garage keeps
// every face one colour, which the renderer fills fastest.
void StripLights(Kit& kit, SceneObject* parent, float wallZ) {
  for (const float x : {-4.4f, -2.4f})
    kit.Glow(kit.Block("Tl-buis", parent, {x, 2.3f, wallZ - 0.04f}, {1.2f, 0.08f, 0.08f},
                       Color::FromBytes(250, 250, 236)));
}

// Stock dummies per article: speakers, spots, stage decks. Each is a root at
// its foot with the shell and its face as two pieces.
SceneObject* StockDummy(Kit& kit, SceneObject* parent, int kind, glm::vec3 foot) {
  static constexpr const char* names[] = {"Speaker", "Spot", "Podiumdeel"};
  SceneObject* root = kit.Node(names[kind], parent, foot);
  switch (kind) {
    case 0:
      kit.Block("Kast", root, {}, {0.36f, 0.5f, 0.32f}, paint::CaseBlack);
      kit.Block("Rooster", root, {0.0f, 0.05f, -0.165f}, {0.3f, 0.4f, 0.01f}, paint::SteelLight);
      break;
    case 1:
      kit.Block("Behuizing", root, {}, {0.28f, 0.26f, 0.3f}, paint::Steel);
      kit.Glow(kit.Block("Lens", root, {0.0f, 0.04f, -0.155f}, {0.2f, 0.18f, 0.01f}, paint::Yellow));
      break;
    default:
      kit.Block("Plaat", root, {}, {0.62f, 0.09f, 0.42f}, Color::FromBytes(96, 96, 104));
      break;
  }
  return root;
}

// Where rank r of an article's dummies stands on a starter shelf: speakers
// and spots three to a board, lower board first; stage decks in piles of three.
glm::vec3 StockSlot(int kind, int rank, float lower, float upper) {
  const int row = rank / 3, place = rank % 3;
  if (kind == 2) return {-0.32f + 0.64f * float(row % 2), lower + 0.09f * float(place), 0.0f};
  return {-0.42f + 0.42f * float(place), row % 2 == 0 ? lower : upper, 0.0f};
}

// A shelf unit: two uprights and three boards, solid over its footprint.
SceneObject* ShelfUnit(Kit& kit, SceneObject* parent, const char* name, glm::vec3 foot, glm::vec3 size) {
  SceneObject* unit = kit.Node(name, parent, foot);
  unit->Add<engine::BoxCollider>(glm::vec3(0.0f, size.y * 0.5f, 0.0f), size);
  const bool along = size.z > size.x;  // a long rack runs front to back
  const float length = along ? size.z : size.x, depth = along ? size.x : size.z;
  for (const float side : {-1.0f, 1.0f}) {
    const float at = side * (length * 0.5f - 0.03f);
    kit.Block("Staander", unit, along ? glm::vec3(0, 0, at) : glm::vec3(at, 0, 0),
              along ? glm::vec3(depth, size.y, 0.06f) : glm::vec3(0.06f, size.y, depth), paint::Orange);
  }
  for (const float y : {0.1f, 0.91f, size.y - 0.04f})
    kit.Block("Legbord", unit, {0.0f, y, 0.0f},
              along ? glm::vec3(depth, 0.04f, length - 0.12f) : glm::vec3(length - 0.12f, 0.04f, depth),
              paint::Steel);
  return unit;
}

void StarterGarage(Kit& kit, GarageScene& out) {
  out.starterGarage = kit.Node("Startgarage", nullptr);
  // The back wall with the gate to the yard behind it.
  const float gateFrom = pts::kStops[5].at.x - 0.6f, gateTo = pts::kStops[5].at.x + 0.6f;
  kit.Solid("Achterwand", out.starterGarage, {(kLeft - 0.2f + gateFrom) * 0.5f, pts::kFloor, kBackZ + 0.1f},
            {gateFrom - kLeft + 0.2f, kWallHeight, 0.2f}, paint::Brick);
  kit.Solid("Achterwand", out.starterGarage, {(gateTo + kRight) * 0.5f, pts::kFloor, kBackZ + 0.1f},
            {kRight - gateTo, kWallHeight, 0.2f}, paint::Brick);
  kit.Block("Latei", out.starterGarage, {(gateFrom + gateTo) * 0.5f, 2.2f, kBackZ + 0.1f},
            {gateTo - gateFrom, kWallHeight - 2.2f, 0.2f}, paint::BrickDark);
  // The door runs down the wall's inner face, so no seam shows at the floor.
  kit.Solid("Roldeur", out.starterGarage, {(gateFrom + gateTo) * 0.5f, pts::kFloor, kBackZ + 0.04f},
            {gateTo - gateFrom, 2.2f - pts::kFloor, 0.08f}, paint::SteelLight);

  StripLights(kit, out.starterGarage, kBackZ);
  for (int k = 0; k < 3; ++k) {
    const float x = pts::kStops[1 + k].at.x;
    SceneObject* unit = ShelfUnit(kit, out.starterGarage, "Rek", {x, pts::kFloor, kShelfZ}, {1.4f, 1.75f, 0.56f});
    for (int rank = 0; rank < 6; ++rank)
      out.stockDisplays.push_back(StockDummy(kit, unit, k, StockSlot(k, rank, 0.14f, 0.95f)));
  }
}

void DeepGarage(Kit& kit, GarageScene& out) {
  out.deepGarage = kit.Node("Uitbouw", nullptr);
  SceneObject* deep = out.deepGarage;
  const float depth = kDeepBackZ - kBackZ;
  kit.Surface("Vloer", deep, {(kLeft + kRight) * 0.5f, pts::kFloor, kBackZ + depth * 0.5f}, {kRight - kLeft, depth},
              paint::Concrete, 2.0f);
  kit.Solid("Linkermuur", deep, {kLeft - 0.1f, pts::kFloor, kBackZ + depth * 0.5f}, {0.2f, kLowWall, depth}, paint::Brick);
  kit.Solid("Rechtermuur", deep, {kRight + 0.1f, pts::kFloor, kBackZ + depth * 0.5f}, {0.2f, kWallHeight, depth},
            paint::Brick);
  kit.Solid("Achterwand", deep, {(kLeft + kRight) * 0.5f, pts::kFloor, kDeepBackZ + 0.1f},
            {kRight - kLeft + 0.4f, kWallHeight, 0.2f}, paint::Brick);
  // The old gate stays as an open frame between the two halves.
  const float gateX = pts::kStops[5].at.x;
  for (const float side : {-1.0f, 1.0f})
    kit.Solid("Poortstijl", deep, {gateX + side * 0.65f, pts::kFloor, kBackZ + 0.1f}, {0.14f, 2.4f - pts::kFloor, 0.2f},
              paint::SteelLight);
  kit.Block("Poortlatei", deep, {gateX, 2.4f, kBackZ + 0.1f}, {1.44f, 0.16f, 0.2f}, paint::SteelLight);

  StripLights(kit, deep, kDeepBackZ);
  const float rackLength = 3.9f, rackMiddle = 7.35f;
  for (int k = 0; k < 3; ++k) {
    const float x = pts::kLongRackX[k];
    SceneObject* rack =
        ShelfUnit(kit, deep, "Lange stelling", {x, pts::kFloor, rackMiddle}, {0.6f, 1.85f, rackLength});
    for (int rank = 0; rank < 9; ++rank) {
      // Three dummies at each of the rack's three shelf points.
      const float z = pts::kLongShelfZ[rank / 3] - rackMiddle + 0.42f * float(rank % 3 - 1);
      const glm::vec3 at = k == 2 ? glm::vec3(0.0f, 0.14f + 0.09f * float(rank % 3), pts::kLongShelfZ[rank / 3] - rackMiddle)
                                  : glm::vec3(0.0f, 0.14f, z);
      SceneObject* dummy = StockDummy(kit, rack, k, at);
      dummy->rotation = engine::Euler(0.0f, 90.0f);  // its face to the aisle on the left
      out.longStock.push_back(dummy);
    }
    for (int j = 0; j < 3; ++j)
      out.longShelves.push_back(
          kit.Node("Stellingplek", deep, {x - pts::kLongShelfAisle, pts::kFloor, pts::kLongShelfZ[j]}));
  }
  // Pallets of spare gear behind the van's bay.
  for (int i = 0; i < 3; ++i) {
    kit.Solid("Pallet", deep, {1.2f, pts::kFloor, 6.0f + 1.4f * i}, {1.2f, 0.14f, 1.0f}, paint::Wood);
    kit.Block("Dozen", deep, {1.2f, pts::kFloor + 0.14f, 6.0f + 1.4f * i},
              {1.0f, 0.5f + 0.2f * float(i % 2), 0.8f}, Color::FromBytes(190, 160, 110));
  }
  deep->active = false;
}

// The walls, floor and furniture that stand before and after the expansion.
void GarageShell(Kit& kit) {
  SceneObject* shell = kit.Node("Garage", nullptr);
  // The slab starts at the front line; the forecourt's paving runs up to it.
  kit.Surface("Vloer", shell, {(kLeft + kRight) * 0.5f, pts::kFloor, kBackZ * 0.5f}, {kRight - kLeft, kBackZ},
              paint::Concrete, 2.0f);
  kit.Solid("Linkermuur", shell, {kLeft - 0.1f, pts::kFloor, (kFrontZ + kBackZ) * 0.5f},
            {0.2f, kLowWall, kBackZ - kFrontZ}, paint::Brick);
  // The wall to the house, the van bay's right side.
  kit.Solid("Rechtermuur", shell, {kRight + 0.1f, pts::kFloor, (0.0f + kBackZ) * 0.5f}, {0.2f, kWallHeight, kBackZ},
            paint::Brick);
  kit.Block("Hoekpijler", shell, {kLeft - 0.1f, pts::kFloor, kFrontZ - 0.15f}, {0.3f, kWallHeight, 0.3f}, paint::BrickDark);
  // The partition between the workshop and the van's bay carries the tool board.
  kit.Solid("Tussenwand", shell, {kPartitionX, pts::kFloor, 3.05f}, {0.15f, kWallHeight, 3.7f}, paint::Plaster);
  const glm::vec3 board = pts::kStops[0].at;
  kit.Block("Gereedschapsbord", shell, {kPartitionX - 0.095f, 1.0f, board.z}, {0.04f, 1.0f, 1.2f}, paint::Wood);
  const Color tools[] = {paint::Orange, paint::SteelLight, Color::FromBytes(200, 50, 40), paint::Yellow};
  for (int i = 0; i < 4; ++i)
    kit.Block("Gereedschap", shell, {kPartitionX - 0.125f, 1.25f + 0.12f * float(i % 2), board.z - 0.42f + 0.28f * i},
              {0.02f, 0.45f, 0.09f}, tools[i]);
  // Narrow enough that the player reaches the board's point in front of it.
  kit.Solid("Werkbank", shell, {kPartitionX - 0.225f, pts::kFloor, board.z}, {0.3f, 0.9f, 1.25f}, paint::WoodDark);
  kit.Block("Bankschroef", shell, {kPartitionX - 0.225f, 0.9f, board.z - 0.35f}, {0.16f, 0.12f, 0.14f}, paint::Steel);

  // The loading dock: a marked rectangle at the van's tail, a bollard each side.
  const glm::vec3 dock = pts::kStops[pts::kDockStop].at;
  const float dockFrom = dock.z + pts::kDockBehind, dockTo = dock.z + pts::kDockAhead;
  for (const float side : {-1.0f, 1.0f})
    kit.Block("Laadvlakstreep", shell, {dock.x + side * pts::kDockHalfWidth, pts::kFloor, (dockFrom + dockTo) * 0.5f},
              {0.08f, 0.004f, dockTo - dockFrom}, paint::Yellow);
  kit.Block("Laadvlakstreep", shell, {dock.x, pts::kFloor, dockFrom}, {2.0f * pts::kDockHalfWidth, 0.004f, 0.08f},
            paint::Yellow);
  for (const float side : {-1.0f, 1.0f})
    kit.Solid("Paal", shell, {dock.x + side * 1.3f, pts::kFloor, dockFrom - 0.1f}, {0.14f, 0.9f, 0.14f},
              paint::Yellow);

}

// ---- 4. The pickup counter and its bay ----------------------------------------------

void PickupBay(Kit& kit, GarageScene& out) {
  PickupBayParts& bay = out.pickup;
  // The bay's object stands at the origin, so that its parts' own positions
  // are world positions: the bay moves them along fixed world curves.
  bay.counter = kit.Node("Afhaalbalie", nullptr);
  const glm::vec3 counter{-5.75f, pts::kFloor, -0.55f};
  kit.Solid("Balie", bay.counter, counter, {1.5f, 0.96f, 0.4f}, paint::WoodDark);
  kit.Block("Balieblad", bay.counter, counter + glm::vec3(0.0f, 0.96f, 0.0f), {1.6f, 0.05f, 0.5f}, paint::Wood);
  bay.handover = kit.Node("Overdracht", bay.counter, pts::kHandover);

  // Cases staged for a pickup: three on the counter, three more on top.
  const float top = counter.y + 1.01f;
  for (int i = 0; i < 6; ++i) {
    const glm::vec3 at = counter + glm::vec3(-0.5f + 0.5f * float(i % 3), 0.0f, 0.0f);
    SceneObject* c = scene_kit::BuildCase(kit, "Klaargezette case", bay.counter,
                                          {at.x, top + (i >= 3 ? 0.45f : 0.0f), at.z}, paint::Orange);
    c->active = false;
    bay.stagedCases.push_back(c);
  }
  // The returned case, the same model as the first staged case.
  bay.returnCase = scene_kit::BuildCase(kit, "Flightcase van retourklant", bay.counter, {}, paint::Orange);
  bay.returnCase->active = false;

  const scene_kit::Figure customer = scene_kit::BuildFigure(
      kit, "Klant", bay.counter, pts::kBayPavement, 0.0f,
      {Color::FromBytes(120, 150, 90), Color::FromBytes(60, 70, 96), Color::FromBytes(90, 60, 40)});
  bay.customer = customer.root;
  bay.leftLeg = customer.leftLeg;
  bay.rightLeg = customer.rightLeg;
  bay.privateJacket = customer.torso;
  bay.companyJacket = kit.Block("Colbert", customer.root, {0.0f, 0.79f, 0.0f}, {0.44f, 0.6f, 0.26f},
                                Color::FromBytes(40, 52, 80));
  bay.companyJacket->active = false;
  bay.folder = kit.Block("Map", customer.root, {-0.34f, 0.8f, 0.1f}, {0.04f, 0.32f, 0.24f}, paint::Yellow);
  bay.folder->active = false;
  bay.customer->active = false;

  bay.vehicle = kit.Node("Klantvoertuig", bay.counter, pts::kBayParked, 90.0f);
  scene_parts::BuildBayVehicles(kit, bay.vehicle, bay);
  bay.vehicle->active = false;
}

// ---- 5. Figures ----------------------------------------------------------------------

void Player(Kit& kit, GarageScene& out) {
  SceneObject* player = kit.Node("Speler", nullptr, pts::kSpawn);
  out.walker = player->Add<engine::CharacterMover>();
  out.walker->radius = 0.28f;
  out.walker->height = 1.76f;
  out.walker->center = {0.0f, 0.88f, 0.0f};
  const scene_kit::Figure figure = scene_kit::BuildFigure(
      kit, "Lichaam", player, {}, 0.0f,
      {Color::FromBytes(38, 112, 104), Color::FromBytes(44, 52, 70), Color::FromBytes(60, 40, 30)});
  out.body = figure.root;
  out.leftLeg = figure.leftLeg;
  out.rightLeg = figure.rightLeg;
  kit.Block("Pet", out.body, {0.0f, 1.75f, 0.1f}, {0.3f, 0.04f, 0.36f}, paint::Orange);

  out.cargo = scene_kit::BuildCase(kit, "Vracht", out.body, pts::kCargoInHands, paint::Orange);
  out.cargo->active = false;

  // The hand cart in front of the player: its deck carries the cargo.
  out.cartFrame = kit.Node("Steekkar", out.body);
  const float deck = pts::kCargoOnCart.y, front = pts::kCargoOnCart.z;
  kit.Block("Kardek", out.cartFrame, {0.0f, deck - 0.04f, front}, {0.56f, 0.04f, 0.5f}, paint::Steel);
  for (const float side : {-1.0f, 1.0f}) {
    kit.Wheel("Karwiel", out.cartFrame, {side * 0.34f, 0.13f, front}, 0.13f, 0.08f, paint::Tyre);
    kit.Block("Karstijl", out.cartFrame, {side * 0.24f, deck, front - 0.29f}, {0.04f, 0.78f, 0.04f}, paint::Steel);
  }
  kit.Block("Handvat", out.cartFrame, {0.0f, deck + 0.78f, front - 0.29f}, {0.52f, 0.04f, 0.04f}, paint::Black);
  out.extraCase = scene_kit::BuildCase(kit, "Tweede case", out.cartFrame,
                                       pts::kCargoOnCart + glm::vec3(0.0f, scene_kit::kCaseSize.y + 0.05f, 0.0f),
                                       paint::Orange);
  out.extraCase->active = false;
  out.cartFrame->active = false;
}

void Crew(Kit& kit, GarageScene& out) {
  const glm::vec3 dock = pts::kStops[pts::kDockStop].at;
  out.crewActor = scene_kit::BuildFigure(kit, "Crew", nullptr,
                                         {dock.x + 0.6f, pts::kStaffRoute.crewStanding, dock.z}, 0.0f,
                                         {Color::FromBytes(226, 128, 44), paint::Black, Color::FromBytes(40, 30, 24)})
                      .root;
  out.crewActor->active = false;
  // One figure per crew role, waiting at their spots in the workshop.
  const char* roles[] = {"Stagehand", "Chauffeur", "Showtechnicus"};
  const Color shirts[] = {Color::FromBytes(40, 40, 46), Color::FromBytes(60, 96, 170), Color::FromBytes(200, 96, 40)};
  const Color hair[] = {Color::FromBytes(200, 170, 110), Color::FromBytes(40, 30, 24), Color::FromBytes(120, 60, 30)};
  for (int r = 0; r < 3; ++r) {
    const glm::vec3 idle = pts::IdleSpot(r);
    out.homeStaff.push_back(scene_kit::BuildFigure(kit, roles[r], nullptr,
                                                   {idle.x, pts::kStaffRoute.standing, idle.z}, 85.0f,
                                                   {shirts[r], Color::FromBytes(54, 58, 66), hair[r]})
                                .root);
  }
}

// ---- 6. Work-spot points -------------------------------------------------------------------

void Stops(Kit& kit, GarageScene& out) {
  for (const pts::SpotPoint& p : pts::kStops) out.stops.push_back(kit.Node(p.name, nullptr, p.at, p.yaw));
  out.planningTable = out.stops[6];
  out.homeOffice = out.stops[7];
  out.kitchen = out.stops[8];
}

}  // namespace

GarageScene BuildGarageScene(engine::Scene& scene) {
  Kit kit(scene);
  GarageScene out;
  // The pickup bay first: its returned case exists before anything uses it.
  PickupBay(kit, out);
  CameraAndLight(kit, out);
  Ground(kit, out);
  Neighbours(kit);
  GarageShell(kit);
  StarterGarage(kit, out);
  DeepGarage(kit, out);
  scene_parts::BuildHouse(kit, out);
  scene_parts::BuildVan(kit, out);
  out.traffic = scene_parts::BuildTraffic(kit);
  scene_parts::BuildVenue(kit, out);
  Player(kit, out);
  Crew(kit, out);
  Stops(kit, out);
  return out;
}

}  // namespace lomberhal
