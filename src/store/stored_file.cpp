// The crash-safe save of one stored file, its refused files kept aside, and
// the clearing of fresh temporary names left by an earlier run.
#include "store/stored_file.h"

#include <cerrno>
#include <vector>

#include "store/durable_file.h"

namespace lomberhal::store {

std::filesystem::path StoredFile::Temporary() const { return WithSuffix(file_, ".tmp"); }
std::filesystem::path StoredFile::Backup() const { return WithSuffix(file_, ".bak"); }
std::filesystem::path StoredFile::Damaged() const { return WithSuffix(file_, ".damaged"); }
std::filesystem::path StoredFile::Lock() const { return WithSuffix(file_, ".lock"); }
std::filesystem::path StoredFile::Folder() const { return file_.has_parent_path() ? file_.parent_path() : "."; }

int StoredFile::Save(std::string_view text) {
  const std::filesystem::path old = !mainRefused_ ? Backup() : keepMain_ ? Damaged() : std::filesystem::path{};
  // A folder at a name this save must take is never moved or replaced (some
  // systems would carry it off under a name of their own): nothing is written.
  if (FolderAt(file_) || (!old.empty() && FolderAt(old)) || (backupRefused_ && FolderAt(Damaged())))
    return EISDIR;
  std::filesystem::path temp;
  int error = WriteDurably(Temporary(), text, &temp);
  if (error != 0) return error;
  std::error_code ec;
  if (backupRefused_ && !mainRefused_) {
    // The refused backup is kept before any later save copies a good file
    // over it; one rename, so a crash leaves it under one name or the other.
    std::filesystem::rename(Backup(), Damaged(), ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
      const int failed = ec.value();
      std::filesystem::remove(temp, ec);
      return failed;
    }
  }
  error = ReplaceFile(temp, file_, old);
  if (error != 0) {
    std::filesystem::remove(temp, ec);
    return error;
  }
  mainRefused_ = backupRefused_ = false;
  return SyncDirectory(Folder());
}

bool StoredFile::Blocked() const { return FolderAt(file_) || FolderAt(Backup()) || FolderAt(Damaged()); }

void StoredFile::RemoveLeftovers() const {
  const std::filesystem::path damagedCopy = WithSuffix(Damaged(), ".tmp");
  const std::filesystem::path temporaries[] = {Temporary(), WithSuffix(Backup(), ".tmp")};
  std::vector<std::filesystem::path> entries;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec))
    entries.push_back(it->path());
  for (const std::filesystem::path& entry : entries) {
    std::error_code done;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(entry, done))) continue;
    if (entry == damagedCopy || IsFreshName(entry, damagedCopy)) {
      // The copy of a refused file whose rename to the damaged name was lost
      // (a power cut): it is the newest damaged file, so it takes the name.
      std::filesystem::rename(entry, Damaged(), done);
      continue;
    }
    for (const std::filesystem::path& temporary : temporaries)
      if (IsFreshName(entry, temporary)) std::filesystem::remove(entry, done);
  }
}

}  // namespace lomberhal::store
