// Which of SDL's renderers draws the game. Where no GPU is there, SDL's
// accelerated renderer is OpenGL on a software rasteriser (Mesa's llvmpipe,
// softpipe or swrast): slower than SDL's own software renderer for our
// pictures, and its LLVM alone adds some 55 MB to the game. So a
// short-lived child process opens the accelerated renderer and tells what
// it would be; the game itself never loads that GL. A real GPU keeps its
// accelerated renderer. SDL's own SDL_RENDER_DRIVER (or its hint) decides
// instead of the child when the player names a driver.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lomberhal::engine {

enum class RendererKind { Accelerated, Software };

// What the child saw: SDL's name of the accelerated renderer ("opengl",
// "opengles2", "software" when SDL found nothing better, "none" when none
// could be made) and, for a GL renderer, the driver's GL_RENDERER text.
struct RendererReport {
  std::string driver;
  std::string glRenderer;
};

// The rule: no report (the child failed, hung or said nothing sensible),
// no accelerated renderer, or GL drawn by a software rasteriser → SDL's
// software renderer; anything else keeps the accelerated one.
RendererKind ChooseRenderer(const std::optional<RendererReport>& report);

// The child's output: the driver on the first line, the GL renderer on the
// second (may be missing). Nothing when the first line is empty.
std::optional<RendererReport> ReadRendererReport(std::string_view text);

// A probe under way: the child starts at construction, so that the game
// opens SDL's video and its window meanwhile, and is read by Wait. Only
// where the platform starts processes this way (not Windows, not a
// browser page); elsewhere, or when it cannot start, Wait gives nothing.
class RendererProbe {
 public:
  // `command`: the program and its arguments.
  explicit RendererProbe(const std::vector<std::string>& command);
  ~RendererProbe();  // a child never waited for is killed and reaped
  RendererProbe(const RendererProbe&) = delete;
  RendererProbe& operator=(const RendererProbe&) = delete;

  // Its report: nothing when it ended with a failure, said too much or has
  // not ended within `timeout` from now (it is then killed).
  std::optional<RendererReport> Wait(std::chrono::milliseconds timeout);

 private:
  int pid_ = -1;
  int output_ = -1;
};

// Starts `command` and waits for its report.
std::optional<RendererReport> RunRendererProbe(const std::vector<std::string>& command,
                                               std::chrono::milliseconds timeout);

// How long the game waits for the child: GL start-up on a loaded machine
// takes a few hundred milliseconds, a hung driver never ends.
inline constexpr std::chrono::milliseconds kRendererProbeTimeout{4000};

// Whether this platform asks a child at all: desktop Linux and the like.
// Windows keeps Direct3D and a browser page WebGL, as SDL chooses.
bool RendererProbeApplies();

// The whole choice for a real window on this machine: the player's named
// SDL driver (as accelerated: SDL honours the name; "software" as
// software), else, where the probe applies, the rule over the report of
// `probeProgram` (the game's own probe; none or a missing one is a failed
// probe), else accelerated. The child starts at construction and is
// waited for by the first Kind.
class RendererChoice {
 public:
  explicit RendererChoice(const std::string& probeProgram);
  RendererKind Kind();

 private:
  std::optional<RendererKind> kind_;
  std::optional<RendererProbe> probe_;
};

}  // namespace lomberhal::engine
