/*
 * Checks how JSON text is read into C++ records, lists, maps, optionals and scalars, and what is
 * refused. The records below name their JSON members with VANTOR_JSON; json::Read fills one from
 * text and returns either the value or an error with a key path and a reason. The first tests
 * cover defaults, nulls, ranges and messages, the later ones long numbers, faults inside ignored
 * members, a byte-by-byte comparison with simdjson, and reading in place from a ParseBuffer.
 */
#include <gtest/gtest.h>
#include <simdjson.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace json = engine::json;

namespace {

enum class Rarity : std::int32_t { Common = 1, Rare = 2, Legend = 3 };

// The defaults are not zero, so a test can tell a member that kept its default from one that was
// reset.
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

// Holds one member for each kind of value the reader supports, so that most error cases can be run
// against a single record.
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
  // Not empty by default, which shows whether a list in the text replaces the old elements or is
  // added to them.
  std::vector<int> list = {7, 8, 9};
  std::vector<std::optional<int>> holes;
  engine::OrderedMap<int, std::vector<int>> recipes;
  engine::OrderedMap<std::string, int> counts;
  Config config;
  // Takes JSON of whatever type and is null until something is read into it.
  json::Value extra;
  // Keys that cannot be C++ names, a keyword here and a leading digit below, are given to the
  // macro as a (member, "key") pair.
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
  // Counts the hook's calls, to show that it runs once per record.
  int hooks = 0;
  // Relies on data being complete; clearing index first keeps a repeated call from doubling it.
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
  // Derived from id, so a hook that ran before id was read would leave 0 here.
  void OnDeserialized() { seen = id * 10; }
  VANTOR_JSON(Counted, id)
};

// Takes no member, so reading it only checks that the text is a valid JSON object.
struct Empty {
  VANTOR_JSON(Empty)
};

// Has no member list of its own; Derived names the inherited id in its macro.
struct Base {
  int id = 0;
};
struct Derived : Base {
  std::string name;
  VANTOR_JSON(Derived, id, name)
};

}  // namespace

TEST(JsonRead, MissingKeysKeepTheConstructorsValuesAtEveryLevel) {
  // Sets one value at the third level only, so its siblings and the members of each outer level
  // must all keep their defaults.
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

  // Once the key is present, the nested record starts from Config's own defaults and not from
  // those Tuned gave it: the volume is 100, not 10, and play_effect is true, not false.
  tuned = json::Read<Tuned>(R"({"config":{"audio":{"se_volume_percent":5}}})");
  ASSERT_TRUE(tuned);
  EXPECT_EQ(tuned->config.audio.bgm_volume_percent, 100);
  EXPECT_EQ(tuned->config.audio.se_volume_percent, 5);
  EXPECT_TRUE(tuned->config.play_effect);

  auto player = json::Read<Player>(R"({"list":[4]})");
  ASSERT_TRUE(player);
  // The list is replaced: [4] does not become 7, 8, 9, 4.
  EXPECT_EQ(player->list, std::vector<int>{4});
}

TEST(JsonRead, UnknownKeysAreIgnoredWhateverTheyHold) {
  // The unknown keys stand before, between and after the known ones, and "id2" begins like "id",
  // so a match on the prefix alone would be wrong.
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
  // A null list element stays in its place as an empty optional, so later positions do not shift.
  EXPECT_EQ(r->holes, (std::vector<std::optional<int>>{1, std::nullopt, 3}));

  r = json::Read<Player>(R"({"finished_at":4294967297,"notice":"x"})");
  ASSERT_TRUE(r);
  // This is 2^32 + 1, which would come out as 1 if it passed through 32 bits.
  EXPECT_EQ(r->finished_at, 4294967297);
  EXPECT_EQ(r->notice, "x");
}

