/*
 * Runs SkeletonGraphic components through stepped engine frames and checks when their callbacks
 * fire, what slows or stops them and which skin supplies an attachment. SetUp loads the sample
 * data before each test, and MakeGraphic hands it to a new graphic. A test then sets an animation
 * on the graphic's state, hangs listeners on the returned entry and calls Step. The expected
 * frames follow from the step length, the time scales and the times in the sample file.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TestPaths.h"

namespace engine {
namespace {

const std::string SamplePath = engine::testing::SourceDir().string() + "/fixtures/skeletons/unit_sample.json";

// Writes "update" and "late" into a shared log, to place skeleton events within the frame.
class FrameProbe : public Component {
 public:
  explicit FrameProbe(std::vector<std::string>& log) : log_(log) {}
  void Update() override { log_.push_back("update"); }
  void LateUpdate() override { log_.push_back("late"); }

 private:
  std::vector<std::string>& log_;
};

class SkeletonGraphicTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::string error;
    data_ = SkeletonData::FromFile(SamplePath, error);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use data_
    // without checking it.
    ASSERT_TRUE(data_) << error;
  }

  // Adding the component runs Awake before there is any data, so the state exists only after the
  // asset is assigned and Initialize is called. Keep that order.
  SkeletonGraphic& MakeGraphic(const std::string& name = "Unit") {
    auto& go = GameObject::CreateIn(SceneManager::PersistentScene(), name);
    auto& g = go.AddComponent<SkeletonGraphic>();
    g.skeletonDataAsset = data_;
    g.Initialize(false);
    return g;
  }

  std::shared_ptr<SkeletonData> data_;
};

// 1/64 s frames add up exactly; the action event at 0.4 s lies inside frame 26 (at speed 1).
TEST_F(SkeletonGraphicTest, AnActionEventFiresOnceAtItsTimeAtBothBattleSpeeds) {
  // At speed 1 the event falls at 0.4 * 64 = 25.6 frames, so frame 26 passes it. At speed 2 each
  // frame advances 1/32 s, giving 12.8 and so frame 13.
  struct Case {
    float speed;
    int frame;
  } cases[] = {{1, 26}, {2, 13}};
  for (const auto& c : cases) {
    Time::SetTimeScale(c.speed);
    auto& g = MakeGraphic();
    std::vector<int> frames;
    int completedAt = 0;
    int startFrame = Time::FrameCount();
    auto entry = g.animationState()->SetAnimation(0, "action_l", false);
    entry->OnEvent([&](TrackEntry&, const SkeletonEvent& e) {
      EXPECT_EQ(e.name, "action");
      frames.push_back(Time::FrameCount() - startFrame);
    });
    entry->OnComplete([&](TrackEntry&) { completedAt = Time::FrameCount() - startFrame; });
    // 200 frames run well past the end of the animation, so an event that fired a second time
    // would show up in frames.
    Step(200, 1.0 / 64);
    EXPECT_EQ(frames, std::vector<int>{c.frame}) << "speed " << c.speed;
    // Completion comes on the frame that reaches the 1 s duration exactly: frame 64 at speed 1,
    // frame 32 at speed 2.
    EXPECT_EQ(completedAt, static_cast<int>(64 / c.speed)) << "speed " << c.speed;
    // The listeners hold references to this round's locals, so the graphic has to be gone before
    // they leave scope.
    Destroy(g.gameObject());
    Step();
  }
}

TEST_F(SkeletonGraphicTest, EventsFireInTheAnimationStepOfTheFrame) {
  std::vector<std::string> log;
  auto& g = MakeGraphic();
  g.gameObject().AddComponent<FrameProbe>(log);
  auto entry = g.animationState()->SetAnimation(0, "move_l", true);
  entry->OnEvent([&](TrackEntry&, const SkeletonEvent& e) { log.push_back(e.name); });
  // One 0.3 s frame passes the step event at 0.25 s but not the end of the 0.5 s loop, so a single
  // event is logged.
  Step(1, 0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"update", "step", "late"}));
}

TEST_F(SkeletonGraphicTest, ALoopingAnimationCompletesEveryCycle) {
  auto& g = MakeGraphic();
  int completes = 0, steps = 0;
  auto entry = g.animationState()->SetAnimation(0, "move_l", true);
  entry->OnComplete([&](TrackEntry&) { ++completes; });
  entry->OnEvent([&](TrackEntry&, const SkeletonEvent&) { ++steps; });
  Step(224, 1.0 / 64);  // 3.5 s of a 0.5 s loop
  // 224 / 64 = 3.5 s is exactly seven loops. Reaching the end of a loop already counts as
  // completing it, unlike an event, which has to be passed.
  EXPECT_EQ(completes, 7);
  EXPECT_EQ(steps, 7);
  // 240 frames make 3.75 s, which is 0.25 s into the eighth loop.
  Step(16, 1.0 / 64);  // up to the event's time: it fires once the time passes it
  EXPECT_EQ(steps, 7);
  Step(1, 1.0 / 64);
  EXPECT_EQ(completes, 7);
  EXPECT_EQ(steps, 8);
}

TEST_F(SkeletonGraphicTest, FrozenByTimeScaleZeroFiresNothing) {
  auto& g = MakeGraphic();
  int notices = 0;
  auto entry = g.animationState()->SetAnimation(0, "action_l", false);
  entry->OnEvent([&](TrackEntry&, const SkeletonEvent&) { ++notices; });
  entry->OnComplete([&](TrackEntry&) { ++notices; });

  entry->timeScale = 0;  // a frozen unit
  Step(120);
  EXPECT_EQ(notices, 0);
  entry->timeScale = 1;
  Time::SetTimeScale(0);  // the paused battle
  Step(120);
  EXPECT_EQ(notices, 0);
  // Neither freeze let any time build up, so the animation starts from 0 when both scales are back
  // at 1.
  EXPECT_EQ(entry->trackTime, 0);
  Time::SetTimeScale(1);
  Step(70);
  // The two notices are the event at 0.4 s and the completion at 1 s.
  EXPECT_EQ(notices, 2);
}

TEST_F(SkeletonGraphicTest, OnlyActiveEnabledGraphicsAdvanceAndUnscaledOnesIgnoreTheTimeScale) {
  auto& hidden = MakeGraphic("Hidden");
  auto& disabled = MakeGraphic("Disabled");
  auto& unscaled = MakeGraphic("Unscaled");
  auto& fast = MakeGraphic("Fast");
  unscaled.unscaledTime = true;
  fast.timeScale = 2;
  hidden.gameObject().SetActive(false);
  disabled.SetEnabled(false);
  // A track can be set on a hidden or disabled graphic; it waits at time 0.
  for (auto* g : {&hidden, &disabled, &unscaled, &fast}) g->animationState()->SetAnimation(0, "wait_l", true);

  Time::SetTimeScale(0.5f);
  // Four frames make 1 s of unscaled time and 0.5 s of scaled time. The fast graphic doubles its
  // 0.5 s, so it ends level with the unscaled one.
  Step(4, 0.25);
  EXPECT_EQ(hidden.animationState()->GetCurrent(0)->trackTime, 0);
  EXPECT_EQ(disabled.animationState()->GetCurrent(0)->trackTime, 0);
  EXPECT_FLOAT_EQ(unscaled.animationState()->GetCurrent(0)->trackTime, 1.0f);
  EXPECT_FLOAT_EQ(fast.animationState()->GetCurrent(0)->trackTime, 1.0f);

  hidden.gameObject().SetActive(true);
  Step(1, 0.25);
  // A graphic shown again does not catch up on the time it missed: it gets only this frame's 0.25
  // * 0.5 = 0.125 s.
  EXPECT_FLOAT_EQ(hidden.animationState()->GetCurrent(0)->trackTime, 0.125f);
}

TEST_F(SkeletonGraphicTest, NoStateBeforeInitialisationOrWithoutData) {
  auto& go = GameObject::CreateIn(SceneManager::PersistentScene(), "Empty");
  auto& g = go.AddComponent<SkeletonGraphic>();  // Awake ran without data
  EXPECT_FALSE(g.IsValid());
  EXPECT_FALSE(g.animationState());
  EXPECT_EQ(g.GetBounds(), Rect());
  // Frames must also pass without trouble over a graphic that has no state.
  Step(3);

  g.skeletonDataAsset = data_;
  g.Initialize(false);
  ASSERT_TRUE(g.animationState());
  EXPECT_EQ(g.GetBounds(), Rect(-60, 0, 120, 210));
}

TEST_F(SkeletonGraphicTest, ReinitialisingGivesAFreshStateEvenFromItsOwnCallback) {
  auto& g = MakeGraphic();
  AnimationState* before = g.animationState();
  auto entry = before->SetAnimation(0, "move_l", true);
  int events = 0;
  entry->OnEvent([&](TrackEntry&, const SkeletonEvent&) {
    ++events;
    g.Initialize(true);  // the state running this callback goes away
  });
  // The 0.3 s frame crosses the event at 0.25 s, which triggers the callback and so the rebuild in
  // the middle of the update.
  Step(1, 0.3);
  EXPECT_EQ(events, 1);
  EXPECT_NE(g.animationState(), nullptr);
  EXPECT_FALSE(g.animationState()->GetCurrent(0));
  // The entry handle stays usable after its state has been replaced and reports that it no longer
  // plays.
  EXPECT_FALSE(entry->IsActive());

  g.Initialize(false);  // an initialised graphic stays as it is
  g.animationState()->SetAnimation(0, "wait_l", true);
  g.Initialize(false);
  // The track set before the second Initialize(false) is still there, which shows that the state
  // was kept.
  EXPECT_TRUE(g.animationState()->GetCurrent(0));
}

TEST_F(SkeletonGraphicTest, ADestroyedGraphicStopsAdvancing) {
  auto& g = MakeGraphic();
  auto entry = g.animationState()->SetAnimation(0, "move_l", true);
  int events = 0;
  entry->OnEvent([&](TrackEntry&, const SkeletonEvent&) { ++events; });
  Destroy(g.gameObject());
  Step(60);
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(entry->IsActive());
}

TEST_F(SkeletonGraphicTest, AThrowingListenerIsReportedAndTheOthersStillRun) {
  auto& g = MakeGraphic();
  auto entry = g.animationState()->SetAnimation(0, "action_double_l", false);
  std::vector<int> seen;
  // The throwing listener is registered first, so the second one seeing event 1 proves that
  // delivery goes on after an exception. Event 2 does not throw, which is why exactly one report
  // is expected.
  entry->OnEvent([&](TrackEntry&, const SkeletonEvent& e) {
    if (e.intValue == 1) throw std::runtime_error("boom");
  });
  entry->OnEvent([&](TrackEntry&, const SkeletonEvent& e) { seen.push_back(e.intValue); });
  bool completed = false;
  entry->OnComplete([&](TrackEntry&) { completed = true; });
  Step(70);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_TRUE(completed);
  ASSERT_EQ(reportedExceptions().size(), 1u);
  EXPECT_EQ(reportedExceptions()[0], "skeleton callback: boom");
}

TEST_F(SkeletonGraphicTest, SkinsChooseTheAttachments) {
  auto& go = GameObject::CreateIn(SceneManager::PersistentScene(), "Chara");
  auto& g = go.AddComponent<SkeletonGraphic>();
  g.skeletonDataAsset = data_;
  // The skin name is set before Initialize, which applies it.
  g.initialSkinName = "face_2";
  g.Initialize(true);
  Skeleton* s = g.skeleton();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->skin()->name, "face_2");
  // An attachment is looked up in the chosen skin first, then in the default skin, and an unknown
  // slot gives an empty text.
  EXPECT_EQ(s->GetAttachment("face"), "face_2");
  EXPECT_EQ(s->GetAttachment("body"), "body");  // from the default skin
  EXPECT_EQ(s->GetAttachment("hat"), "");

  // An unknown skin is refused and leaves the current one in place.
  EXPECT_FALSE(s->SetSkin("face_9"));
  EXPECT_EQ(s->skin()->name, "face_2");
  EXPECT_TRUE(s->SetSkin("default"));
  EXPECT_EQ(s->GetAttachment("face"), "face_1");

  g.initialSkinName.clear();
  g.Initialize(true);
  // The skeleton is fetched again because the forced Initialize may have replaced the one s points
  // to. With no skin chosen, the default skin still supplies the face.
  EXPECT_FALSE(g.skeleton()->skin());
  EXPECT_EQ(g.skeleton()->GetAttachment("face"), "face_1");
}

}  // namespace
}  // namespace engine
