// Saving (see shift_saving.h).
#include "garage/world/shift_saving.h"

#include <utility>

#include "model/season.h"

namespace lomberhal {

ShiftSaving::ShiftSaving(PreferenceStore& preferences) : preferences(preferences) {}
ShiftSaving::~ShiftSaving() = default;

const SavePlatform& ShiftSaving::OwnPlatform(SavePlatform platform) {
  own = std::move(platform);
  return own;
}

Season ShiftSaving::Open(const SavePlatform& platform, std::int32_t seed) {
  // The new home is opened before the assignment destroys an earlier one, so on a second call both
  // exist for a moment.
  keeper = OpenSeasonKeeper(FrontEnd::Garage, platform, preferences);
  return keeper->Load(seed);
}

void ShiftSaving::Save(const Season& season) {
  // Before Open this neither counts a save nor resets the timer.
  if (!keeper) return;
  timer = 0.0;
  keeper->SaveInBackground(season);
  ++saves;
}

bool ShiftSaving::TakeOutcome(bool wait) { return keeper && keeper->TakeOutcome(wait); }

const std::string& ShiftSaving::Message() const {
  // Static, so the returned reference stays valid when there is no keeper.
  static const std::string none;
  return keeper ? keeper->Message() : none;
}

bool ShiftSaving::Autosave(double delta) {
  timer += delta;
  // Stays true on every further call until Save resets the timer.
  return timer >= AutosaveSeconds;
}

void ShiftSaving::Close() {
  // The keeper is kept, so IsOpen stays true and Message still reads from it.
  if (keeper) keeper->Close();
}

}  // namespace lomberhal
