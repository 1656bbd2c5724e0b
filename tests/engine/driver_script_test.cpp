// Driver scripts: every step does what a player would, screenshots land in
// the output folder, and a bad line is reported with its number.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <tuple>

#include "engine_fixture.h"

namespace lomberhal::engine {
namespace {

using testing_support::Painter;

// Paints the whole window in the colour the last click chose: red after a
// click in the left half, blue in the right half; counts focus changes.
// What it saw outlives it: a script's end destroys the scene.
struct Seen {
  // Black is neither colour a click can choose, so a test that expects red or blue fails when no
  // click arrived.
  Color colour = Color::FromBytes(0, 0, 0);
  int focusLost = 0, escapes = 0, quits = 0;
};
class ClickColour : public Behaviour {
 public:
  // Binds references to the caller's record instead of copying it, so the counts can still be read
  // once the scene, and this behaviour with it, is gone.
  explicit ClickColour(Seen& seen)
      : colour(seen.colour), focusLost(seen.focusLost), escapes(seen.escapes), quits(seen.quits) {}
  Color& colour;
  int &focusLost, &escapes, &quits;
  void OnGui(GuiEvent& e) override {
    Gui& gui = Engine().GetGui();
    // The half is judged where the button is released and against the width at that moment. In a
    // window 40 wide the border is 20, so x = 5 gives red and x = 35 gives blue; after a resize to
    // 80 the border is 40 and x = 30 gives red.
    if (e.type == GuiEventType::MouseUp)
      colour = e.mousePosition.x < Engine().GetScreen().Width() / 2 ? Color::FromBytes(255, 0, 0)
                                                                    : Color::FromBytes(0, 0, 255);
    if (e.type == GuiEventType::KeyDown && e.key == Key::Escape) ++escapes;
    // The square is larger than the 8192 pixels a resize step accepts, so the colour reaches every
    // edge whatever size a script picks.
    if (e.type == GuiEventType::Repaint) gui.FillRect({0, 0, 1e4f, 1e4f}, colour);
  }
  // Only losing focus counts; a "focus gained" step adds nothing.
  void OnFocus(bool focused) override { focusLost += focused ? 0 : 1; }
  void OnQuit() override { ++quits; }
};

class Script : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's
    // screenshots.
    out = std::filesystem::temp_directory_path() / ("lomberhal-shots-" + std::to_string(::getpid()));
    run.GetScene().Create("c")->Add<ClickColour>(seen);
  }
  // Many tests here never write a screenshot; remove_all treats a missing folder as nothing to
  // remove, not as an error.
  void TearDown() override { std::filesystem::remove_all(out); }
  Headless run{HeadlessOptions{40, 20}};
  Seen seen;
  std::filesystem::path out;
};

TEST_F(Script, PlaysStepsAndWritesScreenshots) {
  // An empty result means every step was accepted. The text also shows that a comment may fill a
  // line or follow a step.
  const std::string problem = RunScript(run,
                                        "# a short walk\n"
                                        "click 5 5\n"
                                        "screenshot left   # red\n"
                                        "tap 35 5\n"
                                        "screenshot right\n"
                                        "key escape\n"
                                        "focus lost\n"
                                        "focus gained\n"
                                        "wait 0.5\n"
                                        "frames 3\n",
                                        out);
  EXPECT_EQ(problem, "");
  for (const auto& [name, red, blue] : {std::tuple{"left.png", 255, 0}, std::tuple{"right.png", 0, 255}}) {
    SDL_Surface* shot = IMG_Load((out / name).string().c_str());
    ASSERT_NE(shot, nullptr) << name;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    // Byte offset of pixel (20, 10), the middle of the 40 by 20 picture: ten rows of pitch bytes,
    // then twenty pixels of four bytes. Pitch is used rather than width times four because SDL may
    // pad its rows. RGBA32 puts the bytes in the order red, green, blue, alpha on every machine,
    // so px[0] is red and px[2] is blue.
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + 10 * rgba->pitch + 20 * 4;
    EXPECT_EQ(px[0], red) << name;
    EXPECT_EQ(px[2], blue) << name;
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
  }
  EXPECT_EQ(seen.escapes, 1);
  EXPECT_EQ(seen.focusLost, 1);
  EXPECT_TRUE(run.Engine().HasQuit());  // the end of the script quits
  // A lower bound only, as the frames around the wait may take time on the same clock.
  EXPECT_GE(run.GetClock().RealSeconds(), 0.5);
}

