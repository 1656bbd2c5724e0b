// The overlay without the shift: a GarageHud over a hand-made view of the
// shift paints what the view says and acts only through the commands, so
// the overlay runs and is tested with no controller and no world.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/screen.h"
#include "garage/hud/garage_hud.h"
#include "recording_drawing.h"

namespace lomberhal::testing {
namespace {

// A view of a shift that is only its season, its panel and its notice line,
// and commands that are written down (showing a panel shows it).
struct PaperShift final : ShiftView, ShiftCommands {
  Season season = [] {
    Season s = Season::New(77);
    s.EnterGarageCareer();
    return s;
  }();
  ShiftPanel panel = ShiftPanel::Street;
  std::string notice;
  double noticeUntil = 0.0, now = 100.0;
  engine::Screen screen;
  std::vector<engine::SceneObject*> stops;
  PlayerSettings settings;
  std::vector<std::string> asked;  // the commands given, in order

  // ---- ShiftView ----
  const Season& State() const override { return season; }
  ShiftPanel Panel() const override { return panel; }
  bool OnTitle() const override { return false; }
  const GameUpdates* Updates() const override { return nullptr; }
  const engine::Screen& Screen() const override { return screen; }
  const engine::Font* InterfaceFont() const override { return nullptr; }
  double RealTime() const override { return now; }
  int SaveCount() const override { return static_cast<int>(std::count(asked.begin(), asked.end(), "Save")); }
  std::string_view Notice() const override { return notice; }
  double NoticeUntil() const override { return noticeUntil; }
  std::string_view SaveWarning() const override { return {}; }
  WorkSpot Near() const override { return WorkSpot::None; }
  engine::SceneObject* NearbyPoint() const override { return nullptr; }
  std::int32_t Carry() const override { return -1; }
  std::int32_t HandKind() const override { return -1; }
  std::optional<std::string_view> Prompt() const override { return std::nullopt; }
  Booking* Order() const override { return nullptr; }
  Booking* ReturnAtCounter() const override { return nullptr; }
  Booking* OpeningCallJob() const override { return nullptr; }
  bool CallAnswered() const override { return false; }
  double TestStarted() const override { return -10.0; }
  bool Cruise() const override { return false; }
  std::string TaskName(const Booking*) const override { return {}; }
  const engine::Camera* Overview() const override { return nullptr; }
  bool OverviewMode() const override { return false; }
  engine::SceneObject* Player() const override { return nullptr; }
  const std::vector<engine::SceneObject*>& Stops() const override { return stops; }
  engine::SceneObject* CounterPoint() const override { return nullptr; }
  engine::SceneObject* ShelfPoint(std::int32_t) const override { return nullptr; }
  engine::SceneObject* SiteTarget(const Booking*) const override { return nullptr; }
  bool UsesLongShelves() const override { return false; }
  bool VanParked() const override { return true; }
  bool CanChooseOrientation() const override { return false; }
  std::string_view OrientationLabel() const override { return {}; }
  const PlayerSettings& Settings() const override { return settings; }
  bool Fullscreen() const override { return false; }

