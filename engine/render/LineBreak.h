#pragma once

#include <string>
#include <vector>

namespace engine {

// Where a line of text may wrap: result[i] is true when a line may start at text[i]. Latin
// text wraps after spaces and hyphens; Japanese (and other CJK) text between any two characters,
// except before closing punctuation, small kana and the prolonged sound mark, and after opening
// brackets, so that no line starts with "。" or ends with "「".
std::vector<bool> LineBreakOpportunities(const std::u32string& text);

bool IsBreakingSpace(char32_t c);
bool IsWideCharacter(char32_t c);

}  // namespace engine
