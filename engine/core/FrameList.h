#pragma once

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

// The components of one kind that a frame hook advances while they are active and enabled,
// given the frame's scaled and unscaled deltas; one list per running engine. The first
// component added installs the hook at its stage and priority. A component added during the
// pass starts next frame; one whose step throws is reported and the others go on.
template <class T>
class FrameList {
 public:
  using Advance = void (*)(T& component, float scaled, float unscaled);

  static void Add(T& component, FrameStage stage, int priority, Advance advance) {
    State& s = Get();
    if (!s.installed) {
      App& app = App::Current();
      s.installed = true;
      app.AddFrameHook(stage, [stage, advance] { Run(stage, advance); }, priority);
      app.AtShutdown([] { Get() = State{}; });
    }
    s.items.emplace_back(component);
  }
  // The components added so far (some may have died since).
  static const std::vector<Ref<T>>& Items() { return Get().items; }

 private:
  struct State {
    bool installed = false;
    std::vector<Ref<T>> items;
  };
  static State& Get() {
    static State state;
    return state;
  }
  static void Run(FrameStage stage, Advance advance) {
    State& s = Get();
    std::erase_if(s.items, [](const Ref<T>& r) { return !r; });
    float scaled = Time::DeltaTime();
    float unscaled = Time::UnscaledDeltaTime();
    const char* where = stage == FrameStage::Animate ? "animation step" : "poll step";
    // Only those present now; a step may add to the list (and so move it), never remove from it.
    const std::size_t count = s.items.size();
    for (std::size_t i = 0; i < count && i < s.items.size(); ++i) {
      T* c = s.items[i].Get();
      if (c && c->IsActiveAndEnabled()) Guarded(where, [&] { advance(*c, scaled, unscaled); });
    }
  }
};

}  // namespace engine
