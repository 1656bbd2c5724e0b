// One stored file of the game (the season document, the preferences) with
// its companions in the same folder: the temporary name it is written
// through, the backup of the previous good file, and the file kept aside
// when reading refused it. Saving here is the one crash-safe way both stores
// write: flushed to the temporary file, renamed into place, the folder
// flushed; a save counts as complete once the folder's flush returned.
#pragma once

#include <filesystem>
#include <string_view>

namespace lomberhal::store {

class StoredFile {
 public:
  explicit StoredFile(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& File() const { return file_; }
  std::filesystem::path Temporary() const;  // ".tmp"
  std::filesystem::path Backup() const;     // ".bak"
  std::filesystem::path Damaged() const;    // ".damaged": the newest refused file
  std::filesystem::path Lock() const;       // ".lock"
  std::filesystem::path Folder() const;

  // Reading found the main file, or the backup, present but refused (damaged,
  // cut off, too long). Before a save writes over a refused file it is kept
  // aside under the damaged name, and a refused main file never becomes the
  // backup, so the good backup survives. When both were refused, the main
  // file, the newer one, is the one kept. Something at the main name that is
  // no file at all (a pipe, a device) holds no data and is not kept.
  void MainRefused(bool keepAside = true) {
    mainRefused_ = true;
    keepMain_ = keepAside;
  }
  void BackupRefused() { backupRefused_ = true; }
  // Whether the main file is still the refused one (no save since).
  bool Recovered() const { return mainRefused_; }

  // Writes `text` as the file, keeping the old one as the backup. 0 on
  // success, else the system's error number (EISDIR when a folder stands at
  // a name the save must take: Blocked); on failure the old files stay as
  // they were and no temporary file of this save is left behind.
  int Save(std::string_view text);

  // Whether a folder stands at one of the names a save must use itself (the
  // file, its backup, its damaged copy): the reason a save failed, if so.
  bool Blocked() const;

  // Removes the fresh temporary names an earlier run left behind (a run cut
  // off while a folder blocked the usual temporary name), and gives a copy
  // of a refused file that never reached the damaged name that name. Only
  // for the holder of the file's lock: another running copy may be writing.
  void RemoveLeftovers() const;

 private:
  std::filesystem::path file_;
  bool mainRefused_ = false;
  bool keepMain_ = false;
  bool backupRefused_ = false;
};

}  // namespace lomberhal::store
