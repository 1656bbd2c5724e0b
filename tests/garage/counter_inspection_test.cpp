// The return inspection's sound test on its own: the sound of each kind,
// good or damaged, none for the lamp or a kind outside the catalogue, the
// last one kept, and one source for every test.
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio.h"
#include "engine/scene_object.h"
#include "garage/world/counter_inspection.h"

namespace lomberhal::testing {
namespace {

TEST(CounterInspection, EachKindHasItsSoundGoodOrDamaged) {
  struct Case {
    std::int32_t kind;
    bool damaged;
    std::string_view sound;
  };
  const Case cases[] = {
      {0, false, "TestSpeakerGoed"},   {0, true, "TestSpeakerDefect"},
      {1, false, ""},                  {1, true, ""},
      {2, false, "TestSluitingGoed"},  {2, true, "TestSluitingDefect"},
      {3, false, ""},                  {-1, true, ""},
      {std::numeric_limits<std::int32_t>::min(), false, ""}, {std::numeric_limits<std::int32_t>::max(), true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CounterInspection::TestSound(c.kind, c.damaged), c.sound) << c.kind << (c.damaged ? " damaged" : "");
    CounterInspection inspection;
    EXPECT_EQ(inspection.Test(c.kind, c.damaged), c.sound);
    EXPECT_EQ(inspection.LastSound(), c.sound);
  }
}

TEST(CounterInspection, ALaterTestReplacesTheLastSound) {
  CounterInspection inspection;
  EXPECT_EQ(inspection.LastSound(), "");
  inspection.Test(0, true);
  inspection.Test(1, false);
  EXPECT_EQ(inspection.LastSound(), "") << "the lamp plays none";
}

TEST(CounterInspection, PlaysOnOneSourceAndAMissingClipPlaysNothing) {
  engine::AudioMixer mixer{false};
  engine::Scene scene;
  engine::SceneObject& owner = *scene.Create("Garage");
  CounterInspection inspection;
  inspection.Play(owner, mixer, nullptr);
  ASSERT_EQ(owner.Components().size(), 1u);
  auto* source = dynamic_cast<engine::AudioSource*>(owner.Components().front().get());
  ASSERT_NE(source, nullptr);
  EXPECT_FALSE(source->IsPlaying());
  inspection.Play(owner, mixer, engine::MakeClip("Proef", 100, 1, 16000));
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(owner.Components().size(), 1u) << "one source for every test";
}

}  // namespace
}  // namespace lomberhal::testing
