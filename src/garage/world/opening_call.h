// The first morning's call as a part of the shift: the quote sheet it waits
// for, and the ringtone it plays while nobody has picked up. The season
// makes the order and sets the call ringing; the shift sequences the rest.
#pragma once

#include "garage/world/looping_sound.h"

namespace lomberhal {

class Season;
struct Booking;

class OpeningCall {
 public:
  // The quote sheet of `job` is drawn: on the first morning, before the call
  // was made, a production's open request is kept for the next frame.
  void Queue(const Season& season, Booking* job);
  // The request kept by Queue, handed over once.
  Booking* TakeDraft();
  // The call's booking: the first job marked as the opening pickup.
  static Booking* Job(const Season& season);

  // Rings while `ring`, on a source added to `owner` at the first ring;
  // without a mixer or an owner the call rings silently.
  void Ring(bool ring, engine::AudioMixer* mixer, engine::SceneObject* owner);
  // Lets go of the ringtone: the clip is the call's, made once a run.
  void Drop();

  const engine::AudioSource* Ringtone() const { return ringtone.Source(); }
  const engine::AudioClip* Clip() const { return ringtone.Clip(); }

 private:
  Booking* draft = nullptr;
  LoopingSound ringtone;
};

}  // namespace lomberhal
