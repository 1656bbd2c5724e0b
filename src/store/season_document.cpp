// Writing and reading the season document. The writer builds the text
// directly (it runs on every save); the reader takes the pull reader's events
// straight into the record, without a document tree, and decodes the five XML
// entities and character references itself, so nothing outside the document
// is ever pulled in.
#include "store/season_document.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "store/history_store.h"
#include "store/season_check.h"
#include "store/season_fields.h"
#include "store/value_text.h"
#include "store/xml_reader.h"

namespace lomberhal::store {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kHead =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Season xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";

// ---- Writing -----------------------------------------------------------------

void AppendEscaped(std::string& out, std::string_view text) {
  std::string scratch;
  text = ValidUtf8(text, scratch);
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const char* entity = nullptr;
    switch (c) {
      case '&':
        entity = "&amp;";
        break;
      case '<':
        entity = "&lt;";
        break;
      case '>':
        entity = "&gt;";
        break;
      case '\t':
      case '\n':
        continue;
      default:
        if (c >= 0x20) continue;
    }
    out.append(text, start, i - start);
    start = i + 1;
    if (entity) {
      out += entity;
    } else {
      // A carriage return would be read back as a line feed, and other
      // control characters have no literal form: both go as references.
      static constexpr char hex[] = "0123456789ABCDEF";
      out += "&#x";
      if (c >= 0x10) out += hex[c >> 4];
      out += hex[c & 0xF];
      out += ';';
    }
  }
  out.append(text, start, text.size() - start);
}

void Indent(std::string& out, int depth) { out.append(static_cast<std::size_t>(depth) * 2, ' '); }

void OpenTag(std::string& out, int depth, std::string_view name) {
  Indent(out, depth);
  out += '<';
  out += name;
  out += '>';
}

void CloseTag(std::string& out, std::string_view name) {
  out += "</";
  out += name;
  out += ">\n";
}

void EmptyTag(std::string& out, int depth, std::string_view name) {
  Indent(out, depth);
  out += '<';
  out += name;
  out += " />\n";
}

template <class T, class Each>
void WriteList(std::string& out, int depth, std::string_view name, const std::vector<T>& items, Each each) {
  if (items.empty()) return EmptyTag(out, depth, name);
  OpenTag(out, depth, name);
  out += '\n';
  for (const T& item : items) each(item);
  Indent(out, depth);
  CloseTag(out, name);
}

template <class Record>
void WriteRecord(std::string& out, int depth, const Record& record, std::span<const Field<Record>> table);

template <class Record>
void WriteField(std::string& out, int depth, const Field<Record>& f, const Record& record) {
  const void* p = f.At(record);
  auto scalar = [&](auto append) {
    OpenTag(out, depth, f.name);
    append();
    CloseTag(out, f.name);
  };
  switch (f.kind) {
    case FieldKind::Int32:
      return scalar([&] { AppendInt(out, *static_cast<const std::int32_t*>(p)); });
    case FieldKind::Int64:
      return scalar([&] { AppendInt(out, *static_cast<const std::int64_t*>(p)); });
    case FieldKind::Bool:
      return scalar([&] { out += *static_cast<const bool*>(p) ? "true" : "false"; });
    case FieldKind::Float:
      return scalar([&] { AppendFloat(out, *static_cast<const float*>(p)); });
    case FieldKind::Text: {
      const auto& text = *static_cast<const std::string*>(p);
      if (text.empty()) return EmptyTag(out, depth, f.name);
      return scalar([&] { AppendEscaped(out, text); });
    }
    case FieldKind::Stage:
    case FieldKind::ProductionStep:
    case FieldKind::QuoteReply:
    case FieldKind::CollectionVehicle:
    case FieldKind::CareKind:
      return scalar([&] {
        const auto names = EnumNames(f.kind);
        const std::int32_t v = EnumValue(f.kind, p);
        if (v >= 0 && static_cast<std::size_t>(v) < names.size())
          out += names[static_cast<std::size_t>(v)];
        else
          AppendInt(out, v);  // no name: the reader refuses it rather than guess
      });
    case FieldKind::IntList:
      return WriteList(out, depth, f.name, *static_cast<const std::vector<std::int32_t>*>(p),
                       [&](std::int32_t v) {
                         OpenTag(out, depth + 1, "int");
                         AppendInt(out, v);
                         CloseTag(out, "int");
                       });
    case FieldKind::FloatList:
      return WriteList(out, depth, f.name, *static_cast<const std::vector<float>*>(p), [&](float v) {
        OpenTag(out, depth + 1, "float");
        AppendFloat(out, v);
        CloseTag(out, "float");
      });
    case FieldKind::TextList:
      return WriteList(out, depth, f.name, *static_cast<const std::vector<std::string>*>(p),
                       [&](const std::string& line) {
                         if (line.empty()) return EmptyTag(out, depth + 1, "string");
                         OpenTag(out, depth + 1, "string");
                         AppendEscaped(out, line);
                         CloseTag(out, "string");
                       });
    case FieldKind::Bookings: {
      const auto& jobs = *static_cast<const std::vector<std::unique_ptr<Booking>>*>(p);
      return WriteList(out, depth, f.name, jobs, [&](const std::unique_ptr<Booking>& job) {
        if (!job) return;  // an empty slot carries nothing to keep
        OpenTag(out, depth + 1, "Booking");
        out += '\n';
        WriteRecord(out, depth + 2, *job, BookingFieldTable());
        Indent(out, depth + 1);
        CloseTag(out, "Booking");
      });
    }
  }
}

