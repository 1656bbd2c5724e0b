// The season document: its exact form, the float texts, tolerant reading of
// documents other programs write, the refusals, and exact round trips.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "store/season_document.h"
#include "store/season_json.h"
#include "store/value_text.h"
#include "store_fixtures.h"

namespace lomberhal {
namespace {

using store::SeasonFromXml;
using store::SeasonToXml;
using testing::FilledSeason;
using testing::MakeBooking;

// The element names in document order, written out here independently of
// the store's own table.
const std::vector<std::string> kSeasonElements{"InterruptedQuote",
                                               "PinnedJob",
                                               "CableWorkDay",
                                               "ServiceIncome",
                                               "FollowupOffered",
                                               "OfflineShift",
                                               "AwaySinceUtc",
                                               "LastShiftReport",
                                               "HandItem",
                                               "CareDay",
                                               "LastLunchDay",
                                               "HandTask",
                                               "HandMinutes",
                                               "LunchUntil",
                                               "CareDone",
                                               "StaffCare",
                                               "StaffProgress",
                                               "Career",
                                               "FleetMask",
                                               "SelectedVehicle",
                                               "Employees",
                                               "OpeningCallMade",
                                               "OpeningCallRinging",
                                               "SpecialtyStock",
                                               "Version",
                                               "Day",
                                               "Cash",
                                               "Reputation",
                                               "Trips",
                                               "Vans",
                                               "Crew",
                                               "CrewLimit",
                                               "Income",
                                               "Expenses",
                                               "Seed",
                                               "NextId",
                                               "Finished",
                                               "HasWarehouse",
                                               "WorkMinutes",
                                               "ClockPaused",
                                               "FastClock",
                                               "CarriedItemPlusOne",
                                               "CarriedForBooking",
                                               "CarriedPieces",
                                               "HasCart",
                                               "CollectionBoardDay",
                                               "SoftwareOwned",
                                               "RenewLicense",
                                               "ConsultantHired",
                                               "AutoDocuments",
                                               "HideGuide",
                                               "LicenseDay",
                                               "Loan",
                                               "Stock",
                                               "Broken",
                                               "Jobs",
                                               "Journal"};
// Compared whole and in order with the names found at depth 3, so a booking element that is added,
// dropped or moved fails the test until this list follows.
const std::vector<std::string> kBookingElements{"FuelCode",       "ReturnSlot",
                                                "ConcertEncore",  "Production",
                                                "Transport",      "Freelancers",
                                                "Operations",     "Performances",
                                                "LastShowDay",    "RoadGate",
                                                "RoadLane",       "RouteKm",
                                                "CrewMinutes",    "ReturnInHand",
                                                "ServiceDay",     "Specialty",
                                                "OpeningPickup",  "Id",
                                                "Created",        "Due",
                                                "Distance",       "Fee",
                                                "Nights",         "Title",
                                                "Place",          "Client",
                                                "Brief",          "Kit",
                                                "Loaded",         "Stage",
                                                "Headliner",      "DeadlineMinute",
                                                "RushPremium",    "IsPickup",
                                                "IsBusiness",     "Paid",
                                                "QuoteDay",       "InvoiceDay",
                                                "PlannedDay",     "PlannedMinute",
                                                "Reply",          "ReferenceFee",
                                                "PricePercent",   "ReplyMinute",
                                                "QuoteRevision",  "InvoiceSentDay",
                                                "PaymentDueDay",  "PaidDay",
                                                "Vehicle",        "LeadMinutes",
                                                "PickupMinute",   "InspectedCount",
                                                "DamageCount",    "DepositReceived",
                                                "RepairBill",     "DepositDeducted",
                                                "ConditionTested"};

// Splits at line feeds. A line feed at the very end adds no empty last line, and a carriage return
// would stay in the line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The element names of the lines indented by exactly `depth` levels.
std::vector<std::string> NamesAtDepth(const std::string& text, int depth) {
  std::vector<std::string> names;
  // Two spaces a level: depth 1 holds the season's own elements, depth 2 the list items such as
  // <int> and <Booking>, depth 3 the elements of a booking.
  const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  for (const auto& line : Lines(text)) {
    // rfind from position 0 matches only at the start of the line, so a deeper line fails on the
    // space where "<" is wanted. End tags are skipped, or an element spread over several lines
    // would be listed twice.
    if (line.rfind(indent + "<", 0) != 0 || line[indent.size() + 1] == '/') continue;
    // The name ends at a space, a slash or ">", which covers both "<Place />" and "<Day>1</Day>".
    // For the latter at depth 1 the search starts at 3 and stops at 5 + 1 = 6, giving the three
    // characters "Day".
    const auto end = line.find_first_of(" />", indent.size() + 1);
    names.push_back(line.substr(indent.size() + 1, end - indent.size() - 1));
  }
  return names;
}

std::string Document(const Season& s) { return SeasonToXml(s); }

// A small valid document as another program might write it, with `inner`
// added inside the root.
const std::string kRestOfSeason =
    "<Stock><int>2</int><int>3</int><int>1</int></Stock>"
    "<Broken><int>0</int><int>0</int><int>0</int></Broken></Season>";
// `inner` comes before the Stock and Broken lists, and whatever it leaves out keeps its initial
// value. The closing root tag sits in kRestOfSeason, so a test that needs its own root tag appends
// that constant directly instead of calling this.
std::string Foreign(const std::string& inner) {
  return "<?xml version=\"1.0\"?>\n<Season>" + inner + kRestOfSeason;
}

// Meets the rules a booking is refused for: a title, a client and a kit of three counts with at
// least one piece. Loaded and Stage are left out on purpose of the test that looks at their
// initial values.
const char* kBookingInner =
    "<Jobs><Booking><Id>4</Id><Title>T</Title><Client>C</Client>"
    "<Kit><int>1</int><int>0</int><int>0</int></Kit></Booking></Jobs>";

TEST(SeasonDocument, StartsWithMarkDeclarationAndRootPrefixes) {
  const std::string doc = Document(Season{});
  const auto lines = Lines(doc);
  // The indexes 0 to 2 below need three lines, so a shorter document must end the test here.
  ASSERT_GE(lines.size(), 3u);
  // The byte-order mark is part of the first line, because Lines strips nothing from it.
  EXPECT_EQ(lines[0], "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>");
  EXPECT_EQ(lines[1],
            "<Season xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">");
  EXPECT_EQ(lines[2], "  <InterruptedQuote>0</InterruptedQuote>");
  EXPECT_EQ(lines.back(), "</Season>");
}

TEST(SeasonDocument, HasOneElementPerFieldInDeclarationOrder) {
  Season s;
  // Exactly one booking: without one there would be no names at depth 3, and with two the whole
  // list of names would appear twice.
  s.Jobs.push_back(std::make_unique<Booking>(MakeBooking(1, Stage::Offer)));
  s.Journal = {"D01   a"};
  const std::string doc = Document(s);
  EXPECT_EQ(NamesAtDepth(doc, 1), kSeasonElements);
  EXPECT_EQ(NamesAtDepth(doc, 3), kBookingElements);
}

TEST(SeasonDocument, WritesValuesInTheirStoredForms) {
  Season s;
  // Far outside the 32-bit range, so the text shows that the full 64-bit value and its sign are
  // written.
  s.AwaySinceUtc = -638400000000000000;
  s.HandTask = CareKind::Cleaning;
  s.OfflineShift = true;
  s.Stock = {2, -3, 1};
  // The three values cover a plain fraction, a zero whose sign must be kept, and a number small
  // enough for the exponent form.
  s.StaffProgress = {0.5f, -0.0f, 1e-05f};
  auto b = std::make_unique<Booking>(MakeBooking(7, Stage::Inspection));
  b->Production = ProductionStep::Unloading;
  b->Reply = QuoteReply::Revise;
  b->Vehicle = CollectionVehicle::Aanhanger;
  b->Place = "";
  s.Jobs.push_back(std::move(b));
  const std::string doc = Document(s);
  // Each fragment carries its line breaks and indentation, so a right value at the wrong depth or
  // in the wrong layout is not found. The fragments that run over several lines also fix the order
  // of the items in a list.
  for (const char* expected :
       {"\n  <OfflineShift>true</OfflineShift>\n", "\n  <Career>false</Career>\n",
        "\n  <AwaySinceUtc>-638400000000000000</AwaySinceUtc>\n", "\n  <HandTask>Cleaning</HandTask>\n",
        "\n  <LastShiftReport />\n",
        "\n  <Stock>\n    <int>2</int>\n    <int>-3</int>\n    <int>1</int>\n  </Stock>\n",
        "\n  <StaffProgress>\n    <float>0.5</float>\n    <float>-0</float>\n    <float>1E-05</float>\n"
        "  </StaffProgress>\n",
        "\n  <Jobs>\n    <Booking>\n      <FuelCode>0</FuelCode>\n",
        "\n      <Production>Unloading</Production>\n", "\n      <Stage>Inspection</Stage>\n",
        "\n      <Reply>Revise</Reply>\n", "\n      <Vehicle>Aanhanger</Vehicle>\n", "\n      <Place />\n",
        "\n      <Kit>\n        <int>2</int>\n        <int>1</int>\n        <int>0</int>\n      </Kit>\n",
        "\n    </Booking>\n  </Jobs>\n", "\n  <Journal />\n</Season>\n"})
    EXPECT_NE(doc.find(expected), std::string::npos) << expected;
}

TEST(SeasonDocument, EmptyListsAreEmptyElements) {
  Season s;
  // A new season holds six zeros here, so the list must be emptied first; Jobs and Journal start
  // out empty.
  s.CareDone.clear();
  const std::string doc = Document(s);
  EXPECT_NE(doc.find("\n  <CareDone />\n"), std::string::npos);
  EXPECT_NE(doc.find("\n  <Jobs />\n"), std::string::npos);
  EXPECT_NE(doc.find("\n  <Journal />\n"), std::string::npos);
}

TEST(FloatText, IsTheShortestExactForm) {
  // The rows sit on both sides of the switch to exponents: 0.0001 and 1e14 are written plainly,
  // 1e-05 and 1e15 are not. Floats near 123456792 lie 8 apart, so the eight digits 12345679
  // already identify it and a zero fills the last place: "123456790" is 2 away and reads back as
  // the same float.
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {600.0f, "600"},
      {0.1f, "0.1"},
      {599.99f, "599.99"},
      {1.0f / 3.0f, "0.33333334"},
      {0.0001f, "0.0001"},
      {1e-05f, "1E-05"},
      {-2.5e-07f, "-2.5E-07"},
      {123456792.0f, "123456790"},
      {1e14f, "100000000000000"},
      {1e15f, "1E+15"},
      {3.4028235e38f, "3.4028235E+38"},
      {std::numeric_limits<float>::denorm_min(), "1E-45"},
      {std::numeric_limits<float>::infinity(), "INF"},
      {-std::numeric_limits<float>::infinity(), "-INF"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& [value, text] : cases) {
    std::string out;
    store::AppendFloat(out, value);
    EXPECT_EQ(out, text);
    // Starts at a value that is not in the table, so a parser that reports success without storing
    // anything is caught.
    float back = 1.0f;
    ASSERT_TRUE(store::ParseFloat(out, back)) << out;
    // Compares bits because == would call -0 and 0 equal and would call NaN different from itself.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << out;
  }
}

TEST(FloatText, EveryFloatOfAWideSampleReadsBackBitForBit) {
  // The step is 2^16 + 1, so the upper and lower halves of the pattern both change and signs,
  // exponents and fractions are all sampled. It fits 65535 times into 0xFFFFFFFF, which makes
  // 65536 patterns with both ends included. The counter has 64 bits because a 32-bit one would
  // wrap and could never exceed the end value.
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += 65537) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    // Many bit patterns are NaN, but the text "NaN" does not tell them apart, so their exact bits
    // cannot be asked back.
    if (std::isnan(value)) continue;
    std::string out;
    store::AppendFloat(out, value);
    float back = 0;
    ASSERT_TRUE(store::ParseFloat(out, back)) << out;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), static_cast<std::uint32_t>(bits)) << out;
  }
}

