#pragma once

#include "engine/core/Component.h"

namespace Vantor {

// The empty roots of every screen's three classes: the creation hook is Awake, the start
// hook Start.
class RestrictedModel : public engine::Component {
 public:
  void Awake() override {}
  void Start() override {}
};

class RestrictedView : public engine::Component {
 public:
  void Awake() override {}
  void Start() override {}
};

class RestrictedPresenter : public engine::Component {
 public:
  void Awake() override {}
  void Start() override {}
};

}  // namespace Vantor
