// A behaviour is game code on a scene object. The frame loop calls it, for
// objects that are active (and behaviours that are enabled), in this order
// each frame: OnCreate once before its first frame, Update, LateUpdate, then
// OnGui for each input event and one repaint. Focus, pause and quit arrive as
// they come from the system, before the frame's updates; OnDestroy when the
// object goes (or the game ends).
#pragma once

#include "engine/gui_event.h"
#include "engine/scene_object.h"

namespace lomberhal::engine {

class Runtime;

class Behaviour : public Component {
 public:
  bool enabled = true;

  // The frame loop that runs this behaviour: time, input, GUI, audio,
  // resources, screen and paths. Set when the behaviour joins a running scene.
  Runtime& Engine() const { return *runtime_; }
  bool HasEngine() const { return runtime_ != nullptr; }
  bool Created() const { return created_; }

  virtual void OnCreate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGui(GuiEvent& event) { (void)event; }
  virtual void OnFocus(bool focused) { (void)focused; }
  virtual void OnPause(bool paused) { (void)paused; }
  virtual void OnQuit() {}
  // Only for behaviours whose OnCreate ran.
  virtual void OnDestroy() {}

 private:
  friend class Runtime;
  Runtime* runtime_ = nullptr;
  bool created_ = false;
  bool destroyed_ = false;
};

}  // namespace lomberhal::engine
