// The shift controller of the garage: the engine behaviour that owns the
// season, the overlay and the update checker, runs the title screen and the
// play loop in its fixed order, and saves. It holds the scene whole and
// sequences parts that keep their own state and rules, each with its test:
//
//   the walking stick and the tap .... pointer_stick.h
//   a fast second E .................. prompt_guard.h
//   the opening call, its ringtone ... opening_call.h, ringtone.h
//   the production stage and band .... production_stage.h, live_music.h
//   the counter's sound test ......... counter_inspection.h (the bay: pickup_bay.h)
//   what moves by itself ............. world_motion.h
//   saving ........................... shift_saving.h
//   the lifecycle .................... shift_lifetime.h
//
// Its own methods live in one file per family:
//
//   start-up, lifecycle, saving ...... shift_lifecycle.cpp
//   title frame, pointers, taps ...... shift_frame.cpp
//   clock, days, restarting .......... shift_clock.cpp
//   camera ........................... shift_camera.cpp
//   orientation ...................... shift_orientation.cpp
//   pointers and the stick ........... shift_pointers.cpp
//   keys of play, walking ............ shift_walk.cpp (Escape, E, a panel's keys)
//   work spots ....................... shift_spots.cpp
//   prompts, home spots .............. shift_prompts.cpp
//   actions at the spots, the depot .. shift_depot.cpp
//   traffic, the van, the sun ........ shift_vehicles.cpp
//   the production's names and places  shift_site.cpp
//   booking from the phone ........... shift_booking.cpp
//   the opening call ................. shift_opening_call.cpp
//   production staging, lanes, cues .. shift_production.cpp
//   the crew and the staff's routes .. shift_staff.cpp
//   the pickup counter, the returns .. shift_counter.cpp
//
// Time, input, the screen, the preference store and the season's home reach
// it through ShiftServices, so that its rules run in a test without a window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/behaviour.h"
#include "garage/hud/shift_places.h"
#include "garage/world/counter_inspection.h"
#include "garage/world/garage_scene.h"
#include "garage/world/opening_call.h"
#include "garage/world/pointer_stick.h"
#include "garage/world/prompt_guard.h"
#include "garage/world/production_stage.h"
#include "garage/world/shift_lifetime.h"
#include "garage/world/shift_saving.h"
#include "garage/world/world_motion.h"
#include "model/season.h"
#include "store/season_keeper.h"

namespace lomberhal::engine {
class AudioMixer;
class AudioSource;
struct AudioClip;
class Camera;
class CharacterMover;
class Clock;
class Input;
class Light;
class Screen;
struct Font;
}  // namespace lomberhal::engine

namespace lomberhal {

class GameUpdates;
class GarageHud;
class HudDrawing;
class ShiftView;
class PickupBay;
class PreferenceStore;

// What the controller reads from the platform. Left empty, each comes from
// the engine running the behaviour; a test fills them and plays a phone.
struct ShiftServices {
  engine::Clock* clock = nullptr;
  engine::Input* input = nullptr;
  engine::Screen* screen = nullptr;
  // Where the season is kept; null: this build's platform and data folder.
  const SavePlatform* platform = nullptr;
  // Phones and tablets let the player choose the screen orientation.
  bool canChooseOrientation = false;
  // The game can end itself (a desktop window: Escape on the title and its
  // "Stoppen" button); unset: this build's own answer (not on a phone or in
  // the browser, where the system ends apps and pages).
  std::optional<bool> canQuit;
  // What the overlay draws on; null: the engine's GUI.
  std::function<std::unique_ptr<HudDrawing>()> drawing;
  // The update checker the title screen shows; null: the engine behaviour
  // added to the controller's object.
  GameUpdates* updates = nullptr;
  // Where the band plays; null: the engine's mixer (none in a test without one).
  engine::AudioMixer* audio = nullptr;
};

class GarageShift : public engine::Behaviour {
 public:
  static constexpr std::string_view OrientationKey = "Lomberhal.Schermstand";
  static constexpr std::array<std::string_view, 3> orientationLabels{"Automatisch", "Staand", "Liggend"};
  static constexpr std::array<std::string_view, 3> setup{"Leg het podium", "Sluit de PA aan",
                                                         "Richt de spots"};
  static constexpr double NoticeSeconds = 3.5;
  static constexpr int FrameRate = 45;

  // The preference store comes from the launcher and outlives the scene.
  explicit GarageShift(PreferenceStore& preferences);
  ~GarageShift() override;
  // The overlay's names below refer to this shift's own scene.
  GarageShift(const GarageShift&) = delete;
  GarageShift& operator=(const GarageShift&) = delete;

