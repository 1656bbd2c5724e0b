// The board's text helpers: numbers with their padding and sign, capitals of
// the accented letters, and composing into a buffer that keeps its storage.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "desk/desk_text.h"

namespace lomberhal {
namespace {

TEST(DeskText, NumbersArePaddedAfterTheirSign) {
  struct Case {
    std::int64_t value;
    int digits;
    const char* text;
  };
  const Case cases[] = {
      {7, 2, "07"},
      {7, 3, "007"},
      {123, 2, "123"},
      {0, 0, "0"},
      {-5, 3, "-005"},
      {-42, 0, "-42"},
      {std::numeric_limits<std::int32_t>::min(), 2, "-2147483648"},
      {std::numeric_limits<std::int64_t>::min(), 0, "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    std::string out = "x";
    AppendNumber(out, c.value, c.digits);
    EXPECT_EQ(out, std::string("x") + c.text) << c.value;
  }
}

TEST(DeskText, CapitalsCoverAccentedLettersButNotTheDivisionSign) {
  std::string out = "WERKBON ";
  AppendUpper(out, "café één ÷ straße ÿ");
  EXPECT_EQ(out, "WERKBON CAFÉ ÉÉN ÷ STRAßE ÿ");
}

TEST(DeskText, ComposeJoinsTextsNumbersAndPaddedCapitalParts) {
  std::string out = "een oude tekst";
  EXPECT_EQ(Compose(out, "WERKBON ", Digits{7, 3}, "   /   ", Capitals{"Podium aan de Maas"}),
            "WERKBON 007   /   PODIUM AAN DE MAAS");
  EXPECT_EQ(Compose(out, 2, " × ", std::string("PA")), "2 × PA");
  Append(out, " en ", -1);
  EXPECT_EQ(out, "2 × PA en -1");
}

// The board composes every text again each frame: once the buffer has held a
// longer text it is reused, never grown or moved.
TEST(DeskText, ComposingAgainReusesTheBuffersStorage) {
  std::string out;
  Compose(out, "Schiedam", "   /   ", 21, " km en een lange omweg");
  const char* storage = out.data();
  const std::size_t capacity = out.capacity();
  for (int km = 0; km < 1000; km += 7) {
    const std::string_view text = Compose(out, "Rotterdam", "   /   ", km, " km");
    EXPECT_EQ(text, "Rotterdam   /   " + std::to_string(km) + " km");
    EXPECT_EQ(text.data(), storage);
  }
  EXPECT_EQ(out.capacity(), capacity);
}

}  // namespace
}  // namespace lomberhal
