// The fingerprint a scripted run ends on: FNV-1a over the season's stored
// text, wherever the front-end keeps it, and the seed a new stored season
// takes from its caller.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "garage/memory_preferences.h"
#include "store/season_keeper.h"
#include "store/season_store.h"
#include "store/text_hash.h"
#include "store_fixtures.h"

namespace lomberhal {
namespace {

using testing::MemoryPreferences;
using testing::TempDir;

TEST(SeasonFingerprint, Fnv1aGivesTheKnownValues) {
  struct Case {
    std::string text;
    std::uint64_t hash;
  };
  const Case cases[] = {
      {"", 0xcbf29ce484222325ULL},
      {"a", 0xaf63dc4c8601ec8cULL},
      {"foobar", 0x85944171f73967e8ULL},
      // Bytes above 127 count as themselves, and a zero byte is text too.
      {std::string("\xff\0z", 3), 0xf920af1be415a5b0ULL},
  };
  for (const Case& c : cases) EXPECT_EQ(Fnv1a64(c.text), c.hash) << c.text;
}

TEST(SeasonFingerprint, HexKeepsSixteenLowercaseDigits) {
  EXPECT_EQ(Hex64(0xcbf29ce484222325ULL), "cbf29ce484222325");
  EXPECT_EQ(Hex64(0x1ULL), "0000000000000001");
  EXPECT_EQ(Hex64(0ULL), "0000000000000000");
  EXPECT_EQ(Hex64(0xffffffffffffffffULL), "ffffffffffffffff");
}

TEST(StoredSeasonText, IsTheDesksDocumentAsItLiesOnDisk) {
  TempDir dir;
  MemoryPreferences preferences;
  const SavePlatform platform{false, {}, dir.path()};
  EXPECT_FALSE(StoredSeasonText(FrontEnd::Desk, platform, preferences));  // nothing stored yet
  {
    FileKeeper keeper(SeasonFolder(platform));
    EXPECT_EQ(keeper.Load(-31337).Seed, -31337);  // a new season from the caller's seed, saved at once
  }
  std::ifstream in(dir.path() / "seizoen.xml", std::ios::binary);
  const std::string onDisk{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(onDisk.empty());
  EXPECT_EQ(StoredSeasonText(FrontEnd::Desk, platform, preferences), onDisk);
}

TEST(StoredSeasonText, IsTheGaragesSlotTextButItsFileOnWindows) {
  TempDir dir;
  MemoryPreferences preferences;
  const SavePlatform phone{false, {}, dir.path()};
  EXPECT_FALSE(StoredSeasonText(FrontEnd::Garage, phone, preferences));
  SlotKeeper slot(preferences);
  slot.Save(Season::New(5));
  const auto text = StoredSeasonText(FrontEnd::Garage, phone, preferences);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, *preferences.GetString(Slot));

  // On Windows the garage keeps the season document in the desktop folder.
  const SavePlatform windows{true, dir.path() / "desktop", dir.path()};
  EXPECT_FALSE(StoredSeasonText(FrontEnd::Garage, windows, preferences));
  FileKeeper file(SeasonFolder(windows));
  EXPECT_EQ(file.Load(12).Seed, 12);
  const auto document = StoredSeasonText(FrontEnd::Garage, windows, preferences);
  ASSERT_TRUE(document);
  EXPECT_NE(*document, *text);
  EXPECT_EQ(document, SeasonStore::StoredText(dir.path() / "desktop"));
}

}  // namespace
}  // namespace lomberhal
