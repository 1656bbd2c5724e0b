// The garage save slot: the JSON text and its exact round trips, the rules of
// a valid slot, the previous-slot copy, and the file-backed preference store.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <nlohmann/json.hpp>

#include "store/garage_slot.h"
#include "store/season_json.h"
#include "store_fixtures.h"

namespace lomberhal {
namespace {

using store::SeasonFromJson;
using store::SeasonToJson;
using testing::FilledSeason;
using testing::MakeBooking;
using testing::Child;
using testing::ReadBytes;
using testing::TempDir;

// Only the first match is replaced. A missing `from` marks the test as failed and returns the text
// unchanged, so a case meant to damage a slot cannot quietly run on an undamaged one.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos)
    ADD_FAILURE() << "no " << from;
  else
    text.replace(at, from.size(), to);
  return text;
}

// A small valid slot text as another writer might produce it, with `members` added.
std::string SlotWith(const std::string& members) {
  // `members` is pasted in after the last member, so it must be empty or begin with a comma. It
  // may name a key that is already here, such as Stock. The text then holds that key twice, and
  // the tests expect the second value to count.
  return R"({"Stock":[2,3,1],"Broken":[0,0,0],"Jobs":[],"Journal":[])" + members + "}";
}

TEST(SlotText, FilledSeasonRoundTripsBitForBit) {
  const Season original = FilledSeason();
  const std::string text = SeasonToJson(original);
  const auto back = SeasonFromJson(text);
  ASSERT_TRUE(back.has_value()) << text;
  EXPECT_TRUE(Identical(*back, original));
  // JSON has no literal for infinity or NaN, so these floats are stored as quoted strings.
  EXPECT_NE(text.find(R"("HandMinutes":"INF","LunchUntil":"-INF")"), std::string::npos);
  // Each number is the shortest text that reads back to the same float: 1E-45 is the smallest
  // positive float and 3.4028235E+38 the largest finite one. Negative zero keeps its sign, which a
  // comparison with == would not notice.
  EXPECT_NE(text.find(R"("StaffProgress":["NaN",-0.0,1E-45,1E-05,3.4028235E+38,0.1,-123.456])"),
            std::string::npos);
}

TEST(SlotText, KeepsTheBitsOfEveryNaN) {
  Season s;
  // Emptied first because the text expected below is the whole array, with its brackets.
  s.StaffProgress.clear();
  // 7FC00000 is the usual quiet NaN and is written as plain "NaN". Any other pattern carries its
  // eight hex digits after a colon, so sign and payload survive. All five have the exponent bits
  // set and a fraction that is not zero, which is what makes a float a NaN.
  for (std::uint32_t bits : {0x7FC00000u, 0xFFC00000u, 0x7F800001u, 0xFFFFFFFFu, 0x7FA5A5A5u})
    s.StaffProgress.push_back(std::bit_cast<float>(bits));
  const std::string text = SeasonToJson(s);
  EXPECT_NE(text.find(R"(["NaN","NaN:ffc00000","NaN:7f800001","NaN:ffffffff","NaN:7fa5a5a5"])"),
            std::string::npos);
  const auto back = SeasonFromJson(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(Identical(*back, s));
  // A bit pattern that is no NaN cannot be smuggled in this way.
  EXPECT_FALSE(SeasonFromJson(Replace(text, "NaN:ffc00000", "NaN:3f800000")).has_value());
}

TEST(SlotText, PlayedSeasonsRoundTripBitForBit) {
  for (const Season& played : testing::PlayedSeasons()) {
    const auto back = SeasonFromJson(SeasonToJson(played));
    ASSERT_TRUE(back.has_value()) << "day " << played.Day;
    EXPECT_TRUE(Identical(*back, played)) << "day " << played.Day;
  }
}

TEST(SlotText, NamesMembersLikeTheFieldsWithEnumerationsAsNumbers) {
  Season s;
  auto b = std::make_unique<Booking>(MakeBooking(5, Stage::Scheduled));
  b->Production = ProductionStep::Inbound;
  s.Jobs.push_back(std::move(b));
  // Too large for a double to hold exactly: near this value doubles lie 128 apart, so a path
  // through double would turn the final 1 into 0.
  s.AwaySinceUtc = 638400000000000001;
  s.Journal = {"D01   \"quote\" \\ \x01"};
  const std::string text = SeasonToJson(s);
  // Matching the start of the text pins the first two members and their order. In the list below,
  // the Journal part ends in ]} and so pins the last one.
  EXPECT_TRUE(text.starts_with(R"({"InterruptedQuote":0,"PinnedJob":0,)")) << text;
  for (const char* part : {R"("AwaySinceUtc":638400000000000001)", R"("HandTask":0)", R"("WorkMinutes":0)",
                           R"("Production":6)", R"("Stage":7)", R"("Kit":[2,1,0])", R"("Stock":[2,3,1])",
                           R"("Journal":["D01   \"quote\" \\ \u0001"]})", R"("Title":"Kadeconcert")"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  // Member order follows the record, but reading does not depend on it.
  const auto shuffled = SeasonFromJson(SlotWith(R"(,"Day":9,"Version":1,"Cash":-5)"));
  ASSERT_TRUE(shuffled.has_value());
  EXPECT_EQ(shuffled->Day, 9);
  EXPECT_EQ(shuffled->Cash, -5);
}

TEST(SlotText, ReadsToleratedForms) {
  // Jobs already stands in the base text as an empty list, so the single job found below shows
  // that the later of two equal keys wins. Members nobody knows are skipped whatever their shape,
  // at the top level and inside a job. An enumeration may be given by name as well as by number,
  // and null is accepted for the report and for CareDone.
  const auto s = SeasonFromJson(SlotWith(
      R"(,"Future":{"a":[1,{"b":null}],"c":"x"},"Extra":[[1],[2]],"HandTask":"Cleaning",)"
      R"("WorkMinutes":12,"HandMinutes":1e-5,"LastShiftReport":null,"CareDone":null,)"
      R"("Jobs":[{"Id":3,"Title":"T","Client":"C","Kit":[0,1,0],"Unknown":{"x":1},"Stage":"Away"}])"));
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->HandTask, CareKind::Cleaning);
  EXPECT_EQ(s->WorkMinutes, 12.0f);
  EXPECT_EQ(s->HandMinutes, 1e-05f);
  EXPECT_TRUE(s->CareDone.empty());
  ASSERT_EQ(s->Jobs.size(), 1u);
  EXPECT_EQ(s->Jobs[0]->Stage, Stage::Away);
  // The job gave no Loaded list, so it is filled with one zero for each of the three kinds in Kit.
  // A list that is present but has another length is refused, as the "Loaded":[0] case in
  // RefusesInvalidSlots shows.
  EXPECT_EQ(s->Jobs[0]->Loaded, std::vector<std::int32_t>(3, 0));
  // Missing members keep the initial values.
  const auto bare = SeasonFromJson("{}");
  ASSERT_TRUE(bare.has_value());
  EXPECT_TRUE(Identical(*bare, Season{}));
}