TEST(JsonRead, IntegersFractionsAndRanges) {
  // Integer tokens are accepted for float and double members, and 4294967295 is the largest value
  // flags can hold.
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
  // The message is the path, a colon and the reason: members and map keys are joined by dots, list
  // positions stand in brackets, and a fault at the top has no path. Integers are judged by how
  // they are written, so 2.0 and 1e3 are refused although their values are whole. Range errors
  // quote the number and the limits of the member's type.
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

  // The path also runs through a templated record: the fourth row has index 3.
  auto table = json::Read<Table<Row>>(R"({"data":[{"id":1},{"id":2},{"id":3},{"id":4,"hp":"x"}]})");
  ASSERT_FALSE(table);
  EXPECT_EQ(table.error().Message(), "data[3].hp: expected integer, got string");
  EXPECT_EQ(table.error().path, "data[3].hp");
}

TEST(JsonRead, MalformedDocumentsAreErrorsNotCrashes) {
  // Covers truncated text, content after the document, stray commas, malformed numbers and
  // literals, bytes that are not UTF-8, and a number beyond the range of double.
  const char* texts[] = {
      "",  " ", "{", "}", "{\"id\":1", "{\"id\":1,}", "{\"id\" 1}", "{\"id\":1} x", "{\"id\":1} {\"id\":2}",
      "{\"id\":1}]", "[1,2", "{\"id\":01}", "{\"id\":1.}", "{\"id\":-}", "{\"id\":\"abc}", "{\"id\":nul}",
      "{\"id\":1}\xff", "{\"id\":\"\xc3\x28\"}", "{id:1}", "{\"id\":1e400}",
  };
  for (const char* t : texts) {
    auto r = json::Read<Row>(std::string_view(t, std::strlen(t)));
    EXPECT_FALSE(r) << "accepted: " << t;
    if (!r) {
      // Whatever went wrong, the caller gets some text to show.
      EXPECT_FALSE(r.error().reason.empty());
    }
  }
  auto trailing = json::Read<Row>(R"({"id":1} {"id":2})");
  ASSERT_FALSE(trailing);
  EXPECT_EQ(trailing.error().Message(), "unexpected content after the document");
  // Text made only of spaces counts as empty.
  EXPECT_EQ(json::Read<Row>("  ").error().Message(), "empty document");
}

TEST(JsonRead, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  // The brackets balance, so the text is valid JSON and only its depth can be the reason for
  // refusal.
  std::string deep(200000, '[');
  deep += std::string(200000, ']');
  auto r = json::Read<json::Value>(deep);
  ASSERT_FALSE(r);
  // Looks for one word of the reason, which leaves the rest of the wording free to change.
  EXPECT_NE(r.error().reason.find("deep"), std::string::npos) << r.error().Message();
}

TEST(JsonRead, EscapedKeysAndStrings) {
  auto r = json::Read<Player>(R"({"open\u005fid":"a\"b\\c\n\u00e9\ud83d\ude00","defa\u0075lt":4})");
  ASSERT_TRUE(r) << r.error().Message();
  EXPECT_EQ(r->open_id, "a\"b\\c\n\xc3\xa9\xf0\x9f\x98\x80");
  EXPECT_EQ(r->default_, 4);
}