TEST(ValueText, ReadersAcceptOnlyWholeValues) {
  std::int32_t i = 0;
  EXPECT_TRUE(store::ParseInt32(" \n+42\t", i));
  EXPECT_EQ(i, 42);
  EXPECT_TRUE(store::ParseInt32("-2147483648", i));
  // Written as a subtraction because 2147483648 alone does not fit an int, so a minus sign in
  // front of it would not give an int constant.
  EXPECT_EQ(i, -2147483647 - 1);
  // The first number past the range, fractions, exponents, hexadecimal, trailing letters and
  // doubled or lone signs are all refused: the whole text must be one decimal integer, apart from
  // white space around it and a single sign.
  for (const char* bad : {"", " ", "2147483648", "1.0", "1e3", "0x10", "12a", "--1", "+-1", "++1", "+"})
    EXPECT_FALSE(store::ParseInt32(bad, i)) << bad;
  bool b = false;
  // Both the result and the stored value are checked. `b` starts as false, so true must really be
  // written here, and the next line must then turn it back.
  EXPECT_TRUE(store::ParseBool(" true ", b) && b);
  EXPECT_TRUE(store::ParseBool("0", b) && !b);
  for (const char* bad : {"True", "yes", "", "2"}) EXPECT_FALSE(store::ParseBool(bad, b)) << bad;
  float f = 0;
  EXPECT_TRUE(store::ParseFloat("1e-5", f) && f == 1e-05f);
  EXPECT_TRUE(store::ParseFloat(".5", f) && f == 0.5f);
  // The special values are accepted in the written spelling only, "INF" and "NaN", not in the
  // looser ones number parsers often take. "1e39" is refused because it lies above the largest
  // float, about 3.4e38, instead of becoming infinity.
  for (const char* bad : {"inf", "nan", "Infinity", "nan(1)", "0x1p3", "1e39", "1,5", "", "NaN1", "+-1", "+"})
    EXPECT_FALSE(store::ParseFloat(bad, f)) << bad;
}

