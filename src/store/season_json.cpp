// Writing and reading the slot text. The writer builds the text directly; the
// reader takes the values of the JSON reader straight into the record, so no
// JSON tree is built and bookings are checked as soon as they are complete.
#include "store/season_json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "store/history_store.h"
#include "chars/bit_copy.h"
#include "store/json_reader.h"
#include "store/season_check.h"
#include "store/season_fields.h"
#include "store/value_text.h"

namespace lomberhal::store {
namespace {

// Turns a season into one JSON object and back, both driven by the field tables. Writing recurses:
// WriteObject walks a table, and WriteValue casts each address by kind and calls WriteObject again
// for bookings. Reading is driven by events: SlotReader keeps a stack of open objects and lists,
// Key aims at a field, and the next value fills it through Assign, or through Append for list
// elements. An event answers false to refuse the text. The history member goes event by event to
// its own reader, and SeasonFromJson checks the season as a whole only after the text has been
// read.
constexpr std::uint32_t kUsualNaN = 0x7FC00000u;

// ---- Writing -----------------------------------------------------------------

void AppendJsonString(std::string& out, std::string_view text) {
  // Lives as long as the function because the text from ValidUtf8 may point into it.
  std::string scratch;
  text = ValidUtf8(text, scratch);
  out += '"';
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Plain characters are not copied one by one: start marks the first one not yet written, and
    // the run is appended when an escape is due. For a"b the run a goes out at i = 1, then the
    // escaped quote, start becomes 2, and the append after the loop adds b.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, start, i - start);
    start = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default: {
        static constexpr char hex[] = "0123456789abcdef";
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 0xF];
      }
    }
  }
  out.append(text, start, text.size() - start);
  out += '"';
}

void AppendJsonFloat(std::string& out, float value) {
  // "-0" would be read as the integer 0 and lose its sign.
  if (value == 0.0f && std::signbit(value)) {
    out += "-0.0";
    return;
  }
  if (std::isfinite(value)) return AppendFloat(out, value);
  if (std::isinf(value)) {
    out += value < 0 ? "\"-INF\"" : "\"INF\"";
    return;
  }
  // Compared as bits, since a NaN is not equal to anything as a float, not even to itself.
  const auto bits = chars::BitCopy<std::uint32_t>(value);
  if (bits == kUsualNaN) {
    out += "\"NaN\"";
    return;
  }
  char buf[16];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, bits, 16);
  out += "\"NaN:";
  // ToFloat takes exactly eight digits after the colon, so a shorter number is filled up with
  // zeros on the left.
  out.append(8 - static_cast<std::size_t>(end - buf), '0');
  out.append(buf, end);
  out += '"';
}

// Declared ahead because WriteValue and WriteObject call each other.
template <class Record>
void WriteObject(std::string& out, const Record& record, std::span<const Field<Record>> table);

template <class T, class Each>
void WriteArray(std::string& out, const std::vector<T>& items, Each each) {
  out += '[';
  bool first = true;
  for (const T& item : items) {
    if (!first) out += ',';
    first = false;
    each(item);
  }
  out += ']';
}

// The pointer must lead to the type that the kind stands for; the casts check nothing. With no
// default case, a compiler can warn when a new kind is not handled here.
void WriteValue(std::string& out, FieldKind kind, const void* p) {
  switch (kind) {
    case FieldKind::Int32:
      return AppendInt(out, *static_cast<const std::int32_t*>(p));
    case FieldKind::Int64:
      return AppendInt(out, *static_cast<const std::int64_t*>(p));
    case FieldKind::Bool:
      out += *static_cast<const bool*>(p) ? "true" : "false";
      return;
    case FieldKind::Float:
      return AppendJsonFloat(out, *static_cast<const float*>(p));
    case FieldKind::Text:
      return AppendJsonString(out, *static_cast<const std::string*>(p));
    case FieldKind::Stage:
    case FieldKind::ProductionStep:
    case FieldKind::QuoteReply:
    case FieldKind::CollectionVehicle:
    case FieldKind::CareKind:
      // Written as a number, so a changed name in the name tables does not affect slots already
      // stored.
      return AppendInt(out, EnumValue(kind, p));
    case FieldKind::IntList:
      return WriteArray(out, *static_cast<const std::vector<std::int32_t>*>(p),
                        [&](std::int32_t v) { AppendInt(out, v); });
    case FieldKind::FloatList:
      return WriteArray(out, *static_cast<const std::vector<float>*>(p),
                        [&](float v) { AppendJsonFloat(out, v); });
    case FieldKind::TextList:
      return WriteArray(out, *static_cast<const std::vector<std::string>*>(p),
                        [&](const std::string& v) { AppendJsonString(out, v); });
    case FieldKind::Bookings: {
      // Empty slots carry nothing and would make the slot unreadable.
      const auto& jobs = *static_cast<const std::vector<std::unique_ptr<Booking>>*>(p);
      out += '[';
      // A flag rather than the index decides on the comma, as skipped slots do not count: null, A,
      // null, B gives A,B.
      bool first = true;
      for (const auto& job : jobs) {
        if (!job) continue;
        if (!first) out += ',';
        first = false;
        WriteObject(out, *job, BookingFieldTable());
      }
      out += ']';
      return;
    }
  }
}

