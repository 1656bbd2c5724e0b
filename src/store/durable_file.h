// File steps that survive a crash or a power cut: a new file is written and
// flushed to the disk before it takes the place of the old one, and the
// directory is flushed after the rename. Results are the system's error
// numbers (errno on POSIX, GetLastError on Windows), 0 for success, so
// callers can tell a full disk from missing rights. Each system has its own
// implementation file (durable_file_posix.cpp, durable_file_windows.cpp).
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace lomberhal::store {

// Creates or truncates `file`, writes `data`, flushes it to the disk and
// closes it. On failure the partial file is removed again.
int WriteDurably(const std::filesystem::path& file, std::string_view data);

// Puts `replacement` in the place of `target` in one rename; when `backup` is
// not empty the old target is kept under that name. The target name always
// holds a complete file, old or new.
int ReplaceFile(const std::filesystem::path& replacement, const std::filesystem::path& target,
                const std::filesystem::path& backup);

// Flushes a directory's entries, so a rename in it is on the disk.
int SyncDirectory(const std::filesystem::path& directory);

// Missing rights or a read-only file system, as opposed to a failing disk.
bool IsAccessError(int error);

// The same for an error of the standard library's file functions, which may
// carry either the system's numbers or the portable ones.
inline bool IsAccessError(const std::error_code& error) {
  if (error.category() == std::system_category()) return IsAccessError(error.value());
  return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
         error == std::errc::read_only_file_system;
}

// Reads a regular file piece by piece, handing each piece to `take` until the
// file ends or `take` returns false. What is not a regular file (a folder, a
// named pipe) is refused without waiting on it.
int ReadRegularFile(const std::filesystem::path& file, const std::function<bool(std::string_view)>& take);

}  // namespace lomberhal::store
