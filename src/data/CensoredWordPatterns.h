#pragma once

#include <cstdint>
#include <vector>

#include "data/CensoredWordSettingData.h"
#include "data/Datatable.h"
#include "engine/regex/Regex.h"

namespace Vantor {

// The censored words that take part in the censor test (restrict level 1), compiled once, in
// table order, each bounded by the regex layer's limits. A word that does not compile can
// match nothing; it is left out and its row id noted, so that one bad row cannot stop the test.
struct CensoredWordPatterns {
  explicit CensoredWordPatterns(const Datatable<CensoredWordSettingData>* table);

  // Whether any pattern matches somewhere in the text; a match that hits a limit counts as none.
  bool MatchesAny(std::string_view text) const;

  std::vector<engine::regex::Regex> patterns;
  std::vector<int32_t> skippedIds;
};

}  // namespace Vantor
