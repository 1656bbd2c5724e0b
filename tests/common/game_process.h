// The game program started in a process of its own, as a player starts it
// from the command line: its arguments, an environment without any display
// (plus what the test asks for), a working folder, its error output kept.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace lomberhal::testing {

// This test's environment without any display, plus `extra` ("NAME=value").
inline std::vector<std::string> NoDisplayEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "SDL_VIDEODRIVER" &&
        name != "SDL_AUDIODRIVER")
      env.push_back(entry);
  }
  env.push_back("SDL_AUDIODRIVER=dummy");
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// The offscreen window drawn in memory by the software renderer, as the
// headless driver draws: the graphics stack behind an accelerated offscreen
// window leaves its own allocations at exit, which the sanitizer build would
// lay at the game's door.
inline std::vector<std::string> OffscreenEnvironment(const std::vector<std::string>& extra = {}) {
  std::vector<std::string> env{"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software",
                               "SDL_FRAMEBUFFER_ACCELERATION=0"};
  env.insert(env.end(), extra.begin(), extra.end());
  return NoDisplayEnvironment(env);
}

class GameProcess {
 public:
  // `program` run with `args` (its name comes first by itself) in `workingDir`
  // (this test's own when empty).
  GameProcess(const std::string& program, std::vector<std::string> args,
              const std::vector<std::string>& environment, const std::filesystem::path& workingDir = {}) {
    args.insert(args.begin(), program);
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = environment;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string dir = workingDir.string();
    if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    errors_ = fds[0];
  }
  ~GameProcess() {
    if (pid_ > 0 && status_ < 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (errors_ >= 0) close(errors_);
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // The exit code once the game ended within `seconds`, else -1 (still running).
  int WaitForExit(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (status_ < 0) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      else if (std::chrono::steady_clock::now() >= until)
        break;
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
  }
  // Waits up to `seconds` while the game runs until `done` holds; true when it did.
  template <class Done>
  bool RunsUntil(Done done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (WaitForExit(0.02) >= 0 || std::chrono::steady_clock::now() >= until) return done();
    }
    return true;
  }
  void Terminate() const { kill(pid_, SIGTERM); }
  // Everything the game wrote to its error output (read once it has ended).
  std::string Errors() const {
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(errors_, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }

 private:
  pid_t pid_ = -1;
  int errors_ = -1;
  int status_ = -1;
};

}  // namespace lomberhal::testing
