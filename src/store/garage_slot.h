// The garage save slot: the season as JSON text under two keys of the
// key-value preference store, the current one and a copy of the previous good
// one; and the file-backed preference store of the desktop builds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "model/season.h"
#include "store/background_save.h"
#include "store/stored_file.h"

namespace lomberhal {

inline constexpr std::string_view Slot = "Lomberhal.Garage.v1";
inline constexpr std::string_view PreviousSlot = "Lomberhal.Garage.v1.previous";

// The garage's one text for a save that did not happen.
inline constexpr std::string_view SlotSaveProblem = "Je apparaat kon de voortgang niet opslaan.";

// The platform's key-value store for small settings and the save slot.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string value) = 0;
  virtual std::optional<std::int32_t> GetInt(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Writes every change to permanent storage; false when that failed.
  virtual bool Flush() = 0;
  // As Flush, the writing itself left to a thread of the store's own: false
  // when the flush failed before it was on its way, true when it is. Its
  // outcome comes through FlushOutcome. A store without such a thread
  // flushes at once.
  virtual bool FlushInBackground() {
    flushedAtOnce_ = Flush();
    return *flushedAtOnce_;
  }
  // The outcome of the newest background flush that ended since the last
  // call (true: complete), nothing when none ended; with `wait`, first
  // waits until every flush on its way is complete or failed.
  virtual std::optional<bool> FlushOutcome(bool /*wait*/) { return std::exchange(flushedAtOnce_, std::nullopt); }
  // Takes the store for this running copy of the game, the first time it is
  // asked: why it can never write (another running copy holds it, there is
  // no folder for it), or empty when it can. The answer stays the same for
  // as long as the store lives, so that a second copy, which loaded an older
  // season, never writes over the first one's saves once that one quits.
  virtual std::string_view HoldForWriting() { return {}; }

 private:
  std::optional<bool> flushedAtOnce_;  // a background flush made at once
};

// Preferences kept in one JSON file, with the previous file beside it as
// ".bak". Changes live in memory until Flush, which replaces the file in one
// rename, keeping the old one as the backup. A damaged, refused or missing
// file reads as its backup, else as an empty store; a damaged file is kept
// as ".damaged" when a flush replaces it; a file that exists but cannot be
// read is never written over. A key holds a text or an integer, never both.
// Only one running copy of the game writes the file: the first to flush (or
// to ask HoldForWriting) holds the lock file ".lock" beside it until the
// store is destroyed; a store that only reads takes nothing. An empty path
// is no file at all: nothing is read and nothing is written. A background
// flush writes the file on the store's writer thread (BackgroundSave); a
// flush, and the store's end, wait for it first.
class FilePreferences final : public PreferenceStore {
 public:
  // Far above any real preferences file; a longer one is refused, and Flush
  // writes none.
  static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

  explicit FilePreferences(std::filesystem::path file);
  ~FilePreferences() override;
  FilePreferences(const FilePreferences&) = delete;
  FilePreferences& operator=(const FilePreferences&) = delete;

  std::optional<std::string> GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string value) override;
  std::optional<std::int32_t> GetInt(std::string_view key) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  bool Flush() override;
  bool FlushInBackground() override;
  std::optional<bool> FlushOutcome(bool wait) override;
  // "Opslaan niet beschikbaar. Controleer of het spel al openstaat." while
  // another copy holds the lock; the slot's save problem when there is no
  // file, its folder cannot be made or the lock file cannot be opened.
  std::string_view HoldForWriting() override;

 private:
  std::filesystem::path file_;
  store::StoredFile stored_;
  bool unreadable_ = false;  // the file could not be read: it may hold a good slot
  bool asked_ = false;       // HoldForWriting has given its answer
  int lease_ = -1;           // the lock file, while held
  std::string problem_;
  std::map<std::string, std::variant<std::string, std::int32_t>, std::less<>> entries_;
  store::BackgroundSave writer_{stored_};  // last: ends before the file it writes

  // The file's whole text; nothing when it may not be written.
  std::optional<std::string> Text();
};

// The season under `key` when the slot is valid: present, not empty, a season
// text, and the season passes the stored-season checks. Nothing otherwise.
std::optional<Season> ReadSlot(const PreferenceStore& preferences, std::string_view key);

// Saves the season into the slot: a valid current slot first becomes the
// previous one, then the season's text becomes the current slot and the store
// is flushed. True when every step succeeded.
bool WriteSlot(PreferenceStore& preferences, const Season& season);
// The same with the store flushed in the background: true when every step
// up to the flush on its way succeeded (FlushOutcome tells the rest).
bool WriteSlotInBackground(PreferenceStore& preferences, const Season& season);

}  // namespace lomberhal