  // ---- The scene, built once and held whole (never reassigned in play) ------------
  GarageScene scene;
  PickupBay* pickup = nullptr;  // the counter's bay, made on scene.pickup.counter
  const engine::Font* interfaceFont = nullptr;
  // The overlay's names for three of the scene's objects (the scene's own fields).
  std::vector<engine::SceneObject*>& stops = scene.stops;
  engine::Camera*& overview = scene.overview;
  engine::CharacterMover*& walker = scene.walker;

  // ---- State ------------------------------------------------------------------
  Season State;
  GameUpdates* Updates = nullptr;
  ShiftPanel Panel = ShiftPanel::Street;
  WorkSpot Near = WorkSpot::None;
  engine::SceneObject* NearbyPoint = nullptr;
  std::int32_t Carry = -1;
  std::int32_t Pieces = 0;
  std::string Notice;
  double NoticeUntil = 0.0;
  std::string SaveWarning;
  bool CallAnswered = false;
  bool OverviewMode = false;
  bool Cruise = false;

  // ---- Engine callbacks ----------------------------------------------------------
  void OnCreate() override;
  void Update() override;
  void LateUpdate() override;
  void OnGui(engine::GuiEvent& event) override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnDestroy() override;

  // ---- Start-up and lifecycle (shift_lifecycle.cpp) --------------------------------
  // Replaces the engine's services; call before the object is created. A
  // test without an engine hands over at least the clock and the screen.
  void Use(ShiftServices services);
  // Start-up: what OnCreate runs (a test without a window calls it itself).
  void Start();
  // One frame: the title screen's or play's (Update runs it).
  void Frame();
  void Tell(std::string_view message);
  void Show(ShiftPanel panel);
  void CancelPointers();
  void EnterGame();
  // The title screen's extra button (retry, allow, open the store).
  void TakeUpdateAction();
  // Hands the season to its home; the disk is written in the background.
  void Save();
  // Waits until every save handed over is complete (its folder flushed) or
  // failed, and shows its outcome: leaving does, and so may whoever reads
  // the stored files while the game runs.
  void SettleSaves();
  void LeaveStaff();
  void ResumeStaff();
  // The destroy step: closes the season's home and disposes the overlay.
  void Close();

  // ---- Clock and days (shift_clock.cpp) -----------------------------------------------
  // Advances the season by `delta` real seconds while the clock runs.
  void TickClock(double delta);
  void TogglePause();
  void ToggleSpeed();
  void NextDay();
  void StartMorning();
  void Restart();
  // When the clock closed a day by itself, the morning after shows what the
  // close did until the player puts the report away. It is not saved: a
  // quit before that loses only the report (the day's record stays).
  std::int32_t ReportDay() const { return reportDay; }
  void DismissReport();
  // Half an hour before the close the shift says so once.
  static constexpr float LastHalfHour = Season::DayMinutes - 30.0f;

  // ==== Booking from the phone (shift_booking.cpp) ====
  // Confirms an accepted offer at `minute` (paper: on the beer coaster; a
  // negative minute moves the booking on at once). Saves, shows the street
  // and tells what was agreed; a refusal tells why and changes nothing.
  bool Book(Booking* booking, std::int32_t minute, bool paper);
  // ==== end of booking from the phone ====

  // ==== The opening call (shift_opening_call.cpp) ====
  // The quote sheet of `job` is drawn: on the first morning the neighbour
  // rings over it, from the next frame on.
  void QueueOpeningCall(Booking* job);
  // The first step of a frame in play: starts a queued call and rings while
  // it waits to be answered (and the game is in front of the player).
  void UpdateOpeningCall();
  void AnswerOpeningCall();
  // Ends the call; with `book` the pickup is agreed first, and a refusal
  // keeps the call open.
  void FinishOpeningCall(bool book);
  // The call's booking: the first job marked as the opening pickup.
  Booking* OpeningCallJob() const;
  const engine::AudioSource* Ringtone() const { return call.Ringtone(); }
  const engine::AudioClip* RingtoneClip() const { return call.Clip(); }
  // ==== end of the opening call ====

  // ---- Camera (shift_camera.cpp) ---------------------------------------------------------
  void SwitchCamera() { OverviewMode = !OverviewMode; }
  // Glides the camera towards the player (or the whole garage) by `dt` seconds.
  void FollowCamera(double dt);

