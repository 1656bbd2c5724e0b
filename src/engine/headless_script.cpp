// Reading and playing driver scripts (the format is in headless.h).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>
#include <vector>

#include "chars/float_chars.h"
#include "engine/headless.h"

namespace lomberhal::engine {

namespace {

// Plays a text script against a Headless run and builds the help text for such scripts. RunScript
// cuts each line into words, checks them, and only then calls the matching method of run; the bool
// that comes back decides whether the next line is read. The first bad step ends the call with a
// "line N: ..." message, and an empty string means that no step was refused. KeyFromName and
// ScriptHelp share the key table, so a name added there is both accepted and listed.
constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"return", Key::Return}, {"enter", Key::Return}, {"escape", Key::Escape},
    {"space", Key::Space},   {"tab", Key::Tab},      {"backspace", Key::Backspace},
    {"e", Key::E},           {"w", Key::W},          {"a", Key::A},
    {"s", Key::S},           {"d", Key::D},          {"up", Key::Up},
    {"down", Key::Down},     {"left", Key::Left},    {"right", Key::Right},
    {"f1", Key::F1},         {"f11", Key::F11},      {"alt", Key::Alt},
};

// Used for the help text only. RunScript has its own chain of comparisons, so a new or renamed
// step must be changed in both places.
constexpr std::pair<std::string_view, std::string_view> kSteps[] = {
    {"click X Y", "left press, one frame, release at the same point"},
    {"tap X Y", "a finger down, one frame, up at the same point"},
    {"finger down ID X Y", "finger ID (a whole number) touches at X Y; several may be down at once"},
    {"finger move ID X Y", "the held finger moves there"},
    {"finger up ID X Y", "the held finger lifts there"},
    {"finger cancel ID", "the system takes the held finger back (no release)"},
    {"press X Y", "left button down at X Y"},
    {"drag X Y", "move there with the button held"},
    {"release X Y", "left button up at X Y"},
    {"move X Y", "pointer moves with no button held"},
    {"key NAME", "a key down, one frame, up"},
    {"keydown NAME / keyup NAME", "a key held down, let go (\"keydown alt\" holds Alt for the keys after it)"},
    {"wait SECONDS", "frames at the target rate until that much fake time passed"},
    {"frames N", "N frames"},
    {"focus lost | focus gained", "the window loses or gains the focus"},
    {"pause | resume", "the system sends the app to the background and back"},
    {"minimise | restore", "the window is minimised and brought back"},
    {"resize W H", "the window (and the screen) takes a new size in pixels"},
    {"screenshot NAME", "writes NAME.png into the output folder"},
    {"quit", "ends the run (also the end of the script)"},
};

