// A strict JSON reader for the save slot: the standard grammar with UTF-8
// checked inside strings, handing each value to a handler as it is read, so no
// tree is built. Open arrays and objects are kept on a heap stack: deep input
// cannot exhaust the call stack.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace lomberhal::store {

// A number as written. Integers that fit in 64 bits come as such (positive
// ones as Unsigned); every other number keeps its digits, to be read at the
// precision the field needs.
struct JsonNumber {
  enum Kind { Signed, Unsigned, Real } kind = Signed;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  std::string_view digits;
};

enum class JsonToken {
  BeginObject,
  EndObject,
  BeginArray,
  EndArray,
  Colon,
  Comma,
  String,
  Number,
  True,
  False,
  Null,
  End,
  Error,
};

class JsonLexer {
 public:
  // A leading UTF-8 byte-order mark is skipped; a broken one leaves no text.
  explicit JsonLexer(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {
    if (!text.empty() && static_cast<unsigned char>(text[0]) == 0xEF)
      at_ = text.starts_with("\xEF\xBB\xBF") ? at_ + 3 : end_;
  }

  JsonToken Next() {
    SkipSpace();
    if (at_ == end_ || *at_ == '\0') return JsonToken::End;
    switch (*at_) {
      case '{':
        return ++at_, JsonToken::BeginObject;
      case '}':
        return ++at_, JsonToken::EndObject;
      case '[':
        return ++at_, JsonToken::BeginArray;
      case ']':
        return ++at_, JsonToken::EndArray;
      case ':':
        return ++at_, JsonToken::Colon;
      case ',':
        return ++at_, JsonToken::Comma;
      case '"':
        return ScanString();
      default:
        return ScanOther();
    }
  }

  // Takes `c` when it is the next token.
  bool Take(char c) {
    SkipSpace();
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }

  // Takes the key `name` with its colon when they come next, written plainly;
  // otherwise takes nothing. Stored texts keep their members in a known
  // order, so nearly every key is read this way without scanning it.
  bool TakeKey(std::string_view name) {
    SkipSpace();
    const std::size_t n = name.size();
    if (n == 0 || static_cast<std::size_t>(end_ - at_) < n + 3 || at_[0] != '"' || at_[n + 1] != '"' ||
        at_[n + 2] != ':' || std::memcmp(at_ + 1, name.data(), n) != 0)
      return false;
    at_ += n + 3;
    return true;
  }

  // The last string read, escapes decoded; valid until the next call of Next.
  std::string_view Text() const { return text_; }
  const JsonNumber& Number() const { return number_; }

 private:
  void SkipSpace() {
    while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }
  JsonToken ScanString();
  JsonToken ScanOther();  // numbers, the three words, or an error
  JsonToken ScanNumber();
  JsonToken ScanWord(std::string_view word, JsonToken token);

  const char* at_;
  const char* end_;
  std::string_view text_;
  std::string scratch_;
  JsonNumber number_;
};

// Reads one JSON value filling the whole text (white space around it allowed;
// a NUL byte ends the text, as in a C string). The handler's members receive
// the values in document order and return false to stop:
//   StartObject(), Key(std::string_view), EndObject(), StartArray(), EndArray(),
//   Null(), Bool(bool), Number(const JsonNumber&), String(std::string_view),
// and ExpectedKey(), the key the next member most likely has (may be empty),
// with ExpectedKeyTaken() called instead of Key when that key came.
// True when the text is well-formed and the handler took everything.
template <class Handler>
bool ReadJson(std::string_view text, Handler& handler) {
  JsonLexer lexer(text);
  std::vector<char> open;  // per open container: '[' or '{'
  open.reserve(16);
  auto member = [&] {  // a key and its colon; the value follows
    const std::string_view expected = handler.ExpectedKey();
    if (lexer.TakeKey(expected)) return handler.ExpectedKeyTaken();
    return lexer.Next() == JsonToken::String && handler.Key(lexer.Text()) && lexer.Next() == JsonToken::Colon;
  };
  JsonToken token = lexer.Next();
  for (;;) {
    // `token` starts a value.
    switch (token) {
      case JsonToken::BeginObject:
        if (!handler.StartObject()) return false;
        if (lexer.Take('}')) {
          if (!handler.EndObject()) return false;
          break;
        }
        if (!member()) return false;
        open.push_back('{');
        token = lexer.Next();
        continue;
      case JsonToken::BeginArray:
        if (!handler.StartArray()) return false;
        token = lexer.Next();
        if (token == JsonToken::EndArray) {
          if (!handler.EndArray()) return false;
          break;
        }
        open.push_back('[');
        continue;
      case JsonToken::String:
        if (!handler.String(lexer.Text())) return false;
        break;
      case JsonToken::Number:
        if (!handler.Number(lexer.Number())) return false;
        break;
      case JsonToken::True:
      case JsonToken::False:
        if (!handler.Bool(token == JsonToken::True)) return false;
        break;
      case JsonToken::Null:
        if (!handler.Null()) return false;
        break;
      default:
        return false;
    }
    // A value is complete: close the containers it completes and move on to
    // the next value.
    for (;;) {
      if (open.empty()) return lexer.Next() == JsonToken::End;
      token = lexer.Next();
      if (token == JsonToken::Comma) {
        if (open.back() == '{' && !member()) return false;
        token = lexer.Next();
        break;
      }
      if (open.back() == '[' ? token != JsonToken::EndArray || !handler.EndArray()
                             : token != JsonToken::EndObject || !handler.EndObject())
        return false;
      open.pop_back();
    }
  }
}

}  // namespace lomberhal::store