  // ---- Orientation (shift_orientation.cpp) -------------------------------------------
  bool CanChooseOrientation() const { return services.canChooseOrientation; }
  bool CanQuit() const { return services.canQuit.value_or(false); }
  // Ends the game at the next frame, where it can end itself.
  void Quit();
  std::string_view OrientationLabel() const;
  int OrientationMode() const { return life.orientationMode; }
  void ApplyOrientation();
  void CycleOrientation();

  // ==== The production as the street names it (shift_site.cpp) ====
  // The venue point where the on-site task is done; none off site.
  engine::SceneObject* SiteTarget(const Booking* job) const;
  // The production's task in a few words.
  std::string TaskName(const Booking* job) const;
  // ==== end of the production's names ====

  // ==== The production acted out: staging, driving, cues, crew and staff ====
  // (shift_production.cpp, shift_staff.cpp, live_music.cpp)
  // Once a frame: the driving keys and cruise, then SyncProduction.
  void UpdateProduction();
  // Brings the venue, the performers, the lights, the crew and the staff in
  // line with the active production; a changed step stops cruising, closes
  // the mixer outside the show and saves.
  void SyncProduction();
  void SetLane(std::int32_t offset);
  void ToggleCruise();
  // Empty or none: nothing to show. The text lives until the next call.
  std::optional<std::string_view> ProductionPrompt();
  bool ProductionInteract();
  // A mixer channel pressed: the cue when it is the one called for.
  void ShowCue(std::int32_t channel);
  void PositionWorker(Booking* job);
  void HomeWorkers(Booking* job);
  void MoveHomeWorker(engine::SceneObject* actor, glm::vec3 target, std::int32_t role);
  void UpdateLiveMusic(bool playing);
  bool AtVenue() const { return stage.AtVenue(); }
  ProductionStep VisibleStep() const { return stage.VisibleStep(); }
  // The band's looping source, made at the first concert moment; null before.
  const engine::AudioSource* LiveMusic() const { return stage.Band(); }
  // The band's loop, made a slice a frame from start-up on.
  const BandLoopMaker& BandLoopMade() const { return stage.BandLoopMade(); }
  // ==== end of the production acted out ====

  // ==== The world: walking and working (pointers, walking, spots, prompts, depot) ====
  // The mouse's pointer id; fingers use the system's ids.
  static constexpr std::int64_t MouseId = -2;

  // Pointers and the stick (shift_pointers.cpp).
  void ReadPointers();
  void Press(std::int64_t id, glm::vec2 p);
  void Drag(std::int64_t id, glm::vec2 p);
  void Release(std::int64_t id, glm::vec2 p, bool valid);

  // Walking (shift_walk.cpp).
  void UpdateMovement();
  // E: the action at the spot, unless it comes right after one that acted
  // and the spot now offers something else.
  void PressInteract();
  // Return and the arrow keys on a full-screen panel.
  void PanelKeys(const engine::Input& in);
  void Walk(glm::vec2 move, double dt);

  // Work spots (shift_spots.cpp).
  void FindSpot();
  // The shelf point of an article kind (0 to 2; others are bounded).
  engine::SceneObject* ShelfPoint(std::int32_t kind) const;
  // The expanded garage's long shelves stand in for the starter shelves.
  bool UsesLongShelves() const;

  // Prompts and the spots that work without an order (shift_prompts.cpp).
  // Empty or none: nothing to show. The text lives until the next call.
  std::optional<std::string_view> Prompt();
  std::optional<std::string_view> HomePrompt();
  bool HomeInteract();

  // Actions at the spots and the depot's look (shift_depot.cpp).
  void Interact();
  void ExpandGarage();
  void RefreshDepot();

  // Traffic, the van's departure and the sun (shift_vehicles.cpp).
  void AnimateVehicles(double dt);
  void LightShift();

  // Derived for the world.
  bool VanParked() const;
  // The returning customer standing at the counter, or none.
  Booking* ReturnAtCounter() const;
  // The carried article and the loose one in hand, bounded to the catalogue
  // (-1 for none): a damaged slot never indexes past a table.
  std::int32_t CarriedKind() const;
  std::int32_t HandKind() const;
  double TripTime() const { return motion.TripTime(); }
  float LastLightMinute() const { return motion.LastLightMinute(); }
  // ==== end of the world section ====

