/*
 * Declares the shop hub's view, which just holds its four buttons, and the presenter, whose only
 * work is SubscribeView: the hub has no model state to show, so the other hooks are empty.
 */
#pragma once

#include "engine/core/Object.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "shop/ShopTopModel.h"

namespace Vantor {

class BlockMultiTouchButton;

class ShopTopView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> OpenIapShopButton;
  engine::Ref<BlockMultiTouchButton> OpenGemConfirmationButton;
  engine::Ref<BlockMultiTouchButton> OpenStaminaRecoverButton;
  engine::Ref<BlockMultiTouchButton> OpenExchangeShopTopButton;

  void Init() override {}
};

class ShopTopPresenter : public Presenter<ShopTopModel, ShopTopView> {
 public:
  void Init() override {}
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
