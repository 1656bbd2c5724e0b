// The season's lock file on POSIX systems: an advisory flock on an open file.
#include "store/lock_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace lomberhal::store {

int HoldLockFile(const std::filesystem::path& file, int& lease) {
#ifdef __EMSCRIPTEN__
  // Each tab of the site plays its own copy of the folder, where flock
  // always succeeds: the page's lock on the site (Web Locks, web/pre.js)
  // decides which tab may save.
  if (!EM_ASM_INT({ return Module.lomberhalSaveLock ? 1 : 0; })) return EWOULDBLOCK;
#endif
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  // flock conflicts between any two opens of the file, in this process or
  // another, and the kernel drops it when the holder dies.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    return error;
  }
  lease = fd;
  return 0;
}

void ReleaseLockFile(int lease) { ::close(lease); }

}  // namespace lomberhal::store
