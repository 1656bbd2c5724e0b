// The shift as the overlay sees it: the read-only view it paints from and
// the commands its buttons give, both answered by the controller. The
// overlay holds this link, never the controller, so it compiles without
// the world's headers.
#include "garage/hud/shift_view.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/mover.h"
#include "engine/runtime.h"
#include "engine/scene_object.h"
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"
#include "garage/world/pickup_bay.h"
#include "updates/game_updates.h"

namespace lomberhal {

// Stands between the overlay and one GarageShift: getters read the controller at the moment of the
// call, and commands go straight to its methods, so a command's effect shows in the next read. The
// exception is the player's settings, which live in this object: they are read from the preference
// store at construction and replaced in ChangeSettings. The controller owns the link through
// hudLink and the link refers back to it, so the two live and end together. MakeHud hands the same
// object to the overlay twice, once as the view and once as the commands.
class GarageShift::HudLink final : public ShiftView, public ShiftCommands {
 public:
  // Runs while the controller itself is still being constructed, so it may touch only members that
  // are already built. It reads shift.saving, which therefore has to be declared before hudLink in
  // GarageShift: members are initialised in declaration order, whatever the initialiser list says.
  explicit HudLink(GarageShift& shift) : g(shift), settings(ReadPlayerSettings(shift.saving.Preferences())) {}

  // ---- The view -----------------------------------------------------------------
  const Season& State() const override { return g.State; }
  ShiftPanel Panel() const override { return g.Panel; }
  // A rehearsal of play counts as play here: the overlay is told false even while the controller's
  // own OnTitle() is true.
  bool OnTitle() const override { return g.OnTitle() && !g.life.rehearsingPlay; }
  const GameUpdates* Updates() const override { return g.Updates; }
  const engine::Screen& Screen() const override { return g.GetScreen(); }
  const engine::Font* InterfaceFont() const override { return g.interfaceFont; }
  double RealTime() const override { return g.RealTime(); }
  int SaveCount() const override { return g.SaveCount(); }

  // A string_view owns no text. Use it at once and fetch it again after a command, rather than
  // keeping it from one frame to the next.
  std::string_view Notice() const override { return g.Notice; }
  double NoticeUntil() const override { return g.NoticeUntil; }
  std::string_view SaveWarning() const override { return g.SaveWarning; }
  std::int32_t ReportDay() const override { return g.ReportDay(); }
  bool CanQuit() const override { return g.CanQuit(); }

  WorkSpot Near() const override { return g.Near; }
  engine::SceneObject* NearbyPoint() const override { return g.NearbyPoint; }
  // -1 means nothing is carried, as the load test in Walk reads it; 0 is already a load and slows
  // the player down.
  std::int32_t Carry() const override { return g.Carry; }
  std::int32_t HandKind() const override { return g.HandKind(); }
  // The prompt's text is formatted into the controller's reused buffer.
  std::optional<std::string_view> Prompt() const override { return g.Prompt(); }

  Booking* Order() const override { return g.Order(); }
  Booking* ReturnAtCounter() const override { return g.ReturnAtCounter(); }
  Booking* OpeningCallJob() const override { return g.OpeningCallJob(); }
  bool CallAnswered() const override { return g.CallAnswered; }
  double TestStarted() const override { return g.TestStarted(); }
  bool Cruise() const override { return g.Cruise; }
  std::string TaskName(const Booking* job) const override { return g.TaskName(job); }

  const engine::Camera* Overview() const override { return g.overview; }
  bool OverviewMode() const override { return g.OverviewMode; }
  // Null until the controller has a walker, so callers have to test the result before using it.
  engine::SceneObject* Player() const override { return g.walker != nullptr ? g.walker->Owner() : nullptr; }
  // This is the controller's own list and not a copy: a change to it shows here at once, and may
  // invalidate iterators a caller still holds.
  const std::vector<engine::SceneObject*>& Stops() const override { return g.stops; }
  // Null as long as there is no pickup bay to take the handover point from.
  engine::SceneObject* CounterPoint() const override {
    return g.pickup != nullptr ? g.pickup->handover : nullptr;
  }
  engine::SceneObject* ShelfPoint(std::int32_t kind) const override { return g.ShelfPoint(kind); }
  engine::SceneObject* SiteTarget(const Booking* job) const override { return g.SiteTarget(job); }
  bool UsesLongShelves() const override { return g.UsesLongShelves(); }
  bool VanParked() const override { return g.VanParked(); }

