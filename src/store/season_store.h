// The season file store: one season in "seizoen.xml" in a directory of its
// own, with a backup of the previous good document and a lock file that keeps
// a second running copy of the game from writing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/season.h"
#include "store/background_save.h"
#include "store/stored_file.h"

namespace lomberhal {

class SeasonStore {
 public:
  // Creates the directory if needed and takes the lock. When either fails,
  // Message says why and the store reads but never writes. An empty
  // directory is no place at all (the system gave the game no data folder):
  // the store then reads nothing and writes nothing.
  explicit SeasonStore(std::filesystem::path directory);
  ~SeasonStore();
  SeasonStore(const SeasonStore&) = delete;
  SeasonStore& operator=(const SeasonStore&) = delete;

  // The season document's name in the store's directory.
  static constexpr std::string_view FileName = "seizoen.xml";

  // The stored season, else its backup, else a new season from `seed` (the
  // millisecond tick count of the game's clock) saved at once. A main file
  // that exists but cannot be read may hold a good season: the store then
  // never writes over it, and Message says why. A file that was read and
  // refused is kept as "seizoen.xml.damaged" by the save that replaces it.
  Season Load(std::int32_t seed);
  // As above, seeded with the system's own millisecond tick count.
  Season Load();
  // The season document's text in `directory` as it lies on disk, unchecked;
  // nothing when it is missing, unreadable or longer than any season.
  static std::optional<std::string> StoredText(const std::filesystem::path& directory);
  // One document read and checked; nothing when it is missing, unreadable,
  // malformed, too long or refused by the checks.
  std::optional<Season> Read(const std::filesystem::path& source);
  // Writes the season through a flushed temporary file that then replaces the
  // document in one rename, the old document becoming the backup. Sets Message.
  // A season whose document Read would refuse as too long is not written.
  void Save(const Season& game);
  // The same save with the document made here and written on the store's
  // writer thread: it returns before the disk is reached. Message tells of
  // the write once TakeOutcome has seen it end; a problem found before
  // writing (no lock, a document too long) it tells at once.
  void SaveInBackground(const Season& game);
  // Takes the outcome of the background saves that ended into Message;
  // with `wait`, first waits until every one handed over is complete (its
  // folder flushed) or failed. True when one had ended.
  bool TakeOutcome(bool wait);
  // Releases the lock, once every save handed over is complete; the lock
  // file itself stays.
  void Dispose();

  const std::string& Message() const { return message_; }

  // The user's local application-data folder, then "Lomberhal", then "Tourbrix Zorvan".
  static std::filesystem::path WindowsDirectory();

 private:
  std::optional<std::string> Document(const Season& game);
  void Outcome(int error);  // a write's outcome into Message

  std::filesystem::path path_;
  store::StoredFile file_;  // its companions; knows whether the main file was refused (recovered)
  int lease_ = -1;
  bool homeless_ = false;        // no folder was given: nothing is read or written
  bool unreadableMain_ = false;  // set by Load; no save may replace that file
  std::string message_;
  store::BackgroundSave writer_{file_};  // last: ends before the file it writes
};

}  // namespace lomberhal
