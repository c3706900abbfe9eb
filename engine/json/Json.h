#pragma once

// JSON for every record of the program, read with simdjson and written by our own compact writer.
//
// Declaring a record (inside the struct, in its public part, after the members):
//
//   struct CardSettingData {
//     int id = 0;
//     std::string name;
//     std::vector<int> skill_ids;
//     std::optional<std::int64_t> ends_at;
//     int default_ = 0;
//     VANTOR_JSON(CardSettingData, id, name, skill_ids, ends_at, (default_, "default"))
//   };
//
// Each entry is a member whose key is its own name, or a (member, "key") pair for a key that is
// no valid member name (a keyword, a leading digit). Up to 250 entries. A derived record lists
// the members of its base as well, first. Records and their members are default-constructible.
// A record may declare `void OnDeserialized()`; the reader calls it once the record is filled. It
// may also run on a record that is then dropped (see below), so it changes nothing but its record.
//
// The rules, the same for every record:
// - Only declared members take part, under their keys; other members are ignored both ways.
// - Reading: keys the record does not declare are ignored (their values are checked, not read);
//   a key the text lacks keeps what the constructor gave; a present nested record is built anew
//   from its own defaults and then filled; lists and maps are built anew. Duplicate keys: the
//   last one wins.
// - JSON null goes only into std::optional (which becomes empty) and json::Value; null into any
//   other member is a read error.
// - Integer members take only integers: 2.5, 2.0 and 1e3 are fractions and a read error, as is a
//   value outside the member's range. Float and double members take integers and fractions.
// - Writing: compact, members in declaration order, empty optionals as null, texts with standard
//   escaping and non-ASCII characters as raw UTF-8 (invalid UTF-8 becomes U+FFFD, so that what we
//   write always reads back). Floats and doubles in shortest round-trip form, and an integral
//   value keeps a ".0" (2.0, not 2) so that it reads back as a fraction; NaN and infinities are
//   written as the texts "NaN", "Infinity" and "-Infinity", which float members read back.
//
// Member types: bool, integers of 8 to 64 bits, float, double, std::string, enums (as their
// number), std::optional<T>, std::vector<T>, engine::OrderedMap<K, V> (K std::string or an
// integer; integer keys are decimal texts in JSON), records and json::Value.
//
// Reading and writing:
//   json::Result<CardSettingData> r = json::Read<CardSettingData>(text);
//   if (!r) Log(r.error().Message());   // "skill_ids[3]: expected integer, got string"
//   std::string text = json::Write(*r);
// Read and Write take any member type at the top too (a list, a map, a json::Value, an optional:
// Read<std::optional<T>>("null") is an empty optional). A failed read leaves nothing behind.
//
// The whole text must be valid JSON, the values of ignored keys included. Numbers are read
// exactly (the nearest double to the decimal text, however many digits it has).
//
// A scanner of the layer's own (Scanner.h) reads each document first, in one pass straight into
// the value. Where it meets anything it does not read exactly as the general reader over simdjson
// would, it gives up; the value is made anew and the general reader reads the document, so the
// result and every error are the general reader's.
//
// Read copies the text into a buffer laid out for the parser. A text made to be read, such as a
// zip entry, can be written straight into such a buffer instead:
//   json::ParseBuffer buffer;
//   archive.ReadInto(i, buffer.Resize(size));
//   auto r = json::Read<Table>(buffer);

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

namespace engine::json {

// Why a read failed: the key path ("data[3].hp"; empty for the document itself) and the reason.
struct Error {
  std::string path;
  std::string reason;
  std::string Message() const { return path.empty() ? reason : path + ": " + reason; }
};

template <class T>
using Result = engine::Result<T, Error>;

// A text with the room around it that the parser reads it in: a byte before it and zeroed padding
// after it. Reused, it keeps its memory for the next text of no greater size.
class ParseBuffer {
 public:
  // At least what the parser reads past the end of a text.
  static constexpr std::size_t kPadding = 64;

  // The bytes of a text of this size, for the caller to fill; what the buffer held is lost.
  std::span<std::uint8_t> Resize(std::size_t size);
  std::string_view text() const { return data_ ? std::string_view(data_.get() + 1, size_) : std::string_view(); }
  // The text as the parser takes it: the byte before, the text, a byte after, the padding.
  const char* padded() const { return data_.get(); }
  std::size_t capacity() const { return capacity_; }
  // Gives the memory back.
  void Clear();

