/*
 * Writes JSON text by appending to the Writer's output string. WriteRecord and WriteJsonValue walk
 * a record or a free-form value and place the brackets and commas, while the Writer's methods
 * format the single numbers and texts. Nothing is inserted between calls by the number and text
 * methods, so separators are up to whoever calls them.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/json/Json.h"

namespace engine::json {

namespace {

// Length of the well-formed UTF-8 sequence at p, or 0 when it is not one.
std::size_t Utf8Length(const unsigned char* p, std::size_t n) {
  // The index is tested before the byte is read, so a sequence cut off by the end of the text
  // counts as malformed. p[0] is read without such a test, so n must be at least 1.
  auto cont = [&](std::size_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return i < n && p[i] >= lo && p[i] <= hi;
  };
  unsigned char c = p[0];
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  // The narrowed second byte refuses forms that are longer than needed (after E0 and F0),
  // surrogates (after ED) and code points above U+10FFFF (after F4).
  if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
  if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
  if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
  if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
  if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
  return 0;
}

template <class F>
void AppendFloating(std::string& out, F value) {
  // JSON has no number for NaN or the infinities, so they go out as quoted texts.
  if (std::isnan(value)) {
    out.append("\"NaN\"");
    return;
  }
  if (std::isinf(value)) {
    out.append(value > 0 ? "\"Infinity\"" : "\"-Infinity\"");
    return;
  }
  char buf[64];
  char* end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  out.append(buf, end);
  // An integral value keeps a fraction mark so that it reads back as a fraction.
  if (std::none_of(buf, end, [](char c) { return c == '.' || c == 'e'; })) out.append(".0");
}

}  // namespace

void Writer::Int(std::int64_t n) {
  // The longest int64, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room.
  char buf[24];
  out_.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

void Writer::UInt(std::uint64_t n) {
  char buf[24];
  out_.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

void Writer::Double(double d) { AppendFloating(out_, d); }

void Writer::Float(float f) { AppendFloating(out_, f); }

// Bytes that need no change are not copied one by one: run marks the first byte not yet written,
// and each escape first flushes the bytes from run to i. For a"b that is a, then the escaped
// quote, then b after the loop.
void Writer::String(std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  out_.push_back('"');
  std::size_t run = 0;
  std::size_t i = 0;
  while (i < n) {
    unsigned char c = p[i];
    if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      if (std::size_t len = Utf8Length(p + i, n - i)) {
        i += len;
        continue;
      }
    }
    out_.append(s.data() + run, i - run);
    switch (c) {
      case '"': out_.append("\\\""); break;
      case '\\': out_.append("\\\\"); break;
      case '\b': out_.append("\\b"); break;
      case '\f': out_.append("\\f"); break;
      case '\n': out_.append("\\n"); break;
      case '\r': out_.append("\\r"); break;
      case '\t': out_.append("\\t"); break;
      default:
        if (c < 0x20) {
          out_.append("\\u00");
          out_.push_back(kHex[c >> 4]);
          out_.push_back(kHex[c & 15]);
        } else {
          out_.append("\xEF\xBF\xBD");  // a byte that is no UTF-8: U+FFFD
        }
    }
    // Moves on by one byte only, so a broken sequence is replaced byte by byte: E2 82 without its
    // third byte becomes two replacement characters.
    run = ++i;
  }
  out_.append(s.data() + run, n - run);
  out_.push_back('"');
}

namespace detail {

// Writes all fields in index order, the order ScanRecord guesses first when it reads the record
// back.
void WriteRecord(Writer& w, const void* record, const RecordInfo& info) {
  w.Char('{');
  for (std::size_t i = 0; i < info.fields.size(); ++i) {
    if (i) w.Char(',');
    // Nothing else here writes the key or its colon, so the prefix must hold both, already quoted
    // and escaped.
    w.Raw(info.prefixes[i]);
    info.fields[i].write(static_cast<const char*>(record) + info.offsets[i], w);
  }
  w.Char('}');
}

// Int, UInt and Double go to separate methods, which keeps integers exact and lets 2.0 stay a
// fraction.
void WriteJsonValue(Writer& w, const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Null: w.Null(); break;
    case Value::Kind::Bool: w.Bool(value.AsBool()); break;
    case Value::Kind::Int: w.Int(value.AsInt64()); break;
    case Value::Kind::UInt: w.UInt(value.AsUInt64()); break;
    case Value::Kind::Double: w.Double(value.AsDouble()); break;
    case Value::Kind::String: w.String(value.AsString()); break;
    case Value::Kind::Array: {
      w.Char('[');
      bool first = true;
      for (const Value& e : value.AsArray()) {
        if (!first) w.Char(',');
        first = false;
        WriteJsonValue(w, e);
      }
      w.Char(']');
      break;
    }
    case Value::Kind::Object: {
      w.Char('{');
      bool first = true;
      for (const auto& [k, v] : value.AsObject()) {
        if (!first) w.Char(',');
        first = false;
        // Keys here come from data, so unlike a record's prefixes they are escaped on every write.
        w.String(k);
        w.Char(':');
        WriteJsonValue(w, v);
      }
      w.Char('}');
      break;
    }
  }
}

}  // namespace detail
}  // namespace engine::json
