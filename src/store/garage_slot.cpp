// The garage save slot and the file-backed preference store.
#include "store/garage_slot.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "store/durable_file.h"
#include "store/season_json.h"

namespace lomberhal {

// ---- FilePreferences -------------------------------------------------------------

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) {
  try {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return;  // damaged: start empty, the next flush rewrites it
    for (const auto& [key, value] : json.items()) {
      if (value.is_string()) {
        entries_[key] = value.get<std::string>();
      } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= INT32_MIN && n <= INT32_MAX) entries_[key] = static_cast<std::int32_t>(n);
      }
    }
  } catch (const std::exception&) {
    entries_.clear();
  }
}

std::optional<std::string> FilePreferences::GetString(std::string_view key) const {
  const auto it = entries_.find(key);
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
  try {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : entries_)
      std::visit([&](const auto& v) { json[entry.first] = v; }, entry.second);
    const std::string text = json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);

    const std::filesystem::path dir = file_.has_parent_path() ? file_.parent_path() : ".";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return false;
    std::filesystem::path temp = file_;
    temp += ".tmp";
    if (store::WriteDurably(temp, text) != 0) return false;
    if (store::ReplaceFile(temp, file_, {}) != 0) {
      std::filesystem::remove(temp, ec);
      return false;
    }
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
    preferences.SetString(Slot, store::SeasonToJson(season));
    return preferences.Flush();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace lomberhal
