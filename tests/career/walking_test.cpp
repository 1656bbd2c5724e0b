// The player walks by the stick alone along the garage's ways and keeps count
// of where it stands; its count must match where the game put the figure, and
// the game must find the work spot the player meant.
#include <gtest/gtest.h>

#include "career_player.h"
#include "common/temp_folder.h"
#include "engine/camera.h"
#include "engine/mover.h"
#include "garage_map.h"
#include "garage/world/garage_shift.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {
namespace {

using career::Player;

// Each test builds a Walk, which starts the game on a temporary data folder and presses Return,
// then sends the player from place to place. After a walk, the figure's position in the game is
// compared with the target and with the player's own count. The spot the game reports as near is
// checked as well. Because one Walk serves a whole route, every leg starts from wherever the
// previous one ended.
struct Walk {
  // Declared before the player so that it is destroyed after it: the folder outlives the game that
  // uses it.
  TempFolder data;
  std::unique_ptr<Player> player;
  explicit Walk(bool expanded) {
    // The season has to be in the slot before the player is made on the same folder; otherwise the
    // folder starts empty.
    if (expanded) {
      FilePreferences file(data.Path() / "preferences.json");
      Season s = Season::New(5);
      s.HasWarehouse = true;
      EXPECT_TRUE(WriteSlot(file, s));
    }
    career::PlayerOptions o;
    o.dataDir = data.Path();
    o.assetsDir = LOMBERHAL_ASSETS_DIR;
    player = std::make_unique<Player>(o);
    player->Key(engine::Key::Return);  // "Spelen"
  }
  const GarageShift& Game() const { return player->GameForTests(); }
  glm::vec3 Figure() const { return Game().walker->Owner()->WorldPosition(); }
};

// Height is left out: (1, 0, 2) and (1.03, 5, 2.04) are 0.05 apart.
float FloorDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

struct Leg {
  const char* name;
  glm::vec3 to;
  WorkSpot spot;
};

// The checks are EXPECTs, so a missed leg is reported under its name and the remaining legs are
// still walked.
void WalkLegs(Walk& w, const std::vector<Leg>& legs, bool laden) {
  for (const Leg& leg : legs) {
    SCOPED_TRACE(leg.name);
    w.player->GoTo(leg.to, laden);
    EXPECT_LT(FloorDistance(w.Figure(), leg.to), 0.15f) << "at " << w.Figure().x << ", " << w.Figure().z;
    EXPECT_LT(FloorDistance(w.Figure(), w.player->Here()), 0.15f);
    // Near is read only after one more frame, with the walk already over.
    w.player->Frames(1);
    EXPECT_EQ(w.Game().Near, leg.spot);
  }
}

TEST(PlayerWalking, EveryWorkSpotOfTheStarterGarageInTurn) {
  Walk w(false);
  EXPECT_LT(FloorDistance(w.Figure(), w.player->Here()), 0.05f) << "play starts on the spawn point";
  using namespace career;
  WalkLegs(w,
           {{"speakers", Shelf(0, false), WorkSpot::Speaker},
            {"dock", Dock(), WorkSpot::Dock},
            {"spots", Shelf(1, false), WorkSpot::Lamp},
            {"board", ToolBoard(), WorkSpot::RepairBench},
            {"counter", Counter(), WorkSpot::Pickup},
            {"planning table", PlanningTable(), WorkSpot::PlanningTable},
            {"kitchen", Kitchen(), WorkSpot::Kitchen},
            {"home office", HomeOffice(), WorkSpot::HomeOffice},
            {"stage decks", Shelf(2, false), WorkSpot::StageDeck},
            {"gate", Gate(), WorkSpot::Gate},
            {"dock again", Dock(), WorkSpot::Dock}},
           false);
}

TEST(PlayerWalking, TheLongRacksOfTheExpansion) {
  Walk w(true);
  using namespace career;
  // The shelves are asked for with true here, matching the expanded season the Walk was given.
  WalkLegs(w,
           {{"long speakers", Shelf(0, true), WorkSpot::Speaker},
            {"dock", Dock(), WorkSpot::Dock},
            {"long stage decks", Shelf(2, true), WorkSpot::StageDeck},
            {"long spots", Shelf(1, true), WorkSpot::Lamp},
            {"counter", Counter(), WorkSpot::Pickup},
            {"long stage decks again", Shelf(2, true), WorkSpot::StageDeck},
            {"office", HomeOffice(), WorkSpot::HomeOffice}},
           false);
}

// After a walk through the house the player's count has drifted; bumping
// into the counter's corner brings it back to where the figure really is.
TEST(PlayerWalking, FindsItsPlaceAgainAtTheCounterCorner) {
  // Each pass makes its own Walk, so no drift carries over from the other garage.
  for (const bool expanded : {false, true}) {
    SCOPED_TRACE(expanded);
    Walk w(expanded);
    w.player->GoTo(career::Kitchen(), false);
    w.player->GoTo(career::HomeOffice(), false);
    w.player->Anchor(false);
    // Much tighter than the 0.15 allowed after a plain leg: a gap of 0.1 would pass there but
    // fails here.
    EXPECT_LT(FloorDistance(w.Figure(), w.player->Here()), 0.03f)
        << w.Figure().x << ", " << w.Figure().z << " vs " << w.player->Here().x << ", " << w.player->Here().z;
    w.player->GoTo(career::Counter(), false);
    w.player->Frames(1);
    EXPECT_EQ(w.Game().Near, WorkSpot::Pickup);
  }
}

}  // namespace
}  // namespace lomberhal::testing
