// The depot moves played by the player made of input from prepared seasons:
// the van loaded and sealed, a whole production run to the checked-in
// cases, the tool board's repair and care, and the expansion at the gate;
// each held against the season file and the game itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "career_player.h"
#include "player_fixture.h"
#include "common/temp_folder.h"
#include "depot_moves.h"
#include "depot_steps.h"
#include "engine/mover.h"
#include "garage/world/garage_shift.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {
namespace {

using career::Player;

struct Screen {
  int width, height;
};
constexpr Screen Wide{1280, 800}, Tall{720, 1280};

// A morning of day 3 with cash in the till.
Season Morning() {
  Season s = Season::New(77);
  s.EnterGarageCareer();
  s.Cash = 2000;
  s.Day = 3;
  // Minutes count from 08:00, so 40 is 08:40, and the PlannedMinute of 60 that AddProduction sets
  // is 09:00.
  s.WorkMinutes = 40.0f;
  return s;
}

// A production of today at the van: booked with nothing loaded yet, or
// packed and sealed; it leaves 20 minutes from now.
Booking& AddProduction(Season& s, std::vector<std::int32_t> kit, bool packed, std::int32_t nights = 1) {
  // The booking is built on the heap and owned by the season's list, so the reference handed back
  // stays good when a later call makes s.Jobs grow. Tests use it to change the booking before they
  // build a Depot from the season.
  auto job = std::make_unique<Booking>();
  job->Id = s.NextId++;
  job->Title = "Kadeconcert";
  job->Place = "Rotterdam";
  job->Client = "Podium aan de Maas";
  // Copied, not moved, because Loaded may need the same counts on the next line. A packed job is
  // one whose Loaded equals its Kit, article by article; an unpacked one starts with three zeros.
  job->Kit = kit;
  job->Loaded = packed ? kit : std::vector<std::int32_t>(3, 0);
  job->Stage = packed ? Stage::Packed : Stage::Booked;
  job->Production = ProductionStep::Loading;
  job->RoadLane = 1;
  job->Distance = 6;
  job->Nights = nights;
  job->Fee = 420;
  job->DeadlineMinute = 600;
  job->Created = s.Day;
  // On day 3 one night gives a Due of 4 and two nights a Due of 5.
  job->Due = s.Day + nights;
  job->PlannedDay = s.Day;
  job->PlannedMinute = 60;
  s.Jobs.push_back(std::move(job));
  return *s.Jobs.back();
}

// The order of the two fields matters: the folder has to exist before the player is started on it,
// and as members are destroyed in reverse, the player is gone before its folder is.
struct Depot {
  TempFolder data;
  std::unique_ptr<Player> player;
  Depot(const Season& prepared, Screen screen)
      : player(PlayerAt(data.Path(), prepared, screen.width, screen.height,
                        std::filesystem::current_path() / "career_screenshots")) {}
  const GarageShift& Game() const { return player->GameForTests(); }
  // A missing season file is recorded as a failure and an empty season is returned, so the
  // caller's later checks fail as well instead of reading through an empty optional.
  Season Saved() const {
    const std::optional<Season> s = player->Saved();
    EXPECT_TRUE(s.has_value());
    return s ? std::move(*s) : Season{};
  }
  // Every move ends on the street with the phone away, and the player still
  // knows where the figure stands.
  void ExpectOnTheStreet() const {
    EXPECT_EQ(Game().Panel, ShiftPanel::Street);
    // Compared over the floor only, x against x and z against z; a difference in height is not
    // counted. The player keeps its own count of where it stands, and a move that ends more than
    // 0.2 off would send the next one to the wrong spot.
    const glm::vec3 figure = Game().walker->Owner()->WorldPosition(), here = player->Here();
    EXPECT_LT(glm::length(glm::vec2(figure.x - here.x, figure.z - here.z)), 0.2f)
        << figure.x << ", " << figure.z << " vs " << here.x << ", " << here.z;
  }
};

struct LoadCase {
  const char* name;
  Screen screen;
  bool expanded, cart;
  std::vector<std::int32_t> kit;
  std::int32_t inHand = -1;  // an article already carried when the move starts
};

TEST(DepotMoves, LoadProductionCarriesEveryCaseAndSeals) {
  const LoadCase cases[] = {
      {"starter garage", Wide, false, false, {2, 1, 1}},
      {"starter garage, tall", Tall, false, false, {1, 1, 0}},
      {"long racks with the cart", Wide, true, true, {3, 2, 1}},
      {"a spot already in hand", Wide, false, false, {1, 2, 0}, 1},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Season s = Morning();
    s.HasWarehouse = c.expanded;
    s.HasCart = c.cart;
    if (c.expanded) s.Stock = {3, 4, 2};
    const std::int32_t id = AddProduction(s, c.kit, false).Id;
    if (c.inHand >= 0) {
      // The season file keeps the article in hand plus one, with 0 for empty hands, so article 1
      // is stored as 2. The running game's Carry uses -1 for empty hands instead, which is why the
      // two checks further down differ.
      s.CarriedItemPlusOne = c.inHand + 1;
      s.CarriedPieces = 1;
      s.CarriedForBooking = id;
    }
    // Built last, since the game plays from the season as it is handed over here; changes made to
    // s afterwards would not reach it.
    Depot d(s, c.screen);
    // A failed ASSERT leaves the whole test, so the remaining cases are not played either.
    ASSERT_TRUE(career::LoadProduction(*d.player, id));
    const std::optional<Booking> job = career::SavedJob(*d.player, id);
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->Stage, Stage::Packed);
    EXPECT_EQ(job->Loaded, c.kit);
    EXPECT_EQ(d.Saved().CarriedItemPlusOne, 0);
    EXPECT_EQ(d.Game().State.Find(id)->Stage, Stage::Packed);
    EXPECT_EQ(d.Game().Carry, -1);
    d.ExpectOnTheStreet();
  }
}

