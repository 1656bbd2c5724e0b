// The saves of one stored file made on a thread of their own, so that the
// game's frame never waits for the disk. Each is StoredFile::Save, the one
// crash-safe save of both stores, and counts as complete exactly when that
// returned: the file flushed, renamed into place, its folder flushed. Texts
// are written in the order handed over; one that has not started when a
// newer one comes is dropped for it, since every text is the whole file.
// Where the system runs no threads of the game's own (the browser), a text
// is written at once, as Save itself would.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "store/stored_file.h"

namespace lomberhal::store {

class BackgroundSave {
 public:
  // `file` outlives this and, while a save is handed over and not yet
  // complete, is used by nothing else (its owner waits first).
  explicit BackgroundSave(StoredFile& file) : file_(file) {}
  // Finishes every save handed over, then ends the thread.
  ~BackgroundSave();
  BackgroundSave(const BackgroundSave&) = delete;
  BackgroundSave& operator=(const BackgroundSave&) = delete;

  // Hands over the file's whole new text and returns at once.
  void Save(std::string text);
  // The outcome of the newest save that ended since the last call: 0, or
  // the system's error number as StoredFile::Save gives it; nothing when
  // none ended. With `wait`, first waits until every save handed over is
  // complete or failed.
  std::optional<int> Outcome(bool wait);
  // A save was handed over and is not complete yet.
  bool Pending() const;

  // For the tests: run on the writer thread before each write, as a slow
  // disk would make it wait; null for none.
  static void SetBeforeEachWrite(void (*hook)());

 private:
  void Run();

  StoredFile& file_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;   // a text came, or the end
  std::condition_variable ended_;  // a save ended
  std::optional<std::string> next_;
  bool writing_ = false;
  bool stopping_ = false;
  std::optional<int> outcome_;
  std::thread thread_;  // started by the first save
};

}  // namespace lomberhal::store
