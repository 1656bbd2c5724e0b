// One whole production in the real garage in an offscreen window, played
// with the keys and the mouse as a player would, from a packed van at the
// dock: the drive past both barriers, the build-up at the venue, the show at
// the mixer with the band playing, the strike, the drive home and every case
// unloaded and checked. Screenshots of the drive (wide and tall), the build-up, the show
// with the mixer and without, the strike and the unloaded van go to garage_screenshots/.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio.h"
#include "engine/headless.h"
#include "engine/mover.h"
#include "garage/world/garage_binding.h"
#include "garage/world/garage_shift.h"
#include "garage_window.h"
#include "production_rig.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {
namespace {

struct ProductionWindow {
  TempFolder data;
  std::unique_ptr<engine::Headless> run;
  std::unique_ptr<FilePreferences> preferences;
  GarageShift* shift = nullptr;

  ProductionWindow() {
    engine::HeadlessOptions options;
    options.paths.dataDir = data.Path();
    options.paths.assetsDir = LOMBERHAL_ASSETS_DIR;
    run = std::make_unique<engine::Headless>(options);
    preferences = std::make_unique<FilePreferences>(data.Path() / "preferences.json");
    EXPECT_TRUE(WriteSlot(*preferences, PackedSeason()));
    shift = BuildGarage(run->GetScene(), *preferences);
    run->Frames(2);
  }
  // The game ends before its preferences, as in the launcher.
  ~ProductionWindow() { run.reset(); }

  // A morning with the Kadeconcert packed into the van: one case of each.
  static Season PackedSeason() {
    Season s = SeasonWithCash(2000);
    s.WorkMinutes = 40.0f;
    auto job = ProductionRig::Production(s, ProductionStep::Loading);
    job->Distance = 6;
    job->Fee = 420;
    job->DeadlineMinute = 600;
    s.Jobs.push_back(std::move(job));
    return s;
  }

  Booking& Job() const { return *shift->State.ActiveProduction(); }
  void Shot(const char* name) { EXPECT_TRUE(run->Screenshot(ShotsFolder() / name)) << name; }

  // The player steps onto a point (the test skips the walk between spots).
  void StepTo(const engine::SceneObject* point) {
    ASSERT_NE(point, nullptr);
    shift->walker->Teleport(point->WorldPosition() + glm::vec3(0.0f, 0.02f, 0.0f));
    run->Wait(0.4);  // the camera catches up
  }
  void PressE() {
    run->PressKey(engine::Key::E);
    run->Wait(0.4);
  }
  // Clicks the middle of the i-th last tap target as it was drawn.
  void ClickTarget(std::size_t fromLast) {
    const GarageHud& hud = *shift->Hud();
    const auto& targets = hud.Targets();
    ASSERT_GT(targets.size(), fromLast);
    const engine::Rect r = targets[targets.size() - 1 - fromLast].rect;
    run->Click(hud.Ox() + (r.x + r.w / 2) * hud.Scale(), hud.Oy() + (r.y + r.h / 2) * hud.Scale());
    run->Wait(0.4);
  }

