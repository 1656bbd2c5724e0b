// The season file store: lock, load with its fall-backs, and the crash-safe save.
#include "store/season_store.h"

#include <cerrno>
#include <chrono>
#include <new>

#include "store/durable_file.h"
#include "store/lock_file.h"
#include "store/season_document.h"
#include "store/user_folder.h"

namespace lomberhal {
namespace {

constexpr const char* kLocked = store::kHeldElsewhere;
constexpr const char* kNoDirectoryAccess = "Deze map geeft geen schrijftoegang voor je seizoen.";
constexpr const char* kDiskProblem = "Opslaan mislukt. Controleer de opslagruimte.";
constexpr const char* kNoWriteRights = "Opslaan mislukt. Controleer de schrijfrechten.";
constexpr const char* kBlockedName = "Opslaan mislukt. Een map of bestand met dezelfde naam zit in de weg.";

// The system's millisecond tick count as a signed 32-bit value, wrapping.
std::int32_t TickSeed() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

// A document of MaxDocumentCharacters characters takes at most four bytes
// each, after a byte-order mark; the reader counts the characters exactly.
constexpr std::size_t kMaxDocumentBytes = 4 * store::MaxDocumentCharacters + 3;

// The real cause first: a folder in the way of a name the save needs, then
// missing rights, then the disk itself.
const char* SaveFailure(const store::StoredFile& file, int error) {
  if (file.Blocked()) return kBlockedName;
  return store::IsAccessError(error) ? kNoWriteRights : kDiskProblem;
}

// Whether a file (not a folder) stands where `directory` or one of its
// parents should be, so that the folder cannot be made.
bool FileInTheWay(const std::filesystem::path& directory) {
  for (std::filesystem::path p = directory; !p.empty(); p = p.parent_path()) {
    std::error_code ec;
    const auto status = std::filesystem::status(p, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) return true;
    if (p == p.parent_path()) break;
  }
  return false;
}

// One stored document: its season when it was read and passed the checks.
// `readError` is set only when the file exists but could not be read, so
// that it may still hold a good season; `refused` when it is a file that
// was read and held no good season.
struct StoredSeason {
  std::optional<Season> season;
  int readError = 0;
  bool refused = false;
};

StoredSeason ReadStored(const std::filesystem::path& source) {
  StoredSeason result;
  using Status = store::FileRead::Status;
  try {
    store::FileRead file = store::ReadRegularFile(source, kMaxDocumentBytes);
    if (file.status == Status::Failed) result.readError = file.error;
    result.refused = file.status == Status::Read || file.status == Status::TooLarge;
    if (file.status == Status::Read) result.season = store::SeasonFromXml(std::move(file.bytes));
  } catch (const std::bad_alloc&) {
    result.season.reset();
  }
  if (result.season) result.refused = false;
  return result;
}

}  // namespace

SeasonStore::SeasonStore(std::filesystem::path directory) : path_(directory / FileName), file_(path_) {
  if (directory.empty()) {
    // No folder of the game's own: the working directory is no substitute,
    // since the season would be missing at the next start from elsewhere.
    homeless_ = true;
    message_ = kNoDirectoryAccess;
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    message_ = FileInTheWay(directory) ? kBlockedName : store::IsAccessError(ec) ? kNoDirectoryAccess : kLocked;
    return;
  }
  int lease = -1;
  if (const int error = store::HoldLockFile(file_.Lock(), lease); error != 0) {
    // A folder at the lock's name looks like missing rights on some systems.
    message_ = store::FolderAt(file_.Lock())  ? kBlockedName
               : store::IsAccessError(error) ? kNoDirectoryAccess
                                             : kLocked;
    return;
  }
  lease_ = lease;
  file_.RemoveLeftovers();
}

SeasonStore::~SeasonStore() { Dispose(); }

void SeasonStore::Dispose() {
  // The lock keeps a second copy from writing until this copy's last save is complete.
  TakeOutcome(true);
  if (lease_ >= 0) store::ReleaseLockFile(lease_);
  lease_ = -1;
}

Season SeasonStore::Load() { return Load(TickSeed()); }

Season SeasonStore::Load(std::int32_t seed) {
  std::error_code ec;
  if (!homeless_ && std::filesystem::exists(path_, ec)) {
    StoredSeason main = ReadStored(path_);
    if (main.season) return std::move(*main.season);
    if (main.readError != 0) {
      // Not read is not damaged: the file may hold a good season that the
      // player can still rescue, so nothing of this run replaces it.
      unreadableMain_ = true;
      if (lease_ >= 0) message_ = SaveFailure(file_, main.readError);
    } else {
      // The next save must not turn this damaged file into the backup over
      // the good one; it keeps it aside instead.
      file_.MainRefused(main.refused);
    }
  }
  if (!homeless_) {
    StoredSeason backup = ReadStored(file_.Backup());
    if (backup.season) return std::move(*backup.season);
    if (backup.refused) file_.BackupRefused();
  }
  Season fresh = Season::New(seed);
  Save(fresh);
  return fresh;
}

std::optional<std::string> SeasonStore::StoredText(const std::filesystem::path& directory) {
  if (directory.empty()) return std::nullopt;
  store::FileRead file = store::ReadRegularFile(directory / FileName, kMaxDocumentBytes);
  if (file.status != store::FileRead::Status::Read) return std::nullopt;
  return std::move(file.bytes);
}

std::optional<Season> SeasonStore::Read(const std::filesystem::path& source) {
  return ReadStored(source).season;
}

// The season's document when it may be written: nothing, with the problem
// in Message, when it may not.
std::optional<std::string> SeasonStore::Document(const Season& game) {
  // Without the lock, or beside a main file that could not be read, the
  // earlier problem stays in Message.
  if (lease_ < 0 || unreadableMain_) return std::nullopt;
  try {
    std::string document = store::SeasonToXml(game);
    // The season has outgrown its file: written, it would be refused on the
    // next start, and the older backup played in its place.
    if (store::CountCharacters(document, true) > store::MaxDocumentCharacters) {
      message_ = kDiskProblem;
      return std::nullopt;
    }
    return document;
  } catch (const std::bad_alloc&) {
    message_ = SaveFailure(file_, ENOMEM);
    return std::nullopt;
  }
}

void SeasonStore::Outcome(int error) {
  if (error != 0)
    message_ = SaveFailure(file_, error);
  else
    message_.clear();
}

void SeasonStore::Save(const Season& game) {
  // One writer at a time: whatever went to the writer thread is complete first.
  TakeOutcome(true);
  const std::optional<std::string> document = Document(game);
  if (!document) return;
  int error = 0;
  try {
    error = file_.Save(*document);
  } catch (const std::bad_alloc&) {
    error = ENOMEM;
  }
  Outcome(error);
}

void SeasonStore::SaveInBackground(const Season& game) {
  if (std::optional<std::string> document = Document(game)) writer_.Save(std::move(*document));
}

bool SeasonStore::TakeOutcome(bool wait) {
  const std::optional<int> error = writer_.Outcome(wait);
  if (error) Outcome(*error);
  return error.has_value();
}

std::filesystem::path SeasonStore::WindowsDirectory() {
  // Other desktops use the same place in the user's data folder. Without
  // one there is no folder at all, never a relative one.
  const std::filesystem::path users = store::UserDataFolder();
  if (users.empty()) return {};
  return users / "Lomberhal" / "Tourbrix Zorvan";
}

}  // namespace lomberhal
