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
#include <variant>

#include "model/season.h"

namespace lomberhal {

inline constexpr std::string_view Slot = "Lomberhal.Garage.v1";
inline constexpr std::string_view PreviousSlot = "Lomberhal.Garage.v1.previous";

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
};

// Preferences kept in one JSON file, with the previous file beside it as
// ".bak". Changes live in memory until Flush, which replaces the file in one
// rename, keeping the old one as the backup. A damaged, refused or missing
// file reads as its backup, else as an empty store; a file that exists but
// cannot be read is never written over. A key holds a text or an integer,
// never both.
class FilePreferences final : public PreferenceStore {
 public:
  // Far above any real preferences file; a longer one is refused, and Flush
  // writes none.
  static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

  explicit FilePreferences(std::filesystem::path file);

  std::optional<std::string> GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string value) override;
  std::optional<std::int32_t> GetInt(std::string_view key) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  bool Flush() override;

 private:
  std::filesystem::path file_;
  bool recovered_ = false;   // the file was damaged: it must not become the backup
  bool unreadable_ = false;  // the file could not be read: it may hold a good slot
  std::map<std::string, std::variant<std::string, std::int32_t>, std::less<>> entries_;
};

// The season under `key` when the slot is valid: present, not empty, a season
// text, and the season passes the stored-season checks. Nothing otherwise.
std::optional<Season> ReadSlot(const PreferenceStore& preferences, std::string_view key);

// Saves the season into the slot: a valid current slot first becomes the
// previous one, then the season's text becomes the current slot and the store
// is flushed. True when every step succeeded.
bool WriteSlot(PreferenceStore& preferences, const Season& season);

}  // namespace lomberhal
