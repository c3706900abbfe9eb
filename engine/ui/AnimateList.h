#pragma once

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

// The components of one kind that step 5 of every frame advances while they are active and
// enabled, given the frame's scaled and unscaled deltas; one list per running engine. A
// component added during the pass starts next frame; one whose step throws is reported and
// the others go on.
template <class T>
class AnimateList {
 public:
  using Advance = void (*)(T& component, float scaled, float unscaled);

  static void Add(T& component, int priority, Advance advance) {
    State& s = Get();
    if (!s.installed) {
      App& app = App::Current();
      s.installed = true;
      app.AddFrameHook(FrameStage::Animate, [advance] { Run(advance); }, priority);
      app.AtShutdown([] { Get() = State{}; });
    }
    s.items.emplace_back(component);
  }

 private:
  struct State {
    bool installed = false;
    std::vector<Ref<T>> items;
  };
  static State& Get() {
    static State state;
    return state;
  }
  static void Run(Advance advance) {
    State& s = Get();
    std::erase_if(s.items, [](const Ref<T>& r) { return !r; });
    auto snapshot = s.items;
    float scaled = Time::DeltaTime();
    float unscaled = Time::UnscaledDeltaTime();
    for (auto& ref : snapshot) {
      T* c = ref.Get();
      if (c && c->IsActiveAndEnabled()) Guarded("animation step", [&] { advance(*c, scaled, unscaled); });
    }
  }
};

}  // namespace engine
