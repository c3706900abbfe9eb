#pragma once

#include <string>
#include <string_view>

namespace Vantor {

// The characters of a label's text as a player sees them (tags read by rich text are none, the
// text of a no-parse span is), and the same text with only its first characters shown: the
// rest keep their place in the layout and are drawn transparent (an inline sprite among them
// still shows, having no colour of its own).
class TypewriterText {
 public:
  static int CountCharacters(std::string_view text, bool richText);
  // The text as it is when visible reaches the count.
  static std::string WithHiddenTail(std::string_view text, bool richText, int visible);
};

}  // namespace Vantor