template <class Record>
void WriteRecord(std::string& out, int depth, const Record& record, std::span<const Field<Record>> table) {
  for (const auto& f : table) WriteField(out, depth, f, record);
}

// The day records after the season's fields; nothing when there are none.
void WriteHistory(std::string& out, int depth, const SeasonHistory& history) {
  if (history.Empty()) return;
  OpenTag(out, depth, kHistoryName);
  out += '\n';
  WriteList(out, depth + 1, kHistoryDays, history.Days, [&](const DayRecord& r) {
    OpenTag(out, depth + 2, kHistoryDay);
    out += '\n';
    WriteRecord(out, depth + 3, r, DayRecordFieldTable());
    Indent(out, depth + 2);
    CloseTag(out, kHistoryDay);
  });
  OpenTag(out, depth + 1, kHistoryToday);
  out += '\n';
  WriteRecord(out, depth + 2, history.Today, DayRecordFieldTable());
  Indent(out, depth + 1);
  CloseTag(out, kHistoryToday);
  Indent(out, depth);
  CloseTag(out, kHistoryName);
}

// ---- Reading -----------------------------------------------------------------

// Decodes the five predefined entities and character references; any other
// reference is an undeclared entity and makes the document malformed.
bool Decode(std::string_view raw, std::string& out) {
  std::size_t start = 0;
  for (std::size_t amp = raw.find('&'); amp != std::string_view::npos; amp = raw.find('&', start)) {
    out.append(raw, start, amp - start);
    const std::size_t semi = raw.find(';', amp);
    if (semi == std::string_view::npos || semi - amp > 12) return false;
    const std::string_view ref = raw.substr(amp + 1, semi - amp - 1);
    start = semi + 1;
    if (ref == "lt") {
      out += '<';
    } else if (ref == "gt") {
      out += '>';
    } else if (ref == "amp") {
      out += '&';
    } else if (ref == "quot") {
      out += '"';
    } else if (ref == "apos") {
      out += '\'';
    } else if (ref.size() >= 2 && ref[0] == '#') {
      const bool hex = ref[1] == 'x';
      const std::string_view digits = ref.substr(hex ? 2 : 1);
      if (digits.empty()) return false;
      std::uint32_t cp = 0;
      for (char c : digits) {
        std::uint32_t d;
        if (c >= '0' && c <= '9')
          d = static_cast<std::uint32_t>(c - '0');
        else if (hex && c >= 'a' && c <= 'f')
          d = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F')
          d = static_cast<std::uint32_t>(c - 'A' + 10);
        else
          return false;
        cp = cp * (hex ? 16 : 10) + d;
        if (cp > 0x10FFFF) return false;
      }
      if (cp >= 0xD800 && cp <= 0xDFFF) return false;
      AppendCodePoint(out, cp);
    } else {
      return false;
    }
  }
  out.append(raw, start, raw.size() - start);
  return true;
}