TEST_F(Script, TheLastFrameShowsTheLastClick) {
  ASSERT_EQ(RunScript(run, "click 35 10\nframes 1\nscreenshot a\nquit\nclick 5 5\n", out), "");
  // The run ended at "quit": the later click never happened.
  EXPECT_EQ(seen.colour, Color::FromBytes(0, 0, 255));
  // An explicit "quit" followed by the end of the run still tells the scene just once.
  EXPECT_EQ(seen.quits, 1);
}

TEST_F(Script, BadLinesAreReportedWithTheirNumber) {
  struct Case {
    const char* script;
    const char* problem;
  };
  const Case cases[] = {
      {"click 5\n", "line 1: click needs X Y"},
      {"frames 1\n\nkey hyper\n", "line 3: key needs a known key name"},
      {"jump 3 4\n", "line 1: unknown step \"jump\""},
      {"wait -1\n", "line 1: wait needs seconds (0 to 86400)"},
      {"frames 2.5\n", "line 1: frames needs a whole count"},
      {"screenshot ../escape\n", "line 1: screenshot needs a plain file name"},
      {"focus maybe\n", "line 1: focus lost | focus gained"},
      {"finger down 1 5\n", "line 1: finger down needs ID X Y (ID a whole number)"},
      {"finger down -1 5 5\n", "line 1: finger down needs ID X Y (ID a whole number)"},
      {"finger down 1.5 5 5\n", "line 1: finger down needs ID X Y (ID a whole number)"},
      {"finger cancel\n", "line 1: finger cancel needs ID (ID a whole number)"},
      {"finger lift 1 2 3\n", "line 1: finger needs down, move, up or cancel"},
      {"finger\n", "line 1: finger needs down, move, up or cancel"},
      {"finger move 3 1 1\n", "line 1: finger 3 is not down"},
      {"finger down 2 1 1\nfinger up 2 1 1\nfinger cancel 2\n", "line 3: finger 2 is not down"},
      {"finger down 1 1 1\nfinger down 1 2 2\n", "line 2: finger 1 is down already"},
      {"resize 0 10\n", "line 1: resize needs W H (whole pixels, 1 to 8192)"},
      {"resize 10.5 3\n", "line 1: resize needs W H (whole pixels, 1 to 8192)"},
      {"resize 9000 30\n", "line 1: resize needs W H (whole pixels, 1 to 8192)"},
  };
  for (const Case& c : cases) {
    // A new run for each script, because some stop with a finger still down and that must not
    // reach the next case.
    Headless fresh{HeadlessOptions{8, 8}};
    EXPECT_EQ(RunScript(fresh, c.script, out), c.problem);
  }
  // The refused name "../escape" would have landed one level above the output folder, so that is
  // where to look.
  EXPECT_FALSE(std::filesystem::exists(out.parent_path() / "escape.png"));
}

// Counts what fingers do as the scene sees it, every frame.
struct FingerCount : Behaviour {
  // These point at the test's own locals and must be set before the first frame, since Update
  // follows them without a check.
  int* began;
  int* cancelled;
  std::size_t* most;  // the most fingers down at once
  // Adds up phases over all frames, so a total of two for two fingers also shows that each reports
  // Began in a single frame and not while it is held.
  void Update() override {
    const auto& touches = Engine().GetInput().Touches();
    *most = std::max(*most, touches.size());
    for (const Touch& t : touches) {
      *began += t.phase == TouchPhase::Began ? 1 : 0;
      *cancelled += t.phase == TouchPhase::Cancelled ? 1 : 0;
    }
  }
};

