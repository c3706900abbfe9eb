#pragma once

#include <string>
#include <type_traits>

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
  // Destroy was called; it goes at the end of the frame.
  bool IsPendingDestroy() const { return pendingDestroy_; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return enabled_ && awoken_ && !destroyed_ && objectActive_; }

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

  // What the raycaster and the renderer look for on an object; the UI classes name themselves as
  // they are made.
  enum Role : unsigned char {
    kGraphicRole = 1,
    kCanvasRole = 2,
    kMaskRole = 4,
    kGroupRole = 8,
    kImageRole = 16,
    kLabelRole = 32,
    kSkeletonRole = 64,
    kParticleRole = 128,
  };
  unsigned char roles() const { return roles_; }

  // The per-frame hooks a component class overrides; only those components are visited each frame.
  enum FrameHook : unsigned char { kStartHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };
  template <class T>
  static constexpr unsigned char FrameHooksOf();

 protected:
  void AddRole(Role role) { roles_ |= role; }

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
  bool awakePending_ = false;  // waits in the list of the scene or template being built
  bool objectActive_ = true;   // its object's activeInHierarchy, kept here for the frame loops
  unsigned char roles_ = 0;
  unsigned char frameHooks_ = 0;
  int registryIndex_ = -1;
  int frameIndex_ = -1;  // in the list of components with per-frame hooks
};

namespace detail {
using FrameHookFn = void (Component::*)();
}  // namespace detail

// A hook that T names with Component's own type is inherited; one that cannot be named from
// here (private, protected, overloaded) counts as overridden.
template <class T>
constexpr unsigned char Component::FrameHooksOf() {
  unsigned char hooks = 0;
  if (!requires { requires std::is_same_v<decltype(&T::Start), detail::FrameHookFn>; }) hooks |= kStartHook;
  if (!requires { requires std::is_same_v<decltype(&T::Update), detail::FrameHookFn>; }) hooks |= kUpdateHook;
  if (!requires { requires std::is_same_v<decltype(&T::LateUpdate), detail::FrameHookFn>; }) hooks |= kLateUpdateHook;
  return hooks;
}

}  // namespace engine
