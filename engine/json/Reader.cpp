#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/json/Scanner.h"

namespace od = simdjson::ondemand;

namespace engine::json {

namespace detail {
namespace {

struct PathSegment {
  std::string key;
  std::size_t index = 0;
  bool isIndex = false;
};

// Filled on the way out of a failed read: the innermost segment comes first.
struct ReadState {
  std::string reason;
  std::vector<PathSegment> path;
};

}  // namespace
}  // namespace detail

// Refers to the parser's value rather than copying it: the copies cost more than the reads.
class ValueReader {
 public:
  od::value& value;
  detail::ReadState* state;
};

namespace detail {
namespace {

std::string Describe(simdjson::error_code e) {
  switch (e) {
    case simdjson::UTF8_ERROR: return "invalid JSON: the text is not valid UTF-8";
    case simdjson::UNCLOSED_STRING: return "invalid JSON: unclosed string";
    case simdjson::INCOMPLETE_ARRAY_OR_OBJECT: return "invalid JSON: the document ends inside an object or array";
    case simdjson::TAPE_ERROR: return "invalid JSON: misplaced or missing comma, colon, brace or bracket";
    case simdjson::NUMBER_ERROR: return "invalid number";
    case simdjson::STRING_ERROR: return "invalid string";
    case simdjson::T_ATOM_ERROR:
    case simdjson::F_ATOM_ERROR:
    case simdjson::N_ATOM_ERROR: return "invalid literal";
    case simdjson::DEPTH_ERROR: return "nesting too deep";
    case simdjson::CAPACITY: return "document too large";
    default: return std::string("invalid JSON: ") + simdjson::error_message(e);
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value's token without the blanks after it.
std::string_view Token(ValueReader& r) {
  std::string_view t = r.value.raw_json_token();
  while (!t.empty() && IsSpace(t.back())) t.remove_suffix(1);
  return t;
}

// Whether t, a raw token, is the literal followed by nothing but blanks.
bool IsLiteral(std::string_view t, std::string_view literal) {
  if (t.substr(0, literal.size()) != literal) return false;
  for (char c : t.substr(literal.size())) {
    if (!IsSpace(c)) return false;
  }
  return true;
}

// A number token of JSON, trailing blanks aside: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
struct NumberShape {
  bool valid = false;
  bool fraction = false;  // it has a fraction or an exponent
};

inline NumberShape ScanNumber(std::string_view t) {
  std::size_t i = 0;
  const std::size_t n = t.size();
  auto digits = [&] {
    const std::size_t from = i;
    while (i < n && IsDigit(t[i])) ++i;
    return i > from;
  };
  NumberShape shape;
  if (i < n && t[i] == '-') ++i;
  if (i < n && t[i] == '0') {
    ++i;
  } else if (!digits()) {
    return shape;
  }
  if (i < n && t[i] == '.') {
    ++i;
    shape.fraction = true;
    if (!digits()) return shape;
  }
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    shape.fraction = true;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digits()) return shape;
  }
  while (i < n && IsSpace(t[i])) ++i;
  shape.valid = i == n;
  return shape;
}

// For a valid token whose value no double holds: whether it is too large rather than too small,
// from the decimal exponent of its first significant digit.
bool Overflows(std::string_view t) {
  std::size_t i = t[0] == '-' ? 1 : 0;
  std::int64_t scale = 0;
  if (t[i] == '0') {
    ++i;
  } else {
    for (; i < t.size() && IsDigit(t[i]); ++i) ++scale;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (scale == 0) {
      for (; i < t.size() && t[i] == '0'; ++i) --scale;
    }
    while (i < t.size() && IsDigit(t[i])) ++i;
  }
  std::int64_t exponent = 0;
  bool negative = false;
  if (i < t.size()) {
    ++i;  // the 'e'
    if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
    for (; i < t.size(); ++i) exponent = std::min<std::int64_t>(exponent * 10 + (t[i] - '0'), 1'000'000'000);
  }
  return scale + (negative ? -exponent : exponent) > 0;
}

enum class NumberRead { Ok, NotANumber, Invalid, TooLarge };

// Tokens shorter than this hold at most 19 digits, which simdjson reads exactly; it misreads
// some longer ones (0.95000000000000000000 as 0.0277), and refuses 0e40000000000000000000.
constexpr std::size_t kExactTokenLength = 20;

// The number at r as the nearest double; a value too small for a double reads as zero.
NumberRead GetDouble(ValueReader& r, double& out) {
  std::string_view t = r.value.raw_json_token();
  if (t.size() < kExactTokenLength && r.value.get_double().get(out) == simdjson::SUCCESS) return NumberRead::Ok;
  t = Token(r);
  if (t.empty() || !(t[0] == '-' || IsDigit(t[0]))) return NumberRead::NotANumber;
  if (!ScanNumber(t).valid) return NumberRead::Invalid;
  double d = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
  if (ec == std::errc::result_out_of_range) {
    if (Overflows(t)) return NumberRead::TooLarge;
    d = t[0] == '-' ? -0.0 : 0.0;
  } else if (ec != std::errc() || end != t.data() + t.size()) {
    return NumberRead::Invalid;
  }
  out = d;
  return NumberRead::Ok;
}

// What the value is, for the reason text; empty when it is not even valid.
std::string Kind(ValueReader& r, std::string& invalid) {
  od::json_type type;
  if (auto e = r.value.type().get(type)) {
    invalid = Describe(e);
    return {};
  }
  switch (type) {
    case od::json_type::null: {
      bool isNull;
      if (r.value.is_null().get(isNull) || !isNull) {
        invalid = "invalid literal";
        return {};
      }
      return "null";
    }
    case od::json_type::boolean: {
      bool b;
      if (r.value.get_bool().get(b)) {
        invalid = "invalid literal";
        return {};
      }
      return "boolean";
    }
    case od::json_type::number: {
      NumberShape shape = ScanNumber(Token(r));
      if (!shape.valid) {
        invalid = "invalid number";
        return {};
      }
      return shape.fraction ? "fraction" : "integer";
    }
    case od::json_type::string: return "string";
    case od::json_type::array: return "array";
    case od::json_type::object: return "object";
  }
  return "value";
}

bool Mismatch(ValueReader& r, const char* expected) {
  std::string invalid;
  std::string kind = Kind(r, invalid);
  if (kind.empty()) return Fail(r, invalid);
  return Fail(r, std::string("expected ") + expected + ", got " + kind);
}

bool OutOfRange(ValueReader& r, std::string_view token, std::string_view range) {
  return Fail(r, "integer " + std::string(token) + " out of range " + std::string(range));
}

template <class T>
std::string Range(T min, T max) {
  std::string range = "[";
  range += std::to_string(min);
  range += ", ";
  range += std::to_string(max);
  range += ']';
  return range;
}

// An integer that did not fit int64/uint64 or the member: is it an integer at all?
bool IntegerFailure(ValueReader& r, const std::string& range) {
  std::string invalid;
  std::string kind = Kind(r, invalid);
  if (kind.empty()) return Fail(r, invalid);
  if (kind == "integer") return OutOfRange(r, Token(r), range);
  return Fail(r, "expected integer, got " + kind);
}

bool SyntaxFailure(ValueReader& r, simdjson::error_code e) { return Fail(r, Describe(e)); }

bool NumberFailure(ValueReader& r, NumberRead read) {
  return Fail(r, read == NumberRead::TooLarge ? "number out of range" : "invalid number");
}

constexpr int kMaxValueDepth = 1000;

bool ReadValueAt(ValueReader& r, Value& out, int depth) {
  if (depth > kMaxValueDepth) return Fail(r, "nesting too deep");
  od::json_type type;
  if (auto e = r.value.type().get(type)) return SyntaxFailure(r, e);
  switch (type) {
    case od::json_type::null: {
      bool isNull;
      if (r.value.is_null().get(isNull) || !isNull) return Fail(r, "invalid literal");
      out = Value();
      return true;
    }
    case od::json_type::boolean: {
      bool b;
      if (r.value.get_bool().get(b)) return Fail(r, "invalid literal");
      out = Value(b);
      return true;
    }
    case od::json_type::number: {
      od::number_type nt;
      if (auto e = r.value.get_number_type().get(nt)) return SyntaxFailure(r, e);
      if (nt == od::number_type::signed_integer) {
        std::int64_t n;
        if (r.value.get_int64().get(n) == simdjson::SUCCESS) {
          out = Value(n);
          return true;
        }
      } else if (nt == od::number_type::unsigned_integer) {
        std::uint64_t n;
        if (r.value.get_uint64().get(n) == simdjson::SUCCESS) {
          out = Value(n);
          return true;
        }
      }
      // Fractions, and integers beyond 64 bits.
      double d = 0;
      if (NumberRead read = GetDouble(r, d); read != NumberRead::Ok) return NumberFailure(r, read);
      out = Value(d);
      return true;
    }
    case od::json_type::string: {
      std::string_view s;
      if (auto e = r.value.get_string().get(s)) return SyntaxFailure(r, e);
      out = Value(std::string(s));
      return true;
    }
    case od::json_type::array: {
      od::array array;
      if (auto e = r.value.get_array().get(array)) return SyntaxFailure(r, e);
      Value::Array list;
      for (auto element : array) {
        if (auto e = element.error()) return SyntaxFailure(r, e);
        ValueReader child{element.value_unsafe(), r.state};
        if (!ReadValueAt(child, list.emplace_back(), depth + 1)) {
          r.state->path.push_back({{}, list.size() - 1, true});
          return false;
        }
      }
      out = Value(std::move(list));
      return true;
    }
    case od::json_type::object: {
      od::object object;
      if (auto e = r.value.get_object().get(object)) return SyntaxFailure(r, e);
      Value::Object members;
      for (auto field : object) {
        if (auto e = field.error()) return SyntaxFailure(r, e);
        od::field& f = field.value_unsafe();
        std::string_view key;
        if (auto e = f.unescaped_key().get(key)) return SyntaxFailure(r, e);
        std::string ownKey(key);
        ValueReader child{f.value(), r.state};
        Value v;
        if (!ReadValueAt(child, v, depth + 1)) {
          r.state->path.push_back({std::move(ownKey), 0, false});
          return false;
        }
        members.Set(std::move(ownKey), std::move(v));
      }
      out = Value(std::move(members));
      return true;
    }
  }
  return Fail(r, "invalid JSON");
}

// Whether the n bytes at p hold a backslash, eight at a time. Every text read here lies in a
// padded buffer, so the loads may run past its end.
inline bool HasBackslash(const char* p, std::size_t n) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  for (std::size_t i = 0; i < n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    word ^= kOnes * '\\';
    // A byte of word is zero where the text holds a backslash; only the bytes inside it count.
    std::uint64_t zero = (word - kOnes) & ~word & (kOnes << 7);
    if (n - i < 8) zero &= (std::uint64_t{1} << (8 * (n - i))) - 1;
    if (zero != 0) return true;
  }
  return false;
}

// The key of a field, unescaped only when it holds an escape. Its closing quote is the first
// character before the colon that precedes the value; only blanks lie between these tokens.
inline simdjson::error_code FieldKey(od::field& f, std::string_view& key) {
  const char* raw = f.key().raw();
  const char* end = f.value().raw_json_token().data();
  do --end;
  while (IsSpace(*end));
  do --end;
  while (IsSpace(*end));
  const auto length = static_cast<std::size_t>(end - raw);
  if (!HasBackslash(raw, length)) {
    key = std::string_view(raw, length);
    return simdjson::SUCCESS;
  }
  return f.unescaped_key().get(key);
}

// A text without escapes, taken from the input itself instead of copied out unescaped: indexing
// the document has checked its UTF-8 and that it holds no control characters, so it reads as the
// copy would. False, with the value untouched, for anything else. The closing quote is the last
// character of the token before the blanks that may follow it.
inline bool PlainText(ValueReader& r, std::string_view& out) {
  const std::string_view t = r.value.raw_json_token();
  if (t.empty() || t[0] != '"') return false;
  std::size_t end = t.size();
  while (end > 1 && IsSpace(t[end - 1])) --end;
  if (end < 2) return false;
  const std::string_view body = t.substr(1, end - 2);
  if (HasBackslash(body.data(), body.size())) return false;
  od::raw_json_string raw;
  if (r.value.get_raw_json_string().get(raw) != simdjson::SUCCESS) return false;
  out = body;
  return true;
}

bool CheckSkippedToken(ValueReader& r, std::string_view t, int depth);

// Checks a value that nothing reads as strictly as reading it would: simdjson would skip it
// unchecked. Texts without an escape were checked when the document was indexed; numbers and
// literals may stay unconsumed, the parent's iteration steps over a single token. Numbers, the
// most common of such values, are checked without a call.
inline bool CheckSkipped(ValueReader& r, int depth) {
  const std::string_view t = r.value.raw_json_token();
  if (!t.empty() && IsDigit(t[0]) && ScanNumber(t).valid) return true;
  return CheckSkippedToken(r, t, depth);
}

bool CheckSkippedToken(ValueReader& r, std::string_view t, int depth) {
  if (depth > kMaxValueDepth) return Fail(r, "nesting too deep");
  switch (t.empty() ? '\0' : t[0]) {
    case 'n': return IsLiteral(t, "null") || Fail(r, "invalid literal");
    case 't': return IsLiteral(t, "true") || Fail(r, "invalid literal");
    case 'f': return IsLiteral(t, "false") || Fail(r, "invalid literal");
    case '"': {
      // Consumed either way: skipping a text that a ':' follows would take it for a key.
      if (t.find('\\') == std::string_view::npos) {
        od::raw_json_string raw;
        return r.value.get_raw_json_string().get(raw) == simdjson::SUCCESS || Fail(r, "invalid string");
      }
      std::string_view s;
      if (auto e = r.value.get_string().get(s)) return SyntaxFailure(r, e);
      return true;
    }
    case '[': {
      od::array array;
      if (auto e = r.value.get_array().get(array)) return SyntaxFailure(r, e);
      std::size_t index = 0;
      for (auto element : array) {
        if (auto e = element.error()) return SyntaxFailure(r, e);
        ValueReader child{element.value_unsafe(), r.state};
        if (!CheckSkipped(child, depth + 1)) {
          r.state->path.push_back({{}, index, true});
          return false;
        }
        ++index;
      }
      return true;
    }
    case '{': {
      od::object object;
      if (auto e = r.value.get_object().get(object)) return SyntaxFailure(r, e);
      for (auto field : object) {
        if (auto e = field.error()) return SyntaxFailure(r, e);
        od::field& f = field.value_unsafe();
        std::string_view key;
        if (FieldKey(f, key) != simdjson::SUCCESS) return Fail(r, "invalid string");
        ValueReader child{f.value(), r.state};
        if (!CheckSkipped(child, depth + 1)) {
          r.state->path.push_back({std::string(key), 0, false});
          return false;
        }
      }
      return true;
    }
    default: {
      if (ScanNumber(t).valid) return true;
      if (!t.empty() && (t[0] == '-' || IsDigit(t[0]))) return Fail(r, "invalid number");
      od::json_type type;
      auto e = r.value.type().get(type);
      return SyntaxFailure(r, e ? e : simdjson::TAPE_ERROR);
    }
  }
}

// One parser and input buffer per nesting level of ReadDocument (an OnDeserialized hook may read
// JSON itself), kept between reads because setting them up costs more than a small parse.
struct Slot {
  od::parser parser;
  ParseBuffer buffer;
};

thread_local std::vector<std::unique_ptr<Slot>> tSlots;
thread_local std::size_t tDepth = 0;

// Documents past this size do not keep their parser's memory after the read.
constexpr std::size_t kKeepCapacity = std::size_t{16} << 20;

class SlotLease {
 public:
  SlotLease() {
    if (tSlots.size() <= tDepth) tSlots.push_back(std::make_unique<Slot>());
    slot_ = tSlots[tDepth++].get();
  }
  ~SlotLease() {
    --tDepth;
    if (slot_->buffer.capacity() > kKeepCapacity || slot_->parser.capacity() > kKeepCapacity) {
      tSlots[tDepth] = std::make_unique<Slot>();
    }
  }
  SlotLease(const SlotLease&) = delete;
  SlotLease& operator=(const SlotLease&) = delete;
  Slot& slot() { return *slot_; }

