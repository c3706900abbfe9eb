#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace json = engine::json;

namespace {

enum class Rarity : std::int32_t { Common = 1, Rare = 2, Legend = 3 };

struct Audio {
  int bgm_volume_percent = 100;
  int se_volume_percent = 100;
  int voice_volume_percent = 100;
  VANTOR_JSON(Audio, bgm_volume_percent, se_volume_percent, voice_volume_percent)
};

struct Config {
  Audio audio;
  bool play_effect = true;
  VANTOR_JSON(Config, audio, play_effect)
};

struct Player {
  std::string open_id;
  int active_deck_id = 1;
  std::int64_t updated_at = 0;
  std::uint32_t flags = 0;
  float rate = 0;
  double ratio = 0;
  bool is_auto = false;
  Rarity rarity = Rarity::Common;
  std::optional<std::int64_t> finished_at;
  std::optional<std::string> notice;
  std::vector<int> list = {7, 8, 9};
  std::vector<std::optional<int>> holes;
  engine::OrderedMap<int, std::vector<int>> recipes;
  engine::OrderedMap<std::string, int> counts;
  Config config;
  json::Value extra;
  int default_ = 0;
  int tier2 = 0;
  VANTOR_JSON(Player, open_id, active_deck_id, updated_at, flags, rate, ratio, is_auto, rarity, finished_at,
              notice, list, holes, recipes, counts, config, extra, (default_, "default"), (tier2, "2tier"))
};

// A constructor that differs from the nested record's own defaults.
struct Tuned {
  Config config{Audio{10, 20, 30}, false};
  VANTOR_JSON(Tuned, config)
};

struct Row {
  int id = 0;
  int hp = 0;
  VANTOR_JSON(Row, id, hp)
};

template <class T>
struct Table {
  std::vector<T> data;
  std::vector<int> index;  // filled by the hook, not part of the JSON
  int hooks = 0;
  void OnDeserialized() {
    ++hooks;
    index.clear();
    for (const auto& r : data) index.push_back(r.id);
  }
  VANTOR_JSON(Table, data)
};

struct Counted {
  int id = 0;
  int seen = 0;
  void OnDeserialized() { seen = id * 10; }
  VANTOR_JSON(Counted, id)
};

struct Empty {
  VANTOR_JSON(Empty)
};

struct Base {
  int id = 0;
};
struct Derived : Base {
  std::string name;
  VANTOR_JSON(Derived, id, name)
};

}  // namespace

TEST(JsonRead, MissingKeysKeepTheConstructorsValuesAtEveryLevel) {
  auto r = json::Read<Player>(R"({"open_id":"abc","config":{"audio":{"bgm_volume_percent":40}}})");
  ASSERT_TRUE(r) << r.error().Message();
  EXPECT_EQ(r->open_id, "abc");
  EXPECT_EQ(r->active_deck_id, 1);
  EXPECT_EQ(r->config.audio.bgm_volume_percent, 40);
  EXPECT_EQ(r->config.audio.se_volume_percent, 100);
  EXPECT_EQ(r->config.audio.voice_volume_percent, 100);
  EXPECT_TRUE(r->config.play_effect);
  EXPECT_EQ(r->list, (std::vector<int>{7, 8, 9}));
  EXPECT_FALSE(r->finished_at.has_value());
  EXPECT_TRUE(r->extra.IsNull());
}

TEST(JsonRead, PresentNestedRecordsAndListsAreBuiltAnew) {
  auto tuned = json::Read<Tuned>(R"({})");
  ASSERT_TRUE(tuned);
  EXPECT_EQ(tuned->config.audio.bgm_volume_percent, 10);

  tuned = json::Read<Tuned>(R"({"config":{"audio":{"se_volume_percent":5}}})");
  ASSERT_TRUE(tuned);
  EXPECT_EQ(tuned->config.audio.bgm_volume_percent, 100);
  EXPECT_EQ(tuned->config.audio.se_volume_percent, 5);
  EXPECT_TRUE(tuned->config.play_effect);

  auto player = json::Read<Player>(R"({"list":[4]})");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->list, std::vector<int>{4});
}

TEST(JsonRead, UnknownKeysAreIgnoredWhateverTheyHold) {
  auto r = json::Read<Row>(
      R"({"zz":{"deep":[1,{"x":null}]},"id":3,"name":"n","hp":9,"list":[1.5,"a"],"id2":true})");
  ASSERT_TRUE(r) << r.error().Message();
  EXPECT_EQ(r->id, 3);
  EXPECT_EQ(r->hp, 9);
}