TEST(SeasonDocument, FilledSeasonRoundTripsFieldByField) {
  const Season original = FilledSeason();
  const auto back = SeasonFromXml(Document(original));
  ASSERT_TRUE(back.has_value());
  // The comparison must treat NaN as equal to itself, since the filled season holds one in
  // StaffProgress[0].
  EXPECT_TRUE(Identical(*back, original));
  // Bit for bit: NaN and -0 survive as themselves.
  EXPECT_TRUE(std::isnan(back->StaffProgress[0]));
  EXPECT_TRUE(std::signbit(back->StaffProgress[1]));
  // Index 8 relies on FilledSeason holding at least nine bookings.
  EXPECT_EQ(back->Jobs[8]->Brief, original.Jobs[8]->Brief);
  EXPECT_EQ(back->LastShiftReport, original.LastShiftReport);
}

TEST(SeasonDocument, PlayedSeasonsRoundTripFieldByField) {
  for (const Season& played : testing::PlayedSeasons()) {
    // A season without bookings would leave the largest part of the document out of the round
    // trip.
    ASSERT_FALSE(played.Jobs.empty());
    const auto back = SeasonFromXml(Document(played));
    ASSERT_TRUE(back.has_value()) << "day " << played.Day;
    EXPECT_TRUE(Identical(*back, played)) << "day " << played.Day;
  }
}

