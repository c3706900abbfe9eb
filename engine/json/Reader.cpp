#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/json/Json.h"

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

std::string_view Token(ValueReader& r) {
  std::string_view t = r.value.raw_json_token();
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r')) {
    t.remove_suffix(1);
  }
  return t;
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
      od::number_type nt;
      double d;
      if (r.value.get_number_type().get(nt) || r.value.get_double().get(d)) {
        invalid = "invalid number";
        return {};
      }
      return nt == od::number_type::floating_point_number ? "fraction" : "integer";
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
      double d;
      if (r.value.get_double().get(d)) return Fail(r, "invalid number");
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

// One parser and input buffer per nesting level of ReadDocument (an OnDeserialized hook may read
// JSON itself), kept between reads because setting them up costs more than a small parse.
struct Slot {
  od::parser parser;
  std::unique_ptr<char[]> buffer;
  std::size_t capacity = 0;

  char* Buffer(std::size_t size) {
    if (size > capacity) {
      capacity = std::max(size, capacity * 2);
      buffer = std::make_unique<char[]>(capacity);
    }
    return buffer.get();
  }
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
    if (slot_->capacity > kKeepCapacity) tSlots[tDepth] = std::make_unique<Slot>();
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
  if (r.value.get_double().get(out) == simdjson::SUCCESS) return true;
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
    if (auto e = f.unescaped_key().get(key)) return SyntaxFailure(r, e);
    ValueReader child{f.value(), r.state};
    if (!member(context, key, child)) {
      r.state->path.push_back({std::string(key), 0, false});
      return false;
    }
  }
  return true;
}

namespace {

// Whether the raw key text at raw (unescaped, closed by its quote) is the member's key.
// The padded buffer lets the 8-byte loads run past the quote.
bool RawKeyIs(const char* raw, const std::string& quoted, std::size_t length) {
  const char* q = quoted.data();
  std::size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, raw + i, 8);
    std::memcpy(&b, q + i, 8);
    if (a != b) return false;
  }
  for (; i < length; ++i) {
    if (raw[i] != q[i]) return false;
  }
  return true;
}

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
    case FieldKind::String: {
      std::string_view s;
      if (child.value.get_string().get(s) == simdjson::SUCCESS) {
        static_cast<std::string*>(target)->assign(s);
        return true;
      }
      return ReadString(child, *static_cast<std::string*>(target));
    }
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
    const char* raw = f.key().raw();
    std::size_t index;
    // Texts usually list the members in declaration order: try the next one first.
    if (next < count && RawKeyIs(raw, info.quoted[next], info.fields[next].key.size() + 1)) {
      index = next;
    } else {
      const char* end = raw;
      while (*end != '"' && *end != '\\') ++end;
      std::string_view key;
      if (*end == '"') {
        key = std::string_view(raw, static_cast<std::size_t>(end - raw));
      } else if (auto e = f.unescaped_key().get(key)) {
        return SyntaxFailure(r, e);
      }
      int found = info.Find(key);
      if (found < 0) continue;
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

bool ReadDocument(std::string_view text, void* out, bool (*read)(void*, ValueReader&), Error& error) {
  SlotLease lease;
  Slot& slot = lease.slot();
  // The text goes inside a one-element array, so that the top value, scalar or not, is read like
  // any nested one and content after it shows up as a second element or trailing bytes.
  const std::size_t length = text.size() + 2;
  char* buffer = slot.Buffer(length + simdjson::SIMDJSON_PADDING);
  buffer[0] = '[';
  if (!text.empty()) std::memcpy(buffer + 1, text.data(), text.size());
  buffer[length - 1] = ']';
  std::memset(buffer + length, 0, simdjson::SIMDJSON_PADDING);

  ReadState state;
  auto failed = [&](std::string reason) {
    error.path = JoinPath(state.path);
    error.reason = std::move(reason);
    return false;
  };

  od::document doc;
  if (auto e = slot.parser.iterate(buffer, length, length + simdjson::SIMDJSON_PADDING).get(doc)) {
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
    std::string q(fields[i].key);
    q.push_back('"');
    q.resize((q.size() + 7) / 8 * 8, '\0');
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
}  // namespace engine::json
