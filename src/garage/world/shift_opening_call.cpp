// The first morning's phone call: a neighbour rings while the player writes
// the first quote, asking for one LED spot for the street's drinks. The
// season makes the order and sets the call ringing; here the controller
// starts it from the quote sheet, rings, and answers, agrees or puts it off.
//
//   the call ....... QueueOpeningCall, UpdateOpeningCall, AnswerOpeningCall,
//                    FinishOpeningCall, DropCallWithoutCaller, OpeningCallJob
//   the ringtone ... RingWhileWaiting, DropRingtone (the part: opening_call.cpp)
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"

namespace lomberhal {

// ---- The call ----------------------------------------------------------------------

void GarageShift::QueueOpeningCall(Booking* job) { call.Queue(State, job); }

void GarageShift::UpdateOpeningCall() {
  // The season checks the draft is still one of its own open requests.
  if (Booking* draft = call.TakeDraft(); draft != nullptr && State.StartOpeningCall(draft) != nullptr) {
    CallAnswered = false;
    CancelPointers();
    Save();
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

Booking* GarageShift::OpeningCallJob() const { return OpeningCall::Job(State); }

// ---- The ringtone ---------------------------------------------------------------------

// It rings only while nobody has picked up and the game is in front of the
// player: a window in the background stays quiet.
void GarageShift::RingWhileWaiting() {
  // Without a mixer (a test that hands over none) the call rings silently.
  call.Ring(State.OpeningCallRinging && !CallAnswered && life.Present(), services.audio, Owner());
}

void GarageShift::DropRingtone() { call.Drop(); }

}  // namespace lomberhal