  // Drives with cruise on, changing lanes before each barrier; photographs
  // the road once when the first barrier is in sight, wide and tall.
  void Drive(const char* shot, const char* tallShot = nullptr) {
    run->PressKey(engine::Key::W);
    ASSERT_TRUE(shift->Cruise);
    bool photographed = shot == nullptr;
    for (int frame = 0; frame < 900 && shift->State.ActiveProduction() != nullptr && Job().Driving(); ++frame) {
      Booking& job = Job();
      const float ahead = job.BarrierKm() - job.RouteKm;
      if (job.RoadGate <= 1 && ahead < 1.2f && job.RoadLane == job.BarrierLane()) {
        run->PressKey(job.RoadLane < 2 ? engine::Key::Right : engine::Key::Left);
        continue;
      }
      if (!photographed && job.RoadGate == 0 && ahead < 0.9f) {
        Shot(shot);
        if (tallShot != nullptr) {
          run->Resize(720, 1280);
          run->Frames(1);
          Shot(tallShot);
          run->Resize(1280, 800);
        }
        photographed = true;
      }
      run->Frames(1);
    }
    run->Wait(0.4);
  }
};

TEST(ProductionWindow, FromTheDockToTheUnloadedVan) {
  ProductionWindow win;
  GarageShift& g = *win.shift;
  win.run->PressKey(engine::Key::Return);
  win.run->Wait(0.4);
  ASSERT_FALSE(g.OnTitle());

  // At the dock: step in and leave.
  win.StepTo(g.stops[4]);
  ASSERT_EQ(g.Near, WorkSpot::Dock);
  ASSERT_EQ(*g.Prompt(), "Stap in en vertrek");
  win.PressE();
  ASSERT_EQ(win.Job().Production, ProductionStep::Outbound);
  EXPECT_EQ(g.Notice, "Kies je rijstrook en geef gas.");
  win.Drive("production-drive-1280x800.png", "production-drive-720x1280.png");

  // Arrived: the three set-up tasks at their points.
  ASSERT_EQ(win.Job().Production, ProductionStep::Setup);
  ASSERT_TRUE(g.AtVenue());
  for (int task = 0; task < 3; ++task) {
    SCOPED_TRACE(task);
    win.StepTo(g.SiteTarget(&win.Job()));
    ASSERT_EQ(*g.Prompt(), GarageShift::setup[static_cast<std::size_t>(task)]);
    win.PressE();
    if (task == 1) win.Shot("production-buildup-1280x800.png");
  }

  // The show: the desk, three cues on their channels, the band playing.
  ASSERT_EQ(win.Job().Production, ProductionStep::Show);
  win.StepTo(g.SiteTarget(&win.Job()));
  ASSERT_EQ(*g.Prompt(), "Bedien de mengtafel");
  win.PressE();
  ASSERT_EQ(g.Panel, ShiftPanel::Mixing);
  for (int cue = 0; cue < 3; ++cue) {
    SCOPED_TRACE(cue);
    ASSERT_EQ(win.Job().Operations, cue);
    win.ClickTarget(2 - static_cast<std::size_t>(cue));  // the channel strips are the last three buttons
    if (cue == 0) {
      ASSERT_NE(g.LiveMusic(), nullptr);
      EXPECT_TRUE(g.LiveMusic()->IsPlaying()) << "the band plays from the first cue";
      win.Shot("production-show-mixer-1280x800.png");
      // The desk put aside for a look at the stage, then taken up again.
      win.run->PressKey(engine::Key::Escape);
      win.run->Wait(0.4);
      ASSERT_EQ(g.Panel, ShiftPanel::Street);
      win.Shot("production-show-1280x800.png");
      win.PressE();
      ASSERT_EQ(g.Panel, ShiftPanel::Mixing);
    }
  }
  ASSERT_EQ(win.Job().Production, ProductionStep::Strike);
  EXPECT_EQ(g.Panel, ShiftPanel::Street);
  EXPECT_FALSE(g.LiveMusic()->IsPlaying());

  // The strike: the desk first, then the stage.
  win.StepTo(g.SiteTarget(&win.Job()));
  ASSERT_EQ(*g.Prompt(), "Koppel de regie los");
  win.PressE();
  win.StepTo(g.SiteTarget(&win.Job()));
  ASSERT_EQ(*g.Prompt(), "Pak de podiumset in");
  win.Shot("production-strike-1280x800.png");
  win.PressE();

  // Home again at the dock, then every case off the van and onto its shelf.
  ASSERT_EQ(win.Job().Production, ProductionStep::Inbound);
  EXPECT_FALSE(g.AtVenue());
  win.Drive(nullptr);
  Booking* job = &win.Job();
  ASSERT_EQ(job->Production, ProductionStep::Unloading);
  for (int item = 0; item < 3; ++item) {
    SCOPED_TRACE(item);
    win.StepTo(g.stops[4]);
    ASSERT_EQ(*g.Prompt(), "Case uitladen");
    win.PressE();
    ASSERT_TRUE(job->ReturnInHand);
    win.StepTo(g.ShelfPoint(job->ReturnItem()));
    ASSERT_EQ(*g.Prompt(), "Controleer en berg op");
    win.PressE();
  }
  EXPECT_EQ(job->Production, ProductionStep::Complete);
  EXPECT_EQ(job->Stage, Stage::Returned);
  EXPECT_EQ(g.Notice.rfind("Kadeconcert afgerond · ", 0), 0u) << g.Notice;
  win.StepTo(g.stops[4]);
  win.Shot("production-unloaded-1280x800.png");

  const std::optional<Season> stored = ReadSlot(*win.preferences, Slot);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->Find(job->Id)->Stage, Stage::Returned) << "the finished run is saved";
}

}  // namespace
}  // namespace lomberhal::testing
