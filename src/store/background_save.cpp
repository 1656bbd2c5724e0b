// Saves of one stored file on a thread of their own (see background_save.h).
#include "store/background_save.h"

#include <atomic>
#include <cerrno>
#include <exception>
#include <system_error>
#include <utility>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace lomberhal::store {
namespace {

constexpr int kWriterNice = 19;

std::atomic<void (*)()> beforeEachWrite{nullptr};

// The writer gives way to the game's frames: on a machine with one core to
// spare it writes between them, while the frame thread waits for its next
// frame. Waiting for the writer (a quit, the system's pause) lets it run at
// once, since the frame thread then sleeps.
void GiveWayToTheFrames() {
#if defined(__linux__)
  // A thread's own nice value: Linux keeps one per thread.
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), kWriterNice);
#elif defined(_WIN32)
  ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_LOWEST);
#endif
}

// StoredFile::Save, with running out of memory as its error like any other.
int SaveNow(StoredFile& file, const std::string& text) {
  try {
    return file.Save(text);
  } catch (const std::exception&) {
    return ENOMEM;
  }
}

}  // namespace

BackgroundSave::~BackgroundSave() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void BackgroundSave::Save(std::string text) {
#ifdef __EMSCRIPTEN__
  // The page runs no threads of the game's own, and the browser's storage
  // is reached from its main thread only.
  const int error = SaveNow(file_, text);
  const std::lock_guard lock(mutex_);
  outcome_ = error;
#else
  {
    const std::lock_guard lock(mutex_);
    next_ = std::move(text);
    if (!thread_.joinable()) {
      try {
        thread_ = std::thread([this] { Run(); });
      } catch (const std::system_error&) {
        // No thread to be had: this save is made at once.
        outcome_ = SaveNow(file_, *next_);
        next_.reset();
        return;
      }
    }
  }
  wake_.notify_one();
#endif
}

std::optional<int> BackgroundSave::Outcome(bool wait) {
  std::unique_lock lock(mutex_);
  if (wait) ended_.wait(lock, [this] { return !next_ && !writing_; });
  return std::exchange(outcome_, std::nullopt);
}

void BackgroundSave::SetBeforeEachWrite(void (*hook)()) { beforeEachWrite.store(hook); }

bool BackgroundSave::Pending() const {
  const std::lock_guard lock(mutex_);
  return next_.has_value() || writing_;
}

void BackgroundSave::Run() {
  GiveWayToTheFrames();
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return next_.has_value() || stopping_; });
    // The end comes only after the last text handed over is written.
    if (!next_) return;
    const std::string text = std::move(*next_);
    next_.reset();
    writing_ = true;
    lock.unlock();
    if (void (*hook)() = beforeEachWrite.load()) hook();
    const int error = SaveNow(file_, text);
    lock.lock();
    writing_ = false;
    outcome_ = error;
    ended_.notify_all();
  }
}

}  // namespace lomberhal::store
