// The garage save slot and the file-backed preference store.
#include "store/garage_slot.h"

#include <nlohmann/json.hpp>

#include "store/durable_file.h"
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

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) {
  try {
    const store::FileRead main = store::ReadRegularFile(file_, MaxFileBytes);
    if (auto entries = ReadEntries(main)) {
      entries_ = std::move(*entries);
      return;
    }
    // Nothing resets this flag, so after a failed read Flush refuses for the life of the object,
    // even when the backup supplied the entries.
    unreadable_ = main.status == store::FileRead::Status::Failed;
    // A missing file sets neither flag. Any other file that gave no entries sets this one, so
    // Flush leaves the ".bak" that may be the last good copy alone.
    recovered_ = main.status != store::FileRead::Status::Missing;
    if (auto entries = ReadEntries(store::ReadRegularFile(store::WithSuffix(file_, ".bak"), MaxFileBytes)))
      entries_ = std::move(*entries);
  } catch (const std::exception&) {
    entries_.clear();
  }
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

bool FilePreferences::Flush() {
  if (unreadable_) return false;
  try {
    // Starting from an explicit object makes an empty store come out as {}; a default value would
    // be written as null, which ReadEntries refuses.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : entries_)
      std::visit([&](const auto& v) { json[entry.first] = v; }, entry.second);
    // Invalid UTF-8 in a text is written as the replacement character; the default handler would
    // throw and fail the whole save.
    const std::string text = json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > MaxFileBytes) return false;  // the next start would refuse it

    // A bare file name has an empty parent path, so the current directory stands in for it, both
    // here and in the final sync.
    const std::filesystem::path dir = file_.has_parent_path() ? file_.parent_path() : ".";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return false;
    const std::filesystem::path temp = store::WithSuffix(file_, ".tmp");
    // The order matters: the complete text must be on disk under the temporary name before the
    // swap, so an interrupted write cannot leave a half-written main file.
    if (store::WriteDurably(temp, text) != 0) return false;
    const std::filesystem::path backup =
        recovered_ ? std::filesystem::path{} : store::WithSuffix(file_, ".bak");
    if (store::ReplaceFile(temp, file_, backup) != 0) {
      std::filesystem::remove(temp, ec);
      return false;
    }
    // The main file now holds text written here, so the next Flush may keep it as the backup.
    recovered_ = false;
    // A failed sync reports false although the new file is already in place.
    return store::SyncDirectory(dir) == 0;
  } catch (const std::exception&) {
    return false;
  }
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

bool WriteSlot(PreferenceStore& preferences, const Season& season) {
  try {
    // Only a slot that still reads as a season may replace the previous one:
    // a damaged current slot is overwritten, never copied over a good copy.
    const auto current = preferences.GetString(Slot);
    if (current && !current->empty() && ReadSlot(preferences, Slot))
      preferences.SetString(PreviousSlot, *current);
    // A failure from here on does not undo the copy to PreviousSlot in memory.
    preferences.SetString(Slot, store::SeasonToJson(season));
    return preferences.Flush();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace lomberhal