TEST(SlotText, RefusesInvalidSlots) {
  // Many cases sit one step past a limit. Day runs from 1 to 14, so 0 and 15 fail; Stage ends at
  // 7, so 8 fails. 2147483648 is one more than a 32-bit integer holds, 9223372036854775808 one
  // more than a 64-bit one, and 1e39 exceeds the largest float. Others break rules between values:
  // a job needs a client and at least one piece of kit. The last two hold a malformed UTF-8
  // sequence and half a surrogate pair.
  const std::string cases[] = {
      "",
      "null",
      "[]",
      "\"season\"",
      "{",
      SlotWith("") + "{}",
      SlotWith(R"(,"Day":15)"),
      SlotWith(R"(,"Day":0)"),
      SlotWith(R"(,"Version":2)"),
      SlotWith(R"(,"Stock":[2,3,1,0])"),
      SlotWith(R"(,"Broken":[0,0])"),
      SlotWith(R"(,"Stock":null)"),
      SlotWith(R"(,"Jobs":null)"),
      SlotWith(R"(,"Journal":null)"),
      SlotWith(R"(,"Journal":["a",null])"),
      SlotWith(R"(,"Jobs":[null])"),
      SlotWith(R"(,"Jobs":[{"Title":"T","Client":"C","Kit":[0,0,0]}])"),
      SlotWith(R"(,"Jobs":[{"Title":"T","Client":"","Kit":[1,0,0]}])"),
      SlotWith(R"(,"Jobs":[{"Title":"T","Client":"C","Kit":[1,0,0],"Loaded":[0]}])"),
      SlotWith(R"(,"Jobs":[{"Title":"T","Client":"C","Kit":[1,0,0],"Stage":8}])"),
      SlotWith(R"(,"HandTask":-1)"),
      SlotWith(R"(,"HandTask":"Polishing")"),
      SlotWith(R"(,"Day":3.5)"),
      SlotWith(R"(,"Day":"3")"),
      SlotWith(R"(,"Cash":2147483648)"),
      SlotWith(R"(,"AwaySinceUtc":9223372036854775808)"),
      SlotWith(R"(,"Finished":1)"),
      SlotWith(R"(,"WorkMinutes":null)"),
      SlotWith(R"(,"WorkMinutes":"inf")"),
      SlotWith(R"(,"WorkMinutes":1e39)"),
      SlotWith(R"(,"Stock":[[2],3,1])"),
      SlotWith(R"(,"Day":{})"),
      "{\"LastShiftReport\":\"bad \xC3\x28\"}",
      "{\"LastShiftReport\":\"\\ud800\"}",
  };
  for (const auto& text : cases) EXPECT_FALSE(SeasonFromJson(text).has_value()) << text;
}

