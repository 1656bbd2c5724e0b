// Crash-safe file replacement on POSIX systems.
#include "store/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace lomberhal::store {
namespace {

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

int SyncFd(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

int WriteDurably(const std::filesystem::path& file, std::string_view data) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = WriteAll(fd, data);
  if (error == 0) error = SyncFd(fd);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) ::unlink(file.c_str());
  return error;
}

int ReplaceFile(const std::filesystem::path& replacement, const std::filesystem::path& target,
                const std::filesystem::path& backup) {
  if (!backup.empty()) {
    // A hard link keeps the old document under the backup name while the
    // target name goes on holding it, so there is no moment without a
    // target. File systems without hard links get the two-rename form, whose
    // gap a reader covers by falling back to the backup.
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) return errno;
    if (::link(target.c_str(), backup.c_str()) != 0) {
      const int error = errno;
      if (error != EPERM && error != EXDEV && error != ENOTSUP && error != EOPNOTSUPP && error != EMLINK)
        return error;
      if (::rename(target.c_str(), backup.c_str()) != 0) return errno;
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
  return error;
}

bool IsAccessError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

int ReadRegularFile(const std::filesystem::path& file, const std::function<bool(std::string_view)>& take) {
  // Non-blocking so that a named pipe in the file's place cannot hang the game.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  int error = 0;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    error = EINVAL;
  } else {
    char piece[64 * 1024];
    for (;;) {
      const ssize_t n = ::read(fd, piece, sizeof piece);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error = errno;
      if (n <= 0 || !take(std::string_view(piece, static_cast<std::size_t>(n)))) break;
    }
  }
  ::close(fd);
  return error;
}

}  // namespace lomberhal::store
