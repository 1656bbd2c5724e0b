// Where a front-end keeps its season: the season file store (the desk on
// every platform, the garage on Windows) or the garage save slot in the
// preference store (the garage everywhere else). The choice is made here
// once, so that the desk and the garage cannot drift apart, and a test can
// play either platform.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/season.h"
#include "store/garage_slot.h"  // SlotSaveProblem

namespace lomberhal {

class PreferenceStore;
class SeasonStore;

// One season's home. Load gives the stored season or a new one; Save writes
// it and leaves the problem text (empty after a good save) in Message.
class SeasonKeeper {
 public:
  virtual ~SeasonKeeper() = default;
  // `seed` (the system's millisecond tick count) seeds a new season.
  virtual Season Load(std::int32_t seed) = 0;
  virtual void Save(const Season& game) = 0;
  // As Save, the durable write left to the home's writer thread, so that
  // the caller does not wait for the disk. Message tells of the write once
  // TakeOutcome has seen it end (a problem found before writing, at once).
  virtual void SaveInBackground(const Season& game) = 0;
  // Takes the outcome of the background saves that ended into Message;
  // with `wait`, first waits until every save handed over is complete (its
  // folder flushed) or failed. True when one had ended.
  virtual bool TakeOutcome(bool wait) = 0;
  virtual const std::string& Message() const = 0;
  // Lets go of whatever the home holds open (the file store's lock).
  virtual void Close() = 0;
};

enum class FrontEnd { Desk, Garage };

// What the choice depends on: the platform, its desktop save folder and the
// application's persistent data folder.
struct SavePlatform {
  bool windows = false;
  std::filesystem::path desktopFolder;  // SeasonStore::WindowsDirectory() on Windows
  std::filesystem::path dataDir;
  // The platform this program was built for.
  static SavePlatform Current(std::filesystem::path dataDir);
};

// The file store's folder for a front-end that keeps a file: the desktop
// folder on Windows, the data folder elsewhere.
std::filesystem::path SeasonFolder(const SavePlatform& platform);
// True when the front-end keeps its season in the file store.
bool KeepsSeasonFile(FrontEnd frontEnd, const SavePlatform& platform);

// The text the front-end's season is kept as on this platform: the season
// document, or the save slot's JSON in `preferences`; nothing when none is
// stored yet.
std::optional<std::string> StoredSeasonText(FrontEnd frontEnd, const SavePlatform& platform,
                                            const PreferenceStore& preferences);

// The front-end's home on this platform. The garage's slot lives in
// `preferences`, which must outlive the keeper; the file store takes its
// lock at once (its problem shows in Message before any save).
std::unique_ptr<SeasonKeeper> OpenSeasonKeeper(FrontEnd frontEnd, const SavePlatform& platform,
                                               PreferenceStore& preferences);

// The two homes, for callers that know which one they want.
class FileKeeper final : public SeasonKeeper {
 public:
  explicit FileKeeper(const std::filesystem::path& folder);
  ~FileKeeper() override;
  // The stored season, else its backup, else Season::New(seed) saved at once.
  Season Load(std::int32_t seed) override;
  void Save(const Season& game) override;
  void SaveInBackground(const Season& game) override;
  bool TakeOutcome(bool wait) override;
  const std::string& Message() const override;
  // Waits for the saves handed over, then lets go of the lock.
  void Close() override;

 private:
  std::unique_ptr<SeasonStore> store_;
};

class SlotKeeper final : public SeasonKeeper {
 public:
  explicit SlotKeeper(PreferenceStore& preferences) : preferences_(preferences) {}
  // The current slot, else the previous one, else Season::New(seed); writes
  // nothing, but takes the preferences for this copy of the game: when it
  // cannot write them, Message says why from the start.
  Season Load(std::int32_t seed) override;
  // WriteSlot; "Je apparaat kon de voortgang niet opslaan." when any step
  // failed. A copy that cannot write the preferences does not try.
  void Save(const Season& game) override;
  // WriteSlotInBackground: the slot changed here, the preferences flushed
  // on their writer thread.
  void SaveInBackground(const Season& game) override;
  bool TakeOutcome(bool wait) override;
  const std::string& Message() const override { return message_; }
  void Close() override {}

 private:
  PreferenceStore& preferences_;
  std::string message_;
};


}  // namespace lomberhal