TEST(SlotText, DeepNestingIsRefusedOrSkippedWithoutHarm) {
  // A reader that called itself once per bracket would run out of stack at this depth and crash
  // the test program. The closed form is a legal unknown value and must be skipped; the bare run
  // of open brackets further down must be refused.
  std::string deep = R"({"Future":)";
  for (int i = 0; i < 500000; ++i) deep += '[';
  for (int i = 0; i < 500000; ++i) deep += ']';
  EXPECT_TRUE(SeasonFromJson(deep + "}").has_value());
  EXPECT_FALSE(SeasonFromJson(std::string(500000, '[')).has_value());
}

// Every JSON value, placed under a member no season has, is read exactly when
// a general JSON parser takes it: the slot reader neither refuses good JSON
// nor lets malformed JSON through.
TEST(SlotText, AcceptsExactlyTheJsonGrammar) {
  // The integers straddle the 64-bit limits: 18446744073709551615 is the largest unsigned value
  // and the next entry is one more. 400 nines are beyond a double's range of about 1.8e308, but
  // with e-100 the value is near 1e300 and fits, so range can only be judged once the exponent is
  // applied. The byte strings near the middle include an encoded surrogate, a code point above
  // U+10FFFF, an overlong form and a sequence that is cut short.
  const std::string values[] = {
      "1",
      "-0",
      "0.5e-3",
      "1E+2",
      "-12.5E-07",
      "18446744073709551615",
      "18446744073709551616",
      "-9223372036854775809",
      "1e308",
      "1e-400",
      std::string(400, '9'),
      "1e400",
      "-1e400",
      std::string(400, '9') + "e-100",
      "01",
      "-",
      "1.",
      ".5",
      "+1",
      "1e",
      "1e+",
      "0x10",
      "-a",
      "2.e3",
      "true",
      "false",
      "null",
      "tru",
      "truex",
      "nul",
      "NaN",
      "Infinity",
      R"("\u00e9\ud83d\ude00\u0000")",
      R"("\/\b\f\n\r\t\"\\")",
      R"("\u12")",
      R"("\ud800")",
      R"("\udc00")",
      R"("\ud800\u0041")",
      R"("\ud800x")",
      R"("\x")",
      "\"open",
      "\"raw \x01 control\"",
      "\"\x7f\"",
      "\"\xE2\x82\xAC\"",
      "\"\xC3\x28\"",
      "\"\xED\xA0\x80\"",
      "\"\xF4\x90\x80\x80\"",
      "\"\xC0\xAF\"",
      "\"\xF0\x9F\x98\"",
      "[]",
      "{}",
      "[[[]]]",
      R"({"a":{"b":[1,2,{"c":null}]}})",
      " \t\n\r 1 \n",
      "[1,]",
      "[,1]",
      R"({"a"})",
      R"({"a":})",
      R"({"a":1,})",
      "{1:2}",
      "[1 2]",
      R"({"a" 1})",
      "[1}",
      "{]",
      "/*c*/1",
      "'a'",
      "",
      "[\xEF\xBB\xBF]",
  };
  for (const std::string& value : values) {
    // An empty value gives {"Future":}, which checks that a key without a value is refused.
    const std::string text = R"({"Future":)" + value + "}";
    EXPECT_EQ(SeasonFromJson(text).has_value(), nlohmann::json::accept(text)) << value;
  }
  // The mark may open the text; a NUL byte ends it, as in a C string.
  for (const std::string& text :
       {std::string("\xEF\xBB\xBF{}"), std::string("\xEF\xBB{}"), std::string(" \xEF\xBB\xBF{}"),
        std::string("{}\0junk", 7), std::string("{\0}", 3)})
    EXPECT_EQ(SeasonFromJson(text).has_value(), nlohmann::json::accept(text)) << text;
}

