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

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

// The system's millisecond tick count as a signed 32-bit value, wrapping.
std::int32_t TickSeed() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

// The document's bytes, read in pieces so that an oversized file is given up
// as soon as it passes the limit instead of being read whole.
std::optional<std::string> ReadDocument(const std::filesystem::path& source) {
  std::string bytes;
  std::size_t characters = 0;
  bool tooLong = false;
  const int error = store::ReadRegularFile(source, [&](std::string_view piece) {
    characters += store::CountCharacters(piece, bytes.empty());
    bytes.append(piece);
    tooLong = characters > store::MaxDocumentCharacters;
    return !tooLong;
  });
  if (error != 0 || tooLong) return std::nullopt;
  return bytes;
}

}  // namespace

SeasonStore::SeasonStore(std::filesystem::path directory) : path_(directory / "seizoen.xml") {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    message_ = store::IsAccessError(ec) ? kNoDirectoryAccess : kLocked;
    return;
  }
  int lease = -1;
  if (const int error = store::HoldLockFile(WithSuffix(path_, ".lock"), lease); error != 0) {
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

Season SeasonStore::Load() {
  std::error_code ec;
  if (std::filesystem::exists(path_, ec)) {
    if (auto season = Read(path_)) return std::move(*season);
    // Kept from now on: the next save must not turn this damaged file into
    // the backup over the good one.
    recovered_ = true;
  }
  if (auto season = Read(WithSuffix(path_, ".bak"))) return std::move(*season);
  Season fresh = Season::New(TickSeed());
  Save(fresh);
  return fresh;
}

std::optional<Season> SeasonStore::Read(const std::filesystem::path& source) {
  try {
    auto bytes = ReadDocument(source);
    if (!bytes) return std::nullopt;
    return store::SeasonFromXml(std::move(*bytes));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

void SeasonStore::Save(const Season& game) {
  if (lease_ < 0) return;
  const std::filesystem::path temp = WithSuffix(path_, ".tmp");
  int error = 0;
  try {
    error = store::WriteDurably(temp, store::SeasonToXml(game));
  } catch (const std::bad_alloc&) {
    error = ENOMEM;
  }
  if (error == 0) {
    std::error_code ec;
    const bool mainExists = std::filesystem::exists(path_, ec);
    const std::filesystem::path backup =
        mainExists && !recovered_ ? WithSuffix(path_, ".bak") : std::filesystem::path{};
    error = store::ReplaceFile(temp, path_, backup);
    if (error != 0) {
      std::filesystem::remove(temp, ec);
    } else {
      recovered_ = false;
      error = store::SyncDirectory(path_.has_parent_path() ? path_.parent_path() : ".");
    }
  }
  if (error != 0) {
    message_ = store::IsAccessError(error) ? kNoWriteRights : kDiskProblem;
    return;
  }
  message_.clear();
}

std::filesystem::path SeasonStore::WindowsDirectory() {
  // Other desktops use the same place in the user's data folder.
  return store::UserDataFolder() / "Lomberhal" / "Tourbrix Zorvan";
}

}  // namespace lomberhal