template <class Record>
void WriteObject(std::string& out, const Record& record, std::span<const Field<Record>> table) {
  out += '{';
  bool first = true;
  for (const auto& f : table) {
    if (!first) out += ',';
    first = false;
    out += '"';
    // Names go out unescaped, so a field's name must hold no quote, backslash or control
    // character.
    out += f.name;
    out += "\":";
    WriteValue(out, f.kind, f.At(record));
  }
  out += '}';
}

// ---- Reading -----------------------------------------------------------------

struct Value {
  enum Type { Null, Bool, Signed, Unsigned, Real, String } type = Null;
  bool flag = false;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  // Not owned: Assign and Append convert or copy it while the event is still running.
  std::string_view text;  // a string, or the digits of a real number
};

// Takes whole numbers only, so a Real is refused whatever its value. An unsigned value passes up
// to 9223372036854775807; one more returns false and leaves the target untouched.
bool ToInt64(const Value& v, std::int64_t& out) {
  if (v.type == Value::Signed) return out = v.i, true;
  if (v.type == Value::Unsigned &&
      v.u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    return out = static_cast<std::int64_t>(v.u), true;
  return false;
}

// Goes through 64 bits so that the range test comes before the narrowing: 2147483648 is refused
// rather than wrapped to a negative number.
bool ToInt32(const Value& v, std::int32_t& out) {
  std::int64_t wide;
  if (!ToInt64(v, wide) || wide < std::numeric_limits<std::int32_t>::min() ||
      wide > std::numeric_limits<std::int32_t>::max())
    return false;
  out = static_cast<std::int32_t>(wide);
  return true;
}

// Also takes whole numbers, rounding those a float cannot hold: 16777217 becomes 16777216.
bool ToFloat(const Value& v, float& out) {
  switch (v.type) {
    case Value::Signed:
      return out = static_cast<float>(v.i), true;
    case Value::Unsigned:
      return out = static_cast<float>(v.u), true;
    case Value::Real:
      return ParseFloat(v.text, out);
    case Value::String: {
      if (v.text == "INF" || v.text == "-INF" || v.text == "NaN") return ParseFloat(v.text, out);
      // Four characters of prefix and eight digits make 12, so the read of eight digits below
      // stays inside the text.
      if (v.text.size() != 12 || !v.text.starts_with("NaN:")) return false;
      std::uint32_t bits = 0;
      const char* first = v.text.data() + 4;
      auto [end, ec] = std::from_chars(first, first + 8, bits, 16);
      // from_chars stops at the first character that is no hex digit, so its end shows whether all
      // eight were used.
      if (ec != std::errc{} || end != first + 8) return false;
      const float nan = chars::BitCopy<float>(bits);
      // Bits of an ordinary number are refused: "NaN:3f800000" would otherwise come in as 1.0.
      if (!std::isnan(nan)) return false;
      return out = nan, true;
    }
    default:
      return false;
  }
}

bool ToEnum(FieldKind kind, const Value& v, void* p) {
  const auto names = EnumNames(kind);
  // Stays -1 when no name matches, which the range test below then refuses.
  std::int32_t value = -1;
  if (v.type == Value::String) {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == v.text) value = static_cast<std::int32_t>(i);
  } else if (!ToInt32(v, value)) {
    return false;
  }
  // Only named values: the rules never meet a stage that does not exist.
  if (value < 0 || static_cast<std::size_t>(value) >= names.size()) return false;
  SetEnumValue(kind, p, value);
  return true;
}

