#pragma once

// For text tables: a document {"member": {"key": "text" | null, ...}, ...} read by a scanner of its
// own, several times faster than the general reader, and inlined into its caller:
//
//   bool read = json::ReadTextMembers(buffer,
//       [&](std::string_view name) { return name == "data"; },  // whether its entries are kept
//       [&](std::string_view key, std::string_view text, bool isNull) { ... });
//
// Texts come unescaped and are valid for the call only. False when the scanner does not read the
// document whole (another shape, an escape it leaves to the general reader, invalid JSON): undoing
// what the calls did is then the caller's, and the general reader's verdict holds.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/json/Json.h"

namespace engine::json {
namespace detail {

// The first byte at or after p that ends a plain run of text: a quote, a backslash or a control
// character. The zeroed padding after every text in a parse buffer stops it.
#if defined(__SSE2__)
inline const char* EndOfPlainRun(const char* p) {
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i control = _mm_set1_epi8(0x1F);
  for (;; p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i ends = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                                      _mm_cmpeq_epi8(_mm_min_epu8(bytes, control), bytes));
    if (const int mask = _mm_movemask_epi8(ends)) return p + std::countr_zero(static_cast<unsigned>(mask));
  }
}
#else
inline const char* EndOfPlainRun(const char* p) {
  while (*p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20) ++p;
  return p;
}
#endif

// Walks a document of text members. Every step that meets something other than what such a
// document holds gives up, leaving the document to the general reader.
class TextScanner {
 public:
  explicit TextScanner(const ParseBuffer& text) : p_(text.text().data()), end_(p_ + text.text().size()) {}

  void SkipBlanks() {
    while (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t') ++p_;
  }
  bool Take(char c) {
    SkipBlanks();
    if (*p_ != c) return false;
    ++p_;
    return true;
  }
  bool Peek(char c) {
    SkipBlanks();
    return *p_ == c;
  }
  bool AtEnd() {
    SkipBlanks();
    return p_ == end_;
  }
  // "null"; whatever follows it must be a comma or a brace, which the caller takes next.
  bool TakeNull() {
    if (std::memcmp(p_, "null", 4) != 0) return false;
    p_ += 4;
    return true;
  }
  // The text at p_ (its opening quote): in place when it holds no escape, else unescaped into
  // scratch. Escapes of UTF-16 surrogates are left to the general reader.
  bool TakeText(std::string_view& out, std::string& scratch) {
    if (*p_ != '"') return false;
    const char* start = ++p_;
    const char* stop = EndOfPlainRun(p_);
    // Past the end lie the wrapper's ']' and then zeroes, which stop the run.
    if (stop >= end_) return false;
    p_ = stop + 1;
    if (*stop == '"') {
      out = std::string_view(start, static_cast<std::size_t>(stop - start));
      return true;
    }
    return TakeEscapedText(start, stop, out, scratch);
  }

 private:
  bool TakeEscapedText(const char* start, const char* stop, std::string_view& out, std::string& scratch);
  // The escape after a backslash at p_ - 1, appended to out.
  bool TakeEscape(std::string& out);

  const char* p_;
  const char* end_;
};

}  // namespace detail

template <class Member, class Entry>
bool ReadTextMembers(const ParseBuffer& text, Member&& member, Entry&& entry) {
  if (!text.padded() || !detail::IsValidUtf8(text.text())) return false;
  detail::TextScanner scan(text);
  std::string keyScratch, textScratch;
  std::string_view name, key, body;
  if (!scan.Take('{')) return false;
  if (!scan.Peek('}')) {
    do {
      scan.SkipBlanks();
      if (!scan.TakeText(name, keyScratch)) return false;
      const bool keep = member(name);
      if (!scan.Take(':') || !scan.Take('{')) return false;
      if (scan.Peek('}')) continue;
      do {
        scan.SkipBlanks();
        if (!scan.TakeText(key, keyScratch) || !scan.Take(':')) return false;
        scan.SkipBlanks();
        const bool isNull = scan.TakeNull();
        if (!isNull && !scan.TakeText(body, textScratch)) return false;
        if (keep) entry(key, isNull ? std::string_view() : body, isNull);
      } while (scan.Take(','));
    } while (scan.Take('}') && scan.Take(','));
  }
  return scan.Take('}') && scan.AtEnd();
}

}  // namespace engine::json
