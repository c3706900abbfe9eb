/*
 * Reads JSON from a parse buffer straight into typed targets and returns false at the first thing
 * it does not take. ScanRecord walks an object and hands each known member to ScanField, which
 * picks the step for the field's type or calls the field's own scan function; unknown members go
 * through SkipValue. They share the one position and depth in the Scanner, and neither these nor
 * targets already written are rolled back on false, so a failed scan cannot be resumed.
 */
#include "engine/json/Scanner.h"

#include <cstdint>
#include <limits>

namespace engine::json::detail {

namespace {

// Zero bytes and quotes give -1 like any other non-digit, which is what stops TakeEscape at the
// end of a short escape.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Goes on with a text whose first plain run ended at stop without a closing quote; p_ is one past
// stop on entry and on every turn. For a\nb" scratch starts as a, gains a line feed from
// TakeEscape, then b, and the quote ends it. out views scratch, so it holds only until scratch is
// next changed.
bool Scanner::TakeEscapedText(const char* start, const char* stop, std::string_view& out, std::string& scratch) {
  scratch.assign(start, static_cast<std::size_t>(stop - start));
  for (;;) {
    // A control character stops a plain run too, but only a backslash may continue the text.
    if (*stop != '\\' || !TakeEscape(scratch)) return false;
    start = p_;
    const PlainRun run = PlainRunAt(p_);
    stop = run.stop;
    // A stop at or past end_ means the text was never closed. Each run after an escape needs its
    // own UTF-8 check, since TakeText looked only at the run before the first one.
    if (stop >= end_ || (run.wide && !CheckedFrom(start))) return false;
    scratch.append(start, static_cast<std::size_t>(stop - start));
    p_ = stop + 1;
    if (*stop == '"') {
      out = scratch;
      return true;
    }
  }
}

bool Scanner::TakeEscape(std::string& out) {
  switch (*p_++) {
    case '"': out.push_back('"'); return true;
    case '\\': out.push_back('\\'); return true;
    case '/': out.push_back('/'); return true;
    case 'b': out.push_back('\b'); return true;
    case 'f': out.push_back('\f'); return true;
    case 'n': out.push_back('\n'); return true;
    case 'r': out.push_back('\r'); return true;
    case 't': out.push_back('\t'); return true;
    case 'u': break;
    default: return false;
  }
  std::uint32_t code = 0;
  for (int i = 0; i < 4; ++i) {
    // The digits are read one by one, so a quote or padding zero ends the loop before the bytes
    // behind it are looked at.
    const int digit = HexDigit(p_[i]);
    if (digit < 0) return false;
    code = code << 4 | static_cast<std::uint32_t>(digit);
  }
  if (code >= 0xD800 && code <= 0xDFFF) return false;
  p_ += 4;
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | code >> 6));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | code >> 12));
    out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
  return true;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, of any length: an ignored number need not fit.
bool Scanner::SkipNumber() {
  // Works on a copy, so p_ moves only once the whole number has matched.
  const char* p = p_;
  auto digits = [&p] {
    const char* from = p;
    while (IsDigit(*p)) ++p;
    return p > from;
  };
  if (*p == '-') ++p;
  // A leading 0 is the whole integer part. For 01 this returns true with p_ on the 1, and the
  // caller then fails because no comma or closing bracket follows.
  if (*p == '0') {
    ++p;
  } else if (!digits()) {
    return false;
  }
  if (*p == '.') {
    ++p;
    if (!digits()) return false;
  }
  if (*p == 'e' || *p == 'E') {
    ++p;
    if (*p == '+' || *p == '-') ++p;
    if (!digits()) return false;
  }
  p_ = p;
  return true;
}

// Ignored texts are still decoded through TakeText, so bad escapes and invalid UTF-8 in them are
// refused. Each array or object calls Enter before it recurses, which bounds the recursion by
// kMaxDepth.
bool Scanner::SkipValue() {
  SkipBlanks();
  std::string_view text;
  bool b;
  switch (*p_) {
    case '"': return TakeText(text);
    case 'n': return TakeNull();
    case 't':
    case 'f': return TakeBool(b);
    case '[':
      ++p_;
      if (!Enter()) return false;
      // The empty array has to be seen before the loop, which demands a value on every turn; that
      // same demand refuses [1,].
      if (!Peek(']')) {
        do {
          if (!SkipValue()) return false;
        } while (Take(','));
      }
      Leave();
      return Take(']');
    case '{':
      ++p_;
      if (!Enter()) return false;
      if (!Peek('}')) {
        do {
          if (!TakeText(text) || !Take(':') || !SkipValue()) return false;
        } while (Take(','));
      }
      Leave();
      return Take('}');
    default: return SkipNumber();
  }
}

bool ScanNull(Scanner& s) { return s.TakeNull(); }

bool ScanBool(Scanner& s, bool& out) { return s.TakeBool(out); }

bool ScanSigned(Scanner& s, std::int64_t& out, std::int64_t min, std::int64_t max) {
  return s.TakeInteger(out, min, max);
}

