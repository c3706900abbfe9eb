/*
 * Compares the built-in essential text files of the two languages with each other and with a fixed
 * list of keys, then loads the Japanese one as a device would. The first test parses the JSON
 * itself and never goes through LocalizedString, so it also sees the language the device would not
 * pick. The second test takes the device's path instead: Reset fills the shared table, Get reads a
 * text from it, and Replace fills the placeholders one by one.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "TextTestSupport.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/json/Json.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

using Texts = engine::OrderedMap<std::string, std::string>;

// Problems are recorded with EXPECT, since gtest's ASSERT macros need a function that returns
// void. A missing resource is parsed as empty text, and when reading fails or "data" is absent the
// result is an empty table, so the caller goes on to report the required keys as missing.
Texts Essentials(const char* suffix) {
  std::string path = std::string("Data/text_essentials_") + suffix + ".json";
  auto text = engine::BuiltinResources::ReadText(path);
  EXPECT_TRUE(text) << path;
  auto read = engine::json::Read<engine::OrderedMap<std::string, Texts>>(text.value_or(""));
  EXPECT_TRUE(read.ok()) << path << ": " << (read.ok() ? "" : read.error().Message());
  if (!read.ok() || !read->Find("data")) return {};
  return read->at("data");
}

// Collects names made of lowercase letters and underscores: "${month}/${day}" gives {day, month},
// while "${Day1}" is not matched. Being a set, the result ignores order and repeats, so a
// translation may move or repeat a placeholder but not add or drop one.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\$\{([a-z_]+)\})");
  std::set<std::string> names;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) names.insert((*it)[1]);
  return names;
}

// What the client shows before any master data exists.
const char* const RequiredKeys[] = {
    "es_ok", "es_cancel", "es_close", "es_error", "es_tu_ok", "es_tu_cancel", "es_wb_tu_title", "es_wb_nt_title",
    "es_wb_cs_title", "es_tm_cache_title", "es_tm_cache_body", "es_tm_cc_title", "es_tm_cc_body", "es_tm_dd_title",
    "es_tm_dd_body", "es_tm_ddc_title", "es_tm_ddc_body", "es_tm_dd_complete_title", "es_tm_dd_complete_body",
    "es_tm_delete", "es_tm_delete_not_created", "es_md_notice_title", "es_md_notice_body", "es_md_complete_title",
    "es_md_complete_body", "api_error_title", "api_error_connection", "api_error_default", "api_error_code",
    "api_maintenance_title", "api_maintenance_body", "sys_require_goto_title", "sys_require_update_app",
    "co_date_changed_title", "co_date_changed_body", "co_second", "co_minute", "co_hour", "co_day",
    "co_censored_title", "co_censored_body",
};

TEST(EssentialTextsTest, BothLanguagesHoldTheSameKeysAndPlaceholders) {
  Texts en = Essentials("en");
  Texts ja = Essentials("ja");
  for (const char* key : RequiredKeys) {
    EXPECT_TRUE(en.Contains(key)) << key;
    EXPECT_TRUE(ja.Contains(key)) << key;
  }
  // The loop below only walks the English keys; equal sizes are what rule out a key that exists in
  // Japanese alone.
  ASSERT_EQ(en.size(), ja.size());
  for (const auto& [key, text] : en) {
    const std::string* other = ja.Find(key);
    ASSERT_TRUE(other) << key;
    EXPECT_FALSE(text.empty()) << key;
    EXPECT_EQ(Placeholders(text), Placeholders(*other)) << key;
  }
  EXPECT_EQ(Placeholders(en.at("api_error_default")), std::set<std::string>{"error_code"});
  EXPECT_EQ(Placeholders(en.at("api_error_code")), std::set<std::string>{"error_code"});
  EXPECT_EQ(Placeholders(en.at("api_maintenance_body")), (std::set<std::string>{"month", "day", "hour", "min"}));
}

class JapaneseDeviceTest : public testing::TextFixture {
 protected:
  JapaneseDeviceTest() { language_ = engine::SystemLanguage::Japanese; }
};

TEST_F(JapaneseDeviceTest, TheShippedJapaneseEssentialsLoad) {
  ASSERT_TRUE(LocalizedString::Instance().Reset().ok());
  EXPECT_EQ(LocalizedString::Get("es_cancel"), "キャンセル");
  std::string body = LocalizedString::Get("api_maintenance_body");
  // Each pass works on the result of the one before. The text must put month, day, hour and minute
  // in the form searched for below.
  for (auto [key, value] : {std::pair{"month", "1"}, {"day", "1"}, {"hour", "12"}, {"min", "00"}}) {
    body = LocalizedString::Replace(body, key, value);
  }
  EXPECT_NE(body.find("1月1日 12:00"), std::string::npos) << body;
}

}  // namespace
}  // namespace Vantor
