#pragma once

// The reader's own scanner over a parse buffer: one pass, straight into the target, several times
// faster than the general reader for the shapes that most documents have. Every step that meets
// anything it does not take exactly as the general reader would (a fraction, an integer of many
// digits, an escaped surrogate, deep nesting, a type it leaves alone, invalid JSON) gives up; the
// general reader then reads the whole document again and its verdict holds, errors included.
//
// Steps that take a value skip the blanks before it; Take and Peek skip those before their character.
//
// Outside texts only ASCII is ever taken, so the document is checked for valid UTF-8 from the first
// text that holds anything else, once, to its end: a document of ASCII is not checked at all.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/json/Json.h"

namespace engine::json::detail {

// A plain run of text: its end, the first byte that is a quote, a backslash or a control
// character, and whether any byte before it is outside ASCII.
struct PlainRun {
  const char* stop;
  bool wide;
};

// The plain run at p. The zeroed padding after every text in a parse buffer stops it. 64 bytes a
// step, so that nearly all keys and texts end in the first one and the loop's exit is predicted.
#if defined(__SSE2__)
struct PlainRunMasks {
  std::uint64_t ends;
  std::uint64_t wide;
};

inline PlainRunMasks PlainRunMasksAt(const char* p) {
  PlainRunMasks masks{0, 0};
  for (int i = 0; i < 4; ++i) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    const __m128i ends = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
        _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(0x1F)), bytes));
    masks.ends |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(ends))} << (16 * i);
    masks.wide |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(bytes))} << (16 * i);
  }
  return masks;
}

inline PlainRun PlainRunAt(const char* p) {
  std::uint64_t wide = 0;
  for (;; p += 64) {
    const PlainRunMasks masks = PlainRunMasksAt(p);
    if (masks.ends) {
      const int at = std::countr_zero(masks.ends);
      return {p + at, (wide | (masks.wide & ((std::uint64_t{1} << at) - 1))) != 0};
    }
    wide |= masks.wide;
  }
}
#else
inline PlainRun PlainRunAt(const char* p) {
  bool wide = false;
  for (; *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20; ++p) {
    wide = wide || static_cast<unsigned char>(*p) >= 0x80;
  }
  return {p, wide};
}
#endif

// Whether the raw key text at raw (closed by its quote) is the member's key, quoted as RecordInfo
// keeps it: key" padded with zeroes to a multiple of 16 bytes, at least 32. The padded buffer lets
// the loads run past the quote; keys of up to 31 bytes take one branch.
inline bool RawKeyIs(const char* raw, const std::string& quoted, std::size_t length) {
  const char* q = quoted.data();
#if defined(__SSE2__)
  const auto equal = [&](std::size_t i) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(raw + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + i));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
  };
  std::size_t i = 0;
  for (; length - i > 32; i += 16) {
    if (equal(i) != 0xFFFF) return false;
  }
  const std::uint64_t same = equal(i) | equal(i + 16) << 16;
  const std::uint64_t needed = (std::uint64_t{1} << (length - i)) - 1;
  return (same & needed) == needed;
#else
  return std::memcmp(raw, q, length) == 0;
#endif
}

// The value of eight decimal digits, the first one in the lowest byte; zero bytes count as '0'.
inline std::uint64_t EightDigits(std::uint64_t word) {
  word = (word & 0x0F0F0F0F0F0F0F0Full) * 2561 >> 8;
  word = (word & 0x00FF00FF00FF00FFull) * 6553601 >> 16;
  return (word & 0x0000FFFF0000FFFFull) * 42949672960001ull >> 32;
}

// How many of the eight bytes of word, from the lowest, are decimal digits before any other byte.
inline unsigned LeadingDigits(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  // A byte below '0' borrows, one above '9' carries into its high bit; the digits before the first
  // such byte do neither, so the lowest high bit set is that byte's.
  const std::uint64_t other = ((word - kOnes * '0') | (word + kOnes * (0x7F - '9'))) & (kOnes << 7);
  return other ? static_cast<unsigned>(std::countr_zero(other)) / 8 : 8;
}

// The loads of 64 bytes past a position inside the text stay inside its padding.
static_assert(ParseBuffer::kPadding >= 64);

class Scanner {
 public:
  // Deeper documents are left to the general reader, which has its own limit.
  static constexpr int kMaxDepth = 64;

  explicit Scanner(const ParseBuffer& text) : p_(text.text().data()), end_(p_ + text.text().size()) {}

  const char* position() const { return p_; }
  void Advance(std::size_t n) { p_ += n; }

