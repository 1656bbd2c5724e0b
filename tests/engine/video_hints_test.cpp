// What SDL is told before its video starts: the display check and the
// runtime both declare per-monitor DPI awareness (Windows reads it; other
// systems ignore the hint).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/display.h"
#include "engine/headless.h"
#include "engine/video_hints.h"

namespace lomberhal::engine {
namespace {

std::string DpiHint() {
  const char* hint = SDL_GetHint(SDL_HINT_WINDOWS_DPI_AWARENESS);
  return hint ? hint : "";
}

TEST(VideoHints, TheDisplayCheckAndTheRuntimeDeclarePerMonitorDpiAwareness) {
  SDL_ResetHint(SDL_HINT_WINDOWS_DPI_AWARENESS);
  ASSERT_EQ(DpiHint(), "");
  SetVideoHints();
  EXPECT_EQ(DpiHint(), "permonitorv2");

  SDL_ResetHint(SDL_HINT_WINDOWS_DPI_AWARENESS);
  DisplayAvailable();
  EXPECT_EQ(DpiHint(), "permonitorv2") << "the display check opens the video first";

  SDL_ResetHint(SDL_HINT_WINDOWS_DPI_AWARENESS);
  {
    Headless run;
    EXPECT_EQ(DpiHint(), "permonitorv2");
  }
}

}  // namespace
}  // namespace lomberhal::engine
