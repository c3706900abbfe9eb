/*
 * Builds sequences of tweens, intervals and callbacks, steps the engine by frames of known length
 * and compares the animated floats and the recorded callback marks with times worked out by hand.
 * Value supplies linear child tweens and Mark supplies callbacks that note their frame number. A
 * sequence is laid out first and starts with the next step, after which its layout is closed. The
 * tests cover placement, start values, easing, loops, nesting, and what happens when a callback
 * kills or completes its own sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

// Frames of 1/16 s add up exactly, so that timing is checked to the frame.
constexpr double Frame = 1.0 / 16;

// Value captures its float by reference, so the float must outlive the steps of the test. Linear
// easing makes the expected number a plain fraction of the duration.
class SequenceTest : public testing::EngineFixture {
 protected:
  // A linear tween of a plain value.
  TweenPtr Value(float& v, float end, float duration) {
    auto t = Tweens::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, end, duration);
    t->SetEase(Ease::Linear);
    return t;
  }
  // Notes the frame (counted from the test's first step) of each call.
  Tween::Callback Mark(const std::string& name) {
    return [this, name] { marks.push_back(name + "@" + std::to_string(Time::FrameCount())); };
  }
  // Holds the marks in call order, so comparing the whole vector checks order, frame and count at
  // once.
  std::vector<std::string> marks;
};

using Marks = std::vector<std::string>;

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
  float a = 0, b = 0, c = 7;
  auto seq = Tweens::NewSequence();
  // Insert moves the end of the sequence from 0.5 to 1.25, because its child ends there. The
  // callback inserted at 0.25 lies inside and moves nothing, so the interval runs from 1.25 to
  // 1.75.
  seq->Append(Value(a, 1, 0.5f))        // 0 .. 0.5
      .Join(Value(b, 1, 0.25f))         // 0 .. 0.25
      .Insert(1.0f, Value(c, 8, 0.25f))  // 1 .. 1.25
      .InsertCallback(0.25f, Mark("quarter"))
      .AppendInterval(0.5f)              // to 1.75
      .AppendCallback(Mark("end"));
  seq->OnComplete(Mark("complete"));
  EXPECT_FLOAT_EQ(seq->Duration(), 1.75f);

  Step(4, Frame);  // 0.25
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(c, 7);  // not reached: untouched
  EXPECT_EQ(marks, (Marks{"quarter@4"}));
  // 17 frames make 1.0625, so c is 0.0625 into its 0.25 and has gone a quarter of the way from 7
  // to 8.
  Step(13, Frame);  // 1.0625
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(c, 7.25f);
  // Frame 28 is exactly 1.75: the callback at the very end still runs, and runs before OnComplete.
  Step(11, Frame);  // 1.75
  EXPECT_FLOAT_EQ(c, 8);
  EXPECT_EQ(marks, (Marks{"quarter@4", "end@28", "complete@28"}));
  EXPECT_FALSE(seq->IsActive());
  EXPECT_TRUE(seq->IsComplete());
}

TEST_F(SequenceTest, JoinFollowsTheLastAppendOrInsertNotIntervals) {
  float a = 0, b = 0, c = 0;
  auto seq = Tweens::NewSequence();
  // Join goes back to the start of a's tween at 0, although the interval has already moved the end
  // to 0.5.
  seq->Append(Value(a, 1, 0.25f)).AppendInterval(0.25f).Join(Value(b, 1, 0.25f));
  seq->Insert(0.75f, Value(c, 1, 0.25f)).Join(Value(b, 2, 0.25f));
  Step(2, Frame);  // b's first tween runs with a's
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  // c and the second b tween both start at 0.75, so at 0.8125 they are a quarter done: b goes from
  // 1 to 2 and stands at 1.25.
  Step(11, Frame);  // 0.8125: the second b tween runs with c, from b's value then
  EXPECT_FLOAT_EQ(c, 0.25f);
  EXPECT_FLOAT_EQ(b, 1.25f);
}

TEST_F(SequenceTest, ChildrenReadTheirStartWhenReached) {
  float v = 0;
  auto seq = Tweens::NewSequence();
  seq->Append(Value(v, 1, 0.25f)).Append(Value(v, 3, 0.25f));
  // The second child is halfway at 0.375. It reads 1 as its start when reached, which gives 2; a
  // start of 0 read while building would give 1.5.
  Step(6, Frame);  // 0.375
  EXPECT_FLOAT_EQ(v, 2);

  // One long step crosses both: each still starts where the previous ended.
  float w = 0;
  auto other = Tweens::NewSequence();
  other->Append(Value(w, 1, 0.25f)).Append(Value(w, 3, 0.25f)).Append(Value(w, 0, 0.25f));
  // At 0.625 the third child is halfway from 3 to 0. The first two must be brought to their ends
  // in order within this one step, or the third would read a wrong start.
  Step(1, 0.625);
  EXPECT_FLOAT_EQ(w, 1.5f);
}

TEST_F(SequenceTest, PopupShowRunsInUnscaledTimeToExactEnds) {
  float scale = 0.87f, alpha = 0;
  Time::SetTimeScale(0);  // a paused battle does not stop popups
  int finished = 0;
  auto seq = Tweens::NewSequence();
  seq->Append(Value(scale, 1.02f, 0.2f)->SetEase(Ease::InSine))
      .Join(Value(alpha, 1, 0.2f)->SetEase(Ease::InSine))
      .Append(Value(scale, 1, 0.05f)->SetEase(Ease::OutSine))
      .AppendCallback([&] { ++finished; });
  // Update kind and id are set on the sequence and hold for the children, which is why both floats
  // move while the time scale is 0.
  seq->SetUpdate(TimeKind::Unscaled).SetId("popup");
  EXPECT_TRUE(Tweens::IsTweening("popup"));

  Step(1, 0.1);
  EXPECT_NEAR(scale, 0.87f + 0.15f * Evaluate(Ease::InSine, 0.5f), 1e-5f);
  EXPECT_NEAR(alpha, Evaluate(Ease::InSine, 0.5f), 1e-5f);
  Step(1, 0.1);
  EXPECT_NEAR(scale, 1.02f, 1e-5f);
  EXPECT_EQ(finished, 0);
  // The last 0.05 s takes about three frames of 1/60 s. The limit of 10 leaves room for rounding
  // and still fails if the callback does not come.
  EXPECT_TRUE(StepUntil([&] { return finished > 0; }, 10, 1.0 / 60));
  // Compared exactly: the final step must write the end value itself and not an interpolated
  // neighbour.
  EXPECT_EQ(scale, 1.0f);
  EXPECT_EQ(alpha, 1.0f);
  EXPECT_FALSE(Tweens::IsTweening("popup"));
  Step(10);
  EXPECT_EQ(finished, 1);
}

TEST_F(SequenceTest, AnEasedSequenceEasesItsTimeline) {
  float v = 0;
  auto seq = Tweens::NewSequence();
  seq->Append(Value(v, 1, 0.5f)).InsertCallback(0.125f, Mark("eighth"));
  seq->SetEase(Ease::InQuad);
  // The ease works on the whole timeline: half the duration gives 0.5 * 0.5 = 0.25 of it, which is
  // 0.125. The callback placed there therefore runs on frame 4, not on frame 2.
  Step(4, Frame);  // 0.25 of 0.5 -> eased to 0.125
  EXPECT_FLOAT_EQ(v, 0.25f);
  EXPECT_EQ(marks, (Marks{"eighth@4"}));
}

TEST_F(SequenceTest, LoopingSequencesRewindTheirChildrenAndRunCallbacksEachLoop) {
  float v = 0;
  int steps = 0;
  auto seq = Tweens::NewSequence();
  seq->AppendCallback(Mark("start")).Append(Value(v, 1, 0.25f)).AppendCallback(Mark("end"));
  seq->SetLoops(2).OnStepComplete([&] { ++steps; });
  // Frame 4 ends the first loop, but the callback at time 0 of the second loop waits for frame 5,
  // when time has moved into that loop.
  Step(5, Frame);  // into the second loop
  EXPECT_FLOAT_EQ(v, 0.25f);
  Step(3, Frame);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(marks, (Marks{"start@1", "end@4", "start@5", "end@8"}));
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, ANestedSequenceRepeatsFromItsStart) {
  // The level-up pattern: fill to the end, then n-1 refills each with a flash.
  float fill = 0.5f, flash = 0;
  int levels = 0;
  auto refill = Tweens::NewSequence();
  refill->Append(Value(fill, 1, 0.25f)->Ptr());
  refill->Join(Value(flash, 1, 0.125f)).AppendCallback([&] { ++levels; });
  auto first = Value(fill, 1, 0.25f);
  auto zero = Tweens::To<float>([&] { return fill; }, [&](const float& x) { fill = x; }, 0.0f, 0);
  auto seq = Tweens::NewSequence();
  seq->Append(first).Append(zero);
  // Loops must be set before the append, since a nested tween ignores SetLoops and the parent's
  // slot is sized from them: 0.25 + 0 + 2 * 0.25 = 0.75.
  refill->SetLoops(2);
  seq->Append(refill);
  EXPECT_FLOAT_EQ(seq->Duration(), 0.75f);
  Step(4, Frame);
  EXPECT_EQ(fill, 0);  // the zero-length reset ran at 0.25
  Step(2, Frame);
  EXPECT_FLOAT_EQ(fill, 0.5f);
  Step(2, Frame);
  EXPECT_EQ(levels, 1);
  // Frame 9 is 0.0625 into the second loop: fill is at 0.0625 / 0.25 = 0.25 and flash at 0.0625 /
  // 0.125 = 0.5, both counted from 0 again.
  Step(1, Frame);  // the second loop rewound both children
  EXPECT_FLOAT_EQ(fill, 0.25f);
  EXPECT_FLOAT_EQ(flash, 0.5f);
  Step(3, Frame);
  EXPECT_EQ(fill, 1);
  EXPECT_EQ(levels, 2);
  EXPECT_TRUE(seq->IsComplete());
}

TEST_F(SequenceTest, ChildrenOfALoopingSequenceRunAgainEachLoop) {
  float v = 0, w = 0;
  int childCompletes = 0;
  // A zero duration makes this a plain assignment at a point of the timeline. Its getter still
  // matters, because the value read there is what a rewind restores.
  auto set = Tweens::To<float>([&] { return w; }, [&](const float& x) { w = x; }, 5.0f, 0);
  set->OnComplete([&] { ++childCompletes; });
  auto seq = Tweens::NewSequence();
  seq->Append(Value(v, 1, 0.25f)).Append(set).AppendInterval(0.25f);
  seq->SetLoops(2);
  Step(4, Frame);
  EXPECT_EQ(w, 5);
  EXPECT_EQ(childCompletes, 1);
  Step(5, Frame);  // 0.5625: the second loop took the zero-length tween back before its moment
  EXPECT_EQ(w, 0);
  Step(3, Frame);
  EXPECT_EQ(w, 5);
  EXPECT_EQ(childCompletes, 2);
}

TEST_F(SequenceTest, BuildingIsClosedOnceStartedAndRefusesBadChildren) {
  float v = 0;
  auto seq = Tweens::NewSequence();
  // A refused append still returns the sequence, so a chain of calls goes on without the bad
  // child.
  EXPECT_EQ(&seq->Append(*seq), seq.get());  // itself
  auto other = Tweens::NewSequence();
  auto child = Value(v, 1, 0.25f);
  other->Append(child);
  seq->Append(child);  // already in a sequence
  auto started = Value(v, 1, 0.25f);
  // This step starts the tweens that stand on their own, which closes other for building and makes
  // started unfit as a child.
  Step();
  seq->Append(started);  // already running
  // The length is still 0, so none of the three refused appends has left a slot behind.
  EXPECT_EQ(seq->Duration(), 0);
  EXPECT_FALSE(started->IsNested());

  auto late = Value(v, 1, 0.25f);
  other->Append(late);  // other has started meanwhile
  EXPECT_FALSE(late->IsNested());
  EXPECT_FLOAT_EQ(other->Duration(), 0.25f);

  // A nested tween answers to its sequence only.
  EXPECT_TRUE(child->IsNested());
  // Kill, Complete and SetLoops are ignored on a child, as ending or lengthening it alone would
  // break the slot its sequence has given it.
  child->Kill();
  child->Complete();
  child->SetLoops(3);
  EXPECT_TRUE(child->IsActive());
  EXPECT_EQ(child->Loops(), 1);
}

TEST_F(SequenceTest, EndlessChildrenCountOnceAndTheirDelayIsPartOfTheirSlot) {
  float v = 0, w = 0;
  auto seq = Tweens::NewSequence();
  auto endless = Value(v, 1, 0.25f);
  endless->SetLoops(-1);
  auto delayed = Value(w, 1, 0.25f);
  delayed->SetDelay(0.25f);
  // The endless child takes one pass of 0.25 and the delayed one takes 0.25 of waiting plus 0.25
  // of running, together 0.75.
  seq->Append(endless).Append(delayed);
  EXPECT_FLOAT_EQ(seq->Duration(), 0.75f);
  Step(6, Frame);  // 0.375: the delayed child is still waiting
  EXPECT_EQ(v, 1);
  EXPECT_EQ(w, 0);
  Step(6, Frame);
  EXPECT_EQ(w, 1);
  EXPECT_TRUE(seq->IsComplete());
}

TEST_F(SequenceTest, KillingFromACallbackStopsTheRest) {
  auto seq = Tweens::NewSequence();
  seq->AppendCallback(Mark("a")).AppendCallback([&] { seq->Kill(); }).AppendCallback(Mark("b"));
  seq->OnKill(Mark("killed")).OnComplete(Mark("complete"));
  // All three callbacks sit at time 0 and are due in the same frame, so the kill has to stop the
  // pass through them midway. The extra frames show that nothing follows later.
  Step(3);
  EXPECT_EQ(marks, (Marks{"a@1", "killed@1"}));
}

TEST_F(SequenceTest, CompletingFromACallbackFinishesAfterTheStep) {
  float v = 0;
  auto seq = Tweens::NewSequence();
  // Complete is called while the sequence is being stepped. It takes effect after that step, in
  // the same frame: v jumps to its end, and the callback that was jumped over does not run.
  seq->AppendCallback([&] { seq->Complete(); }).Append(Value(v, 1, 1)).AppendCallback(Mark("skipped"));
  seq->OnComplete(Mark("complete"));
  Step(1, Frame);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(marks, (Marks{"complete@1"}));
  EXPECT_TRUE(seq->IsComplete());
}

TEST_F(SequenceTest, EmptyAndCallbackOnlySequencesRunOnTheirFirstFrame) {
  auto seq = Tweens::NewSequence();
  seq->AppendCallback(Mark("now")).OnComplete(Mark("complete"));
  Tweens::NewSequence()->OnComplete(Mark("empty"));
  EXPECT_EQ(Tweens::ActiveCount(), 2);
  Time::SetTimeScale(0);
  Step(2);  // a frozen clock holds them
  EXPECT_TRUE(marks.empty());
  Time::SetTimeScale(1);
  // Even a sequence of zero length needs a frame in which its clock moves, so both finish on frame
  // 3, in the order they were made.
  Step();
  EXPECT_EQ(marks, (Marks{"now@3", "complete@3", "empty@3"}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, DelayedCallRunsOnceAfterItsDelay) {
  Tweens::DelayedCall(0.5f, Mark("late"));
  Tweens::DelayedCall(0.5f, Mark("unscaled"), TimeKind::Unscaled);
  Time::SetTimeScale(0.5f);
  // At half speed a frame adds 1/32 s of scaled time, so 0.5 s takes 16 frames, against 8
  // unscaled. Stopping at 15 shows that the scaled call is not early.
  Step(15, Frame);
  EXPECT_EQ(marks, (Marks{"unscaled@8"}));
  Step(10, Frame);
  EXPECT_EQ(marks, (Marks{"unscaled@8", "late@16"}));
}

}  // namespace
}  // namespace engine