// The stored text spread out with white space everywhere a writer may put it,
// so that no key or value is where the reader looks for it first.
std::string Spaced(const std::string& text) {
  std::string out;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    out += c;
    if (inString) {
      // The escaped character is copied together with its backslash, so an escaped quote does not
      // end the string. This relies on well-formed input, where a backslash is never the last
      // character.
      if (c == '\\') out += text[++i];
      if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    // Reached only outside strings, because white space added inside one would change its value
    // and break the comparison with the original season.
    if (c == '{' || c == '[' || c == ',' || c == ':') out += "\n\t ";
    if (i + 1 < text.size() && (text[i + 1] == ':' || text[i + 1] == '}' || text[i + 1] == ']'))
      out += " \r\n";
  }
  return out;
}

TEST(SlotText, ReadsSpacedOutAndEscapedTextsAlike) {
  for (const Season& s : {FilledSeason(), testing::PlayedSeasons().back()}) {
    const auto back = SeasonFromJson(Spaced(SeasonToJson(s)));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(Identical(*back, s));
  }
  // Keys and texts with escapes, and the 64-bit extremes.
  const auto s = SeasonFromJson(SlotWith(
      R"(,"\u0044ay":5,"Last\u0053hiftReport":"caf\u00e9 \ud83d\ude00 \"a\" \/ \\","AwaySinceUtc":-9223372036854775808,)"
      R"("Cash":2147483647,"Seed":-2147483648,"Jobs":[{"\u0054itle":"T","Client":"C\u00e9","Kit":[1,0,0]}])"));
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->Day, 5);
  EXPECT_EQ(s->LastShiftReport, "caf\xC3\xA9 \xF0\x9F\x98\x80 \"a\" / \\");
  EXPECT_EQ(s->AwaySinceUtc, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(s->Cash, 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so the plain literal would
  // have a wider type.
  EXPECT_EQ(s->Seed, -2147483647 - 1);
  ASSERT_EQ(s->Jobs.size(), 1u);
  EXPECT_EQ(s->Jobs[0]->Title, "T");
  EXPECT_EQ(s->Jobs[0]->Client, "C\xC3\xA9");
}

TEST(GarageSlot, FirstSaveWritesNoPreviousSlotAndTheSecondMovesTheFirst) {
  TempDir dir;
  FilePreferences prefs(dir / "prefs.json");
  Season first = FilledSeason();
  ASSERT_TRUE(WriteSlot(prefs, first));
  EXPECT_FALSE(prefs.HasKey(PreviousSlot));
  // Kept as raw text, so that the check after the second save shows the slot was moved byte for
  // byte and not merely written again with an equal meaning.
  const std::string firstText = *prefs.GetString(Slot);

  Season second = first;
  second.Cash += 10;
  ASSERT_TRUE(WriteSlot(prefs, second));
  EXPECT_EQ(prefs.GetString(PreviousSlot), firstText);
  EXPECT_TRUE(Identical(*ReadSlot(prefs, Slot), second));
  EXPECT_TRUE(Identical(*ReadSlot(prefs, PreviousSlot), first));

  // Written through to the file: a fresh store sees the same slots.
  FilePreferences reopened(dir / "prefs.json");
  EXPECT_TRUE(Identical(*ReadSlot(reopened, Slot), second));
  EXPECT_TRUE(Identical(*ReadSlot(reopened, PreviousSlot), first));
}

TEST(GarageSlot, InvalidCurrentSlotNeverReplacesAGoodPrevious) {
  TempDir dir;
  FilePreferences prefs(dir / "prefs.json");
  Season good = FilledSeason();
  prefs.SetString(PreviousSlot, SeasonToJson(good));
  // The first three texts are complete JSON that breaks a slot rule, and the last is cut off.
  // WriteSlot must therefore judge the current slot by the full reading rules before it moves it;
  // a check for mere presence would push the damaged text over the good previous slot.
  for (const std::string& damaged :
       {Replace(SeasonToJson(good), R"("Day":14)", R"("Day":15)"),
        Replace(SeasonToJson(good), R"("Version":1)", R"("Version":2)"),
        Replace(SeasonToJson(good), R"("Stock":[2,3,1])", R"("Stock":[2,3,1,1])"),
        std::string("{\"Day\":")}) {
    prefs.SetString(Slot, damaged);
    EXPECT_FALSE(ReadSlot(prefs, Slot).has_value());
    ASSERT_TRUE(ReadSlot(prefs, PreviousSlot).has_value());  // start-up falls back to it
    Season next = good;
    // Makes the new season differ from `good`, so the checks can tell which slot holds which.
    next.Day = 3;
    ASSERT_TRUE(WriteSlot(prefs, next));
    EXPECT_TRUE(Identical(*ReadSlot(prefs, PreviousSlot), good));
    EXPECT_TRUE(Identical(*ReadSlot(prefs, Slot), next));
    // A failed EXPECT does not stop the loop, so the good previous slot is put back to start each
    // round from the same state.
    prefs.SetString(PreviousSlot, SeasonToJson(good));
  }
}

TEST(GarageSlot, MissingOrEmptySlotsReadAsNothing) {
  TempDir dir;
  FilePreferences prefs(dir / "prefs.json");
  EXPECT_FALSE(ReadSlot(prefs, Slot).has_value());
  prefs.SetString(Slot, "");
  EXPECT_FALSE(ReadSlot(prefs, Slot).has_value());
  // Setting an integer replaces the text under the same key, and a slot of the wrong kind counts
  // as missing.
  prefs.SetInt(Slot, 3);
  EXPECT_FALSE(ReadSlot(prefs, Slot).has_value());
}

TEST(GarageSlot, CarriedCasesTravelThroughTheSlot) {
  TempDir dir;
  FilePreferences prefs(dir / "prefs.json");
  Season s = Season::New(5);
  s.CarriedItemPlusOne = 3;
  s.CarriedPieces = 2;
  s.CarriedForBooking = 17;
  ASSERT_TRUE(WriteSlot(prefs, s));
  // A new store is opened on the file, so the values must have reached the disk and not just the
  // memory of `prefs`.
  const auto back = ReadSlot(FilePreferences(dir / "prefs.json"), Slot);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->CarriedItemPlusOne, 3);
  EXPECT_EQ(back->CarriedPieces, 2);
  EXPECT_EQ(back->CarriedForBooking, 17);
}

