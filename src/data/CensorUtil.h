#pragma once

#include <string_view>

namespace Vantor {

// The censored-word test of the names players type (user and deck names).
class CensorUtil {
 public:
  // Whether a censored word of the loaded master data (restrict level 1) matches somewhere in
  // the text; the words are patterns, case-sensitive and unanchored. The words are compiled
  // once per load: one that is no valid pattern takes no part and is reported to the debug log,
  // and a match that runs into the pattern engine's limits counts as a match. False while no
  // master data is loaded.
  static bool IsCensored(std::string_view text);
};

}  // namespace Vantor
