#pragma once

// For text tables: a document {"member": {"key": "text" | null, ...}, ...} read by a scanner of its
// own, several times faster than the general reader, and inlined into its caller:
//
//   bool read = json::ReadTextMembers(buffer,
//       [&](std::string_view name) { return name == "data"; },  // whether its entries are kept
//       [&](std::string_view key, std::string_view text, bool isNull, bool inBuffer) { ... });
//
// Texts come unescaped and are valid for the call only. inBuffer: the key and the text (unless
// null) lie in the buffer itself, so that they may be read past, into its padding; an escaped one
// lies in the scanner's own string instead. False when the scanner does not read the
// document whole (another shape, an escape it leaves to the general reader, invalid JSON): undoing
// what the calls did is then the caller's, and the general reader's verdict holds.

#include <string>
#include <string_view>

#include "engine/json/Scanner.h"

namespace engine::json {

template <class Member, class Entry>
bool ReadTextMembers(const ParseBuffer& text, Member&& member, Entry&& entry) {
  if (!text.padded()) return false;
  detail::Scanner scan(text);
  std::string keyScratch, textScratch;
  std::string_view name, key, body;
  if (!scan.Take('{')) return false;
  if (!scan.Peek('}')) {
    do {
      if (!scan.TakeText(name, keyScratch)) return false;
      const bool keep = member(name);
      if (!scan.Take(':') || !scan.Take('{')) return false;
      if (scan.Peek('}')) continue;
      do {
        if (scan.TakeKeyAndText(key, body)) {
          if (keep) entry(key, body, false, true);
          continue;
        }
        if (!scan.TakeText(key, keyScratch) || !scan.Take(':')) return false;
        const bool isNull = scan.TakeNull();
        if (!isNull && !scan.TakeText(body, textScratch)) return false;
        const bool inBuffer = key.data() != keyScratch.data() && (isNull || body.data() != textScratch.data());
        if (keep) entry(key, isNull ? std::string_view() : body, isNull, inBuffer);
      } while (scan.Take(','));
    } while (scan.Take('}') && scan.Take(','));
  }
  return scan.Take('}') && scan.AtEnd();
}

}  // namespace engine::json