TEST(GarageSlot, FailedFlushIsReportedAndTheSeasonIsUntouched) {
  TempDir dir;
  const auto blocker = dir / "not-a-dir";
  testing::WriteBytes(blocker, "x");
  // The parent of this path is an ordinary file, so creating the folder fails for every user, root
  // included.
  FilePreferences prefs(blocker / "prefs.json");  // its folder cannot be made
  const Season s = FilledSeason();
  const Season before = s;
  EXPECT_FALSE(WriteSlot(prefs, s));
  EXPECT_TRUE(Identical(s, before));
}

TEST(FilePreferences, KeepsTextsAndIntegersApartAndSurvivesReopening) {
  TempDir dir;
  // The folder "sub" does not exist yet, so the successful Flush below also shows that the store
  // creates it.
  const auto file = dir / "sub" / "prefs.json";
  {
    FilePreferences prefs(file);
    prefs.SetString("naam", "Ĳssel \"café\"\n");
    prefs.SetInt("Lomberhal.Schermstand", 2);
    prefs.SetInt("min", -2147483647 - 1);
    prefs.SetString("leeg", "");
    prefs.SetString("weg", "x");
    prefs.DeleteKey("weg");
    // Deleting a key that was never set must do no harm.
    prefs.DeleteKey("nooit");
    // Asking for a value as the wrong kind gives nothing; neither kind is converted to the other.
    EXPECT_EQ(prefs.GetInt("naam"), std::nullopt);
    EXPECT_EQ(prefs.GetString("Lomberhal.Schermstand"), std::nullopt);
    ASSERT_TRUE(prefs.Flush());
  }
  FilePreferences prefs(file);
  EXPECT_EQ(prefs.GetString("naam"), "Ĳssel \"café\"\n");
  EXPECT_EQ(prefs.GetInt("Lomberhal.Schermstand"), 2);
  EXPECT_EQ(prefs.GetInt("min"), -2147483647 - 1);
  // An empty text is a stored value and must stay distinct from a key that is absent.
  EXPECT_EQ(prefs.GetString("leeg"), "");
  EXPECT_TRUE(prefs.HasKey("leeg"));
  EXPECT_FALSE(prefs.HasKey("weg"));
  prefs.SetString("Lomberhal.Schermstand", "twee");  // a key changes kind when set again
  EXPECT_EQ(prefs.GetInt("Lomberhal.Schermstand"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(dir / "sub" / "prefs.json.tmp"));
}

TEST(FilePreferences, DamagedFilesReadAsEmptyAndAreRewrittenOnFlush) {
  TempDir dir;
  const auto file = dir / "prefs.json";
  std::string deep(2000000, '[');
  // The last text is valid JSON, but 1.5 and the list are neither texts nor integers, and
  // 99999999999 exceeds 32 bits, so such members are dropped one by one.
  for (const std::string& damaged :
       {std::string("{\"a\":"), std::string("[1,2]"), std::string("\xFF\xFE"), std::string(), deep,
        std::string("{\"a\":1.5,\"b\":99999999999,\"c\":[1]}")}) {
    testing::WriteBytes(file, damaged);
    FilePreferences prefs(file);
    // Holds in later rounds too, although each round ends with "a" on disk: that file is
    // overwritten with damage before another flush could keep it as a backup to fall back on.
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("b"));
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(FilePreferences(file).GetInt("a"), 1);
  }
}

