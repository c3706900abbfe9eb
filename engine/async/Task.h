#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"

namespace engine {

class Component;

// Thrown into a coroutine that awaits a task whose frame was destroyed with its lifetime.
struct TaskCancelled : std::runtime_error {
  TaskCancelled() : std::runtime_error("task cancelled") {}
};

namespace detail {

struct TaskOwner;
struct PromiseBase;

// What the later awaiters of a frame see of it: whether it has finished, or died unfinished.
struct FrameState {
  bool alive = true;
  bool done = false;
};

// A later awaiter parked in the scheduler until the frame it awaits is done.
struct ParkedWait;
struct ParkedWaitDeleter {
  void operator()(ParkedWait* wait) const;
};
using ParkedWaitPtr = std::unique_ptr<ParkedWait, ParkedWaitDeleter>;
ParkedWaitPtr ParkUntilDone(std::coroutine_handle<> handle, PromiseBase& waiting, PromiseBase& awaited);

// The awaiter through which one frame waits for another; unlinks the awaited frame when
// the waiting frame dies first, so that a task held elsewhere never resumes a dead frame.
struct AwaitLink {
  PromiseBase* awaited = nullptr;
  AwaitLink() = default;
  AwaitLink(const AwaitLink&) = delete;
  AwaitLink& operator=(const AwaitLink&) = delete;
  ~AwaitLink() { Unlink(); }
  inline void Unlink();
};

// State shared by every task coroutine, whatever its result type.
struct PromiseBase {
  std::coroutine_handle<> continuation;  // the coroutine awaiting this one
  PromiseBase* parent = nullptr;         // its promise, for walks up the chain
  AwaitLink* awaitedBy = nullptr;        // set while a frame awaits this one
  TaskOwner* owner = nullptr;            // the Task object holding this frame
  void* frame = nullptr;
  bool detached = false;
  bool observed = false;
  // Parked at an await; false while its code is on the call stack.
  bool suspended = false;
  // Lost its owner while running: it ends at its next wait instead of resuming.
  bool abandoned = false;
  // Awaiters beyond the first: they are resumed by the scheduler once this frame is done,
  // and a finished frame stays until the last of them has read its result.
  std::shared_ptr<FrameState> shared;
  int sharers = 0;
  std::exception_ptr exception;
  // Lifetime of the chain whose root this is: when the token dies, the chain is destroyed.
  std::shared_ptr<LifeToken> lifetime;
  bool hasLifetime = false;
  // A routine pauses while its component's object is inactive.
  Component* routineOwner = nullptr;

  ~PromiseBase();
  void unhandled_exception() noexcept { exception = std::current_exception(); }

  PromiseBase& Root() {
    PromiseBase* p = this;
    while (p->parent) p = p->parent;
    return *p;
  }
};

struct TaskOwner {
  std::coroutine_handle<> raw;
  bool cancelled = false;
};

inline PromiseBase::~PromiseBase() {
  if (owner) {
    owner->raw = nullptr;
    owner->cancelled = true;
  }
  if (awaitedBy) awaitedBy->awaited = nullptr;
  if (shared) shared->alive = false;
}

// Frees a finished frame that nobody holds, reporting an exception nobody saw.
inline void FreeFinished(PromiseBase& p) {
  if (p.exception && !p.observed) ReportException(p.exception, p.detached ? "forgotten task" : "task");
  std::coroutine_handle<>::from_address(p.frame).destroy();
}

inline void AwaitLink::Unlink() {
  if (!awaited) return;
  awaited->continuation = nullptr;
  awaited->parent = nullptr;
  awaited->awaitedBy = nullptr;
  awaited = nullptr;
}

// Ends an unfinished frame that nobody owns any more, with every frame it awaits. One whose
// code is running cannot be destroyed under it: it ends at its next wait.
inline void EndFrame(PromiseBase& p) {
  if (p.suspended) {
    std::coroutine_handle<>::from_address(p.frame).destroy();
  } else {
    p.abandoned = true;
    p.detached = true;
  }
}

// A frame dropped by its owner takes the chain it runs in with it: the frames awaiting it
// end too, so nothing waits for an answer that cannot come.
inline void EndChain(PromiseBase& p) {
  PromiseBase* root = p.awaitedBy ? &p.parent->Root() : nullptr;
  if (p.awaitedBy) p.awaitedBy->Unlink();
  EndFrame(p);
  if (root) EndFrame(*root);
}

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
    PromiseBase& p = h.promise();
    if (p.shared) p.shared->done = true;
    if (p.continuation) return p.continuation;
    if (p.detached && p.sharers == 0) FreeFinished(p);
    return std::noop_coroutine();
  }
  void await_resume() const noexcept {}
};

