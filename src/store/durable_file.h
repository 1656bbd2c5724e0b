// File steps that survive a crash or a power cut: a new file is written and
// flushed to the disk before it takes the place of the old one, and the
// directory is flushed after the rename. Results are the system's error
// numbers (errno on POSIX, GetLastError on Windows), 0 for success, so
// callers can tell a full disk from missing rights. Each system has its own
// implementation file (durable_file_posix.cpp, durable_file_windows.cpp).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace lomberhal::store {

// A companion of a stored file: its temporary, backup or lock name.
inline std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

// Removes whatever sits at `file` (a stale copy, a named pipe, a link to some
// other file), creates it anew without following links, writes `data`,
// flushes it to the disk and closes it. On failure the partial file is
// removed again. When what sits there cannot be removed (a folder), the file
// is made under a fresh name beside it instead (FreshName); `written`, when
// given, names the file that holds the data.
int WriteDurably(const std::filesystem::path& file, std::string_view data,
                 std::filesystem::path* written = nullptr);

// A name of its own for a temporary file whose usual name is blocked:
// `temporary` + "." + six random letters and digits, in the same folder.
std::filesystem::path FreshName(const std::filesystem::path& temporary);
// Whether `name` is a FreshName of `temporary`.
bool IsFreshName(const std::filesystem::path& name, const std::filesystem::path& temporary);
// How many fresh names a write tries before it gives up.
inline constexpr int kFreshNameTries = 8;

// Whether a folder (not a link to one) sits at `path`.
bool FolderAt(const std::filesystem::path& path);

// Puts `replacement` in the place of `target` in one rename; when `backup` is
// not empty and the target exists, the old target is kept under the backup
// name: on POSIX a flushed copy of it first takes that name in one rename, on
// Windows ReplaceFileW moves the old file itself there in the same call (the
// POSIX copy is staged at `backup` + ".tmp", or at a fresh name when that is
// blocked). The target name always holds a complete file, old or new, and
// the backup is always a file of its own.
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

// What reading a stored file gave: its bytes, or why there are none. A file
// that could not be read (Failed, with its error) may still hold good data;
// the others are no stored data at all.
struct FileRead {
  enum class Status { Read, Missing, NotAFile, TooLarge, Failed };
  Status status = Status::Missing;
  int error = 0;
  std::string bytes;
};

// Reads a whole regular file of at most `maxBytes`. Opened without blocking,
// so that a named pipe or a device in the file's place cannot hang the game
// or fill its memory.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace lomberhal::store
