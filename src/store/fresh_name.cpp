// Fresh temporary names for a save whose usual temporary name is blocked by
// something that cannot be removed, such as a folder of that name.
#include <algorithm>
#include <random>
#include <string_view>

#include "store/durable_file.h"

namespace lomberhal::store {
namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kFreshLength = 6;

}  // namespace

std::filesystem::path FreshName(const std::filesystem::path& temporary) {
  // Random rather than counted: a leftover of an earlier run never stands in
  // the way of the next one for long.
  static std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string tail = ".";
  for (std::size_t i = 0; i < kFreshLength; ++i) tail += kLetters[pick(random)];
  return WithSuffix(temporary, tail.c_str());
}

bool IsFreshName(const std::filesystem::path& name, const std::filesystem::path& temporary) {
  const std::string base = temporary.filename().string() + ".";
  const std::string candidate = name.filename().string();
  if (candidate.size() != base.size() + kFreshLength || !candidate.starts_with(base)) return false;
  return std::all_of(candidate.begin() + static_cast<std::ptrdiff_t>(base.size()), candidate.end(),
                     [](char c) { return kLetters.find(c) != std::string_view::npos; });
}

bool FolderAt(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_directory(std::filesystem::symlink_status(path, ec));
}

}  // namespace lomberhal::store
