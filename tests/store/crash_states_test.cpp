// Crash states beyond a kill. A kill keeps what the page cache holds; a power
// cut does not. The saving child runs under strace, which records every call
// it makes on the store's folder with the bytes it writes; replaying them on
// a model of a POSIX file system gives, at every point of the save, each
// state the disk may hold after a power cut there:
//   - data written to a file since its last fsync is lost, or kept as any
//     prefix of whole 4 KiB blocks (or all of it);
//   - a create, rename or unlink since the folder's last fsync is undone or
//     kept, each on its own.
// Every such state is built in a folder of its own and the store started on
// it: it must load the last completed save or the one before (the save in
// progress, when it landed whole), never a new season while a season was
// stored, and the next save must leave the folder whole again. A save is
// complete once the folder's fsync returned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "numbered_season.h"
#include "store/garage_slot.h"
#include "store/season_keeper.h"
#include "store/season_store.h"
#include "store_fixtures.h"
#include "traced_save.h"

namespace lomberhal {
namespace {

using testing::Child;
using testing::kNumberedBase;
using testing::NumberedSeason;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr std::size_t kBlock = 4096;

// ---- The trace ---------------------------------------------------------------------

// One traced call with strace -y -xx: every string and every descriptor's
// path comes as \xNN escapes, so nothing inside them can be mistaken for the
// call's own punctuation.
struct Call {
  std::string name;
  std::vector<std::string> strings;  // the quoted arguments, decoded
  std::vector<int> fds;              // the descriptor arguments
  std::string flags;                 // the rest of the arguments' text
  long long result = -1;
  bool failed = false;
  bool truncated = false;  // strace cut a string off
  std::string text;        // the line, for messages
};

std::string Decode(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i < hex.size(); ++i) {
    if (hex[i] == '\\' && i + 3 < hex.size() && hex[i + 1] == 'x') {
      out += static_cast<char>(std::stoi(hex.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      out += hex[i];
    }
  }
  return out;
}

std::optional<Call> ParseCall(const std::string& line) {
  const auto start = line.find_first_not_of("0123456789 ");
  if (start == std::string::npos || line.compare(start, 3, "---") == 0 || line.compare(start, 3, "+++") == 0)
    return std::nullopt;
  const auto paren = line.find('(', start);
  const auto equals = line.rfind(") = ");
  if (paren == std::string::npos || equals == std::string::npos || equals < paren) return std::nullopt;
  Call call;
  // Readable in messages: the paths decoded, a written block cut short.
  call.text = Decode(line.substr(start, 2000)).substr(0, 160);
  for (char& c : call.text)
    if (!std::isprint(static_cast<unsigned char>(c))) c = '.';
  call.name = line.substr(start, paren - start);
  const std::string args = line.substr(paren + 1, equals - paren - 1);
  for (std::size_t i = 0; i < args.size();) {
    if (args[i] == '"') {
      const auto end = args.find('"', i + 1);
      call.strings.push_back(Decode(args.substr(i + 1, end - i - 1)));
      i = end + 1;
      if (args.compare(i, 3, "...") == 0) call.truncated = true;
    } else if (args[i] == '<') {  // a descriptor's path: the number before it is the descriptor
      std::size_t digits = call.flags.size();
      while (digits > 0 && std::isdigit(static_cast<unsigned char>(call.flags[digits - 1]))) --digits;
      if (digits < call.flags.size()) {
        call.fds.push_back(std::stoi(call.flags.substr(digits)));
        call.flags.erase(digits);
      }
      i = args.find('>', i) + 1;
    } else {
      call.flags += args[i++];
    }
  }
  const std::string result = line.substr(equals + 4);
  call.failed = result.starts_with("-1 ");
  call.result = std::atoll(result.c_str());
  return call;
}

std::vector<Call> ReadTrace(const std::filesystem::path& log) {
  std::vector<Call> calls;
  std::istringstream lines(ReadBytes(log));
  for (std::string line; std::getline(lines, line);)
    if (auto call = ParseCall(line)) calls.push_back(std::move(*call));
  return calls;
}

// ---- The file system model -----------------------------------------------------

using State = std::map<std::string, std::string>;  // name in the folder → bytes

class DiskModel {
 public:
  // The folder as the save finds it, all of it on the disk.
  DiskModel(std::filesystem::path folder, const State& files) : folder_(std::move(folder)) {
    for (const auto& [name, bytes] : files) {
      names_[name] = static_cast<int>(files_.size());
      files_.push_back({bytes, bytes});
    }
    durableNames_ = names_;
  }

  // Replays one call; a call on the folder that the model does not know
  // fails the test instead of passing unchecked.
  void Apply(const Call& call) {
    const auto ours = [&](const std::string& path) {
      return std::filesystem::path(path).parent_path() == folder_;
    };
    const auto name = [](const std::string& path) { return std::filesystem::path(path).filename().string(); };
    const bool known = std::find(kKnown.begin(), kKnown.end(), call.name) != kKnown.end();
    if (call.name == "openat" && !call.strings.empty()) {
      const std::string& path = call.strings.back();
      if (call.failed) return;
      const int fd = static_cast<int>(call.result);
      if (std::filesystem::path(path) == folder_) {
        fds_[fd] = kFolder;
      } else if (ours(path)) {
        const auto it = names_.find(name(path));
        if (it != names_.end()) {
          Outside(call.flags.find("O_TRUNC") != std::string::npos, call);
          fds_[fd] = it->second;
        } else {
          Outside(call.flags.find("O_CREAT") == std::string::npos, call);
          const int file = static_cast<int>(files_.size());
          files_.push_back({});
          names_[name(path)] = file;
          pending_.push_back({{{name(path), file}}});
          fds_[fd] = file;
        }
      } else {
        fds_.erase(fd);
      }
      return;
    }
    if (call.fds.empty() && call.strings.empty()) return;
    const auto fd = call.fds.empty() ? fds_.end() : fds_.find(call.fds.front());
    const bool onFile = fd != fds_.end() && fd->second != kFolder;
    if (call.name == "write") {
      if (!onFile || call.failed) return;
      Outside(call.truncated || call.strings.size() != 1, call);
      files_[fd->second].current += call.strings.front().substr(0, static_cast<std::size_t>(call.result));
    } else if (call.name == "fsync" || call.name == "fdatasync") {
      if (fd == fds_.end() || call.failed) return;
      if (fd->second == kFolder) {
        durableNames_ = names_;
        pending_.clear();
        ++folderFlushes_;
      } else {
        files_[fd->second].durable = files_[fd->second].current;
      }
    } else if (call.name == "close") {
      if (fd != fds_.end()) fds_.erase(fd);
    } else if (call.name == "rename" && call.strings.size() == 2) {
      const bool from = ours(call.strings[0]), to = ours(call.strings[1]);
      Outside(from != to, call);
      if (!from || call.failed) return;
      const int file = names_.at(name(call.strings[0]));
      names_.erase(name(call.strings[0]));
      names_[name(call.strings[1])] = file;
      pending_.push_back({{{name(call.strings[1]), file}, {name(call.strings[0]), kGone}}});
    } else if (call.name == "unlink" && call.strings.size() == 1) {
      if (!ours(call.strings[0]) || call.failed) return;
      names_.erase(name(call.strings[0]));
      pending_.push_back({{{name(call.strings[0]), kGone}}});
    } else if (known) {
      // Any other traced call that touches the folder is outside the model.
      bool touches = fd != fds_.end();
      for (const std::string& s : call.strings) touches |= ours(s) || std::filesystem::path(s) == folder_;
      Outside(touches && !call.failed && call.name != "read", call);
    }
  }

  // Every state a power cut now may leave, added to `states`.
  void CrashStates(const std::function<void(const State&)>& each) const {
    ASSERT_LT(pending_.size(), 16u) << "too many changes of the folder between its flushes";
    for (unsigned kept = 0; kept < (1u << pending_.size()); ++kept) {
      std::map<std::string, int> names = durableNames_;
      for (std::size_t i = 0; i < pending_.size(); ++i) {
        if ((kept & (1u << i)) == 0) continue;
        for (const auto& [name, file] : pending_[i].changes) {
          if (file == kGone)
            names.erase(name);
          else
            names[name] = file;
        }
      }
      // The lengths each file shown may have: what was flushed, plus whole
      // blocks of what came after, or all of it.
      std::vector<std::pair<std::string, std::vector<std::size_t>>> choices;
      for (const auto& [name, file] : names) {
        const File& f = files_[file];
        std::vector<std::size_t> lengths = {f.durable.size()};
        for (std::size_t at = (f.durable.size() / kBlock + 1) * kBlock; at < f.current.size(); at += kBlock)
          lengths.push_back(at);
        if (f.current.size() > f.durable.size()) lengths.push_back(f.current.size());
        choices.push_back({name, lengths});
      }
      State state;
      std::function<void(std::size_t)> pick = [&](std::size_t i) {
        if (i == choices.size()) return each(state);
        for (const std::size_t length : choices[i].second) {
          state[choices[i].first] = files_[names.at(choices[i].first)].current.substr(0, length);
          pick(i + 1);
        }
        state.erase(choices[i].first);
      };
      pick(0);
    }
  }

  // What the folder holds now, as the running program sees it.
  State Now() const {
    State state;
    for (const auto& [name, file] : names_) state[name] = files_[file].current;
    return state;
  }
  int FolderFlushes() const { return folderFlushes_; }

 private:
  static constexpr int kFolder = -1, kGone = -2;
  static inline const std::vector<std::string> kKnown = {
      "openat", "open",  "creat",  "write",    "pwrite64", "writev",   "fsync",     "fdatasync", "close",
      "rename", "renameat", "renameat2", "unlink", "unlinkat", "link", "linkat",   "symlink",   "symlinkat",
      "mkdir",  "mkdirat", "rmdir",  "truncate", "ftruncate", "fallocate"};
  static void Outside(bool failed, const Call& call) {
    if (failed) ADD_FAILURE() << "outside the crash model: " << call.text;
  }
  struct File {
    std::string durable, current;  // written before the last fsync, and all written
  };
  struct Change {
    std::vector<std::pair<std::string, int>> changes;  // name → file, or kGone
  };
  std::filesystem::path folder_;
  std::vector<File> files_;
  std::map<std::string, int> names_, durableNames_;
  std::vector<Change> pending_;
  std::map<int, int> fds_;
  int folderFlushes_ = 0;
};

constexpr const char* kTraced =
    "trace=openat,open,creat,write,pwrite64,writev,fsync,fdatasync,close,rename,renameat,renameat2,"
    "unlink,unlinkat,link,linkat,symlink,symlinkat,mkdir,mkdirat,rmdir,truncate,ftruncate,fallocate";

// The child run under strace with every string in full, the log in `log`.
std::vector<std::string> TraceWithData(const std::vector<std::string>& childArgs, const std::filesystem::path& log) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::vector<std::string> args = {"-f", "-qq", "-y", "-xx", "-s", "67108864", "-o", log.string(), "-e", kTraced,
                                   "-E", std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0",
                                   LOMBERHAL_STORE_CHILD};
  args.insert(args.end(), childArgs.begin(), childArgs.end());
  Child traced(testing::kStrace, args);
  std::vector<std::string> lines;
  std::istringstream out(traced.ReadAll());
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  traced.Wait();
  return lines;
}

// ---- The stores on each state -------------------------------------------------

enum class Kind { Season, Preferences };

struct Scenario {
  const char* what;
  Kind kind;
  std::vector<int> prepared;  // seasons saved before, oldest first
  const char* damage;         // the main file's bytes after preparing, or nullptr
  const char* folder;         // a folder planted at this name, or nullptr
  bool loads;                 // the saving child loads first, as the game does
  int saved = 6;              // the season the traced save writes
};

// Test names and messages show the scenario's words, not its bytes.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.what; }

constexpr std::int32_t kFreshSeed = 424242;

const char* MainName(Kind kind) { return kind == Kind::Season ? "seizoen.xml" : "preferences.json"; }

void Prepare(const Scenario& s, const std::filesystem::path& dir) {
  for (const int n : s.prepared) {
    if (s.kind == Kind::Season) {
      SeasonStore store(dir);
      store.Save(NumberedSeason(n));
      ASSERT_EQ(store.Message(), "");
    } else {
      FilePreferences prefs(dir / MainName(s.kind));
      ASSERT_TRUE(WriteSlot(prefs, NumberedSeason(n)));
    }
  }
  if (s.damage) WriteBytes(dir / MainName(s.kind), s.damage);
}

void PlantFolder(const Scenario& s, const std::filesystem::path& dir) {
  if (s.folder == nullptr) return;
  std::filesystem::create_directory(dir / s.folder);
  WriteBytes(dir / s.folder / "foto.jpg", "jpeg");
}

// The folder's regular files and their bytes.
State Files(const std::filesystem::path& dir) {
  State files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadBytes(entry.path());
  return files;
}

// What a store started on a state loaded, as a season number (-1 for a new
// season, -2 for a damaged one), after which it saved season `next`; the
// problems it met go to `problems`.
int LoadAndRepair(const Scenario& s, const std::filesystem::path& dir, int next, std::string& problems) {
  const auto fail = [&](const std::string& what) { problems += what + "; "; };
  const auto number = [](const Season& season) {
    if (Identical(season, Season::New(kFreshSeed))) return -1;
    const int n = season.Cash - kNumberedBase;
    return Identical(season, NumberedSeason(n)) ? n : -2;
  };
  int loaded = -2;
  if (s.kind == Kind::Season) {
    {
      SeasonStore store(dir);
      const Season season = store.Load(kFreshSeed);
      loaded = number(season);
      if (!store.Message().empty()) fail("loading said " + store.Message());
      store.Save(NumberedSeason(next));
      if (!store.Message().empty()) fail("the next save said " + store.Message());
    }
    SeasonStore after(dir);
    const auto main = after.Read(dir / "seizoen.xml");
    if (!main || !Identical(*main, NumberedSeason(next))) fail("the next save is not in seizoen.xml");
    const auto backup = after.Read(dir / "seizoen.xml.bak");
    if (loaded >= 0 && (!backup || number(*backup) != loaded)) fail("the backup is not the season loaded");
  } else {
    const auto file = dir / "preferences.json";
    {
      FilePreferences prefs(file);
      SlotKeeper keeper(prefs);
      loaded = number(keeper.Load(kFreshSeed));
      if (!keeper.Message().empty()) fail("loading said " + keeper.Message());
      keeper.Save(NumberedSeason(next));
      if (!keeper.Message().empty()) fail("the next save said " + keeper.Message());
    }
    const FilePreferences after(file);
    const auto current = ReadSlot(after, Slot);
    if (!current || !Identical(*current, NumberedSeason(next))) fail("the next save is not in the slot");
    const auto previous = ReadSlot(after, PreviousSlot);
    if (loaded >= 0 && (!previous || number(*previous) != loaded)) fail("the previous slot is not the season loaded");
  }
  // Whole again: nothing but the stored names (and the player's folder).
  const std::string main = MainName(s.kind);
  for (const auto& [name, bytes] : Files(dir))
    if (name != main && name != main + ".bak" && name != main + ".lock" && name != main + ".damaged")
      fail(name + " is left over");
  return loaded;
}

class CrashStates : public ::testing::TestWithParam<Scenario> {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(testing::kStrace)) GTEST_SKIP() << testing::kNoStrace;
  }
};

