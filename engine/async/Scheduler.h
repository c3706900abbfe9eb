#pragma once

#include <coroutine>
#include <functional>
#include <list>
#include <optional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Object.h"

namespace engine {

class Component;

enum class TimeKind { Scaled, Unscaled };

// Resumes waiting coroutines at their point of the frame. Every wait may carry a
// lifetime; a chain whose lifetime (or its root's) has died is destroyed, not resumed.
class Scheduler {
 public:
  enum class Kind { NextFrame, Delay, Until, EndOfFrame, External };

  struct Node {
    std::coroutine_handle<> handle;
    detail::PromiseBase* leaf = nullptr;
    Kind kind = Kind::NextFrame;
    int frame = 0;             // frame of registration
    double until = 0;          // for delays
    TimeKind timeKind = TimeKind::Scaled;
    std::function<bool()> predicate;
    std::shared_ptr<detail::LifeToken> lifetime;
    bool hasLifetime = false;
    // A later awaiter of a task: its chain ends if that task's frame dies unfinished.
    std::shared_ptr<detail::FrameState> awaitedFrame;
    bool ready = false;        // external completion arrived
    struct WaitAwaiter* awaiter = nullptr;
  };
  using Iterator = std::list<Node>::iterator;

  Iterator Add(Node node);
  void Remove(Iterator it);

  // Step 4: next-frame waits of earlier frames, elapsed delays, true predicates.
  void RunFrameWaits();
  // Step 7.
  void RunEndOfFrameWaits();
  // Resumes an externally completed wait (HTTP, ...) now, or destroys its chain.
  void CompleteExternal(Iterator it);
  // Destroys every waiting chain (engine shutdown).
  void DestroyAll();
  size_t WaitingCount() const { return nodes_.size(); }

  static Scheduler& Current();

 private:
  enum class Verdict { Resume, Wait, Destroy };
  Verdict Check(const Node& node) const;
  void Resume(Iterator it);
  // Answers what is left to do with the node: a held task awaited in the chain survives it.
  Verdict DestroyChain(Iterator it);
  // Visits the nodes present when it starts; removals during it only mark nodes dead.
  template <class F>
  void RunPass(F&& due);
  void Sweep();

  std::list<Node> nodes_;
  bool running_ = false;
  bool dead_ = false;
};

// Base of awaiters that park in the scheduler; unregisters itself if its frame dies.
struct WaitAwaiter {
  Scheduler::Node node;
  std::optional<Scheduler::Iterator> it;
  detail::PromiseBase* waiting = nullptr;

  WaitAwaiter() = default;
  WaitAwaiter(const WaitAwaiter&) = delete;
  WaitAwaiter(WaitAwaiter&& o) noexcept : node(std::move(o.node)) {}
  ~WaitAwaiter() {
    if (it) Scheduler::Current().Remove(*it);
  }
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    static_assert(std::is_base_of_v<detail::PromiseBase, P>, "waits are awaited from tasks");
    node.handle = h;
    node.leaf = &h.promise();
    node.awaiter = this;
    waiting = &h.promise();
    it = Scheduler::Current().Add(std::move(node));
    waiting->suspended = true;
  }
  void await_resume() const noexcept {
    if (waiting) waiting->suspended = false;
  }

 protected:
  template <class U>
  void Bind(const Ref<U>& lifetime) {
    node.lifetime = lifetime.Token();
    node.hasLifetime = true;
  }
};

// Resumes in the next frame's step 4.
struct NextFrameAwaiter : WaitAwaiter {
  NextFrameAwaiter() { node.kind = Scheduler::Kind::NextFrame; }
  template <class U>
  explicit NextFrameAwaiter(const Ref<U>& lifetime) : NextFrameAwaiter() { Bind(lifetime); }
};
NextFrameAwaiter NextFrame();
template <class U>
NextFrameAwaiter NextFrame(const Ref<U>& lifetime) { return NextFrameAwaiter(lifetime); }

// Resumes once the given seconds of scaled (or unscaled) time have passed.
struct DelayAwaiter : WaitAwaiter {
  DelayAwaiter(double seconds, TimeKind kind);
  template <class U>
  DelayAwaiter(double seconds, TimeKind kind, const Ref<U>& lifetime) : DelayAwaiter(seconds, kind) {
    Bind(lifetime);
  }
};
DelayAwaiter Delay(double seconds, TimeKind kind = TimeKind::Scaled);
template <class U>
DelayAwaiter Delay(double seconds, TimeKind kind, const Ref<U>& lifetime) {
  return DelayAwaiter(seconds, kind, lifetime);
}

// Resumes at the first step 4 (the next frame's at the earliest) where the predicate holds.
struct UntilAwaiter : WaitAwaiter {
  explicit UntilAwaiter(std::function<bool()> predicate) {
    node.kind = Scheduler::Kind::Until;
    node.predicate = std::move(predicate);
  }
  template <class U>
  UntilAwaiter(std::function<bool()> predicate, const Ref<U>& lifetime) : UntilAwaiter(std::move(predicate)) {
    Bind(lifetime);
  }
  bool await_ready() const { return node.predicate(); }
};
UntilAwaiter WaitUntil(std::function<bool()> predicate);
template <class U>
UntilAwaiter WaitUntil(std::function<bool()> predicate, const Ref<U>& lifetime) {
  return UntilAwaiter(std::move(predicate), lifetime);
}

// Resumes at step 7 of this frame.
struct EndOfFrameAwaiter : WaitAwaiter {
  EndOfFrameAwaiter() { node.kind = Scheduler::Kind::EndOfFrame; }
};
EndOfFrameAwaiter EndOfFrame();

// Runs task as a routine of component: it pauses while the component's object is
// inactive and is destroyed with the component.
void StartRoutine(Component& component, Task<> task);

}  // namespace engine
