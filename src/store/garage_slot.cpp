// The garage save slot and the file-backed preference store.
#include "store/garage_slot.h"

#include <nlohmann/json.hpp>

#include "store/durable_file.h"
#include "store/lock_file.h"
#include "store/season_json.h"

namespace lomberhal {

// ---- FilePreferences -------------------------------------------------------------

namespace {

using Entries = std::map<std::string, std::variant<std::string, std::int32_t>, std::less<>>;

// The entries of one preferences file, or nothing when it is missing,
// unreadable, not a regular file, too long or not a JSON object.
std::optional<Entries> ReadEntries(const store::FileRead& file) {
  if (file.status != store::FileRead::Status::Read) return std::nullopt;
  // With exceptions off, malformed text parses to a discarded value, which is not an object, so
  // the test below refuses it together with a top-level array or number.
  const auto json = nlohmann::json::parse(file.bytes, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  Entries entries;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      entries[key] = value.get<std::string>();
    } else if (value.is_number_integer()) {
      const auto n = value.get<std::int64_t>();
      // Entries of other kinds are skipped without failing the file: 2147483648, one past the
      // largest 32-bit value, is dropped and the remaining keys still load. The next Flush then
      // writes the file without it.
      if (n >= INT32_MIN && n <= INT32_MAX) entries[key] = static_cast<std::int32_t>(n);
    }
  }
  return entries;
}

// A file that was read and held no preferences: kept aside before it is written over.
bool Refused(const store::FileRead& file) {
  return file.status == store::FileRead::Status::Read || file.status == store::FileRead::Status::TooLarge;
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)), stored_(file_) {
  if (file_.empty()) return;
  using Status = store::FileRead::Status;
  try {
    const store::FileRead main = store::ReadRegularFile(file_, MaxFileBytes);
    if (auto entries = ReadEntries(main)) {
      entries_ = std::move(*entries);
      return;
    }
    unreadable_ = main.status == Status::Failed;
    if (main.status != Status::Missing) stored_.MainRefused(Refused(main));
    const store::FileRead backup = store::ReadRegularFile(stored_.Backup(), MaxFileBytes);
    if (auto entries = ReadEntries(backup))
      entries_ = std::move(*entries);
    else if (Refused(backup))
      stored_.BackupRefused();
  } catch (const std::exception&) {
    entries_.clear();
  }
}

FilePreferences::~FilePreferences() {
  // The lock keeps a second copy from writing until this copy's last flush is complete.
  writer_.Outcome(true);
  if (lease_ >= 0) store::ReleaseLockFile(lease_);
}

std::string_view FilePreferences::HoldForWriting() {
  if (asked_) return problem_;
  asked_ = true;
  problem_ = SlotSaveProblem;
  if (file_.empty()) return problem_;
  std::error_code ec;
  std::filesystem::create_directories(stored_.Folder(), ec);
  if (ec) return problem_;
  int lease = -1;
  if (const int error = store::HoldLockFile(stored_.Lock(), lease); error != 0) {
    if (!store::IsAccessError(error) && !store::FolderAt(stored_.Lock())) problem_ = store::kHeldElsewhere;
    return problem_;
  }
  lease_ = lease;
  problem_.clear();
  stored_.RemoveLeftovers();
  return problem_;
}

std::optional<std::string> FilePreferences::GetString(std::string_view key) const {
  const auto it = entries_.find(key);
  // A key holding the other type answers as if absent, with no conversion, although HasKey still
  // reports it.
  if (it == entries_.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
  return std::get<std::string>(it->second);
}

void FilePreferences::SetString(std::string_view key, std::string value) {
  entries_.insert_or_assign(std::string(key), std::move(value));
}

std::optional<std::int32_t> FilePreferences::GetInt(std::string_view key) const {
  const auto it = entries_.find(key);
  if (it == entries_.end() || !std::holds_alternative<std::int32_t>(it->second)) return std::nullopt;
  return std::get<std::int32_t>(it->second);
}

void FilePreferences::SetInt(std::string_view key, std::int32_t value) {
  entries_.insert_or_assign(std::string(key), value);
}

bool FilePreferences::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void FilePreferences::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  if (it != entries_.end()) entries_.erase(it);
}

std::optional<std::string> FilePreferences::Text() {
  if (unreadable_ || !HoldForWriting().empty()) return std::nullopt;
  try {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : entries_)
      std::visit([&](const auto& v) { json[entry.first] = v; }, entry.second);
    std::string text = json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > MaxFileBytes) return std::nullopt;  // the next start would refuse it
    return text;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool FilePreferences::Flush() {
  // One writer at a time: a flush on its way is complete first. Its outcome
  // is this flush's: the file is written whole again here.
  writer_.Outcome(true);
  const std::optional<std::string> text = Text();
  if (!text) return false;
  try {
    return stored_.Save(*text) == 0;
  } catch (const std::exception&) {
    return false;
  }
}

bool FilePreferences::FlushInBackground() {
  std::optional<std::string> text = Text();
  if (!text) return false;
  writer_.Save(std::move(*text));
  return true;
}

std::optional<bool> FilePreferences::FlushOutcome(bool wait) {
  const std::optional<int> error = writer_.Outcome(wait);
  if (!error) return std::nullopt;
  return *error == 0;
}

// ---- The slot ---------------------------------------------------------------------

std::optional<Season> ReadSlot(const PreferenceStore& preferences, std::string_view key) {
  try {
    const auto text = preferences.GetString(key);
    if (!text || text->empty()) return std::nullopt;
    return store::SeasonFromJson(*text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

namespace {

// The slot's change in memory: a valid current slot becomes the previous
// one, the season's text the current one.
void StageSlot(PreferenceStore& preferences, const Season& season) {
  // Only a slot that still reads as a season may replace the previous one:
  // a damaged current slot is overwritten, never copied over a good copy.
  const auto current = preferences.GetString(Slot);
  if (current && !current->empty() && ReadSlot(preferences, Slot)) preferences.SetString(PreviousSlot, *current);
  preferences.SetString(Slot, store::SeasonToJson(season));
}

}  // namespace

bool WriteSlot(PreferenceStore& preferences, const Season& season) {
  try {
    StageSlot(preferences, season);
    return preferences.Flush();
  } catch (const std::exception&) {
    return false;
  }
}

bool WriteSlotInBackground(PreferenceStore& preferences, const Season& season) {
  try {
    StageSlot(preferences, season);
    return preferences.FlushInBackground();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace lomberhal
