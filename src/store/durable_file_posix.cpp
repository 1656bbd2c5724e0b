// Crash-safe file replacement and guarded reading on POSIX systems.
#include "store/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace lomberhal::store {
namespace {

constexpr std::size_t kPiece = 64 * 1024;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

int WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// One read that retries on a signal: bytes read, 0 at the end, -1 with errno.
ssize_t ReadSome(int fd, char* into, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, into, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

int SyncFd(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// A fresh file at `file`. Whatever was there goes first; the exclusive,
// link-refusing create then guarantees the bytes land in a new file of ours
// and nowhere else, even if something reappears at the name meanwhile. What
// cannot be removed (a folder) is left alone, and the file is made under a
// fresh name beside it; `made` names the file made.
int CreateAnew(const std::filesystem::path& file, std::filesystem::path& made) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  made = file;
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
    const int error = errno;
    if (!FolderAt(file)) return -error;
    for (int attempt = 0; attempt < kFreshNameTries; ++attempt) {
      made = FreshName(file);
      const int fd = ::open(made.c_str(), kFlags, 0666);
      if (fd >= 0 || errno != EEXIST) return fd < 0 ? -errno : fd;
    }
    return -EEXIST;
  }
  const int fd = ::open(file.c_str(), kFlags, 0666);
  return fd < 0 ? -errno : fd;
}

// Flushes and closes a file made by CreateAnew; removes it when anything failed.
int Finish(int fd, const std::filesystem::path& file, int error) {
  if (error == 0) error = SyncFd(fd);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) ::unlink(file.c_str());
  return error;
}

int CopyAll(int from, int to) {
  char buffer[kPiece];
  for (;;) {
    const ssize_t n = ReadSome(from, buffer, sizeof buffer);
    if (n < 0) return errno;
    if (n == 0) return 0;
    if (const int error = WriteAll(to, std::string_view(buffer, static_cast<std::size_t>(n)))) return error;
  }
}

// A flushed copy of `source` at `copy` (or a fresh name beside it, as
// CreateAnew gives `made`); ENOENT when there is no source.
int CopyDurably(const std::filesystem::path& source, const std::filesystem::path& copy,
                std::filesystem::path& made) {
  Descriptor in(::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (in.get() < 0) return errno;
  struct stat info {};
  if (::fstat(in.get(), &info) != 0) return errno;
  if (!S_ISREG(info.st_mode)) return EINVAL;
  const int out = CreateAnew(copy, made);
  if (out < 0) return -out;
  return Finish(out, made, CopyAll(in.get(), out));
}

}  // namespace

int WriteDurably(const std::filesystem::path& file, std::string_view data, std::filesystem::path* written) {
  std::filesystem::path made;
  const int fd = CreateAnew(file, made);
  if (fd < 0) return -fd;
  if (written != nullptr) *written = made;
  return Finish(fd, made, WriteAll(fd, data));
}

int ReplaceFile(const std::filesystem::path& replacement, const std::filesystem::path& target,
                const std::filesystem::path& backup) {
  if (!backup.empty()) {
    // A copy, not a second name of the target: a hard link would make the
    // main file and its backup one file, so that damage to one is damage to
    // both. The copy is flushed under a name of its own and only then
    // renamed over the old backup, so a crash leaves the old backup or the
    // new one, whole and apart from the main file.
    std::filesystem::path staged;
    const int error = CopyDurably(target, WithSuffix(backup, ".tmp"), staged);
    if (error != 0 && error != ENOENT) return error;
    if (error == 0 && ::rename(staged.c_str(), backup.c_str()) != 0) {
      const int failed = errno;
      ::unlink(staged.c_str());
      return failed;
    }
  }
  if (::rename(replacement.c_str(), target.c_str()) != 0) return errno;
  return 0;
}

int SyncDirectory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = SyncFd(fd);
  ::close(fd);
  // Some file systems cannot flush a directory at all; nothing is lost there.
  if (error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == EROFS) error = 0;
#ifdef __EMSCRIPTEN__
  // In a browser the folder lives in memory and reaches the browser's
  // storage (IndexedDB) by a sync of the page's; a save is complete once
  // that sync has finished (web/pre.js).
  if (error == 0) EM_ASM({ Module.lomberhalSaveToDisk(); });
#endif
  return error;
}

bool IsAccessError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
  FileRead result;
  using Status = FileRead::Status;
  auto fail = [&](Status status, int error) {
    result.status = status;
    result.error = error;
    result.bytes.clear();
    return std::move(result);
  };
  Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (in.get() < 0) return fail(errno == ENOENT ? Status::Missing : Status::Failed, errno);
  struct stat info {};
  if (::fstat(in.get(), &info) != 0) return fail(Status::Failed, errno);
  if (!S_ISREG(info.st_mode)) return fail(Status::NotAFile, 0);
  // Read in pieces up to one byte past the limit: a file that grows, or
  // claims a size it does not have, is judged by what it really holds.
  result.bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), maxBytes) + kPiece);
  for (;;) {
    const std::size_t old = result.bytes.size();
    result.bytes.resize(old + kPiece);
    const ssize_t n = ReadSome(in.get(), result.bytes.data() + old, kPiece);
    if (n < 0) return fail(Status::Failed, errno);
    result.bytes.resize(old + static_cast<std::size_t>(n));
    if (result.bytes.size() > maxBytes) return fail(Status::TooLarge, 0);
    if (n == 0) break;
  }
  result.status = Status::Read;
  return result;
}

}  // namespace lomberhal::store