  // ==== The pickup counter and the return inspection (shift_counter.cpp) ====
  // One frame of the pickup bay: `dt` in game-scaled seconds; `restore`
  // places the visitor where the clock says (start-up, after being away).
  void UpdateBay(double dt, bool restore);
  // The inspection panel's buttons: test the next case (with its sound), sort
  // it to the shelf or the tool board, settle the deposit.
  void TestItem();
  void SortItem(bool toWorkshop);
  void RefundDeposit(bool deduct);
  // The sound a tested case plays ("TestSpeakerGoed" ...); empty for the lamp,
  // which has no sound test, and for a kind outside the catalogue.
  static std::string_view TestSound(std::int32_t kind, bool damaged);
  // The sound the last test asked for (empty when it played none).
  std::string_view LastTestSound() const { return inspection.LastSound(); }
  // ==== end of the counter ====

  // ---- Derived ---------------------------------------------------------------------
  // The first job in stage Booked or Packed: the one being packed.
  Booking* Order() const;
  bool OnTitle() const;
  // Real seconds since the application started.
  double RealTime() const;

  // ---- For the overlay's and the tests' eyes ----------------------------------------
  GarageHud* Hud() const { return hud.get(); }
  // The shift as the overlay reads it (shift_view.cpp).
  const ShiftView& View() const;
  engine::Screen& GetScreen() const { return *services.screen; }
  bool Started() const { return life.Started(); }
  bool HasFocus() const { return life.HasFocus(); }
  bool Suspended() const { return life.Suspended(); }
  bool SkipClockFrame() const { return life.SkipsClockFrame(); }
  std::int64_t TapFinger() const { return stick.TapFinger(); }
  std::int64_t StickFinger() const { return stick.StickFinger(); }
  bool MouseDown() const { return stick.mouseDown; }
  glm::vec2 StickValue() const { return stick.Value(); }
  double AutosaveTimer() const { return saving.Timer(); }
  // How many times the season was handed to its home.
  int SaveCount() const { return saving.Count(); }
  const SeasonKeeper* Keeper() const { return saving.Keeper(); }
  bool WorldHidden() const { return life.WorldHidden(); }
  // When the case on the counter was last tested, in real seconds.
  double TestStarted() const { return inspection.TestStarted; }

 private:
  void TakeEngineServices();
  // Real seconds since the previous frame of this controller (0 on the first).
  double FrameDelta();
  void LoadSeason();
  void RestoreCarriedCases();
  void CaptureScene();
  void WriteCarriedCases();
  void TakeSaveOutcome();
  void AddUpdateChecker();
  void HideWorld(bool hidden);
  void RehearsePlay();
  // The world's private helpers.
  void StartDeparture();
  void DepartVan(double dt);
  bool AtShelf() const;
  void ShowCount(const std::vector<engine::SceneObject*>& dummies);
  std::optional<std::string_view> GatePrompt();
  std::optional<std::string_view> DockPrompt();
  std::optional<std::string_view> CounterPrompt();
  void TakeCases(std::int32_t kind, Booking& order);
  void DeliverCases(Booking& order);
  void MoveOrderOn(Booking& order);
  void BoundStoredIndexes();
  // The opening call's steps.
  void RingWhileWaiting();
  void DropCallWithoutCaller();  // at start-up, for a damaged save
  void DropRingtone();           // the clip is the call's: it goes with the controller

  // The overlay's view of the shift and its commands (shift_view.cpp), and
  // the overlay made on them.
  class HudLink;
  std::unique_ptr<GarageHud> MakeHud(std::unique_ptr<HudDrawing> drawing);
  // SyncProduction, saving or not when the step changed: start-up writes
  // nothing, and a caller that saves right after saves once.
  void MirrorProduction(bool saveOnChange);
  void FlipVenue(bool arriving, const Booking* job);
  void StageVenue(Booking& job);

  // ---- The parts ---------------------------------------------------------------------
  std::int32_t reportDay = 0;  // the day the clock closed, reported this morning
  ShiftServices services;
  ShiftSaving saving;             // the preferences and the season's home
  ShiftLifetime life;             // started, closed, focus and pause, the frame's time
  OpeningCall call;               // the first morning's call and its ringtone
  CounterInspection inspection;   // the counter's test sounds
  std::unique_ptr<HudLink> hudLink;  // outlives the overlay that reads it
  std::unique_ptr<GarageHud> hud;
  WorldMotion motion;             // starting places, traffic, the van's trip, stride, sun
  PointerStick stick;             // the walking stick and the pending tap
  PromptGuard interactGuard;      // a fast second E answers only what the first did
  ProductionStage stage;          // the venue, its pieces and lights, the band
  std::string promptText;         // reused: a steady frame formats no new text
};

}  // namespace lomberhal