TEST(JsonRead, KeysThatAreNoMemberNames) {
  // The C++ names "default_" and "tier2" are unknown keys here. They come last, so if they were
  // matched, 7 and 8 would overwrite 5 and 6.
  auto r = json::Read<Player>(R"({"default":5,"2tier":6,"default_":7,"tier2":8})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->default_, 5);
  EXPECT_EQ(r->tier2, 6);
}

TEST(JsonRead, EnumsAsNumbers) {
  auto r = json::Read<Player>(R"({"rarity":3})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->rarity, Rarity::Legend);
  // An enum is read from its number only; the name of an enumerator is refused.
  EXPECT_FALSE(json::Read<Player>(R"({"rarity":"Rare"})"));
}

TEST(JsonRead, OrderedMapsKeepTheTextsOrder) {
  // A sorted map would give -2, 4, 30 and "amz" instead of the order in the text. The integer keys
  // are converted from JSON strings, negative ones included.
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
  // The table's hook runs once, after its last row, and not once per row.
  EXPECT_EQ(r->hooks, 1);
  // The index holds all three ids, duplicates included, so the list was complete when the hook
  // ran.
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

  // A null document is a success for an optional, which stays empty, while the plain record
  // refuses it.
  auto none = json::Read<std::optional<Row>>("null");
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->has_value());
  EXPECT_FALSE(json::Read<Row>("null"));

  // Spaces around the document are allowed; a second value or a stray bracket after it is not.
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
  // Members are written in the order the macro lists them, whatever their order in the text.
  EXPECT_EQ(json::Write(*d), R"({"id":4,"name":"n"})");
}

TEST(JsonRead, AReadInsideAHookUsesItsOwnParser) {
  struct Outer {
    std::string inner;
    int innerId = 0;
    // Runs while the outer list is still being parsed. A parser shared between the two reads would
    // lose its place, so the list has a second element that must still be read correctly after the
    // first hook.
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

namespace {

// The defaults of -1 show up if a member was never filled, where 0 could pass for a result.
struct Numbers {
  double d = -1;
  float f = -1;
  json::Value v;
  VANTOR_JSON(Numbers, d, f, v)
};

}  // namespace

TEST(JsonRead, NumbersReadAsTheNearestDoubleWhateverTheirLength) {
  struct Case {
    std::string token;
    double exact;
  };
  // 400 zeros after the point put the next digit at 1e-401, below the range of double, so a reader
  // must combine the digits with the exponent before it decides: followed by "1e100" the value is
  // 1e-301, and by "1e80" it is the subnormal 1e-321.
  const std::string zeros(400, '0');
  // Tokens that need care: many digits, huge exponents on a zero, and results that round to zero.
  // The long one starting with 1.000 lies just above the midpoint between 1 and the next double,
  // so cutting off its last digits would round it down to 1.
  const Case cases[] = {
      {"0.95000000000000000000", 0.95},
      {"-0.95000000000000000000", -0.95},
      {"0.3333333333333333333333333333", 0.3333333333333333333333333333},
      {"0.1234567890123456789012345", 0.1234567890123456789012345},
      {"0.000000000000000000000000000001234567890123456789012", 1.234567890123456789012e-30},
      {"1.00000000000000011102230246251565404236316680908203126", 1.00000000000000011102230246251565404236316680908203126},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"0e40000000000000000000", 0.0},
      {"0.0E-40000000000000000000", 0.0},
      {"1e-400", 0.0},
      {"0." + zeros + "1", 0.0},
      {"-0." + zeros + "1e10", -0.0},
      {"-0." + zeros + "1e80", -1e-321},
      {"0." + zeros + "1e100", 1e-301},
      {"2.5e-3", 0.0025},
      {"0.5" + std::string(40, ' '), 0.5},
  };
  for (const auto& c : cases) {
    // The same token goes into a double, a float and a generic value, so all three ways of reading
    // a number are checked together.
    auto r = json::Read<Numbers>("{\"d\":" + c.token + ",\"f\":" + c.token + ",\"v\":" + c.token + "}");
    ASSERT_TRUE(r) << c.token << ": " << r.error().Message();
    EXPECT_EQ(r->d, c.exact) << c.token;
    // The float is expected to equal the double result converted to float.
    EXPECT_EQ(r->f, static_cast<float>(c.exact)) << c.token;
    // Also holds for the 30-digit integer, which a generic value stores as a double.
    ASSERT_TRUE(r->v.IsDouble()) << c.token;
    EXPECT_EQ(r->v.AsDouble(), c.exact) << c.token;
  }
  auto negativeZero = json::Read<double>("-0e40000000000000000000");
  ASSERT_TRUE(negativeZero);
  // Tested on its own because -0.0 == 0.0, so the comparisons in the loop cannot see the sign.
  EXPECT_TRUE(std::signbit(*negativeZero));

  // Too large is an error, whereas too small rounds to zero; a malformed token is reported as
  // invalid and not as out of range.
  const std::pair<std::string, const char*> refused[] = {
      {"1e400", "d: number out of range"},
      {"1" + zeros, "d: number out of range"},
      {"-1" + zeros + ".5", "d: number out of range"},
      {"0.95000000000000000000.5", "d: invalid number"},
      {"00.95000000000000000000", "d: invalid number"},
      {"0.95000000000000000000e", "d: invalid number"},
      {"-.95000000000000000000", "d: invalid number"},
  };
  for (const auto& [token, message] : refused) {
    auto r = json::Read<Numbers>("{\"d\":" + token + "}");
    ASSERT_FALSE(r) << token;
    EXPECT_EQ(r.error().Message(), message) << token;
    // Here the token is the whole document, so the generic value has to refuse it as well.
    EXPECT_FALSE(json::Read<json::Value>(token)) << token;
  }
  // An integer member still tells a long fraction from an integer out of its range.
  EXPECT_EQ(json::Read<Row>(R"({"id":0e40000000000000000000})").error().Message(), "id: expected integer, got fraction");
  // rfind with position 0 returns 0 only if the reason begins with this text; the quoted number is
  // too long to compare in full.
  EXPECT_EQ(json::Read<Row>("{\"id\":1" + zeros + "}").error().reason.rfind("integer 1000", 0), 0u);
}

// A member that no record takes is skipped but still checked, and its faults carry a path like
// those of known members.
TEST(JsonRead, InvalidJsonInsideIgnoredMembersIsAnError) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"id":7,"junk":tru})", "junk: invalid literal"},
      {R"({"id":7,"junk":nulll})", "junk: invalid literal"},
      {R"({"id":7,"junk":01})", "junk: invalid number"},
      {R"({"id":7,"junk":1.2.3})", "junk: invalid number"},
      {R"({"id":7,"junk":-})", "junk: invalid number"},
      {R"({"id":7,"junk":"\x"})", "junk: invalid string"},
      {R"({"id":7,"junk":"\ud800"})", "junk: invalid string"},
      {R"({"id":7,"junk":[1,{"a":[0,fals]}]})", "junk[1].a[1]: invalid literal"},
      {R"({"id":7,"junk":{"\x":1}})", "junk: invalid string"},
      {R"({"junk":{"a":01},"id":7})", "junk.a: invalid number"},
  };
  for (const auto& [text, message] : cases) {
    auto r = json::Read<Row>(text);
    ASSERT_FALSE(r) << text;
    EXPECT_EQ(r.error().Message(), message) << text;
    // The same text must also fail where nothing is taken at all, and where it is a row inside a
    // list.
    EXPECT_FALSE(json::Read<Empty>(text)) << text;
    EXPECT_FALSE(json::Read<Table<Row>>(std::string(R"({"data":[)") + text + "]}")) << text;
  }
  // These faults are in the structure and not in a single value; only the refusal is checked, not
  // the message.
  for (const char* text : {R"({"id":7,"junk":[1,,2]})", R"({"id":7,"junk":[1}})", R"({"id":7,"junk":{"a" 1}})",
                           R"({"id":7,"junk":{"a":1 "b":2}})", R"({"id":7,"junk":{1:2}})", R"({"id":7,"junk":})",
                           R"({"id":7,"junk":[1 2]})"}) {
    EXPECT_FALSE(json::Read<Row>(text)) << text;
    EXPECT_FALSE(json::Read<Empty>(text)) << text;
  }
  // Valid JSON that no member takes stays ignored, even a number no double holds.
  auto r = json::Read<Row>(R"({"a":1e400,"b":0e40000000000000000000,"c":"\ud83d\ude00\"","d":[[],{}],"id":7})");
  ASSERT_TRUE(r) << r.error().Message();
  EXPECT_EQ(r->id, 7);
}