 private:
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// A value inside the parser; only the layer's own .cpp files see into it.
class ValueReader;

namespace detail {
// The reader's own scanner (Scanner.h), tried on every document before the general reader.
class Scanner;
}  // namespace detail

// Appends compact JSON to a string.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  void Null() { out_.append("null"); }
  void Bool(bool b) { out_.append(b ? "true" : "false"); }
  void Int(std::int64_t n);
  void UInt(std::uint64_t n);
  void Double(double d);
  void Float(float f);
  void String(std::string_view s);
  void Raw(std::string_view s) { out_.append(s); }
  void Char(char c) { out_.push_back(c); }

 private:
  std::string& out_;
};

namespace detail {

// Members of these types are filled by the reader itself; the rest go through their Codec.
enum class FieldKind : std::uint8_t { Other, Bool, Int32, Int64, Double, String, Int32List };

struct FieldInfo {
  std::string_view key;
  FieldKind kind;
  void* (*locate)(void* record);
  bool (*read)(void* member, ValueReader& value);
  bool (*scan)(void* member, Scanner& scanner);
  void (*write)(const void* member, Writer& writer);
};

// The members of one record type, built once on first use.
class RecordInfo {
 public:
  // offsets[i] is where fields[i] lies inside a record.
  RecordInfo(std::span<const FieldInfo> fields, std::vector<std::size_t> offsets, void (*onDeserialized)(void*));
  // The index of the member with this key, or -1.
  int Find(std::string_view key) const;

  std::span<const FieldInfo> fields;
  std::vector<std::size_t> offsets;
  std::vector<std::string> prefixes;  // "\"key\":" of each member
  // key"\0... padded for RawKeyIs (Scanner.h), compared against the raw text; empty for a key that
  // is not ASCII that JSON leaves unescaped, which is only ever found by its unescaped text
  std::vector<std::string> quoted;
  void (*onDeserialized)(void*);

