// The first morning's call: the draft it waits for and its ringtone (see
// opening_call.h).
#include "garage/world/opening_call.h"

#include "garage/world/ringtone.h"
#include "model/season.h"

namespace lomberhal {

void OpeningCall::Queue(const Season& season, Booking* job) {
  if (season.Day != 1 || season.OpeningCallMade || job == nullptr) return;
  // A refused job leaves an earlier draft in place; an accepted one replaces it.
  if (job->Stage != Stage::Offer || job->IsPickup) return;
  draft = job;
}

Booking* OpeningCall::TakeDraft() {
  Booking* job = draft;
  // Cleared on handover, so a second call returns null until Queue keeps another job.
  draft = nullptr;
  return job;
}

// Skips empty entries; null when no job is marked.
Booking* OpeningCall::Job(const Season& season) {
  for (const auto& job : season.Jobs)
    if (job && job->OpeningPickup) return job.get();
  return nullptr;
}

void OpeningCall::Ring(bool ring, engine::AudioMixer* mixer, engine::SceneObject* owner) {
  // Synthesise is passed uncalled: it runs only when Loop needs a clip.
  ringtone.Loop(ring, mixer, owner, ringtone::Synthesise);
}

void OpeningCall::Drop() { ringtone.Drop(); }

}  // namespace lomberhal
