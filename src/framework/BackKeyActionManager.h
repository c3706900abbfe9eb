#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vantor {

// What the device's back key would do for the popup on its object. It registers itself on
// the back-key stack when its object is created and leaves it when the object is destroyed.
class BackKeyActionRegister : public engine::Component {
 public:
  std::function<void()> OnBack;

  void Awake() override;
  void OnDestroy() override;
};

// The stack of back actions that popups register. Nothing reads the device's back key, so
// nothing consumes it; its per-frame step is empty.
class BackKeyActionManager : public engine::Component {
 public:
  using Stack = std::vector<engine::Ref<BackKeyActionRegister>>;

  // Bottom first. Entries whose object has died are dropped whenever the stack is read.
  static const Stack& BackKeyActionRegisterStack();
  static void PushBackKeyAction(BackKeyActionRegister& layer);
  // Takes off the top live entry.
  static void PopBackKeyAction();
  // Takes off the given entry, wherever it stands.
  static void RemoveBackKeyAction(const BackKeyActionRegister& layer);
  // Runs the top entry's action, unless input is blocked.
  static void OnBackKeyPushed();

 private:
  static Stack& Entries();
};

}  // namespace Vantor
