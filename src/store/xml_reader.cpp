// The XML pull reader. Names follow the usual rule (a letter, "_", ":" or any
// non-ASCII byte, then also digits, "-" and "."); attribute values are checked
// for their quotes and passed over, as the season carries nothing in them.
#include "store/xml_reader.h"

#include <array>
#include <cstring>

namespace lomberhal::store {
namespace {

enum : unsigned char { kSpace = 1, kNameStart = 2, kNameChar = 4 };

constexpr std::array<unsigned char, 256> kClass = [] {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const bool start = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
    unsigned char bits = 0;
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') bits |= kSpace;
    if (start) bits |= kNameStart | kNameChar;
    if ((c >= '0' && c <= '9') || c == '-' || c == '.') bits |= kNameChar;
    table[static_cast<std::size_t>(c)] = bits;
  }
  return table;
}();

bool Is(char c, unsigned char bits) { return (kClass[static_cast<unsigned char>(c)] & bits) != 0; }
bool IsSpace(char c) { return Is(c, kSpace); }
bool IsNameStart(char c) { return Is(c, kNameStart); }
bool IsNameChar(char c) { return Is(c, kNameChar); }

}  // namespace

XmlEvent XmlReader::Next(std::string_view expected) {
  if (closeNext_) {
    closeNext_ = false;
    open_.pop_back();
    return XmlEvent::End;
  }
  for (;;) {
    if (at_ == end_) return open_.empty() ? XmlEvent::Done : XmlEvent::Error;
    if (*at_ == '<') {
      const std::size_t n = expected.size();
      if (n > 0 && static_cast<std::size_t>(end_ - at_) > n + 1 && at_[n + 1] == '>' &&
          std::memcmp(at_ + 1, expected.data(), n) == 0) {
        at_ += n + 2;
        return Opened(expected, false);
      }
      ++at_;
      const XmlEvent event = Markup();
      if (event != XmlEvent::Done) return event;
      continue;  // a comment or a processing instruction
    }
    const char* const start = at_;
    SkipSpace();
    if (at_ == end_ || *at_ == '<') {
      // White space alone counts only as the whole content of an element,
      // as in <Title> </Title>; elsewhere it is layout.
      if (open_.empty() || end_ - at_ < 2 || at_[1] != '/' || open_.back().hasNode) continue;
    } else {
      const void* markup = std::memchr(at_, '<', static_cast<std::size_t>(end_ - at_));
      at_ = markup ? static_cast<const char*>(markup) : end_;
      if (open_.empty()) continue;  // text outside the root element is passed over
    }
    open_.back().hasNode = true;
    value_ = std::string_view(start, static_cast<std::size_t>(at_ - start));
    return XmlEvent::Text;
  }
}

// After "<". Done stands for markup that yields no event.
XmlEvent XmlReader::Markup() {
  if (at_ == end_) return XmlEvent::Error;
  const std::string_view rest(at_, static_cast<std::size_t>(end_ - at_));
  if (IsNameStart(*at_)) return StartTag();
  if (*at_ == '/') {
    ++at_;
    return EndTag();
  }
  if (*at_ == '?') {
    ++at_;
    if (at_ == end_ || !IsNameStart(*at_)) return XmlEvent::Error;
    while (at_ < end_ && IsNameChar(*at_)) ++at_;
    return Skip("?>") ? XmlEvent::Done : XmlEvent::Error;
  }
  if (rest.starts_with("!--")) {
    at_ += 3;
    return Skip("-->") ? XmlEvent::Done : XmlEvent::Error;
  }
  if (rest.starts_with("![CDATA[")) {
    at_ += 8;
    const char* const start = at_;
    if (!Skip("]]>")) return XmlEvent::Error;
    if (open_.empty()) return XmlEvent::Done;
    open_.back().hasNode = true;
    value_ = std::string_view(start, static_cast<std::size_t>(at_ - 3 - start));
    return XmlEvent::CData;
  }
  // Document-type declarations among them: no entity is ever declared.
  return XmlEvent::Error;
}

XmlEvent XmlReader::StartTag() {
  const char* const name = at_;
  while (at_ < end_ && IsNameChar(*at_)) ++at_;
  const std::string_view tagName(name, static_cast<std::size_t>(at_ - name));
  bool empty = false;
  if (at_ == end_) return XmlEvent::Error;
  const char after = *at_++;
  if (after == '/') {
    if (at_ == end_ || *at_ != '>') return XmlEvent::Error;
    ++at_;
    empty = true;
  } else if (IsSpace(after)) {
    for (;;) {
      SkipSpace();
      if (at_ == end_) return XmlEvent::Error;
      if (*at_ == '>') {
        ++at_;
        break;
      }
      if (*at_ == '/') {
        ++at_;
        if (at_ == end_ || *at_ != '>') return XmlEvent::Error;
        ++at_;
        empty = true;
        break;
      }
      // An attribute: name, "=", quoted value, and then no name straight on.
      if (!IsNameStart(*at_)) return XmlEvent::Error;
      while (at_ < end_ && IsNameChar(*at_)) ++at_;
      SkipSpace();
      if (at_ == end_ || *at_ != '=') return XmlEvent::Error;
      ++at_;
      SkipSpace();
      if (at_ == end_ || (*at_ != '"' && *at_ != '\'')) return XmlEvent::Error;
      const char quote = *at_++;
      const void* close = std::memchr(at_, quote, static_cast<std::size_t>(end_ - at_));
      if (!close) return XmlEvent::Error;
      at_ = static_cast<const char*>(close) + 1;
      if (at_ < end_ && IsNameStart(*at_)) return XmlEvent::Error;
    }
  } else if (after != '>') {
    return XmlEvent::Error;
  }
  return Opened(tagName, empty);
}

XmlEvent XmlReader::Opened(std::string_view name, bool empty) {
  if (!open_.empty()) open_.back().hasNode = true;
  open_.push_back({name, false});
  closeNext_ = empty;
  value_ = name;
  return XmlEvent::Start;
}

// After "</": the innermost element's own name, white space, ">".
XmlEvent XmlReader::EndTag() {
  if (open_.empty()) return XmlEvent::Error;
  const std::string_view name = open_.back().name;
  if (static_cast<std::size_t>(end_ - at_) < name.size() || std::memcmp(at_, name.data(), name.size()) != 0)
    return XmlEvent::Error;
  at_ += name.size();
  if (at_ < end_ && IsNameChar(*at_)) return XmlEvent::Error;  // a longer name
  SkipSpace();
  if (at_ == end_ || *at_ != '>') return XmlEvent::Error;
  ++at_;
  open_.pop_back();
  return XmlEvent::End;
}

void XmlReader::SkipSpace() {
  while (at_ < end_ && static_cast<unsigned char>(*at_) <= ' ' && IsSpace(*at_)) ++at_;
}

bool XmlReader::Skip(std::string_view terminator) {
  const std::string_view rest(at_, static_cast<std::size_t>(end_ - at_));
  const std::size_t found = rest.find(terminator);
  if (found == std::string_view::npos) return false;
  at_ += found + terminator.size();
  return true;
}

}  // namespace lomberhal::store
