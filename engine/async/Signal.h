#pragma once

#include <memory>

#include "engine/async/Scheduler.h"

namespace engine {

struct SignalAwaiter;

// A one-shot completion that a task can await; set from the frame loop (a finished scene
// load, an HTTP response). The waiter resumes inside Set().
struct Signal {
  bool done = false;
  SignalAwaiter* waiter = nullptr;
  void Set();
};

struct SignalAwaiter : WaitAwaiter {
  std::shared_ptr<Signal> signal;
  explicit SignalAwaiter(std::shared_ptr<Signal> s) : signal(std::move(s)) { node.kind = Scheduler::Kind::External; }
  SignalAwaiter(SignalAwaiter&& o) noexcept : WaitAwaiter(std::move(o)), signal(std::move(o.signal)) {}
  ~SignalAwaiter() {
    if (signal && signal->waiter == this) signal->waiter = nullptr;
  }
  bool await_ready() const noexcept { return signal->done; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    WaitAwaiter::await_suspend(h);
    signal->waiter = this;
  }
};

inline SignalAwaiter Wait(std::shared_ptr<Signal> signal) { return SignalAwaiter(std::move(signal)); }

inline void Signal::Set() {
  if (done) return;
  done = true;
  if (waiter && waiter->it) Scheduler::Current().CompleteExternal(*waiter->it);
}

}  // namespace engine
