// The season's lock file on Windows: the file opened with no sharing at all,
// so every other open of it, in this process or another, fails with a
// sharing violation until the handle is closed. The handle is kept as a C
// runtime descriptor, the store's one kind of lease on every system.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "store/lock_file.h"

namespace lomberhal::store {

int HoldLockFile(const std::filesystem::path& file, int& lease) {
  HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return static_cast<int>(::GetLastError());
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
  if (fd < 0) {
    ::CloseHandle(handle);
    return ERROR_TOO_MANY_OPEN_FILES;
  }
  lease = fd;
  return 0;
}

void ReleaseLockFile(int lease) { ::_close(lease); }  // closes the handle too

}  // namespace lomberhal::store
