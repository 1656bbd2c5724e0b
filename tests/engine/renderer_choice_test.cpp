// Which renderer the game draws with: the accelerated one unless it would
// be GL on a processor-run rasteriser, or the probe could not say.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/renderer_choice.h"

namespace lomberhal::engine {
namespace {

struct Case {
  const char* report;  // the probe's output; nullptr: no report at all
  RendererKind kind;
};

TEST(RendererChoice, SoftwareRasterisersAndNoAnswerGiveSdlsSoftwareRenderer) {
  constexpr RendererKind S = RendererKind::Software, A = RendererKind::Accelerated;
  const Case cases[] = {
      {"opengl\nllvmpipe (LLVM 15.0.6, 256 bits)\n", S},
      {"opengles2\nllvmpipe (LLVM 11.0.1, 128 bits)\n", S},
      {"opengl\nsoftpipe\n", S},
      {"opengl\nMesa DRI swrast\n", S},
      {"opengl\nSoftware Rasterizer\n", S},
      {"opengl\nLLVMPIPE\n", S},
      {"software\n\n", S},  // SDL found nothing accelerated
      {"none\n", S},        // no accelerated renderer could be made
      {nullptr, S},         // the child failed or hung
      {"opengl\nMesa Intel(R) UHD Graphics 620 (KBL GT2)\n", A},
      {"opengl\nAMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)\n", A},
      {"opengl\nNVIDIA GeForce GTX 1060 6GB/PCIe/SSE2\n", A},
      {"opengles2\nMali-G52\n", A},
      {"opengl\n", A},  // GL that names itself not: no reason to doubt it
      {"direct3d11\n\n", A},
  };
  for (const Case& c : cases) {
    const auto report = c.report ? ReadRendererReport(c.report) : std::nullopt;
    EXPECT_EQ(ChooseRenderer(report), c.kind) << (c.report ? c.report : "(no report)");
  }
}

TEST(RendererChoice, AReportIsTheDriverLineThenTheGlLine) {
  const auto full = ReadRendererReport("opengl\r\nllvmpipe (LLVM 15.0.6, 256 bits)\r\nmore\n");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->driver, "opengl");
  EXPECT_EQ(full->glRenderer, "llvmpipe (LLVM 15.0.6, 256 bits)");
  const auto bare = ReadRendererReport("software");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->driver, "software");
  EXPECT_EQ(bare->glRenderer, "");
  EXPECT_FALSE(ReadRendererReport(""));
  EXPECT_FALSE(ReadRendererReport("\nllvmpipe\n"));
}

// The player's own choice through SDL's hint goes before any probe.
TEST(RendererChoice, ADriverNamedToSdlDecidesWithoutAProbe) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  EXPECT_EQ(RendererChoice("/nonexistent/probe").Kind(), RendererKind::Software);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  EXPECT_EQ(RendererChoice("/nonexistent/probe").Kind(), RendererKind::Accelerated);
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  // Without a name, a missing probe program is a failed probe where it applies.
  EXPECT_EQ(RendererChoice("").Kind(),
            RendererProbeApplies() ? RendererKind::Software : RendererKind::Accelerated);
}

}  // namespace
}  // namespace lomberhal::engine