// Reads the season straight from the document's events: the fields of a
// record in any order (the stored order is tried first), unknown elements
// passed over whole.
class Reader {
 public:
  explicit Reader(std::string_view text) : xml_(text) {}

  // The root must be a Season element, and nothing but comments and
  // processing instructions may follow it.
  bool ReadDocument(Season& season) {
    if (xml_.Next() != XmlEvent::Start || xml_.Value() != "Season") return false;
    return ReadRecord(season, SeasonFieldTable()) && xml_.Next() == XmlEvent::Done;
  }

  // The day records were unreadable (a number that is none, a second
  // history, more days than a season has); the season stands without them.
  bool HistoryDamaged() const { return historyDamaged_; }

 private:
  // The child elements of the element just started, up to its end tag: each
  // is handed to `start` (which reads it whole); text between them is passed
  // over. `expected` names the child most likely to come next.
  template <class Start>
  bool Children(const std::string_view& expected, Start start) {
    for (;;) {
      switch (xml_.Next(expected)) {
        case XmlEvent::Start:
          if (!start(xml_.Value())) return false;
          break;
        case XmlEvent::Text:
        case XmlEvent::CData:
          break;
        case XmlEvent::End:
          return true;
        default:
          return false;
      }
    }
  }

  template <class Record>
  bool ReadRecord(Record& record, std::span<const Field<Record>> table) {
    std::size_t hint = 0;
    std::string_view expected = table.front().name;
    return Children(expected, [&](std::string_view name) {
      const Field<Record>* f =
          hint < table.size() && table[hint].name == name ? &table[hint++] : FindField(table, name, hint);
      expected = hint < table.size() ? table[hint].name : std::string_view{};
      return f ? ReadValue(f->kind, f->at(record)) : Unknown(record, name);
    });
  }

  // An element that is no field: the season's day records, or passed over.
  bool Unknown(Season& season, std::string_view name) {
    return name == kHistoryName ? ReadHistory(season.History) : SkipElement();
  }
  bool Unknown(Booking&, std::string_view) { return SkipElement(); }
  bool Unknown(DayRecord&, std::string_view) { return SkipElement(); }

  bool ReadHistory(SeasonHistory& history) {
    if (historyRead_) historyDamaged_ = true;
    historyRead_ = true;
    history = {};
    lenient_ = true;
    const bool ok = Children(kHistoryDays, [&](std::string_view name) {
      if (name == kHistoryToday) return ReadRecord(history.Today, DayRecordFieldTable());
      if (name != kHistoryDays) return SkipElement();
      return ReadItems(kHistoryDay, [&] {
        if (history.Days.size() >= static_cast<std::size_t>(Season::LastDay)) {
          historyDamaged_ = true;
          return SkipElement();
        }
        return ReadRecord(history.Days.emplace_back(), DayRecordFieldTable());
      });
    });
    lenient_ = false;
    return ok;
  }

  bool SkipElement() {
    const std::size_t depth = xml_.Depth();
    for (;;) {
      switch (xml_.Next()) {
        case XmlEvent::End:
          if (xml_.Depth() < depth) return true;
          break;
        case XmlEvent::Done:
        case XmlEvent::Error:
          return false;
        default:
          break;
      }
    }
  }

  // The element's text: its character data with references decoded and its
  // CDATA sections, child elements left out. Nearly always one plain run,
  // which is viewed in place.
  bool Content(std::string_view& text) {
    XmlEvent event = xml_.Next();
    if (event == XmlEvent::End) {
      text = {};
      return true;
    }
    scratch_.clear();
    if (event == XmlEvent::Text) {
      const std::string_view run = xml_.Value();
      event = xml_.Next();
      if (event == XmlEvent::End && run.find('&') == std::string_view::npos) {
        text = run;
        return true;
      }
      if (!Decode(run, scratch_)) return false;
    }
    for (;; event = xml_.Next()) {
      switch (event) {
        case XmlEvent::Text:
          if (!Decode(xml_.Value(), scratch_)) return false;
          break;
        case XmlEvent::CData:
          scratch_ += xml_.Value();
          break;
        case XmlEvent::Start:
          if (!SkipElement()) return false;
          break;
        case XmlEvent::End:
          text = scratch_;
          return true;
        default:
          return false;
      }
    }
  }

