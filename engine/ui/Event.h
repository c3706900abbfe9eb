/*
 * Keeps callbacks under rising ids; RemoveListener needs the id that AddListener returned.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners run in the order added.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  int AddListener(Listener fn) {
    listeners_.push_back({nextId_, std::move(fn)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }
  void Invoke(Args... args) const {
    // Runs over a copy, so listeners may add or remove others: one added waits for the next
    // Invoke, one removed still gets this call.
    auto copy = listeners_;
    for (auto& l : copy) l.second(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
