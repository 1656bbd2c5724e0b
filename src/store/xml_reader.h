// A pull reader of the season document's XML: elements, character data,
// CDATA sections, comments and processing instructions, one event at a time
// and without building a tree. It knows no document-type declarations and
// expands no entity; references are left in the text for the caller to decode.
// Open elements are kept on a heap stack, so deep nesting costs no call stack.
#pragma once

#include <string_view>
#include <vector>

namespace lomberhal::store {

enum class XmlEvent {
  Start,  // an element opens; Name() is its name
  End,    // the innermost open element closes
  Text,   // character data inside an element, references not decoded
  CData,  // a CDATA section's content inside an element
  Done,   // the document ended well-formed
  Error,  // the document is malformed
};

class XmlReader {
 public:
  // `text` without a byte-order mark, with line ends already made "\n".
  explicit XmlReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {
    open_.reserve(16);
  }

  // `expected` is the element most likely to start next, if any: a plain
  // start tag of that name is then taken without scanning its name.
  XmlEvent Next(std::string_view expected = {});
  // The element's name for Start, the content for Text and CData.
  std::string_view Value() const { return value_; }
  // Open elements, the one just started included.
  std::size_t Depth() const { return open_.size(); }

 private:
  struct Open {
    std::string_view name;
    bool hasNode;  // character data, a CDATA section or an element was met inside it
  };

  XmlEvent Opened(std::string_view name, bool empty);
  XmlEvent Markup();
  XmlEvent StartTag();
  XmlEvent EndTag();
  void SkipSpace();
  bool Skip(std::string_view terminator);

  const char* at_;
  const char* const end_;
  std::vector<Open> open_;
  std::string_view value_;
  bool closeNext_ = false;  // the last start tag was an empty-element tag
};

}  // namespace lomberhal::store
