/*
 * Checks text before anything is drawn, in three stages: tags parsed into styled pieces, the
 * places where a line may break, and the quads laid out in a rectangle. The first two call free
 * functions. The layout tests go through Lay, which fills a TextSpec for the shared engine, and
 * then read the result with Glyphs and Rows. Glyph shapes come from the installed font, so these
 * tests rely on counts, ratios and tolerances for them. In a layout y grows downwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/LineBreak.h"
#include "engine/render/RichText.h"
#include "engine/render/Text.h"

using namespace engine;

namespace {

TEST(RichTextTest, TagsSetTheStyleAndUnknownOrNoParseTextShowsAsWritten) {
  auto pieces = ParseRichText("a<color=#FF000080>b<b>c</b></color><size=50%>d</size><x>"
                              "<noparse><b>e</b></noparse><sprite name=\"coin\"><sprite index=2>\nf",
                              true, 40);
  auto text = [&](std::size_t i) { return pieces.at(i).text; };
  // The pieces are a, b, c, d, the literal text, two sprites, the line break and f. Tags that only
  // set a style yield no piece of their own.
  ASSERT_EQ(pieces.size(), 9u);
  EXPECT_EQ(text(0), U"a");
  EXPECT_FALSE(pieces[0].style.color);
  EXPECT_EQ(text(1), U"b");
  // The last two digits are the alpha: hexadecimal 80 is 128.
  EXPECT_EQ(pieces[1].style.color, Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(text(2), U"c");
  EXPECT_TRUE(pieces[2].style.bold);
  EXPECT_EQ(text(3), U"d");
  EXPECT_FLOAT_EQ(pieces[3].style.size, 20);
  EXPECT_FALSE(pieces[3].style.color) << "the colour ended";
  // The unknown tag and the no-parse text have the same style, so they run together into one
  // piece.
  EXPECT_EQ(text(4), U"<x><b>e</b>") << "an unknown tag and a no-parse span are text";
  EXPECT_FALSE(pieces[4].style.bold);
  EXPECT_EQ(pieces[5].kind, TextPiece::Kind::Sprite);
  EXPECT_EQ(pieces[5].spriteName, "coin");
  EXPECT_EQ(pieces[6].spriteIndex, 2);
  EXPECT_EQ(pieces[7].kind, TextPiece::Kind::LineBreak);
  EXPECT_EQ(text(8), U"f");
  EXPECT_EQ(ParseRichText("<b>x</b>", false, 10)[0].text, U"<b>x</b>") << "no rich text: all of it is text";
}

TEST(RichTextTest, SizesAndColoursInTheirForms) {
  struct Case {
    const char* text;
    float size;
  };
  // The base size is 40. A percentage and em scale it (200% and 2em are both 80), a sign adds to
  // it or takes from it, a bare number or px replaces it, and a value that can't be read leaves it
  // at 40.
  for (Case c : {Case{"<size=24>x", 24}, Case{"<size=200%>x", 80}, Case{"<size=+8>x", 48}, Case{"<size=-8>x", 32},
                 Case{"<size=2em>x", 80}, Case{"<size=12px>x", 12}, Case{"<size=oops>x", 40}}) {
    SCOPED_TRACE(c.text);
    EXPECT_FLOAT_EQ(ParseRichText(c.text, true, 40).back().style.size, c.size);
  }
  EXPECT_EQ(ParseTextColor("red"), Color::FromBytes(255, 0, 0));
  // Short forms double each digit: 0f08 becomes 00 ff 00 88, and hexadecimal 88 is 136.
  EXPECT_EQ(ParseTextColor("#0f08"), Color::FromBytes(0, 255, 0, 136));
  EXPECT_EQ(ParseTextColor("#123"), Color::FromBytes(0x11, 0x22, 0x33));
  EXPECT_FALSE(ParseTextColor("#12345"));
  EXPECT_FALSE(ParseTextColor("#GG0000"));
  // The byte ff can't occur in UTF-8, and e3 81 is a three-byte character without its last byte.
  // Each of these three bytes gets its own replacement character.
  EXPECT_EQ(DecodeUtf8("a\xff\xe3\x81"), U"a\uFFFD\uFFFD\uFFFD") << "malformed UTF-8 shows as replacement characters";
}

TEST(LineBreakTest, JapaneseBreaksBetweenCharactersButNotBeforeClosingOrAfterOpeningMarks) {
  const std::u32string text = U"今日は「晴れ」です。ABC def";
  auto breaks = LineBreakOpportunities(text);
  // An entry tells whether a line may break before the character at that index, so the length of a
  // prefix asks about the place right after it.
  auto at = [&](std::u32string_view prefix) { return breaks[prefix.size()]; };
  EXPECT_TRUE(at(U"今"));
  EXPECT_TRUE(at(U"今日は")) << "before an opening bracket";
  EXPECT_FALSE(at(U"今日は「")) << "not after it";
  EXPECT_FALSE(at(U"今日は「晴れ")) << "not before a closing bracket";
  EXPECT_FALSE(at(U"今日は「晴れ」です")) << "not before the full stop";
  EXPECT_FALSE(at(U"今日は「晴れ」です。AB")) << "not inside a Latin word";
  EXPECT_TRUE(at(U"今日は「晴れ」です。ABC ")) << "after a space";
  EXPECT_FALSE(LineBreakOpportunities(U"ちょっと")[1]) << "not before a small kana";
  EXPECT_FALSE(LineBreakOpportunities(U"データ")[1]) << "not before the prolonged sound mark";
}

class TextLayoutTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test's body from running, so a machine without a font gives
  // this one message and not a string of wrong measurements.
  void SetUp() override { ASSERT_TRUE(engine().HasFont()) << "no Japanese font: scripts/setup installs one"; }
  static TextEngine& engine() { return TextEngine::Shared(); }
  // The sprites are passed as a pointer that may be null and must outlive the call.
  static TextLayout Lay(std::string_view text, Vector2 rect, float size = 40, bool wrap = true,
                        Label::Alignment align = Label::Alignment::TopLeft,
                        const std::vector<SpritePtr>* sprites = nullptr) {
    TextSpec spec;
    spec.text = text;
    spec.fontSize = size;
    spec.rectSize = rect;
    spec.wrap = wrap;
    spec.alignment = align;
    spec.sprites = sprites;
    return engine().Layout(spec);
  }
  static std::vector<TextQuad> Glyphs(const TextLayout& t) {
    std::vector<TextQuad> out;
    for (const auto& q : t.quads)
      if (q.kind == TextQuad::Kind::Glyph) out.push_back(q);
    return out;
  }
  // Distinct rows of glyph tops, top first.
  static std::vector<float> Rows(const TextLayout& t) {
    std::vector<float> rows;
    for (const auto& q : Glyphs(t)) {
      const float bottom = q.box.yMax();
      // Bottom edges less than 20 apart count as one row. At the usual size of 40 this absorbs the
      // differences between letters and punctuation in a line, yet keeps neighbouring lines apart.
      // Much smaller text would need a smaller limit.
      if (std::none_of(rows.begin(), rows.end(), [&](float r) { return std::fabs(r - bottom) < 20; })) rows.push_back(bottom);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  }
};

TEST_F(TextLayoutTest, ColourSizeAndBoldChangeWhatIsDrawn) {
  auto plain = Glyphs(Lay("H", {400, 100}));
  auto red = Glyphs(Lay("<color=#ff0000>H</color>", {400, 100}));
  auto big = Glyphs(Lay("<size=80>H</size>", {400, 200}));
  auto bold = Glyphs(Lay("<b>H</b>", {400, 100}));
  ASSERT_EQ(plain.size(), 1u);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_FALSE(plain[0].color) << "the label's own colour";
  EXPECT_EQ(red[0].color, Color::FromBytes(255, 0, 0));
  ASSERT_EQ(big.size(), 1u);
  // Twice the font size should give twice the height. The tolerance leaves room for glyph boxes
  // that don't scale exactly.
  EXPECT_NEAR(big[0].box.height / plain[0].box.height, 2, 0.15);
  ASSERT_EQ(bold.size(), 1u);
  EXPECT_GT(bold[0].box.width, plain[0].box.width) << "bold strokes are wider";
}

TEST_F(TextLayoutTest, AnInlineSpriteStandsAtTheTextsSizeAndAMissingOneIsReported) {
  auto coin = std::make_shared<Sprite>();
  coin->name = "coin";
  coin->size = {64, 32};
  std::vector<SpritePtr> sprites{coin};
  auto t = Lay("x<sprite index=0>y<sprite name=gem>", {600, 100}, 40, true, Label::Alignment::TopLeft, &sprites);
  std::vector<TextQuad> placed;
  for (const auto& q : t.quads)
    if (q.kind == TextQuad::Kind::Sprite) placed.push_back(q);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].sprite, coin.get());
  EXPECT_FLOAT_EQ(placed[0].box.height, 40);
  // The sprite is as high as the text, 40, and its 64 x 32 shape makes it twice as wide.
  EXPECT_FLOAT_EQ(placed[0].box.width, 80) << "at the sprite's aspect";
  // The missing sprite still gets a quad, with a null sprite, and its name is listed. Code that
  // reads the quads must expect the null.
  EXPECT_EQ(placed[1].sprite, nullptr);
  EXPECT_EQ(t.missingSprites, std::vector<std::string>{"gem"});
  // The characters around the sprite make room for it.
  auto glyphs = Glyphs(t);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_GE(glyphs[1].box.x, placed[0].box.xMax() - 1);
}

TEST_F(TextLayoutTest, ANoParseSpanIsDrawnAsWritten) {
  // The three glyphs are the characters of the tag itself. As a real tag in the next line it draws
  // nothing.
  EXPECT_EQ(Glyphs(Lay("<noparse><b></noparse>", {600, 100})).size(), 3u);
  EXPECT_EQ(Glyphs(Lay("<b></b>", {600, 100})).size(), 0u);
}

TEST_F(TextLayoutTest, AJapaneseLineWrapsByTheRectangleAndKeepsPunctuationOnItsLine) {
  // Ten characters at 40 fit a width of 400 but not 380: the last two go down together, since
  // the full stop may not start a line.
  const std::string text = "今日はいい天気ですね。";
  EXPECT_EQ(Rows(Lay(text, {460, 200})).size(), 1u);
  auto t = Lay(text, {400, 200});
  EXPECT_EQ(Rows(t).size(), 2u);
  auto glyphs = Glyphs(t);
  ASSERT_EQ(glyphs.size(), 11u);
  // Index 8 is す and index 9 is ね. Ten characters would fill the 400, but then the full stop would
  // begin the next line, so the break moves one character back: nine above, two below.
  EXPECT_GT(glyphs[9].box.y, glyphs[8].box.y + 20) << "ね goes down with 。";
  EXPECT_FALSE(t.overflows);
  // Without wrapping it is one line, too wide for its rectangle.
  auto one = Lay(text, {400, 200}, 40, false);
  EXPECT_EQ(Rows(one).size(), 1u);
  EXPECT_TRUE(one.overflows);
}

TEST_F(TextLayoutTest, LatinWrapsAtSpacesAndALongWordBreaksWhereItMust) {
  auto words = Lay("alpha beta gamma", {200, 300});
  EXPECT_EQ(Rows(words).size(), 2u);
  auto word = Lay("abcdefghijklmnopqrstuvwxyz", {200, 400});
  EXPECT_GE(Rows(word).size(), 3u);
  // The word has no space to break at, so it is split between letters. The 5 units beyond the
  // width of 200 allow for glyphs that reach slightly past their advance.
  for (const auto& q : Glyphs(word)) EXPECT_LE(q.box.xMax(), 205);
}

TEST_F(TextLayoutTest, TextTallerThanItsRectangleOverflowsAndAnEmojiTheFontLacksIsReported) {
  EXPECT_FALSE(Lay("one line", {400, 60}).overflows);
  EXPECT_TRUE(Lay("one\ntwo\nthree", {400, 60}).overflows);
  EXPECT_FALSE(Lay("", {0, 0}).overflows) << "an empty text needs no room";
  // The same empty rectangle as above, but a single character already needs room.
  EXPECT_TRUE(Lay("x", {0, 0}).overflows);
  auto emoji = Lay("ok \U0001F600!", {400, 60});
  EXPECT_EQ(emoji.missingGlyphs, std::vector<char32_t>{U'\U0001F600'});
  EXPECT_TRUE(Lay("ok", {400, 60}).missingGlyphs.empty());
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLineInTheRectangle) {
  auto left = Glyphs(Lay("ab", {400, 200}, 40, true, Label::Alignment::TopLeft));
  auto center = Glyphs(Lay("ab", {400, 200}, 40, true, Label::Alignment::Center));
  auto right = Glyphs(Lay("ab", {400, 200}, 40, true, Label::Alignment::BottomRight));
  ASSERT_EQ(left.size(), 2u);
  EXPECT_LT(left[0].box.x, 10);
  EXPECT_NEAR(center[0].box.x + (center[1].box.xMax() - center[0].box.x) / 2, 200, 6);
  EXPECT_GT(right[1].box.xMax(), 390);
  // All three compare the same letter a, so a difference in y comes from the alignment and not
  // from the letter's shape.
  EXPECT_GT(right[0].box.y, center[0].box.y);
  EXPECT_GT(center[0].box.y, left[0].box.y);
}

}  // namespace