 private:
  Slot* slot_;
};

std::string JoinPath(const std::vector<PathSegment>& path) {
  std::string out;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    if (it->isIndex) {
      out += '[';
      out += std::to_string(it->index);
      out += ']';
    } else {
      if (!out.empty()) out += '.';
      out += it->key;
    }
  }
  return out;
}

}  // namespace

bool Fail(ValueReader& r, std::string reason) {
  r.state->reason = std::move(reason);
  return false;
}

bool IsNull(ValueReader& r) {
  bool isNull = false;
  return r.value.is_null().get(isNull) == simdjson::SUCCESS && isNull;
}

bool ReadBool(ValueReader& r, bool& out) {
  if (r.value.get_bool().get(out) == simdjson::SUCCESS) return true;
  return Mismatch(r, "boolean");
}

bool ReadSigned(ValueReader& r, std::int64_t& out, std::int64_t min, std::int64_t max) {
  std::int64_t n;
  if (r.value.get_int64().get(n) == simdjson::SUCCESS) {
    if (n < min || n > max) return OutOfRange(r, std::to_string(n), Range(min, max));
    out = n;
    return true;
  }
  return IntegerFailure(r, Range(min, max));
}

bool ReadUnsigned(ValueReader& r, std::uint64_t& out, std::uint64_t max) {
  std::uint64_t n;
  if (r.value.get_uint64().get(n) == simdjson::SUCCESS) {
    if (n > max) return OutOfRange(r, std::to_string(n), Range<std::uint64_t>(0, max));
    out = n;
    return true;
  }
  return IntegerFailure(r, Range<std::uint64_t>(0, max));
}

bool ReadDouble(ValueReader& r, double& out) {
  NumberRead read = GetDouble(r, out);
  if (read == NumberRead::Ok) return true;
  if (read != NumberRead::NotANumber) return NumberFailure(r, read);
  // What the writer makes of NaN and the infinities.
  std::string_view s;
  if (r.value.get_string().get(s) == simdjson::SUCCESS) {
    if (s == "NaN") {
      out = std::numeric_limits<double>::quiet_NaN();
      return true;
    }
    if (s == "Infinity" || s == "-Infinity") {
      out = s[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
      return true;
    }
    return Fail(r, "expected number, got string");
  }
  return Mismatch(r, "number");
}

bool ReadStringView(ValueReader& r, std::string_view& out) {
  if (PlainText(r, out)) return true;
  auto e = r.value.get_string().get(out);
  if (e == simdjson::SUCCESS) return true;
  // A string with a broken escape is no type mismatch.
  return e == simdjson::INCORRECT_TYPE ? Mismatch(r, "string") : SyntaxFailure(r, e);
}

bool ReadString(ValueReader& r, std::string& out) {
  std::string_view s;
  if (!ReadStringView(r, s)) return false;
  out.assign(s);
  return true;
}

bool ReadJsonValue(ValueReader& r, Value& out) { return ReadValueAt(r, out, 0); }

bool ReadArray(ValueReader& r, void* context, bool (*element)(void*, ValueReader&)) {
  od::array array;
  if (auto e = r.value.get_array().get(array)) {
    return e == simdjson::INCORRECT_TYPE ? Mismatch(r, "array") : SyntaxFailure(r, e);
  }
  std::size_t index = 0;
  for (auto item : array) {
    if (auto e = item.error()) return SyntaxFailure(r, e);
    ValueReader child{item.value_unsafe(), r.state};
    if (!element(context, child)) {
      r.state->path.push_back({{}, index, true});
      return false;
    }
    ++index;
  }
  return true;
}

bool ReadObject(ValueReader& r, void* context, bool (*member)(void*, std::string_view, ValueReader&),
                void (*reserve)(void*, std::size_t)) {
  od::object object;
  if (auto e = r.value.get_object().get(object)) {
    return e == simdjson::INCORRECT_TYPE ? Mismatch(r, "object") : SyntaxFailure(r, e);
  }
  if (reserve) {
    std::size_t count;
    if (auto e = object.count_fields().get(count)) return SyntaxFailure(r, e);
    reserve(context, count);
  }
  for (auto field : object) {
    if (auto e = field.error()) return SyntaxFailure(r, e);
    od::field& f = field.value_unsafe();
    std::string_view key;
    if (auto e = FieldKey(f, key)) return SyntaxFailure(r, e);
    ValueReader child{f.value(), r.state};
    if (!member(context, key, child)) {
      r.state->path.push_back({std::string(key), 0, false});
      return false;
    }
  }
  return true;
}

namespace {

bool ReadField(ValueReader& child, char* base, const RecordInfo& info, std::size_t index) {
  const FieldInfo& field = info.fields[index];
  void* target = base + info.offsets[index];
  switch (field.kind) {
    case FieldKind::Int32: {
      std::int64_t n;
      if (child.value.get_int64().get(n) == simdjson::SUCCESS && n >= INT32_MIN && n <= INT32_MAX) {
        *static_cast<std::int32_t*>(target) = static_cast<std::int32_t>(n);
        return true;
      }
      return ReadSigned(child, n, INT32_MIN, INT32_MAX);
    }
    case FieldKind::Int64: return ReadSigned(child, *static_cast<std::int64_t*>(target), INT64_MIN, INT64_MAX);
    case FieldKind::Bool: return ReadBool(child, *static_cast<bool*>(target));
    case FieldKind::Double: return ReadDouble(child, *static_cast<double*>(target));
    case FieldKind::String: return ReadString(child, *static_cast<std::string*>(target));
    case FieldKind::Int32List:
    case FieldKind::Other: break;
  }
  return field.read(target, child);
}

}  // namespace

bool ReadRecord(ValueReader& r, void* record, const RecordInfo& info) {
  od::object object;
  if (auto e = r.value.get_object().get(object)) {
    return e == simdjson::INCORRECT_TYPE ? Mismatch(r, "object") : SyntaxFailure(r, e);
  }
  char* base = static_cast<char*>(record);
  const std::size_t count = info.fields.size();
  std::size_t next = 0;
  for (auto field : object) {
    if (auto e = field.error()) return SyntaxFailure(r, e);
    od::field& f = field.value_unsafe();
    std::size_t index;
    // Texts usually list the members in declaration order: try the next one first.
    if (next < count && !info.quoted[next].empty() &&
        RawKeyIs(f.key().raw(), info.quoted[next], info.fields[next].key.size() + 1)) {
      index = next;
    } else {
      std::string_view key;
      if (FieldKey(f, key) != simdjson::SUCCESS) return Fail(r, "invalid string");
      int found = info.Find(key);
      if (found < 0) {
        ValueReader skipped{f.value(), r.state};
        if (!CheckSkipped(skipped, 0)) {
          r.state->path.push_back({std::string(key), 0, false});
          return false;
        }
        continue;
      }
      index = static_cast<std::size_t>(found);
    }
    ValueReader child{f.value(), r.state};
    if (!ReadField(child, base, info, index)) {
      r.state->path.push_back({std::string(info.fields[index].key), 0, false});
      return false;
    }
    next = index + 1;
  }
  if (info.onDeserialized) info.onDeserialized(record);
  return true;
}

bool ReadInt32List(ValueReader& r, std::vector<std::int32_t>& out) {
  od::array array;
  if (auto e = r.value.get_array().get(array)) {
    return e == simdjson::INCORRECT_TYPE ? Mismatch(r, "array") : SyntaxFailure(r, e);
  }
  // Gathered on the stack first, so that a short list costs one allocation.
  std::int32_t chunk[32];
  std::size_t held = 0;
  for (auto item : array) {
    if (auto e = item.error()) return SyntaxFailure(r, e);
    ValueReader child{item.value_unsafe(), r.state};
    std::int64_t n;
    if (child.value.get_int64().get(n) != simdjson::SUCCESS || n < INT32_MIN || n > INT32_MAX) {
      ReadSigned(child, n, INT32_MIN, INT32_MAX);
      r.state->path.push_back({{}, out.size() + held, true});
      return false;
    }
    if (held == std::size(chunk)) {
      out.insert(out.end(), chunk, chunk + held);
      held = 0;
    }
    chunk[held++] = static_cast<std::int32_t>(n);
  }
  out.insert(out.end(), chunk, chunk + held);
  return true;
}

bool ParseSignedKey(std::string_view key, std::int64_t& out, std::int64_t min, std::int64_t max) {
  std::int64_t n;
  auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
  if (ec != std::errc() || ptr != key.data() + key.size() || key.empty() || n < min || n > max) return false;
  out = n;
  return true;
}

bool ParseUnsignedKey(std::string_view key, std::uint64_t& out, std::uint64_t max) {
  std::uint64_t n;
  auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
  if (ec != std::errc() || ptr != key.data() + key.size() || key.empty() || n > max) return false;
  out = n;
  return true;
}

namespace {

bool ReadPadded(od::parser& parser, const ParseBuffer& text, void* out, bool (*read)(void*, ValueReader&),
                Error& error) {
  const char* buffer = text.padded();
  const std::size_t length = text.text().size() + 2;
  ReadState state;
  auto failed = [&](std::string reason) {
    error.path = JoinPath(state.path);
    error.reason = std::move(reason);
    return false;
  };

  od::document doc;
  if (auto e = parser.iterate(buffer, length, length + ParseBuffer::kPadding).get(doc)) {
    return failed(Describe(e));
  }
  od::array wrapper;
  if (auto e = doc.get_array().get(wrapper)) return failed(Describe(e));
  std::size_t count = 0;
  for (auto item : wrapper) {
    if (count == 1) return failed("unexpected content after the document");
    if (auto e = item.error()) return failed(count == 0 ? Describe(e) : "unexpected content after the document");
    ValueReader reader{item.value_unsafe(), &state};
    if (!read(out, reader)) return failed(std::move(state.reason));
    ++count;
  }
  std::string_view whole;
  bool trailing = doc.raw_json().get(whole) != simdjson::SUCCESS ||
                  static_cast<std::size_t>(whole.data() + whole.size() - buffer) < length;
  if (count == 0) return failed(trailing ? "invalid JSON" : "empty document");
  if (trailing) return failed("unexpected content after the document");
  return true;
}

// The scanner's reading when it reads the whole document; else the general reader's, from a new value.
bool ScanOrRead(Slot& slot, const ParseBuffer& text, void* out, const DocumentReader& reader, Error& error) {
  Scanner scanner(text);
  if (reader.scan(out, scanner) && scanner.AtEnd()) return true;
  reader.reset(out);
  return ReadPadded(slot.parser, text, out, reader.read, error);
}

}  // namespace

bool ReadDocument(std::string_view text, void* out, bool (*read)(void*, ValueReader&), Error& error) {
  SlotLease lease;
  Slot& slot = lease.slot();
  auto bytes = slot.buffer.Resize(text.size());
  if (!text.empty()) std::memcpy(bytes.data(), text.data(), text.size());
  return ReadPadded(slot.parser, slot.buffer, out, read, error);
}

bool ReadDocument(const ParseBuffer& text, void* out, bool (*read)(void*, ValueReader&), Error& error) {
  if (!text.padded()) return ReadDocument(std::string_view(), out, read, error);
  SlotLease lease;
  return ReadPadded(lease.slot().parser, text, out, read, error);
}

bool ReadDocument(std::string_view text, void* out, const DocumentReader& reader, Error& error) {
  SlotLease lease;
  Slot& slot = lease.slot();
  auto bytes = slot.buffer.Resize(text.size());
  if (!text.empty()) std::memcpy(bytes.data(), text.data(), text.size());
  return ScanOrRead(slot, slot.buffer, out, reader, error);
}

bool ReadDocument(const ParseBuffer& text, void* out, const DocumentReader& reader, Error& error) {
  if (!text.padded()) return ReadDocument(std::string_view(), out, reader, error);
  SlotLease lease;
  return ScanOrRead(lease.slot(), text, out, reader, error);
}

static_assert(ParseBuffer::kPadding >= simdjson::SIMDJSON_PADDING);

bool IsValidUtf8(std::string_view text) { return simdjson::validate_utf8(text.data(), text.size()); }

namespace {

std::uint64_t KeyHash(std::string_view key) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
  return h * 0x9E3779B97F4A7C15ull;
}

}  // namespace

RecordInfo::RecordInfo(std::span<const FieldInfo> fieldList, std::vector<std::size_t> offsetList,
                       void (*hook)(void*))
    : fields(fieldList), offsets(std::move(offsetList)), onDeserialized(hook) {
  if (fields.size() >= 0xFFFF) throw std::logic_error("too many JSON members");
  shift_ = 3;
  while ((std::size_t{1} << shift_) < fields.size() * 2) ++shift_;
  slots_.assign(std::size_t{1} << shift_, 0);
  const std::size_t mask = slots_.size() - 1;
  prefixes.reserve(fields.size());
  quoted.reserve(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (Find(fields[i].key) >= 0) {
      throw std::logic_error("JSON key \"" + std::string(fields[i].key) + "\" declared twice");
    }
    std::size_t s = static_cast<std::size_t>(KeyHash(fields[i].key) >> (64 - shift_));
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<std::uint16_t>(i + 1);
    std::string prefix;
    Writer(prefix).String(fields[i].key);
    prefix.push_back(':');
    prefixes.push_back(std::move(prefix));
    // Compared raw, a key must read as itself: ASCII that JSON does not escape.
    const bool plain = std::none_of(fields[i].key.begin(), fields[i].key.end(), [](char c) {
      return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80;
    });
    std::string q;
    if (plain) {
      q.assign(fields[i].key);
      q.push_back('"');
      q.resize(std::max<std::size_t>(32, (q.size() + 15) / 16 * 16), '\0');
    }
    quoted.push_back(std::move(q));
  }
}

int RecordInfo::Find(std::string_view key) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t s = static_cast<std::size_t>(KeyHash(key) >> (64 - shift_));; s = (s + 1) & mask) {
    std::uint16_t slot = slots_[s];
    if (slot == 0) return -1;
    if (fields[slot - 1u].key == key) return slot - 1;
  }
}

}  // namespace detail

// The text goes inside a one-element array, so that the top value, scalar or not, is read like
// any nested one and content after it shows up as a second element or trailing bytes.
std::span<std::uint8_t> ParseBuffer::Resize(std::size_t size) {
  const std::size_t needed = size + 2 + kPadding;
  if (needed > capacity_) {
    capacity_ = std::max(needed, capacity_ * 2);
    data_.reset();  // before the new one, so the two never live at once
    data_ = std::make_unique_for_overwrite<char[]>(capacity_);
  }
  size_ = size;
  data_[0] = '[';
  data_[size + 1] = ']';
  std::memset(data_.get() + size + 2, 0, kPadding);
  return {reinterpret_cast<std::uint8_t*>(data_.get() + 1), size};
}

void ParseBuffer::Clear() {
  data_.reset();
  size_ = 0;
  capacity_ = 0;
}

}  // namespace engine::json
