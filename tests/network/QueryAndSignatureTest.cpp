#include <gtest/gtest.h>

#include <string>

#include "NetworkTestSupport.h"
#include "network/QueryString.h"
#include "network/RequestSignature.h"

namespace Vantor {
namespace {

using engine::json::Value;

TEST(QueryEscaping, EscapesAsTheServerReads) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"a b/c", "a+b%2fc"},
      {"en", "en"},
      {"", ""},
      {"AZaz09-_.~()*", "AZaz09-_.~()*"},
      {"@&;:<>=?'/\\!#%+$,{}|^[]\"`", "%40%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%22%60"},
      {"tab\there\nnl", "tab%09here%0anl"},
      {std::string("nul\0x", 5), "nul%00x"},
      {"\x7f", "%7f"},
      {"\xE5\x8B\x87 \xC3\xA9", "%e5%8b%87+%c3%a9"},
      {"  ", "++"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeQueryValue(c.in), c.out) << c.in;
}

TEST(QueryEscaping, OnlyTextsAndIntegersMakePairs) {
  auto query = [](std::initializer_list<std::pair<const char*, Value>> members) {
    Value::Object body;
    for (const auto& [k, v] : members) body.Set(k, v);
    return BuildQuery(body);
  };
  EXPECT_EQ(query({}), "");
  EXPECT_EQ(query({{"suffix", Value(nullptr)}}), "?");
  EXPECT_EQ(query({{"gacha_id", 5}}), "?gacha_id=5");
  EXPECT_EQ(query({{"a", "x"}, {"b", Value(nullptr)}, {"c", -7}}), "?a=x&c=-7");
  EXPECT_EQ(query({{"a", Value(nullptr)}, {"b", "y z"}}), "?b=y+z");
  EXPECT_EQ(query({{"a", "x"}, {"b", Value(nullptr)}}), "?a=x");
  EXPECT_EQ(query({{"big", INT64_MIN}, {"max", INT64_MAX}}), "?big=-9223372036854775808&max=9223372036854775807");
  EXPECT_EQ(query({{"flag", true}, {"rate", 2.5}, {"whole", 2.0}, {"list", Value::Array{Value(1)}},
                   {"object", Value::Object{}}, {"huge", UINT64_MAX}, {"id", 1}}),
            "?id=1");
}

TEST(RequestSignature, MatchesAnIndependentComputation) {
  const std::string constant = "00112233445566778899aabbccddeeff";
  struct Case {
    std::string path;
    std::string body;
    int rounds;
  } cases[] = {
      {"resource/metadata", "", 1},
      {"tutorial/complete", "{}", 3},
      {"profile/update_nickname", "{\"nickname\":\"\xE5\x8B\x87\xE8\x80\x85\"}", 5},
      {"stage/finish", std::string(5000, 'x'), 2},
  };
  for (const auto& c : cases) {
    const std::string mine = SignRequest(c.path, c.body, constant, c.rounds);
    EXPECT_EQ(mine.size(), 64u);
    EXPECT_EQ(mine, testing::IndependentSignature("/" + c.path + c.body, constant, c.rounds)) << c.path;
  }
  EXPECT_NE(SignRequest("a", "", constant, 1), SignRequest("a", "", constant, 2));
  EXPECT_NE(SignRequest("a", "", constant, 1), SignRequest("a", "", "ffeeddccbbaa99887766554433221100", 1));
}

}  // namespace
}  // namespace Vantor
