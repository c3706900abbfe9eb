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

// State shared by every task coroutine, whatever its result type.
struct PromiseBase {
  std::coroutine_handle<> continuation;  // the coroutine awaiting this one
  PromiseBase* parent = nullptr;         // its promise, for walks up the chain
  TaskOwner* owner = nullptr;            // the Task object holding this frame
  void* frame = nullptr;
  bool detached = false;
  bool observed = false;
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
}

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
    PromiseBase& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.detached) {
      if (p.exception && !p.observed) ReportException(p.exception, "forgotten task");
      h.destroy();
    }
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

// A coroutine that starts at once and runs until its first suspension. co_await it for
// its result; Forget() lets it run on by itself. A Task dropped without Forget() keeps
// running too. When a lifetime tied to the chain dies, the chain's frames are destroyed.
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
      Release();
      MoveFrom(other);
    }
    return *this;
  }
  ~Task() { Release(); }

  bool IsValid() const { return raw || cancelled; }
  bool IsCompleted() const { return raw && raw.done(); }
  bool IsCancelled() const { return cancelled; }
  bool IsFaulted() const { return IsCompleted() && handle().promise().exception; }

  // Lets the coroutine run on alone; an exception escaping it is reported.
  void Forget() { Release(); }

  // The result of a completed task; rethrows its exception.
  decltype(auto) Result() {
    if (!IsCompleted()) throw std::logic_error("Task::Result before completion");
    handle().promise().observed = true;
    return handle().promise().Take();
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

  struct Awaiter {
    Task& task;
    bool await_ready() const noexcept { return !task.raw || task.raw.done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) noexcept {
      static_assert(std::is_base_of_v<detail::PromiseBase, P>, "tasks are awaited from tasks");
      auto& p = task.handle().promise();
      p.continuation = awaiting;
      p.parent = &awaiting.promise();
    }
    decltype(auto) await_resume() {
      if (!task.raw) throw TaskCancelled();
      auto& p = task.handle().promise();
      p.continuation = nullptr;
      p.parent = nullptr;
      p.observed = true;
      return p.Take();
    }
  };
  Awaiter operator co_await() & { return Awaiter{*this}; }
  Awaiter operator co_await() && { return Awaiter{*this}; }

  detail::PromiseBase* PromiseOrNull() const { return raw ? &handle().promise() : nullptr; }

 private:
  Handle handle() const { return Handle::from_address(raw.address()); }
  void MoveFrom(Task& other) {
    raw = std::exchange(other.raw, nullptr);
    cancelled = std::exchange(other.cancelled, false);
    if (raw) handle().promise().owner = this;
  }
  void Release() {
    auto h = std::exchange(raw, nullptr);
    if (!h) return;
    auto typed = Handle::from_address(h.address());
    auto& p = typed.promise();
    p.owner = nullptr;
    if (h.done()) {
      if (p.exception && !p.observed) ReportException(p.exception, "task");
      h.destroy();
    } else if (p.continuation || p.parent) {
      // The awaiting frame is being destroyed: this chain goes with it.
      h.destroy();
    } else {
      p.detached = true;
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
  T Take() {
    if (exception) std::rethrow_exception(exception);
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
  void Take() {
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
