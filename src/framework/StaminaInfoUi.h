#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

namespace Vantor {

// The stamina details panel inside the header bar: the time to the next stamina point.
class StaminaInfoUi : public engine::Component {
 public:
  engine::Ref<engine::Label> _requiredTimeText;

  // Minutes and seconds to the next point, or "--:--" at or above the maximum.
  void UpdateInfo();
};

}  // namespace Vantor
