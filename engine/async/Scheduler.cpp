#include "engine/async/Scheduler.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-9;

double Now(TimeKind kind) {
  return kind == TimeKind::Scaled ? Time::ScaledTime() : Time::UnscaledTime();
}

bool TokenDead(const std::shared_ptr<detail::LifeToken>& token) { return !token || !token->object; }
}  // namespace

Scheduler& Scheduler::Current() { return App::Current().scheduler(); }

Scheduler::Iterator Scheduler::Add(Node node) {
  node.frame = Time::FrameCount();
  nodes_.push_back(std::move(node));
  return std::prev(nodes_.end());
}

void Scheduler::Remove(Iterator it) {
  if (running_) {
    it->handle = nullptr;
    it->awaiter = nullptr;
    dead_ = true;
  } else {
    nodes_.erase(it);
  }
}

Scheduler::Verdict Scheduler::Check(const Node& node) const {
  if (node.hasLifetime && TokenDead(node.lifetime)) return Verdict::Destroy;
  if (node.awaitedFrame && !node.awaitedFrame->alive) return Verdict::Destroy;
  // A lifetime linked anywhere in the chain ends the whole chain, as one on the wait itself does.
  bool paused = false;
  for (const detail::PromiseBase* p = node.leaf; p; p = p->parent) {
    if (p->abandoned || (p->hasLifetime && TokenDead(p->lifetime))) return Verdict::Destroy;
    if (p->routineOwner && !p->routineOwner->gameObject().activeInHierarchy()) paused = true;
  }
  return paused ? Verdict::Wait : Verdict::Resume;
}

void Scheduler::Resume(Iterator it) {
  auto h = it->handle;
  if (it->awaiter) it->awaiter->it.reset();
  it->handle = nullptr;
  it->awaiter = nullptr;
  dead_ = true;
  h.resume();
}

Scheduler::Verdict Scheduler::DestroyChain(Iterator it) {
  // The leaf's awaiter takes its node out as it dies. A task held elsewhere and awaited in
  // the chain outlives it; its own wait goes on unless the verdict reaches it as well.
  Verdict v = Verdict::Destroy;
  while (v == Verdict::Destroy) {
    std::coroutine_handle<>::from_address(it->leaf->Root().frame).destroy();
    if (!it->handle) return Verdict::Destroy;
    v = Check(*it);
  }
  return v;
}

template <class F>
void Scheduler::RunPass(F&& due) {
  if (nodes_.empty()) return;
  bool outer = !running_;
  running_ = true;
  auto last = std::prev(nodes_.end());
  for (auto it = nodes_.begin();; ++it) {
    if (it->handle) {
      Verdict v = Check(*it);
      if (v == Verdict::Destroy) v = DestroyChain(it);
      if (v == Verdict::Resume) {
        bool isDue = false;
        try {
          isDue = due(*it);
        } catch (...) {
          ReportException(std::current_exception(), "wait condition");
          DestroyChain(it);
        }
        if (isDue && it->handle) Resume(it);
      }
    }
    if (it == last) break;
  }
  if (outer) {
    running_ = false;
    Sweep();
  }
}

void Scheduler::Sweep() {
  if (!dead_) return;
  dead_ = false;
  nodes_.remove_if([](const Node& n) { return !n.handle; });
}

void Scheduler::RunFrameWaits() {
  const int frame = Time::FrameCount();
  RunPass([frame](Node& n) {
    switch (n.kind) {
      case Kind::NextFrame: return n.frame < frame;
      case Kind::Delay: return Now(n.timeKind) + kTimeEpsilon >= n.until;
      case Kind::Until: return n.frame < frame && n.predicate();
      case Kind::External: return n.ready;
      case Kind::EndOfFrame: return false;
    }
    return false;
  });
}

void Scheduler::RunEndOfFrameWaits() {
  RunPass([](Node& n) { return n.kind == Kind::EndOfFrame || (n.kind == Kind::External && n.ready); });
}

void Scheduler::CompleteExternal(Iterator it) {
  it->ready = true;
  if (!it->handle) return;
  bool outer = !running_;
  running_ = true;
  Verdict v = Check(*it);
  if (v == Verdict::Destroy) v = DestroyChain(it);
  if (v == Verdict::Resume) Resume(it);
  // Wait: a paused routine; step 4 resumes it once its object is active again.
  if (outer) {
    running_ = false;
    Sweep();
  }
}

void Scheduler::DestroyAll() {
  while (true) {
    auto it = std::find_if(nodes_.begin(), nodes_.end(), [](const Node& n) { return n.handle != nullptr; });
    if (it == nodes_.end()) break;
    running_ = true;
    DestroyChain(it);
    running_ = false;
  }
  nodes_.clear();
  dead_ = false;
}

namespace detail {
struct ParkedWait : WaitAwaiter {};

void ParkedWaitDeleter::operator()(ParkedWait* wait) const { delete wait; }

ParkedWaitPtr ParkUntilDone(std::coroutine_handle<> handle, PromiseBase& waiting, PromiseBase& awaited) {
  if (!awaited.shared) awaited.shared = std::make_shared<FrameState>();
  ParkedWaitPtr wait(new ParkedWait);
  auto state = awaited.shared;
  wait->node.kind = Scheduler::Kind::Until;
  wait->node.predicate = [state] { return state->done; };
  wait->node.awaitedFrame = state;
  wait->node.handle = handle;
  wait->node.leaf = &waiting;
  wait->node.awaiter = wait.get();
  wait->it = Scheduler::Current().Add(std::move(wait->node));
  return wait;
}
}  // namespace detail

NextFrameAwaiter NextFrame() { return NextFrameAwaiter(); }

DelayAwaiter::DelayAwaiter(double seconds, TimeKind kind) {
  node.kind = Scheduler::Kind::Delay;
  node.timeKind = kind;
  node.until = Now(kind) + seconds;
}
DelayAwaiter Delay(double seconds, TimeKind kind) { return DelayAwaiter(seconds, kind); }
UntilAwaiter WaitUntil(std::function<bool()> predicate) { return UntilAwaiter(std::move(predicate)); }
EndOfFrameAwaiter EndOfFrame() { return EndOfFrameAwaiter(); }

Task<> WhenAll(std::vector<Task<>> tasks) {
  detail::Adopt(co_await detail::CurrentPromise{}, tasks);
  std::exception_ptr first;
  for (auto& t : tasks) {
    try {
      co_await t;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void StartRoutine(Component& component, Task<> task) {
  if (detail::PromiseBase* p = task.PromiseOrNull(); p && !task.IsCompleted()) {
    p->lifetime = component.LifeToken();
    p->hasLifetime = true;
    p->routineOwner = &component;
  }
  task.Forget();
}

}  // namespace engine