template <class T>
struct Promise;

// co_await CurrentPromise{} answers the promise of the running task without suspending.
struct CurrentPromise {
  PromiseBase* promise = nullptr;
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> h) noexcept {
    promise = &h.promise();
    return false;
  }
  PromiseBase* await_resume() const noexcept { return promise; }
};

// Makes tasks children of the running task before it awaits them one by one, so that
// lifetimes reach them and they are destroyed with it.
template <class T>
void Adopt(PromiseBase* self, std::vector<T>& tasks) {
  for (auto& t : tasks)
    if (PromiseBase* p = t.PromiseOrNull(); p && !t.IsCompleted()) p->parent = self;
}

}  // namespace detail

// A coroutine that starts at once and runs until its first suspension. Whoever holds the
// Task owns the frame: co_await it for its result, keep it, or Forget() it to let it run on
// alone. Destroying an unfinished Task that was not forgotten ends its chain (the frames are
// destroyed, their destructors run, nothing resumes). When a lifetime tied to the chain
// dies, the chain's frames are destroyed too.
template <class T = void>
class [[nodiscard]] Task : private detail::TaskOwner {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) {
    raw = h;
    h.promise().owner = this;
  }
  Task(Task&& other) noexcept { MoveFrom(other); }
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Release(false);
      MoveFrom(other);
    }
    return *this;
  }
  ~Task() { Release(false); }

  bool IsValid() const { return raw || cancelled; }
  bool IsCompleted() const { return raw && raw.done(); }
  bool IsCancelled() const { return cancelled; }
  bool IsFaulted() const { return IsCompleted() && handle().promise().exception; }

  // Lets the coroutine run on alone; an exception escaping it is reported.
  void Forget() { Release(true); }

  // The result of a completed task (a copy where T can be copied, so that it can be read
  // again); rethrows its exception.
  decltype(auto) Result() {
    if (!IsCompleted()) throw std::logic_error("Task::Result before completion");
    handle().promise().observed = true;
    return handle().promise().Take(true);
  }

  // Ties this task to an object: when it dies, the whole chain it waits in is destroyed.
  Task&& LinkLifetime(const std::shared_ptr<detail::LifeToken>& token) && {
    if (raw && !raw.done()) {
      handle().promise().lifetime = token;
      handle().promise().hasLifetime = true;
    }
    return std::move(*this);
  }
  template <class U>
  Task&& LinkLifetime(const Ref<U>& ref) && { return std::move(*this).LinkLifetime(ref.Token()); }

  // The first awaiter is resumed the moment the task finishes; later ones, awaiting the same
  // held task meanwhile, at the next frame. Every awaiter gets the result: an awaiter of a held
  // task reads a copy where T can be copied, an awaiter of a temporary takes it.
  struct Awaiter : detail::AwaitLink {
    Task& task;
    bool take;
    detail::PromiseBase* waiting = nullptr;
    detail::ParkedWaitPtr parked;
    // Set for a later awaiter: the frame it reads, which may outlive the Task object.
    std::shared_ptr<detail::FrameState> sharedFrame;
    Handle sharedHandle;
    Awaiter(Task& t, bool takeResult) : task(t), take(takeResult) {}
    ~Awaiter() { StopSharing(); }
    bool await_ready() const noexcept { return !task.raw || task.raw.done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
      static_assert(std::is_base_of_v<detail::PromiseBase, P>, "tasks are awaited from tasks");
      auto& p = task.handle().promise();
      waiting = &awaiting.promise();
      if (p.awaitedBy) {
        parked = detail::ParkUntilDone(awaiting, *waiting, p);
        sharedFrame = p.shared;
        sharedHandle = task.handle();
        ++p.sharers;
      } else {
        p.continuation = awaiting;
        p.parent = waiting;
        p.awaitedBy = this;
        awaited = &p;
      }
      waiting->suspended = true;
    }
    decltype(auto) await_resume() {
      if (waiting) waiting->suspended = false;
      Unlink();
      parked.reset();
      if (!sharedFrame && !task.raw) throw TaskCancelled();
      auto& p = (sharedFrame ? sharedHandle : task.handle()).promise();
      p.observed = true;
      struct Done {
        Awaiter& a;
        ~Done() { a.StopSharing(); }
      } done{*this};
      return p.Take(!take || sharedFrame);
    }

   private:
    // A later awaiter lets go of the finished frame; the last one frees it if its owner is gone.
    void StopSharing() {
      auto state = std::exchange(sharedFrame, nullptr);
      if (!state || !state->alive) return;
      auto& p = sharedHandle.promise();
      if (--p.sharers == 0 && p.detached && state->done) detail::FreeFinished(p);
    }
  };
  Awaiter operator co_await() & { return Awaiter(*this, false); }
  Awaiter operator co_await() && { return Awaiter(*this, true); }

  detail::PromiseBase* PromiseOrNull() const { return raw ? &handle().promise() : nullptr; }

 private:
  Handle handle() const { return Handle::from_address(raw.address()); }
  void MoveFrom(Task& other) {
    raw = std::exchange(other.raw, nullptr);
    cancelled = std::exchange(other.cancelled, false);
    if (raw) handle().promise().owner = this;
  }
  void Release(bool forget) {
    auto h = std::exchange(raw, nullptr);
    if (!h) return;
    auto& p = Handle::from_address(h.address()).promise();
    p.owner = nullptr;
    if (h.done()) {
      if (p.sharers > 0) p.detached = true;
      else detail::FreeFinished(p);
    } else if (forget) {
      p.detached = true;
    } else {
      detail::EndChain(p);
    }
  }
};

