#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"

namespace engine {
class Label;
}

namespace Vantor {

// An event carrying a label.
using TextLabelEvent = engine::Event<engine::Label&>;

// Sits on a dropdown's item template: each item, once made and filled, raises _onStart with its
// label, so that the screen can restyle it.
class DropdownItemModifier : public engine::Component {
 public:
  engine::Ref<engine::Label> _itemText;
  TextLabelEvent _onStart;

  void Start() override {
    if (engine::Label* label = _itemText.Get()) _onStart.Invoke(*label);
  }
};

}  // namespace Vantor
