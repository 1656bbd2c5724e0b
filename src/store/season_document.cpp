// Writing and reading the season document. The writer builds the text
// directly (it runs on every save); the reader parses with pugixml without
// entity or document-type processing and decodes the five XML entities and
// character references itself, so nothing outside the document is ever
// pulled in.
#include "store/season_document.h"

#include <pugixml.hpp>

#include <cstring>

#include "store/season_check.h"
#include "store/season_fields.h"
#include "store/value_text.h"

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

// ---- Reading -----------------------------------------------------------------

void AppendCodePoint(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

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

// The text content of an element: its character data and CDATA sections.
bool Content(pugi::xml_node node, std::string& out) {
  out.clear();
  // Nearly every element holds one plain run of text without references.
  const pugi::xml_node only = node.first_child();
  if (only && !only.next_sibling() && only.type() == pugi::node_pcdata) {
    const char* value = only.value();
    if (std::strchr(value, '&') == nullptr) {
      out.assign(value);
      return true;
    }
  }
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_pcdata) {
      if (!Decode(child.value(), out)) return false;
    } else if (child.type() == pugi::node_cdata) {
      out += child.value();
    }
  }
  return true;
}

class Reader {
 public:
  template <class Record>
  bool ReadRecord(pugi::xml_node node, Record& record, std::span<const Field<Record>> table) {
    std::size_t hint = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      const Field<Record>* f = FindField(table, child.name(), hint);
      if (f && !ReadValue(child, f->kind, f->at(record))) return false;
    }
    return true;
  }

 private:
  template <class T, class Parse>
  bool ReadList(pugi::xml_node node, std::string_view item, std::vector<T>& list, Parse parse) {
    list.clear();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element || item != child.name()) continue;
      T value{};
      if (!Content(child, text_) || !parse(text_, value)) return false;
      list.push_back(std::move(value));
    }
    return true;
  }

  bool ReadValue(pugi::xml_node node, FieldKind kind, void* p) {
    switch (kind) {
      case FieldKind::Int32:
        return Content(node, text_) && ParseInt32(text_, *static_cast<std::int32_t*>(p));
      case FieldKind::Int64:
        return Content(node, text_) && ParseInt64(text_, *static_cast<std::int64_t*>(p));
      case FieldKind::Bool:
        return Content(node, text_) && ParseBool(text_, *static_cast<bool*>(p));
      case FieldKind::Float:
        return Content(node, text_) && ParseFloat(text_, *static_cast<float*>(p));
      case FieldKind::Text:
        return Content(node, *static_cast<std::string*>(p));
      case FieldKind::Stage:
      case FieldKind::ProductionStep:
      case FieldKind::QuoteReply:
      case FieldKind::CollectionVehicle:
      case FieldKind::CareKind: {
        if (!Content(node, text_)) return false;
        const std::string_view name = TrimXmlSpace(text_);
        const auto names = EnumNames(kind);
        for (std::size_t i = 0; i < names.size(); ++i)
          if (names[i] == name) {
            SetEnumValue(kind, p, static_cast<std::int32_t>(i));
            return true;
          }
        return false;
      }
      case FieldKind::IntList:
        return ReadList(node, "int", *static_cast<std::vector<std::int32_t>*>(p),
                        [](const std::string& t, std::int32_t& v) { return ParseInt32(t, v); });
      case FieldKind::FloatList:
        return ReadList(node, "float", *static_cast<std::vector<float>*>(p),
                        [](const std::string& t, float& v) { return ParseFloat(t, v); });
      case FieldKind::TextList:
        return ReadList(node, "string", *static_cast<std::vector<std::string>*>(p),
                        [](const std::string& t, std::string& v) { return v = t, true; });
      case FieldKind::Bookings: {
        auto& jobs = *static_cast<std::vector<std::unique_ptr<Booking>>*>(p);
        jobs.clear();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
          if (child.type() != pugi::node_element || std::string_view(child.name()) != "Booking") continue;
          auto job = std::make_unique<Booking>();
          // Checked one by one, so that a document of thousands of empty
          // bookings is refused before it costs memory.
          if (!ReadRecord(child, *job, BookingFieldTable()) || !ValidBooking(*job)) return false;
          jobs.push_back(std::move(job));
        }
        return true;
      }
    }
    return false;
  }

  std::string text_;
};

// Well-formed UTF-8 with only the control characters XML allows, and no
// document-type declaration anywhere: a hostile document never reaches the
// parser's DTD handling.
bool AcceptableBytes(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    if (c == '<' && text.size() - i >= 9 && text[i + 1] == '!') {
      constexpr std::string_view doctype = "DOCTYPE";
      bool match = true;
      for (std::size_t k = 0; k < doctype.size() && match; ++k)
        match = (text[i + 2 + k] & ~0x20) == doctype[k];
      if (match) return false;
    }
    if (c < 0x80) {
      ++i;
      continue;
    }
    const std::size_t n = Utf8SequenceLength(text.substr(i));
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace

std::size_t CountCharacters(std::string_view text, bool atStart) {
  if (atStart && text.starts_with(kBom)) text.remove_prefix(kBom.size());
  std::size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

std::string SeasonToXml(const Season& season) {
  std::string out;
  out.reserve(4096 + season.Jobs.size() * 2600 + season.Journal.size() * 96);
  out += kBom;
  out += kHead;
  WriteRecord(out, 1, season, SeasonFieldTable());
  out += "</Season>\n";
  return out;
}

std::optional<Season> SeasonFromXml(std::string document) {
  if (CountCharacters(document, true) > MaxDocumentCharacters) return std::nullopt;
  std::size_t offset = std::string_view(document).starts_with(kBom) ? kBom.size() : 0;
  if (!AcceptableBytes(std::string_view(document).substr(offset))) return std::nullopt;
  // The parser drops text outside the root silently; such a document is not
  // one the store wrote, nor well-formed.
  const std::string_view trimmed = TrimXmlSpace(std::string_view(document).substr(offset));
  if (!trimmed.starts_with('<') || !trimmed.ends_with('>')) return std::nullopt;

  pugi::xml_document xml;
  constexpr unsigned options =
      pugi::parse_cdata | pugi::parse_eol | pugi::parse_ws_pcdata_single | pugi::parse_doctype;
  const pugi::xml_parse_result parsed = xml.load_buffer_inplace(
      document.data() + offset, document.size() - offset, options, pugi::encoding_utf8);
  if (!parsed) return std::nullopt;

  pugi::xml_node root;
  for (pugi::xml_node node = xml.first_child(); node; node = node.next_sibling()) {
    switch (node.type()) {
      case pugi::node_element:
        if (root) return std::nullopt;  // a second root element
        root = node;
        break;
      case pugi::node_pcdata:
        if (!TrimXmlSpace(node.value()).empty()) return std::nullopt;
        break;
      case pugi::node_doctype:
        return std::nullopt;
      default:
        break;
    }
  }
  if (!root || std::string_view(root.name()) != "Season") return std::nullopt;

  Season season;
  Reader reader;
  if (!reader.ReadRecord(root, season, SeasonFieldTable()) || !ValidSeason(season)) return std::nullopt;
  return season;
}

}  // namespace lomberhal::store
