// The game started from the command line, as a player starts it: without a
// display it says so in one line and stops; with the offscreen video driver
// asked for by name it plays the desk unseen until it is told to quit.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "desk_window.h"

extern char** environ;

namespace lomberhal::testing {
namespace {

#ifdef LOMBERHAL_GAME

// This test's environment without any display, plus `extra` ("NAME=value").
std::vector<std::string> NoDisplayEnvironment(const std::vector<std::string>& extra) {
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

// The game program running in a process of its own, its error output kept.
class GameProcess {
 public:
  GameProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& environment) {
    std::vector<std::string> args{LOMBERHAL_GAME, "--scene", "desk", "--data-dir", dataDir.string()};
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
    if (posix_spawn(&pid_, LOMBERHAL_GAME, &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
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

TEST(DeskLaunch, WithoutADisplayTheGameSaysSoAndStops) {
  TempFolder data;
  GameProcess game(data.Path(), NoDisplayEnvironment({}));
  ASSERT_TRUE(game.Started());
  EXPECT_EQ(game.WaitForExit(30), 1);
  const std::string errors = game.Errors();
  EXPECT_NE(errors.find("lomberhal: Geen beeldscherm gevonden; start het spel in een grafische sessie of met "
                        "xvfb-run. / No display found; start the game in a graphical session or with "
                        "xvfb-run.\n"),
            std::string::npos)
      << errors;
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "seizoen.xml")) << "the game did not start";
}

TEST(DeskLaunch, TheOffscreenDriverAskedForByNamePlaysUntilTheGameIsToldToQuit) {
  TempFolder data;
  // Drawn in memory by the software renderer, as the headless driver draws:
  // the graphics stack behind an accelerated offscreen window leaves its own
  // allocations at exit, which the sanitizer build would lay at the game's door.
  GameProcess game(data.Path(),
                   NoDisplayEnvironment({"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software",
                                         "SDL_FRAMEBUFFER_ACCELERATION=0"}));
  ASSERT_TRUE(game.Started());
  // The desk stores its new season as soon as it has started.
  for (int i = 0; i < 1500 && !std::filesystem::exists(data.Path() / "seizoen.xml"); ++i)
    if (game.WaitForExit(0.02) >= 0) break;
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "seizoen.xml"));
  EXPECT_EQ(game.WaitForExit(0.5), -1) << "still running: " << game.Errors();
  game.Terminate();  // as the system asks a program to end
  EXPECT_EQ(game.WaitForExit(30), 0);
  EXPECT_EQ(game.Errors().find("No display found"), std::string::npos);
}

#endif  // LOMBERHAL_GAME

}  // namespace
}  // namespace lomberhal::testing