  template <class T, class Parse>
  bool ReadScalar(void* p, Parse parse) {
    std::string_view text;
    if (!Content(text)) return false;
    if (parse(text, *static_cast<T*>(p))) return true;
    // In the day records a bad number costs the history, not the season.
    if (lenient_) historyDamaged_ = true;
    return lenient_;
  }

  // Each element named `item` is one entry; other content is passed over.
  template <class Each>
  bool ReadItems(std::string_view item, Each each) {
    return Children(item, [&](std::string_view name) { return name == item ? each() : SkipElement(); });
  }

  template <class T, class Parse>
  bool ReadList(std::string_view item, std::vector<T>& list, Parse parse) {
    list.clear();
    return ReadItems(item, [&] {
      std::string_view text;
      T value{};
      if (!Content(text) || !parse(text, value)) return false;
      list.push_back(std::move(value));
      return true;
    });
  }

  bool ReadValue(FieldKind kind, void* p) {
    switch (kind) {
      case FieldKind::Int32:
        return ReadScalar<std::int32_t>(p, ParseInt32);
      case FieldKind::Int64:
        return ReadScalar<std::int64_t>(p, ParseInt64);
      case FieldKind::Bool:
        return ReadScalar<bool>(p, ParseBool);
      case FieldKind::Float:
        return ReadScalar<float>(p, ParseFloat);
      case FieldKind::Text:
        return ReadScalar<std::string>(p, [](std::string_view t, std::string& v) { return v = t, true; });
      case FieldKind::Stage:
      case FieldKind::ProductionStep:
      case FieldKind::QuoteReply:
      case FieldKind::CollectionVehicle:
      case FieldKind::CareKind: {
        std::string_view text;
        if (!Content(text)) return false;
        const std::string_view name = TrimXmlSpace(text);
        const auto names = EnumNames(kind);
        for (std::size_t i = 0; i < names.size(); ++i)
          if (names[i] == name) {
            SetEnumValue(kind, p, static_cast<std::int32_t>(i));
            return true;
          }
        return false;
      }
      case FieldKind::IntList:
        return ReadList("int", *static_cast<std::vector<std::int32_t>*>(p), ParseInt32);
      case FieldKind::FloatList:
        return ReadList("float", *static_cast<std::vector<float>*>(p), ParseFloat);
      case FieldKind::TextList:
        return ReadList("string", *static_cast<std::vector<std::string>*>(p),
                        [](std::string_view t, std::string& v) { return v = t, true; });
      case FieldKind::Bookings: {
        auto& jobs = *static_cast<std::vector<std::unique_ptr<Booking>>*>(p);
        jobs.clear();
        return ReadItems("Booking", [&] {
          auto job = std::make_unique<Booking>();
          // Checked one by one, so that a document of thousands of empty
          // bookings is refused before it costs memory.
          if (!ReadRecord(*job, BookingFieldTable()) || !ValidBooking(*job)) return false;
          jobs.push_back(std::move(job));
          return true;
        });
      }
    }
    return false;
  }

  XmlReader xml_;
  std::string scratch_;
  bool lenient_ = false;
  bool historyRead_ = false;
  bool historyDamaged_ = false;
};

// Rewrites CR LF and lone CR as LF in place; the shortened text.
std::string_view NormalizeLineEnds(char* text, std::size_t size) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (text[i] == '\r') {
      text[out++] = '\n';
      if (i + 1 < size && text[i + 1] == '\n') ++i;
    } else {
      text[out++] = text[i];
    }
  }
  return std::string_view(text, out);
}