namespace detail {

template <class T>
struct Promise : PromiseBase {
  std::optional<T> value;
  Task<T> get_return_object() {
    auto h = std::coroutine_handle<Promise>::from_promise(*this);
    frame = h.address();
    return Task<T>(h);
  }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  template <class U>
  void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
  T Take(bool copy) {
    if (exception) std::rethrow_exception(exception);
    if constexpr (std::is_copy_constructible_v<T>) {
      if (copy) return *value;
    }
    return std::move(*value);
  }
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object() {
    auto h = std::coroutine_handle<Promise>::from_promise(*this);
    frame = h.address();
    return Task<void>(h);
  }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() {}
  void Take(bool) {
    if (exception) std::rethrow_exception(exception);
  }
};

}  // namespace detail

// A task that has already finished.
inline Task<> CompletedTask() { co_return; }
template <class T>
Task<T> FromResult(T value) { co_return value; }

// Waits for every task; results in the order given. The first exception is rethrown
// after all have finished.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  detail::Adopt(co_await detail::CurrentPromise{}, tasks);
  std::vector<T> results;
  results.reserve(tasks.size());
  std::exception_ptr first;
  for (auto& t : tasks) {
    try {
      results.push_back(co_await t);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
  co_return results;
}
Task<> WhenAll(std::vector<Task<>> tasks);
template <class... Ts>
Task<> WhenAll(Task<Ts>&&... tasks) {
  std::vector<Task<>> all;
  (all.push_back([](Task<Ts> t) -> Task<> { co_await t; }(std::move(tasks))), ...);
  co_await WhenAll(std::move(all));
}

}  // namespace engine