 private:
  std::vector<std::uint16_t> slots_;
  unsigned shift_ = 0;
};

template <class T>
concept JsonRecord = requires {
  { T::VantorJsonInfo() } -> std::same_as<const RecordInfo&>;
};

// The reading steps, over the parser.
bool Fail(ValueReader& r, std::string reason);
bool IsNull(ValueReader& r);  // consumes the value when it is null
bool ReadBool(ValueReader& r, bool& out);
bool ReadSigned(ValueReader& r, std::int64_t& out, std::int64_t min, std::int64_t max);
bool ReadUnsigned(ValueReader& r, std::uint64_t& out, std::uint64_t max);
bool ReadDouble(ValueReader& r, double& out);
bool ReadString(ValueReader& r, std::string& out);
// The unescaped text inside the parser's buffer, valid until the document's read ends.
bool ReadStringView(ValueReader& r, std::string_view& out);
bool ReadJsonValue(ValueReader& r, Value& out);
bool ReadArray(ValueReader& r, void* context, bool (*element)(void* context, ValueReader& value));
bool ReadInt32List(ValueReader& r, std::vector<std::int32_t>& out);
// reserve, when given, is told the member count before the first member is read.
bool ReadObject(ValueReader& r, void* context,
                bool (*member)(void* context, std::string_view key, ValueReader& value),
                void (*reserve)(void* context, std::size_t count) = nullptr);
bool ReadRecord(ValueReader& r, void* record, const RecordInfo& info);
bool ParseSignedKey(std::string_view key, std::int64_t& out, std::int64_t min, std::int64_t max);
bool ParseUnsignedKey(std::string_view key, std::uint64_t& out, std::uint64_t max);
bool ReadDocument(std::string_view text, void* out, bool (*read)(void* out, ValueReader& value),
                  Error& error);
bool ReadDocument(const ParseBuffer& text, void* out, bool (*read)(void* out, ValueReader& value),
                  Error& error);

// The scanning steps: each gives up with false on anything it leaves to the general reader.
bool ScanNull(Scanner& s);  // consumes the value when it is null
bool ScanBool(Scanner& s, bool& out);
bool ScanSigned(Scanner& s, std::int64_t& out, std::int64_t min, std::int64_t max);
bool ScanUnsigned(Scanner& s, std::uint64_t& out, std::uint64_t max);
bool ScanString(Scanner& s, std::string& out);
bool ScanArray(Scanner& s, void* context, bool (*element)(void* context, Scanner& scanner));
bool ScanInt32List(Scanner& s, std::vector<std::int32_t>& out);
bool ScanRecord(Scanner& s, void* record, const RecordInfo& info);

// How a document of one type is read: scanned first, and when the scanner gives up, reset to a
// new value and read again by the general reader.
struct DocumentReader {
  bool (*scan)(void* out, Scanner& scanner);
  void (*reset)(void* out);
  bool (*read)(void* out, ValueReader& value);
};
bool ReadDocument(std::string_view text, void* out, const DocumentReader& reader, Error& error);
bool ReadDocument(const ParseBuffer& text, void* out, const DocumentReader& reader, Error& error);

// Whether the text is valid UTF-8.
bool IsValidUtf8(std::string_view text);

void WriteRecord(Writer& w, const void* record, const RecordInfo& info);
void WriteJsonValue(Writer& w, const Value& value);

}  // namespace detail

// How one type is read and written. Specialised below for every supported member type.
template <class T>
struct Codec;

template <>
struct Codec<bool> {
  static bool Read(ValueReader& r, bool& out) { return detail::ReadBool(r, out); }
  static bool Scan(detail::Scanner& s, bool& out) { return detail::ScanBool(s, out); }
  static void Write(Writer& w, bool v) { w.Bool(v); }
};

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Codec<T> {
  static bool Read(ValueReader& r, T& out) {
    if constexpr (std::is_signed_v<T>) {
      std::int64_t v;
      if (!detail::ReadSigned(r, v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())) {
        return false;
      }
      out = static_cast<T>(v);
    } else {
      std::uint64_t v;
      if (!detail::ReadUnsigned(r, v, std::numeric_limits<T>::max())) return false;
      out = static_cast<T>(v);
    }
    return true;
  }
  static bool Scan(detail::Scanner& s, T& out) {
    if constexpr (std::is_signed_v<T>) {
      std::int64_t v;
      if (!detail::ScanSigned(s, v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())) return false;
      out = static_cast<T>(v);
    } else {
      std::uint64_t v;
      if (!detail::ScanUnsigned(s, v, std::numeric_limits<T>::max())) return false;
      out = static_cast<T>(v);
    }
    return true;
  }
  static void Write(Writer& w, T v) {
    if constexpr (std::is_signed_v<T>) {
      w.Int(v);
    } else {
      w.UInt(v);
    }
  }
};

template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  using Underlying = std::underlying_type_t<T>;
  static bool Read(ValueReader& r, T& out) {
    Underlying u;
    if (!Codec<Underlying>::Read(r, u)) return false;
    out = static_cast<T>(u);
    return true;
  }
  static bool Scan(detail::Scanner& s, T& out) {
    Underlying u;
    if (!Codec<Underlying>::Scan(s, u)) return false;
    out = static_cast<T>(u);
    return true;
  }
  static void Write(Writer& w, T v) { Codec<Underlying>::Write(w, static_cast<Underlying>(v)); }
};

template <>
struct Codec<double> {
  static bool Read(ValueReader& r, double& out) { return detail::ReadDouble(r, out); }
  // Numbers that need not be integers are the general reader's.
  static bool Scan(detail::Scanner&, double&) { return false; }
  static void Write(Writer& w, double v) { w.Double(v); }
};

template <>
struct Codec<float> {
  static bool Read(ValueReader& r, float& out) {
    double d;
    if (!detail::ReadDouble(r, d)) return false;
    out = static_cast<float>(d);
    return true;
  }
  static bool Scan(detail::Scanner&, float&) { return false; }
  static void Write(Writer& w, float v) { w.Float(v); }
};

template <>
struct Codec<std::string> {
  static bool Read(ValueReader& r, std::string& out) { return detail::ReadString(r, out); }
  static bool Scan(detail::Scanner& s, std::string& out) { return detail::ScanString(s, out); }
  static void Write(Writer& w, const std::string& v) { w.String(v); }
};

template <>
struct Codec<Value> {
  static bool Read(ValueReader& r, Value& out) { return detail::ReadJsonValue(r, out); }
  static bool Scan(detail::Scanner&, Value&) { return false; }
  static void Write(Writer& w, const Value& v) { detail::WriteJsonValue(w, v); }
};

