// Saving, a part of the shift: the preference store (the garage's slot and
// settings live there), the season's home (the desktop store on Windows,
// the slot elsewhere), the platform it lives on when the shift makes its
// own, how many saves were made, and the autosave's timer. The season's
// text is made in the frame; the disk is written on the home's own writer
// thread, and a save counts as complete once its folder flush returned:
// leaving (a quit, focus lost, the system's pause) and the end wait for it.
#pragma once

#include <memory>
#include <string>

#include "store/season_keeper.h"

namespace lomberhal {

class Season;
class PreferenceStore;

class ShiftSaving {
 public:
  // Autosave while the clock runs, in real seconds of running clock.
  static constexpr double AutosaveSeconds = 12.0;

  // The preference store comes from the launcher and outlives the shift.
  explicit ShiftSaving(PreferenceStore& preferences);
  ~ShiftSaving();

  PreferenceStore& Preferences() const { return preferences; }

  // The platform the shift makes itself (none handed over); lives as long as this part.
  const SavePlatform& OwnPlatform(SavePlatform platform);
  // Opens the garage's home for the season and reads it back (a new season
  // seeded from `seed` when there is none or it cannot be read).
  Season Open(const SavePlatform& platform, std::int32_t seed);
  bool IsOpen() const { return keeper != nullptr; }
  // Hands the season to its home, which writes it in the background; the
  // autosave starts counting again.
  void Save(const Season& season);
  // Takes the outcome of the writes that ended into Message; with `wait`,
  // first waits until every save handed over is complete or failed. True
  // when Message may have changed.
  bool TakeOutcome(bool wait);
  // What the home said of the last load or save (empty when all went well).
  const std::string& Message() const;
  // `delta` seconds of running clock: true when an autosave is due.
  bool Autosave(double delta);
  // Another copy of the game may save once this one lets go of the file
  // lock, which the store keeps until its saves are complete. (The slot's
  // preferences hold theirs, and wait for their saves, until their end.)
  void Close();

  int Count() const { return saves; }
  double Timer() const { return timer; }
  const SeasonKeeper* Keeper() const { return keeper.get(); }

 private:
  PreferenceStore& preferences;
  SavePlatform own;
  std::unique_ptr<SeasonKeeper> keeper;
  int saves = 0;
  double timer = 0.0;
};

}  // namespace lomberhal
