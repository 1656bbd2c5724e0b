// The beer mat's agenda: the overlay's copy is made again only when the
// day, the clock's minute or the rows (a save) changed; each row's action
// takes the player to its work; the mat pages through the rows, lists the
// two that follow, and a pinned job brings it back to its first page.
#include <gtest/gtest.h>

#include <string>

#include "house_labels.h"
#include "office_builders.h"

namespace lomberhal::testing {
namespace {

// The controller in play on a quiet morning of day 2 (no requests yet).
struct AgendaRig {
  ShiftRig rig;
  GarageShift* g = nullptr;
  AgendaRig() {
    g = &rig.Start();
    rig.EnterPlay();
    g->State = OfficeSeason(2);
    g->Save();
  }
  GarageHud& Hud() { return rig.Hud(); }
  Season& S() { return g->State; }
  std::optional<glm::vec2> Drawn(std::string_view label) { return DrawnAt(rig, label); }
  bool ClickLabel(std::string_view label) { return testing::ClickLabel(rig, label); }
  bool Tappable(std::string_view label) { return testing::Tappable(rig, label); }
};

TEST(AgendaCache, IsMadeAgainOnlyWhenTheDayTheMinuteOrTheRowsChange) {
  AgendaRig a;
  GarageHud& hud = a.Hud();
  AddRequest(a.S(), 5);
  a.g->Save();
  ASSERT_EQ(hud.CurrentAgenda().size(), 1u);
  const int built = hud.AgendaBuilds();
  hud.CurrentAgenda();
  a.g->Show(ShiftPanel::Coaster);
  for (int i = 0; i < 3; ++i) a.rig.Paint();
  EXPECT_EQ(hud.AgendaBuilds(), built) << "paints within one minute reuse the rows";

  a.S().WorkMinutes = 30.9f;
  hud.CurrentAgenda();
  EXPECT_EQ(hud.AgendaBuilds(), built) << "still 08:30";
  a.S().WorkMinutes = 31.0f;
  hud.CurrentAgenda();
  EXPECT_EQ(hud.AgendaBuilds(), built + 1) << "08:31";

  // A change to the bookings shows once it is saved, as every action saves.
  AddRequest(a.S(), 7);
  EXPECT_EQ(hud.CurrentAgenda().size(), 1u);
  EXPECT_EQ(hud.AgendaBuilds(), built + 1);
  a.g->Save();
  EXPECT_EQ(hud.CurrentAgenda().size(), 2u);
  EXPECT_EQ(hud.AgendaBuilds(), built + 2);

  a.S().Day = 3;
  hud.CurrentAgenda();
  EXPECT_EQ(hud.AgendaBuilds(), built + 3) << "a new day";
  EXPECT_EQ(hud.agendaDay, 3);
  hud.CurrentAgenda();
  EXPECT_EQ(hud.AgendaBuilds(), built + 3);
}

// ---- Where a row leads --------------------------------------------------------------

// A row of the agenda: what it is about and what it asks.
AgendaEntry Row(Booking& job, AgendaAction action) {
  AgendaEntry e;
  e.Job = &job;
  e.Action = action;
  return e;
}

struct PhoneCase {
  AgendaAction action;
  std::int32_t id;  // odd: by mail
  App app;
  RequestView view;
};

TEST(AgendaEntry, RowsAboutAConversationOpenTheBookingOnThePhone) {
  const PhoneCase cases[] = {
      {AgendaAction::Request, 5, App::Mail, RequestView::Brief},
      {AgendaAction::Request, 6, App::Calls, RequestView::Brief},
      {AgendaAction::Quote, 5, App::Mail, RequestView::Quote},
      {AgendaAction::Invoice, 6, App::Calls, RequestView::Invoice},
      {AgendaAction::Payment, 5, App::Mail, RequestView::Invoice},
      {AgendaAction::Receipt, 5, App::Mail, RequestView::Invoice},
      {AgendaAction::Reply, 6, App::Calls, RequestView::Brief},
      {AgendaAction::Recall, 6, App::Calls, RequestView::Brief},
      {AgendaAction::Plan, 5, App::Mail, RequestView::Brief},  // no licence: the paper coaster in the mail
  };
  for (const PhoneCase& c : cases) {
    AgendaRig a;
    Booking& job = AddRequest(a.S(), c.id);
    GarageHud& hud = a.Hud();
    hud.page = 3;
    hud.slotOffset = 45;
    a.g->Show(ShiftPanel::Coaster);
    a.rig.Paint();
    hud.OpenAgendaEntry(Row(job, c.action));
    const int kind = static_cast<int>(c.action);
    EXPECT_EQ(a.g->Panel, ShiftPanel::Phone) << kind;
    EXPECT_EQ(hud.app, c.app) << kind;
    EXPECT_EQ(hud.opened, c.id) << kind;
    EXPECT_EQ(hud.requestView, c.view) << kind;
    EXPECT_EQ(hud.page, 0) << kind;
    EXPECT_EQ(hud.slotOffset, 0) << kind;
    EXPECT_TRUE(hud.Targets().empty()) << kind;
  }
}

TEST(AgendaEntry, WithTodaysLicenceAnAppointmentIsMadeInThePlanner) {
  AgendaRig a;
  a.S().SoftwareOwned = true;
  a.S().LicenseDay = a.S().Day;
  Booking& job = AddRequest(a.S(), 5);
  job.QuoteDay = 2;
  job.Reply = QuoteReply::Accepted;
  a.Hud().OpenAgendaEntry(Row(job, AgendaAction::Plan));
  EXPECT_EQ(a.g->Panel, ShiftPanel::Phone);
  EXPECT_EQ(a.Hud().app, App::Planner);
}

TEST(AgendaEntry, PackingAndADepartureLeadToTheGarageAndAForeignRowToNothing) {
  for (const AgendaAction action : {AgendaAction::Pack, AgendaAction::Scheduled}) {
    AgendaRig a;
    Booking& job = AddRequest(a.S(), 5);
    a.g->Show(ShiftPanel::Coaster);
    a.Hud().OpenAgendaEntry(Row(job, action));
    EXPECT_EQ(a.g->Panel, ShiftPanel::Street) << static_cast<int>(action);
  }
  AgendaRig a;
  Booking stranger;
  stranger.Id = 5;
  a.g->Show(ShiftPanel::Coaster);
  const int saves = a.g->SaveCount();
  a.Hud().OpenAgendaEntry(Row(stranger, AgendaAction::Request));
  EXPECT_EQ(a.g->Panel, ShiftPanel::Coaster);
  EXPECT_EQ(a.g->SaveCount(), saves);
}

// The trip cannot be paid from the cash: the customer advances a fuel code.
TEST(AgendaEntry, TheFuelRowAsksForAFuelCodeAsTheSeasonGivesIt) {
  AgendaRig a;
  Booking& job = AddRequest(a.S(), 5);
  job.Stage = Stage::Packed;
  job.Production = ProductionStep::Loading;
  a.S().Cash = 10;
  ASSERT_TRUE(a.S().NeedsFuelCode(&job));
  a.g->Show(ShiftPanel::Coaster);
  ASSERT_EQ(a.Hud().CurrentAgenda().front().Action, AgendaAction::Fuel);
  EXPECT_TRUE(a.Tappable("Vraag tankcode \u00b7 " + Season::Money(job.Travel())));

  Season twin = a.S();
  ASSERT_TRUE(twin.RequestFuelCode(twin.Find(5)));
  const int saves = a.g->SaveCount();
  a.Hud().OpenAgendaEntry(a.Hud().CurrentAgenda().front());
  EXPECT_EQ(job.FuelCode, twin.Find(5)->FuelCode);
  EXPECT_EQ(a.S().Journal, twin.Journal);
  EXPECT_EQ(a.g->SaveCount(), saves + 1);
  EXPECT_EQ(a.g->Panel, ShiftPanel::Street);
  EXPECT_EQ(a.g->Notice, "Tankcode ontvangen. Resterend " + Season::Money(twin.Find(5)->InvoiceAmount()) + ".");

  // Asked again, the season refuses: nothing moves, nothing is saved.
  a.g->Show(ShiftPanel::Coaster);
  a.Hud().OpenAgendaEntry(Row(job, AgendaAction::Fuel));
  EXPECT_EQ(a.g->Panel, ShiftPanel::Coaster);
  EXPECT_EQ(a.g->SaveCount(), saves + 1);
}

// Fenne's spot comes back tomorrow; until she is due, a call moves it to 13:15.
TEST(AgendaEntry, FennesReturnMovesByPhoneUntilSheIsDueThenLeadsToTheCounter) {
  AgendaRig a;
  Booking& fenne = AddRequest(a.S(), 6, true);
  fenne.OpeningPickup = true;
  fenne.Stage = Stage::Away;
  fenne.Due = a.S().Day + 1;
  a.g->Show(ShiftPanel::Coaster);
  ASSERT_EQ(a.Hud().CurrentAgenda().front().Action, AgendaAction::Return);
  EXPECT_TRUE(a.Tappable("Bel Fenne \u00b7 retour om 13:15"));

  Season twin = a.S();
  ASSERT_TRUE(twin.MoveFenne(twin.Find(6)));
  const int saves = a.g->SaveCount();
  ASSERT_TRUE(a.ClickLabel("Bel Fenne \u00b7 retour om 13:15"));
  EXPECT_EQ(fenne.ReturnSlot, twin.Find(6)->ReturnSlot);
  EXPECT_EQ(a.S().Journal, twin.Journal);
  EXPECT_EQ(a.g->SaveCount(), saves + 1);
  EXPECT_EQ(a.g->Panel, ShiftPanel::Coaster);
  EXPECT_TRUE(a.Tappable("Naar de werkplek")) << "moved once, the row now leads to the counter";

  // On her return day, once her time has come, the row sends the player out.
  AgendaRig due;
  Booking& late = AddRequest(due.S(), 6, true);
  late.OpeningPickup = true;
  late.Stage = Stage::Away;
  late.Due = due.S().Day;
  due.S().WorkMinutes = 61.0f;
  due.g->Show(ShiftPanel::Coaster);
  due.Hud().OpenAgendaEntry(Row(late, AgendaAction::Return));
  EXPECT_EQ(due.g->Panel, ShiftPanel::Street);
  EXPECT_EQ(late.ReturnSlot, 0);
}

// ---- The mat itself --------------------------------------------------------------------

TEST(TableAgenda, AnEmptyMatSendsThePlayerToMail) {
  AgendaRig a;
  a.g->Show(ShiftPanel::Coaster);
  ASSERT_TRUE(a.Drawn("Je viltje is leeg. Bekijk de aanvragen in Mail."));
  ASSERT_TRUE(a.ClickLabel("Open Mail"));
  EXPECT_EQ(a.g->Panel, ShiftPanel::Phone);
  EXPECT_EQ(a.Hud().app, App::Mail);
}

TEST(TableAgenda, OneRowListsNoOthersAndCannotPage) {
  AgendaRig a;
  AddRequest(a.S(), 5);
  a.g->Save();
  a.g->Show(ShiftPanel::Coaster);
  ASSERT_TRUE(a.Drawn("BOVENAAN   /   DAG 3"));  // the request's work day
  EXPECT_TRUE(a.Drawn("Bekijk de aanvraag"));
  EXPECT_TRUE(a.Drawn("Klus 5   \u00b7   Klant 5"));
  EXPECT_TRUE(a.Drawn("1 / 1"));
  EXPECT_FALSE(a.Tappable("\u2039"));
  EXPECT_FALSE(a.Tappable("\u203a"));
  for (const HudOp& op : a.rig.drawing->ops) EXPECT_NE(op.text.rfind("D3   ", 0), 0u) << op.text;
  ASSERT_TRUE(a.ClickLabel("Lees de aanvraag"));
  EXPECT_EQ(a.Hud().opened, 5);
}

TEST(TableAgenda, TheNextTwoRowsWrapRoundAndAPinReturnsToTheFirstPage) {
  AgendaRig a;
  for (std::int32_t id : {5, 7, 9}) AddRequest(a.S(), id).ServiceDay = a.S().Day + id;
  a.g->Save();
  a.g->Show(ShiftPanel::Coaster);
  const std::vector<AgendaEntry>& rows = a.Hud().CurrentAgenda();
  ASSERT_EQ(rows.size(), 3u);
  const auto row = [&](int i) {
    const AgendaEntry& e = rows[static_cast<std::size_t>(i)];
    return "D" + std::to_string(e.Day) + "   " + e.Job->Title + "  \u00b7  " + e.Title;
  };

  ASSERT_TRUE(a.ClickLabel("\u203a"));
  ASSERT_TRUE(a.ClickLabel("\u203a"));
  EXPECT_EQ(a.Hud().coasterPage, 2);
  EXPECT_TRUE(a.Drawn("OP JE VILTJE   /   DAG " + std::to_string(rows[2].Day)));
  EXPECT_TRUE(a.Drawn("3 / 3"));
  EXPECT_FALSE(a.Tappable("\u203a"));
  ASSERT_TRUE(a.Drawn(row(0))) << "wrapped round to the top";
  ASSERT_TRUE(a.Drawn(row(1)));
  ASSERT_TRUE(a.ClickLabel(row(1)));
  EXPECT_EQ(a.Hud().coasterPage, 1);

  // Following the job on page 2 puts its rows first and the mat on page 1.
  const std::int32_t id = rows[1].Job->Id;
  const int saves = a.g->SaveCount();
  ASSERT_TRUE(a.ClickLabel("Volg klus"));
  EXPECT_EQ(a.S().PinnedJob, id);
  EXPECT_EQ(a.Hud().coasterPage, 0);
  EXPECT_EQ(a.g->SaveCount(), saves + 1);
  EXPECT_EQ(a.Hud().CurrentAgenda().front().Job->Id, id);
  ASSERT_TRUE(a.ClickLabel("Gevolgd"));
  EXPECT_EQ(a.S().PinnedJob, 0);
}

}  // namespace
}  // namespace lomberhal::testing
