/*
 * Forwards name and transform to the owning object, and turns changes of the enabled flag into
 * OnEnable and OnDisable calls.
 */
#include "engine/core/Component.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"

namespace engine {

RectTransform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (!awoken_ || destroyed_ || !gameObject_->activeInHierarchy()) return;
  if (value && !enabledCalled_) {
    // Set before the hook runs, so an OnEnable that disables its own component still gets its
    // OnDisable.
    enabledCalled_ = true;
    Guarded("OnEnable", [&] { OnEnable(); });
  } else if (!value && enabledCalled_) {
    enabledCalled_ = false;
    Guarded("OnDisable", [&] { OnDisable(); });
  }
}

}  // namespace engine
