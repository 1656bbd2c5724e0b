// The season file store: lock, load with its fall-backs, and the crash-safe save.
#include "store/season_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <new>

#include "store/durable_file.h"
#include "store/season_document.h"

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

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The document's bytes, read in pieces so that an oversized file is given up
// as soon as it passes the limit instead of being read whole.
std::optional<std::string> ReadDocument(const std::filesystem::path& source) {
  // Non-blocking so that a named pipe in the file's place cannot hang the game.
  Descriptor file(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;

  std::string bytes;
  std::size_t characters = 0;
  constexpr std::size_t kPiece = 64 * 1024;
  for (;;) {
    const std::size_t old = bytes.size();
    bytes.resize(old + kPiece);
    const ssize_t n = ::read(file.get(), bytes.data() + old, kPiece);
    if (n < 0) {
      if (errno == EINTR) {
        bytes.resize(old);
        continue;
      }
      return std::nullopt;
    }
    bytes.resize(old + static_cast<std::size_t>(n));
    if (n == 0) break;
    characters += store::CountCharacters(std::string_view(bytes).substr(old), old == 0);
    if (characters > store::MaxDocumentCharacters) return std::nullopt;
  }
  return bytes;
}

}  // namespace

SeasonStore::SeasonStore(std::filesystem::path directory) : path_(directory / "seizoen.xml") {
  auto fail = [this](int error) { message_ = store::IsAccessError(error) ? kNoDirectoryAccess : kLocked; };
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    fail(ec.value());
    return;
  }
  const int fd = ::open(WithSuffix(path_, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    fail(errno);
    return;
  }
  // flock conflicts between any two opens of the file, in this process or
  // another, and the kernel drops it when the holder dies.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    message_ = kLocked;
    return;
  }
  lease_ = fd;
}

SeasonStore::~SeasonStore() { Dispose(); }

void SeasonStore::Dispose() {
  if (lease_ >= 0) ::close(lease_);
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
      ::unlink(temp.c_str());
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
  std::filesystem::path base;
#ifdef _WIN32
  if (const char* local = std::getenv("LOCALAPPDATA")) base = local;
#else
  // The same place on other desktops: the user's data folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::filesystem::path(home) / ".local" / "share";
#endif
  return base / "Lomberhal" / "Tourbrix Zorvan";
}

}  // namespace lomberhal