// Stores one scalar in a field, or returns false to refuse the text. Types are not converted into
// each other here: a number is no bool, and null is taken only for a text or a list of numbers.
bool Assign(FieldKind kind, void* p, const Value& v) {
  switch (kind) {
    case FieldKind::Int32:
      return ToInt32(v, *static_cast<std::int32_t*>(p));
    case FieldKind::Int64:
      return ToInt64(v, *static_cast<std::int64_t*>(p));
    case FieldKind::Bool:
      return v.type == Value::Bool && (*static_cast<bool*>(p) = v.flag, true);
    case FieldKind::Float:
      return ToFloat(v, *static_cast<float*>(p));
    case FieldKind::Text:
      if (v.type == Value::Null) return static_cast<std::string*>(p)->clear(), true;
      return v.type == Value::String && (static_cast<std::string*>(p)->assign(v.text), true);
    case FieldKind::Stage:
    case FieldKind::ProductionStep:
    case FieldKind::QuoteReply:
    case FieldKind::CollectionVehicle:
    case FieldKind::CareKind:
      return ToEnum(kind, v, p);
    // A null array reads as an empty one, which the checks then judge; a null
    // journal or job list means the season lost them and is refused.
    case FieldKind::IntList:
      return v.type == Value::Null && (static_cast<std::vector<std::int32_t>*>(p)->clear(), true);
    case FieldKind::FloatList:
      return v.type == Value::Null && (static_cast<std::vector<float>*>(p)->clear(), true);
    case FieldKind::TextList:
    case FieldKind::Bookings:
      return false;
  }
  return false;
}

// Adds one element to an open list. Null is refused for each kind, and the job list takes no
// scalar at all, since its elements arrive through StartObject.
bool Append(FieldKind kind, void* list, const Value& v) {
  switch (kind) {
    case FieldKind::IntList: {
      std::int32_t n;
      if (!ToInt32(v, n)) return false;
      static_cast<std::vector<std::int32_t>*>(list)->push_back(n);
      return true;
    }
    case FieldKind::FloatList: {
      float f;
      if (!ToFloat(v, f)) return false;
      static_cast<std::vector<float>*>(list)->push_back(f);
      return true;
    }
    case FieldKind::TextList:
      if (v.type != Value::String) return false;
      static_cast<std::vector<std::string>*>(list)->emplace_back(v.text);
      return true;
    default:
      return false;
  }
}

bool IsList(FieldKind kind) {
  return kind == FieldKind::IntList || kind == FieldKind::FloatList || kind == FieldKind::TextList ||
         kind == FieldKind::Bookings;
}

// Receives the parser's events and fills the season as they come.
class SlotReader {
 public:
  // Frames hold addresses inside this season, so it must outlive the reader and stay in place
  // while the text is read.
  explicit SlotReader(Season& season)
      : season_(season), seasonFields_(SeasonFieldTable()), bookingFields_(BookingFieldTable()),
        history_(season.History) {
    stack_.reserve(8);
  }

  bool Null() {
    if (Delegating()) return Forward([&] { return history_.Other(); });
    return Scalar(Value{});
  }
  bool Bool(bool b) {
    if (Delegating()) return Forward([&] { return history_.Other(); });
    Value v;
    v.type = Value::Bool;
    v.flag = b;
    return Scalar(v);
  }
  bool Number(const JsonNumber& n) {
    if (Delegating()) return Forward([&] { return history_.Number(n); });
    Value v;
    switch (n.kind) {
      case JsonNumber::Signed:
        v.type = Value::Signed;
        v.i = n.i;
        break;
      case JsonNumber::Unsigned:
        v.type = Value::Unsigned;
        v.u = n.u;
        break;
      case JsonNumber::Real:
        v.type = Value::Real;
        v.text = n.digits;
        break;
    }
    return Scalar(v);
  }
  bool String(std::string_view s) {
    if (Delegating()) return Forward([&] { return history_.Other(); });
    return Scalar(Text(Value::String, s));
  }

