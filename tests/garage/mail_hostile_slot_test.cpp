// A damaged or hostile save slot never crashes the office apps: stored
// numbers past their tables and enumerations past their names are read as
// the nearest sound value, and every app and sheet still draws.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "garage/hud/apps/office_rules.h"
#include "office_rig.h"

namespace lomberhal::testing {
namespace {

Season HostileSeason() {
  Season s = LicensedSeason();
  s.SelectedVehicle = 40;
  Booking& odd = AddRequest(s, 5);
  odd.Specialty = 9;            // past the two specialties
  odd.PricePercent = 23;        // not a step of 5
  odd.Kit = {4, 0, 0};
  odd.Nights = 2147483647;
  odd.Distance = -300;
  Booking& planned = AddRequest(s, 7, true);
  planned.Stage = Stage::Booked;
  planned.PlannedDay = 3;
  planned.PlannedMinute = 7;    // not a quarter hour
  planned.ReturnSlot = -45;
  Booking& billed = AddRequest(s, 9);
  billed.Stage = Stage::Returned;
  billed.ReferenceFee = 2147483000;
  billed.FuelCode = -2147483000;
  billed.Fee = 2147483647;
  AddRequest(s, 2147483647).QuoteDay = 3;  // the largest number a booking can have
  return s;
}

TEST(HostileSlot, EveryOfficeScreenDrawsWithStoredValuesPastTheirTables) {
  OfficeRig r(HostileSeason());
  // Stored enumerations outside their names, as a damaged record in memory.
  r.Job(5).Reply = static_cast<QuoteReply>(11);
  r.Job(5).Kit = {4};  // a kit with one entry
  r.Job(7).Vehicle = static_cast<CollectionVehicle>(9);
  r.Job(9).Stage = static_cast<Stage>(-3);
  r.Job(9).Production = static_cast<ProductionStep>(77);
  r.Job(2147483647).Stage = static_cast<Stage>(99);
  for (const bool wide : {false, true}) {
    for (const App app : {App::Mail, App::Calls, App::Requests, App::Quotes, App::Planner, App::Invoices}) {
      for (std::int32_t id : {0, 5, 7, 9, 2147483647}) {
        for (const RequestView view : {RequestView::Brief, RequestView::Quote, RequestView::Invoice}) {
          r.Hud().page = 0;
          r.Hud().slotOffset = 0;
          r.Draw(app, id, view, wide);
          r.Hud().page = 1;
          r.Redraw(wide);
        }
      }
    }
  }
  // The names the sheets show are the nearest sound ones.
  r.Draw(App::Requests);
  r.Hud().pickupRequests = true;
  r.Draw(App::Requests, 7);
  EXPECT_TRUE(r.Shows("Afhaalbalie \u00b7 Bestelbus   /   1 nacht"));
  r.Draw(App::Planner);
  r.Hud().OpenDocument(App::Planner, &r.Job(7));
  r.Redraw();
  EXPECT_EQ(r.Hud().slotOffset % 15, 0);  // a stored odd minute is read as a quarter hour
  r.Job(5).Reply = QuoteReply::None;
  r.Draw(App::Quotes);
  r.Hud().OpenDocument(App::Quotes, &r.Job(5));
  r.Redraw();
  EXPECT_TRUE(r.Shows("4 \u00d7 PA-speaker"));
  EXPECT_TRUE(r.Shows("Prijsafspraak +23%"));
  // +23 %: no step of 5 stays within the season's range upwards.
  EXPECT_FALSE(r.Enabled("+5%"));
  EXPECT_TRUE(r.Enabled("\u22125%"));
}

TEST(HostileSlot, AStoredSlotWithOddNumbersLoadsAndPlaysThePhone) {
  ShiftRig rig(720, 1280);
  rig.StoreSlot(Slot, HostileSeason());
  GarageShift& shift = rig.Start();
  rig.EnterPlay();
  ASSERT_NE(shift.State.Find(5), nullptr);
  shift.Show(ShiftPanel::Phone);
  GarageHud& hud = rig.Hud();
  for (const App app : {App::Mail, App::Calls, App::Requests, App::Quotes, App::Planner, App::Invoices}) {
    hud.Go(app);
    rig.Paint();
    for (std::int32_t id : {5, 7, 9}) {
      hud.opened = id;
      rig.Paint();
    }
  }
  EXPECT_EQ(shift.Panel, ShiftPanel::Phone);
}

// The office screens keep their texts until the season moves on; a damaged
// clock (not a number, endless) still moves the key and never overflows it.
TEST(HostileSlot, TheOfficeCacheKeyReadsAnyStoredClock) {
  Season s = HostileSeason();
  const std::uint64_t start = office::Fingerprint(s);
  EXPECT_EQ(office::Fingerprint(s), start);
  s.WorkMinutes += 1.0f;
  const std::uint64_t minuteLater = office::Fingerprint(s);
  EXPECT_NE(minuteLater, start);
  for (const float odd : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), 3e30f}) {
    s.WorkMinutes = odd;
    s.Jobs.front()->CrewMinutes = odd;
    EXPECT_NE(office::Fingerprint(s), minuteLater) << odd;
  }
  s.Jobs.front()->Stage = Stage::Booked;
  const std::uint64_t booked = office::Fingerprint(s);
  s.Jobs.front()->Stage = Stage::Packed;
  EXPECT_NE(office::Fingerprint(s), booked);
}

}  // namespace
}  // namespace lomberhal::testing