struct RunCase {
  const char* name;  // also the test's name
  Screen screen;
  bool expanded;
  std::int32_t nights;
  std::int32_t freelancers = 0;  // hired for this job, one bit per crew role
};

// A whole production takes some seconds of play: each case is a test of its
// own, so that they run side by side.
const RunCase RunCases[] = {
    {"OneNight", Wide, false, 1},
    {"OneNightTall", Tall, false, 1},
    {"TwoNightsFromTheLongRacks", Wide, true, 2},
    {"AHiredDriverAndStagehandWorkAlongside", Wide, false, 1,
     (1 << static_cast<int>(CrewRole::Chauffeur)) | (1 << static_cast<int>(CrewRole::Stagehand))},
};

// A case by its name, in the test's listing.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class DepotMovesRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(DepotMovesRun, RunProductionFromTheDockToTheCheckedInCases) {
  const RunCase& c = GetParam();
  Season s = Morning();
  s.HasWarehouse = c.expanded;
  const std::vector<std::int32_t> kit{1, 2, 1};
  Booking& booked = AddProduction(s, kit, true, c.nights);
  booked.Freelancers = c.freelancers;
  const std::int32_t id = booked.Id;
  const std::int32_t cash = s.Cash;
  Depot d(s, c.screen);
  ASSERT_TRUE(career::RunProduction(*d.player, id));
  const Season saved = d.Saved();
  const std::optional<Booking> job = career::SavedJob(*d.player, id);
  ASSERT_TRUE(job.has_value());
  EXPECT_EQ(job->Production, ProductionStep::Complete);
  EXPECT_EQ(job->Stage, Stage::Returned);
  EXPECT_EQ(job->Performances, c.nights);
  EXPECT_EQ(job->InspectedCount, 4);
  EXPECT_EQ(saved.Day, s.Day + c.nights - 1) << "a later show is played the next morning";
  EXPECT_GT(saved.Cash, cash - job->Travel()) << "the fee is paid on the return";
  EXPECT_FALSE(saved.FastClock) << "the clock is put back as it was";
  EXPECT_EQ(d.Game().State.ActiveProduction(), nullptr);
  EXPECT_FALSE(d.Game().AtVenue());
  d.ExpectOnTheStreet();
}

