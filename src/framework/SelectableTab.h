#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace Vantor {

class BlockMultiTouchButton;

// A tab that shows whether it is the selected one.
class SelectableTab : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> Button;
  engine::Ref<engine::Image> _base;
  engine::Ref<engine::Image> _frame;

  // The frame shows exactly when focused; the base takes the focused or unfocused colour.
  void SetFocus(bool isFocused);
};

}  // namespace Vantor
