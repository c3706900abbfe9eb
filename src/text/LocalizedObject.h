#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Vantor {

// Of two objects, shows the one of the current language and hides the other.
class LocalizedObject : public engine::Component {
 public:
  // Set by the scene's builder.
  engine::Ref<engine::GameObject> _jaObject;
  engine::Ref<engine::GameObject> _enObject;

  void Awake() override;
};

}  // namespace Vantor
