// File steps that survive a crash or a power cut: a new file is written and
// flushed to the disk before it takes the place of the old one, and the
// directory is flushed after the rename. Results are errno values, 0 for
// success, so callers can tell a full disk from missing rights.
#pragma once

#include <filesystem>
#include <string_view>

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

}  // namespace lomberhal::store
