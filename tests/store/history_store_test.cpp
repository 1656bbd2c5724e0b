// The day records in both stored forms: the round trip, the unchanged
// documents of seasons without records, the element an older reader passes
// over, and hostile histories that cost the history but never the season.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "store/history_store.h"
#include "store/season_document.h"
#include "store/season_json.h"
#include "store_fixtures.h"

namespace lomberhal {
namespace {

using store::SeasonFromJson;
using store::SeasonFromXml;
using store::SeasonToJson;
using store::SeasonToXml;

// A desk season played to its end: fourteen records.
Season FullSeason() {
  // The autoplay works on `s` itself, so the played season is what comes back. The tests rely on
  // it being finished, with one record for each of its days.
  Season s = Season::New(9);
  Autoplay play(s);
  play.PlayDeskSeason();
  return s;
}

// Takes the season by value, so the caller's copy keeps its records. An empty history is left out
// of both stored forms, which makes this the expected result wherever records are dropped or
// passed over.
Season WithoutHistory(Season s) {
  s.History = {};
  return s;
}

// Binary mode keeps line ends as they are, since the text is compared byte for byte. A file that
// cannot be opened gives an empty string, so the caller has to check for that.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the first `from` in the records (they follow every other field).
void ReplaceOnce(std::string& text, std::string_view from, std::string_view to) {
  // The search starts two characters before the first "History", so that the tag or member holding
  // that word can itself be matched. Two are needed once the opening tag has been renamed: the
  // first "History" left is then in "</History>", whose "<" lies two back. The `min` keeps the
  // unsigned subtraction from wrapping near the start, and a text without records is searched from
  // 0.
  const std::size_t records = text.find("History");
  const std::size_t at = text.find(from, records == std::string::npos ? 0 : records - std::min<std::size_t>(records, 2));
  // A failed assertion leaves only this helper: the test is marked as failed, but the caller goes
  // on with the text unchanged.
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

TEST(HistoryStore, AFullSeasonRoundTripsThroughBothForms) {
  const Season s = FullSeason();
  ASSERT_TRUE(s.Finished);
  ASSERT_EQ(s.History.Days.size(), static_cast<std::size_t>(Season::LastDay));
  const auto viaXml = SeasonFromXml(SeasonToXml(s));
  const auto viaJson = SeasonFromJson(SeasonToJson(s));
  ASSERT_TRUE(viaXml && viaJson);
  EXPECT_TRUE(Identical(*viaXml, s));
  EXPECT_TRUE(Identical(*viaJson, s));
  EXPECT_EQ(viaXml->History, s.History);

  // A running day's tally travels too: a save in the middle of a day.
  Season midDay = s;
  // Taking away the record of day 14 and reopening the season leaves thirteen closed days and one
  // still running, whose figures live in `Today`.
  midDay.Finished = false;
  midDay.History.Days.pop_back();
  midDay.History.Today[Ledger::Fuel] = 37;
  midDay.History.Today.Expired = 2;
  EXPECT_TRUE(Identical(*SeasonFromXml(SeasonToXml(midDay)), midDay));
  EXPECT_TRUE(Identical(*SeasonFromJson(SeasonToJson(midDay)), midDay));
}

TEST(HistoryStore, TheRecordsFollowEveryOtherField) {
  const Season s = FullSeason();
  const std::string xml = SeasonToXml(s);
  const std::string json = SeasonToJson(s);
  const std::string plainXml = SeasonToXml(WithoutHistory(s));
  const std::string plainJson = SeasonToJson(WithoutHistory(s));
  EXPECT_EQ(plainXml.find("History"), std::string::npos);
  EXPECT_EQ(plainJson.find("History"), std::string::npos);
  // The document with records is the one without, the element added just
  // before the root's end (and the member before the object's).
  const std::size_t element = xml.find("  <History>\n");
  ASSERT_NE(element, std::string::npos);
  // The plain document is cut just before its closing root tag, so the two sides must agree on
  // every byte ahead of the records.
  EXPECT_EQ(xml.substr(0, element), plainXml.substr(0, plainXml.size() - std::string("</Season>\n").size()));
  EXPECT_TRUE(xml.ends_with("  </History>\n</Season>\n"));
  const std::size_t member = json.find(",\"History\":{\"Days\":[{\"Day\":1,");
  ASSERT_NE(member, std::string::npos);
  // Only the object's last brace is cut from the plain text. The comma that introduces the new
  // member is part of the searched string, so it falls outside the compared prefix.
  EXPECT_EQ(json.substr(0, member), plainJson.substr(0, plainJson.size() - 1));
  EXPECT_TRUE(json.ends_with("}}"));
}

TEST(HistoryStore, ANewSeasonWritesTheSameBytesAsBefore) {
  // The slot text of a new season, as the game wrote it before it kept any
  // record of its days.
  const std::string before = ReadFile(std::string(LOMBERHAL_TEST_DATA) + "/store/corpus/garage_slot/new.json");
  // Catches a missing corpus file here, before its empty text could look like a reader that
  // refuses old seasons.
  ASSERT_FALSE(before.empty());
  const auto old = SeasonFromJson(before);
  ASSERT_TRUE(old);
  EXPECT_TRUE(old->History.Empty());
  // Reading and writing again must give the very same bytes, so a member added to the slot text
  // for a season without records would fail here.
  EXPECT_EQ(SeasonToJson(*old), before);
  const Season fresh = Season::New(old->Seed);
  EXPECT_TRUE(fresh.History.Empty());
  EXPECT_EQ(SeasonToXml(fresh).find("History"), std::string::npos);
  EXPECT_EQ(SeasonToJson(fresh).find("History"), std::string::npos);
}

TEST(HistoryStore, AReaderThatKnowsNoHistoryPassesItOver) {
  const Season s = FullSeason();
  // Under a name no reader knows, the records are what an older reader sees:
  // an element (or member) to pass over whole.
  std::string xml = SeasonToXml(s);
  // Opening and closing tags are renamed separately and must match, or the document would no
  // longer be well-formed and the whole season would be refused.
  ReplaceOnce(xml, "<History>", "<Kroniek>");
  ReplaceOnce(xml, "</History>", "</Kroniek>");
  std::string json = SeasonToJson(s);
  ReplaceOnce(json, "\"History\":", "\"Kroniek\":");
  const auto viaXml = SeasonFromXml(xml);
  const auto viaJson = SeasonFromJson(json);
  ASSERT_TRUE(viaXml && viaJson);
  EXPECT_TRUE(Identical(*viaXml, WithoutHistory(s)));
  EXPECT_TRUE(Identical(*viaJson, WithoutHistory(s)));

  // And unknown elements inside the records are passed over too.
  std::string inner = SeasonToXml(s);
  // The unknown element has a child, so a reader that stopped skipping at the first closing tag
  // would fail here. The JSON edits below do the same with nested lists and objects.
  ReplaceOnce(inner, "<Today>", "<Weer><Zon>ja</Zon></Weer><Today>");
  ReplaceOnce(inner, "<Expired>", "<Humeur>goed</Humeur><Expired>");
  const auto withInner = SeasonFromXml(inner);
  ASSERT_TRUE(withInner);
  EXPECT_TRUE(Identical(*withInner, s));
  std::string innerJson = SeasonToJson(s);
  ReplaceOnce(innerJson, "\"Today\":", "\"Weer\":{\"Zon\":[1,\"ja\"]},\"Today\":");
  ReplaceOnce(innerJson, "\"Expired\":", "\"Humeur\":\"goed\",\"Wolken\":[{\"a\":[]}],\"Expired\":");
  const auto withInnerJson = SeasonFromJson(innerJson);
  ASSERT_TRUE(withInnerJson);
  EXPECT_TRUE(Identical(*withInnerJson, s));
}

// One way to spoil the records, as an edit of each stored text in place. An empty `xml` means the
// case exists only in JSON; `json` is called without a check, so it must be set.
struct Damage {
  const char* name;
  std::function<void(std::string&)> xml;
  std::function<void(std::string&)> json;
};

TEST(HistoryStore, AHostileHistoryIsDroppedAndTheSeasonKept) {
  const Season s = FullSeason();
  const std::string day1Xml = "<Day>1</Day>";
  const std::string day2Xml = "<Day>2</Day>";
  // The edits keep the text well-formed, because a syntax error would cost the season too. That is
  // why some JSON edits add a member "x": with "Fuel":12, the text becomes "Fuel":"veel","x":12,
  // and the old number still has a name in front of it.
  const Damage damages[] = {
      {"two days swapped",
       [&](std::string& t) {
         // A placeholder is needed because only the first match is replaced: 1 becomes X, 2
         // becomes 1, X becomes 2. Turning 1 into 2 directly would make the next step find that
         // same record again.
         ReplaceOnce(t, day1Xml, "<Day>X</Day>");
         ReplaceOnce(t, day2Xml, day1Xml);
         ReplaceOnce(t, "<Day>X</Day>", day2Xml);
       },
       [](std::string& t) {
         // Day 0 serves as the placeholder here. The running day also carries 0, but it comes
         // after the list, so the third step finds the right record first.
         ReplaceOnce(t, "{\"Day\":1,", "{\"Day\":0,");
         ReplaceOnce(t, "{\"Day\":2,", "{\"Day\":1,");
         ReplaceOnce(t, "{\"Day\":0,", "{\"Day\":2,");
       }},
      {"a day twice", [&](std::string& t) { ReplaceOnce(t, day2Xml, day1Xml); },
       [](std::string& t) { ReplaceOnce(t, "{\"Day\":2,", "{\"Day\":1,"); }},
      {"a day beyond the season", [](std::string& t) { ReplaceOnce(t, "<Day>14</Day>", "<Day>15</Day>"); },
       [](std::string& t) { ReplaceOnce(t, "{\"Day\":14,", "{\"Day\":15,"); }},
      {"reputation out of range",
       [](std::string& t) {
         // Searching from the history onwards keeps the edit out of the season's own fields. The 9
         // goes in front of the stored digits, so 57 would become 957.
         const std::size_t at = t.find("<Reputation>", t.find("<History>"));
         t.replace(at, std::string_view("<Reputation>").size(), "<Reputation>9");
       },
       [](std::string& t) {
         const std::size_t at = t.find("\"Reputation\":", t.find("\"History\""));
         t.replace(at, std::string_view("\"Reputation\":").size(), "\"Reputation\":9");
       }},
      {"a negative cost", [](std::string& t) { ReplaceOnce(t, "<FixedCosts>", "<FixedCosts>-"); },
       [](std::string& t) { ReplaceOnce(t, "\"FixedCosts\":", "\"FixedCosts\":-"); }},
      {"a number that is none", [](std::string& t) { ReplaceOnce(t, "<Fuel>", "<Fuel>veel "); },
       [](std::string& t) { ReplaceOnce(t, "\"Fuel\":", "\"Fuel\":\"veel\",\"x\":"); }},
      {"a number beyond 32 bits", [](std::string& t) { ReplaceOnce(t, "<Payments>", "<Payments>99999999999"); },
       [](std::string& t) { ReplaceOnce(t, "\"Payments\":", "\"Payments\":99999999999"); }},
      {"a fifteenth day",
       [](std::string& t) {
         // Copies the first record, newline included, to the end of the list. That makes fifteen
         // entries, the last of them day 1 again.
         const std::size_t from = t.find("<DayRecord>");
         const std::size_t to = t.find("</DayRecord>") + std::string_view("</DayRecord>\n").size();
         const std::string one = t.substr(from, to - from);
         t.insert(t.find("</Days>"), one);
       },
       [](std::string& t) { ReplaceOnce(t, "],\"Today\"", ",{\"Day\":15}],\"Today\""); }},
      {"a second history",
       [](std::string& t) {
         // The added history is empty, yet the full one before it must be lost as well: two
         // histories count as none.
         ReplaceOnce(t, "</Season>", "<History><Days /><Today /></History></Season>");
       },
       [](std::string& t) {
         // Takes off the object's closing brace so that another member can follow, and puts it
         // back at the end.
         t.pop_back();
         t += ",\"History\":{\"Days\":[],\"Today\":{}}}";
       }},
      {"records that are no records",
       [](std::string& t) {
         const std::size_t from = t.find("<History>");
         const std::size_t to = t.find("</History>") + std::string_view("</History>").size();
         t.replace(from, to - from, "<History>een mooi seizoen</History>");
       },
       [](std::string& t) {
         const std::size_t from = t.find("\"History\":");
         // The length runs up to, but not including, the season's closing brace, which works only
         // because the history is the last member.
         t.replace(from, t.size() - 1 - from, "\"History\":[1,2,{\"Day\":3}]");
       }},
      {"a running day with a day number", [](std::string& t) { ReplaceOnce(t, "<Today>\n      <Day>0", "<Today>\n      <Day>3"); },
       [](std::string& t) { ReplaceOnce(t, "\"Today\":{\"Day\":0", "\"Today\":{\"Day\":3"); }},
      {"a number that is an object", nullptr,
       [](std::string& t) { ReplaceOnce(t, "\"Fuel\":", "\"Fuel\":{\"liters\":4},\"x\":"); }},
      {"a running day that is a list", nullptr,
       [](std::string& t) { ReplaceOnce(t, "\"Today\":{", "\"Today\":[{"); ReplaceOnce(t, "}}", "}]}"); }},
      {"the history as a plain value", nullptr, [](std::string& t) {
         const std::size_t from = t.find("\"History\":");
         t.replace(from, t.size() - 1 - from, "\"History\":true");
       }},
  };
  const Season kept = WithoutHistory(s);
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    // An empty function tests as false, which skips the XML half of the JSON-only cases.
    if (d.xml) {
      std::string xml = SeasonToXml(s);
      d.xml(xml);
      const auto read = SeasonFromXml(xml);
      ASSERT_TRUE(read) << "the season is kept";
      EXPECT_TRUE(Identical(*read, kept));
    }
    std::string json = SeasonToJson(s);
    d.json(json);
    const auto read = SeasonFromJson(json);
    ASSERT_TRUE(read) << "the season is kept";
    EXPECT_TRUE(Identical(*read, kept));
  }
  // A history of a later day than the season stands on is dropped as well.
  Season earlier = s;
  // The records still run to day 14 while the season now stands on day 5, so they cannot belong to
  // it.
  earlier.Finished = false;
  earlier.Day = 5;
  EXPECT_TRUE(SeasonFromXml(SeasonToXml(earlier))->History.Empty());
  EXPECT_TRUE(SeasonFromJson(SeasonToJson(earlier))->History.Empty());
}

TEST(HistoryStore, AFullHistoryStaysFarInsideTheDocumentLimit) {
  // Every number at its widest: fourteen days cost a few tens of kilobytes.
  Season s = FullSeason();
  for (DayRecord& r : s.History.Days) {
    // The negative limit is one character wider than the positive one because of its sign.
    r.Cash = -HistoryCashLimit;
    r.Loan = HistoryCashLimit;
    r.Completed = r.Expired = HistoryCountLimit;
    r.Amount.fill(HistoryAmountLimit);
  }
  // Measuring the same season without its records leaves only their own cost in the difference.
  const std::size_t plain = SeasonToXml(WithoutHistory(s)).size();
  const std::size_t full = SeasonToXml(s).size();
  EXPECT_LT(full - plain, 40'000u);
  EXPECT_LT(full, store::MaxDocumentCharacters);
  const auto read = SeasonFromXml(SeasonToXml(s));
  ASSERT_TRUE(read);
  // The limits are inclusive: a value exactly on one is still read, so tightening a check to
  // exclude it would drop this history.
  EXPECT_EQ(read->History, s.History) << "the widest plausible numbers are kept";
  EXPECT_LT(SeasonToJson(s).size() - SeasonToJson(WithoutHistory(s)).size(), 20'000u);
}

}  // namespace
}  // namespace lomberhal