TEST(JsonRead, KeysInAnyOrderAndTheLastDuplicateWins) {
  auto r = json::Read<Row>(R"({"hp":9,"id":3,"hp":11})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->id, 3);
  EXPECT_EQ(r->hp, 11);
}

TEST(JsonRead, NullOnlyIntoOptionalsAndValues) {
  auto r = json::Read<Player>(R"({"finished_at":null,"notice":null,"extra":null,"holes":[1,null,3]})");
  ASSERT_TRUE(r) << r.error().Message();
  EXPECT_FALSE(r->finished_at.has_value());
  EXPECT_FALSE(r->notice.has_value());
  EXPECT_TRUE(r->extra.IsNull());
  EXPECT_EQ(r->holes, (std::vector<std::optional<int>>{1, std::nullopt, 3}));

  r = json::Read<Player>(R"({"finished_at":4294967297,"notice":"x"})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->finished_at, 4294967297);
  EXPECT_EQ(r->notice, "x");
}

TEST(JsonRead, IntegersFractionsAndRanges) {
  auto r = json::Read<Player>(R"({"updated_at":4294967297,"rate":3,"ratio":-2,"flags":4294967295})");
  ASSERT_TRUE(r) << r.error().Message();
  EXPECT_EQ(r->updated_at, 4294967297);
  EXPECT_EQ(r->rate, 3.0f);
  EXPECT_EQ(r->ratio, -2.0);
  EXPECT_EQ(r->flags, 4294967295u);

  r = json::Read<Player>(R"({"rate":0.1,"ratio":2.5e-3})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->rate, 0.1f);
  EXPECT_EQ(r->ratio, 0.0025);
}

TEST(JsonRead, ErrorsNameTheKeyPathAndTheReason) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {R"({"active_deck_id":2.5})", "active_deck_id: expected integer, got fraction"},
      {R"({"active_deck_id":2.0})", "active_deck_id: expected integer, got fraction"},
      {R"({"active_deck_id":1e3})", "active_deck_id: expected integer, got fraction"},
      {R"({"active_deck_id":4294967297})", "active_deck_id: integer 4294967297 out of range [-2147483648, 2147483647]"},
      {R"({"flags":-1})", "flags: integer -1 out of range [0, 4294967295]"},
      {R"({"updated_at":9223372036854775808})",
       "updated_at: integer 9223372036854775808 out of range [-9223372036854775808, 9223372036854775807]"},
      {R"({"active_deck_id":null})", "active_deck_id: expected integer, got null"},
      {R"({"active_deck_id":"1"})", "active_deck_id: expected integer, got string"},
      {R"({"open_id":null})", "open_id: expected string, got null"},
      {R"({"open_id":5})", "open_id: expected string, got integer"},
      {R"({"is_auto":1})", "is_auto: expected boolean, got integer"},
      {R"({"ratio":"x"})", "ratio: expected number, got string"},
      {R"({"ratio":true})", "ratio: expected number, got boolean"},
      {R"({"config":null})", "config: expected object, got null"},
      {R"({"config":{"audio":{"se_volume_percent":[1]}}})", "config.audio.se_volume_percent: expected integer, got array"},
      {R"({"list":[1,2,"3"]})", "list[2]: expected integer, got string"},
      {R"({"list":{}})", "list: expected array, got object"},
      {R"({"holes":[1,2.5]})", "holes[1]: expected integer, got fraction"},
      {R"({"recipes":{"12":[1],"x":[2]}})", "recipes.x: key is not an integer in range"},
      {R"({"recipes":{"12":[1,null]}})", "recipes.12[1]: expected integer, got null"},
      {R"({"counts":{"a":true}})", "counts.a: expected integer, got boolean"},
      {R"({"extra":[1,{"a":tru}]})", "extra[1].a: invalid literal"},
      {R"({"open_id":"\ud800"})", "open_id: invalid string"},
      {R"({"open_id":"\x"})", "open_id: invalid string"},
      {R"({"notice":"\ud800"})", "notice: invalid string"},
      {R"({"counts":{"a":01}})", "counts.a: invalid number"},
      {R"([])", "expected object, got array"},
      {R"(null)", "expected object, got null"},
  };
  for (const auto& c : cases) {
    auto r = json::Read<Player>(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error().Message(), c.message) << c.text;
  }

  auto table = json::Read<Table<Row>>(R"({"data":[{"id":1},{"id":2},{"id":3},{"id":4,"hp":"x"}]})");
  ASSERT_FALSE(table);
  EXPECT_EQ(table.error().Message(), "data[3].hp: expected integer, got string");
  EXPECT_EQ(table.error().path, "data[3].hp");
}

TEST(JsonRead, MalformedDocumentsAreErrorsNotCrashes) {
  const char* texts[] = {
      "",  " ", "{", "}", "{\"id\":1", "{\"id\":1,}", "{\"id\" 1}", "{\"id\":1} x", "{\"id\":1} {\"id\":2}",
      "{\"id\":1}]", "[1,2", "{\"id\":01}", "{\"id\":1.}", "{\"id\":-}", "{\"id\":\"abc}", "{\"id\":nul}",
      "{\"id\":1}\xff", "{\"id\":\"\xc3\x28\"}", "{id:1}", "{\"id\":1e400}",
  };
  for (const char* t : texts) {
    auto r = json::Read<Row>(std::string_view(t, std::strlen(t)));
    EXPECT_FALSE(r) << "accepted: " << t;
    if (!r) {
      EXPECT_FALSE(r.error().reason.empty());
    }
  }
  auto trailing = json::Read<Row>(R"({"id":1} {"id":2})");
  ASSERT_FALSE(trailing);
  EXPECT_EQ(trailing.error().Message(), "unexpected content after the document");
  EXPECT_EQ(json::Read<Row>("  ").error().Message(), "empty document");
}

TEST(JsonRead, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  std::string deep(200000, '[');
  deep += std::string(200000, ']');
  auto r = json::Read<json::Value>(deep);
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().reason.find("deep"), std::string::npos) << r.error().Message();
}