// The whole word has to be a number: "12px" stops at the p, short of the end, and is refused.
// Infinity and NaN are refused too, so the range checks and integer casts in RunScript never meet
// them. After a false result, out is not to be used.
bool Number(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = chars::DoubleFromChars(word.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Both bounds are inclusive. "3.0" passes because it equals its floor; "2.5" fails against 2.
bool WholeNumber(const std::string& word, double low, double high, double& out) {
  return Number(word, out) && out == std::floor(out) && out >= low && out <= high;
}

// A screenshot name is a plain file name: no folders, nothing outside the output folder.
bool PlainName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

}  // namespace

// The table's names must be in lower case, since only the given name is lowered before comparing.
// An unknown name gives Key::None, which RunScript reports as an error.
Key KeyFromName(std::string_view name) {
  std::string lower(name);
  // The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [n, k] : kKeyNames)
    if (n == lower) return k;
  return Key::None;
}

std::string ScriptHelp() {
  std::string text = "Script steps (one a line, # starts a comment, X Y in window pixels from the top left):\n";
  for (const auto& [step, does] : kSteps) {
    std::string left = "  " + std::string(step);
    // Pads the step to column 30, or by one space if it is longer: "  click X Y" grows from 11 to
    // 30 characters, while a label of 35 would make 37 and end at 38.
    left.resize(std::max<std::size_t>(left.size() + 1, 30), ' ');
    text += left + std::string(does) + "\n";
  }
  text += "Key names:";
  for (const auto& [name, key] : kKeyNames) (text += ' ') += name;
  return text + "\n";
}

std::string RunScript(Headless& run, std::string_view script, const std::filesystem::path& outDir) {
  // The braces are needed: with round brackets this would declare a function named lines.
  std::istringstream lines{std::string(script)};
  std::string line;
  int number = 0;
  bool running = true;
  while (running && std::getline(lines, line)) {
    // Blank and comment lines count as well, so the number in a message is the line's place in the
    // script.
    ++number;
    // Cut before splitting, so the words of a comment don't count as arguments: "click 10 20 # ok"
    // still has three words.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const std::string& op = w[0];
    auto point = [&](double& x, double& y) { return w.size() == 3 && Number(w[1], x) && Number(w[2], y); };
    double x = 0, y = 0;
    if (op == "click" || op == "tap" || op == "press" || op == "drag" || op == "release" || op == "move") {
      if (!point(x, y)) return where + op + " needs X Y";
      const float fx = static_cast<float>(x), fy = static_cast<float>(y);
      if (op == "click") running = run.Click(fx, fy);
      if (op == "tap") running = run.Tap(fx, fy);
      if (op == "press") running = run.Press(fx, fy);
      if (op == "drag") running = run.Drag(fx, fy);
      if (op == "release") running = run.Release(fx, fy);
      if (op == "move") running = run.Move(fx, fy);
    } else if (op == "finger") {
      const std::string step = w.size() >= 2 ? w[1] : "";
      const bool cancel = step == "cancel";
      if (step != "down" && step != "move" && step != "up" && !cancel)
        return where + "finger needs down, move, up or cancel";
      double id = 0;
      // The word count is tested first, so w[3] and w[4] are read only when they exist; the same
      // order protects w[2] in the next check. A cancel has no point and leaves x and y at 0.
      const bool shaped = cancel ? w.size() == 3 : w.size() == 5 && Number(w[3], x) && Number(w[4], y);
      if (!shaped || !WholeNumber(w[2], 0, 1e9, id))
        return where + "finger " + step + (cancel ? " needs ID" : " needs ID X Y") + " (ID a whole number)";
      const auto finger = static_cast<std::int64_t>(id);
      const std::string named = "finger " + w[2];
      // A finger has to go down before it can move, lift or be cancelled, and can't go down twice.
      // Both are refused here, before run is told anything.
      if (step == "down" && run.FingerIsDown(finger)) return where + named + " is down already";
      if (step != "down" && !run.FingerIsDown(finger)) return where + named + " is not down";
      const float fx = static_cast<float>(x), fy = static_cast<float>(y);
      if (step == "down") running = run.FingerDown(finger, fx, fy);
      if (step == "move") running = run.FingerMove(finger, fx, fy);
      if (step == "up") running = run.FingerUp(finger, fx, fy);
      if (cancel) running = run.FingerCancel(finger);
    } else if (op == "resize") {
      if (w.size() != 3 || !WholeNumber(w[1], 1, 8192, x) || !WholeNumber(w[2], 1, 8192, y))
        return where + "resize needs W H (whole pixels, 1 to 8192)";
      running = run.Resize(static_cast<int>(x), static_cast<int>(y));
    } else if (op == "key" || op == "keydown" || op == "keyup") {
      // A wrong word count becomes Key::None as well, so a missing name and an unknown one share
      // one message.
      const Key k = w.size() == 2 ? KeyFromName(w[1]) : Key::None;
      if (k == Key::None) return where + op + " needs a known key name";
      running = op == "key" ? run.PressKey(k) : op == "keydown" ? run.KeyDown(k) : run.KeyUp(k);
    } else if (op == "wait") {
      if (w.size() != 2 || !Number(w[1], x) || x < 0 || x > 86400)
        return where + "wait needs seconds (0 to 86400)";
      running = run.Wait(x);
    } else if (op == "frames") {
      // Zero is allowed, and the upper limit keeps the cast to int in range.
      if (w.size() != 2 || !WholeNumber(w[1], 0, 1e6, x)) return where + "frames needs a whole count";
      running = run.Frames(static_cast<int>(x));
    } else if (op == "focus") {
      if (w.size() != 2 || (w[1] != "lost" && w[1] != "gained")) return where + "focus lost | focus gained";
      running = w[1] == "lost" ? run.FocusLost() : run.FocusGained();
    } else if (op == "pause" || op == "resume") {
      running = op == "pause" ? run.Pause() : run.Resume();
    } else if (op == "minimise" || op == "restore") {
      running = op == "minimise" ? run.Minimise() : run.Restore();
    } else if (op == "screenshot") {
      if (w.size() != 2 || !PlainName(w[1])) return where + "screenshot needs a plain file name";
      // With an error code the call doesn't throw. The code isn't looked at, because a folder that
      // can't be made shows up as a failed Screenshot just below.
      std::error_code ec;
      std::filesystem::create_directories(outDir, ec);
      if (!run.Screenshot(outDir / (w[1] + ".png"))) return where + "could not write " + w[1] + ".png";
    } else if (op == "quit") {
      run.Quit();
      // Ends the loop and also keeps the Quit after it from being called a second time.
      running = false;
    } else {
      return where + "unknown step \"" + op + "\"";
    }
  }
  // Reached with running still true when the script ends without a quit step. If a step answered
  // false, Quit is not called here.
  if (running) run.Quit();
  return {};
}

}  // namespace lomberhal::engine
