// The renderer choice and the child that probes it (see renderer_choice.h).
#include "engine/renderer_choice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#if defined(__unix__) && !defined(__EMSCRIPTEN__) && !defined(__ANDROID__)
#define LOMBERHAL_RENDERER_PROBE 1
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// POSIX leaves this declaration to the program. The child is handed the same environment, so it
// sees the display settings the game sees.
extern char** environ;
#endif

namespace lomberhal::engine {

namespace {

// GL_RENDERER texts of Mesa's rasterisers that run on the processor.
constexpr std::array<std::string_view, 4> kSoftwareRasterisers{"llvmpipe", "softpipe", "swrast",
                                                               "software rasterizer"};

// The casts matter: tolower is undefined for a negative char, which any byte above 127 may be.
bool ContainsNoCase(std::string_view text, std::string_view word) {
  const auto it = std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
  return it != text.end();
}

std::string_view TrimLine(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  return line;
}

}  // namespace

// The missing report is tested first, since the later tests dereference it. An empty glRenderer
// matches no rasteriser, so a driver that reports no GL text stays accelerated.
RendererKind ChooseRenderer(const std::optional<RendererReport>& report) {
  if (!report || report->driver == "software" || report->driver == "none") return RendererKind::Software;
  const bool rasterised = std::any_of(kSoftwareRasterisers.begin(), kSoftwareRasterisers.end(),
                                      [&](std::string_view w) { return ContainsNoCase(report->glRenderer, w); });
  return rasterised ? RendererKind::Software : RendererKind::Accelerated;
}

// "opengl\r\nllvmpipe\n" gives driver "opengl" and glRenderer "llvmpipe". Without a newline, end
// is npos and the whole text becomes the driver.
std::optional<RendererReport> ReadRendererReport(std::string_view text) {
  const std::size_t end = text.find('\n');
  const std::string_view driver = TrimLine(text.substr(0, end));
  if (driver.empty()) return std::nullopt;
  RendererReport report{std::string(driver), {}};
  if (end != std::string_view::npos) {
    std::string_view rest = text.substr(end + 1);
    report.glRenderer = TrimLine(rest.substr(0, rest.find('\n')));
  }
  return report;
}

bool RendererProbeApplies() {
#ifdef LOMBERHAL_RENDERER_PROBE
  return true;
#else
  return false;
#endif
}

#ifdef LOMBERHAL_RENDERER_PROBE

RendererProbe::RendererProbe(const std::vector<std::string>& command) {
  if (command.empty()) return;
  int fds[2];
  // Close-on-exec keeps the pipe out of other programs the game starts; one holding the write end
  // would delay the end of file that Wait reads for. The child's stdout, made by dup2, does not
  // carry the flag.
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  // What the GL driver says on its way is no business of the game's terminal.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The pointers borrow from command, which outlives the spawn call; the list must end with a
  // null.
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The program is taken as a path, without a search of PATH. Failure comes back as a nonzero
  // error number, not through errno.
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end, or read would never report end of file.
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return;
  }
  pid_ = pid;
  output_ = fds[0];
}

RendererProbe::~RendererProbe() {
  // A negative pid_ means there is neither a child nor an open pipe: the start failed, or Wait has
  // already released both.
  if (pid_ < 0) return;
  close(output_);
  kill(pid_, SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
}

std::optional<RendererReport> RendererProbe::Wait(std::chrono::milliseconds timeout) {
  if (pid_ < 0) return std::nullopt;
  // Read until the child closes its end or the time is up; a report is a
  // few dozen bytes, so more than 4 KB is no report.
  std::string text;
  bool ended = false;
  // The deadline is fixed once, so interrupted calls and output arriving in small pieces cannot
  // extend it.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (text.size() < 4096) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{output_, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[512];
    const ssize_t n = read(output_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Only end of file counts as a finished report; a timeout, a read error or too much text
      // leaves ended false.
      ended = n == 0;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(output_);
  if (!ended) kill(pid_, SIGKILL);  // hung, or talking nonsense: its word counts for nothing
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // From here the destructor has nothing to release, and another Wait returns nothing at once.
  pid_ = -1;
  // A complete report is still dropped when the child crashed or exited with a nonzero status.
  if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return ReadRendererReport(text);
}

#else

RendererProbe::RendererProbe(const std::vector<std::string>&) {}
RendererProbe::~RendererProbe() = default;
std::optional<RendererReport> RendererProbe::Wait(std::chrono::milliseconds) { return std::nullopt; }

#endif

std::optional<RendererReport> RunRendererProbe(const std::vector<std::string>& command,
                                               std::chrono::milliseconds timeout) {
  RendererProbe probe(command);
  return probe.Wait(timeout);
}

RendererChoice::RendererChoice(const std::string& probeProgram) {
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);  // the hint, else SDL_RENDER_DRIVER
  // Each branch either sets kind_ or starts probe_, and Kind relies on that when it dereferences
  // probe_.
  if (named != nullptr && *named != '\0')
    kind_ = std::string_view(named) == "software" ? RendererKind::Software : RendererKind::Accelerated;
  else if (!RendererProbeApplies())
    kind_ = RendererKind::Accelerated;
  else if (probeProgram.empty())
    kind_ = ChooseRenderer(std::nullopt);
  else
    probe_.emplace(std::vector<std::string>{probeProgram});
}

RendererKind RendererChoice::Kind() {
  // The answer is stored because the probe can be read only once: a second Wait would yield no
  // report, and so Software.
  if (!kind_) kind_ = ChooseRenderer(probe_->Wait(kRendererProbeTimeout));
  return *kind_;
}

}  // namespace lomberhal::engine
