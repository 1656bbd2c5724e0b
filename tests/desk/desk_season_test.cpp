// A whole desk season played with the mouse in an offscreen window: requests
// taken, every piece packed, vans dispatched, pickups handed over and back,
// stock bought and repaired, capacity added, fourteen days closed through the
// night dialog, the result read and a new season started. Screenshots of each
// screen land in desk_screenshots/ next to the test program.
#include <gtest/gtest.h>

#include <set>

#include "desk_player.h"

namespace lomberhal::testing {
namespace {

bool Taken(Stage s) { return s != Stage::Offer && s != Stage::Missed; }

TEST(DeskSeason, AWholeSeasonPlayedWithTheMouse) {
  TempFolder data;
  StoreSeason(data.Path(), Season::New(20260614));
  DeskPlayer p(data.Path());
  Season& game = p.Game();
  p.Screenshot("season-01-loods");

  std::set<int> tried;
  int deliveries = 0, pickups = 0, repairs = 0, purchases = 0;
  bool shotPacking = false, shotSecondPage = false, shotSeason = false;
  std::vector<int> pickupsOut;  // handed over, not yet seen back

  for (int day = 1; day <= Season::LastDay; ++day) {
    ASSERT_EQ(game.Day, day);
    ASSERT_EQ(game.Trips, 0);
    ASSERT_EQ(game.Crew, 0);

    // Morning: repair what came back broken, while the crew is fresh.
    for (int k = 0; k < 3; ++k) {
      if (game.Broken[static_cast<std::size_t>(k)] == 0 ||
          game.Cash < Season::RepairPrices[static_cast<std::size_t>(k)] + 200)
        continue;
      p.ShowTab(1);
      const int broken = game.Broken[static_cast<std::size_t>(k)];
      p.Click(655, static_cast<float>(232 + 79 * k));
      EXPECT_EQ(game.Broken[static_cast<std::size_t>(k)], broken - 1);
      EXPECT_EQ(game.Crew, 1);
      ++repairs;
      break;
    }
    // Capacity when the money is there: a second van, then a crew hour.
    if (game.Vans < 2 && game.Cash >= 590 + 700) {
      p.ShowTab(1);
      p.Click(210, 578);
      EXPECT_EQ(game.Vans, 2);
      EXPECT_EQ(p.Board().Notice(), game.Journal.front());
      EXPECT_EQ(game.Journal.front().substr(6), "Een extra bus staat klaar voor vertrek.");
    } else if (game.Vans == 2 && game.CrewLimit == 3 && game.Cash >= 420 + 700) {
      p.ShowTab(1);
      p.Click(590, 578);
      EXPECT_EQ(game.CrewLimit, 4);
      EXPECT_EQ(game.Journal.front().substr(6), "Een extra medewerker draait vanaf vandaag mee.");
    }
    // From day 2 on, build up the festival kit of 4 / 4 / 2.
    if (day >= 2) {
      const int want[3] = {4, 4, 2};
      for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (game.Stock[i] >= want[k] || game.Cash < Season::Prices[i] + 600) continue;
        p.ShowTab(1);
        const int stock = game.Stock[i];
        p.Click(450, static_cast<float>(232 + 79 * k));
        EXPECT_EQ(game.Stock[i], stock + 1);
        ++purchases;
      }
    }
    if (day == 1) {
      p.ShowTab(1);
      p.Screenshot("season-02-materieel");
      const int cash = game.Cash;
      p.Click(450, 232 + 79);  // one more LED spot
      EXPECT_EQ(game.Stock[1], 4);
      EXPECT_EQ(game.Cash, cash - 180);
      ++purchases;
    }
    p.ShowTab(0);

    // The day's work: every request the depot can still handle, start to
    // finish, in the board's order.
    for (;;) {
      Booking* next = nullptr;
      for (Booking* j : game.Board())
        if (j->Stage == Stage::Offer && !tried.count(j->Id) && game.Block(j).empty()) {
          next = j;
          break;
        }
      if (!next) break;
      tried.insert(next->Id);
      Booking& job = *next;
      if (!shotSecondPage && game.Board().size() > 3) {
        p.Click(1228, 132);
        p.Screenshot("season-03-boekingen-pagina-2");
        shotSecondPage = true;
      }
      p.Select(job.Id);
      p.PressWorkOrderButton();
      ASSERT_EQ(job.Stage, Stage::Booked) << job.Title;
      EXPECT_EQ(p.Board().Notice(), "D" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "   " +
                                        job.Title + " geboekt. Materiaal gereserveerd.");

      p.PressWorkOrderButton();
      ASSERT_EQ(p.Board().Modal(), "pack");
      if (!shotPacking) p.Screenshot("season-04-paklijst");
      const int crew = game.Crew;
      p.PackEverything(job);
      EXPECT_EQ(job.Loaded, job.Kit);
      if (!shotPacking) p.Screenshot("season-05-paklijst-compleet");
      shotPacking = true;
      p.Seal();
      ASSERT_EQ(job.Stage, Stage::Packed);
      EXPECT_EQ(game.Crew, crew + 1);
      EXPECT_EQ(p.Board().Modal(), "");

      if (!game.Block(&job).empty()) continue;  // a van that cannot leave stays packed
      const int cash = game.Cash, trips = game.Trips;
      p.PressWorkOrderButton();
      ASSERT_EQ(job.Stage, Stage::Away) << job.Title;
      if (job.IsPickup) {
        // Handed over at once: the desk has no clock to wait for the customer.
        ++pickups;
        pickupsOut.push_back(job.Id);
        EXPECT_EQ(game.Trips, trips);
      } else {
        ++deliveries;
        EXPECT_EQ(game.Trips, trips + 1);
        EXPECT_EQ(job.Due, day + job.Nights);
        if (job.FuelCode == 0) {
          EXPECT_EQ(game.Cash, cash - job.Travel());
        }
      }
    }

    if (!shotSeason && game.Journal.size() > 3) {
      p.ShowTab(2);
      p.Screenshot("season-06-seizoen");
      p.ShowTab(0);
      shotSeason = true;
    }

    // Evening: the night dialog, then the next morning.
    p.OpenNight();
    ASSERT_EQ(p.Board().Modal(), "night");
    if (day == 1) p.Screenshot("season-07-dagafsluiting");
    if (day == Season::LastDay) p.Screenshot("season-08-laatste-dag");
    const int saved = game.Day;
    p.DialogRight();
    std::erase_if(pickupsOut, [&](int id) {
      const Booking* j = game.Find(id);
      if (j->Due > saved) return false;
      // Back on its return day, settled like a counter return without damage.
      EXPECT_EQ(j->Stage, Stage::Returned) << j->Title;
      return true;
    });
    for (const auto& j : game.Jobs) {
      if (j->Stage == Stage::Away) {
        EXPECT_GT(j->Due, saved) << j->Title;
      }
    }
    if (day < Season::LastDay) {
      EXPECT_EQ(p.Board().Modal(), "");
      EXPECT_EQ(p.Board().Page(), 0);
    }
  }

