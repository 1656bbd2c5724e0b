// The keys of play (Escape backs out, E acts) and the player walking with
// the keys and the stick: moving the figure, turning its body, swinging its
// legs. Walking stands still with the clock, as the vehicles do.
#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/mover.h"
#include "engine/rotation.h"
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"

namespace lomberhal {

namespace {
constexpr float WalkSpeed = 4.35f;
constexpr float CarrySpeed = 3.25f;
// A constant pull down keeps the figure on the floor.
constexpr float Gravity = 3.0f;
constexpr float LegSwingDegrees = 25.0f;
constexpr float StrideRate = 12.0f;

glm::vec3 Level(glm::vec3 v) {
  v.y = 0.0f;
  const float length = glm::length(v);
  return length < 0.00001f ? glm::vec3(0.0f) : v / length;
}

glm::vec2 Bounded(glm::vec2 v) {
  const float length = glm::length(v);
  return length > 1.0f ? v / length : v;
}
}  // namespace

void GarageShift::UpdateMovement() {
  const engine::Input* in = services.input;
  if (in == nullptr) return;
  const auto down = [in](engine::Key k) { return in->KeyWentDown(k); };
  const auto held = [in](engine::Key a, engine::Key b) { return in->KeyHeld(a) || in->KeyHeld(b); };

  // Escape backs out one level at a time. A ringing opening call keeps the
  // key for its card, which declines the call.
  if (down(engine::Key::Escape) && hud && hud->KeyHelpShown()) {
    hud->CloseKeyHelp();  // the key help over the game takes the key first
  } else if (down(engine::Key::Escape) && reportDay != 0) {
    DismissReport();  // the morning's report takes the key before the panels
  } else if (down(engine::Key::Escape) && State.OpeningCallRinging) {
    FinishOpeningCall(false);
  } else if (down(engine::Key::Escape) && hud) {
    if (Panel == ShiftPanel::Phone)
      hud->PhoneBack();
    else if (Panel != ShiftPanel::Street)
      hud->PanelBack();
    else
      hud->OpenPhone();
  } else if (reportDay != 0) {
    // Return puts the report away and nothing else: not the panel under it.
    if (down(engine::Key::Return) && !in->KeyHeld(engine::Key::Alt)) DismissReport();
  } else if (hud && Panel != ShiftPanel::Street && Panel != ShiftPanel::Phone && !State.OpeningCallRinging &&
             !hud->KeyHelpShown()) {
    PanelKeys(*in);
  }
  // The morning's report holds the world as a pause does, until it is put away.
  if (reportDay != 0) {
    UpdateBay(0.0, false);
    return;
  }
  if (down(engine::Key::E) && !State.OpeningCallRinging) PressInteract();

  glm::vec2 input = stick.Value();
  if (held(engine::Key::W, engine::Key::Up)) input.y += 1.0f;
  if (held(engine::Key::S, engine::Key::Down)) input.y -= 1.0f;
  if (held(engine::Key::D, engine::Key::Right)) input.x += 1.0f;
  if (held(engine::Key::A, engine::Key::Left)) input.x -= 1.0f;

  if (!State.ClockPaused && !State.Finished && life.Present()) {
    const Booking* active = State.ActiveProduction();
    // At the wheel the arrow keys steer the van, not the player.
    if (Panel == ShiftPanel::Street && (active == nullptr || !active->Driving())) Walk(Bounded(input), life.FrameDelta());
    AnimateVehicles(life.FrameDelta() * State.ClockRate());
  }
  // The clock rate is 0 while paused: the pickup bay stands still then.
  UpdateBay(life.Present() ? life.FrameDelta() * State.ClockRate() : 0.0, false);
}

// A full-screen panel answers the keys as the phone does: Return presses
// (Alt+Return is the window's own), the arrows move the focus.
void GarageShift::PanelKeys(const engine::Input& in) {
  using Press = GarageHud::PanelKeyPress;
  if (in.KeyWentDown(engine::Key::Return) && !in.KeyHeld(engine::Key::Alt)) hud->PanelKey(Press::Press);
  if (in.KeyWentDown(engine::Key::Up) || in.KeyWentDown(engine::Key::Left)) hud->PanelKey(Press::Previous);
  if (in.KeyWentDown(engine::Key::Down) || in.KeyWentDown(engine::Key::Right)) hud->PanelKey(Press::Next);
}

void GarageShift::PressInteract() {
  const double now = RealTime();
  const std::optional<std::string_view> offer = Prompt();
  const std::string_view prompt = offer.value_or(std::string_view());
  if (!interactGuard.Allows(now, prompt)) return;
  // What a press that acted changes: a save, a panel, a notice, the hands.
  struct Seen {
    int saves;
    ShiftPanel panel;
    double noticeUntil;
    std::int32_t carry, pieces;
    bool operator==(const Seen&) const = default;
  };
  const auto seen = [this] { return Seen{SaveCount(), Panel, NoticeUntil, Carry, Pieces}; };
  const Seen before = seen();
  interactGuard.Answering(prompt);
  Interact();
  // An E that changed nothing (no notice, no panel, no step) holds nothing back.
  if (!(seen() == before)) interactGuard.Acted(now);
}

void GarageShift::Walk(glm::vec2 move, double dt) {
  if (scene.walker == nullptr) return;
  const float step = static_cast<float>(dt);
  const glm::vec3 forward = scene.overview ? Level(scene.overview->Forward()) : glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 right = scene.overview ? scene.overview->Right() : glm::vec3(1.0f, 0.0f, 0.0f);
  glm::vec3 direction = forward * move.y + right * move.x;
  // Eating or busy at the tool board, the player stays put.
  if (State.Eating() || State.HandTask != CareKind::None) direction = glm::vec3(0.0f);

  const bool laden = Carry != -1 || State.HandItem != 0;
  const float speed = laden ? CarrySpeed : WalkSpeed;
  scene.walker->Move((direction * speed + glm::vec3(0.0f, -Gravity, 0.0f)) * step);

  if (scene.body && glm::dot(direction, direction) > 0.01f) {
    const glm::quat facing = engine::LookRotation(direction);
    scene.body->rotation = glm::slerp(scene.body->rotation, facing, 1.0f - std::exp(-15.0f * step));
  }
  // The legs follow the input even when the figure cannot move.
  const float swing = glm::length(move) * std::sin(motion.Stride(StrideRate * step)) * LegSwingDegrees;
  if (scene.leftLeg) scene.leftLeg->rotation = engine::Euler(swing, 0.0f);
  if (scene.rightLeg) scene.rightLeg->rotation = engine::Euler(-swing, 0.0f);
}

}  // namespace lomberhal