TEST(SeasonDocument, DamagedUtf8IsSavedAsReplacementCharacters) {
  Season s = FilledSeason();
  // The lone lead byte C3 before the space becomes one replacement character. FF becomes one more,
  // and ED A0 80, a surrogate in UTF-8 form, becomes one for each of its three bytes, so four
  // follow the space. The reader refuses such bytes, so writing them unchanged would make a save
  // that cannot be loaded.
  s.Journal[0] = "D02   caf\xC3 \xFF\xED\xA0\x80 ok";
  const auto back = SeasonFromXml(Document(s));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->Journal[0], "D02   caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD ok");
}

TEST(SeasonDocument, ReadsForeignFormsTolerantly) {
  struct Case {
    const char* what;
    std::string doc;
  };
  // The store's own output with each line feed turned into CR LF. It must still read back as the
  // same season, so the reader has to turn the pairs back into single line feeds, within texts
  // too.
  const std::string crlf = [] {
    std::string d = Document(FilledSeason());
    std::string out;
    for (char c : d) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out.substr(3);  // and without the byte-order mark
  }();
  const Case cases[] = {
      {"no mark, CRLF", crlf},
      {"unknown elements, comments and processing instructions",
       Foreign("<Future><Nested><Deep>1</Deep></Nested></Future><!-- note --><?app x?><Day>3</Day>")},
      {"white space around values", Foreign("<Day>\n   3\t</Day><Finished> true </Finished>")},
      {"fields in another order", Foreign("<Cash>7</Cash><Day>3</Day><Version>1</Version>")},
  };
  // Only acceptance is checked for all the rows. It also makes the dereference of the CRLF
  // document below valid, because a failed ASSERT leaves the test.
  for (const auto& c : cases) {
    const auto s = SeasonFromXml(c.doc);
    ASSERT_TRUE(s.has_value()) << c.what;
  }
  EXPECT_TRUE(Identical(*SeasonFromXml(crlf), FilledSeason()));
  const auto spaced = SeasonFromXml(Foreign("<Day>\n   3\t</Day><Finished> true </Finished>"));
  EXPECT_EQ(spaced->Day, 3);
  EXPECT_TRUE(spaced->Finished);
}