TEST_P(CrashStates, EveryStateAPowerCutMayLeaveLoadsARecentSeasonAndTheNextSaveRepairsIt) {
  const Scenario& s = GetParam();
  const int kSaved = s.saved;
  TempDir dir, logs;
  Prepare(s, dir.path());
  PlantFolder(s, dir.path());
  const State before = Files(dir.path());
  std::vector<std::string> args = {s.kind == Kind::Season ? (s.loads ? "after-load" : "once")
                                                          : (s.loads ? "slot-after-load" : "slot"),
                                   (s.kind == Kind::Season ? dir.path() : dir / MainName(s.kind)).string(),
                                   std::to_string(kSaved)};
  // What the child says: the store's message on opening (the file store
  // only), after loading (when it loads), and after the save.
  std::vector<std::string> said;
  if (s.kind == Kind::Season) said.push_back("-");
  if (s.loads) said.push_back("-");
  said.push_back(s.kind == Kind::Season || s.loads ? "-" : "flushed");
  ASSERT_EQ(TraceWithData(args, logs / "trace.log"), said);
  const std::vector<Call> calls = ReadTrace(logs / "trace.log");
  ASSERT_FALSE(calls.empty());

  // The allowed outcomes: the last two good seasons stored before, the save
  // in progress; a new season only when nothing good was stored.
  std::set<int> allowed = {kSaved};
  std::vector<int> good = s.prepared;
  if (s.damage && !good.empty()) good.pop_back();
  for (std::size_t i = good.size() >= 2 ? good.size() - 2 : 0; i < good.size(); ++i) allowed.insert(good[i]);
  if (good.empty()) allowed.insert(-1);

  DiskModel disk(dir.path(), before);
  std::set<std::size_t> seen;
  std::map<int, int> outcomes;
  int states = 0, built = 0, completeAt = -1;
  TempDir scratch;
  const auto check = [&](const State& state, bool complete, const std::string& at) {
    ++states;
    std::size_t key = 0;
    for (const auto& [name, bytes] : state)
      key = key * 1000003u ^ std::hash<std::string>{}(name + '\0' + bytes);
    if (!seen.insert(key).second) return;
    ++built;
    const auto here = scratch.path() / "state";
    std::filesystem::remove_all(here);
    std::filesystem::create_directory(here);
    for (const auto& [name, bytes] : state) WriteBytes(here / name, bytes);
    PlantFolder(s, here);
    std::string problems;
    const int loaded = LoadAndRepair(s, here, kSaved + 1, problems);
    ++outcomes[loaded];
    std::string files;
    for (const auto& [name, bytes] : state) files += " " + name + "(" + std::to_string(bytes.size()) + ")";
    EXPECT_TRUE(complete ? loaded == kSaved : allowed.count(loaded) == 1)
        << "loaded " << loaded << " from" << files << " after " << at;
    EXPECT_EQ(problems, "") << "from" << files << " after " << at;
  };
  disk.CrashStates([&](const State& state) { check(state, false, "nothing"); });
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const int flushes = disk.FolderFlushes();
    disk.Apply(calls[i]);
    if (disk.FolderFlushes() > flushes) completeAt = static_cast<int>(i);
  }
  ASSERT_GE(completeAt, 0) << "the save never flushed the folder";
  DiskModel replay(dir.path(), before);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    replay.Apply(calls[i]);
    const bool complete = static_cast<int>(i) >= completeAt;
    replay.CrashStates([&](const State& state) { check(state, complete, calls[i].text); });
  }
  // The model followed the real run: it ends where the disk did.
  EXPECT_TRUE(replay.Now() == Files(dir.path())) << "the model lost track of the save";
  std::string spread;
  for (const auto& [loaded, count] : outcomes) spread += " " + std::to_string(loaded) + ":" + std::to_string(count);
  std::printf("%s: %zu calls, %d crash states (%d distinct) built and loaded; loaded season:count%s\n", s.what,
              calls.size(), states, built, spread.c_str());
  RecordProperty("crash_states", built);
}

