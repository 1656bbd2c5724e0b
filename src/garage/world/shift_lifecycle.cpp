// The controller's start-up, its notices and panels, saving, and what it
// does when the game loses focus, is paused, quits or goes away.
//
//   start-up ........... OnCreate, Use, Start, LoadSeason, RestoreCarriedCases, CaptureScene,
//                        RehearsePlay
//   notices, panels .... Tell, Show, CancelPointers, EnterGame
//   saving ............. Save, WriteCarriedCases, TakeSaveOutcome, SettleSaves
//   lifecycle .......... OnFocus, OnPause, OnQuit, OnDestroy, LeaveStaff, ResumeStaff, Close
#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/audio.h"
#include "engine/mover.h"
#include "engine/render_layers.h"
#include "engine/runtime.h"
#include "engine/scene_renderer.h"
#include "engine/screen.h"
#include "garage/hud/garage_hud.h"
#include "garage/hud/kit/gui_drawing.h"
#include "garage/world/game_updates_behaviour.h"
#include "garage/world/garage_shift.h"
#include "garage/world/pickup_bay.h"
#include "store/garage_slot.h"
#include "updates/game_updates.h"

namespace lomberhal {

// ---- Start-up -----------------------------------------------------------------------

void GarageShift::Use(ShiftServices s) { services = std::move(s); }

void GarageShift::OnCreate() {
  const bool engineDrawing = !services.drawing;
  TakeEngineServices();
  Engine().SetTargetFrameRate(FrameRate);
  Engine().LetScreenSleep(true);
  Start();
  if (engineDrawing) RehearsePlay();
}

// Whatever the test did not hand over comes from the engine.
void GarageShift::TakeEngineServices() {
  engine::Runtime& rt = Engine();
  if (!services.clock) services.clock = &rt.GetClock();
  if (!services.input) services.input = &rt.GetInput();
  if (!services.screen) services.screen = &rt.GetScreen();
  if (!services.audio) services.audio = &rt.Audio();
  if (!services.platform) services.platform = &saving.OwnPlatform(SavePlatform::Current(rt.Paths().dataDir));
#if defined(__ANDROID__)
  // Phones and tablets turn: there the player chooses how.
  services.canChooseOrientation = true;
#endif
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
  constexpr bool desktop = false;
#else
  constexpr bool desktop = true;
#endif
  if (!services.canQuit) services.canQuit = desktop;
  if (!services.drawing) {
    services.drawing = [&rt]() -> std::unique_ptr<HudDrawing> {
      return std::make_unique<GuiDrawing>(rt.GetGui(), rt.GetResources());
    };
  }
}

void GarageShift::Quit() {
  if (CanQuit() && HasEngine()) Engine().RequestQuit();
}

void GarageShift::Start() {
  if (!life.Begin()) return;
  if (!services.platform) services.platform = &saving.OwnPlatform(SavePlatform{});

  // Only a phone or tablet reads the key: a desktop never turns its window.
  if (CanChooseOrientation()) {
    const auto stored = saving.Preferences().GetInt(OrientationKey);
    life.orientationMode = std::clamp(stored.value_or(0), 0, 2);
    ApplyOrientation();
  }

  LoadSeason();
  State.PrepareWorkshop();
  State.EnsurePickupBoard();
  State.EnterGarageCareer();
  // A damaged clock would stall or race the day: it starts the morning again.
  if (!(State.WorkMinutes >= 0.0f && State.WorkMinutes <= static_cast<float>(Season::DayMinutes)))
    State.WorkMinutes = 0.0f;
  DropCallWithoutCaller();
  RestoreCarriedCases();

  hud = MakeHud(services.drawing());
  AddUpdateChecker();
  CaptureScene();
  Panel = State.Finished ? ShiftPanel::Result : ShiftPanel::Street;
  HideWorld(OnTitle());
  // The garage shows the loaded season: the production where it stands,
  // stock, cart, van. Nothing is saved.
  BoundStoredIndexes();
  MirrorProduction(false);
  RefreshDepot();
  // Whoever the clock says stands at the counter stands there at once.
  if (pickup) {
    pickup->ResetBay();
    UpdateBay(0.0, true);
  }
}

void GarageShift::LoadSeason() {
  State = saving.Open(*services.platform, services.clock->TickCount());
  SaveWarning = saving.Message();
}

// The cases in hand survive a restart only for the order they were taken for.
void GarageShift::RestoreCarriedCases() {
  const Booking* order = Order();
  const std::int32_t item = State.CarriedItemPlusOne;
  if (order == nullptr || order->Stage != Stage::Booked || order->Id != State.CarriedForBooking ||
      item < 1 || item > 3)
    return;
  Carry = item - 1;
  Pieces = std::clamp(State.CarriedPieces, 1, State.HasCart ? 2 : 1);
}

void GarageShift::AddUpdateChecker() {
  if (services.updates != nullptr) {
    Updates = services.updates;
    return;
  }
  if (Owner() != nullptr && HasEngine()) {
    Updates = &Owner()->Add<GameUpdatesBehaviour>()->Checker();
    return;
  }
  // No engine runs behaviours (a test): the controller starts the checker itself.
  life.ownUpdates = std::make_unique<GameUpdates>();
  life.ownUpdates->Start(RealTime());
  Updates = life.ownUpdates.get();
}

// The title screen covers the whole window: the world behind it is not drawn
// until play starts, which keeps the title frames cheap.
void GarageShift::HideWorld(bool hidden) {
  if (scene.overview == nullptr || scene.overview->Owner() == nullptr || hidden == life.WorldHidden()) return;
  auto* layers = scene.overview->Owner()->Get<engine::RenderLayers>();
  if (layers == nullptr) layers = scene.overview->Owner()->Add<engine::RenderLayers>();
  life.HideWorld(hidden, layers->cullingMask);
}

void GarageShift::CaptureScene() { motion.Capture(scene); }

// The first frame of play would draw the world and the overlay's play view
// for the first time: the renderer's buffers grow, fonts open, texts are
// rendered and glass is made, all in that one frame. Start-up draws both
// once instead, into the picture that the first frame clears before the
// title screen covers it: the player sees nothing of it, and entering play
// finds it all made. (Texts not drawn again for a while are let go and made
// again then, one by one.)
void GarageShift::RehearsePlay() {
  if (!hud) return;
  engine::Runtime& rt = Engine();
  if (scene.overview != nullptr) {
    engine::SceneRenderer once;
    once.Render(rt.Renderer(), rt.GetScene(), *scene.overview);
  }
  engine::GuiEvent repaint;
  repaint.type = engine::GuiEventType::Repaint;
  life.rehearsingPlay = true;
  rt.GetGui().BeginPass(repaint);
  hud->Paint();
  rt.GetGui().EndPass();
  life.rehearsingPlay = false;
  // Back to the title's layout, with none of play's buttons left to tap.
  hud->Layout();
  hud->Clear();
}

// ---- Notices and panels -----------------------------------------------------------------

void GarageShift::Tell(std::string_view message) {
  Notice.assign(message);
  NoticeUntil = RealTime() + NoticeSeconds;
}

void GarageShift::Show(ShiftPanel panel) {
  Panel = panel;
  CancelPointers();
  if (hud) hud->Clear();
}

void GarageShift::CancelPointers() {
  stick.Cancel();
}

void GarageShift::EnterGame() {
  if (Updates == nullptr || !Updates->EnterGame(RealTime())) return;
  HideWorld(false);
  ResumeStaff();
  CancelPointers();
  if (hud) hud->Clear();
  life.SkipClockFrame();
}

void GarageShift::TakeUpdateAction() {
  if (Updates != nullptr) Updates->TakeAction(RealTime());
}

// ---- Saving -------------------------------------------------------------------------------

void GarageShift::WriteCarriedCases() {
  const bool carrying = Carry >= 0;
  const Booking* order = Order();
  State.CarriedItemPlusOne = carrying ? Carry + 1 : 0;
  State.CarriedPieces = carrying ? Pieces : 0;
  State.CarriedForBooking = carrying && order ? order->Id : 0;
}

void GarageShift::Save() {
  if (!saving.IsOpen()) return;
  WriteCarriedCases();
  saving.Save(State);
  SaveWarning = saving.Message();
  // Every change goes through a save: the shelves, cart and van follow it,
  // and so does the agenda on the beer mat.
  RefreshDepot();
  if (hud) hud->RefreshAgenda();
}

// A write that ended in the background shows its problem, or clears it.
void GarageShift::TakeSaveOutcome() {
  if (saving.TakeOutcome(false)) SaveWarning = saving.Message();
}

// The game may be closed or frozen once the callback returns: every save
// handed over is on the disk by then, or its problem is known.
void GarageShift::SettleSaves() {
  saving.TakeOutcome(true);
  if (saving.IsOpen()) SaveWarning = saving.Message();
}

// ---- Focus, pause, quit ---------------------------------------------------------------------

void GarageShift::OnFocus(bool focused) {
  life.Focus(focused);
  if (focused) {
    ResumeStaff();
  } else {
    stick.Cancel();
    LeaveStaff();
    SettleSaves();
  }
}

void GarageShift::OnPause(bool paused) {
  life.Pause(paused);
  if (paused) {
    LeaveStaff();
    SettleSaves();
  } else {
    ResumeStaff();
  }
}

void GarageShift::OnQuit() {
  LeaveStaff();
  SettleSaves();
}

void GarageShift::OnDestroy() { Close(); }

void GarageShift::Close() {
  if (!life.End()) return;
  // Another copy of the game may save once this one lets go of the file lock.
  saving.Close();
  DropRingtone();
  if (hud) hud->Dispose();
}

// Nothing on the title screen: the player has not started the shift yet.
void GarageShift::LeaveStaff() {
  if (!life.Live() || !hud || Updates == nullptr || OnTitle()) return;
  if (!hud->ReadingDecision()) State.MarkAway(services.clock->UtcTicks());
  Save();
}

void GarageShift::ResumeStaff() {
  if (!life.Live() || Updates == nullptr || OnTitle() || !life.Present()) return;
  if (State.AwaySinceUtc == 0) return;
  const bool worked = State.ResumeShift(services.clock->UtcTicks());
  // One save for the shift and the step it reached: a second would rotate
  // the previous slot away.
  MirrorProduction(false);
  UpdateBay(0.0, true);
  Save();
  if (worked) Tell(State.LastShiftReport);
}

// ---- Derived ----------------------------------------------------------------------------------

Booking* GarageShift::Order() const {
  for (const auto& job : State.Jobs)
    if (job && (job->Stage == Stage::Booked || job->Stage == Stage::Packed)) return job.get();
  return nullptr;
}

bool GarageShift::OnTitle() const { return Updates != nullptr && Updates->OnTitle(); }

double GarageShift::RealTime() const { return services.clock ? services.clock->RealSeconds() : 0.0; }

}  // namespace lomberhal