TEST(SeasonDocument, MissingElementsKeepTheInitialValues) {
  // There is no XML declaration, Stock or Broken here: the mark alone may precede the root, and
  // lists that are absent are not refused as lists of the wrong length.
  const auto s = SeasonFromXml("\xEF\xBB\xBF<Season><Day>2</Day></Season>");
  ASSERT_TRUE(s.has_value());
  Season expected;
  expected.Day = 2;
  EXPECT_TRUE(Identical(*s, expected));
  EXPECT_EQ(s->CareDone, std::vector<std::int32_t>(6, 0));
  EXPECT_EQ(s->Stock, (std::vector<std::int32_t>{2, 3, 1}));
  const auto job = SeasonFromXml(Foreign(kBookingInner));
  ASSERT_TRUE(job.has_value());
  // An absent Loaded list becomes three zeros, one per kit count, and so satisfies the rule that
  // refuses a list of two.
  EXPECT_EQ(job->Jobs[0]->Loaded, std::vector<std::int32_t>(3, 0));
  EXPECT_EQ(job->Jobs[0]->Stage, Stage::Offer);
}

TEST(SeasonDocument, DecodesEntitiesReferencesAndCdataInTexts) {
  // Covers the five named entities, the same letter by decimal and by hexadecimal reference, and a
  // character beyond 16 bits that takes four bytes in UTF-8. Inside the CDATA section "<" and "&"
  // are plain text.
  const auto s = SeasonFromXml(
      Foreign("<LastShiftReport>a &lt;b&gt; &amp; &quot;c&quot; &apos;d&apos; &#233;&#xE9;&#x1F600; "
              "<![CDATA[<raw> & ]]>end</LastShiftReport>"
              "<Journal><string>  two  spaces  </string><string /><string>\n</string></Journal>"));
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->LastShiftReport, "a <b> & \"c\" 'd' \xC3\xA9\xC3\xA9\xF0\x9F\x98\x80 <raw> & end");
  // White space in a string is kept as it is, and an empty string element still counts as an
  // entry, so the journal has three lines and not two.
  EXPECT_EQ(s->Journal, (std::vector<std::string>{"  two  spaces  ", "", "\n"}));
}

TEST(SeasonDocument, RefusesSeasonsThatBreakTheRules) {
  // Starts from a season that is accepted, applies one change and writes it. The writer does not
  // enforce the rules, so a broken season can be turned into a document and the refusal is left to
  // the reader.
  auto with = [](auto change) {
    Season s;
    s.Jobs.push_back(std::make_unique<Booking>(MakeBooking(1, Stage::Offer)));
    change(s);
    return Document(s);
  };
  struct Case {
    const char* what;
    std::string doc;
  };
  const Case cases[] = {
      {"version 2", with([](Season& s) { s.Version = 2; })},
      {"day 0", with([](Season& s) { s.Day = 0; })},
      {"day 15", with([](Season& s) { s.Day = 15; })},
      {"stock of two", with([](Season& s) {
         s.Stock = {2, 3};
       })},
      {"broken of four", with([](Season& s) {
         // A list that is too long is refused just like one that is too short; nothing is cut off
         // to make it fit.
         s.Broken = {0, 0, 0, 0};
       })},
      {"kit all zero", with([](Season& s) {
         s.Jobs[0]->Kit = {0, 0, 0};
       })},
      {"kit with -1", with([](Season& s) {
         // The counts add up to 1, so a check on the total alone would let this kit through; the
         // negative count itself must be refused.
         s.Jobs[0]->Kit = {2, -1, 0};
       })},
      {"kit of two", with([](Season& s) {
         // Both counts are positive, which leaves the length as the sole reason for the refusal.
         s.Jobs[0]->Kit = {1, 1};
       })},
      {"loaded of two", with([](Season& s) {
         s.Jobs[0]->Loaded = {0, 0};
       })},
      {"empty client", with([](Season& s) { s.Jobs[0]->Client.clear(); })},
      {"empty title", with([](Season& s) { s.Jobs[0]->Title.clear(); })},
      {"booking without kit", Foreign("<Jobs><Booking><Title>T</Title><Client>C</Client></Booking></Jobs>")},
  };
  for (const auto& c : cases) EXPECT_FALSE(SeasonFromXml(c.doc).has_value()) << c.what;
  // The unchanged season must be accepted, or the refusals above could come from the common
  // starting point instead of from the changes.
  EXPECT_TRUE(SeasonFromXml(with([](Season&) {})).has_value());
}

