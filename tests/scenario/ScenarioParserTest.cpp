/*
 * Checks the text side of the scenario code without a scene: integers, the jump parameter, whole
 * command rows and the typewriter's rich text. A row carries three parallel lists, commands,
 * durations and parameters, which ScenarioMessageData turns into typed commands by index. Bad
 * input is told apart by exception type, except in the jump parameter and in colours, which fall
 * back to zeros. The typewriter tests cover how visible characters are counted and how the rest is
 * hidden without being removed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/ScenarioSettingData.h"
#include "scenario/ScenarioCommand.h"
#include "scenario/ScenarioMessageData.h"
#include "scenario/TypewriterText.h"

namespace Vantor {
namespace {

TEST(ScenarioInteger, ReadsASignedDecimalWithWhiteSpaceAround) {
  struct Case {
    std::string text;
    int32_t value;
  };
  // The smallest value is spelled -2147483647 - 1 because the minus is an operator of its own, and
  // 2147483648 before it is already past the range of int.
  for (const Case& c : std::vector<Case>{{"5", 5},
                                         {"0", 0},
                                         {" -12 ", -12},
                                         {"+7", 7},
                                         {"\t3\r\n", 3},
                                         {"\v\f42", 42},
                                         {"007", 7},
                                         {"2147483647", 2147483647},
                                         {"-2147483648", -2147483647 - 1}})
    EXPECT_EQ(ParseScenarioInteger(c.text), c.value) << "'" << c.text << "'";
}

TEST(ScenarioInteger, RefusesWhatIsNoWholeNumberOfThirtyTwoBits) {
  // Text that is not wholly a decimal number is an invalid_argument, even when it starts well, as
  // "1x" or "1.0" do.
  for (const std::string text : {"", " ", "+", "-", "x1", "1x", "1 2", "+-1", "1.0", "0x10", "1e3", "\xd9\xa1", "--1"})
    EXPECT_THROW(ParseScenarioInteger(text), std::invalid_argument) << "'" << text << "'";
  // These are well-formed numbers, one step or far past either end of the range, and get a
  // different exception. Both types derive from std::logic_error, so a handler for
  // std::runtime_error catches neither.
  for (const std::string text : {"2147483648", "-2147483649", "99999999999999999999"})
    EXPECT_THROW(ParseScenarioInteger(text), std::out_of_range) << text;
}

TEST(ScenarioJump, KeepsWhatWasReadBeforeAPartThatIsNoInteger) {
  struct Case {
    std::string parameter;
    int32_t position, x, y;
  };
  // Parts are read from left to right and the first bad one ends the reading: "2#x#40" gives 2, 0,
  // 0, so the good 40 after the x is not used. Missing parts stay 0, a fourth part is ignored, and
  // a number too large for the type stops the reading just as a letter does.
  for (const Case& c : std::vector<Case>{{"2#0#40", 2, 0, 40},
                                         {" 3 # -5 # 7 ", 3, -5, 7},
                                         {"2#0", 2, 0, 0},
                                         {"2#x#40", 2, 0, 0},
                                         {"2#10#", 2, 10, 0},
                                         {"a#5#5", 0, 0, 0},
                                         {"", 0, 0, 0},
                                         {"1#2#3#4", 1, 2, 3},
                                         {"4#99999999999#1", 4, 0, 0}}) {
    // The constructor must not throw here, unlike the integer parameters of "b", "e" and "m",
    // where bad text fails the whole row.
    const ScenarioCommandJumpCharacter jump(0.4f, c.parameter);
    EXPECT_EQ(jump.PositionNumber, c.position) << c.parameter;
    EXPECT_EQ(jump.JumpX, c.x) << c.parameter;
    EXPECT_EQ(jump.JumpY, c.y) << c.parameter;
  }
}

// The three lists are passed on as given, with no check that their lengths agree, so that tests
// can build uneven rows too.
ScenarioMessageSettingData Row(std::vector<std::string> commands, std::vector<int32_t> durations,
                               std::vector<std::string> parameters) {
  ScenarioMessageSettingData row;
  row.id = 500;
  row.scenario_id = 7;
  row.command_list = std::move(commands);
  row.duration_millisec_list = std::move(durations);
  row.command_param_list = std::move(parameters);
  return row;
}

TEST(ScenarioMessage, EachLetterBecomesItsCommandInOrder) {
  const ScenarioMessageData message(Row({"w", "b", "c", "s", "e", "v", "m", "h", "j"},
                                        {1000, 5, 250, 400, 7, 8, 9, 10, 300},
                                        {"", "3", "#00000080", "8", "12", "voice_sc_71_1", "2", "", "2#0#40"}));
  EXPECT_EQ(message.MessageId, 500);
  const auto& list = message.PreCommandList;
  ASSERT_EQ(list.size(), 9u);
  const std::vector<ScenarioCommandType> types = {
      ScenarioCommandType::Wait,  ScenarioCommandType::ChangeBackground, ScenarioCommandType::ChangeColor,
      ScenarioCommandType::ShakeBackground, ScenarioCommandType::PlaySe, ScenarioCommandType::PlayVoice,
      ScenarioCommandType::ChangeBgm, ScenarioCommandType::HideMessageWindow, ScenarioCommandType::JumpChara};
  // The fixed order matters below, where each list index is cast to the class that belongs to its
  // letter.
  for (size_t i = 0; i < types.size(); ++i) EXPECT_EQ(list[i]->Type(), types[i]) << i;
  // Durations come in milliseconds and are kept in seconds: 1000 becomes 1.0, 250 becomes 0.25.
  EXPECT_FLOAT_EQ(list[0]->DurationSec, 1.0f);
  // Only the kinds that take time keep their duration.
  EXPECT_EQ(list[1]->DurationSec, 0);
  EXPECT_EQ(list[4]->DurationSec, 0);
  EXPECT_FLOAT_EQ(list[2]->DurationSec, 0.25f);
  // A cast to a reference throws std::bad_cast when the class is wrong, so a mistaken command type
  // fails the test instead of reading a foreign object.
  EXPECT_EQ(dynamic_cast<const ScenarioCommandChangeBackground&>(*list[1]).BackgroundImageId, 3);
  const engine::Color half = dynamic_cast<const ScenarioCommandChangeColor&>(*list[2]).EndColor;
  EXPECT_EQ(half.r, 0);
  EXPECT_EQ(half.g, 0);
  EXPECT_EQ(half.b, 0);
  // The last two hex digits are the alpha: 80 is 128 of 255, about half covered.
  EXPECT_FLOAT_EQ(half.a, 128.0f / 255.0f);
  EXPECT_EQ(dynamic_cast<const ScenarioCommandBgShake&>(*list[3]).ShakeStrength, 8);
  EXPECT_EQ(dynamic_cast<const ScenarioCommandPlaySe&>(*list[4]).SeId, 12);
  EXPECT_EQ(dynamic_cast<const ScenarioCommandPlayVoice&>(*list[5]).AssetBundleName, "voice_sc_71_1");
  EXPECT_EQ(dynamic_cast<const ScenarioCommandChangeBgm&>(*list[6]).BgmId, 2);
  EXPECT_EQ(dynamic_cast<const ScenarioCommandJumpCharacter&>(*list[8]).JumpY, 40);
  EXPECT_FLOAT_EQ(list[8]->DurationSec, 0.3f);
}

TEST(ScenarioMessage, AColourThatDoesNotParseIsTransparentBlack) {
  const ScenarioMessageData message(Row({"c", "c"}, {100, 100}, {"sunset", "#abcd"}));
  const engine::Color none = dynamic_cast<const ScenarioCommandChangeColor&>(*message.PreCommandList[0]).EndColor;
  EXPECT_EQ(none.a, 0);
  EXPECT_EQ(none.r, 0);
  const engine::Color four = dynamic_cast<const ScenarioCommandChangeColor&>(*message.PreCommandList[1]).EndColor;
  // In the four-digit form each digit is doubled and the last is the alpha, so d becomes dd.
  EXPECT_FLOAT_EQ(four.a, 0xdd / 255.0f);
}

TEST(ScenarioMessage, ARowThatDoesNotParseFailsWithItsReason) {
  try {
    ScenarioMessageData message(Row({"w", "x"}, {0, 0}, {"", ""}));
    // Reached only when the constructor returned normally. An exception of another type would not
    // be caught below and would fail the test as well.
    FAIL() << "an unknown letter was read";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Invalid command:x");
  }
  // Letters are case-sensitive, and an empty command is as unknown as a wrong letter.
  EXPECT_THROW(ScenarioMessageData(Row({"W"}, {0}, {""})), std::runtime_error);
  EXPECT_THROW(ScenarioMessageData(Row({""}, {0}, {""})), std::runtime_error);
  EXPECT_THROW(ScenarioMessageData(Row({"b"}, {0}, {"x1"})), std::invalid_argument);
  EXPECT_THROW(ScenarioMessageData(Row({"e"}, {0}, {""})), std::invalid_argument);
  EXPECT_THROW(ScenarioMessageData(Row({"m"}, {0}, {"4294967296"})), std::out_of_range);
  // The command list sets how many entries are needed; with two commands, a single duration or a
  // single parameter is out of range, even for "w", which does not read its parameter.
  EXPECT_THROW(ScenarioMessageData(Row({"w", "w"}, {100}, {"", ""})), std::out_of_range);
  EXPECT_THROW(ScenarioMessageData(Row({"w", "w"}, {100, 100}, {""})), std::out_of_range);
  // Parameters that commands do not read are not checked.
  EXPECT_NO_THROW(ScenarioMessageData(Row({"w", "h", "v"}, {1, 2, 3}, {"x1", "x1", ""})));
}

TEST(Typewriter, CountsTheCharactersAPlayerSees) {
  struct Case {
    std::string text;
    int count;
  };
  // A known tag counts nothing, while "<x>" is no tag and counts its three characters, as does
  // "<b>" inside noparse. Characters are counted and not bytes, and the pair \r\n adds one.
  for (const Case& c : std::vector<Case>{{"", 0},
                                         {"Hello", 5},
                                         {"a<b>b</b>c", 3},
                                         {"<color=#ff0000>red</color>", 3},
                                         {"<x>", 3},
                                         {"<noparse><b></noparse>", 3},
                                         {"日本語", 3},
                                         {"a\r\nb", 3},
                                         {"two words", 9}})
    EXPECT_EQ(TypewriterText::CountCharacters(c.text, true), c.count) << c.text;
  // With rich text off the tags are plain characters: 1 + 3 + 1 + 4 = 9.
  EXPECT_EQ(TypewriterText::CountCharacters("a<b>b</b>", false), 9);
}

TEST(Typewriter, HidesTheTailInPlaceWhateverColoursItAskedFor) {
  // The tail stays in the string with a transparent colour and a transparent mark, so it still
  // takes its place in the layout.
  const std::string hidden = "<color=#00000000><mark=#00000000>";
  EXPECT_EQ(TypewriterText::WithHiddenTail("abc", true, 0), hidden + "abc");
  EXPECT_EQ(TypewriterText::WithHiddenTail("abc", true, 1), "a" + hidden + "bc");
  // With everything shown there is no tail, and the text comes back without added tags.
  EXPECT_EQ(TypewriterText::WithHiddenTail("abc", true, 3), "abc");
  EXPECT_EQ(TypewriterText::WithHiddenTail("日本語", true, 2), "日本" + hidden + "語");
  // A colour of the shown part carries on; one in the hidden part would show through, so it goes.
  EXPECT_EQ(TypewriterText::WithHiddenTail("<color=red>ab</color><color=blue>c</color><b>d</b>", true, 1),
            "<color=red>a" + hidden + "bc<b>d</b>");
  // Inside noparse the hiding tags would be printed as text. The block is therefore closed before
  // them and opened again after them, and the split falls between "<b" and ">x" because the tag's
  // characters count there.
  EXPECT_EQ(TypewriterText::WithHiddenTail("<noparse><b>x</noparse>", true, 2),
            "<noparse><b</noparse>" + hidden + "<noparse>>x</noparse>");
}

}  // namespace
}  // namespace Vantor