TEST_F(Script, FingersHoldDragAndAreCancelledTwoAtOnce) {
  int began = 0, cancelled = 0;
  std::size_t most = 0;
  auto* count = run.GetScene().Create("fingers")->Add<FingerCount>();
  count->began = &began;
  count->cancelled = &cancelled;
  count->most = &most;
  // Finger 1 starts at x = 5, in the left half, and is released at 36, past the border at 20, so
  // the click turns out blue. Finger 2 ends by cancel and finger 1 by a normal lift, which is why
  // one cancellation is expected from two fingers.
  ASSERT_EQ(RunScript(run,
                      "finger down 1 5 5\n"
                      "finger down 2 30 10\n"
                      "wait 0.5            # both held\n"
                      "finger move 1 8 12\n"
                      "finger move 1 36 12 # the touch mouse follows finger 1 into the right half\n"
                      "finger cancel 2\n"
                      "finger up 1 36 12   # released on the right: blue\n"
                      "screenshot fingers\n",
                      out),
            "");
  EXPECT_EQ(began, 2);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(most, 2u);
  EXPECT_EQ(seen.colour, Color::FromBytes(0, 0, 255));
  EXPECT_TRUE(std::filesystem::exists(out / "fingers.png"));
}

TEST_F(Script, AResizeGivesTheSceneItsNewScreen) {
  ASSERT_EQ(RunScript(run, "resize 80 20\nclick 30 10\nscreenshot wide\n", out), "");
  // 30 is in the right half of 40 pixels but in the left half of 80.
  EXPECT_EQ(seen.colour, Color::FromBytes(255, 0, 0));
  SDL_Surface* shot = IMG_Load((out / "wide.png").string().c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 80);
  EXPECT_EQ(shot->h, 20);
  SDL_FreeSurface(shot);
}

TEST(ScriptKeys, NamesAreCaseInsensitive) {
  EXPECT_EQ(KeyFromName("Return"), Key::Return);
  EXPECT_EQ(KeyFromName("ESCAPE"), Key::Escape);
  EXPECT_EQ(KeyFromName("w"), Key::W);
  EXPECT_EQ(KeyFromName("F1"), Key::F1);
  EXPECT_EQ(KeyFromName("f11"), Key::F11);
  // Key::None is the answer for a name that is not known; F1 and F11 being known does not bring in
  // the other function keys.
  EXPECT_EQ(KeyFromName("f2"), Key::None);
}

TEST(ScriptKeys, TheHelpNamesEveryStepAndEveryKnownKey) {
  const std::string help = ScriptHelp();
  // Ten is the length of "Key names:". Everything after that heading is read as key names, so the
  // help text must end with the list; a closing sentence there would fail the loop below.
  const std::string names = help.substr(help.find("Key names:") + 10);
  std::istringstream words(names);
  int count = 0;
  for (std::string name; words >> name; ++count) EXPECT_NE(KeyFromName(name), Key::None) << name;
  // Without this minimum an empty list would pass, as the loop would have nothing to check.
  EXPECT_GE(count, 18);
  for (const char* step : {"click X Y", "tap X Y", "finger cancel ID", "keydown NAME", "resize W H", "quit"})
    EXPECT_NE(help.find(step), std::string::npos) << step;
}

TEST(HeadlessRun, OwnsAFreshDataFolderAndRemovesIt) {
  std::filesystem::path dir;
  {
    Headless run{HeadlessOptions{8, 8}};
    // Copied out of the inner block, because the folder has to be looked up again after the run
    // has been destroyed.
    dir = run.DataDir();
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(run.Engine().Paths().dataDir, dir);
  }
  EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(AppArguments, DataDirAndSceneComeFromTheCommandLine) {
  // The folder name contains a space and must come through whole, and "--assets" stands last so
  // that it has no value and the fallback is returned.
  const char* argv[] = {"lomberhal", "--scene", "desk", "--data-dir", "/tmp/x y", "--assets"};
  const std::span<char* const> args(const_cast<char* const*>(argv), 6);
  EXPECT_EQ(OptionValue(args, "--scene"), "desk");
  EXPECT_EQ(OptionValue(args, "--assets", "none"), "none");  // no value follows
  const AppPaths paths = AppPaths::FromArguments(args);
  EXPECT_EQ(paths.dataDir, "/tmp/x y");
  const char* bare[] = {"lomberhal"};
  const AppPaths defaults = AppPaths::FromArguments({const_cast<char* const*>(bare), 1});
  // Only the game's own folder name is looked for, since what comes before it depends on the
  // environment.
  EXPECT_NE(defaults.dataDir.string().find("Tourbrix Zorvan"), std::string::npos);
}

}  // namespace
}  // namespace lomberhal::engine