TEST(SeasonDocument, RefusesMalformedDocumentsAndUnparsableValues) {
  // Several rows sit one step past a limit: 2147483648 for 32 bits, 9223372036854775808 for 64
  // bits, and &#x110000; just after the last Unicode character. Enumerations are read by name, so
  // "1" is no HandTask. &nbsp; belongs to HTML and not to XML's five named entities, and &#xD800;
  // is a surrogate, which is not a character.
  const std::string cases[] = {
      "",
      "not xml",
      "<Season><Day>3</Day>",
      "<Season><Day>3</Dag></Season>",
      "<Seizoen><Day>3</Day></Seizoen>",
      "<Season/><Season/>",
      "<Season/>trailing text",
      "leading text<Season/>",
      Foreign("<Day>drie</Day>"),
      Foreign("<Day>2147483648</Day>"),
      Foreign("<AwaySinceUtc>9223372036854775808</AwaySinceUtc>"),
      Foreign("<Finished>ja</Finished>"),
      Foreign("<WorkMinutes>1,5</WorkMinutes>"),
      Foreign("<HandTask>Polishing</HandTask>"),
      Foreign("<HandTask>1</HandTask>"),
      Foreign("<CareDone><int>1</int><int>x</int></CareDone>"),
      Foreign("<LastShiftReport>a & b</LastShiftReport>"),
      Foreign("<LastShiftReport>&nbsp;</LastShiftReport>"),
      Foreign("<LastShiftReport>&#xD800;</LastShiftReport>"),
      Foreign("<LastShiftReport>&#x110000;</LastShiftReport>"),
      Foreign("<LastShiftReport>bad \xC3\x28 utf-8</LastShiftReport>"),
      Foreign("<LastShiftReport>raw \x01 control</LastShiftReport>"),
      Foreign(std::string("<LastShiftReport>nul \0 byte</LastShiftReport>", 43)),
  };
  for (const auto& doc : cases) EXPECT_FALSE(SeasonFromXml(doc).has_value()) << doc;
}

TEST(SeasonDocument, ReadsTheMarkupOtherProgramsWrite) {
  struct Case {
    const char* what;
    std::string doc;
    std::int32_t day;
    std::string report;
  };
  // A ">" inside a quoted value must not end the tag. Single quotes and spaces around the equals
  // sign are allowed as well.
  const std::string rootWithAttributes = "<?xml version=\"1.0\"?><Season xmlns:xsi=\"u\" b = 'x>y' >";
  // Text on both sides of a comment, instruction or nested element is joined, while the nested
  // element's own text is dropped: "1<b>9</b>2" gives 12. White space is kept as the text while
  // there is nothing else, but after text or CDATA it counts as layout. Raw CR and CR LF become a
  // line feed; a CR written as a reference stays. Rows without a Day element expect 1, the initial
  // day.
  const Case cases[] = {
      {"attributes everywhere",
       rootWithAttributes + "<Day a='1' b=\"<\">3</Day><Place xsi:nil=\"true\" />" + kRestOfSeason, 3, ""},
      {"comment inside a number", Foreign("<Day>1<!--x-->2</Day>"), 12, ""},
      {"processing instruction inside a number", Foreign("<Day>1<?p q?>2</Day>"), 12, ""},
      {"element inside a number", Foreign("<Day>1<b>9</b>2</Day>"), 12, ""},
      {"end tag with white space", Foreign("<Day>3</Day   >"), 3, ""},
      {"names with dots and dashes", Foreign("<Day.x-y>1</Day.x-y><Day>4</Day>"), 4, ""},
      {"markup after the root", Foreign("") + "<!--c--><?p?>", 1, ""},
      {"CDATA before the root", "<![CDATA[x]]>" + Foreign(""), 1, ""},
      {"a declaration later on", Foreign("<?xml version=\"1.0\"?>"), 1, ""},
      {"white space alone is a text", Foreign("<LastShiftReport> </LastShiftReport>"), 1, " "},
      {"white space after a comment alone", Foreign("<LastShiftReport> <!--c--> </LastShiftReport>"), 1, " "},
      {"white space after text is layout", Foreign("<LastShiftReport>a<!--c--> </LastShiftReport>"), 1, "a"},
      {"white space after CDATA is layout", Foreign("<LastShiftReport><![CDATA[x]]> </LastShiftReport>"), 1,
       "x"},
      {"CDATA on its own line", Foreign("<LastShiftReport>\n  <![CDATA[ x ]]>\n</LastShiftReport>"), 1,
       " x "},
      {"lone CR and CR LF", Foreign("<LastShiftReport>a\rb\r\nc</LastShiftReport>"), 1, "a\nb\nc"},
      {"a CR by reference stays", Foreign("<LastShiftReport>a&#13;b</LastShiftReport>"), 1, "a\rb"},
  };
  for (const auto& c : cases) {
    const auto s = SeasonFromXml(c.doc);
    ASSERT_TRUE(s.has_value()) << c.what;
    EXPECT_EQ(s->Day, c.day) << c.what;
    EXPECT_EQ(s->LastShiftReport, c.report) << c.what;
  }
}

