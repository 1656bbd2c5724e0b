// The opening call's own part, on a season alone: which quote sheet it waits
// for, handed over once; the booking it is about; the ringtone made at the
// first ring, silent without a mixer, stopped and let go of.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio.h"
#include "engine/scene_object.h"
#include "garage/world/opening_call.h"
#include "garage/world/ringtone.h"
#include "model/season.h"

namespace lomberhal::testing {
namespace {

// Each test drives an OpeningCall directly on a bare Season, with no controller or drawing in
// between. AddJob appends a booking with the next free id and returns a reference to it. That
// reference stays good while Jobs grows or shifts, because the list holds pointers and the booking
// itself does not move.
Booking& AddJob(Season& s, bool pickup, Stage stage) {
  auto job = std::make_unique<Booking>();
  job->Id = s.NextId++;
  job->IsPickup = pickup;
  job->Stage = stage;
  s.Jobs.push_back(std::move(job));
  return *s.Jobs.back();
}

TEST(OpeningCallPart, WaitsOnlyForAProductionRequestOnTheFirstMorning) {
  struct Case {
    const char* name;
    std::int32_t day;
    bool made, pickup;
    Stage stage;
    bool kept;
  };
  const Case cases[] = {
      {"a production request on day 1", 1, false, false, Stage::Offer, true},
      {"day 2", 2, false, false, Stage::Offer, false},
      {"the call was made", 1, true, false, Stage::Offer, false},
      {"a pickup request", 1, false, true, Stage::Offer, false},
      {"a booked job", 1, false, false, Stage::Booked, false},
  };
  // Each refused row differs from the kept one in a single field, so a failure points at one
  // condition. A fresh season and call per row keep an earlier draft from leaking in.
  for (const Case& c : cases) {
    Season s;
    s.Day = c.day;
    s.OpeningCallMade = c.made;
    Booking& job = AddJob(s, c.pickup, c.stage);
    OpeningCall call;
    call.Queue(s, &job);
    EXPECT_EQ(call.TakeDraft(), c.kept ? &job : nullptr) << c.name;
    EXPECT_EQ(call.TakeDraft(), nullptr) << c.name << ": handed over once";
  }
  OpeningCall call;
  Season s;
  s.Day = 1;
  call.Queue(s, nullptr);
  EXPECT_EQ(call.TakeDraft(), nullptr);
}

TEST(OpeningCallPart, TheCallIsAboutTheFirstOpeningPickup) {
  Season s;
  s.Jobs.clear();
  EXPECT_EQ(OpeningCall::Job(s), nullptr);
  AddJob(s, false, Stage::Offer);
  Booking& first = AddJob(s, true, Stage::Offer);
  first.OpeningPickup = true;
  // A second match later in the list makes the order count: Job must return the earlier one.
  AddJob(s, true, Stage::Offer).OpeningPickup = true;
  // The hole goes in front of the match, so the search has to step over a null entry to reach it.
  s.Jobs.insert(s.Jobs.begin(), nullptr);  // a damaged list keeps its holes
  EXPECT_EQ(OpeningCall::Job(s), &first);
}

TEST(OpeningCallPart, RingsOnASourceOfItsOwnMadeAtTheFirstRing) {
  // Declared before the scene, so it is destroyed after the scene's audio sources.
  engine::AudioMixer mixer{false};
  engine::Scene scene;
  engine::SceneObject* owner = scene.Create("Garage");
  OpeningCall call;
  // The silent cases come first: once a source exists, Ringtone() stays non-null even when the
  // ringing stops, and these null checks would fail.
  call.Ring(false, &mixer, owner);
  EXPECT_EQ(call.Ringtone(), nullptr) << "nothing made before it rings";
  call.Ring(true, nullptr, owner);
  EXPECT_EQ(call.Ringtone(), nullptr) << "no mixer: silent";
  call.Ring(true, &mixer, nullptr);
  EXPECT_EQ(call.Ringtone(), nullptr) << "no owner: silent";

  call.Ring(true, &mixer, owner);
  ASSERT_NE(call.Ringtone(), nullptr);
  EXPECT_TRUE(call.Ringtone()->IsPlaying());
  EXPECT_TRUE(call.Ringtone()->loop);
  ASSERT_NE(call.Clip(), nullptr);
  EXPECT_EQ(call.Clip()->samples.size(), static_cast<std::size_t>(ringtone::Samples));
  const engine::AudioSource* source = call.Ringtone();
  call.Ring(false, &mixer, owner);
  EXPECT_FALSE(call.Ringtone()->IsPlaying());
  call.Ring(true, &mixer, owner);
  EXPECT_EQ(call.Ringtone(), source) << "one source for every ring";
  EXPECT_TRUE(call.Ringtone()->IsPlaying());

  call.Drop();
  // Drop leaves the source itself in place, stopped and without a clip.
  EXPECT_FALSE(call.Ringtone()->IsPlaying());
  EXPECT_EQ(call.Clip(), nullptr);
  EXPECT_EQ(call.Ringtone()->clip, nullptr);
}

}  // namespace
}  // namespace lomberhal::testing
