// The desk host: the behaviour that sets up the window for the flat board,
// loads the season through the file store, and on every GUI event scales the
// 1280 × 800 canvas into the window and turns mouse presses into clicks.
#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "desk/desk.h"
#include "desk/engine_surface.h"
#include "engine/audio.h"
#include "engine/behaviour.h"

namespace lomberhal {

class SeasonStore;

class DepotGame : public engine::Behaviour {
 public:
  DepotGame();
  ~DepotGame() override;

  // Called once after the first scene has loaded: without a desk host or
  // another front-end in the scene, a desk host makes itself on a new object
  // "Verhuurcentrale". `isFrontEnd` tells a component of another front-end
  // (the garage controller) apart; none given means there is none. Returns
  // the host made, or null when the scene already had a front-end.
  static DepotGame* EnsureDesk(engine::Scene& scene,
                               const std::function<bool(const engine::Component&)>& isFrontEnd = {});

  // The synthesised click: a short decaying tone of about 800 Hz.
  static std::shared_ptr<engine::AudioClip> MakeClick();

  void OnCreate() override;
  void OnGui(engine::GuiEvent& event) override;
  void OnDestroy() override;

  // The board, once created (for the launcher's and the tests' eyes).
  Desk* Board() const { return desk.get(); }
  const EngineSurface* DrawingSurface() const { return surface.get(); }

 private:
  std::unique_ptr<Desk> desk;
  std::unique_ptr<EngineSurface> surface;
  std::unique_ptr<SeasonStore> store;
  engine::AudioSource* speaker = nullptr;
  engine::ClipHandle tick;
  int capturedButton = -1;
  glm::vec2 pressedAt{0.0f};
};

}  // namespace lomberhal
