// The venue far behind the garage, shown only while a production is on site:
// the hall with its base stage, the three set-up pieces (stage decks, PA
// stacks, the lighting truss), the show's light pools, the audience, one
// dressing per specialty, the performers, the film screen and stage lights.
#include <array>

#include "engine/light.h"
#include "engine/mover.h"
#include "engine/rotation.h"
#include "garage/world/garage_scene_parts.h"
#include "garage/world/garage_scene_points.h"

namespace lomberhal::scene_parts {

namespace {

namespace paint = scene_kit::paint;
namespace pts = garage_points;
using engine::Color;

// The fixed stage, the podium decks and everything placed on them share this height, so changing
// it moves them together; the truss, the screen and the lamps have their own fixed heights.
constexpr float kStage = 0.5f;        // stage height above the hall floor
constexpr float kFloorTop = pts::kFloor;
const Color kHall = Color::FromBytes(58, 54, 62);

// Appends to venueParts in call order, so a part's index is fixed by when its builder runs. A part
// added in between shifts the number of each later one.
SceneObject* Part(Kit& kit, GarageScene& out, const char* name) {
  SceneObject* part = kit.Node(name, out.venue);
  out.venueParts.push_back(part);
  return part;
}

// Makes entry 0. The floor runs from z −6 to 4.5 and x −8 to 8; the walls stand just outside those
// edges, the one at −x only 0.8 high and the side at z −6 open.
void Hall(Kit& kit, GarageScene& out) {
  SceneObject* hall = Part(kit, out, "Zaal");
  // A block's y is its underside: starting at 0.04 and kFloorTop − 0.04 high, the slab ends
  // exactly at kFloorTop.
  kit.Block("Zaalvloer", hall, {0.0f, 0.04f, -0.75f}, {16.0f, kFloorTop - 0.04f, 10.5f}, kHall);
  kit.Solid("Achterwand", hall, {0.0f, kFloorTop, 4.6f}, {16.4f, 3.6f, 0.2f}, Color::FromBytes(44, 40, 52));
  kit.Solid("Zijwand", hall, {8.1f, kFloorTop, -0.75f}, {0.2f, 3.6f, 10.5f}, Color::FromBytes(70, 64, 76));
  kit.Solid("Zijwand", hall, {-8.1f, kFloorTop, -0.75f}, {0.2f, 0.8f, 10.5f}, Color::FromBytes(70, 64, 76));
  kit.Solid("Vaste bühne", hall, {0.0f, kFloorTop, 3.2f}, {6.0f, kStage, 1.6f}, paint::Black);
}

// Makes four parts in a fixed order: light pools, decks, PA, truss. The last three follow the
// order of the set-up tasks in GarageShift::setup.
void SetupPieces(Kit& kit, GarageScene& out) {
  SceneObject* lights = Part(kit, out, "Showlicht");
  const Color pools[] = {Color::FromBytes(240, 120, 200), Color::FromBytes(110, 220, 240),
                         Color::FromBytes(250, 200, 90)};
  // The pools lie from z 2.1 to 3.1, across the joint at z 2.4 between the decks and the fixed
  // stage; both tops are at the same height.
  for (int i = 0; i < 3; ++i)
    kit.Glow(kit.Block("Lichtvlek", lights, {-1.8f + 1.8f * i, kFloorTop + kStage, 2.6f}, {1.2f, 0.01f, 1.0f},
                       pools[i]));

  SceneObject* decks = Part(kit, out, "Podiumdelen");
  // Each deck is 1.98 wide at a spacing of 2, which leaves a 0.02 seam. They reach from z 1.0 to
  // 2.4, where the fixed stage begins.
  for (int i = 0; i < 3; ++i)
    kit.Solid("Podiumdeel", decks, {-2.0f + 2.0f * i, kFloorTop, 1.7f}, {1.98f, kStage, 1.4f},
              Color::FromBytes(72, 72, 78));

  SceneObject* pa = Part(kit, out, "PA");
  for (const float side : {-1.0f, 1.0f}) {
    kit.Solid("Sub", pa, {side * 3.7f, kFloorTop, 2.0f}, {0.8f, 0.6f, 0.7f}, paint::Black);
    // Rests on the sub: the 0.6 added to the floor height is the sub's own height, so the two must
    // change together.
    kit.Block("Top", pa, {side * 3.7f, kFloorTop + 0.6f, 2.0f}, {0.6f, 0.8f, 0.5f}, paint::CaseBlack);
  }

  // The truss stands at the back of the stage, so that it hides none of it.
  SceneObject* truss = Part(kit, out, "Spots");
  for (const float side : {-1.0f, 1.0f})
    kit.Solid("Trusstoren", truss, {side * 3.2f, kFloorTop, 3.7f}, {0.25f, 3.0f, 0.25f}, paint::SteelLight);
  // The towers' inner faces are at 3.2 − 0.125 = 3.075 on either side, so a length of 6.15 fits
  // exactly between them.
  kit.Block("Truss", truss, {0.0f, 3.08f, 3.7f}, {6.15f, 0.25f, 0.25f}, paint::SteelLight);
  for (int i = 0; i < 4; ++i)
    kit.Hanging("Spot", truss, {-2.1f + 1.4f * i, 3.08f, 3.7f}, {0.22f, 0.3f, 0.22f}, paint::Black);
}

// Entries 1 and 2: the bar, and the audience in the hall's front half.
void Audience(Kit& kit, GarageScene& out) {
  kit.Solid("Tapkast", Part(kit, out, "Bar"), {6.9f, kFloorTop, -2.0f}, {1.2f, 1.05f, 4.0f}, paint::WoodDark);
  SceneObject* crowd = Part(kit, out, "Publiek");
  const Color shirts[] = {Color::FromBytes(200, 70, 70), Color::FromBytes(70, 120, 190),
                          Color::FromBytes(230, 190, 80), Color::FromBytes(90, 160, 110),
                          Color::FromBytes(180, 120, 200)};
  // The second number is a z in the hall, not a height. Shirts and spots are read by the same
  // index, so both need five entries.
  const glm::vec2 spots[] = {{-2.2f, -0.4f}, {-0.6f, 0.0f}, {1.4f, -0.6f}, {2.9f, -0.1f}, {0.4f, -1.7f}};
  // Yaw 0 looks along +z to the stage; the performers are turned 180 to look back.
  for (int i = 0; i < 5; ++i)
    scene_kit::BuildFigure(kit, "Bezoeker", crowd, {spots[i].x, kFloorTop, spots[i].y}, 0.0f,
                           {shirts[i], paint::Black, Color::FromBytes(70, 50, 36)});
}

// One dressing per specialty: the band's backline, the speaker's lectern, the
// film's screen.
void Scenery(Kit& kit, GarageScene& out) {
  const float top = kFloorTop + kStage;
  // The dressings are plain nodes rather than parts, so they take no entry in venueParts.
  SceneObject* band = kit.Node("Backline", out.venue);
  kit.Cylinder("Basdrum", band, {-1.0f, top, 3.6f}, 0.32f, 0.5f, Color::FromBytes(190, 40, 40));
  kit.Cylinder("Bekken", band, {-1.7f, top, 3.7f}, 0.03f, 1.1f, paint::SteelLight);
  kit.Block("Versterker", band, {1.6f, top, 3.7f}, {0.7f, 0.6f, 0.4f}, paint::Black);
  SceneObject* talk = kit.Node("Lezing", out.venue);
  kit.Block("Katheder", talk, {1.2f, top, 2.8f}, {0.55f, 1.05f, 0.4f}, paint::Wood);
  kit.Cylinder("Plant", talk, {-2.4f, top, 3.6f}, 0.22f, 0.9f, paint::Grass);
  SceneObject* film = kit.Node("Filmavond", out.venue);
  // The frame's back touches the wall's face at z 4.5 and its front is at 4.46, which is where the
  // film's back lies, so the picture is never buried in the frame.
  kit.Block("Schermkader", film, {0.0f, 1.3f, 4.48f}, {4.6f, 2.5f, 0.04f}, paint::Black);
  kit.Block("Projector", film, {0.2f, kFloorTop, -3.9f}, {0.5f, 1.1f, 0.5f}, paint::SteelLight);
  // The order is band, talk, film; whoever picks a dressing by index depends on it.
  out.scenery = {band, talk, film};
  for (SceneObject* s : out.scenery) s->active = false;
  out.projectedFilm =
      kit.Glow(kit.Block("Film", film, {0.0f, 1.42f, 4.45f}, {4.3f, 2.25f, 0.02f}, Color::FromBytes(236, 228, 200)));
  // The picture has its own switch besides its parent's, so the screen can stand there dark before
  // the film runs.
  out.projectedFilm->active = false;
}

void Performers(Kit& kit, GarageScene& out) {
  const float top = kFloorTop + kStage;
  out.concertSinger = scene_kit::BuildFigure(kit, "Zangeres", out.venue, {0.0f, top, 3.0f}, 180.0f,
                                             {Color::FromBytes(150, 40, 120), paint::Black,
                                              Color::FromBytes(230, 200, 90)})
                          .root;
  // A child of the singer, so it turns and hides with her. Her half turn puts the local z of 0.42
  // on the audience's side, at about z 2.58 in the hall.
  kit.Cylinder("Microfoonstandaard", out.concertSinger, {0.0f, 0.0f, 0.42f}, 0.02f, 1.45f, paint::SteelLight);
  // Shares x 1.2 with the lectern and stands behind it, whose back is at z 3.0.
  out.storyteller = scene_kit::BuildFigure(kit, "Verteller", out.venue, {1.2f, top, 3.35f}, 180.0f,
                                           {Color::FromBytes(60, 70, 90), Color::FromBytes(50, 50, 60),
                                            Color::FromBytes(160, 160, 160)})
                        .root;
  out.concertSinger->active = false;
  out.storyteller->active = false;
  const Color colours[] = {{1.0f, 0.4f, 0.8f, 1.0f}, {0.4f, 0.85f, 1.0f, 1.0f}, {1.0f, 0.8f, 0.4f, 1.0f}};
  for (int i = 0; i < 3; ++i) {
    SceneObject* lamp = kit.Node("Podiumlamp", out.venue, {-2.4f + 2.4f * i, 2.6f, 2.0f});
    // Keeps the light component, not its node. The colours run pink, blue, amber from −x to +x,
    // like the pools on the floor.
    out.showLights.push_back(lamp->Add<engine::Light>(engine::LightKind::Point, colours[i], 0.7f, 5.0f));
  }
}

}  // namespace

// Hall, Audience and SetupPieces must run in this order, since together they number venueParts
// from 0 to 6. The venue node has to exist first, because each builder hangs its pieces on it.
void BuildVenue(Kit& kit, GarageScene& out) {
  out.venue = kit.Node("Locatie", nullptr, pts::kVenue);
  // The hall's floor carries the player while the production is on site.
  out.venue->Add<engine::BoxCollider>(glm::vec3(0.0f, kFloorTop - 0.5f, -0.75f), glm::vec3(16.0f, 1.0f, 10.5f));
  Hall(kit, out);
  Audience(kit, out);
  SetupPieces(kit, out);  // entry 3 the show's light, 4 to 6 the set-up pieces
  Scenery(kit, out);
  Performers(kit, out);

  // The set-up tasks' places (stage decks, PA, truss) and the mixing desk.
  const std::array<glm::vec3, 4> stops{{{-1.2f, kFloorTop, 0.1f}, {-3.7f, kFloorTop, 0.8f}, {3.75f, kFloorTop, 3.0f},
                                        {-0.5f, kFloorTop, -3.0f}}};
  // Names and stops are paired by index. Stops 0 to 2 match the set-up tasks and venueParts 4 to
  // 6; stop 3 is beside the mixing desk, whose near edge is at x 0.
  const char* names[] = {"Podiumplek", "PA-plek", "Spotplek", "Mengtafelplek"};
  for (std::size_t i = 0; i < stops.size(); ++i) out.siteStops.push_back(kit.Node(names[i], out.venue, stops[i]));
  kit.Solid("Mengtafel", out.venue, {0.55f, kFloorTop, -3.0f}, {1.1f, 0.9f, 0.7f}, paint::Black);
  kit.Glow(kit.Block("Mengpaneel", out.venue, {0.55f, kFloorTop + 0.9f, -3.0f}, {0.9f, 0.02f, 0.5f},
                     Color::FromBytes(90, 200, 170)));
  // Switches off the venue node itself; the parts in venueParts keep their own flags as they were
  // created, unlike the dressings and performers, which were each switched off above.
  out.venue->active = false;
}

}  // namespace lomberhal::scene_parts
