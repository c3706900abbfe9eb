/*
 * Checks how AnimationState plays entries on its tracks and in which order they report. A typical
 * test sets an animation on a track, attaches a Log to the entry it gets back, advances time with
 * Update and compares the lines. Setting an animation reports the interrupt of the old entry at
 * once, whereas its end waits for the update in which the mix is over, unless another replacement
 * or a clear ends it sooner. Listeners may change the tracks in the middle of an update, so
 * several tests pin down what still fires then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.h"

namespace engine {
namespace {

// A looping walk with events near both ends, a one-shot with an event, and an idle.
std::shared_ptr<SkeletonData> Data(float defaultMix = 0) {
  auto data = std::make_shared<SkeletonData>();
  data->AddAnimation("walk", 1.0f, {{"left", 0.25f}, {"right", 0.75f}});
  data->AddAnimation("edges", 1.0f, {{"begin", 0.0f}, {"finish", 1.0f}});
  data->AddAnimation("action", 1.0f, {{"action", 0.5f}});
  data->AddAnimation("wait", 2.0f);
  data->SetDefaultMix(defaultMix);
  return data;
}

// Records what an entry reports, as "name" for events, "complete", "interrupt", "end".
struct Log {
  std::vector<std::string> lines;
  // The callbacks store this Log's address and a copy of the prefix, so one Log can gather several
  // entries in the order they report.
  void Watch(TrackEntry& e, const std::string& prefix = "") {
    e.OnEvent([this, prefix](TrackEntry&, const SkeletonEvent& ev) { lines.push_back(prefix + ev.name); });
    e.OnComplete([this, prefix](TrackEntry&) { lines.push_back(prefix + "complete"); });
    e.OnInterrupt([this, prefix](TrackEntry&) { lines.push_back(prefix + "interrupt"); });
    e.OnEnd([this, prefix](TrackEntry&) { lines.push_back(prefix + "end"); });
  }
};

using Lines = std::vector<std::string>;

TEST(AnimationState, OneStepOverSeveralCyclesFiresEverythingInOrder) {
  AnimationState state(Data());
  Log log;
  auto walk = state.SetAnimation(0, "walk", true);
  log.Watch(*walk);
  state.Update(2.5f);
  // Going from 0 to 2.5 passes 0.25, 0.75, 1, 1.25, 1.75, 2 and 2.25, which makes these seven
  // lines; 2.5 less two full cycles leaves 0.5.
  EXPECT_EQ(log.lines, (Lines{"left", "right", "complete", "left", "right", "complete", "left"}));
  EXPECT_FLOAT_EQ(walk->AnimationTime(), 0.5f);
  EXPECT_TRUE(walk->IsComplete());
}

TEST(AnimationState, ALoopTooShortToCountItsCyclesStillPlays) {
  // A bundle's file may give any positive duration: a second of this loop holds more cycles than
  // any integer type counts.
  std::string error;
  // One second holds about 1e30 of these cycles, while an unsigned 64-bit number ends near 1.8e19,
  // so the cycle count must not be converted to an integer unchecked.
  auto data = SkeletonData::FromJson(
      R"({"animations": [{"name": "flicker", "duration": 1e-30, "events": [{"name": "tick", "time": 0}]}]})", error);
  ASSERT_TRUE(data) << error;
  AnimationState state(data);
  Log log;
  auto entry = state.SetAnimation(0, "flicker", true);
  log.Watch(*entry);
  state.Update(1.0f);
  state.Update(1.0f);
  EXPECT_TRUE(entry->IsActive());
  EXPECT_GE(entry->AnimationTime(), 0.0f);
  EXPECT_LE(entry->AnimationTime(), 1e-30f);
  EXPECT_LT(log.lines.size(), 10000u) << "older cycles of a step are skipped";
}

TEST(AnimationState, EventsAtTheEdgesOfALoopFireOncePerCycle) {
  AnimationState state(Data());
  Log log;
  log.Watch(*state.SetAnimation(0, "edges", true));
  // 1/32 is exact in binary, so the steps add up to 2 without rounding. At that instant the second
  // cycle has ended, but the begin of the third waits for the next step; otherwise the list below
  // would have a seventh line.
  for (int i = 0; i < 64; ++i) state.Update(1.0f / 32);  // exactly two cycles
  EXPECT_EQ(log.lines, (Lines{"begin", "finish", "complete", "begin", "finish", "complete"}));
  log.lines.clear();
  state.Update(1.0f / 32);
  EXPECT_EQ(log.lines, (Lines{"begin"}));
}

TEST(AnimationState, ANonLoopingEntryCompletesOnceAndStaysAtItsEnd) {
  AnimationState state(Data());
  Log log;
  auto entry = state.SetAnimation(0, "edges", false);
  log.Watch(*entry);
  state.Update(0.6f);
  state.Update(0.6f);
  state.Update(5);
  EXPECT_EQ(log.lines, (Lines{"begin", "finish", "complete"}));
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 1.0f);
  EXPECT_EQ(state.GetCurrent(0), entry);  // it stays on its track
}

TEST(AnimationState, TimeScalesMultiply) {
  struct Case {
    float stateScale, entryScale, delta;
    size_t events;
  } cases[] = {
      {1, 1, 0.4f, 0},  // action at 0.5 not reached
      {2, 1, 0.3f, 1},
      {1, 2, 0.3f, 1},
      {0.5f, 2, 0.4f, 0},
      {1, 0, 10, 0},
      {0, 1, 10, 0},
      {1, -1, 10, 0},  // negative counts as frozen
  };
  // The advance is delta times both scales: 0.3 * 2 = 0.6 passes the event at 0.5, while 0.4 * 0.5
  // * 2 = 0.4 does not.
  for (const auto& c : cases) {
    AnimationState state(Data());
    state.timeScale = c.stateScale;
    auto entry = state.SetAnimation(0, "action", false);
    entry->timeScale = c.entryScale;
    size_t events = 0;
    entry->OnEvent([&](TrackEntry&, const SkeletonEvent&) { ++events; });
    state.Update(c.delta);
    EXPECT_EQ(events, c.events) << c.stateScale << " " << c.entryScale;
  }
}

TEST(AnimationState, AFrozenEntryFiresNothingUntilItRunsAgain) {
  AnimationState state(Data());
  Log log;
  auto entry = state.SetAnimation(0, "action", false);
  log.Watch(*entry);
  state.Update(0.25f);
  entry->timeScale = 0;
  for (int i = 0; i < 100; ++i) state.Update(0.1f);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FLOAT_EQ(entry->trackTime, 0.25f);
  EXPECT_FALSE(entry->IsComplete());
  entry->timeScale = 1;
  // Picks up at 0.25 and goes to 1.25, past the event at 0.5 and the end at 1; the 10 frozen
  // seconds are not made up for.
  state.Update(1);
  EXPECT_EQ(log.lines, (Lines{"action", "complete"}));
}

TEST(AnimationState, AReplacedEntryReportsNoMoreAndEndsAfterTheMix) {
  AnimationState state(Data(0.25f));
  Log log;
  auto action = state.SetAnimation(0, "action", false);
  log.Watch(*action, "action.");
  state.Update(0.25f);
  auto knock = state.SetAnimation(0, "wait", false);
  log.Watch(*knock, "wait.");
  EXPECT_EQ(log.lines, (Lines{"action.interrupt"}));
  EXPECT_FLOAT_EQ(knock->mixDuration, 0.25f);
  EXPECT_EQ(knock->mixingFrom(), action);
  EXPECT_EQ(knock->trackTime, 0);

  state.Update(0.125f);  // the old action passes 0.5 while mixing out: nothing fires
  EXPECT_EQ(log.lines, (Lines{"action.interrupt"}));
  EXPECT_TRUE(action->IsActive());
  // Two updates of 0.125 fill the mix of 0.25; only then does the old entry end and the new one
  // let go of it.
  state.Update(0.125f);
  EXPECT_EQ(log.lines, (Lines{"action.interrupt", "action.end"}));
  EXPECT_FALSE(action->IsActive());
  EXPECT_FALSE(knock->mixingFrom());
  state.Update(3);
  EXPECT_EQ(log.lines.back(), "wait.complete");
}

TEST(AnimationState, ZeroMixEndsTheReplacedEntryAtTheNextUpdate) {
  AnimationState state(Data());
  Log log;
  log.Watch(*state.SetAnimation(0, "walk", true), "walk.");
  state.SetEmptyAnimation(0, 0);
  // Even a mix of 0 does not end the old entry within the call that replaces it; that takes this
  // update. The old walk fires nothing on the way out.
  state.Update(0.01f);
  EXPECT_EQ(log.lines, (Lines{"walk.interrupt", "walk.end"}));
  auto current = state.GetCurrent(0);
  EXPECT_EQ(current->animation().name, AnimationState::EmptyAnimation().name);
  EXPECT_EQ(current->animation().name, "<empty>");
}

TEST(AnimationState, ReplacingWhileMixingEndsTheOldestAtOnce) {
  AnimationState state(Data(1));
  Log log;
  log.Watch(*state.SetAnimation(0, "walk", true), "walk.");
  log.Watch(*state.SetAnimation(0, "action", false), "action.");
  auto wait = state.SetAnimation(0, "wait", true);
  // Only one entry is kept mixing out. Setting wait first ends walk, though its mix of 1 second
  // has not advanced at all, and then interrupts action, which takes its place.
  EXPECT_EQ(log.lines, (Lines{"walk.interrupt", "walk.end", "action.interrupt"}));
  EXPECT_EQ(wait->mixingFrom()->animation().name, "action");
  EXPECT_FALSE(wait->mixingFrom()->mixingFrom());
}

TEST(AnimationState, ACompletionListenerThatReplacesTheEntryStopsItsLaterEvents) {
  AnimationState state(Data());
  Log log;
  std::shared_ptr<TrackEntry> wait;
  auto walk = state.SetAnimation(0, "walk", true);
  log.Watch(*walk);
  // Added after Watch, so the log has its complete line before this listener replaces the entry.
  walk->OnComplete([&](TrackEntry&) { wait = state.SetAnimation(0, "wait", true); });
  state.Update(1.5f);  // would cross "left" of the second cycle after completing
  EXPECT_EQ(log.lines, (Lines{"left", "right", "complete", "interrupt"}));
  ASSERT_TRUE(wait);
  EXPECT_EQ(state.GetCurrent(0), wait);
  // The half second left over after the completion at 1 is not handed to the new entry.
  EXPECT_EQ(wait->trackTime, 0);  // starts advancing next update
  state.Update(0.5f);
  EXPECT_FLOAT_EQ(wait->trackTime, 0.5f);
}

TEST(AnimationState, AnEntrySetByAListenerOnAnotherTrackWaitsForTheNextUpdate) {
  AnimationState state(Data());
  std::shared_ptr<TrackEntry> effect;
  auto walk = state.SetAnimation(0, "walk", true);
  walk->OnEvent([&](TrackEntry&, const SkeletonEvent& e) {
    // Track 2 comes after track 0, so the update still under way could reach the new entry; it has
    // to leave it at 0.
    if (e.name == "left") effect = state.SetAnimation(2, "action", false);
  });
  state.Update(0.5f);
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->trackTime, 0);
  state.Update(0.5f);
  EXPECT_FLOAT_EQ(effect->trackTime, 0.5f);
}

TEST(AnimationState, AnEventListenerThatClearsTheTrackStopsTheRest) {
  AnimationState state(Data());
  Log log;
  auto walk = state.SetAnimation(0, "walk", true);
  // Registered before the log, and clearing silences the listeners still waiting for this same
  // event, so not even left is logged. A clear reports end without interrupt.
  walk->OnEvent([&](TrackEntry&, const SkeletonEvent&) { state.ClearTrack(0); });
  log.Watch(*walk);
  state.Update(3);
  EXPECT_EQ(log.lines, (Lines{"end"}));  // the listener above ran first and cleared the track
  EXPECT_FALSE(state.GetCurrent(0));
}

// What a helper that "plays unless already playing" relies on: the current entry's
// animation name and loop flag, and that setting again would restart.
std::shared_ptr<TrackEntry> PlayUnlessPlaying(AnimationState& state, const std::string& name, bool loop) {
  // The loop flag is part of the comparison, so a looping walk does not stand for a single one. An
  // entry that has finished without looping stays current and is returned as well, not restarted.
  // An unknown name gives an empty pointer.
  auto current = state.GetCurrent(0);
  if (current && current->animation().name == name && current->loop == loop) return current;
  return state.SetAnimation(0, name, loop);
}

TEST(AnimationState, SameAnimationAndLoopFlagKeepsTheRunningEntry) {
  AnimationState state(Data());
  auto first = PlayUnlessPlaying(state, "walk", true);
  int completes = 0;
  first->OnComplete([&](TrackEntry&) { ++completes; });
  for (int i = 0; i < 10; ++i) {
    state.Update(0.25f);
    EXPECT_EQ(PlayUnlessPlaying(state, "walk", true), first);
  }
  EXPECT_FLOAT_EQ(first->trackTime, 2.5f);
  EXPECT_EQ(completes, 2);

  auto once = PlayUnlessPlaying(state, "walk", false);
  EXPECT_NE(once, first);
  EXPECT_EQ(once->trackTime, 0);
  EXPECT_FALSE(once->loop);

  // Setting the same animation directly always restarts it.
  auto again = state.SetAnimation(0, "walk", false);
  EXPECT_NE(again, once);
  EXPECT_EQ(again->trackTime, 0);
}

TEST(AnimationState, AnimationEndAndTrackTimeBoundWhatPlays) {
  AnimationState state(Data());
  Log log;
  // Stops at the event: completes there, the event at the end included.
  auto first = state.SetAnimation(0, "action", false);
  first->animationEnd = 0.5f;
  log.Watch(*first);
  state.Update(0.75f);
  EXPECT_EQ(log.lines, (Lines{"action", "complete"}));
  EXPECT_FLOAT_EQ(first->AnimationTime(), 0.5f);

  // Resumes from a time: only what lies after it fires.
  log.lines.clear();
  auto second = state.SetAnimation(0, "walk", false);
  // Moving the time by hand fires nothing, so left at 0.25 is skipped. The update then goes from
  // 0.5 to 1.5 and passes right at 0.75 and the end at 1.
  second->trackTime = 0.5f;
  log.Watch(*second, "2.");
  state.Update(1);
  EXPECT_EQ(log.lines, (Lines{"interrupt", "end", "2.right", "2.complete"}));
}

TEST(AnimationState, UnknownAnimationsAndBadTracksGiveNoEntry) {
  AnimationState state(Data());
  EXPECT_FALSE(state.SetAnimation(0, "missing", true));
  EXPECT_FALSE(state.SetAnimation(-1, "walk", true));
  EXPECT_FALSE(state.SetAnimation(AnimationState::MaxTracks, "walk", true));
  EXPECT_FALSE(state.GetCurrent(0));
  EXPECT_FALSE(state.GetCurrent(7));
  auto e = state.SetAnimation(3, "walk", true);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->trackIndex(), 3);
  // Tracks are counted from 0 to the highest one used, so an entry on track 3 makes four.
  EXPECT_EQ(state.trackCount(), 4);
}

TEST(AnimationState, TracksAdvanceIndependently) {
  AnimationState state(Data());
  Log log;
  log.Watch(*state.SetAnimation(0, "action", false), "0.");
  log.Watch(*state.SetAnimation(1, "walk", true), "1.");
  state.Update(0.6f);
  // The order follows the tracks, not the times: action at 0.5 on track 0 comes before left at
  // 0.25 on track 1.
  EXPECT_EQ(log.lines, (Lines{"0.action", "1.left"}));
  state.ClearTracks();
  EXPECT_EQ(log.lines, (Lines{"0.action", "1.left", "0.end", "1.end"}));
}

TEST(AnimationState, HandlesOutliveTheStateAndItsData) {
  std::shared_ptr<TrackEntry> kept;
  {
    AnimationState state(Data());
    kept = state.SetAnimation(0, "walk", true);
    // A listener holding its own entry must not keep it alive for ever.
    kept->OnComplete([kept](TrackEntry&) {});
  }
  EXPECT_EQ(kept->animation().name, "walk");
  EXPECT_FALSE(kept->IsActive());
}

}  // namespace
}  // namespace engine
