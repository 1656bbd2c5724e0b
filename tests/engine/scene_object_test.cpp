// Scene objects by name: a copy starts with its original's name and can be
// given its own (the pickup bay's copied case), so that finding either by
// name finds the right one.
#include <gtest/gtest.h>

#include "engine/scene_object.h"

namespace lomberhal::engine {
namespace {

TEST(SceneObjectNames, ACopiedCaseGetsItsOwnName) {
  Scene scene;
  SceneObject* counter = scene.Create("Toonbank");
  SceneObject* crate = scene.Create("Koffer", counter);
  scene.Create("Handvat", crate);
  SceneObject* copy = scene.Copy(*crate);
  EXPECT_EQ(copy->Name(), "Koffer");  // until renamed
  copy->SetName("Koffer afhaalbalie");
  EXPECT_EQ(crate->Name(), "Koffer");
  EXPECT_EQ(scene.Find("Koffer"), crate);
  EXPECT_EQ(scene.Find("Koffer afhaalbalie"), copy);
  EXPECT_EQ(copy->Parent(), counter);
  ASSERT_EQ(copy->Children().size(), 1u);
  EXPECT_EQ(copy->Children()[0]->Name(), "Handvat");  // children keep theirs
  crate->SetName("");
  EXPECT_EQ(scene.Find("Koffer"), nullptr);
}

}  // namespace
}  // namespace lomberhal::engine