TEST(SeasonDocument, RefusesMalformedMarkup) {
  // The end tags "Dayx" and "Da" are one letter longer and one shorter than "Day", so comparing
  // just a prefix of the name would miss one of them. The attribute rows lack quotes, a value, the
  // space between two attributes or the closing quote. In the row with "<Day>3" the element is
  // still open when the root's end tag arrives.
  const std::string cases[] = {
      Foreign("<!-x-->"),
      Foreign("<!-- never closed"),
      Foreign("<![CDAT[x]]>"),
      Foreign("<LastShiftReport><![CDATA[x</LastShiftReport>"),
      Foreign("<? x?>"),
      Foreign("<?x never closed"),
      "<Season a=1>" + kRestOfSeason,
      "<Season a>" + kRestOfSeason,
      "<Season a=\"1\"b=\"2\">" + kRestOfSeason,
      "<Season a=\"open>" + kRestOfSeason,
      Foreign("<Place/ >"),
      Foreign("<Day>3</Dayx>"),
      Foreign("<Day>3</Da>"),
      Foreign("<Day>3</Day x>"),
      Foreign("< Day>3</Day>"),
      Foreign("<1a/>"),
      "</a>" + Foreign(""),
      Foreign("<Day>3"),
      Foreign("") + "<Season/>",
  };
  for (const auto& doc : cases) EXPECT_FALSE(SeasonFromXml(doc).has_value()) << doc;
}

// The byte check passes over plain text in blocks; a bad byte or a good
// multi-byte character is found wherever it falls in a block.
TEST(SeasonDocument, ChecksEveryByteWhereverItFalls) {
  // Seventy neighbouring offsets put the piece at every position of any block of up to 70 bytes,
  // including across the border between two blocks.
  for (std::size_t at = 0; at < 70; ++at) {
    auto with = [&](const std::string& piece) {
      // Pad is an element the season does not know, so its content is checked even though it is
      // thrown away. The plain letters after the piece keep it away from the end of the text.
      return Foreign("<Pad>" + std::string(at, 'a') + piece + std::string(40, 'b') + "</Pad>");
    };
    // Characters of two, three and four bytes in a row, so that at some offsets a block border
    // falls inside one of them.
    EXPECT_TRUE(SeasonFromXml(with("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")).has_value()) << at;
    // Tab, CR and LF are the control characters that must pass, and "!" alone must not be taken
    // for the start of a declaration.
    EXPECT_TRUE(SeasonFromXml(with("!\t\r\n")).has_value()) << at;
    // C3 and E2 82 are cut short by the letter "b" that follows them, and the other bytes are
    // wrong by themselves. The document type declaration is plain ASCII, so it has to be noticed
    // inside a block of otherwise ordinary text.
    for (const char* bad : {"\x01", "\x1F", "\xC3", "\xE2\x82", "\xED\xA0\x80", "\xFF", "<!DOCTYPE x>"})
      EXPECT_FALSE(SeasonFromXml(with(bad)).has_value()) << at << " " << bad;
  }
}

