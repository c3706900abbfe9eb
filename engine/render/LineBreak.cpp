/*
 * Marks where a line of text may start by looking at each pair of neighbouring characters.
 * Forbidden pairs are ruled out first, then spaces, hyphens and wide characters are tried in that
 * order. What none of them allows stays together, as the letters of a Latin word do.
 */
#include "engine/render/LineBreak.h"

#include <string_view>

namespace engine {
namespace {

// Never at the start of a line.
constexpr std::u32string_view kNoStart =
    U"、。，．・：；？！ー）」』】〕〉》〙〗〟’”｝］｠…‥ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々〻ゝゞヽヾ"
    U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ゠〜～,.!?:;)]}%";
// Never at the end of a line.
constexpr std::u32string_view kNoEnd = U"（「『【〔〈《〘〖〝‘“｛［｟([{$¥￥";

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

}  // namespace

bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool IsWideCharacter(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x1F300 && c <= 0x1FAFF) ||
         (c >= 0x20000 && c <= 0x3FFFF) || c == 0xFFFC;
}

std::vector<bool> LineBreakOpportunities(const std::u32string& text) {
  // Entry 0 stays false, since the loop needs a character before.
  std::vector<bool> out(text.size(), false);
  for (size_t i = 1; i < text.size(); ++i) {
    const char32_t before = text[i - 1];
    const char32_t here = text[i];
    if (IsBreakingSpace(here)) continue;  // spaces hang at the end of the line
    if (In(kNoStart, here) || In(kNoEnd, before)) continue;
    if (IsBreakingSpace(before)) {
      out[i] = true;
    } else if (before == U'-' || before == U'\u2010' || before == U'\u2013') {
      // A digit after the hyphen keeps "-5" and "10-20" whole, while "well-known" may wrap before
      // the k.
      out[i] = !(here >= U'0' && here <= U'9');
    } else if (IsWideCharacter(before) || IsWideCharacter(here)) {
      out[i] = true;
    }
  }
  return out;
}

}  // namespace engine
