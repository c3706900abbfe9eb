#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Vantor {

// An on/off pair of objects, one shown at a time.
class ToggleableObject : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _onImage;
  engine::Ref<engine::GameObject> _offImage;

  void SetIsOn(bool isOn) {
    if (engine::GameObject* on = _onImage.Get()) on->SetActive(isOn);
    if (engine::GameObject* off = _offImage.Get()) off->SetActive(!isOn);
  }
};

}  // namespace Vantor
