// The update checker of the title screen: it starts a check through the
// game's update plug-in, polls it five times a second while the title screen
// is up, turns its phase into the status line, the play label and the extra
// button, and decides when the player may enter the game. Times are real
// seconds since the application started, read by the caller from its clock.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "updates/update_phases.h"
#include "updates/update_plugin.h"

namespace lomberhal {

class GameUpdates {
 public:
  // The phase a build without the plug-in (the desktop) settles in: no check
  // can run there, so it reports neither a failure nor an up-to-date game.
  static constexpr std::string_view kNoPlugin = "standalone";
  // Real seconds between two polls.
  static constexpr double kPollInterval = 0.2;

  // No bridge: this build has no plug-in.
  explicit GameUpdates(std::unique_ptr<UpdateBridge> bridge = nullptr);
  ~GameUpdates();
  GameUpdates(const GameUpdates&) = delete;
  GameUpdates& operator=(const GameUpdates&) = delete;

  // The first frame after the checker joined the game.
  void Start(double now);
  // Once per frame; asks the plug-in at most every kPollInterval, and only on
  // the title screen while the plug-in is bound.
  void Poll(double now, bool focused);

  // --- read by the title screen and the controller ---
  bool OnTitle() const { return onTitle; }
  // Download progress 0..1, or −1 when there is no bar to draw.
  double Progress() const { return progress; }
  const std::string& StatusText() const { return status; }
  std::string_view PlayLabel(double now) const;
  // The extra button's label, nothing when the phase has none.
  std::optional<std::string_view> ExtraAction() const;
  bool CanEnter(double now) const;

  // --- the player's buttons ---
  // Leaves the title screen when entry is allowed; false (and nothing
  // changes) otherwise.
  bool EnterGame(double now);
  // The extra button.
  void TakeAction(double now);

  // --- the checker's own steps, open for the tests' eyes ---
  void Check(double now);
  // Binds the plug-in unless it is bound; may throw UpdatePluginError.
  void Connect();
  void Disconnect();
  void SetPhase(std::string_view next, double now);
  bool Bound() const { return updater != nullptr; }

  const std::string& Phase() const { return phase; }
  const std::string& Available() const { return available; }
  double Since() const { return since; }
  double NextPoll() const { return nextPoll; }

 private:
  void Fail(double now);
  void SetProgress(double value);
  void RefreshStatus();

  std::unique_ptr<UpdateBridge> bridge;
  std::unique_ptr<UpdatePlugin> updater;  // the bound plug-in with its activity
  const UpdatePhase* row = nullptr;       // the table's row of `phase`
  bool onTitle = true;
  double progress = -1.0;
  std::string phase{"checking"};
  std::string available;
  double since = 0.0;
  double nextPoll = 0.0;
  std::string status;  // rebuilt only when what it shows changes
};

}  // namespace lomberhal