namespace {

// Takes three of the four keys in the text below and leaves "junk" to be skipped, so both ways
// through the reader are used.
struct Mixed {
  int id = 0;
  std::string x;
  std::vector<int> hp;
  VANTOR_JSON(Mixed, id, x, hp)
};

}  // namespace

// Every one-byte change of a document is accepted exactly when simdjson's full parse, which
// checks every byte, accepts it (a record that takes some members may refuse more, for types).
TEST(JsonRead, AcceptsWhatAValidatingParserAcceptsAndNothingElse) {
  // Combines literals, a number with an exponent, escapes and empty and nested containers, so that
  // a changed byte can hit each of them.
  const std::string text =
      R"({"id":7,"junk":{"a":[true,false,null,-1.5e3,"s\n\u0041"],"b":{},"c":0},"hp":[2,3],"x":"y"})";
  simdjson::dom::parser validator;
  const std::string replacements = "{}[]\",:\\ tfnrue0-1.eE+xa";
  int changed = 0;
  auto check = [&](const std::string& doc) {
    // Copies the text into a buffer with the extra bytes at the end that simdjson needs.
    simdjson::padded_string padded(doc);
    const bool valid = validator.parse(padded).error() == simdjson::SUCCESS;
    // Parsed again only if the first parse succeeded, since value_unsafe must not be called on a
    // failed result.
    const bool object = valid && validator.parse(padded).value_unsafe().is_object();
    EXPECT_EQ(json::Read<json::Value>(doc).ok(), valid) << doc;
    // Empty accepts exactly the valid objects; other valid documents, such as a lone number, are
    // refused for their type.
    EXPECT_EQ(json::Read<Empty>(doc).ok(), object) << doc;
    // Goes one way only: whatever Mixed accepts must be a valid object, but a valid object can
    // still be refused, for example if the change turns id into a string.
    EXPECT_TRUE(!json::Read<Mixed>(doc) || object) << doc;
    ++changed;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    for (char c : replacements) {
      // The same character would give the unchanged text again.
      if (c == text[i]) continue;
      std::string doc = text;
      doc[i] = c;
      check(doc);
    }
    // Also tries the text with this byte left out.
    check(text.substr(0, i) + text.substr(i + 1));
  }
  // Guards against a loop that ends early and would let the test pass with hardly a document
  // checked.
  EXPECT_GT(changed, 2000);
}

