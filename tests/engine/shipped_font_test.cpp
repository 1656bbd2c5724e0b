// The game's own copy of its last-resort font, for systems without it, and
// what a missing font looks like: said once, and drawn with another font
// where one was found.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/font_files.h"
#include "engine/fonts.h"

namespace lomberhal::engine {
namespace {

namespace fs = std::filesystem;

// A system with no fonts at all (a bare Windows prefix, a stripped image).
std::string NoSystemFonts(std::string_view, bool) { return {}; }

// A system that only has the monospaced face.
std::string OnlyMono(std::string_view family, bool bold) {
  return font_files::SameName(family, "DejaVu Sans Mono") ? font_files::Locate(family, bold) : std::string{};
}

class ShippedFont : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(font_files::Start());
    regular_ = font_files::Locate("DejaVu Sans", false);
    bold_ = font_files::Locate("DejaVu Sans", true);
    ASSERT_FALSE(regular_.empty()) << "the tests copy the machine's DejaVu Sans";
    folder_ = fs::path(::testing::TempDir()) /
              ("lomberhal-fonts-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  void Ship(bool withBold) {
    fs::copy_file(regular_, folder_ / "DejaVuSans.ttf");
    if (withBold) fs::copy_file(bold_, folder_ / "DejaVuSans-Bold.ttf");
  }

  std::string regular_, bold_;
  fs::path folder_;
};

TEST_F(ShippedFont, ServesOnlyTheLastResortWhereTheSystemHasNoFonts) {
  Ship(true);
  FontLibrary fonts(folder_, NoSystemFonts);
  // The caller's own families are not stood in for by the shipped file...
  EXPECT_EQ(fonts.Find("Segoe UI", 24), nullptr);
  EXPECT_EQ(fonts.Find("DejaVu Sans Mono", 18), nullptr);
  // ...but the last resort after them is.
  const Font* body = fonts.FirstAvailable({"Segoe UI", "Arial"}, 24);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->family, "DejaVu Sans");
  EXPECT_EQ(fs::path(body->regularPath), folder_ / "DejaVuSans.ttf");
  EXPECT_EQ(fs::path(body->boldPath), folder_ / "DejaVuSans-Bold.ttf");
  const Font* fallback = fonts.Default();
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->family, "DejaVu Sans");
  // The shipped files draw: both faces open and measure a word.
  for (bool boldFace : {false, true}) {
    TTF_Font* open = fonts.Open(*fallback, 16, boldFace);
    ASSERT_NE(open, nullptr) << (boldFace ? "bold" : "regular");
    int w = 0, h = 0;
    ASSERT_EQ(TTF_SizeUTF8(open, "Kassa", &w, &h), 0);
    EXPECT_GT(w, 20);
    EXPECT_GE(h, 16);
  }
}

TEST_F(ShippedFont, SystemFontsComeFirstAndAMissingBoldIsEmboldened) {
  Ship(false);
  FontLibrary shippedOnly(folder_, NoSystemFonts);
  const Font* shipped = shippedOnly.Default();
  ASSERT_NE(shipped, nullptr);
  EXPECT_TRUE(shipped->boldPath.empty());
  EXPECT_NE(shippedOnly.Open(*shipped, 16, true), nullptr);
  // Where the system has the family, its own file is the one taken.
  FontLibrary system(folder_);
  const Font* own = system.Default();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->regularPath, regular_);
}

TEST_F(ShippedFont, OnlyExactFileNamesOfTheLastResortCount) {
  Ship(true);
  EXPECT_EQ(FontLibrary::ShippedFile(folder_, "dejavu sans", false), folder_ / "DejaVuSans.ttf");
  EXPECT_EQ(FontLibrary::ShippedFile(folder_, "DejaVu Sans", true), folder_ / "DejaVuSans-Bold.ttf");
  EXPECT_TRUE(FontLibrary::ShippedFile(folder_, "DejaVu Sans Mono", false).empty());
  EXPECT_TRUE(FontLibrary::ShippedFile(folder_, "Segoe UI", false).empty());
  EXPECT_TRUE(FontLibrary::ShippedFile({}, "DejaVu Sans", false).empty());
  EXPECT_TRUE(FontLibrary::ShippedFile(folder_ / "missing", "DejaVu Sans", false).empty());
}

TEST_F(ShippedFont, AMissingLastResortIsSaidOnceAndAnotherFontDraws) {
  // Nothing shipped and nothing on the system: said, and no font to draw with.
  {
    FontLibrary fonts(folder_, NoSystemFonts);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(fonts.Default(), nullptr);
    EXPECT_EQ(fonts.FirstAvailable({"Segoe UI"}, 24), nullptr);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("\"DejaVu Sans\" not found"), std::string::npos) << said;
    EXPECT_NE(said.find("no text can be drawn"), std::string::npos) << said;
    EXPECT_EQ(said.find("not found"), said.rfind("not found")) << "said once: " << said;
  }
  // A family the caller found draws the texts that wanted the last resort.
  FontLibrary fonts(folder_, OnlyMono);
  const Font* mono = fonts.FirstAvailable({"DejaVu Sans Mono"}, 18);
  ASSERT_NE(mono, nullptr);
  ::testing::internal::CaptureStderr();
  const Font* fallback = fonts.Default();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(fallback, mono);
  EXPECT_NE(said.find("another font draws the texts"), std::string::npos) << said;
}

}  // namespace
}  // namespace lomberhal::engine
