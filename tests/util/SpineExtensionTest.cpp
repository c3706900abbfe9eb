/*
 * Exercises the SpineExtension helpers on a real SkeletonGraphic run by the engine fixture,
 * without drawn assets. Each test gets small skeleton data from UnitData, builds a graphic with
 * MakeGraphic, calls the helpers and advances time with Frames. Since a frame is exactly 1/64 s
 * and the animations last 1 s, 64 frames are one full pass, and the expected track times and
 * callback counts follow from the number of frames.
 */
#include "util/SpineExtension.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "util/SpineAnimationBaseName.h"
#include "util/SpineEventName.h"

namespace Vantor {
namespace {

// Makes new data on each call, so tests share nothing. The two skins differ only in the face
// attachment, which is how the skin tests tell which one is applied.
std::shared_ptr<engine::SkeletonData> UnitData(const std::string& name = "unit") {
  auto data = std::make_shared<engine::SkeletonData>();
  data->SetName(name);
  data->AddSkin("default", {{"face", "face_1"}});
  data->AddSkin("angry", {{"face", "face_2"}});
  data->AddAnimation("wait_l", 1.0f);
  data->AddAnimation("action_l", 1.0f, {{.name = "action", .time = 0.5f}});
  // The events are listed out of time order, "action" at 0.75 before "action" at 0.25, so a lookup
  // that took the first one listed would differ from one that takes the earliest.
  data->AddAnimation("action_double_l", 1.0f,
                     {{.name = "action", .time = 0.75f}, {.name = "hit", .time = 0.1f}, {.name = "action", .time = 0.25f}});
  return data;
}

class SpineExtensionTest : public engine::testing::EngineFixture {
 protected:
  // The data is assigned before Initialize so that the graphic starts with it. A null asset is
  // accepted and gives a graphic without a skeleton, as the last test needs.
  engine::SkeletonGraphic& MakeGraphic(std::shared_ptr<engine::SkeletonData> data) {
    auto& go = engine::GameObject::CreateIn(engine::SceneManager::PersistentScene(), "Unit");
    auto& g = go.AddComponent<engine::SkeletonGraphic>();
    g.skeletonDataAsset = std::move(data);
    g.Initialize(false);
    return g;
  }
  // Frames of 1/64 s add up exactly.
  void Frames(int n) { Step(n, 1.0 / 64); }
};

TEST_F(SpineExtensionTest, PlayingTheSameLoopAgainLeavesItRunning) {
  auto& g = MakeGraphic(UnitData());
  int completes = 0;
  auto first = SpineExtension::PlayAnimation(g, "wait_l", true, [&](engine::TrackEntry&) { ++completes; });
  ASSERT_TRUE(first);
  Frames(32);
  int extraCompletes = 0;
  // The 32 frames before and the 40 here cross the end of the first pass at frame 64, so a
  // callback wrongly added by a repeated call would have fired.
  for (int i = 0; i < 40; ++i) {
    auto again = SpineExtension::PlayAnimation(g, "wait_l", true, [&](engine::TrackEntry&) { ++extraCompletes; });
    EXPECT_EQ(again, first);
    Frames(1);
  }
  // 72 frames are 1.125 s: the track time goes on past the 1 s length instead of wrapping, and
  // exactly one pass has completed.
  EXPECT_FLOAT_EQ(first->trackTime, 72 / 64.0f) << "never restarted";
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(extraCompletes, 0) << "no callback is added to the running entry";

  auto once = SpineExtension::PlayAnimation(g, "wait_l", false);
  ASSERT_TRUE(once);
  EXPECT_NE(once, first) << "another loop flag replaces it";
  EXPECT_FALSE(once->loop);
  EXPECT_EQ(SpineExtension::GetCurrentTrackEntry(g), once);
  // The entry is also reused for a request that does not loop, as long as name and loop flag both
  // match.
  EXPECT_EQ(SpineExtension::PlayAnimation(g, "wait_l", false), once);
}

TEST_F(SpineExtensionTest, ANewAnimationCarriesItsCallbacks) {
  auto& g = MakeGraphic(UnitData());
  SpineExtension::PlayAnimation(g, "wait_l", true);
  std::vector<std::string> log;
  auto entry = SpineExtension::PlayAnimation(
      g, "action_l", false, [&](engine::TrackEntry&) { log.push_back("complete"); },
      [&](engine::TrackEntry&, const engine::SkeletonEvent& e) { log.push_back(e.name); });
  ASSERT_TRUE(entry);
  EXPECT_EQ(SpineExtension::GetCurrentAnimName(g), "action_l");
  // 70 frames are about 1.09 s, past the event at 0.5 s and the end at 1 s, so each callback is
  // due exactly once.
  Frames(70);
  EXPECT_EQ(log, (std::vector<std::string>{"action", "complete"}));
  // An unknown name gives null and leaves the running animation current.
  EXPECT_EQ(SpineExtension::PlayAnimation(g, "no_such_animation", false), nullptr);
  EXPECT_EQ(SpineExtension::GetCurrentAnimName(g), "action_l");
}

TEST_F(SpineExtensionTest, PlayAnimationWithClearRestartsFromTheBeginning) {
  auto& g = MakeGraphic(UnitData());
  int actions = 0;
  auto first = SpineExtension::PlayAnimation(g, "action_l", false, {},
                                             [&](engine::TrackEntry&, const engine::SkeletonEvent&) { ++actions; });
  // 40 frames are 0.625 s, just past the event at 0.5 s. The second run of 40 passes that point
  // again, and a callback surviving the restart would raise the count to 2.
  Frames(40);
  EXPECT_EQ(actions, 1);
  auto restarted = SpineExtension::PlayAnimationWithClear(g, "action_l");
  ASSERT_TRUE(restarted);
  EXPECT_NE(restarted, first);
  EXPECT_FLOAT_EQ(restarted->trackTime, 0);
  EXPECT_EQ(SpineExtension::GetCurrentAnimName(g), "action_l");
  Frames(40);
  EXPECT_EQ(actions, 1) << "the old entry's callbacks went with it";
  EXPECT_FLOAT_EQ(restarted->trackTime, 40 / 64.0f);
}

TEST_F(SpineExtensionTest, CurrentEntryNameAndTimeScale) {
  auto& g = MakeGraphic(UnitData());
  EXPECT_EQ(SpineExtension::GetCurrentTrackEntry(g), nullptr);
  EXPECT_EQ(SpineExtension::GetCurrentAnimName(g), "");
  SpineExtension::SetCurrentTrackEntryTimeScale(g, 0);  // nothing to scale

  auto entry = SpineExtension::PlayAnimation(g, "wait_l", true);
  SpineExtension::SetCurrentTrackEntryTimeScale(g, 0);
  Frames(10);
  EXPECT_FLOAT_EQ(entry->trackTime, 0) << "frozen";
  SpineExtension::SetCurrentTrackEntryTimeScale(g, 1);
  // 8 frames are 0.125 s: the ten frozen frames are not caught up when the scale returns to 1.
  Frames(8);
  EXPECT_FLOAT_EQ(entry->trackTime, 0.125f);

  // Clearing leaves an entry that plays the empty animation rather than no entry, so the name is
  // now that animation's and not "". A mix duration of 0 means the old pose is cut at once, not
  // blended out.
  SpineExtension::ClearAnimation(g);
  EXPECT_EQ(SpineExtension::GetCurrentAnimName(g), engine::AnimationState::EmptyAnimation().name);
  EXPECT_FLOAT_EQ(SpineExtension::GetCurrentTrackEntry(g)->mixDuration, 0);
}

TEST_F(SpineExtensionTest, EventTimesAndDirections) {
  auto& g = MakeGraphic(UnitData());
  EXPECT_FLOAT_EQ(SpineExtension::GetEventTime(g, "action_l", SpineEventName::Action), 0.5f);
  EXPECT_FLOAT_EQ(SpineExtension::GetEventTime(g, "action_double_l", "action"), 0.25f);
  EXPECT_FLOAT_EQ(SpineExtension::GetEventTime(g, "action_double_l", "hit"), 0.1f);
  // An event the animation lacks, an animation without events and an unknown animation all end in
  // the same exception.
  for (auto [animation, event] : {std::pair{"action_l", "hit"}, {"wait_l", "action"}, {"missing", "action"}}) {
    try {
      SpineExtension::GetEventTime(g, animation, event);
      // Reached only when GetEventTime returns; without it a missing exception would pass
      // unnoticed.
      ADD_FAILURE() << animation << " " << event;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Invalid event name");
    }
  }
  // True selects the suffix _l and false _r. UnitData has neither of these animations, so the name
  // is composed without being looked up.
  EXPECT_EQ(SpineExtension::GetAnimationNameWithDirection(g, true, SpineAnimationBaseName::Move), "move_l");
  EXPECT_EQ(SpineExtension::GetAnimationNameWithDirection(g, false, SpineAnimationBaseName::KnockBack),
            "knock_back_r");
}

TEST_F(SpineExtensionTest, ChangingDataAndSkin) {
  auto& g = MakeGraphic(UnitData("placeholder"));
  g.initialSkinName = "angry";
  // The graphic was already initialized by MakeGraphic, so passing true is what makes it start
  // over with the new skin name.
  g.Initialize(true);
  ASSERT_EQ(g.skeleton()->GetAttachment("face"), "face_2");
  auto old = SpineExtension::PlayAnimation(g, "wait_l", true);

  SpineExtension::ChangeSkeletonDataAsset(g, UnitData("loaded"));
  EXPECT_EQ(g.skeleton()->data().name(), "loaded");
  // The initial skin name belongs to the old data and is cleared with it, which leaves the new
  // skeleton with no skin until ChangeSkin.
  EXPECT_EQ(g.initialSkinName, "");
  EXPECT_EQ(g.skeleton()->skin(), nullptr);
  EXPECT_EQ(SpineExtension::GetCurrentTrackEntry(g), nullptr) << "a fresh animation state";
  EXPECT_NE(SpineExtension::PlayAnimation(g, "wait_l", true), old);

  SpineExtension::ChangeSkin(g, "angry");
  EXPECT_EQ(g.skeleton()->GetAttachment("face"), "face_2");
  // An unknown skin is ignored and the one in use stays.
  SpineExtension::ChangeSkin(g, "no_such_skin");
  EXPECT_EQ(g.skeleton()->GetAttachment("face"), "face_2");
}

// Without data the helpers do nothing or answer null or an empty name; GetEventTime alone throws,
// since it has no time to return.
TEST_F(SpineExtensionTest, AGraphicWithoutDataIsLeftAlone) {
  auto& g = MakeGraphic(nullptr);
  SpineExtension::ClearAnimation(g);
  SpineExtension::ChangeSkin(g, "angry");
  EXPECT_EQ(SpineExtension::PlayAnimation(g, "wait_l", true), nullptr);
  EXPECT_EQ(SpineExtension::PlayAnimationWithClear(g, "wait_l"), nullptr);
  EXPECT_EQ(SpineExtension::GetCurrentAnimName(g), "");
  EXPECT_THROW(SpineExtension::GetEventTime(g, "action_l", "action"), std::runtime_error);
}

}  // namespace
}  // namespace Vantor
