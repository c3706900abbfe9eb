#pragma once

#include "framework/Restricted.h"

namespace Vantor {

// Base of every screen model. Besides the hooks, it carries what all screens share: the
// server call frame and the shared navigation.
class Model : public RestrictedModel {
 public:
  void Awake() override {}
  void Start() override {}
  // What the maintenance popup's OK does: back to the title screen.
  virtual void OnMaintenance();
  // Run on the models below a child scene that is about to close.
  virtual void OnBeforeUnloadChildScene(bool /*isTopScene*/) {}
  // Run on the remaining models after a child scene closed.
  virtual void OnAfterUnloadChildScene(bool /*isTopScene*/) {}
  virtual void Init() = 0;

  // Closes the top child scene.
  void UnloadScene();
};

}  // namespace Vantor
