// The two homes of a season and the platform's choice between them.
#include "store/season_keeper.h"

#include "store/garage_slot.h"
#include "store/season_store.h"

namespace lomberhal {

// Picks where a front-end keeps its season and passes loads and saves on to that place.
// KeepsSeasonFile makes the choice, and both OpenSeasonKeeper and StoredSeasonText ask it, so they
// agree on the place. FileKeeper forwards to a SeasonStore, while SlotKeeper works on the
// preferences and turns each result into its message.
SavePlatform SavePlatform::Current(std::filesystem::path dataDir) {
  SavePlatform p;
#ifdef _WIN32
  p.windows = true;
  p.desktopFolder = SeasonStore::WindowsDirectory();
#endif
  p.dataDir = std::move(dataDir);
  return p;
}

std::filesystem::path SeasonFolder(const SavePlatform& platform) {
  return platform.windows ? platform.desktopFolder : platform.dataDir;
}

// Leaves the slot to one case, the garage off Windows. On Windows both front-ends share a folder,
// as SeasonFolder does not look at the front-end.
bool KeepsSeasonFile(FrontEnd frontEnd, const SavePlatform& platform) {
  return frontEnd == FrontEnd::Desk || platform.windows;
}

std::unique_ptr<SeasonKeeper> OpenSeasonKeeper(FrontEnd frontEnd, const SavePlatform& platform,
                                               PreferenceStore& preferences) {
  if (KeepsSeasonFile(frontEnd, platform)) return std::make_unique<FileKeeper>(SeasonFolder(platform));
  return std::make_unique<SlotKeeper>(preferences);
}

std::optional<std::string> StoredSeasonText(FrontEnd frontEnd, const SavePlatform& platform,
                                            const PreferenceStore& preferences) {
  if (KeepsSeasonFile(frontEnd, platform)) return SeasonStore::StoredText(SeasonFolder(platform));
  // Reads the current slot alone, without the fallback to the previous one that Load has.
  return preferences.GetString(Slot);
}

// ---- The file store -----------------------------------------------------------

FileKeeper::FileKeeper(const std::filesystem::path& folder) : store_(std::make_unique<SeasonStore>(folder)) {}
// Defined here because unique_ptr needs the complete SeasonStore to delete it, and the header only
// declares that class.
FileKeeper::~FileKeeper() = default;

Season FileKeeper::Load(std::int32_t seed) { return store_->Load(seed); }
void FileKeeper::Save(const Season& game) { store_->Save(game); }
void FileKeeper::SaveInBackground(const Season& game) { store_->SaveInBackground(game); }
bool FileKeeper::TakeOutcome(bool wait) { return store_->TakeOutcome(wait); }
const std::string& FileKeeper::Message() const { return store_->Message(); }
void FileKeeper::Close() { store_->Dispose(); }

// ---- The save slot ------------------------------------------------------------

Season SlotKeeper::Load(std::int32_t seed) {
  // A problem here bars writing, not reading: the slots are still tried below.
  message_ = preferences_.HoldForWriting();
  // A damaged slot is passed over silently: the player gets the last good
  // copy, or a new season when there is none.
  if (auto current = ReadSlot(preferences_, Slot)) return std::move(*current);
  if (auto previous = ReadSlot(preferences_, PreviousSlot)) return std::move(*previous);
  return Season::New(seed);
}

void SlotKeeper::Save(const Season& game) {
  if (const std::string_view problem = preferences_.HoldForWriting(); !problem.empty()) {
    message_ = problem;
    return;
  }
  if (WriteSlot(preferences_, game))
    message_.clear();
  else
    message_ = SlotSaveProblem;
}

void SlotKeeper::SaveInBackground(const Season& game) {
  if (const std::string_view problem = preferences_.HoldForWriting(); !problem.empty()) {
    message_ = problem;
    return;
  }
  if (!WriteSlotInBackground(preferences_, game)) {
    message_ = SlotSaveProblem;
    return;
  }
  // A store that flushed at once has its outcome already.
  TakeOutcome(false);
}

bool SlotKeeper::TakeOutcome(bool wait) {
  const std::optional<bool> flushed = preferences_.FlushOutcome(wait);
  // No save has ended, so the message stays as it was.
  if (!flushed) return false;
  if (*flushed)
    message_.clear();
  else
    message_ = SlotSaveProblem;
  // Also true after a failed flush: it says that a save ended, not that it succeeded.
  return true;
}

}  // namespace lomberhal
