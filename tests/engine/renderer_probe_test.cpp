// The renderer probe's child process: its report is read, and every way it
// can fail (cannot start, fails, hangs, says too much, keeps its pipe open)
// ends in no report, within the time given.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/temp_folder.h"
#include "engine/app_paths.h"
#include "engine/renderer_choice.h"

namespace lomberhal::engine {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> Shell(const std::string& script) { return {"/bin/sh", "-c", script}; }

TEST(RendererProbe, ReadsTheChildsReport) {
  const auto report = RunRendererProbe(Shell("printf 'opengl\\nllvmpipe (LLVM 15.0.6, 256 bits)\\n'"), 4000ms);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->driver, "opengl");
  EXPECT_EQ(report->glRenderer, "llvmpipe (LLVM 15.0.6, 256 bits)");
  EXPECT_EQ(ChooseRenderer(report), RendererKind::Software);
}

TEST(RendererProbe, AChildThatFailsOrHangsGivesNoReportInTime) {
  struct Case {
    const char* what;
    std::vector<std::string> command;
  };
  const Case cases[] = {
      {"no such program", {"/nonexistent/lomberhal_renderer_probe"}},
      {"no command", {}},
      {"fails", Shell("printf 'opengl\\nMesa Intel\\n'; exit 3")},
      {"killed", Shell("printf 'opengl\\n'; kill -SEGV $$")},
      {"hangs", Shell("sleep 30")},
      {"reports, then hangs", Shell("printf 'opengl\\nMesa Intel\\n'; sleep 30")},
      {"says too much", Shell("yes opengl")},
      {"says nothing", Shell("exit 0")},
  };
  for (const Case& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(RunRendererProbe(c.command, 500ms)) << c.what;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << c.what << ": the game waits no longer than it said";
    EXPECT_EQ(ChooseRenderer(std::nullopt), RendererKind::Software);
  }
}

}  // namespace
}  // namespace lomberhal::engine

namespace lomberhal::engine {
namespace {

// The game's own probe program answers on this machine, whatever it has.
TEST(RendererProbe, TheGamesProbeProgramAnswers) {
  const std::filesystem::path program = RendererProbeProgram();
  ASSERT_FALSE(program.empty());
  const auto report = RunRendererProbe({program.string()}, kRendererProbeTimeout);
  ASSERT_TRUE(report);
  EXPECT_FALSE(report->driver.empty());
}

}  // namespace
}  // namespace lomberhal::engine

namespace lomberhal::engine {
namespace {

// A game that gives up on its probe (its start failed) does not wait for
// the child, nor leave it behind.
TEST(RendererProbe, AProbeNeverWaitedForIsEndedAtOnce) {
  testing::TempFolder folder;
  const std::filesystem::path pidFile = folder.Path() / "pid";
  const auto start = std::chrono::steady_clock::now();
  {
    // exec: the shell becomes the sleeping child itself.
    RendererProbe probe(Shell("echo $$ > '" + pidFile.string() + "'; exec sleep 30"));
    while (!std::filesystem::exists(pidFile) && std::chrono::steady_clock::now() - start < 3s)
      std::this_thread::sleep_for(10ms);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  std::ifstream in(pidFile);
  int pid = 0;
  ASSERT_TRUE(in >> pid);
  EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid))) << "the child is ended and reaped";
}

}  // namespace
}  // namespace lomberhal::engine