TEST(SeasonDocument, RefusesDocumentTypeDeclarationsAndExpandsNoEntity) {
  // The XML declaration that Foreign writes is 21 characters long. Cutting it off leaves the line
  // feed and the root, so each case can put its own opening in front.
  const std::string body = Foreign("<LastShiftReport>&x;</LastShiftReport>").substr(21);
  const std::string cases[] = {
      "<!DOCTYPE Season>" + body,
      "<?xml version=\"1.0\"?><!DOCTYPE Season [<!ENTITY x \"boom\">]>" + body,
      "<!DOCTYPE Season SYSTEM \"file:///etc/passwd\">" + body,
      "<!doctype Season>" + body,
      // The billion laughs: refused before any expansion is attempted.
      "<!DOCTYPE Season [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY x \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>" +
          body,
  };
  for (const auto& doc : cases) EXPECT_FALSE(SeasonFromXml(doc).has_value()) << doc;
  // Without a declaration the reference is simply undeclared: malformed, not expanded.
  EXPECT_FALSE(SeasonFromXml(body).has_value());
}

TEST(SeasonDocument, RefusesDocumentsLongerThanFourMillionCharacters) {
  // Padding inside an unknown element; "é" is two bytes but one character.
  auto padded = [](std::size_t characters, bool wide) {
    const std::string head = "\xEF\xBB\xBF<Season><Pad>";
    const std::string tail = "</Pad></Season>";
    // The mark's three bytes do not count as characters. The head then has 13 and the tail 15, so
    // a document of 1000 characters gets 972 of padding. A request below 28 would wrap around, as
    // the type is unsigned.
    const std::size_t fill = characters - (head.size() - 3) - tail.size();
    std::string doc = head;
    for (std::size_t i = 0; i < fill; ++i) doc += wide ? "\xC3\xA9" : "a";
    return doc + tail;
  };
  EXPECT_TRUE(SeasonFromXml(padded(store::MaxDocumentCharacters, false)).has_value());
  EXPECT_FALSE(SeasonFromXml(padded(store::MaxDocumentCharacters + 1, false)).has_value());
  // Nearly twice as many bytes as the narrow document at the same limit, yet accepted: the length
  // is counted in characters and not in bytes.
  EXPECT_TRUE(SeasonFromXml(padded(store::MaxDocumentCharacters, true)).has_value());
  EXPECT_FALSE(SeasonFromXml(padded(store::MaxDocumentCharacters + 1, true)).has_value());
}

TEST(SeasonDocument, ThousandsOfEmptyBookingsAreRefusedAtTheFirst) {
  std::string jobs = "<Jobs>";
  // An empty booking lacks a title, a client and a kit, so the very first one breaks the rules.
  // Ten characters each make about three million, below the limit the length test names, so length
  // is not the reason for the refusal.
  for (int i = 0; i < 300000; ++i) jobs += "<Booking/>";
  EXPECT_FALSE(SeasonFromXml(Foreign(jobs + "</Jobs>")).has_value());
}

TEST(SeasonDocument, DeepNestingInUnknownElementsIsHarmless) {
  std::string deep;
  // A reader that called itself for each level could run out of stack at this depth. The tags are
  // balanced and take about 1.4 million characters, so neither form nor length stands in the way
  // of acceptance.
  for (int i = 0; i < 200000; ++i) deep += "<a>";
  for (int i = 0; i < 200000; ++i) deep += "</a>";
  EXPECT_TRUE(SeasonFromXml(Foreign(deep)).has_value());
}

TEST(SeasonDocument, AgreesWithTheSlotTextOnEverySeason) {
  for (const Season& s : testing::PlayedSeasons()) {
    // Both forms start from the same season and the results are compared with each other, so a
    // field that one of them loses or rounds shows up as a difference.
    const auto viaXml = SeasonFromXml(Document(s));
    const auto viaJson = store::SeasonFromJson(store::SeasonToJson(s));
    // Both must hold a season before they are dereferenced below.
    ASSERT_TRUE(viaXml && viaJson);
    EXPECT_TRUE(Identical(*viaXml, *viaJson));
  }
}

}  // namespace
}  // namespace lomberhal
