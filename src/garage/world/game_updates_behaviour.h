// Drives the update checker from the frame loop on the garage controller's
// object: it starts on the checker's first frame, polls every frame (the
// checker throttles itself) and lets the plug-in go when the object goes.
#pragma once

#include <memory>

#include "engine/behaviour.h"
#include "updates/game_updates.h"

namespace lomberhal {

class GameUpdatesBehaviour : public engine::Behaviour {
 public:
  // No bridge: this build has no update plug-in (the desktop).
  explicit GameUpdatesBehaviour(std::unique_ptr<UpdateBridge> bridge = nullptr);

  GameUpdates& Checker() { return updates; }
  const GameUpdates& Checker() const { return updates; }

  void OnCreate() override;
  void Update() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;

 private:
  double Now() const;

  GameUpdates updates;
  bool hasFocus = true;  // the plug-in moves on only while the game has focus
};

}  // namespace lomberhal