  // ---- ShiftCommands ----
  Season& Edit() override { return season; }
  void Save() override { asked.emplace_back("Save"); }
  void Show(ShiftPanel p) override {
    asked.emplace_back("Show");
    panel = p;
  }
  void Tell(std::string_view) override { asked.emplace_back("Tell"); }
  bool Book(Booking*, std::int32_t, bool) override {
    asked.emplace_back("Book");
    return false;
  }
  void CancelPointers() override { asked.emplace_back("CancelPointers"); }
  void Interact() override { asked.emplace_back("Interact"); }
  void EnterGame() override { asked.emplace_back("EnterGame"); }
  void TakeUpdateAction() override { asked.emplace_back("TakeUpdateAction"); }
  void NextDay() override { asked.emplace_back("NextDay"); }
  void Restart() override { asked.emplace_back("Restart"); }
  void TogglePause() override { asked.emplace_back("TogglePause"); }
  void ToggleSpeed() override { asked.emplace_back("ToggleSpeed"); }
  void SwitchCamera() override { asked.emplace_back("SwitchCamera"); }
  void CycleOrientation() override { asked.emplace_back("CycleOrientation"); }
  void SetFullscreen(bool) override { asked.emplace_back("SetFullscreen"); }
  void ChangeSettings(const PlayerSettings&) override { asked.emplace_back("ChangeSettings"); }
  void ExpandGarage() override { asked.emplace_back("ExpandGarage"); }
  void QueueOpeningCall(Booking*) override { asked.emplace_back("QueueOpeningCall"); }
  void AnswerOpeningCall() override { asked.emplace_back("AnswerOpeningCall"); }
  void FinishOpeningCall(bool) override { asked.emplace_back("FinishOpeningCall"); }
  void SetLane(std::int32_t) override { asked.emplace_back("SetLane"); }
  void ToggleCruise() override { asked.emplace_back("ToggleCruise"); }
  void ShowCue(std::int32_t) override { asked.emplace_back("ShowCue"); }
  void TestItem() override { asked.emplace_back("TestItem"); }
  void SortItem(bool) override { asked.emplace_back("SortItem"); }
  void RefundDeposit(bool) override { asked.emplace_back("RefundDeposit"); }
};

struct PaperRig {
  PaperShift shift;
  RecordingDrawing* drawing = nullptr;
  std::unique_ptr<GarageHud> hud;

  PaperRig() {
    shift.screen.SetSize(1280, 800);
    auto d = std::make_unique<RecordingDrawing>();
    drawing = d.get();
    hud = std::make_unique<GarageHud>(shift, shift, std::move(d));
  }
  void Paint() {
    drawing->ops.clear();
    hud->Paint();
  }
  // A tap in the middle of the control as the last paint drew it.
  bool TapControl(ControlId id) {
    Paint();
    const GarageHud::Target* t = hud->FindControl(id);
    if (t == nullptr) return false;
    const glm::vec2 middle{t->rect.x + t->rect.w / 2, t->rect.y + t->rect.h / 2};
    const bool fired = hud->Tap(middle, middle);
    shift.now += 0.4;  // past the double-tap guard
    return fired;
  }
};

TEST(HudView, TheOverlayPaintsWhatTheViewSaysAndAsksTheShiftThroughItsCommands) {
  PaperRig rig;
  // The street: the phone key opens the phone by asking the shift to show it.
  ASSERT_TRUE(rig.TapControl(Named(Control::PhoneKey)));
  EXPECT_EQ(rig.shift.panel, ShiftPanel::Phone);
  ASSERT_FALSE(rig.shift.asked.empty());
  EXPECT_EQ(rig.shift.asked.back(), "Show");
  EXPECT_EQ(rig.hud->app, App::Home);

  // The notice line stands on the phone while the view says it lasts.
  rig.shift.notice = "Case ingeladen.";
  rig.shift.noticeUntil = rig.shift.now + 3.0;
  rig.Paint();
  EXPECT_NE(rig.drawing->FindText("Case ingeladen."), nullptr);
  rig.shift.noticeUntil = rig.shift.now - 1.0;
  rig.Paint();
  EXPECT_EQ(rig.drawing->FindText("Case ingeladen."), nullptr);

  // An app's button asks the shift; one that changes the season saves it.
  rig.hud->Go(App::Settings);
  rig.shift.asked.clear();
  ASSERT_TRUE(rig.TapControl(Labelled("Tijd pauzeren")));
  EXPECT_EQ(rig.shift.asked, std::vector<std::string>{"TogglePause"});
  rig.shift.season.Income = 2000;  // credit at the bank
  rig.hud->Go(App::Bank);
  rig.shift.asked.clear();
  const std::int32_t loan = rig.shift.season.Loan;
  ASSERT_TRUE(rig.TapControl(Numbered(Control::PairLeft, 269)));
  EXPECT_GT(rig.shift.season.Loan, loan);
  EXPECT_EQ(rig.shift.asked, std::vector<std::string>{"Save"});
}

}  // namespace
}  // namespace lomberhal::testing
