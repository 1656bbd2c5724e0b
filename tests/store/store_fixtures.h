// Seasons and scratch places for the storage tests: a season filled by hand
// with every stage and the awkward values a damaged or hostile season can
// carry, seasons taken through real play, temporary directories and helper
// processes.
#pragma once

#ifdef _WIN32
#include "store_fixtures_windows.h"  // TempDir and Child on Windows
#else
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay.h"
#include "model/season.h"

namespace lomberhal::testing {

inline Booking MakeBooking(std::int32_t id, Stage stage) {
  Booking b;
  b.Id = id;
  b.Stage = stage;
  b.Title = "Kadeconcert";
  b.Place = "Rotterdam";
  b.Client = "Podium aan de Maas";
  b.Brief = "Wat kost een set voor zang en gitaar op de kade?";
  b.Kit = {2, 1, 0};
  b.Loaded = {1, 0, 0};
  b.Created = 1;
  b.Fee = 353;
  return b;
}

// Every stage, every step, reply and vehicle, the integer extremes, the float
// specials (INF, -INF, NaN, -0, the smallest subnormal), Dutch non-ASCII text,
// markup characters, control characters and empty texts.
inline Season FilledSeason() {
  Season s;
  s.InterruptedQuote = 3;
  s.PinnedJob = -2147483647 - 1;
  s.CableWorkDay = 2147483647;
  s.ServiceIncome = -1;
  s.FollowupOffered = true;
  s.AwaySinceUtc = std::numeric_limits<std::int64_t>::min();
  s.LastShiftReport = "Daan ruimde 3 × een PA-speaker op — € 42 · “klaar”\r\nnieuwe regel\tmet tab";
  s.HandItem = 2;
  s.HandTask = CareKind::Maintenance;
  s.HandMinutes = std::numeric_limits<float>::infinity();
  s.LunchUntil = -std::numeric_limits<float>::infinity();
  s.CareDone = {1, 2, 3, 4, 5, 6};
  s.StaffCare = {};  // an empty array differs from a missing one
  s.StaffProgress = {std::numeric_limits<float>::quiet_NaN(),
                     -0.0f,
                     std::numeric_limits<float>::denorm_min(),
                     1e-05f,
                     3.4028235e38f,
                     0.1f,
                     -123.456f};
  s.Career = true;
  s.FleetMask = 0x1F;
  s.Day = 14;
  s.Cash = -99999;
  s.Seed = -2147483647 - 1;
  s.NextId = 40;
  s.WorkMinutes = 599.99f;
  s.Stock = {2, 3, 1};
  s.Broken = {0, 1, 0};
  const Stage stages[] = {Stage::Offer,    Stage::Booked, Stage::Packed,     Stage::Away,
                          Stage::Returned, Stage::Missed, Stage::Inspection, Stage::Scheduled};
  std::int32_t id = 1;
  for (Stage stage : stages) {
    auto b = std::make_unique<Booking>(MakeBooking(id, stage));
    b->Production = static_cast<ProductionStep>(id % 9);
    b->Reply = static_cast<QuoteReply>(id % 4);
    b->Vehicle = static_cast<CollectionVehicle>(id % 3);
    b->IsPickup = id % 2 == 0;
    b->RouteKm = static_cast<float>(id) / 3.0f;
    b->CrewMinutes = id == 3 ? std::numeric_limits<float>::quiet_NaN() : -0.0f;
    ++id;
    s.Jobs.push_back(std::move(b));
  }
  auto odd = std::make_unique<Booking>(MakeBooking(id++, Stage::Offer));
  odd->Title = "  <Zondagsjazz> & \"Jazzwerf\" 'werf' ]]> ";
  odd->Place = "";
  odd->Client = "Ĳsselmonde café — Ærø ñ 日本 😀";
  odd->Brief = std::string("nul\0byte en \x01\x1f besturing", 24);
  odd->Kit = {0, 0, 2147483647};
  odd->Loaded = {-5, 0, 7};
  odd->FuelCode = -2147483647 - 1;
  odd->ConditionTested = true;
  s.Jobs.push_back(std::move(odd));
  s.Journal = {"D14   Het seizoen is voorbij.", "", "   ",
               "D01   De garage is open. Je eerste aanvragen liggen klaar."};
  return s;
}

// Snapshots of seasons played by the scripted player: the garage career at
// the close of each of its first days and a desk season, then both to the end.
inline std::vector<Season> PlayedSeasons() {
  std::vector<Season> seasons;
  {
    Season s = Season::New(2026);
    s.EnterGarageCareer();
    Autoplay play(s);
    for (int day = 0; day < 4 && !s.Finished; ++day) {
      play.PlayGarageDay();
      seasons.push_back(s);
    }
    play.hand().Wait(133.3f);
    seasons.push_back(s);
  }
  {
    Season s = Season::New(-7);
    Autoplay play(s);
    play.PlayDeskDay();
    seasons.push_back(s);
    play.PlayDeskSeason();
    seasons.push_back(s);
  }
  return seasons;
}

#ifndef _WIN32
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lomberhal-store-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const char* name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};
#endif

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The directory's files and their bytes, to prove a failure changed nothing.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (!entry.is_symlink()) files[entry.path().filename().string()] = ReadBytes(entry.path());
  return files;
}

#ifndef _WIN32
// A disk that fills up after `bytes` more bytes of any one file: the kernel's
// file size limit for this process, with the signal it sends ignored so that
// the write fails instead, as on a full disk. Lifted again on destruction.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t old_handler_ = SIG_DFL;
};

// A helper process with pipes on its standard input and output: by default
// the test child (tests/store/child), or any program given with its path.
class Child {
 public:
  explicit Child(std::vector<std::string> args) : Child(LOMBERHAL_STORE_CHILD, std::move(args)) {}
  Child(const std::string& program, std::vector<std::string> args) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    stdin_ = in[1];
    stdout_ = out[0];
  }
  ~Child() {
    CloseInput();
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    ::close(stdout_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // One line of the child's output without its newline; empty at its end.
  std::string ReadLine() {
    std::string line;
    char c;
    while (::read(stdout_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }
  // The same, or nothing when no whole line came within `patience`: the
  // child hangs, or ended without one.
  std::optional<std::string> ReadLineWithin(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::string line;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd ready{stdout_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char c;
      if (::read(stdout_, &c, 1) != 1) return std::nullopt;
      if (c == '\n') return line;
      line += c;
    }
  }
  std::string ReadAll() {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(stdout_, buf, sizeof buf)) > 0;)
      text.append(buf, static_cast<std::size_t>(n));
    return text;
  }
  void CloseInput() {
    if (stdin_ >= 0) ::close(stdin_);
    stdin_ = -1;
  }
  void Kill() { ::kill(pid_, SIGKILL); }
  // The exit status as waitpid gives it.
  int Wait() {
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int stdin_ = -1;
  int stdout_ = -1;
};
#endif

}  // namespace lomberhal::testing
