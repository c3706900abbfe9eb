/*
 * Prepares the patterns once in the constructor, rewriting and then compiling each word, so that a
 * test only has to run them in order until one decides.
 */
#include "data/CensoredWordPatterns.h"

#include <string>

#include "engine/regex/TableSyntax.h"
#include "util/ZQLog.h"

namespace Vantor {

CensoredWordPatterns::CensoredWordPatterns(const Datatable<CensoredWordSettingData>* table) {
  // Without a table the word list stays empty and MatchesAny answers false.
  if (table == nullptr) return;
  for (const auto& row : table->Array()) {
    if (row.restrict_level != 1) continue;
    auto rewritten = engine::regex::FromTableSyntax(row.word);
    if (!rewritten) {
      ZQLOG_ERROR("censored word " + std::to_string(row.id) + " left out: " + rewritten.error());
      continue;
    }
    auto compiled = engine::regex::Regex::Compile(*rewritten);
    if (!compiled) {
      ZQLOG_ERROR("censored word " + std::to_string(row.id) + " left out: " + compiled.error());
      continue;
    }
    words.push_back({row.id, std::move(*compiled)});
  }
}

bool CensoredWordPatterns::MatchesAny(std::string_view text) const {
  for (const auto& word : words) {
    auto matched = word.regex.Match(text);
    // The result holds either an error or a yes or no. Only a definite no moves on to the next
    // word; an error falls through to the same return as a match.
    if (matched && !*matched) continue;
    if (!matched) ZQLOG_ERROR("censored word " + std::to_string(word.id) + " counts as a match: " + matched.error());
    return true;
  }
  return false;
}

}  // namespace Vantor