template <class T>
struct Codec<std::optional<T>> {
  static bool Read(ValueReader& r, std::optional<T>& out) {
    if (detail::IsNull(r)) {
      out.reset();
      return true;
    }
    out.emplace();
    return Codec<T>::Read(r, *out);
  }
  static bool Scan(detail::Scanner& s, std::optional<T>& out) {
    if (detail::ScanNull(s)) {
      out.reset();
      return true;
    }
    out.emplace();
    return Codec<T>::Scan(s, *out);
  }
  static void Write(Writer& w, const std::optional<T>& v) {
    if (v) {
      Codec<T>::Write(w, *v);
    } else {
      w.Null();
    }
  }
};

namespace detail {

// One element more at the end of the list at context, filled by take (a read or a scan); a
// std::vector<bool> has no element to fill in place.
template <class T, class Take>
bool AppendElement(void* context, Take&& take) {
  auto& list = *static_cast<std::vector<T>*>(context);
  if constexpr (std::is_same_v<T, bool>) {
    bool b;
    if (!take(b)) return false;
    list.push_back(b);
    return true;
  } else {
    return take(list.emplace_back());
  }
}

}  // namespace detail

template <class T>
struct Codec<std::vector<T>> {
  static bool Read(ValueReader& r, std::vector<T>& out) {
    out.clear();
    if constexpr (std::is_same_v<T, std::int32_t>) return detail::ReadInt32List(r, out);
    return detail::ReadArray(r, &out, [](void* context, ValueReader& value) {
      return detail::AppendElement<T>(context, [&](T& element) { return Codec<T>::Read(value, element); });
    });
  }
  static bool Scan(detail::Scanner& s, std::vector<T>& out) {
    out.clear();
    if constexpr (std::is_same_v<T, std::int32_t>) return detail::ScanInt32List(s, out);
    return detail::ScanArray(s, &out, [](void* context, detail::Scanner& scanner) {
      return detail::AppendElement<T>(context, [&](T& element) { return Codec<T>::Scan(scanner, element); });
    });
  }
  static void Write(Writer& w, const std::vector<T>& v) {
    w.Char('[');
    bool first = true;
    for (const auto& e : v) {
      if (!first) w.Char(',');
      first = false;
      Codec<T>::Write(w, e);
    }
    w.Char(']');
  }
};

template <class K, class V>
struct Codec<OrderedMap<K, V>> {
  static bool Read(ValueReader& r, OrderedMap<K, V>& out) {
    out.clear();
    bool ok = detail::ReadObject(r, &out, [](void* context, std::string_view key, ValueReader& value) {
      auto& map = *static_cast<OrderedMap<K, V>*>(context);
      K k{};
      if constexpr (std::is_same_v<K, std::string>) {
        k = std::string(key);
      } else if constexpr (std::is_signed_v<K>) {
        std::int64_t n;
        if (!detail::ParseSignedKey(key, n, std::numeric_limits<K>::min(), std::numeric_limits<K>::max())) {
          return detail::Fail(value, "key is not an integer in range");
        }
        k = static_cast<K>(n);
      } else {
        std::uint64_t n;
        if (!detail::ParseUnsignedKey(key, n, std::numeric_limits<K>::max())) {
          return detail::Fail(value, "key is not an integer in range");
        }
        k = static_cast<K>(n);
      }
      V v{};
      if (!Codec<V>::Read(value, v)) return false;
      map.AppendUnindexed(std::move(k), std::move(v));
      return true;
    }, [](void* context, std::size_t count) { static_cast<OrderedMap<K, V>*>(context)->reserve(count); });
    out.FinishAppending();
    return ok;
  }
  static bool Scan(detail::Scanner&, OrderedMap<K, V>&) { return false; }
  static void Write(Writer& w, const OrderedMap<K, V>& m) {
    w.Char('{');
    bool first = true;
    for (const auto& [k, v] : m) {
      if (!first) w.Char(',');
      first = false;
      if constexpr (std::is_same_v<K, std::string>) {
        w.String(k);
      } else {
        w.Char('"');
        Codec<K>::Write(w, k);
        w.Char('"');
      }
      w.Char(':');
      Codec<V>::Write(w, v);
    }
    w.Char('}');
  }
};

