/*
 * Pins down how coroutine tasks run on the engine's frame loop: when they start and resume, how
 * results and exceptions reach an awaiter, and what ends them early. The tests start small
 * coroutines that write to a shared log, advance frames with Step, and compare the log with the
 * exact expected order. Much of it concerns ownership: dropping a task destroys its suspended
 * frame, Forget lets it run on, and a linked object ends it when destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class TaskTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadEmptyScene();
  }
  // Coroutines write here through a reference. As a member it outlives the tasks that are local to
  // a test body.
  std::vector<std::string> log;
};

// The name is taken by value so that the coroutine frame owns a copy; the caller's temporary is
// gone by the first resume.
Task<> Frames(std::vector<std::string>& log, std::string name, int n) {
  log.push_back(name + "0");
  for (int i = 1; i <= n; ++i) {
    co_await NextFrame();
    log.push_back(name + std::to_string(i));
  }
}

TEST_F(TaskTest, StartsEagerlyAndResumesInRegistrationOrderEachFrame) {
  auto a = Frames(log, "a", 2);
  auto b = Frames(log, "b", 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0"}));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
  EXPECT_TRUE(b.IsCompleted());
  EXPECT_FALSE(a.IsCompleted());
  Step();
  EXPECT_EQ(log.back(), "a2");
  EXPECT_TRUE(a.IsCompleted());
}

Task<int> Add(int x) {
  co_await NextFrame();
  co_return x + 1;
}
// Traced: Add(1) gives 2, Add(2) gives 3, and 3 * 10 is the result, 30.
Task<int> Chain() {
  int v = co_await Add(1);
  v = co_await Add(v);
  co_return v * 10;
}

TEST_F(TaskTest, AwaitingTasksPassesResultsAndTakesAFrameEach) {
  auto t = Chain();
  // This step ends the first Add and starts the second, which then waits for the next frame. Two
  // awaited tasks therefore need two steps.
  Step();
  EXPECT_FALSE(t.IsCompleted());
  Step();
  ASSERT_TRUE(t.IsCompleted());
  EXPECT_EQ(t.Result(), 30);
}

Task<> Waits(std::vector<std::string>& log, double seconds, TimeKind kind, std::string name) {
  co_await Delay(seconds, kind);
  log.push_back(name);
}

TEST_F(TaskTest, ScaledAndUnscaledDelaysUnderTimeScale) {
  struct Case {
    float scale;
    int scaledFrames;  // frames of 1/60 s until a 0.5 s scaled delay ends; -1 never
  };
  // At 60 frames a second, 0.5 s is 30 frames. Scale 2 counts 2/60 s a frame and needs 15, and
  // scale 0 adds nothing, so the scaled delay does not end.
  for (Case c : {Case{1, 30}, Case{2, 15}, Case{0, -1}}) {
    log.clear();
    Time::SetTimeScale(c.scale);
    Waits(log, 0.5, TimeKind::Scaled, "scaled").Forget();
    Waits(log, 0.5, TimeKind::Unscaled, "unscaled").Forget();
    int scaledAt = -1, unscaledAt = -1;
    for (int f = 1; f <= 40; ++f) {
      Step();
      // The whole log is read after each frame, and the checks for a negative value keep the first
      // frame in which an entry appeared.
      for (auto& e : log) {
        if (e == "scaled" && scaledAt < 0) scaledAt = f;
        if (e == "unscaled" && unscaledAt < 0) unscaledAt = f;
      }
    }
    EXPECT_EQ(scaledAt, c.scaledFrames) << "time scale " << c.scale;
    EXPECT_EQ(unscaledAt, 30) << "time scale " << c.scale;
    // With scale 0 the scaled delay is still pending. Back at scale 1, 40 frames are more than the
    // 30 it needs, so it does not outlast its case.
    Time::SetTimeScale(1);
    Step(40);
  }
}

Task<> Throws() {
  co_await NextFrame();
  throw std::runtime_error("lost");
}

TEST_F(TaskTest, AnExceptionInAForgottenTaskIsReportedNotFatal) {
  // A forgotten task has no awaiter to receive the exception, so it has to arrive in the fixture's
  // list, marked with its origin.
  Throws().Forget();
  Step(2);
  ASSERT_EQ(reportedExceptions().size(), 1u);
  EXPECT_EQ(reportedExceptions()[0], "forgotten task: lost");
}

TEST_F(TaskTest, AnAwaitedExceptionReachesTheAwaiter) {
  // Captures nothing, because the closure is gone after this statement while the coroutine runs
  // on. Where later lambdas need outside data, they take it as parameters, which live in the
  // coroutine frame.
  auto outer = []() -> Task<std::string> {
    try {
      co_await Throws();
    } catch (const std::exception& e) {
      co_return std::string("caught ") + e.what();
    }
    co_return std::string("none");
  }();
  Step();
  ASSERT_TRUE(outer.IsCompleted());
  EXPECT_EQ(outer.Result(), "caught lost");
  EXPECT_TRUE(reportedExceptions().empty());
}

TEST_F(TaskTest, WhenAllWaitsForEvery) {
  auto all = WhenAll(Add(1), Add(2));
  // With nothing to wait for, the combined task is complete at once, without a frame.
  auto values = WhenAll(std::vector<Task<int>>{});
  EXPECT_TRUE(values.IsCompleted());
  Step();
  EXPECT_TRUE(all.IsCompleted());
}

// With 0 frames there is no wait at all, so the task is already complete when the call returns.
Task<int> After(int frames, int value) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  co_return value;
}

TEST_F(TaskTest, WhenAllAnswersInArgumentOrderWhateverOrderTheyFinishIn) {
  std::vector<Task<int>> tasks;
  tasks.push_back(After(3, 30));
  tasks.push_back(After(1, 10));
  tasks.push_back(After(0, 0));
  tasks.push_back(After(2, 20));
  auto all = WhenAll(std::move(tasks));
  // After two frames the values 0, 10 and 20 are ready, but the first argument needs a third. The
  // results still follow the argument order, with 30 in front.
  Step(2);
  EXPECT_FALSE(all.IsCompleted());
  Step();
  ASSERT_TRUE(all.IsCompleted());
  EXPECT_EQ(all.Result(), (std::vector<int>{30, 10, 0, 20}));
}

// Records in the log when the frame holding it is destroyed or runs past its scope.
struct Trace {
  std::vector<std::string>& log;
  std::string name;
  ~Trace() { log.push_back(name + " ended"); }
};

// The "resumed" entry is written only when the waits ran out. "ended" without it means that the
// frame was destroyed while suspended.
Task<> TracedWait(std::vector<std::string>& log, std::string name, int frames) {
  Trace trace{log, name};
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  log.push_back(name + " resumed");
}

Task<> TracedOuter(std::vector<std::string>& log) {
  Trace trace{log, "outer"};
  co_await TracedWait(log, "inner", 2);
  log.push_back("outer resumed");
}

TEST_F(TaskTest, ADroppedTaskEndsItsChainAndAForgottenOneRunsOn) {
  { auto owned = TracedOuter(log); }
  // The inner task is held inside the suspended outer frame and was made after that frame's trace.
  // Destruction runs backwards, so the inner entry comes first.
  EXPECT_EQ(log, (std::vector<std::string>{"inner ended", "outer ended"})) << "frames destroyed, innermost first";
  Step(4);
  EXPECT_EQ(log.size(), 2u) << "nothing of the dropped chain resumes";
  log.clear();
  TracedOuter(log).Forget();
  Step(4);
  EXPECT_EQ(log, (std::vector<std::string>{"inner resumed", "inner ended", "outer resumed", "outer ended"}));
}

// Keeps its loop in a member, as a screen's component would.
struct Looper : Component {
  std::vector<std::string>* log = nullptr;
  int ticks = 0;
  // Destroying the component destroys this task and its frame with it. That matters because Run
  // uses members of the component after every wait.
  Task<> loop;
  void Start() override { loop = Run(); }
  Task<> Run() {
    Trace trace{*log, "loop"};
    while (true) {
      co_await NextFrame();
      log->push_back("tick " + std::to_string(++ticks));
    }
  }
};

TEST_F(TaskTest, ALoopKeptInAComponentEndsWithTheComponent) {
  auto& go = GameObject::Create("Looper");
  go.AddComponent<Looper>().log = &log;
  // Three frames give two ticks: the first one calls Start, which runs the loop only as far as its
  // first wait.
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"tick 1", "tick 2"}));
  Destroy(go);
  Step();
  ASSERT_EQ(log.back(), "loop ended");
  auto size = log.size();
  Step(3);
  EXPECT_EQ(log.size(), size) << "a destroyed component's loop never resumes";
}

TEST_F(TaskTest, ATaskDroppedByItsOwnCodeEndsAtItsNextWait) {
  // Shared, because the coroutine must reach the very task that owns it. Its frame holds a second
  // pointer, so the holder is still there when the task inside is replaced.
  auto holder = std::make_shared<Task<>>();
  *holder = [](std::vector<std::string>& log, std::shared_ptr<Task<>> self) -> Task<> {
    Trace trace{log, "self"};
    co_await NextFrame();
    *self = Task<>();  // the owner lets go while this code runs
    log.push_back("still running");
    // The dropped coroutine goes on running up to this wait and is destroyed here, so the line
    // after it is not reached.
    co_await NextFrame();
    log.push_back("resumed after its owner let go");
  }(log, holder);
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"still running", "self ended"}));
}

TEST_F(TaskTest, ATaskHeldElsewhereOutlivesAChainThatAwaitedIt) {
  // Needs three frames. The waiter is ended within the first two, and the third shows that the
  // awaited task was not taken down with it.
  auto held = After(3, 7);
  auto& go = GameObject::Create("Popup");
  auto waiter = [](Task<int>& t, std::vector<std::string>& log) -> Task<> {
    Trace trace{log, "waiter"};
    int v = co_await t;
    log.push_back("waiter got " + std::to_string(v));
  }(held, log).LinkLifetime(Ref<GameObject>(go));
  Destroy(go);
  Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"waiter ended"}));
  EXPECT_TRUE(waiter.IsCancelled());
  EXPECT_FALSE(held.IsCompleted());
  Step();
  ASSERT_TRUE(held.IsCompleted()) << "the held task goes on by itself";
  // Awaiting a finished task does not suspend, so this one is complete without another step.
  auto again = [](Task<int>& t) -> Task<int> { co_return co_await t; }(held);
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_EQ(again.Result(), 7);
}

Task<std::string> Word(int frames, std::string word) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  co_return word;
}

Task<> Reader(Task<std::string>& t, std::vector<std::string>& log, std::string name) {
  Trace trace{log, name};
  std::string got = co_await t;
  log.push_back(name + " got " + got);
}

TEST_F(TaskTest, EveryAwaiterOfAHeldTaskGetsItsResult) {
  auto held = std::make_unique<Task<std::string>>(Word(2, "login done"));
  auto first = Reader(*held, log, "first");
  auto second = Reader(*held, log, "second");
  // The result is ready in the second frame, but only the first reader is resumed then; the second
  // has its turn a frame later.
  Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first got login done", "first ended"}));
  // The second reader still gets its text after this, so the result must not depend on the
  // holder's task object.
  held.reset();  // its holder lets go before the later awaiter has read it
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first got login done", "first ended", "second got login done",
                                           "second ended"}));
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_TRUE(second.IsCompleted());
}

TEST_F(TaskTest, AFinishedHeldTaskReadsTheSameResultEveryTime) {
  auto held = Word(0, "kept");
  // Both readers await the same named task, so the first must leave the result in place for the
  // second and for Result().
  auto again = Reader(held, log, "again");
  auto twice = Reader(held, log, "twice");
  EXPECT_EQ(held.Result(), "kept");
  EXPECT_EQ(log, (std::vector<std::string>{"again got kept", "again ended", "twice got kept", "twice ended"}));
  // The counterpart: the task is moved into the coroutine and awaited as an rvalue.
  auto taken = [](Task<std::string> t) -> Task<std::string> { co_return co_await std::move(t); }(Word(0, "moved"));
  EXPECT_EQ(taken.Result(), "moved");
}

TEST_F(TaskTest, DroppingAnUnfinishedHeldTaskEndsEveryChainAwaitingIt) {
  auto held = std::make_unique<Task<std::string>>(Word(5, "never"));
  auto first = Reader(*held, log, "first");
  auto second = Reader(*held, log, "second");
  auto& popup = GameObject::Create("Popup");
  auto third = Reader(*held, log, "third").LinkLifetime(Ref<GameObject>(popup));
  Destroy(popup);
  Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"third ended"})) << "a later awaiter's chain may end first";
  // Ends the first reader within this call. The second follows in the next frame, just as results
  // are handed out one reader at a time.
  held.reset();
  EXPECT_EQ(log, (std::vector<std::string>{"third ended", "first ended"}));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"third ended", "first ended", "second ended"}));
  EXPECT_TRUE(second.IsCancelled());
  Step(6);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(TaskTest, DroppingATaskThatAChainAwaitsEndsThatChain) {
  auto held = std::make_unique<Task<int>>(After(5, 1));
  auto waiter = [](Task<int>& t, std::vector<std::string>& log) -> Task<> {
    Trace trace{log, "waiter"};
    co_await t;
    log.push_back("waiter resumed");
  }(*held, log);
  Step();
  // The task still needs four more frames, so the waiter ends by cancellation and not by a result.
  held.reset();
  EXPECT_EQ(log, (std::vector<std::string>{"waiter ended"}));
  EXPECT_TRUE(waiter.IsCancelled());
  Step(6);
  EXPECT_EQ(log.size(), 1u);
}

// An empty component, needed only as something whose destruction can end a wait or a routine.
struct Holder : Component {};

// Has no exit of its own; only the end of the owner stops it.
Task<> Loop(std::vector<std::string>& log, Ref<Holder> owner) {
  for (int i = 0;; ++i) {
    co_await NextFrame(owner);
    log.push_back("tick" + std::to_string(i));
  }
}

TEST_F(TaskTest, AWaitTiedToAnObjectEndsWithIt) {
  auto& go = GameObject::Create("H");
  auto& h = go.AddComponent<Holder>();
  auto t = Loop(log, Ref<Holder>(h));
  Step(2);
  EXPECT_EQ(log.size(), 2u);
  Destroy(go);
  Step(3);
  EXPECT_EQ(log.size(), 3u) << "the frame of the destruction still resumes once, then never again";
  EXPECT_TRUE(t.IsCancelled());
}

// 0.1 s is about 6 frames, so the 20 steps in the tests below would let it finish if it were still
// alive.
Task<> Nested(std::vector<std::string>& log) {
  co_await Delay(0.1);
  log.push_back("inner done");
}
Task<> Outer(std::vector<std::string>& log) {
  co_await Nested(log);
  log.push_back("outer done");
}

TEST_F(TaskTest, ALinkedLifetimeDestroysTheWholeChain) {
  auto& go = GameObject::Create("H");
  Ref<GameObject> ref(go);
  // The link is set before the task is forgotten. After that, no task object is left in the test
  // through which the chain could be ended.
  Outer(log).LinkLifetime(ref).Forget();
  Destroy(go);
  Step(20);
  EXPECT_TRUE(log.empty());
}

Task<> LinkedInner(std::vector<std::string>& log, Ref<GameObject> owner) {
  co_await Nested(log).LinkLifetime(owner);
  log.push_back("after inner");
}

TEST_F(TaskTest, ALifetimeLinkedToAnAwaitedTaskEndsTheChainToo) {
  auto& go = GameObject::Create("H");
  // The object is linked only to the inner task. The outer one must be cancelled with it, or it
  // would wait for a result that cannot come.
  auto t = LinkedInner(log, Ref<GameObject>(go));
  Destroy(go);
  Step(20);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(t.IsCancelled());
}

Task<> Counter(int& n) {
  while (true) {
    co_await NextFrame();
    ++n;
  }
}

TEST_F(TaskTest, RoutinePausesWhileInactiveAndEndsWithItsComponent) {
  auto& go = GameObject::Create("R");
  auto& h = go.AddComponent<Holder>();
  int n = 0;
  StartRoutine(h, Counter(n));
  Step(3);
  EXPECT_EQ(n, 3);
  // Three frames pass while the object is inactive and the count stays at 3. Two more after
  // reactivation give 5, so missed frames are not made up.
  go.SetActive(false);
  Step(3);
  EXPECT_EQ(n, 3);
  go.SetActive(true);
  Step(2);
  EXPECT_EQ(n, 5);
  Destroy(h);
  Step(3);
  // One last resume in the frame of the destruction is allowed, so 5 and 6 both pass. From then on
  // the count must stand still.
  EXPECT_LE(n, 6);
  int frozen = n;
  Step(3);
  EXPECT_EQ(n, frozen);
}

TEST_F(TaskTest, EndOfFrameAndSignals) {
  auto sig = std::make_shared<Signal>();
  // The signal is passed as a shared pointer, so the coroutine frame keeps it alive while waiting
  // on it.
  auto t = [](std::vector<std::string>& log, std::shared_ptr<Signal> s) -> Task<> {
    co_await EndOfFrame();
    log.push_back("eof");
    co_await Wait(s);
    log.push_back("signalled");
  }(log, sig);
  // The end of the frame falls within this same step, so one step is enough for the first entry.
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"eof"}));
  // Setting the signal resumes the waiter inside this call; no step is needed before the checks.
  sig->Set();
  EXPECT_EQ(log.back(), "signalled");
  EXPECT_TRUE(t.IsCompleted());
}

}  // namespace