  bool StartObject() {
    if (Delegating()) return Forward([&] { return history_.StartObject(); });
    if (stack_.empty()) {
      // A second object after the finished season is refused.
      if (done_) return false;
      stack_.push_back({.type = Frame::SeasonObject, .record = &season_});
      return true;
    }
    Frame& top = stack_.back();
    switch (top.type) {
      case Frame::Skip:
        // Nesting inside a skipped member only raises a counter, so the stack does not grow with
        // it. For [[1],{}] the depth runs 1, 2, 1, 2, 1, 0, and at 0 Leave drops the frame.
        return ++top.depth, true;
      case Frame::List: {
        if (top.kind != FieldKind::Bookings) return false;
        auto& jobs = *static_cast<std::vector<std::unique_ptr<Booking>>*>(top.target);
        jobs.push_back(std::make_unique<Booking>());
        // The frame points at the booking on the heap, which stays put when the vector of jobs
        // grows.
        stack_.push_back({.type = Frame::BookingObject, .record = jobs.back().get()});
        return true;
      }
      default:
        if (top.target) return false;  // no field holds an object
        stack_.push_back({.type = Frame::Skip, .depth = 1});
        return true;
    }
  }

  bool EndObject() {
    if (Delegating()) return Forward([&] { return history_.EndObject(); });
    Frame& top = stack_.back();
    if (top.type == Frame::Skip) return Leave();
    // Copied because pop_back destroys the frame that top refers to.
    const Frame done = top;
    stack_.pop_back();
    // Members missing from the text still have their initial values at this point and are judged
    // like the others.
    if (done.type == Frame::BookingObject) return ValidBooking(*static_cast<Booking*>(done.record));
    done_ = true;
    return true;
  }

  bool StartArray() {
    if (Delegating()) return Forward([&] { return history_.StartArray(); });
    if (stack_.empty()) return false;
    Frame& top = stack_.back();
    switch (top.type) {
      case Frame::Skip:
        return ++top.depth, true;
      case Frame::List:
        return false;
      default: {
        if (!top.target) {
          stack_.push_back({.type = Frame::Skip, .depth = 1});
          return true;
        }
        // An array for a field that holds a single value is refused.
        if (!IsList(top.kind)) return false;
        // Copied, and top changed, before the push: push_back may move the frames and leave top
        // dangling. With its target cleared, the member counts as filled.
        const Frame list{.type = Frame::List, .kind = top.kind, .target = top.target};
        top.target = nullptr;
        // Drops initial values and those of an earlier member of the same name, so a repeated list
        // replaces the first instead of adding to it.
        Clear(list.kind, list.target);
        stack_.push_back(list);
        return true;
      }
    }
  }

  bool EndArray() {
    if (Delegating()) return Forward([&] { return history_.EndArray(); });
    if (stack_.back().type == Frame::Skip) return Leave();
    stack_.pop_back();
    return true;
  }

  // Aims the open object at the field of this name. With the hint at 2, a key that is field 5 is
  // found by the full scan and moves the hint to 6. An unknown name leaves the hint alone and the
  // target null, so its value is passed over.
  bool Key(std::string_view name) {
    if (Delegating()) return Forward([&] { return history_.Key(name); });
    Frame& top = stack_.back();
    if (top.type == Frame::Skip) return true;
    top.target = nullptr;
    // The day records follow the fields; their reader takes the whole member.
    historyNext_ = top.type == Frame::SeasonObject && name == kHistoryName;
    if (top.type == Frame::SeasonObject)
      Aim(top, FindField(seasonFields_, name, top.hint), *static_cast<Season*>(top.record));
    else
      Aim(top, FindField(bookingFields_, name, top.hint), *static_cast<Booking*>(top.record));
    return true;
  }

  // Shortcut for a key equal to ExpectedKey: it takes the field at the hint without a lookup. The
  // index is not checked, so call it only when ExpectedKey has just given a name.
  bool ExpectedKeyTaken() {
    if (Delegating()) return Forward([&] { return history_.Key(history_.ExpectedKey()); });
    Frame& top = stack_.back();
    const std::size_t at = top.hint++;
    if (top.type == Frame::SeasonObject)
      Aim(top, &seasonFields_[at], *static_cast<Season*>(top.record));
    else
      Aim(top, &bookingFields_[at], *static_cast<Booking*>(top.record));
    return true;
  }

  // Stored texts keep the record's order: the field after the last one read.
  std::string_view ExpectedKey() const {
    if (delegating_) return history_.ExpectedKey();
    const Frame& top = stack_.back();
    if (top.type == Frame::SeasonObject) return NameAt(seasonFields_, top.hint);
    if (top.type == Frame::BookingObject) return NameAt(bookingFields_, top.hint);
    return {};
  }

  // The closing brace of the season sets done_, so a text that stops early does not count as
  // complete.
  bool Complete() const { return done_ && stack_.empty(); }
  bool HistoryDamaged() const { return history_.Damaged(); }