  bool CanChooseOrientation() const override { return g.CanChooseOrientation(); }
  std::string_view OrientationLabel() const override { return g.OrientationLabel(); }
  const PlayerSettings& Settings() const override { return settings; }
  // HasEngine() has to come first, since the && then skips Engine() when there is none; without an
  // engine the answer is false.
  bool Fullscreen() const override { return g.HasEngine() && g.Engine().Fullscreen(); }

  // ---- The commands ---------------------------------------------------------------
  Season& Edit() override { return g.State; }
  void Save() override { g.Save(); }
  void Show(ShiftPanel panel) override { g.Show(panel); }
  void Tell(std::string_view message) override { g.Tell(message); }
  bool Book(Booking* booking, std::int32_t minute, bool paper) override {
    return g.Book(booking, minute, paper);
  }
  void CancelPointers() override { g.CancelPointers(); }
  // Calls Interact directly. The E key goes through PressInteract instead, which asks
  // interactGuard first and may drop the press.
  void Interact() override { g.Interact(); }

  void EnterGame() override { g.EnterGame(); }
  void TakeUpdateAction() override { g.TakeUpdateAction(); }

  void NextDay() override { g.NextDay(); }
  void DismissReport() override { g.DismissReport(); }
  void Quit() override { g.Quit(); }
  void Restart() override { g.Restart(); }
  void TogglePause() override { g.TogglePause(); }
  void ToggleSpeed() override { g.ToggleSpeed(); }

  void SwitchCamera() override { g.SwitchCamera(); }
  void CycleOrientation() override { g.CycleOrientation(); }
  // Without an engine the request is dropped, and Fullscreen() goes on answering false.
  void SetFullscreen(bool on) override {
    if (g.HasEngine()) g.Engine().SetFullscreen(on);
  }
  // Every sound of the game (ringtone, band, test instrument) goes through
  // the one mixer, so its master volume is the player's volume. A second
  // copy of the game plays with the choice but leaves the first one's
  // preferences alone.
  void ChangeSettings(const PlayerSettings& next) override {
    // The whole set is taken over first and the volume is then bounded in the copy, so Settings(),
    // the mixer and the store all get the bounded value: 130 becomes 100 and -5 becomes 0.
    settings = next;
    settings.Volume = std::clamp(settings.Volume, 0, 100);
    // Set before the test for a writing hold, so that the new volume is heard even when nothing
    // may be stored.
    if (g.services.audio != nullptr) g.services.audio->masterVolume = settings.MasterVolume();
    // A non-empty answer means writing is held. The new settings then last as long as this link
    // does, and the store keeps its old values.
    if (!g.saving.Preferences().HoldForWriting().empty()) return;
    WritePlayerSettings(g.saving.Preferences(), settings);
    // Has to follow the write: a flush before it would not include the values just set.
    g.saving.Preferences().Flush();
  }

  void ExpandGarage() override { g.ExpandGarage(); }
  void QueueOpeningCall(Booking* job) override { g.QueueOpeningCall(job); }
  void AnswerOpeningCall() override { g.AnswerOpeningCall(); }
  // Passing false declines the call, which is also what Escape does in UpdateMovement while it
  // rings.
  void FinishOpeningCall(bool book) override { g.FinishOpeningCall(book); }

  void SetLane(std::int32_t offset) override { g.SetLane(offset); }
  void ToggleCruise() override { g.ToggleCruise(); }
  void ShowCue(std::int32_t channel) override { g.ShowCue(channel); }

  void TestItem() override { g.TestItem(); }
  void SortItem(bool toWorkshop) override { g.SortItem(toWorkshop); }
  void RefundDeposit(bool deduct) override { g.RefundDeposit(deduct); }

 private:
  GarageShift& g;
  // The working copy that Settings() returns by reference; it can differ from the store while
  // writing is held.
  PlayerSettings settings;
};

// Construction lives beside the link, which the controller owns whole.
GarageShift::GarageShift(PreferenceStore& preferences)
    : saving(preferences), hudLink(std::make_unique<HudLink>(*this)) {}
// Defaulted here and not in the header, because destroying the unique_ptr needs the full
// definition of HudLink, which only this file has.
GarageShift::~GarageShift() = default;

// Gives out the reading half alone, so a caller gets no commands through this reference.
const ShiftView& GarageShift::View() const { return *hudLink; }

std::unique_ptr<GarageHud> GarageShift::MakeHud(std::unique_ptr<HudDrawing> drawing) {
  // Both references point into this controller, so the overlay must not be used after the
  // controller is gone. The drawing moves along and belongs to the overlay from here on.
  return std::make_unique<GarageHud>(*hudLink, *hudLink, std::move(drawing));
}

}  // namespace lomberhal
