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

constexpr const char* kLocked = "Opslaan niet beschikbaar. Controleer of het spel al openstaat.";
constexpr const char* kNoDirectoryAccess = "Deze map geeft geen schrijftoegang voor je seizoen.";
constexpr const char* kDiskProblem = "Opslaan mislukt. Controleer de opslagruimte.";
constexpr const char* kNoWriteRights = "Opslaan mislukt. Controleer de schrijfrechten.";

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

const char* SaveFailure(int error) { return store::IsAccessError(error) ? kNoWriteRights : kDiskProblem; }

// One stored document: its season when it was read and passed the checks.
// `readError` is set only when the file exists but could not be read, so
// that it may still hold a good season.
struct StoredSeason {
  std::optional<Season> season;
  int readError = 0;
};

StoredSeason ReadStored(const std::filesystem::path& source) {
  StoredSeason result;
  try {
    store::FileRead file = store::ReadRegularFile(source, kMaxDocumentBytes);
    if (file.status == store::FileRead::Status::Failed) result.readError = file.error;
    if (file.status == store::FileRead::Status::Read)
      result.season = store::SeasonFromXml(std::move(file.bytes));
  } catch (const std::bad_alloc&) {
    result.season.reset();
  }
  return result;
}

}  // namespace

SeasonStore::SeasonStore(std::filesystem::path directory) : path_(directory / FileName) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    message_ = store::IsAccessError(ec) ? kNoDirectoryAccess : kLocked;
    return;
  }
  int lease = -1;
  if (const int error = store::HoldLockFile(store::WithSuffix(path_, ".lock"), lease); error != 0) {
    message_ = store::IsAccessError(error) ? kNoDirectoryAccess : kLocked;
    return;
  }
  lease_ = lease;
}

SeasonStore::~SeasonStore() { Dispose(); }

void SeasonStore::Dispose() {
  if (lease_ >= 0) store::ReleaseLockFile(lease_);
  lease_ = -1;
}

Season SeasonStore::Load() { return Load(TickSeed()); }

Season SeasonStore::Load(std::int32_t seed) {
  std::error_code ec;
  if (std::filesystem::exists(path_, ec)) {
    StoredSeason main = ReadStored(path_);
    if (main.season) return std::move(*main.season);
    if (main.readError != 0) {
      // Not read is not damaged: the file may hold a good season that the
      // player can still rescue, so nothing of this run replaces it.
      unreadableMain_ = true;
      if (lease_ >= 0) message_ = SaveFailure(main.readError);
    } else {
      // Kept from now on: the next save must not turn this damaged file into
      // the backup over the good one.
      recovered_ = true;
    }
  }
  if (auto season = Read(store::WithSuffix(path_, ".bak"))) return std::move(*season);
  Season fresh = Season::New(seed);
  Save(fresh);
  return fresh;
}

std::optional<std::string> SeasonStore::StoredText(const std::filesystem::path& directory) {
  store::FileRead file = store::ReadRegularFile(directory / FileName, kMaxDocumentBytes);
  if (file.status != store::FileRead::Status::Read) return std::nullopt;
  return std::move(file.bytes);
}

std::optional<Season> SeasonStore::Read(const std::filesystem::path& source) {
  return ReadStored(source).season;
}

void SeasonStore::Save(const Season& game) {
  // Without the lock, or beside a main file that could not be read, the
  // earlier problem stays in Message.
  if (lease_ < 0 || unreadableMain_) return;
  const std::filesystem::path temp = store::WithSuffix(path_, ".tmp");
  int error = 0;
  try {
    const std::string document = store::SeasonToXml(game);
    // The season has outgrown its file: written, it would be refused on the
    // next start, and the older backup played in its place.
    if (store::CountCharacters(document, true) > store::MaxDocumentCharacters) {
      message_ = kDiskProblem;
      return;
    }
    error = store::WriteDurably(temp, document);
  } catch (const std::bad_alloc&) {
    error = ENOMEM;
  }
  if (error == 0) {
    const std::filesystem::path backup =
        recovered_ ? std::filesystem::path{} : store::WithSuffix(path_, ".bak");
    error = store::ReplaceFile(temp, path_, backup);
    if (error != 0) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);
    } else {
      recovered_ = false;
      error = store::SyncDirectory(path_.has_parent_path() ? path_.parent_path() : ".");
    }
  }
  if (error != 0) {
    message_ = SaveFailure(error);
    return;
  }
  message_.clear();
}

std::filesystem::path SeasonStore::WindowsDirectory() {
  // Other desktops use the same place in the user's data folder.
  return store::UserDataFolder() / "Lomberhal" / "Tourbrix Zorvan";
}

}  // namespace lomberhal