  // The season's result, then a fresh start.
  ASSERT_TRUE(game.Finished);
  ASSERT_EQ(p.Board().Modal(), "result");
  p.Screenshot("season-09-uitslag");
  EXPECT_GE(deliveries, 10);
  EXPECT_GE(pickups, 3);
  EXPECT_GE(purchases, 3);
  EXPECT_GE(repairs, 1);
  EXPECT_TRUE(pickupsOut.empty());
  int completed = 0;
  for (const auto& j : game.Jobs) completed += j->Stage == Stage::Returned;
  EXPECT_EQ(game.Completed(), completed);
  // Built up to 4 / 4 / 2 in time, the festival went out and came back.
  EXPECT_TRUE(game.FestivalDone());
  EXPECT_EQ(game.Won(), game.Cash - game.Loan >= 0);

  p.DialogLeft();  // "Bekijk het journaal"
  EXPECT_EQ(p.Board().Tab(), 2);
  p.Screenshot("season-10-journaal");
  p.OpenNight();  // the footer now reads "Seizoensuitslag"
  ASSERT_EQ(p.Board().Modal(), "result");
  p.DialogRight();
  ASSERT_EQ(p.Board().Modal(), "reset");
  p.Screenshot("season-11-nieuw-seizoen");
  p.DialogRight();
  EXPECT_EQ(p.Board().Modal(), "");
  Season& fresh = p.Game();
  EXPECT_FALSE(fresh.Finished);
  EXPECT_EQ(fresh.Day, 1);
  EXPECT_EQ(fresh.Cash, 1450);
  EXPECT_NE(fresh.Seed, 20260614);  // seeded anew from the tick count
  for (const auto& j : fresh.Jobs) EXPECT_FALSE(Taken(j->Stage));
  p.Screenshot("season-12-nieuwe-start");

  // What is on disk is the new season.
  SeasonStore reader(data.Path() / "reader");
  const auto onDisk = reader.Read(data.Path() / "seizoen.xml");
  ASSERT_TRUE(onDisk.has_value());
  EXPECT_TRUE(Identical(*onDisk, fresh));
}

}  // namespace
}  // namespace lomberhal::testing
