#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Json.h"

namespace Vantor {

// A censored word: `word` is a regular expression; only rows of restrict level 1 take part.
struct CensoredWordSettingData {
  int32_t id = 0;
  std::string word;
  int32_t restrict_level = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(CensoredWordSettingData, id, word, restrict_level)
};

}  // namespace Vantor
