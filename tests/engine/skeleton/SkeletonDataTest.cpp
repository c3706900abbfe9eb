/*
 * Checks that skeleton data obeys the same rules for names and event times whether it is read from
 * a file, parsed from inline JSON or built through AddAnimation. The reading functions return a
 * false value and fill the caller's error string, while AddAnimation throws std::invalid_argument.
 * The expected names, times and bounds come from the sample file, so the two must be changed
 * together.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/SkeletonData.h"
#include "engine/testing/TestPaths.h"

namespace engine {
namespace {

const std::string SamplePath = engine::testing::SourceDir().string() + "/fixtures/skeletons/unit_sample.json";

TEST(SkeletonData, ReadsTheSampleFile) {
  std::string error;
  auto data = SkeletonData::FromFile(SamplePath, error);
  // ASSERT stops the test on a failed load, so the lines below never go through an empty pointer,
  // and it prints the reason.
  ASSERT_TRUE(data) << error;
  EXPECT_EQ(data->name(), "unit_sample");
  EXPECT_EQ(data->bounds(), Rect(-60, 0, 120, 210));
  EXPECT_FLOAT_EQ(data->defaultMix(), 0.1f);

  std::vector<std::string> names;
  for (const auto& a : data->animations()) names.push_back(a.name);
  // The comparison covers order as well as content, so the animations must not come back sorted by
  // name.
  EXPECT_EQ(names, (std::vector<std::string>{"wait_l", "move_l", "action_l", "action_double_l", "knock_back_l",
                                             "animation"}));

  const auto* action = data->FindAnimation("action_l");
  ASSERT_TRUE(action);
  EXPECT_FLOAT_EQ(action->duration, 1.0f);
  ASSERT_EQ(action->events.size(), 1u);
  EXPECT_EQ(action->events[0].name, "action");
  EXPECT_EQ(action->events[0].intValue, 1);
  EXPECT_FLOAT_EQ(action->events[0].floatValue, 0.5f);
  EXPECT_EQ(action->events[0].stringValue, "hit");

  // Events come in time order whatever the file's order.
  const auto* twice = data->FindAnimation("action_double_l");
  ASSERT_EQ(twice->events.size(), 2u);
  EXPECT_EQ(twice->events[0].intValue, 1);
  EXPECT_EQ(twice->events[1].intValue, 2);

  EXPECT_EQ(data->FindEventTime("animation", "ev_stop_animation"), 1.25f);
  EXPECT_EQ(data->FindEventTime("action_double_l", "action"), 0.3f);
  // A lookup that misses tests false, whichever of the two names is unknown.
  EXPECT_FALSE(data->FindEventTime("animation", "missing"));
  EXPECT_FALSE(data->FindEventTime("missing", "action"));

  ASSERT_TRUE(data->DefaultSkin());
  EXPECT_EQ(data->FindSkin("face_2")->attachments.at("face"), "face_2");
  EXPECT_FALSE(data->FindSkin("face_3"));
}

TEST(SkeletonData, MinimalDocumentHasDefaults) {
  std::string error;
  // The unknown key "extra" must be skipped rather than refused, and an animation without a
  // duration gets 0.
  auto data = SkeletonData::FromJson(R"({"animations": [{"name": "idle"}], "extra": [1, 2]})", error);
  ASSERT_TRUE(data) << error;
  EXPECT_EQ(data->animations().size(), 1u);
  EXPECT_EQ(data->animations()[0].duration, 0.0f);
  EXPECT_EQ(data->bounds(), Rect());
  EXPECT_EQ(data->defaultMix(), 0.0f);
  EXPECT_FALSE(data->DefaultSkin());
}

TEST(SkeletonData, RejectsBadDocumentsWithAReason) {
  // Each document breaks one rule. For example, 1e300 is valid JSON but larger than a float can
  // hold, and an event at 1.5 lies past a duration of 1.
  struct Case {
    const char* json;
    const char* reason;  // a part of the message
  } cases[] = {
      {"{", "not valid JSON"},
      {"[]", "not an object"},
      {R"({"animations": {}})", "not a list"},
      {R"({"animations": [{"duration": 1}]})", "no name"},
      {R"({"animations": [{"name": "a"}, {"name": "a"}]})", "appears twice"},
      {R"({"animations": [{"name": "a", "duration": -1}]})", "invalid duration"},
      {R"({"animations": [{"name": "a", "duration": "1"}]})", "not a number"},
      {R"({"animations": [{"name": "a", "duration": 1e300}]})", "out of range"},
      {R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 1.5}]}]})", "outside"},
      {R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "int": 1.5}]}]})", "32-bit integer"},
      {R"({"animations": [{"name": "a", "duration": 1, "events": [{"time": 0}]}]})", "no name"},
      {R"({"default_mix": -0.5})", "negative"},
      {R"({"bounds": {"width": -1}})", "negative size"},
      {R"({"skins": [{"name": "s"}, {"name": "s"}]})", "appears twice"},
      {R"({"skins": [{"name": "s", "attachments": {"face": 3}}]})", "not a text"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(SkeletonData::FromJson(c.json, error)) << c.json;
    // Matching only a fragment leaves the rest of the message free to change.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(SkeletonData, MissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(SkeletonData::FromFile(SamplePath + ".missing", error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(SkeletonData, BuildingInCodeChecksLikeTheFile) {
  SkeletonData data;
  // The events are given as 0.3 then 0.1 and must be sorted on the way in, so spark comes first.
  data.AddAnimation("hit", 0.5f, {{"flash", 0.3f}, {"spark", 0.1f}});
  EXPECT_EQ(data.FindAnimation("hit")->events[0].name, "spark");
  EXPECT_THROW(data.AddAnimation("hit", 1), std::invalid_argument);
  EXPECT_THROW(data.AddAnimation("late", 0.5f, {{"e", 0.6f}}), std::invalid_argument);
  // References survive later additions.
  const auto* hit = data.FindAnimation("hit");
  // A hundred additions would make a plain vector reallocate and leave hit dangling, so the
  // elements must stay where they are. The names a0 to a99 are all new, so none is refused as a
  // duplicate.
  for (int i = 0; i < 100; ++i) data.AddAnimation("a" + std::to_string(i), 1);
  EXPECT_EQ(hit->name, "hit");
}

}  // namespace
}  // namespace engine