  void SkipBlanks() {
    // Every blank is at most a space; the next token rarely is.
    while (static_cast<unsigned char>(*p_) <= ' ' && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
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
  // One level deeper into arrays and objects, or false past the limit.
  bool Enter() { return ++depth_ <= kMaxDepth; }
  void Leave() { --depth_; }

  // "null"; whatever follows it must be a comma or a bracket, which the caller takes next.
  bool TakeNull() {
    SkipBlanks();
    if (std::memcmp(p_, "null", 4) != 0) return false;
    p_ += 4;
    return true;
  }
  bool TakeBool(bool& out) {
    SkipBlanks();
    if (std::memcmp(p_, "true", 4) == 0) {
      p_ += 4;
      out = true;
      return true;
    }
    if (std::memcmp(p_, "false", 5) == 0) {
      p_ += 5;
      out = false;
      return true;
    }
    return false;
  }

  // A plain integer within [min, max]. Fractions, exponents, -0, leading zeroes and integers of
  // more than 18 digits are left to the general reader.
  bool TakeInteger(std::int64_t& out, std::int64_t min, std::int64_t max) {
    SkipBlanks();
    const char* p = p_;
    const bool negative = *p == '-';
    p += negative;
    // Eight bytes at a time: the padding after the text lets the loads run past it.
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    const unsigned length = LeadingDigits(word);
    if (length == 0 || (*p == '0' && (length > 1 || negative))) return false;
    std::uint64_t value;
    if (length < 8) {
      value = EightDigits(word << (8 * (8 - length)));
      p += length;
    } else {
      value = EightDigits(word);
      const char* digits = p;
      for (p += 8; static_cast<unsigned>(*p - '0') <= 9; ++p) value = value * 10 + static_cast<unsigned>(*p - '0');
      if (p - digits > 18) return false;
    }
    if (*p == '.' || *p == 'e' || *p == 'E') return false;
    const std::int64_t n = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    if (n < min || n > max) return false;
    out = n;
    p_ = p;
    return true;
  }

  // The text at the next token (its opening quote): in place when it holds no escape, else
  // unescaped into scratch. Escapes of UTF-16 surrogates are left to the general reader.
  bool TakeText(std::string_view& out, std::string& scratch) {
    SkipBlanks();
    if (*p_ != '"') return false;
    const char* start = ++p_;
    const auto [stop, wide] = PlainRunAt(p_);
    // Past the end lie the wrapper's ']' and then zeroes, which stop the run.
    if (stop >= end_ || (wide && !CheckedFrom(start))) return false;
    p_ = stop + 1;
    if (*stop == '"') {
      out = std::string_view(start, static_cast<std::size_t>(stop - start));
      return true;
    }
    return TakeEscapedText(start, stop, out, scratch);
  }
  bool TakeText(std::string_view& out) { return TakeText(out, scratch_); }

  // A member "key":"text" written without blanks or escapes, its key and the start of its text
  // in the 64 bytes at the next token, as nearly every entry of a text table is: both found with
  // one look at those bytes, and a longer text's end in the bytes after them. False, with nothing
  // taken, for anything else.
  bool TakeKeyAndText(std::string_view& key, std::string_view& text) {
#if defined(__SSE2__)
    SkipBlanks();
    if (*p_ != '"') return false;
    const char* start = p_ + 1;
    const PlainRunMasks masks = PlainRunMasksAt(start);
    if (!masks.ends) return false;
    const int keyEnd = std::countr_zero(masks.ends);
    if (keyEnd > 60) return false;
    // The key's closing quote, the colon and the text's opening quote, read as one word.
    std::uint32_t joint;
    std::memcpy(&joint, start + keyEnd, 4);
    if ((joint & 0xFFFFFF) != ('"' | ':' << 8 | '"' << 16)) return false;
    const int textStart = keyEnd + 3;
    const std::uint64_t after = masks.ends >> textStart;
    const char* stop;
    bool wide = false;
    if (after) {
      const int textEnd = textStart + std::countr_zero(after);
      stop = start + textEnd;
      // Bytes outside ASCII matter only until the rest of the document has been checked.
      if (masks.wide && !checked_) {
        const std::uint64_t inside = ((std::uint64_t{1} << keyEnd) - 1) |
                                     (((std::uint64_t{1} << textEnd) - 1) & ~((std::uint64_t{1} << textStart) - 1));
        wide = (masks.wide & inside) != 0;
      }
    } else {
      const PlainRun rest = PlainRunAt(start + 64);
      stop = rest.stop;
      const std::uint64_t inside = ((std::uint64_t{1} << keyEnd) - 1) | ~((std::uint64_t{1} << textStart) - 1);
      wide = rest.wide || (masks.wide & inside) != 0;
    }
    // Past the end lie the wrapper's ']' and then zeroes, which stop the run.
    if (*stop != '"' || stop >= end_ || (wide && !CheckedFrom(start))) return false;
    key = std::string_view(start, static_cast<std::size_t>(keyEnd));
    text = std::string_view(start + textStart, static_cast<std::size_t>(stop - start - textStart));
    p_ = stop + 1;
    return true;
#else
    (void)key;
    (void)text;
    return false;
#endif
  }

  // Any value, checked as strictly as the general reader checks a value it ignores.
  bool SkipValue();

 private:
  // Whether the document is valid UTF-8 from start, a text's first byte, to its end.
  bool CheckedFrom(const char* start) {
    if (!checked_) checked_ = IsValidUtf8(std::string_view(start, static_cast<std::size_t>(end_ - start)));
    return checked_;
  }
  bool TakeEscapedText(const char* start, const char* stop, std::string_view& out, std::string& scratch);
  // The escape after a backslash at p_ - 1, appended to out.
  bool TakeEscape(std::string& out);
  bool SkipNumber();

  const char* p_;
  const char* end_;
  int depth_ = 0;
  bool checked_ = false;  // the document is valid UTF-8 from some text on, every later one included
  std::string scratch_;
};

}  // namespace engine::json::detail
