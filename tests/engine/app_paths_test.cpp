// The game's data folder follows the desktop's rule where it can and is
// otherwise missing, never the folder the game was started from: HOME unset
// or relative, XDG_DATA_HOME naming a file or a relative path, each in a
// real environment and on a real file system.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "common/temp_folder.h"
#include "engine/app_paths.h"

namespace lomberhal::engine {
namespace {

#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)

// One environment variable set (or unset) for the life of this object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The working folder for the life of this object.
class ScopedWorkingFolder {
 public:
  explicit ScopedWorkingFolder(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~ScopedWorkingFolder() { std::filesystem::current_path(old_); }

 private:
  std::filesystem::path old_;
};

bool Empty(const std::filesystem::path& dir) { return std::filesystem::directory_iterator(dir) == std::filesystem::directory_iterator(); }

TEST(DataFolder, FollowsTheDesktopsRuleOrIsMissingButNeverTheWorkingFolder) {
  testing::TempFolder home("lomberhal-home"), xdg("lomberhal-xdg"), cwd("lomberhal-cwd");
  const std::string file = (xdg.Path() / "een-bestand").string();
  std::ofstream(file) << "x";
  const std::filesystem::path game = std::filesystem::path("Lomberhal") / "Tourbrix Zorvan";
  const std::string homeShare = (home.Path() / ".local" / "share" / game).string();
  struct Case {
    const char* what;
    std::optional<std::string> home, xdg;
    std::string expected;  // empty: no folder
    const char* because;   // part of the reason given when there is none
  };
  const Case cases[] = {
      {"XDG_DATA_HOME a folder", home.Path().string(), xdg.Path().string(), (xdg.Path() / game).string(), ""},
      {"no XDG_DATA_HOME", home.Path().string(), std::nullopt, homeShare, ""},
      {"XDG_DATA_HOME empty", home.Path().string(), "", homeShare, ""},
      {"XDG_DATA_HOME a file", home.Path().string(), file, homeShare, ""},
      {"XDG_DATA_HOME relative", home.Path().string(), "data", homeShare, ""},
      {"no HOME, XDG_DATA_HOME a folder", std::nullopt, xdg.Path().string(), (xdg.Path() / game).string(), ""},
      {"no HOME", std::nullopt, std::nullopt, "", "HOME is not set"},
      {"no HOME, XDG_DATA_HOME a file", std::nullopt, file, "", "cannot be made"},
      {"no HOME, XDG_DATA_HOME relative", std::nullopt, "data", "", "XDG_DATA_HOME is not an absolute path"},
      {"HOME relative", "home", std::nullopt, "", "HOME is not an absolute path"},
      {"HOME a file", file, std::nullopt, "", "cannot be made"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedVariable h("HOME", c.home), x("XDG_DATA_HOME", c.xdg);
    ScopedWorkingFolder here(cwd.Path());
    std::string problem;
    const std::filesystem::path dir = AppPaths::DefaultDataDir(&problem);
    EXPECT_EQ(dir.string(), c.expected);
    if (c.expected.empty()) {
      EXPECT_NE(problem.find(c.because), std::string::npos) << problem;
    } else {
      EXPECT_TRUE(std::filesystem::is_directory(dir));
    }
    EXPECT_TRUE(Empty(cwd.Path())) << "something was made in the working folder";
    // The command line's folder still wins over all of this.
    char program[] = "lomberhal", option[] = "--data-dir", value[] = "/srv/lomberhal";
    char* args[] = {program, option, value};
    const AppPaths paths = AppPaths::FromArguments(args);
    EXPECT_EQ(paths.dataDir, "/srv/lomberhal");
    EXPECT_EQ(paths.dataDirProblem, "");
  }
}

#endif

}  // namespace
}  // namespace lomberhal::engine
