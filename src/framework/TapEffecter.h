#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class UiParticle;
}

namespace Vantor {

// Plays a particle effect wherever the screen is touched.
class TapEffecter : public engine::Component {
 public:
  // A template object (engine/ui/Template.h); its copies go under its parent.
  engine::Ref<engine::UiParticle> _tapEffectTemplate;
  bool IsAvailable = true;

  // The effecter that woke last.
  static TapEffecter* Instance() { return s_instance.Get(); }

  void Awake() override { s_instance = this; }
  void Update() override;

 private:
  static inline engine::Ref<TapEffecter> s_instance;
};

}  // namespace Vantor
