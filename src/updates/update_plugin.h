// The game's own update plug-in as the checker sees it: the six calls it
// answers, reached through the platform's bridge. Any call may fail with
// UpdatePluginError; the plug-in does its own background work and is polled.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace lomberhal {

// A failure the plug-in reported (on the phone, an exception on its side).
class UpdatePluginError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One binding of the plug-in class together with the activity it works for.
// Dropping the object releases both references.
class UpdatePlugin {
 public:
  virtual ~UpdatePlugin() = default;
  // Starts a check.
  virtual void check() = 0;
  // Lets the plug-in move on; only while the game has focus.
  virtual void advance() = 0;
  // The current phase's user step: ask permission, confirm the install, open the store page.
  virtual void action() = 0;
  virtual std::string phase() = 0;
  // The name of the available version.
  virtual std::string versionName() = 0;
  // Download percentage, negative while none is known.
  virtual int percent() = 0;
};

// Reaches the plug-in: binds its class by name with the current activity.
class UpdateBridge {
 public:
  virtual ~UpdateBridge() = default;
  // Throws UpdatePluginError (or gives null) when the plug-in cannot be reached.
  virtual std::unique_ptr<UpdatePlugin> Connect() = 0;
};

}  // namespace lomberhal