template <detail::JsonRecord T>
struct Codec<T> {
  // The target is freshly constructed: members the text lacks keep their defaults.
  static bool Read(ValueReader& r, T& out) { return detail::ReadRecord(r, &out, T::VantorJsonInfo()); }
  static bool Scan(detail::Scanner& s, T& out) { return detail::ScanRecord(s, &out, T::VantorJsonInfo()); }
  static void Write(Writer& w, const T& v) { detail::WriteRecord(w, &v, T::VantorJsonInfo()); }
};

namespace detail {

template <class T>
constexpr DocumentReader kDocumentReader{
    [](void* out, Scanner& s) { return Codec<T>::Scan(s, *static_cast<T*>(out)); },
    [](void* out) { *static_cast<T*>(out) = T{}; },
    [](void* out, ValueReader& r) { return Codec<T>::Read(r, *static_cast<T*>(out)); },
};

template <class T, class Text>
Result<T> ReadText(const Text& text) {
  T value{};
  Error error;
  if (!ReadDocument(text, &value, kDocumentReader<T>, error)) return engine::Fail(std::move(error));
  return Result<T>(std::move(value));
}

}  // namespace detail

template <class T>
Result<T> Read(std::string_view text) {
  return detail::ReadText<T>(text);
}

template <class T>
Result<T> Read(const ParseBuffer& text) {
  return detail::ReadText<T>(text);
}

template <class T>
std::string Write(const T& value) {
  std::string out;
  Writer w(out);
  Codec<T>::Write(w, value);
  return out;
}

namespace detail {

template <class M>
bool ReadMember(void* member, ValueReader& value) {
  M& target = *static_cast<M*>(member);
  // A nested record in the text is built anew, not merged into the constructor's one.
  if constexpr (JsonRecord<M>) target = M{};
  return Codec<M>::Read(value, target);
}

template <class M>
bool ScanMember(void* member, Scanner& scanner) {
  M& target = *static_cast<M*>(member);
  if constexpr (JsonRecord<M>) target = M{};
  return Codec<M>::Scan(scanner, target);
}

template <class M>
void WriteMember(const void* member, Writer& writer) {
  Codec<M>::Write(writer, *static_cast<const M*>(member));
}

template <class M>
constexpr FieldKind KindOf() {
  if constexpr (std::is_same_v<M, bool>) return FieldKind::Bool;
  if constexpr (std::is_same_v<M, std::int32_t>) return FieldKind::Int32;
  if constexpr (std::is_same_v<M, std::int64_t>) return FieldKind::Int64;
  if constexpr (std::is_same_v<M, double>) return FieldKind::Double;
  if constexpr (std::is_same_v<M, std::string>) return FieldKind::String;
  if constexpr (std::is_same_v<M, std::vector<std::int32_t>>) return FieldKind::Int32List;
  return FieldKind::Other;
}

template <class Self, auto Member>
constexpr FieldInfo MakeField(std::string_view key) {
  using M = std::remove_reference_t<decltype(std::declval<Self&>().*Member)>;
  return FieldInfo{key, KindOf<M>(),
                   [](void* record) -> void* { return &(static_cast<Self*>(record)->*Member); },
                   &ReadMember<M>, &ScanMember<M>, &WriteMember<M>};
}

template <class T>
void (*OnDeserializedHook())(void*) {
  if constexpr (requires(T& t) { t.OnDeserialized(); }) {
    return [](void* record) { static_cast<T*>(record)->OnDeserialized(); };
  } else {
    return nullptr;
  }
}

// The declared fields end with an empty sentinel so that a record may declare none.
template <class T, std::size_t N>
RecordInfo MakeRecordInfo(const FieldInfo (&fields)[N]) {
  T probe{};
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    offsets.push_back(static_cast<std::size_t>(static_cast<char*>(fields[i].locate(&probe)) -
                                               reinterpret_cast<char*>(&probe)));
  }
  return RecordInfo(std::span<const FieldInfo>(fields, N - 1), std::move(offsets), OnDeserializedHook<T>());
}

}  // namespace detail
}  // namespace engine::json

