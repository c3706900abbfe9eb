/*
 * Decodes texts with escapes for TextScanner: TakeEscapedText copies the plain runs into a scratch
 * string and calls TakeEscape for each backslash between them. Both move the shared position p_,
 * and false leaves it wherever the scan stopped.
 */
#include "engine/json/TextMembers.h"

namespace engine::json::detail {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Expects p_ one past stop. The result views scratch and so lasts only until scratch changes.
bool TextScanner::TakeEscapedText(const char* start, const char* stop, std::string_view& out, std::string& scratch) {
  scratch.assign(start, static_cast<std::size_t>(stop - start));
  for (;;) {
    if (*stop != '\\' || !TakeEscape(scratch)) return false;
    start = p_;
    stop = EndOfPlainRun(p_);
    // Tested before the append, so that a text without its closing quote never copies bytes from
    // past the end.
    if (stop >= end_) return false;
    scratch.append(start, static_cast<std::size_t>(stop - start));
    p_ = stop + 1;
    if (*stop == '"') {
      out = scratch;
      return true;
    }
  }
}

bool TextScanner::TakeEscape(std::string& out) {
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
    const int digit = HexDigit(p_[i]);
    if (digit < 0) return false;
    code = code << 4 | static_cast<std::uint32_t>(digit);
  }
  // Half of a surrogate pair is no character by itself, so it has no UTF-8 form to append.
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

}  // namespace engine::json::detail
