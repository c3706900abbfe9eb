/*
 * Checks how colours are built from byte channels and from HTML colour text, where malformed text
 * gives the clear colour instead of an exception.
 */
#include "util/ColorUtil.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(ColorUtilTest, CreateColorWithByte) {
  // Channels are divided by 255, so 51 becomes 0.2, and alpha is opaque.
  EXPECT_EQ(ColorUtil::CreateColorWithByte(255, 0, 51), engine::Color(1.0f, 0.0f, 0.2f, 1.0f));
  EXPECT_EQ(ColorUtil::CreateColorWithByte(237, 75, 33), engine::Color(237 / 255.0f, 75 / 255.0f, 33 / 255.0f, 1));
}

TEST(ColorUtilTest, ToColorParsesHtmlColours) {
  using engine::Color;
  struct Case {
    const char* text;
    Color expected;
  };
  // Short forms double each digit: #F608 reads as FF 66 00 88, that is 255, 102, 0, 136. Names
  // ignore case but must match whole, without spaces.
  const Case cases[] = {
      {"#FF6A00", Color::FromBytes(255, 106, 0)},
      {"#ff6a0080", Color::FromBytes(255, 106, 0, 128)},
      {"#F60", Color::FromBytes(255, 102, 0)},
      {"#F608", Color::FromBytes(255, 102, 0, 136)},
      {"red", Color(1, 0, 0, 1)},
      {"Orange", Color::FromBytes(255, 165, 0)},
      {"GREY", Color::FromBytes(128, 128, 128)},
      {"", Color::Clear()},
      {"#", Color::Clear()},
      {"#12345", Color::Clear()},
      {"#GG0000", Color::Clear()},
      {"FF0000", Color::Clear()},
      {"#FF0000FF00", Color::Clear()},
      {"reddish", Color::Clear()},
      {" red", Color::Clear()},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorUtil::ToColor(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace Vantor
