#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class RectTransform;

// A behaviour attached to a game object. Hooks run on the main thread in the frame
// order of App::Tick; an exception escaping a hook is reported and the frame goes on.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  RectTransform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class App;
  friend void Destroy(Component&);
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;       // OnDestroy ran
  bool pendingDestroy_ = false;
  int registryIndex_ = -1;
};

}  // namespace engine
