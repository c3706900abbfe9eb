/*
 * Declares the gem count popup, whose text fields show free, paid and total gems, and its
 * presenter, which connects only the view's side because its Init and SubscribeModel do nothing.
 */
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "shop/GemConfirmationModel.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

class GemConfirmationView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<engine::Label> _freeGemText;
  engine::Ref<engine::Label> _paidGemText;
  engine::Ref<engine::Label> _totalGemText;

  // May be left empty; a std::function must be tested before the call, since calling an empty one
  // throws.
  std::function<void()> OnClose;

  void Init() override;
  void UpdateGemCount();
};

class GemConfirmationPresenter : public Presenter<GemConfirmationModel, GemConfirmationView> {
 public:
  void Init() override {}
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
