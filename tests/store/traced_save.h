// The test child run under strace: the file system calls it made, in order,
// and the same run with one call made to fail or killed with SIGKILL on
// entering it (strace's fault injection), so that every step of a save can
// be cut off and a read can meet a failing disk.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "store_fixtures.h"

namespace lomberhal::testing {

inline constexpr const char* kStrace = "/usr/bin/strace";
inline constexpr const char* kNoStrace = "strace is missing (scripts/setup.sh installs it)";
inline constexpr const char* kTracedCalls =
    "trace=openat,read,write,fsync,fdatasync,close,link,linkat,rename,renameat,renameat2,unlink,unlinkat";

// One call as strace shows it (-y: descriptors with their paths), and which
// call of that name it was among the traced ones since the program started.
struct TracedCall {
  std::string name;
  std::string text;
  int nth = 0;
  bool operator==(const TracedCall& other) const { return name == other.name && nth == other.nth; }
};

// The path behind the first descriptor of a call: fsync(4</d/seizoen.xml.tmp>) gives /d/seizoen.xml.tmp.
inline std::string FirstDescriptorPath(const std::string& text) {
  const auto open = text.find('<');
  const auto close = text.find_first_of(",)", open);
  if (open == std::string::npos || close == std::string::npos || close < open + 2) return {};
  return text.substr(open + 1, close - open - 2);
}

// The first two quoted arguments: rename("a", "b") gives a and b.
inline std::vector<std::string> QuotedArguments(const std::string& text) {
  std::vector<std::string> quoted;
  for (std::size_t at = text.find('"'); at != std::string::npos && quoted.size() < 2;) {
    const auto end = text.find('"', at + 1);
    if (end == std::string::npos) break;
    quoted.push_back(text.substr(at + 1, end - at - 1));
    at = text.find('"', end + 1);
  }
  return quoted;
}

inline std::vector<TracedCall> ParseTrace(const std::string& log) {
  std::vector<TracedCall> calls;
  std::map<std::string, int> seen;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    const auto start = line.find_first_not_of("0123456789 ");
    if (start == std::string::npos) continue;
    const auto paren = line.find('(', start);
    if (paren == std::string::npos || line.compare(start, 3, "---") == 0 ||
        line.compare(start, 3, "+++") == 0)
      continue;
    TracedCall call{line.substr(start, paren - start), line.substr(start), 0};
    call.nth = ++seen[call.name];
    calls.push_back(std::move(call));
  }
  return calls;
}

// The part of a whole run that is the save: after the child's first line
// (its store is open), up to and including its second (the save's message).
inline std::vector<TracedCall> SavePart(const std::vector<TracedCall>& calls) {
  std::vector<TracedCall> part;
  int reports = 0;
  for (const TracedCall& call : calls) {
    const bool report = call.name == "write" && call.text.starts_with("write(1<");
    if (reports == 1) part.push_back(call);
    reports += report;
    if (reports == 2) break;
  }
  return part;
}

// The same for a run that traced only the store's own files: all after the
// store took its lock.
inline std::vector<TracedCall> StoreSavePart(const std::vector<TracedCall>& calls) {
  auto locked = std::find_if(calls.begin(), calls.end(), [](const TracedCall& call) {
    return call.text.find(".lock") != std::string::npos;
  });
  return {locked == calls.end() ? calls.end() : locked + 1, calls.end()};
}

struct TracedRun {
  std::vector<TracedCall> calls;   // every traced call of the run, in order
  std::vector<std::string> lines;  // what the child printed
};

// The child run with `childArgs`, traced into `log`; `inject` is an strace
// tampering such as "read:error=EIO:when=3", or empty. With `onlyStore`, only
// the calls on that store folder's own files are traced and counted, so that
// their numbers do not depend on anything else the program does (the reads
// of a sanitizer at start-up vary from run to run).
inline TracedRun TraceChild(const std::vector<std::string>& childArgs, const std::filesystem::path& log,
                            const std::string& inject = {}, const std::filesystem::path& onlyStore = {}) {
  // The leak checker of a sanitized child cannot run under a tracer.
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::vector<std::string> args = {
      "-f",         "-qq",        "-y",
      "-o",         log.string(), "-e",
      kTracedCalls, "-E",         std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0"};
  if (!inject.empty()) {
    args.push_back("-e");
    args.push_back("inject=" + inject);
  }
  if (!onlyStore.empty()) {
    for (const char* name : {"", "/seizoen.xml", "/seizoen.xml.tmp", "/seizoen.xml.bak",
                             "/seizoen.xml.bak.tmp", "/seizoen.xml.lock"}) {
      args.push_back("-P");
      args.push_back(onlyStore.string() + name);
    }
  }
  args.push_back(LOMBERHAL_STORE_CHILD);
  args.insert(args.end(), childArgs.begin(), childArgs.end());
  TracedRun run;
  Child traced(kStrace, args);
  std::istringstream out(traced.ReadAll());
  for (std::string line; std::getline(out, line);) run.lines.push_back(line);
  traced.Wait();
  run.calls = ParseTrace(ReadBytes(log));
  return run;
}

// The child saves NumberedSeason(number) into `dir` once, traced whole or
// only on the store's own files; killed on entering `killAt` when it is given
// (counted as traced).
inline TracedRun TraceSave(const std::filesystem::path& dir, int number, const std::filesystem::path& log,
                           bool onlyStoreFiles, const std::optional<TracedCall>& killAt = std::nullopt) {
  return TraceChild({"once", dir.string(), std::to_string(number)}, log,
                    killAt ? killAt->name + ":signal=KILL:when=" + std::to_string(killAt->nth) : "",
                    onlyStoreFiles ? dir : std::filesystem::path{});
}

}  // namespace lomberhal::testing