// The preprocessor loop: each rescan of VANTOR_JSON_DETAIL_EXPAND handles one more entry.
#define VANTOR_JSON_DETAIL_PARENS ()
#define VANTOR_JSON_DETAIL_EXPAND(...) \
  VANTOR_JSON_DETAIL_EXPAND4(VANTOR_JSON_DETAIL_EXPAND4(VANTOR_JSON_DETAIL_EXPAND4(VANTOR_JSON_DETAIL_EXPAND4(__VA_ARGS__))))
#define VANTOR_JSON_DETAIL_EXPAND4(...) \
  VANTOR_JSON_DETAIL_EXPAND3(VANTOR_JSON_DETAIL_EXPAND3(VANTOR_JSON_DETAIL_EXPAND3(VANTOR_JSON_DETAIL_EXPAND3(__VA_ARGS__))))
#define VANTOR_JSON_DETAIL_EXPAND3(...) \
  VANTOR_JSON_DETAIL_EXPAND2(VANTOR_JSON_DETAIL_EXPAND2(VANTOR_JSON_DETAIL_EXPAND2(VANTOR_JSON_DETAIL_EXPAND2(__VA_ARGS__))))
#define VANTOR_JSON_DETAIL_EXPAND2(...) \
  VANTOR_JSON_DETAIL_EXPAND1(VANTOR_JSON_DETAIL_EXPAND1(VANTOR_JSON_DETAIL_EXPAND1(VANTOR_JSON_DETAIL_EXPAND1(__VA_ARGS__))))
#define VANTOR_JSON_DETAIL_EXPAND1(...) __VA_ARGS__
#define VANTOR_JSON_DETAIL_FOR_EACH(macro, ...) \
  __VA_OPT__(VANTOR_JSON_DETAIL_EXPAND(VANTOR_JSON_DETAIL_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define VANTOR_JSON_DETAIL_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(VANTOR_JSON_DETAIL_FOR_EACH_AGAIN VANTOR_JSON_DETAIL_PARENS(macro, __VA_ARGS__))
#define VANTOR_JSON_DETAIL_FOR_EACH_AGAIN() VANTOR_JSON_DETAIL_FOR_EACH_STEP

// An entry is a bare member or a parenthesised (member, "key") pair.
#define VANTOR_JSON_DETAIL_CAT(a, b) VANTOR_JSON_DETAIL_CAT_I(a, b)
#define VANTOR_JSON_DETAIL_CAT_I(a, b) a##b
#define VANTOR_JSON_DETAIL_SECOND(a, b, ...) b
#define VANTOR_JSON_DETAIL_SECOND_I(...) VANTOR_JSON_DETAIL_SECOND(__VA_ARGS__)
#define VANTOR_JSON_DETAIL_PROBE(...) ~, 1,
#define VANTOR_JSON_DETAIL_IS_PAREN(x) VANTOR_JSON_DETAIL_SECOND_I(VANTOR_JSON_DETAIL_PROBE x, 0, ~)
#define VANTOR_JSON_DETAIL_FIELD(entry) \
  VANTOR_JSON_DETAIL_CAT(VANTOR_JSON_DETAIL_FIELD_, VANTOR_JSON_DETAIL_IS_PAREN(entry))(entry)
#define VANTOR_JSON_DETAIL_FIELD_0(member) \
  ::engine::json::detail::MakeField<VantorJsonSelf, &VantorJsonSelf::member>(#member),
#define VANTOR_JSON_DETAIL_FIELD_1(pair) VANTOR_JSON_DETAIL_FIELD_PAIR pair
#define VANTOR_JSON_DETAIL_FIELD_PAIR(member, key) \
  ::engine::json::detail::MakeField<VantorJsonSelf, &VantorJsonSelf::member>(key),

#define VANTOR_JSON(Record, ...)                                                            \
  static const ::engine::json::detail::RecordInfo& VantorJsonInfo() {                       \
    using VantorJsonSelf = Record;                                                          \
    static const ::engine::json::detail::FieldInfo vantorJsonFields[] = {                   \
        VANTOR_JSON_DETAIL_FOR_EACH(VANTOR_JSON_DETAIL_FIELD, __VA_ARGS__){}};              \
    static const ::engine::json::detail::RecordInfo vantorJsonInfo =                        \
        ::engine::json::detail::MakeRecordInfo<VantorJsonSelf>(vantorJsonFields);           \
    return vantorJsonInfo;                                                                  \
  }