const Scenario kScenarios[] = {
    {"a later save of the season", Kind::Season, {4, 5}, nullptr, nullptr, false},
    // Past 64 KiB: the backup's copy takes more than one write.
    {"a later save of a long season", Kind::Season, {20, 21}, nullptr, nullptr, false, 22},
    {"the first save of the season", Kind::Season, {}, nullptr, nullptr, false},
    {"a season save past a folder at seizoen.xml.tmp", Kind::Season, {4, 5}, nullptr, "seizoen.xml.tmp", false},
    {"a season save past a folder at seizoen.xml.bak.tmp", Kind::Season, {4, 5}, nullptr, "seizoen.xml.bak.tmp",
     false},
    {"a save over a damaged season file", Kind::Season, {4, 5}, "<Season><Day>3", nullptr, true},
    {"a later save of the preferences", Kind::Preferences, {4, 5}, nullptr, nullptr, false},
    {"a later save of long preferences", Kind::Preferences, {20, 21}, nullptr, nullptr, false, 22},
    {"the first save of the preferences", Kind::Preferences, {}, nullptr, nullptr, false},
    {"a preferences save past a folder at preferences.json.tmp", Kind::Preferences, {4, 5}, nullptr,
     "preferences.json.tmp", false},
    {"a save over damaged preferences", Kind::Preferences, {4, 5}, "{\"Lomberhal.Garage.v1\": \"{", nullptr, true},
};

INSTANTIATE_TEST_SUITE_P(Saves, CrashStates, ::testing::ValuesIn(kScenarios), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
});

}  // namespace
}  // namespace lomberhal