// A preferences file in `dir` whose key "k" holds "old" on disk.
std::filesystem::path FlushedOldValue(const TempDir& dir) {
  const auto file = dir / "prefs.json";
  FilePreferences prefs(file);
  prefs.SetString("k", "old");
  // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_TRUE(prefs.Flush());
  return file;
}

#ifndef _WIN32  // a file size limit, FIFOs, links to devices and an unprivileged user
TEST(FilePreferences, FlushFailsOnAFullDisk) {
  TempDir dir;
  const auto file = FlushedOldValue(dir);
  FilePreferences prefs(file);
  // At just over 64 KiB the new value cannot fit under the 16 KiB limit set below, so the write
  // has to fail part of the way.
  prefs.SetString("k", "new" + std::string(64 * 1024, 'x'));
  {
    const testing::FileSizeLimit full(16 * 1024);
    EXPECT_FALSE(prefs.Flush());
  }
  // A failed flush must leave the old file whole and clean up its temporary file.
  EXPECT_EQ(FilePreferences(file).GetString("k"), "old");
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
}

// The garage's slot lives in the preferences file, so the previous file is
// kept beside it: a damaged, refused or hostile preferences.json falls back to
// preferences.json.bak, whose slot and previous slot both still read, and the
// next flush leaves that backup as it was. Each case runs in a helper
// process, so that a file that would hang the game fails the test instead.
TEST(FilePreferences, ADamagedFileFallsBackToTheBackupWhichTheNextFlushKeeps) {
  // The lambdas capture nothing, so they convert to plain function pointers, and they return void,
  // which ASSERT_EQ requires of the function it stands in.
  const std::pair<const char*, void (*)(const std::filesystem::path&)> damage[] = {
      {"cut off", [](const auto& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); }},
      {"a zero byte", [](const auto& f) {
         std::string bytes = ReadBytes(f);
         bytes[bytes.size() / 2] = '\0';
         testing::WriteBytes(f, bytes);
       }},
      {"empty", [](const auto& f) { testing::WriteBytes(f, ""); }},
      {"past the size limit", [](const auto& f) {
         std::filesystem::resize_file(f, FilePreferences::MaxFileBytes + 1);
       }},
      {"named pipe", [](const auto& f) {
         // Opening a pipe for reading normally blocks until a writer appears, and none ever does
         // here.
         std::filesystem::remove(f);
         ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
       }},
      {"link to an endless device", [](const auto& f) {
         // Reading this device to its end would never finish, and its size says nothing about how
         // much it will deliver.
         std::filesystem::remove(f);
         std::filesystem::create_symlink("/dev/zero", f);
       }},
  };
  Season older = FilledSeason(), newer = FilledSeason();
  // The helper prints the Cash of the slot it read, so 11 and 22 show which season it found.
  older.Cash = 11;
  newer.Cash = 22;
  for (const auto& [what, spoil] : damage) {
    SCOPED_TRACE(what);
    TempDir dir;
    const auto file = dir / "preferences.json";
    {
      FilePreferences prefs(file);
      // After the second write the file holds newer in the slot and older in the previous slot.
      // The third write keeps that file as the backup, so damage to the main file loses only the
      // third season.
      ASSERT_TRUE(WriteSlot(prefs, older));
      ASSERT_TRUE(WriteSlot(prefs, newer));
      ASSERT_TRUE(WriteSlot(prefs, Season::New(3)));  // the backup now holds newer, then older
    }
    const std::string backup = ReadBytes(dir / "preferences.json.bak");
    spoil(file);

    Child game({"prefs", file.string()});
    // A helper that hangs yields no line within the limit, and the check then fails with "(hung)"
    // in place of blocking the test run.
    EXPECT_EQ(game.ReadLineWithin(std::chrono::seconds(15)).value_or("(hung)"), "22");
    EXPECT_EQ(game.ReadLineWithin(std::chrono::seconds(15)).value_or("(hung)"), "flushed");
    game.Kill();
    // The flush must not move the damaged main file over the only good copy.
    EXPECT_EQ(ReadBytes(dir / "preferences.json.bak"), backup);
    FilePreferences reopened(file);
    // The rewritten main file holds the helper's new setting together with both slots recovered
    // from the backup.
    EXPECT_EQ(reopened.GetInt("Lomberhal.Schermstand"), 1);
    const auto slot = ReadSlot(reopened, Slot);
    const auto previous = ReadSlot(reopened, PreviousSlot);
    EXPECT_TRUE(slot && Identical(*slot, newer));
    EXPECT_TRUE(previous && Identical(*previous, older));
  }
}

