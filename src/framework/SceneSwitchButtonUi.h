#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// One button of the navigation bar: a highlighted and a plain look, and a badge.
class SceneSwitchButtonUi : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> Button;
  // What the tutorial highlights when it binds this button.
  engine::Ref<engine::RectTransform> TutorialHighlightRect;
  engine::Ref<engine::GameObject> _badge;
  engine::Ref<engine::GameObject> _onRoot;
  engine::Ref<engine::GameObject> _offRoot;

  // The button of the screen the player is on: highlighted, orange and not pressable.
  void SetIsHighlighted(bool isHighlighted);
  void SetBadgeVisibility(bool isVisible);
};

}  // namespace Vantor
