// The first morning's phone call: a neighbour rings while the player writes
// the first quote, asking for one LED spot for the street's drinks. The
// season makes the order and sets the call ringing; here the controller
// starts it from the quote sheet, rings, and answers, agrees or puts it off.
//
//   the call ....... QueueOpeningCall, UpdateOpeningCall, AnswerOpeningCall,
//                    FinishOpeningCall, DropCallWithoutCaller, OpeningCallJob
//   the ringtone ... RingWhileWaiting, DropRingtone
#include "engine/audio.h"
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"
#include "garage/world/ringtone.h"

namespace lomberhal {

// ---- The call ----------------------------------------------------------------------

void GarageShift::QueueOpeningCall(Booking* job) {
  if (State.Day != 1 || State.OpeningCallMade || job == nullptr) return;
  if (job->Stage != Stage::Offer || job->IsPickup) return;
  draftForCall = job;
}

void GarageShift::UpdateOpeningCall() {
  if (draftForCall != nullptr) {
    // The season checks the draft is still one of its own open requests.
    if (State.StartOpeningCall(draftForCall) != nullptr) {
      CallAnswered = false;
      CancelPointers();
      Save();
    }
    draftForCall = nullptr;
  }
  RingWhileWaiting();
}

void GarageShift::AnswerOpeningCall() {
  CallAnswered = true;
  if (hud) hud->Clear();
}

void GarageShift::FinishOpeningCall(bool book) {
  if (book && !State.AgreeOpeningPickup(OpeningCallJob())) return;
  State.OpeningCallRinging = false;
  CallAnswered = false;
  if (hud) hud->Clear();
  Save();
  Tell(book ? "Afhaling op het bierviltje. Je offerte staat nog open."
            : "Je kunt Fenne terugbellen via Telefoon.");
}

// A damaged save can ring with nobody on the line: no card would show, and
// the clock would wait all day for an answer that can never be given.
void GarageShift::DropCallWithoutCaller() {
  if (State.OpeningCallRinging && OpeningCallJob() == nullptr) State.OpeningCallRinging = false;
}

Booking* GarageShift::OpeningCallJob() const {
  for (const auto& job : State.Jobs)
    if (job && job->OpeningPickup) return job.get();
  return nullptr;
}

// ---- The ringtone ---------------------------------------------------------------------

// It rings only while nobody has picked up and the game is in front of the
// player: a window in the background stays quiet.
void GarageShift::RingWhileWaiting() {
  const bool ring = State.OpeningCallRinging && !CallAnswered && hasFocus && !suspended;
  if (!ring) {
    if (ringtone != nullptr && ringtone->IsPlaying()) ringtone->Stop();
    return;
  }
  if (ringtone == nullptr) {
    // Without a mixer (a test that hands over none) the call rings silently.
    if (services.audio == nullptr || Owner() == nullptr) return;
    if (!ringtoneClip) ringtoneClip = ringtone::Synthesise();
    ringtone = Owner()->Add<engine::AudioSource>(*services.audio);
    ringtone->clip = ringtoneClip;
    ringtone->loop = true;
  }
  if (!ringtone->IsPlaying()) ringtone->Play();
}

void GarageShift::DropRingtone() {
  if (ringtone != nullptr) {
    ringtone->Stop();
    ringtone->clip.reset();
  }
  ringtoneClip.reset();
}

}  // namespace lomberhal