 private:
  template <class Record>
  static std::string_view NameAt(std::span<const Field<Record>> table, std::size_t i) {
    return i < table.size() ? table[i].name : std::string_view{};
  }

  static Value Text(Value::Type type, std::string_view text) {
    Value v;
    v.type = type;
    v.text = text;
    return v;
  }

  // One open object, list or skipped member. Object frames use the hint to find their next field;
  // only skipped ones use the depth.
  struct Frame {
    enum Type { SeasonObject, BookingObject, List, Skip } type;
    FieldKind kind = FieldKind::Int32;
    void* target = nullptr;  // objects: the field of the pending member; lists: the list
    void* record = nullptr;
    std::size_t hint = 0;
    int depth = 0;
  };

  // The pending member is field `f`, or nothing to keep when f is nullptr.
  template <class Record>
  static void Aim(Frame& frame, const Field<Record>* f, Record& record) {
    // A null target alone marks a member to ignore; the kind then keeps its old value and must not
    // be read.
    frame.target = f ? f->at(record) : nullptr;
    if (f) frame.kind = f->kind;
  }

  static void Clear(FieldKind kind, void* list) {
    switch (kind) {
      case FieldKind::IntList:
        return static_cast<std::vector<std::int32_t>*>(list)->clear();
      case FieldKind::FloatList:
        return static_cast<std::vector<float>*>(list)->clear();
      case FieldKind::TextList:
        return static_cast<std::vector<std::string>*>(list)->clear();
      case FieldKind::Bookings:
        return static_cast<std::vector<std::unique_ptr<Booking>>*>(list)->clear();
      default:
        return;
    }
  }

  bool Leave() {
    // Called for closing braces and brackets alike, since the depth counts both.
    if (--stack_.back().depth == 0) stack_.pop_back();
    return true;
  }

  bool Scalar(const Value& v) {
    if (stack_.empty()) return false;  // the slot must be an object
    Frame& top = stack_.back();
    switch (top.type) {
      case Frame::Skip:
        return true;
      case Frame::List:
        return Append(top.kind, top.target, v);
      default: {
        if (!top.target) return true;  // an unknown member
        void* field = top.target;
        top.target = nullptr;
        return Assign(top.kind, field, v);
      }
    }
  }

  // ---- The history member: its value goes to the history reader whole. ----
  bool Delegating() {
    // Key only notes that the history comes next. The switch happens here, at the first event of
    // its value, so the key itself is not forwarded. This makes the call more than a question:
    // each event must ask it first.
    if (historyNext_) {
      historyNext_ = false;
      delegating_ = true;
    }
    return delegating_;
  }
  template <class Event>
  bool Forward(Event event) {
    const bool ok = event();
    // Asked after the event, so the one that ends the history is still forwarded and the next goes
    // to the season again.
    if (history_.Finished()) delegating_ = false;
    return ok;
  }

  Season& season_;
  const std::span<const Field<Season>> seasonFields_;
  const std::span<const Field<Booking>> bookingFields_;
  std::vector<Frame> stack_;
  bool done_ = false;
  HistoryJsonReader history_;
  bool historyNext_ = false;
  bool delegating_ = false;
};

}  // namespace

std::string SeasonToJson(const Season& season) {
  std::string out;
  // An estimate that spares reallocations, not a limit: 10 jobs and 100 journal entries reserve
  // 2048 + 18000 + 8000 = 28048 bytes.
  out.reserve(2048 + season.Jobs.size() * 1800 + season.Journal.size() * 80);
  WriteObject(out, season, SeasonFieldTable());
  if (!season.History.Empty()) {
    out.pop_back();  // the closing brace: the day records follow the fields
    // No comma is written here, so the one between the last field and the history has to come from
    // this call.
    AppendHistoryJson(out, season.History);
    out += '}';
  }
  return out;
}

std::optional<Season> SeasonFromJson(std::string_view text) {
  Season season;
  SlotReader reader(season);
  try {
    if (!ReadJson(text, reader) || !reader.Complete()) return std::nullopt;
  } catch (const std::exception&) {
    // An exception such as a failed allocation counts as an unreadable text and does not reach the
    // caller.
    return std::nullopt;
  }
  if (!ValidSeason(season)) return std::nullopt;
  // Reported damage to the history does not refuse the season here; it is passed on, once the
  // season itself has met its checks.
  KeepPlausibleHistory(season, reader.HistoryDamaged());
  return season;
}

}  // namespace lomberhal::store