TEST(JsonRead, ATextWrittenIntoAParseBufferReadsInPlace) {
  json::ParseBuffer buffer;
  // A new buffer holds no text and reads as an empty document.
  EXPECT_EQ(json::Read<Row>(buffer).error().Message(), "empty document");
  // One buffer serves all the texts. The second is shorter than the first, so bytes left over from
  // an earlier text must not be read, and the third checks that an error leaves the buffer usable.
  for (std::string text : {R"({"id":1,"hp":2})", R"({"id":3})", R"({"id":4} x)", R"({"id":5,"hp":6,"z":[1,2,3]})"}) {
    // Resize returns exactly as many writable bytes as asked for; the text has to be copied in
    // before the read.
    auto bytes = buffer.Resize(text.size());
    ASSERT_EQ(bytes.size(), text.size());
    std::memcpy(bytes.data(), text.data(), text.size());
    EXPECT_EQ(buffer.text(), text);
    auto inPlace = json::Read<Row>(buffer);
    // Reading the same text from a string gives the reference, so value and error message must
    // agree between the two ways.
    auto copied = json::Read<Row>(text);
    ASSERT_EQ(inPlace.ok(), copied.ok()) << text;
    if (inPlace) {
      EXPECT_EQ(json::Write(*inPlace), json::Write(*copied));
    } else {
      EXPECT_EQ(inPlace.error().Message(), copied.error().Message());
    }
  }
  buffer.Clear();
  // Clear gives up the storage as well as the text.
  EXPECT_EQ(buffer.capacity(), 0u);
}
