// The update checker on the engine's clock and focus.
#include "garage/world/game_updates_behaviour.h"

#include "engine/runtime.h"

namespace lomberhal {

// Feeds the checker real time instead of game time: started in OnCreate, polled each frame with
// the last reported focus, and disconnected in OnDestroy. The bridge may be null and is handed
// over here.
GameUpdatesBehaviour::GameUpdatesBehaviour(std::unique_ptr<UpdateBridge> bridge)
    : updates(std::move(bridge)) {}

double GameUpdatesBehaviour::Now() const { return Engine().Time().realSeconds; }

void GameUpdatesBehaviour::OnCreate() { updates.Start(Now()); }

void GameUpdatesBehaviour::Update() { updates.Poll(Now(), hasFocus); }

void GameUpdatesBehaviour::OnFocus(bool focused) { hasFocus = focused; }

void GameUpdatesBehaviour::OnDestroy() { updates.Disconnect(); }

}  // namespace lomberhal
