#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/CensoredWordSettingData.h"
#include "data/Datatable.h"
#include "engine/regex/Regex.h"

namespace Vantor {

// The censored words that take part in the censor test (restrict level 1), compiled once, in
// table order, each bounded by the regex layer's limits. A word is written in the master data's
// pattern notation and rewritten for the regex layer; one that cannot be rewritten or does not
// compile can match nothing, so it is left out and reported to the debug log with its row id,
// and one bad row cannot stop the test.
struct CensoredWordPatterns {
  struct Word {
    int32_t id;
    engine::regex::Regex regex;
  };

  explicit CensoredWordPatterns(const Datatable<CensoredWordSettingData>* table);

  // Whether any word matches somewhere in the text. The filter fails closed: a match that runs
  // into a limit counts as a match, and its row is reported to the debug log.
  bool MatchesAny(std::string_view text) const;

  std::vector<Word> words;
};

}  // namespace Vantor