TEST(JsonRead, EscapedKeysAndStrings) {
  auto r = json::Read<Player>(R"({"open\u005fid":"a\"b\\c\n\u00e9\ud83d\ude00","defa\u0075lt":4})");
  ASSERT_TRUE(r) << r.error().Message();
  EXPECT_EQ(r->open_id, "a\"b\\c\n\xc3\xa9\xf0\x9f\x98\x80");
  EXPECT_EQ(r->default_, 4);
}

TEST(JsonRead, KeysThatAreNoMemberNames) {
  auto r = json::Read<Player>(R"({"default":5,"2tier":6,"default_":7,"tier2":8})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->default_, 5);
  EXPECT_EQ(r->tier2, 6);
}

TEST(JsonRead, EnumsAsNumbers) {
  auto r = json::Read<Player>(R"({"rarity":3})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->rarity, Rarity::Legend);
  EXPECT_FALSE(json::Read<Player>(R"({"rarity":"Rare"})"));
}

TEST(JsonRead, OrderedMapsKeepTheTextsOrder) {
  auto r = json::Read<Player>(R"({"recipes":{"30":[3,1],"4":[],"-2":[9]},"counts":{"z":1,"a":2,"m":3}})");
  ASSERT_TRUE(r) << r.error().Message();
  std::vector<int> keys;
  for (const auto& [k, v] : r->recipes) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int>{30, 4, -2}));
  EXPECT_EQ(r->recipes.at(30), (std::vector<int>{3, 1}));
  std::string names;
  for (const auto& [k, v] : r->counts) names += k;
  EXPECT_EQ(names, "zam");
  EXPECT_EQ(*r->counts.Find("m"), 3);
}

TEST(JsonRead, OnDeserializedRunsAfterEachRecordIsFilled) {
  auto r = json::Read<Table<Counted>>(R"({"data":[{"id":7},{"id":2},{"id":7}],"other":1})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->hooks, 1);
  EXPECT_EQ(r->index, (std::vector<int>{7, 2, 7}));
  EXPECT_EQ(r->data[1].seen, 20);
}

TEST(JsonRead, TopLevelListsMapsOptionalsAndScalars) {
  auto list = json::Read<std::vector<Row>>(R"([{"id":1},{"id":2,"hp":3}])");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[1].hp, 3);

  auto map = json::Read<engine::OrderedMap<std::string, std::optional<std::string>>>(R"({"es_ok":"OK","x":null})");
  ASSERT_TRUE(map);
  EXPECT_EQ(*map->at("es_ok"), "OK");
  EXPECT_FALSE(map->at("x").has_value());

  auto none = json::Read<std::optional<Row>>("null");
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->has_value());
  EXPECT_FALSE(json::Read<Row>("null"));

  auto n = json::Read<int>(" 42 ");
  ASSERT_TRUE(n);
  EXPECT_EQ(*n, 42);
  EXPECT_FALSE(json::Read<int>("42 43"));
  EXPECT_FALSE(json::Read<int>("42]"));
}

TEST(JsonRead, RecordsWithoutMembersAndWithBaseMembers) {
  EXPECT_TRUE(json::Read<Empty>(R"({"a":1})"));
  EXPECT_EQ(json::Write(Empty{}), "{}");
  auto d = json::Read<Derived>(R"({"name":"n","id":4})");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->id, 4);
  EXPECT_EQ(json::Write(*d), R"({"id":4,"name":"n"})");
}

TEST(JsonRead, AReadInsideAHookUsesItsOwnParser) {
  struct Outer {
    std::string inner;
    int innerId = 0;
    void OnDeserialized() {
      if (auto r = json::Read<Row>(inner)) innerId = r->id;
    }
    VANTOR_JSON(Outer, inner)
  };
  auto r = json::Read<std::vector<Outer>>(R"([{"inner":"{\"id\":5}"},{"inner":"{\"id\":6}"}])");
  ASSERT_TRUE(r);
  EXPECT_EQ((*r)[0].innerId, 5);
  EXPECT_EQ((*r)[1].innerId, 6);
}
