#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Dropdown;
class ScrollRect;
}  // namespace engine

namespace Vantor {

// Sits on a dropdown's list template: the opened list starts scrolled so that the selected
// option is centred.
class DropdownPositionAdjuster : public engine::Component {
 public:
  engine::Ref<engine::Dropdown> _dropdown;

  // The vertical position (1 the top) that centres the selected of optionCount options in a
  // list of contentHeight seen through viewportHeight. A list that cannot scroll opens at the top.
  static float CenteredScrollPosition(float contentHeight, float viewportHeight, int optionCount, int selectedIndex);

  void Awake() override;
  void Start() override;

 private:
  engine::Ref<engine::ScrollRect> _dropdownRootScrollRect;
};

}  // namespace Vantor
