// The close at 18:00 as the clock makes it, in the real garage through the
// driver: half an hour before, the shift says so; the morning after, a
// report of the closed day over the screen, its figures those of the day's
// record, held until the player puts it away. A quit before that loses the
// report and nothing else.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/temp_folder.h"
#include "engine/mover.h"
#include "garage/world/garage_binding.h"
#include "garage_window.h"
#include "audited_garage.h"
#include "model/wide_math.h"

namespace lomberhal::testing {
namespace {

constexpr std::array<WindowShot, 2> Sizes{{{1280, 800, "1280x800"}, {720, 1280, "720x1280"}}};

// Day 3 at 17:26 with an invoice that falls due tomorrow morning.
Season LateAfternoon() {
  Season s = Season::New(4242);
  s.EnterGarageCareer();
  s.Day = 3;
  s.CollectionBoardDay = s.Day;
  s.Cash = 1865;
  s.WorkMinutes = 566.0f;
  Booking& job = *s.Jobs.front();
  job.IsPickup = false;
  job.Stage = Stage::Returned;
  job.Title = "Kadeconcert";
  job.Fee = 900;
  job.InvoiceSentDay = 2;
  job.PaymentDueDay = 4;
  return s;
}

// The garage in play on that afternoon (or whatever its data folder holds).
struct ReportGarage : AuditedGarage {
  ReportGarage(const std::filesystem::path& data, const WindowShot& shot) : AuditedGarage(data, shot) {
    run->PressKey(engine::Key::Return);
  }
  bool Drawn(std::string_view text) const { return audit->Find(text) != nullptr; }
  // Paints once more and reads what the screen shows.
  void Look() {
    audit->Forget();
    run->Frames(1);
  }
};

TEST(DayReportWindow, TheClosingClockWarnsThenReportsTheClosedDayUntilPutAway) {
  for (const WindowShot& shot : Sizes) {
    TempFolder data;
    {
      FilePreferences earlier(data.Path() / "preferences.json");
      ASSERT_TRUE(WriteSlot(earlier, LateAfternoon()));
    }
    DayRecord closed;
    {
      ReportGarage garage(data.Path(), shot);
      GarageShift& g = *garage.shift;
      ASSERT_FALSE(g.OnTitle());
      // The phone is open, as it often is when the day ends.
      garage.run->PressKey(engine::Key::Escape);
      ASSERT_EQ(g.Panel, ShiftPanel::Phone);
      garage.run->Wait(1.0);  // 17:26 + 2.5 minutes: not yet
      EXPECT_NE(g.Notice, "Nog een half uur tot de dag sluit.");
      garage.run->Wait(1.0);
      ASSERT_GE(g.State.WorkMinutes, 570.0f);
      EXPECT_EQ(g.Notice, "Nog een half uur tot de dag sluit.");
      garage.Look();
      EXPECT_TRUE(garage.Drawn("Nog een half uur tot de dag sluit.")) << shot.size << " on the phone";
      EXPECT_EQ(g.ReportDay(), 0);

      garage.run->PressKey(engine::Key::Tab);  // 3×: the last half hour in four seconds
      garage.run->Wait(4.5);
      ASSERT_EQ(g.State.Day, 4);
      ASSERT_EQ(g.ReportDay(), 3);
      const DayRecord* record = g.State.History.Of(3);
      ASSERT_NE(record, nullptr);
      closed = *record;
      EXPECT_EQ(closed[Ledger::Payments], 900);  // the payment the close booked after the day moved on
      EXPECT_GT(closed[Ledger::FixedCosts], 0);

      // The report shows the record's own figures.
      garage.Look();
      EXPECT_TRUE(garage.Drawn("DAG 03 GESLOTEN OM 18:00")) << shot.size;
      EXPECT_TRUE(garage.Drawn(Season::Money(Clamp32(closed.Income()))));
      EXPECT_TRUE(garage.Drawn(Season::Money(Clamp32(-closed.Costs()))));
      EXPECT_TRUE(garage.Drawn(Season::Money(closed.Cash)));
      EXPECT_TRUE(garage.Drawn("Betalingen ontvangen"));
      EXPECT_TRUE(garage.Drawn(Season::Money(900)));
      EXPECT_TRUE(garage.Drawn("Vaste lasten"));
      EXPECT_TRUE(garage.Drawn(Season::Money(-closed[Ledger::FixedCosts])));
      EXPECT_TRUE(garage.run->Screenshot(ShotPath("day-report", shot)));

      // The morning waits while the report is up: a tap beside it does
      // nothing, the figure stays where it stands, E does nothing.
      const float morning = g.State.WorkMinutes;
      const glm::vec3 standing = g.walker->Owner()->WorldPosition();
      const int saves = g.SaveCount();
      garage.run->Tap(4, 4);
      garage.run->KeyDown(engine::Key::W);
      garage.run->Wait(1.0);
      garage.run->KeyUp(engine::Key::W);
      garage.run->PressKey(engine::Key::E);
      garage.run->Wait(1.0);
      EXPECT_EQ(g.State.WorkMinutes, morning);
      EXPECT_LT(glm::distance(g.walker->Owner()->WorldPosition(), standing), 0.01f);
      EXPECT_EQ(g.SaveCount(), saves);
      EXPECT_EQ(g.ReportDay(), 3);
      // Ending the game now: only the report goes.
    }
    {
      ReportGarage garage(data.Path(), shot);
      GarageShift& g = *garage.shift;
      EXPECT_EQ(g.ReportDay(), 0);
      ASSERT_NE(g.State.History.Of(3), nullptr);
      EXPECT_EQ(*g.State.History.Of(3), closed);
      EXPECT_EQ(g.State.Day, 4);
    }
  }
}

TEST(DayReportWindow, VerderOrReturnPutsTheReportAwayAndTheMorningRuns) {
  const WindowShot shot = Sizes[0];
  for (const bool byKey : {false, true}) {
    TempFolder data;
    {
      FilePreferences earlier(data.Path() / "preferences.json");
      ASSERT_TRUE(WriteSlot(earlier, LateAfternoon()));
    }
    ReportGarage garage(data.Path(), shot);
    GarageShift& g = *garage.shift;
    garage.run->PressKey(engine::Key::Tab);
    garage.run->Wait(5.0);
    ASSERT_EQ(g.ReportDay(), 3);
    garage.run->Wait(0.5);
    if (byKey) {
      garage.run->PressKey(engine::Key::Return);
    } else {
      const GarageHud::Target* verder = g.Hud()->FindControl(Labelled("Verder"));
      ASSERT_NE(verder, nullptr);
      const glm::vec2 at = garage.Middle(verder->rect);
      garage.run->Click(at.x, at.y);
    }
    EXPECT_EQ(g.ReportDay(), 0) << (byKey ? "Return" : "Verder");
    EXPECT_EQ(g.Panel, ShiftPanel::Street);
    const float morning = g.State.WorkMinutes;
    garage.run->Wait(1.0);
    EXPECT_GT(g.State.WorkMinutes, morning);
    // A day the player closed at the close-day panel brings no report.
    g.State.WorkMinutes = 599.0f;
    g.NextDay();
    EXPECT_EQ(g.ReportDay(), 0);
  }
}

}  // namespace
}  // namespace lomberhal::testing