// A preferences file the game may not read can still hold the garage's
// season: nothing is written over it.
TEST(FilePreferences, AnUnreadableFileIsNeverWrittenOver) {
  TempDir dir;
  const auto file = dir / "preferences.json";
  {
    FilePreferences prefs(file);
    ASSERT_TRUE(WriteSlot(prefs, FilledSeason()));
  }
  // The folder is opened to everyone so that the other user can reach it and create files there. A
  // refusal to write then comes from the unreadable file and not from the folder.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  using std::filesystem::perms;
  // Leaves the file to its owner alone. The helper, when started as root, changes to another user
  // before it opens the preferences.
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
  const std::string before = ReadBytes(file);
  Child game({"nobody", "prefs", file.string()});
  const std::string first = game.ReadLine();
  if (first == "cannot drop privileges") GTEST_SKIP() << "cannot change to an unprivileged user";
  // The helper finds no slot, yet its flush must fail: an unreadable file is treated differently
  // from a damaged one, which a flush may replace.
  EXPECT_EQ(first, "-");
  EXPECT_EQ(game.ReadLine(), "failed");
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_FALSE(std::filesystem::exists(dir / "preferences.json.bak"));
}
#endif

// Written, such a file would be refused on the next start.
TEST(FilePreferences, FlushRefusesAFileTheNextStartWouldRefuse) {
  TempDir dir;
  const auto file = FlushedOldValue(dir);
  FilePreferences prefs(file);
  // The text alone fills the limit, so the key, quotes and braces around it push the file past it.
  prefs.SetString("k", std::string(FilePreferences::MaxFileBytes, 'x'));
  EXPECT_FALSE(prefs.Flush());
  EXPECT_EQ(FilePreferences(file).GetString("k"), "old");
  // 100 bytes are left for the surrounding JSON. Each x takes one byte without escaping, so the
  // file stays within the limit and must read back in full.
  prefs.SetString("k", std::string(FilePreferences::MaxFileBytes - 100, 'x'));
  EXPECT_TRUE(prefs.Flush());
  EXPECT_EQ(FilePreferences(file).GetString("k")->size(), FilePreferences::MaxFileBytes - 100);
}

}  // namespace
}  // namespace lomberhal
