/*
 * Drives single tweens through the engine's frame loop and checks their values, callbacks and
 * lifetimes. Each test makes tweens, steps a known number of frames and then compares the result
 * with the time passed. Later tests cover lookup by target or id, links to objects that are
 * destroyed, the shortcuts for transforms and graphics, exceptions thrown from user code, and the
 * place of tweens within a frame. Many expected numbers rely on Value being linear and on frames
 * of 1/16 s.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The fraction is exact in binary, so sums of frames carry no rounding error and many results can
// be compared with EXPECT_EQ.
constexpr double Frame = 1.0 / 16;

class TweenTest : public testing::EngineFixture {
 protected:
  // Reads and writes v by reference, so v must stay alive while the tween can still run. Callers
  // may replace the linear ease through the returned tween.
  std::shared_ptr<Tweener<float>> Value(float& v, float end, float duration) {
    auto t = Tweens::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, end, duration);
    t->SetEase(Ease::Linear);
    return t;
  }
  GameObject& Make(const std::string& name) { return GameObject::CreateIn(SceneManager::PersistentScene(), name); }
};

// Sampled at the end of each 1/16 s frame, for three loops of 0 -> 1 over 0.25 s.
TEST_F(TweenTest, LoopTypes) {
  struct Case {
    LoopType type;
    std::vector<float> samples;
  } cases[] = {
      {LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}},
      {LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1}},
      {LoopType::Incremental, {0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2, 2.25f, 2.5f, 2.75f, 3}},
  };
  // A frame that lands on a loop boundary already shows the next loop: Restart gives 0 on frame 4,
  // not 1. Just the last loop keeps its end. Yoyo ends at 1 because its third leg runs forward
  // again, and Incremental starts each loop where the one before ended, reaching 3.
  for (const auto& c : cases) {
    float v = 0;
    int steps = 0, completes = 0;
    auto t = Value(v, 1, 0.25f);
    t->SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    std::vector<float> samples;
    for (int i = 0; i < 12; ++i) {
      Step(1, Frame);
      samples.push_back(v);
    }
    EXPECT_EQ(samples, c.samples) << static_cast<int>(c.type);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t->CompletedLoops(), 3);
    // Frames after completion must leave the value alone and must not start a fourth loop.
    Step(4, Frame);
    EXPECT_EQ(v, c.samples.back());
  }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCannotComplete) {
  float v = 0;
  bool killed = false, completed = false;
  auto t = Value(v, 1, 0.25f);
  t->SetLoops(-1, LoopType::Yoyo).OnKill([&] { killed = true; }).OnComplete([&] { completed = true; });
  EXPECT_EQ(t->Duration(), std::numeric_limits<float>::infinity());
  // 1000 frames are 62.5 s, or 250 legs of 0.25 s. An even number of yoyo legs ends at the start
  // value.
  Step(1000, Frame);
  EXPECT_TRUE(t->IsActive());
  EXPECT_EQ(t->CompletedLoops(), 250);
  EXPECT_EQ(v, 0);  // 1000 frames = 250 legs: back at the start
  // There is no last loop to jump to, so Complete does nothing and the tween runs on.
  t->Complete();
  EXPECT_TRUE(t->IsActive());
  // Asking Kill to complete first changes nothing here either: the tween ends and OnKill runs, but
  // OnComplete does not.
  t->Kill(true);
  EXPECT_FALSE(t->IsActive());
  EXPECT_TRUE(killed);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, EaseDelayAndRelative) {
  float eased = 0, delayed = 0, relative = 10;
  Value(eased, 1, 0.5f)->SetEase(Ease::InQuad);
  bool started = false;
  Value(delayed, 1, 0.25f)->SetDelay(0.25f).OnStart([&] { started = true; });
  // The end value of a relative tween is a distance from the start: 10 + 5 = 15, so halfway is
  // 12.5.
  Value(relative, 5, 0.5f)->SetRelative();
  Step(4, Frame);
  EXPECT_FLOAT_EQ(eased, 0.25f);
  EXPECT_EQ(delayed, 0);
  EXPECT_TRUE(started);  // the delay ended exactly now
  EXPECT_FLOAT_EQ(relative, 12.5f);
  // The delay used up the first four frames, so these two are 0.125 of the 0.25 s duration.
  Step(2, Frame);
  EXPECT_FLOAT_EQ(delayed, 0.5f);
  Step(2, Frame);
  EXPECT_EQ(relative, 15);
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
  float scaled = 0, unscaled = 0;
  bool scaledStarted = false;
  Value(scaled, 1, 1)->OnStart([&] { scaledStarted = true; });
  Value(unscaled, 1, 1)->SetUpdate(TimeKind::Unscaled);
  Time::SetTimeScale(0);
  Step(4, Frame);
  EXPECT_FALSE(scaledStarted);  // a frozen clock does not even start it
  EXPECT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.25f);
  // Four frames are 0.25 s of real time and 0.5 s at double speed. The unscaled tween adds its
  // 0.25 to the 0.25 it gained while the scaled clock stood still.
  Time::SetTimeScale(2);
  Step(4, Frame);
  EXPECT_FLOAT_EQ(scaled, 0.5f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, KillAndCompleteByTargetOrId) {
  auto& root = Make("Root");
  auto& group = root.AddComponent<CanvasGroup>();
  group.alpha = 0;
  std::vector<std::string> log;
  auto fade = Tweens::Fade(group, 1, 1);
  fade->OnKill([&] { log.push_back("fade killed"); }).OnComplete([&] { log.push_back("fade completed"); });
  auto scale = Tweens::Scale(root.transform(), 2, 1);
  // The id is the game object while the target stays the transform, so this tween can be found by
  // either key.
  scale->SetId(root).OnKill([&] { log.push_back("scale killed"); });
  auto numbered = Tweens::DelayedCall(1, [&] { log.push_back("never"); });
  numbered->SetId(42);

  EXPECT_TRUE(Tweens::IsTweening(group));  // by target
  EXPECT_TRUE(Tweens::IsTweening(root));   // by id
  EXPECT_TRUE(Tweens::IsTweening(root.transform()));  // the scale's target
  EXPECT_FALSE(Tweens::IsTweening("other"));
  // An empty key matches no tween, not even those without an id.
  EXPECT_FALSE(Tweens::IsTweening(TweenKey()));
  Step(4, Frame);

  EXPECT_EQ(Tweens::Kill(42), 1);
  // Completing comes before killing, which puts the fade at its end value and fixes the order of
  // the two log entries.
  EXPECT_EQ(Tweens::Kill(group, true), 1);
  EXPECT_EQ(group.alpha, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"fade completed", "fade killed"}));
  // Complete also ends the tween and runs its OnKill, which is the third log entry counted at the
  // end. That is why the Kill by the same key then finds nothing.
  EXPECT_EQ(Tweens::Complete(root), 1);
  EXPECT_EQ(root.transform().localScale, Vector3(2, 2, 2));
  EXPECT_EQ(Tweens::Kill(root), 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  // Runs past the one second of the delayed call to show that the killed call does not fire.
  Step(30, Frame);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenTest, IsTweeningLooksAtOutermostTweensOnly) {
  auto& root = Make("Popup");
  auto& group = root.AddComponent<CanvasGroup>();
  auto seq = Tweens::NewSequence();
  // Once appended, the fade is reached through its sequence alone. Looking up or killing by its
  // target finds nothing, so the sequence carries an id of its own.
  seq->Append(Tweens::Fade(group, 0, 0.25f));
  seq->SetId(root);
  EXPECT_TRUE(Tweens::IsTweening(root));
  EXPECT_FALSE(Tweens::IsTweening(group));
  EXPECT_EQ(Tweens::Kill(group), 0);
  Step(4, Frame);
  EXPECT_FALSE(Tweens::IsTweening(root));
}

TEST_F(TweenTest, ALinkedTweenDiesSilentlyWithItsObject) {
  auto& view = Make("View");
  auto& label = view.AddComponent<Label>();
  int calls = 0;
  auto seq = Tweens::NewSequence();
  seq->AppendInterval(0.25f).AppendCallback([&] { ++calls; label.text = "touched"; });
  seq->SetLink(view).SetId(view).OnKill([&] { ++calls; }).OnComplete([&] { ++calls; });
  // The key is taken while the view exists, because the lookup at the end happens after the view
  // is destroyed.
  TweenKey key(view);
  // The view is destroyed at 0.125, before the callback at 0.25. That callback writes to a label
  // on the view, so running it would touch a dead object.
  Step(2, Frame);
  Destroy(view);
  Step(10, Frame);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_FALSE(seq->IsComplete());
  EXPECT_FALSE(Tweens::IsTweening(key));
}

TEST_F(TweenTest, ALinkThatDiedBetweenFramesSilencesKillAndComplete) {
  auto& view = Make("View");
  int calls = 0;
  auto a = Tweens::DelayedCall(1, [&] { ++calls; });
  a->SetLink(view).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  auto b = Tweens::DelayedCall(1, [&] { ++calls; });
  b->SetLink(MakeRef(view)).SetId("b").OnComplete([&] { ++calls; });
  Destroy(view);
  // During this step both tweens still saw a living link. The calls below are therefore the first
  // to meet the dead one and must check it themselves before running any callback.
  Step();  // destroyed at the end of this frame, after the tweens ran
  a->Complete(true);
  // A tween whose link has died is not counted as killed, so the result is 0 although it ends.
  EXPECT_EQ(Tweens::Kill("b", true), 0);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(a->IsActive());
  EXPECT_FALSE(b->IsActive());
}

TEST_F(TweenTest, AShortcutWhoseTargetDiedStopsWithoutTouchingIt) {
  auto& icon = Make("Icon");
  auto& image = icon.AddComponent<Image>();
  bool completed = false;
  auto fill = Tweens::Fill(image, 1, 1);
  fill->OnComplete([&] { completed = true; });
  image.fillAmount = 0;
  Step(2, Frame);
  // Destroys the component alone. The fill has no link and must notice by itself that its target
  // is gone.
  Destroy(image);
  Step(30, Frame);  // the sanitizer would catch a write into the dead image
  EXPECT_FALSE(fill->IsActive());
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ASequenceOutlivesTheTargetOfAChildAndStillRunsItsCallbacks) {
  auto& flash = Make("Flash");
  auto& group = flash.AddComponent<CanvasGroup>();
  bool released = false;
  auto seq = Tweens::NewSequence();
  seq->Append(Tweens::Fade(group, 0, 0.5f)).AppendCallback([&] { released = true; });
  Step(2, Frame);
  // At 0.125 the fade loses its target, but its slot of 0.5 stays in the timeline and the callback
  // after it still runs. Unlike a dead link, a dead child target does not silence the sequence.
  Destroy(flash);
  Step(10, Frame);
  EXPECT_TRUE(released);
}

TEST_F(TweenTest, Shortcuts) {
  auto& parent = Make("Parent");
  // The parent is scaled and moved so that local and world positions differ. A shortcut that mixed
  // up the two would fail the checks below.
  parent.transform().localScale = {2, 2, 1};
  parent.transform().anchoredPosition = {300, 400};
  auto& go = GameObject::Create("Thing", &parent);
  auto& rt = go.transform();
  auto& group = go.AddComponent<CanvasGroup>();
  auto& image = go.AddComponent<Image>();
  rt.anchoredPosition = {10, 20};
  image.color = Color(1, 1, 1, 1);
  image.fillAmount = 0;
  group.alpha = 1;

  Tweens::AnchorPosX(rt, 30, 0.25f);
  Tweens::Scale(rt, Vector3(2, 3, 1), 0.25f);
  Tweens::Fade(group, 0.5f, 0.25f);
  Tweens::Tint(image, Color(0.5f, 0.5f, 0.5f, 0.25f), 0.25f);
  Tweens::Fill(image, 0.75f, 0.25f);
  Step(4, Frame);
  EXPECT_EQ(rt.anchoredPosition, Vector2(30, 20));  // y kept
  EXPECT_EQ(rt.localScale, Vector3(2, 3, 1));
  EXPECT_EQ(group.alpha, 0.5f);
  EXPECT_EQ(image.color, Color(0.5f, 0.5f, 0.5f, 0.25f));
  EXPECT_EQ(image.fillAmount, 0.75f);

  float localX = rt.localPosition().x;
  Tweens::LocalMoveY(rt, -40, 0.25f);
  // Fading an image changes the alpha of its color and keeps red, green and blue at 0.5.
  Tweens::Fade(image, 1, 0.25f);
  Step(4, Frame);
  EXPECT_EQ(rt.localPosition().y, -40);
  EXPECT_EQ(rt.localPosition().x, localX);
  EXPECT_EQ(image.color, Color(0.5f, 0.5f, 0.5f, 1));

  Tweens::AnchorPos(rt, {1, 2}, 0.25f);
  Step(4, Frame);
  EXPECT_EQ(rt.anchoredPosition, Vector2(1, 2));
  // Both tweens move the same transform in the same frames, one per axis. If either wrote the
  // whole position from its own start, it would undo the other.
  Tweens::AnchorPosY(rt, 5, 0.25f);
  Tweens::LocalMoveX(rt, 7, 0.25f);
  Step(4, Frame);
  EXPECT_EQ(rt.localPosition().x, 7);
  EXPECT_EQ(rt.anchoredPosition.y, 5);

  // World positions pass through the parent's scale and offset, so the results are compared with a
  // small tolerance.
  Vector3 world = rt.position();
  Tweens::Move(rt, world + Vector3(100, 50, 0), 0.25f);
  Step(4, Frame);
  EXPECT_NEAR(rt.position().x, world.x + 100, 1e-3f);
  EXPECT_NEAR(rt.position().y, world.y + 50, 1e-3f);
  Tweens::MoveX(rt, world.x, 0.25f);
  Tweens::MoveY(rt, world.y, 0.25f);
  Step(4, Frame);
  EXPECT_NEAR(rt.position().x, world.x, 1e-3f);
  EXPECT_NEAR(rt.position().y, world.y, 1e-3f);

  Tweens::LocalMove(rt, {3, 4, 0}, 0.25f);
  Step(4, Frame);
  EXPECT_EQ(rt.localPosition(), Vector3(3, 4, 0));
}

TEST_F(TweenTest, ARelativeYoyoGuideMovesAwayAndBack) {
  auto& guide = Make("Guide");
  guide.transform().anchoredPosition = {100, 0};
  auto t = Tweens::AnchorPosX(guide.transform(), 50, 0.5f);
  t->SetRelative().SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine).SetLink(guide);
  // Eight frames are one leg of 0.5 s, from 100 to 150. The next eight lead back, and four more
  // are the middle of a leg, where InOutSine is 0.5 and the guide stands at 125.
  Step(8, Frame);
  EXPECT_EQ(guide.transform().anchoredPosition.x, 150);
  Step(8, Frame);
  EXPECT_EQ(guide.transform().anchoredPosition.x, 100);
  Step(4, Frame);
  EXPECT_FLOAT_EQ(guide.transform().anchoredPosition.x, 125);
}

TEST_F(TweenTest, AThrowingCallbackIsReportedAndTheTweenGoesOn) {
  std::vector<std::string> log;
  auto seq = Tweens::NewSequence();
  // The exception is caught around the single callback, so the next one and OnComplete still run
  // in the same frame.
  seq->AppendCallback([] { throw std::runtime_error("bad"); }).AppendCallback([&] { log.push_back("next"); });
  seq->OnComplete([&] { log.push_back("complete"); });
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"next", "complete"}));
  ASSERT_EQ(reportedExceptions().size(), 1u);
  EXPECT_EQ(reportedExceptions()[0], "tween callback: bad");
}

TEST_F(TweenTest, AThrowingSetterEndsOnlyItsTween) {
  float v = 0;
  // A setter that throws would throw again in the next frame, so the tween is ended. Four frames
  // therefore give one report, and the tween beside it reaches its end.
  auto broken = Tweens::To<float>([] { return 0.0f; }, [](const float&) { throw std::runtime_error("setter"); }, 1.0f, 1);
  auto fine = Value(v, 1, 0.25f);
  Step(4, Frame);
  EXPECT_FALSE(broken->IsActive());
  EXPECT_EQ(v, 1);
  ASSERT_EQ(reportedExceptions().size(), 1u);
  EXPECT_EQ(reportedExceptions()[0], "tween: setter");
}

// Creates a tween in Update: it runs in the same frame's animation step.
class Starter : public Component {
 public:
  float value = 0;
  void Update() override {
    // Limits the creation to the first frame; otherwise each Update would add another tween on the
    // same value.
    if (Time::FrameCount() != 1) return;
    auto t = Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, 1.0f, 0.25f);
    // The lambdas hold a pointer to this component, so the link ends the tween when the component
    // is destroyed.
    t->SetEase(Ease::Linear).SetLink(*this);
  }
};

TEST_F(TweenTest, WhenTweensStartWithinTheFrame) {
  auto& starter = Make("Starter").AddComponent<Starter>();
  Step(1, Frame);
  EXPECT_FLOAT_EQ(starter.value, 0.25f);

  // Made by a callback during the animation step: starts next frame.
  float v = 0;
  // The call runs while tweens are being stepped, and the tween it makes is left out of that pass.
  // It starts from 0 in the next frame and reaches 0.25.
  Tweens::DelayedCall(0, [&] { Value(v, 1, 0.25f); });
  Step(1, Frame);
  EXPECT_EQ(v, 0);
  Step(1, Frame);
  EXPECT_FLOAT_EQ(v, 0.25f);
}

TEST_F(TweenTest, SkeletonsAdvanceBeforeTweensInTheFrame) {
  auto data = std::make_shared<SkeletonData>();
  // The event lies at time 0, so it is due in the first frame, together with the delayed call of
  // zero length.
  data->AddAnimation("hit", 1, {{"impact", 0.0f}});
  auto& g = Make("Effect").AddComponent<SkeletonGraphic>();
  g.skeletonDataAsset = data;
  g.Initialize(false);
  std::vector<std::string> order;
  // The tween is made first, yet the skeleton's event comes first within the frame.
  Tweens::DelayedCall(0, [&] { order.push_back("tween"); });
  g.animationState()->SetAnimation(0, "hit", false)->OnEvent(
      [&](TrackEntry&, const SkeletonEvent&) { order.push_back("skeleton"); });
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"skeleton", "tween"}));
}

TEST_F(TweenTest, KillAllEndsEverything) {
  float v = 0;
  int kills = 0;
  Value(v, 1, 1)->OnKill([&] { ++kills; });
  Tweens::NewSequence()->AppendInterval(1).OnKill([&] { ++kills; });
  // Both tweens are ended before their first step: OnKill runs although neither has started, and v
  // is still 0 after 20 frames.
  EXPECT_EQ(Tweens::KillAll(), 2);
  EXPECT_EQ(kills, 2);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  Step(20, Frame);
  EXPECT_EQ(v, 0);
}

}  // namespace
}  // namespace engine
