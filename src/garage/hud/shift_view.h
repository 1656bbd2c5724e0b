// What the overlay knows of the shift it is drawn over: a read-only view of
// the shift's state (ShiftView) and the few things it may ask the shift to
// do (ShiftCommands). The shift implements both; the overlay never sees the
// controller itself, so the world and its headers stay out of the overlay.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "garage/hud/shift_places.h"
#include "model/season.h"
#include "store/player_settings.h"

namespace lomberhal::engine {
class Camera;
class SceneObject;
class Screen;
struct Font;
}  // namespace lomberhal::engine

namespace lomberhal {

class GameUpdates;


// The shift as the overlay reads it while painting.
class ShiftView {
 public:
  virtual ~ShiftView() = default;

  // ---- The season and the screen shown ----
  virtual const Season& State() const = 0;
  virtual ShiftPanel Panel() const = 0;
  virtual bool OnTitle() const = 0;
  virtual const GameUpdates* Updates() const = 0;
  virtual const engine::Screen& Screen() const = 0;
  virtual const engine::Font* InterfaceFont() const = 0;
  // Real seconds since the application started.
  virtual double RealTime() const = 0;
  // How many times the season was handed to its home.
  virtual int SaveCount() const = 0;

  // ---- The notice line ----
  virtual std::string_view Notice() const = 0;
  virtual double NoticeUntil() const = 0;
  // Why the last save failed; empty while saving works.
  virtual std::string_view SaveWarning() const = 0;
  // The day the clock closed by itself, whose report the morning shows; 0: none.
  virtual std::int32_t ReportDay() const { return 0; }
  // The game can end itself from its title (a desktop window).
  virtual bool CanQuit() const { return false; }

  // ---- Where the player is and what they carry ----
  virtual WorkSpot Near() const = 0;
  virtual engine::SceneObject* NearbyPoint() const = 0;
  virtual std::int32_t Carry() const = 0;
  // The loose article in hand, bounded to the catalogue (-1 for none).
  virtual std::int32_t HandKind() const = 0;
  // The offer at the spot the player stands at. Empty or none: nothing to
  // show. The text lives until the next call.
  virtual std::optional<std::string_view> Prompt() const = 0;

  // ---- The work of the day ----
  // The first job in stage Booked or Packed: the one being packed.
  virtual Booking* Order() const = 0;
  // The returning customer standing at the counter, or none.
  virtual Booking* ReturnAtCounter() const = 0;
  // The opening call's booking: the first job marked as the opening pickup.
  virtual Booking* OpeningCallJob() const = 0;
  virtual bool CallAnswered() const = 0;
  // When the counter's test instrument last started (real seconds).
  virtual double TestStarted() const = 0;
  virtual bool Cruise() const = 0;
  // The production's task in a few words.
  virtual std::string TaskName(const Booking* job) const = 0;

  // ---- The world the overlay points into ----
  virtual const engine::Camera* Overview() const = 0;
  virtual bool OverviewMode() const = 0;
  virtual engine::SceneObject* Player() const = 0;
  virtual const std::vector<engine::SceneObject*>& Stops() const = 0;
  // The pickup counter's handover point; none without a bay.
  virtual engine::SceneObject* CounterPoint() const = 0;
  // The shelf point of an article kind (0 to 2; others are bounded).
  virtual engine::SceneObject* ShelfPoint(std::int32_t kind) const = 0;
  // The venue point where the on-site task is done; none off site.
  virtual engine::SceneObject* SiteTarget(const Booking* job) const = 0;
  virtual bool UsesLongShelves() const = 0;
  virtual bool VanParked() const = 0;

  // ---- Settings the shift keeps ----
  virtual bool CanChooseOrientation() const = 0;
  virtual std::string_view OrientationLabel() const = 0;
  // The player's own settings (sound, text size) as last chosen or read.
  virtual const PlayerSettings& Settings() const = 0;
  virtual bool Fullscreen() const = 0;
};

// What the overlay's buttons ask of the shift.
class ShiftCommands {
 public:
  virtual ~ShiftCommands() = default;

  // The season a button changes; the change is saved with Save.
  virtual Season& Edit() = 0;
  virtual void Save() = 0;
  virtual void Show(ShiftPanel panel) = 0;
  virtual void Tell(std::string_view message) = 0;
  // Confirms an accepted offer at `minute` (paper: on the beer coaster).
  virtual bool Book(Booking* booking, std::int32_t minute, bool paper) = 0;
  // A turned or resized screen: what a finger pressed no longer lies under it.
  virtual void CancelPointers() = 0;
  // The action offered at the spot the player stands at.
  virtual void Interact() = 0;

  // ---- Title screen ----
  virtual void EnterGame() = 0;
  virtual void TakeUpdateAction() = 0;

  // ---- Days and seasons ----
  virtual void NextDay() = 0;
  // Puts the morning's report of the closed day away.
  virtual void DismissReport() {}
  // Ends the game, where it can end itself.
  virtual void Quit() {}
  virtual void Restart() = 0;
  virtual void TogglePause() = 0;
  virtual void ToggleSpeed() = 0;

  // ---- Settings ----
  virtual void SwitchCamera() = 0;
  virtual void CycleOrientation() = 0;
  // The window on the whole display or back; nothing where no window is.
  virtual void SetFullscreen(bool on) = 0;
  // Takes the player's settings at once (the sound's volume, the text
  // size) and keeps them in the preferences when this copy may write them.
  virtual void ChangeSettings(const PlayerSettings& settings) = 0;

  // ---- The house and the opening call ----
  virtual void ExpandGarage() = 0;
  virtual void QueueOpeningCall(Booking* job) = 0;
  virtual void AnswerOpeningCall() = 0;
  virtual void FinishOpeningCall(bool book) = 0;

  // ---- The production ----
  virtual void SetLane(std::int32_t offset) = 0;
  virtual void ToggleCruise() = 0;
  virtual void ShowCue(std::int32_t channel) = 0;

  // ---- The return counter ----
  virtual void TestItem() = 0;
  virtual void SortItem(bool toWorkshop) = 0;
  virtual void RefundDeposit(bool deduct) = 0;
};

}  // namespace lomberhal
