#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine::regex {

// Rewrites a pattern written in the notation of the game's master data into the one Regex
// compiles. The two agree on most syntax; where they differ:
//   \p{IsKatakana}, \P{...}   named Unicode blocks, as code-point ranges (in a class or alone)
//   [a-z-[aeiou]]             class subtraction, as a lookahead: (?:(?![aeiou])[a-z])
//   \uFFFF, \xFF, \v          code units and the vertical tab, as \x{...}
//   \<name>, \k<1>            back references as \k<name> and \g{1}
//   [ inside a class          a literal '['
//   [\d-z]                    '-' after a class escape is a literal '-'
// What the notation has no counterpart for is refused with the reason: balancing groups, blocks
// of UTF-16 surrogates, lone surrogates, "[:" inside a class. So is what it does not know at
// all, lest a row mean one thing here and fail there: escapes and group constructs beyond its
// own (\h, \K, \Q, (?|...), (*VERB)), property names other than general categories and its
// blocks (\p{Han}), malformed escapes.
Result<std::string> FromTableSyntax(std::string_view pattern);

}  // namespace engine::regex
