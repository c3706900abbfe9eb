#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Graphic.h"
#include "framework/Model.h"

namespace Vantor::testing {
namespace {

using Parameter = Model::ApiErrorParameter;

// A filled value is the server's text: a placeholder inside it is no placeholder of the error
// text, so it is neither filled by a later entry nor able to break out of its no-parse span.
TEST(ApiErrorParameterTest, AFilledValueIsNotSearchedForPlaceholdersAgain) {
  struct Case {
    const char* name;
    Parameter parameter;
    std::string filled;
  };
  const std::vector<Case> cases = {
      {"a string naming a later string", Parameter{{"a", "${b}<b>bold</b>"}, {"b", "x"}},
       engine::NoParse("${b}<b>bold</b>") + "|" + engine::NoParse("x")},
      {"a string naming a later integer", Parameter{{"a", "${b}"}, {"b", 3}}, engine::NoParse("${b}") + "|3"},
      {"a string naming itself", Parameter{{"a", "${a}"}}, engine::NoParse("${a}") + "|${b}"},
  };
  for (const Case& c : cases) EXPECT_EQ(Model::ReplaceApiErrorParameter(c.parameter, "${a}|${b}"), c.filled) << c.name;
}

// Each entry naming the next one many times would multiply the text with every entry: a short
// answer must not make the client build a text of gigabytes.
TEST(ApiErrorParameterTest, ValuesNamingOtherKeysDoNotMultiplyTheText) {
  Parameter parameter;
  const char* keys[] = {"k0", "k1", "k2", "k3", "k4", "k5"};
  for (int i = 0; i + 1 < 6; ++i) {
    std::string value;
    for (int n = 0; n < 10; ++n) value += std::string("${") + keys[i + 1] + "}";
    parameter.Set(keys[i], value);
  }
  parameter.Set("k5", "end");
  const std::string filled = Model::ReplaceApiErrorParameter(parameter, "${k0}");
  ASSERT_LT(filled.size(), 1000u);
  EXPECT_EQ(filled, engine::NoParse(parameter.Find("k0")->AsString()));
}

}  // namespace
}  // namespace Vantor::testing