INSTANTIATE_TEST_SUITE_P(DepotMoves, DepotMovesRun, ::testing::ValuesIn(RunCases),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST(DepotMoves, CareForOneRepairsWhatIsBroken) {
  for (const Screen screen : {Wide, Tall}) {
    SCOPED_TRACE(screen.width);
    Season s = Morning();
    // One broken unit of article 1, which is why RepairPrices[1] is the price checked below.
    s.Broken = {0, 1, 0};
    Depot d(s, screen);
    ASSERT_TRUE(career::CareForOne(*d.player));
    const Season saved = d.Saved();
    EXPECT_EQ(saved.Broken, (std::vector<std::int32_t>{0, 0, 0}));
    // The game works on its own stored season, so s still holds the cash and crew hours from
    // before the repair.
    EXPECT_EQ(saved.Cash, s.Cash - Season::RepairPrices[1]);
    EXPECT_EQ(saved.Crew, s.Crew + 1) << "a repair takes a crew hour";
    d.ExpectOnTheStreet();
  }
}

struct CareCase {
  const char* name;
  Screen screen;
  bool cleanedToday;  // every sound unit already cleaned today
  CareKind kind;
};

TEST(DepotMoves, CareForOneCleansOrMaintainsTheNextUnit) {
  const CareCase cases[] = {
      {"cleaning first", Wide, false, CareKind::Cleaning},
      {"cleaning first, tall", Tall, false, CareKind::Cleaning},
      {"maintenance once all is clean", Wide, true, CareKind::Maintenance},
  };
  for (const CareCase& c : cases) {
    SCOPED_TRACE(c.name);
    Season s = Morning();
    if (c.cleanedToday) {
      // With as many units cleaned today as there are in stock, no cleaning is left and NextCare
      // moves on to maintenance. The last three counts stay at zero for that.
      s.CareDay = s.Day;
      s.CareDone = {s.Stock[0], s.Stock[1], s.Stock[2], 0, 0, 0};
    }
    const std::int32_t code = s.NextCare();
    // Codes start at 1 and the count for a code sits at code - 1. A zero would make that index
    // wrap round to a huge number.
    ASSERT_GT(code, 0);
    // Checks the preparation, not the move: it makes sure the season really calls for the kind of
    // care the case is named after.
    ASSERT_EQ(Season::StaffCareKind(code), c.kind);
    Depot d(s, c.screen);
    ASSERT_TRUE(career::CareForOne(*d.player));
    const Season saved = d.Saved();
    ASSERT_EQ(saved.CareDone.size(), 6u);
    EXPECT_EQ(saved.CareDone[static_cast<std::size_t>(code - 1)], 1);
    EXPECT_EQ(saved.HandItem, 0) << "the unit is back on its shelf";
    EXPECT_EQ(saved.HandTask, CareKind::None);
    EXPECT_FALSE(saved.FastClock) << "the clock is put back as it was";
    d.ExpectOnTheStreet();
  }
}

TEST(DepotMoves, ExpandGarageAtTheGateOnceTwoJobsAreDone) {
  Season s = Morning();
  // The temporary Depot lives until the whole statement ends, so its player is valid throughout
  // the call. The game and its folder are then gone before the second Depot is built, and s is
  // unchanged.
  EXPECT_FALSE(career::ExpandGarage(*Depot(s, Wide).player)) << "no finished job yet";
  for (int i = 0; i < 2; ++i) {
    // Booked as packed and then turned into a finished job by the two lines below; two of these
    // are what the expansion asks for.
    Booking& done = AddProduction(s, {1, 0, 0}, true);
    done.Stage = Stage::Returned;
    done.Production = ProductionStep::Complete;
  }
  Depot d(s, Wide);
  ASSERT_TRUE(career::ExpandGarage(*d.player));
  const Season saved = d.Saved();
  EXPECT_TRUE(saved.HasWarehouse);
  EXPECT_EQ(saved.Cash, s.Cash - Season::WarehousePrice);
  EXPECT_TRUE(d.Game().State.HasWarehouse);
  d.ExpectOnTheStreet();
}

}  // namespace
}  // namespace lomberhal::testing
