/*
 * Declares the recovery popup's view, whose widget references are public so that the scene builder
 * can fill them and the presenter can reach the buttons.
 */
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "framework/View.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

class StaminaRecoverView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> RecoverWithGemButton;
  engine::Ref<BlockMultiTouchButton> RecoverWithItemButton;
  // Bound by the view's own Init, unlike the two buttons above.
  engine::Ref<BlockMultiTouchButton> CancelButton;
  engine::Ref<engine::Label> _possessedGemCountText;
  engine::Ref<engine::Label> _consumedGemCountText;
  engine::Ref<engine::Label> _gemButtonText;
  engine::Ref<engine::Label> _possessedItemCountText;
  engine::Ref<engine::Label> _consumedItemCountText;
  engine::Ref<engine::Label> _itemButtonText;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  // Runs once the hide animation has ended.
  std::function<void()> OnFinishCloseAnim;

  void Init() override;
  // Rereads all amounts, so it can be called again after a recovery.
  void UpdateView();
};

}  // namespace Vantor
