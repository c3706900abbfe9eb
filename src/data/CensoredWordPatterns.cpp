#include "data/CensoredWordPatterns.h"

#include <algorithm>

namespace Vantor {

CensoredWordPatterns::CensoredWordPatterns(const Datatable<CensoredWordSettingData>* table) {
  if (table == nullptr) return;
  for (const auto& row : table->Array()) {
    if (row.restrict_level != 1) continue;
    auto compiled = engine::regex::Regex::Compile(row.word);
    if (compiled) {
      patterns.push_back(std::move(*compiled));
    } else {
      skippedIds.push_back(row.id);
    }
  }
}

bool CensoredWordPatterns::MatchesAny(std::string_view text) const {
  return std::any_of(patterns.begin(), patterns.end(), [&](const auto& p) { return p.IsMatch(text); });
}

}  // namespace Vantor