std::uint64_t Load8(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// A byte the document check must look at: a control character XML does not
// allow, the "!" that may open a declaration, or part of a multi-byte character.
constexpr bool Notable(unsigned char c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == '!' || c >= 0x80;
}

// Whether any of the 16 bytes at `p` is notable, all tested at once where the
// compiler offers vectors.
bool AnyNotable(const char* p) {
#if defined(__GNUC__)
  // As signed bytes, those of multi-byte characters are negative: one test
  // finds them together with the control characters.
  using Bytes = signed char __attribute__((vector_size(16)));
  Bytes b;
  std::memcpy(&b, p, sizeof b);
  const auto notable = ((b < 0x20) & (b != '\t') & (b != '\n') & (b != '\r')) | (b == '!');
  std::uint64_t halves[2];
  std::memcpy(halves, &notable, sizeof halves);
  return (halves[0] | halves[1]) != 0;
#else
  bool any = false;
  for (int k = 0; k < 16; ++k) any |= Notable(static_cast<unsigned char>(p[k]));
  return any;
#endif
}

// Well-formed UTF-8 with only the control characters XML allows, and no
// document-type declaration anywhere: a hostile document never reaches the
// parser's DTD handling. Counts the characters on the way; plain runs are
// passed over 32 bytes at a time.
bool AcceptableBytes(std::string_view text, std::size_t& characters) {
  const char* const p = text.data();
  const std::size_t n = text.size();
  std::size_t count = 0;
  for (std::size_t i = 0; i < n;) {
    if (n - i >= 32 && !AnyNotable(p + i) && !AnyNotable(p + i + 16)) {
      count += 32;
      i += 32;
      continue;
    }
    // A notable byte is near: step up to it and past it.
    for (const std::size_t stop = std::min(n, i + 32); i < stop;) {
      const auto c = static_cast<unsigned char>(p[i]);
      if (!Notable(c)) {
        ++count;
        ++i;
        continue;
      }
      if (c < 0x20) return false;
      if (c == '!') {
        if (i > 0 && p[i - 1] == '<' && n - (i - 1) >= 9) {
          constexpr std::string_view doctype = "DOCTYPE";
          bool match = true;
          for (std::size_t k = 0; k < doctype.size() && match; ++k)
            match = (p[i + 1 + k] & ~0x20) == doctype[k];
          if (match) return false;
        }
        ++i;
      } else {
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0) return false;
        i += length;
      }
      ++count;
      break;
    }
  }
  characters = count;
  return true;
}

}  // namespace

std::size_t CountCharacters(std::string_view text, bool atStart) {
  if (atStart && text.starts_with(kBom)) text.remove_prefix(kBom.size());
  // Every byte but the continuation bytes of UTF-8 (10xxxxxx) starts a character.
  std::size_t continuations = 0, i = 0;
  for (; text.size() - i >= 8; i += 8) {
    const std::uint64_t word = Load8(text.data() + i);
    continuations += static_cast<std::size_t>(std::popcount(word & ~(word << 1) & 0x8080808080808080ull));
  }
  for (; i < text.size(); ++i) continuations += (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
  return text.size() - continuations;
}

std::string SeasonToXml(const Season& season) {
  std::string out;
  out.reserve(4096 + season.Jobs.size() * 2600 + season.Journal.size() * 96);
  out += kBom;
  out += kHead;
  WriteRecord(out, 1, season, SeasonFieldTable());
  WriteHistory(out, 1, season.History);
  out += "</Season>\n";
  return out;
}

std::optional<Season> SeasonFromXml(std::string document) {
  const std::size_t offset = std::string_view(document).starts_with(kBom) ? kBom.size() : 0;
  std::size_t characters = 0;
  if (!AcceptableBytes(std::string_view(document).substr(offset), characters) ||
      characters > MaxDocumentCharacters)
    return std::nullopt;
  // Text outside the root is passed over by the reader; text before or after
  // all markup makes a document that is not well-formed.
  const std::string_view trimmed = TrimXmlSpace(std::string_view(document).substr(offset));
  if (!trimmed.starts_with('<') || !trimmed.ends_with('>')) return std::nullopt;

  // Line ends as XML reads them: CR LF and a lone CR both become LF.
  std::string_view body = std::string_view(document).substr(offset);
  if (body.find('\r') != std::string_view::npos)
    body = NormalizeLineEnds(document.data() + offset, body.size());

  Season season;
  Reader reader(body);
  if (!reader.ReadDocument(season) || !ValidSeason(season)) return std::nullopt;
  KeepPlausibleHistory(season, reader.HistoryDamaged());
  return season;
}

}  // namespace lomberhal::store
