/*
 * Plays a small two-clip controller on an Animator and checks state time, pose, events and
 * lookups. SetUp builds the controller and a listener that collects event names, and the tests
 * then start states with Play and move time by frames or by a direct Update. Normalized time is
 * the time played divided by the clip's length, so the expected values depend on clip length,
 * state speed and time scale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "UiFixtures.h"

using namespace engine;

namespace {

class AnimatorTest : public engine::testing::EmptySceneFixture {
 protected:
  void SetUp() override {
    EmptySceneFixture::SetUp();
    // "Idle" loops a second; "Open" plays two seconds once, its time written into the x scale.
    auto idle = std::make_shared<AnimationClip>(AnimationClip{"idle", 1, true, {{0.5f, "blink"}}, nullptr});
    // Writing the clip time into the scale makes the pose measurable: the x scale should equal the
    // clip's time in seconds, up to 2.
    auto open = std::make_shared<AnimationClip>(AnimationClip{
        "open", 2, false, {{0, "begin"}, {1, "half"}, {2, "end"}},
        [](GameObject& g, float t) { g.transform().localScale.x = t; }});
    auto controller = std::make_shared<AnimatorController>();
    // Idle stands first because the first state is the one that plays on waking. Open and FastOpen
    // share one clip and differ in speed, 1 against 2.
    controller->states = {{"Idle", idle, 1}, {"Open", open, 1}, {"FastOpen", open, 2}};
    object = &GameObject::Create("Banner");
    animator = &object->AddComponent<Animator>();
    animator->runtimeAnimatorController = controller;
    animator->Awake();  // the controller arrived after the component woke, as a builder would set it first
    animator->onAnimationEvent.AddListener([this](const AnimationEvent& e) { events.push_back(e.functionName); });
  }
  float Normalized() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

  // Object and animator are plain pointers to things the scene holds; the fixture does not delete
  // them.
  GameObject* object = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, StatesAdvanceInScaledOrUnscaledTimeOverTheirClipsLength) {
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the first state plays on waking";
  struct Case {
    AnimatorUpdateMode mode;
    float timeScale;
    const char* state;
    float normalized;  // after half a second of frames
  };
  for (Case c : {Case{AnimatorUpdateMode::Normal, 1, "Open", 0.25f}, Case{AnimatorUpdateMode::Normal, 0, "Open", 0},
                 Case{AnimatorUpdateMode::Normal, 0.5f, "Open", 0.125f},
                 Case{AnimatorUpdateMode::UnscaledTime, 0, "Open", 0.25f},
                 Case{AnimatorUpdateMode::UnscaledTime, 0, "FastOpen", 0.5f}}) {
    SCOPED_TRACE(std::string(c.state) + " at time scale " + std::to_string(c.timeScale));
    animator->updateMode = c.mode;
    Time::SetTimeScale(c.timeScale);
    // Play on the state that is already playing starts it again from 0. Without that, the second
    // case would keep the 0.25 of the first.
    animator->Play(c.state);
    // 30 frames are 0.5 s. Open reaches 0.5 / 2 = 0.25, and FastOpen at double speed 0.5 * 2 / 2 =
    // 0.5.
    Step(30);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, c.normalized, 1e-4);
    // The length is that of the clip, so it stays 2 for FastOpen as well, although that state
    // takes one second to play.
    EXPECT_EQ(info.length, 2);
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash(std::string("Base Layer.") + c.state));
    EXPECT_NEAR(object->transform().localScale.x, c.normalized * 2, 1e-4);
  }
  Time::SetTimeScale(1);
  animator->Play("Open");
  // 2.5 s over a clip of 2 s gives 1.25, while the pose is held at clip time 2.
  Step(150);
  EXPECT_NEAR(Normalized(), 1.25f, 1e-3) << "past 1 once played through; the pose stays at the end";
  EXPECT_EQ(object->transform().localScale.x, 2);
}

TEST_F(AnimatorTest, EventsFireOnceWhenPassedAndEachLoopOfALoopingClip) {
  animator->Play("Open");
  Step(70);  // 1.1666 s
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "half"}));
  Step(60);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "half", "end"}));
  // Normalized time goes on past 1, but a clip that does not loop must not fire its events a
  // second time.
  Step(60);
  EXPECT_EQ(events.size(), 3u);

  events.clear();
  animator->Play("Idle");
  Step(155);  // 2.58 s: blinks at 0.5, 1.5 and 2.5
  EXPECT_EQ(events, (std::vector<std::string>{"blink", "blink", "blink"}));
}

TEST_F(AnimatorTest, PlayingAtTheEndAndUpdatingByZeroAppliesTheLastPoseAtOnce) {
  // Starting at normalized time 1 skips the events at 0 and 1 s, yet the one exactly at the
  // starting point still fires.
  animator->Play("Open", 0, 1);
  animator->Update(0);
  EXPECT_EQ(object->transform().localScale.x, 2);
  EXPECT_EQ(Normalized(), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"end"}));
}

TEST_F(AnimatorTest, AnEventHandlerThatPlaysAnotherStateStopsTheRestOfTheOldClip) {
  animator->onAnimationEvent.AddListener([this](const AnimationEvent& e) {
    if (e.functionName == "begin") animator->Play("Idle");
  });
  animator->Play("Open");
  // A single update of 1.5 s passes both "begin" and "half". The handler changes the state at
  // "begin", so "half" is dropped, and the time left over is not given to Idle, which stays at 0.
  animator->Update(1.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(Normalized(), 0);
}

TEST_F(AnimatorTest, UnknownStatesAndLayersAndInactiveObjects) {
  animator->Play("Open");
  Step(30);
  animator->Play("Missing");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open")) << "an unknown state changes nothing";
  // There is just layer 0. A wrong layer throws, while an unknown state name is ignored.
  EXPECT_THROW(animator->Play("Open", 1), std::out_of_range);
  EXPECT_THROW(animator->GetCurrentAnimatorStateInfo(1), std::out_of_range);
  EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("FastOpen")));
  EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Missing")));
  EXPECT_EQ(animator->runtimeAnimatorController->animationClips().size(), 2u) << "a clip of two states counts once";

  float before = Normalized();
  object->SetActive(false);
  Step(30);
  EXPECT_EQ(Normalized(), before) << "an inactive animator holds";
}

}  // namespace
