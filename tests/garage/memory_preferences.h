// A preference store in memory, as a phone's would be, that counts its
// writes and can be told to fail its flush (a full or locked device).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "store/garage_slot.h"

namespace lomberhal::testing {

class MemoryPreferences final : public PreferenceStore {
 public:
  std::map<std::string, std::variant<std::string, std::int32_t>, std::less<>> entries;
  int writes = 0;  // SetString, SetInt and DeleteKey calls
  int flushes = 0;
  bool failFlush = false;
  std::string heldElsewhere;  // a second copy's answer to HoldForWriting; empty: this copy writes

  std::optional<std::string> GetString(std::string_view key) const override {
    const auto it = entries.find(key);
    if (it == entries.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
  }
  void SetString(std::string_view key, std::string value) override {
    ++writes;
    entries.insert_or_assign(std::string(key), std::move(value));
  }
  std::optional<std::int32_t> GetInt(std::string_view key) const override {
    const auto it = entries.find(key);
    if (it == entries.end() || !std::holds_alternative<std::int32_t>(it->second)) return std::nullopt;
    return std::get<std::int32_t>(it->second);
  }
  void SetInt(std::string_view key, std::int32_t value) override {
    ++writes;
    entries.insert_or_assign(std::string(key), value);
  }
  bool HasKey(std::string_view key) const override { return entries.find(key) != entries.end(); }
  void DeleteKey(std::string_view key) override {
    ++writes;
    if (auto it = entries.find(key); it != entries.end()) entries.erase(it);
  }
  bool Flush() override {
    ++flushes;
    return !failFlush;
  }

  std::string_view HoldForWriting() override { return heldElsewhere; }

  std::string Text(std::string_view key) const { return GetString(key).value_or(std::string()); }
};

}  // namespace lomberhal::testing
