// The second E's guard on its own: held back only within its span after a
// press that acted, and only for a changed offer.
#include <gtest/gtest.h>

#include "garage/world/prompt_guard.h"

namespace lomberhal::testing {
namespace {

TEST(PromptGuard, AChangedOfferWaitsOutTheSpanTheSameOneAnswersAtOnce) {
  PromptGuard guard;
  EXPECT_TRUE(guard.Allows(0.0, "Case inladen")) << "nothing pressed yet";
  guard.Answering("Case inladen");
  guard.Acted(10.0);
  EXPECT_TRUE(guard.Allows(10.1, "Case inladen"));
  EXPECT_FALSE(guard.Allows(10.1, "Cases verzegelen"));
  EXPECT_FALSE(guard.Allows(10.0 + PromptGuard::Span - 0.001, "Cases verzegelen"));
  EXPECT_TRUE(guard.Allows(10.0 + PromptGuard::Span, "Cases verzegelen"));
  // A press that did not act leaves the last one's offer in place.
  guard.Answering("Bus versturen");
  EXPECT_FALSE(guard.Allows(10.2, "Bus versturen"));
  EXPECT_TRUE(guard.Allows(10.2, "Case inladen"));
}

}  // namespace
}  // namespace lomberhal::testing
