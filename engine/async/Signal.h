#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/async/Scheduler.h"

namespace engine {

struct SignalAwaiter;

// A one-shot completion that tasks can await; set from the frame loop (a finished scene load,
// an HTTP response). Every waiter resumes inside Set(), in the order it began to wait; a
// paused routine among them resumes at a later step 4 instead.
struct Signal : std::enable_shared_from_this<Signal> {
  bool done = false;
  std::vector<SignalAwaiter*> waiters;
  void Set();
};

struct SignalAwaiter : WaitAwaiter {
  std::shared_ptr<Signal> signal;
  explicit SignalAwaiter(std::shared_ptr<Signal> s) : signal(std::move(s)) { node.kind = Scheduler::Kind::External; }
  SignalAwaiter(SignalAwaiter&& o) noexcept : WaitAwaiter(std::move(o)), signal(std::move(o.signal)) {}
  ~SignalAwaiter() {
    if (signal) std::erase(signal->waiters, this);
  }
  bool await_ready() const noexcept { return signal->done; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    WaitAwaiter::await_suspend(h);
    signal->waiters.push_back(this);
  }
};

inline SignalAwaiter Wait(std::shared_ptr<Signal> signal) { return SignalAwaiter(std::move(signal)); }

inline void Signal::Set() {
  if (done) return;
  done = true;
  // A resumed waiter may drop the last other owner of this signal, or destroy waiters that
  // come after it (which leave the list as they go).
  const auto self = weak_from_this().lock();
  while (!waiters.empty()) {
    SignalAwaiter* next = waiters.front();
    waiters.erase(waiters.begin());
    if (next->it) Scheduler::Current().CompleteExternal(*next->it);
  }
}

}  // namespace engine
