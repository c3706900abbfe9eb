/*
 * Checks how rich text tags are removed and how NoParse protects text from being read as tags.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {
namespace {

TEST(RichTextTest, TagsAreStrippedButANoParseSpanShowsItsContentAsWritten) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // A noparse span left open runs to the end of the text. A closing tag with no span before it
  // stays as plain text, and so do unknown tags.
  for (Case c :
       {Case{"<b>Go</b> <color=#ff0000>now</color>", "Go now"},
        Case{"<noparse><b>Go</b></noparse> <i>now</i>", "<b>Go</b> now"}, Case{"a<noparse><size=99>", "a<size=99>"},
        Case{"</noparse><b>x</b>", "</noparse>x"}, Case{"<unknown>kept</unknown>", "<unknown>kept</unknown>"}}) {
    EXPECT_EQ(StripRichText(c.text), c.shown) << c.text;
  }
}

TEST(RichTextTest, NoParseShowsAnyTextAsItselfEvenOneThatClosesTheSpan) {
  for (const char* text : {"plain", "", "<color=#ff0000>red</color>", "</noparse><b>bold</b>",
                           "a</noparse></noparse>b<", "<noparse>", "<</noparse>"}) {
    Label label;
    // The brackets show that the span ends where the text does and swallows nothing around it.
    label.text = "[" + NoParse(text) + "]";
    EXPECT_EQ(label.GetParsedText(), std::string("[") + text + "]") << text;
  }
}

}  // namespace
}  // namespace engine
