/*
 * Tests the lookup, reset and placeholder functions of LocalizedString, and the choice of language
 * behind them. The fixture points built-in resources at a temporary directory; UseEssentials
 * writes the files there, and nothing reaches the shared table until Reset reads them. The replace
 * functions need no table unless they start from a key. LanguageChoiceTest repeats the lookup per
 * device language, and the last test uses Language with no fixture at all.
 */
#include "text/LocalizedString.h"

#include <gtest/gtest.h>

#include <string>

#include "TextTestSupport.h"
#include "text/Language.h"

namespace Vantor {
namespace {

using testing::ResourceRootScope;
using testing::WriteFile;

class LocalizedStringTest : public testing::TextFixture {
 protected:
  // Essentials of our own, so that the tests do not depend on the shipped texts.
  void UseEssentials(const std::string& en, const std::string& ja) {
    WriteFile(std::filesystem::path(root_.path()) / "Data/text_essentials_en.json", en);
    WriteFile(std::filesystem::path(root_.path()) / "Data/text_essentials_ja.json", ja);
  }
  // Must stay above scope_, which is built from its path and destroyed before it.
  engine::testing::TempDir root_;
  ResourceRootScope scope_{root_.path()};
};

// HasKey and Get answer different questions. A null text counts as present but has nothing to
// show, so Get falls back to the key, while an empty text is a real text and comes back empty.
TEST_F(LocalizedStringTest, AMissingKeyShowsItself) {
  EXPECT_EQ(LocalizedString::Get("es_ok"), "es_ok") << "empty until the first reset";
  EXPECT_FALSE(LocalizedString::HasKey("es_ok"));
  UseEssentials(R"({"data": {"es_ok": "OK", "nothing": null, "empty": ""}})", R"({"data": {}})");
  ASSERT_TRUE(LocalizedString::Instance().Reset().ok());
  EXPECT_EQ(LocalizedString::Get("es_ok"), "OK");
  EXPECT_EQ(LocalizedString::Get("absent_key"), "absent_key");
  EXPECT_FALSE(LocalizedString::HasKey("absent_key"));
  EXPECT_EQ(LocalizedString::Get("nothing"), "nothing") << "a null text shows the key";
  EXPECT_TRUE(LocalizedString::HasKey("nothing"));
  EXPECT_EQ(LocalizedString::Get("empty"), "");
  EXPECT_EQ(LocalizedString::Get(""), "");
}

// The second reset starts from an empty table instead of merging over the first, so "a" and "b"
// are gone and one entry is left.
TEST_F(LocalizedStringTest, ResetReplacesTheTableWithTheEssentials) {
  UseEssentials(R"({"data": {"a": "first", "b": "bee", "a": "second"}, "other": {"x": "y"}})", R"({"data": {}})");
  ASSERT_TRUE(LocalizedString::Instance().Reset().ok());
  EXPECT_EQ(LocalizedString::Get("a"), "second") << "a later text of a key replaces the earlier";
  EXPECT_FALSE(LocalizedString::HasKey("x")) << "only \"data\" is merged";
  UseEssentials(R"({"data": {"c": "sea"}})", R"({"data": {}})");
  ASSERT_TRUE(LocalizedString::Instance().Reset().ok());
  EXPECT_FALSE(LocalizedString::HasKey("a"));
  EXPECT_EQ(LocalizedString::Get("c"), "sea");
  EXPECT_EQ(LocalizedString::Instance().Count(), 1u);
}

// Each content fails in its own way: no JSON, no "data", null instead of an object, a number as a
// text, a second section that is not an object, and an array at the top. The fifth has a good
// "data", yet none of it may stay, so the count is 0 every time. The message must name the file,
// here the English one.
TEST_F(LocalizedStringTest, ABrokenEssentialsFileIsAnErrorThatKeepsWhatWasMerged) {
  const char* broken[] = {
      "not json",
      R"({"texts": {"a": "b"}})",
      R"({"data": null})",
      R"({"data": {"a": 5}})",
      R"({"data": {"a": "b"}, "other": 3})",
      R"(["data"])",
  };
  for (const char* text : broken) {
    UseEssentials(text, text);
    auto result = LocalizedString::Instance().Reset();
    ASSERT_FALSE(result.ok()) << text;
    EXPECT_NE(result.error().find("Data/text_essentials_en.json"), std::string::npos) << result.error();
    EXPECT_EQ(LocalizedString::Instance().Count(), 0u) << text;
  }
  // With the whole directory gone the resource cannot be found, which gives its own message
  // instead of a parse error.
  std::filesystem::remove_all(std::filesystem::path(root_.path()) / "Data");
  auto missing = LocalizedString::Instance().Reset();
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(), "built-in resource Data/text_essentials_en.json is missing");
}

// The search is for the exact characters "${" + key + "}", and scanning goes on after the inserted
// value. In "${${key}}" the match starts at the third character, so "v" lands inside the outer
// braces and gives "${v}". If inserted text were scanned again, the case that replaces "${key}" by
// itself would never end. An empty key looks for "${}".
TEST_F(LocalizedStringTest, ReplaceIsALiteralFindAndReplace) {
  struct Case {
    const char* input;
    const char* key;
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      {"${count} of ${count}", "count", "30", "30 of 30"},
      {"${count} and ${other}", "count", "1", "1 and ${other}"},
      {"no placeholder", "count", "1", "no placeholder"},
      {"", "count", "1", ""},
      {"${name}", "name", "$1 $& $$ \\1 ${name}", "$1 $& $$ \\1 ${name}"},  // values are never patterns
      {"${a.b}${a+b}", "a.b", "X", "X${a+b}"},
      {"${(x|y)*}", "(x|y)*", "ok", "ok"},
      {"${^$}", "^$", "ok", "ok"},
      {"${key}", "k.y", "no", "${key}"},  // "." matches only itself
      {"${${key}}", "key", "v", "${v}"},
      {"${key}${key}${key}", "key", "${key}", "${key}${key}${key}"},  // one pass, left to right
      {"${}x", "", "empty", "emptyx"},
      {"${名前}さん", "名前", "勇者", "勇者さん"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalizedString::Replace(c.input, c.key, c.value), c.expected) << c.input << " / " << c.key;
  }
  EXPECT_EQ(LocalizedString::Replace("${count} of ${count}", "count", 30), "30 of 30");
  // The lowest int is written as a subtraction because 2147483648 does not fit in an int; the
  // plain literal would have a wider type.
  EXPECT_EQ(LocalizedString::Replace("${n}", "n", -2147483647 - 1), "-2147483648");
  EXPECT_EQ(LocalizedString::Replace("x${rate}", "rate", 1.5f, 2), "x1.50");
  // 0.125 and 2.5 are exact in binary, so these are true ties and must round up, to 0.13 and 3;
  // rounding ties to even would give 0.12 and 2. A negative number of decimals gives the same
  // result as 0.
  EXPECT_EQ(LocalizedString::Replace("${rate}", "rate", 0.125f, 2), "0.13");
  EXPECT_EQ(LocalizedString::Replace("${rate}", "rate", 2.5f, 0), "3");
  EXPECT_EQ(LocalizedString::Replace("${rate}", "rate", 2.5f, -1), "3");
}

// Looks the text up first and then replaces in it, for int, string and float values. The last case
// follows from both steps: a missing key shows itself, and the placeholder inside that key is then
// filled, giving "missing_3".
TEST_F(LocalizedStringTest, ReplaceWithKeyFillsTheTextOfTheKey) {
  UseEssentials(R"({"data": {"co_gem_insufficient_body_with_count": "Need ${count} more"}})", R"({"data": {}})");
  ASSERT_TRUE(LocalizedString::Instance().Reset().ok());
  EXPECT_EQ(LocalizedString::ReplaceWithKey("co_gem_insufficient_body_with_count", "count", 120), "Need 120 more");
  EXPECT_EQ(LocalizedString::ReplaceWithKey("co_gem_insufficient_body_with_count", "count", "$0"), "Need $0 more");
  EXPECT_EQ(LocalizedString::ReplaceWithKey("co_gem_insufficient_body_with_count", "count", 0.5f, 1),
            "Need 0.5 more");
  EXPECT_EQ(LocalizedString::ReplaceWithKey("missing_${count}", "count", 3), "missing_3");
}

class LanguageChoiceTest : public LocalizedStringTest, public ::testing::WithParamInterface<engine::SystemLanguage> {
 protected:
  // The language must be set before the base SetUp runs.
  void SetUp() override {
    language_ = GetParam();
    LocalizedStringTest::SetUp();
  }
};

// The two files hold different texts for one key, so reading the wrong file shows at once. Type
// and suffix must agree with the file that was read.
TEST_P(LanguageChoiceTest, JapaneseDevicesGetJapaneseTextsAndEveryOtherEnglish) {
  UseEssentials(R"({"data": {"es_ok": "OK en"}})", R"({"data": {"es_ok": "OK ja"}})");
  ASSERT_TRUE(LocalizedString::Instance().Reset().ok());
  bool japanese = GetParam() == engine::SystemLanguage::Japanese;
  EXPECT_EQ(LocalizedString::Get("es_ok"), japanese ? "OK ja" : "OK en");
  EXPECT_EQ(Language::CurrentType(), japanese ? Language::Type::Japanese : Language::Type::English);
  EXPECT_EQ(Language::CurrentSuffix(), japanese ? "ja" : "en");
}

// "Other" covers devices in neither language, which must get English.
INSTANTIATE_TEST_SUITE_P(Devices, LanguageChoiceTest,
                         ::testing::Values(engine::SystemLanguage::English, engine::SystemLanguage::Japanese,
                                           engine::SystemLanguage::Other));

// Values outside the known set fall back to English in both directions: type 5 gives "en" and "fr"
// gives English. IsValidSuffix is the stricter check and is case-sensitive, so it is the one that
// tells "fr" or "JA" from a real suffix.
TEST(LanguageTest, SuffixesAndTypes) {
  EXPECT_EQ(Language::GetSuffix(Language::Type::Japanese), "ja");
  EXPECT_EQ(Language::GetSuffix(Language::Type::English), "en");
  EXPECT_EQ(Language::ConvertTypeToSuffix(static_cast<Language::Type>(5)), "en");
  EXPECT_TRUE(Language::IsValidSuffix("en"));
  EXPECT_TRUE(Language::IsValidSuffix("ja"));
  EXPECT_FALSE(Language::IsValidSuffix("JA"));
  EXPECT_FALSE(Language::IsValidSuffix(""));
  EXPECT_EQ(Language::ConvertSuffixToType("ja"), Language::Type::Japanese);
  EXPECT_EQ(Language::ConvertSuffixToType("fr"), Language::Type::English);
  EXPECT_EQ(Language::CurrentType(), Language::Type::English) << "without an engine";
}

}  // namespace
}  // namespace Vantor
