#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

// One deck card flying in.
class BattleSkipAnimationCardUi : public engine::Component {
 public:
  static constexpr float StartOffsetY = 1080;

  engine::Ref<engine::CanvasGroup> _animationRoot;
  engine::Ref<engine::Image> _fullImage;

  // index counts the filled slots only: even ones come from above, odd ones from below.
  void Init(int32_t cardId, int32_t index);
};

// The fly-in of the deck cards and the completion flash that open the skip result.
class BattleSkipAnimationUi : public engine::Component {
 public:
  static constexpr int32_t CompleteSeId = 74;

  engine::Ref<engine::CanvasGroup> _fadeGroup;
  engine::Ref<engine::GameObject> _cardParent;
  engine::Ref<BattleSkipAnimationCardUi> _cardTemplate;  // a template object (engine/ui/Template.h)
  engine::Ref<engine::Image> _overlayImage;
  engine::Ref<engine::GameObject> _completionText;
  engine::Ref<engine::Label> _flashText;
  std::vector<engine::Ref<BattleSkipAnimationCardUi>> _createdCardList;

  // The cards of the filled slots, in slot order; onFinish once the flash has faded.
  void Show(const std::vector<int32_t>& cardIds, std::function<void()> onFinish);

 private:
  void PlayCardAnimation(std::function<void()> onFinish);
};

engine::GameObject& BuildBattleSkipAnimationUi(engine::GameObject& parent);

}  // namespace Vantor