bool ScanUnsigned(Scanner& s, std::uint64_t& out, std::uint64_t max) {
  std::int64_t n;
  // TakeInteger has signed bounds, so a max above INT64_MAX is lowered to it; cast directly,
  // 18446744073709551615 would become -1 and refuse every number.
  const auto most = static_cast<std::int64_t>(std::min<std::uint64_t>(max, std::numeric_limits<std::int64_t>::max()));
  if (!s.TakeInteger(n, 0, most)) return false;
  out = static_cast<std::uint64_t>(n);
  return true;
}

bool ScanString(Scanner& s, std::string& out) {
  std::string_view text;
  if (!s.TakeText(text)) return false;
  // Copied, because the view lies in the parse buffer or in the scanner's scratch string, which
  // the next escaped text overwrites.
  out.assign(text);
  return true;
}

// element must take exactly one value from s, since the loop expects a comma or the closing
// bracket right after it. It is not called for an empty array, and its first false ends the scan.
bool ScanArray(Scanner& s, void* context, bool (*element)(void*, Scanner&)) {
  if (!s.Take('[') || !s.Enter()) return false;
  if (!s.Peek(']')) {
    do {
      if (!element(context, s)) return false;
    } while (s.Take(','));
  }
  s.Leave();
  return s.Take(']');
}

// Appends to out without clearing it. On false, full chunks of earlier numbers may already have
// been added.
bool ScanInt32List(Scanner& s, std::vector<std::int32_t>& out) {
  if (!s.Take('[')) return false;
  if (s.Take(']')) return true;
  // Gathered on the stack first, so that a short list costs one allocation.
  std::int32_t chunk[32];
  std::size_t held = 0;
  do {
    std::int64_t n;
    if (!s.TakeInteger(n, INT32_MIN, INT32_MAX)) return false;
    // Flushed only when another number needs the room: 32 numbers are added in one insert at the
    // end, the 33rd triggers an earlier one.
    if (held == std::size(chunk)) {
      out.insert(out.end(), chunk, chunk + held);
      held = 0;
    }
    chunk[held++] = static_cast<std::int32_t>(n);
  } while (s.Take(','));
  if (!s.Take(']')) return false;
  out.insert(out.end(), chunk, chunk + held);
  return true;
}

namespace {

// fields and offsets are parallel, and kind must match the type really stored at the offset, as
// the casts rely on it.
bool ScanField(Scanner& s, char* base, const RecordInfo& info, std::size_t index) {
  const FieldInfo& field = info.fields[index];
  void* target = base + info.offsets[index];
  std::int64_t n;
  switch (field.kind) {
    case FieldKind::Int32:
      if (!s.TakeInteger(n, INT32_MIN, INT32_MAX)) return false;
      *static_cast<std::int32_t*>(target) = static_cast<std::int32_t>(n);
      return true;
    case FieldKind::Int64: return s.TakeInteger(*static_cast<std::int64_t*>(target), INT64_MIN, INT64_MAX);
    case FieldKind::Bool: return s.TakeBool(*static_cast<bool*>(target));
    case FieldKind::String: return ScanString(s, *static_cast<std::string*>(target));
    case FieldKind::Int32List: {
      auto& list = *static_cast<std::vector<std::int32_t>*>(target);
      // ScanInt32List appends, so the list's earlier contents, from a default or a repeated key,
      // must go first.
      list.clear();
      return ScanInt32List(s, list);
    }
    case FieldKind::Double:
    case FieldKind::Other: break;
  }
  return field.scan(target, s);
}

}  // namespace

// Members may come in any order, be missing or be repeated; a missing one leaves its field
// untouched. When this returns false, fields read so far keep their new values.
bool ScanRecord(Scanner& s, void* record, const RecordInfo& info) {
  if (!s.Take('{') || !s.Enter()) return false;
  char* base = static_cast<char*>(record);
  const std::size_t count = info.fields.size();
  std::size_t next = 0;
  if (!s.Peek('}')) {
    do {
      s.SkipBlanks();
      const char* key = s.position();
      if (*key != '"') return false;
      std::size_t index;
      // Texts usually list the members in declaration order: try the next one first.
      if (next < count && !info.quoted[next].empty() &&
          RawKeyIs(key + 1, info.quoted[next], info.fields[next].key.size() + 1)) {
        index = next;
        // The position is still on the opening quote. For the key id the comparison covered id"
        // (three bytes, so that idx does not match), and four bytes are passed here.
        s.Advance(info.fields[next].key.size() + 2);
      } else {
        std::string_view name;
        if (!s.TakeText(name)) return false;
        // Looked up before anything else is read, as name may view the scratch string that
        // SkipValue can overwrite.
        const int found = info.Find(name);
        if (found < 0) {
          if (!s.Take(':') || !s.SkipValue()) return false;
          // Jumps to the loop's condition, so the comma is still taken. next stays as it was, so
          // an unknown member does not spoil the guess for the one after it.
          continue;
        }
        index = static_cast<std::size_t>(found);
      }
      if (!s.Take(':') || !ScanField(s, base, info, index)) return false;
      // The guess follows the member just read: with fields A, B, C and a text in the order C, A,
      // B, the first two need Find and B is guessed again.
      next = index + 1;
    } while (s.Take(','));
  }
  if (!s.Take('}')) return false;
  s.Leave();
  // Runs as soon as this record closes, before anything behind it in the document is read, so it
  // may have run although the whole scan fails later.
  if (info.onDeserialized) info.onDeserialized(record);
  return true;
}

}  // namespace engine::json::detail
