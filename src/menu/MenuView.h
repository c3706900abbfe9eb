/*
 * Declares the in-game menu's button refs and the presenter that pairs them with MenuModel. The
 * refs are public, so code outside the view can fill them in and attach handlers. Both Init bodies
 * and SubscribeModel are empty, which leaves SubscribeView as the presenter's one step with work
 * to do.
 */
#pragma once

#include "engine/core/Object.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "menu/MenuModel.h"

namespace Vantor {

class BlockMultiTouchButton;

class MenuView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> TransitionToShopTopSceneButton;
  engine::Ref<BlockMultiTouchButton> AddProfileSceneButton;
  // Left unbound: the friends screen is not open to players.
  engine::Ref<BlockMultiTouchButton> TransitionToFriendSceneButton;
  engine::Ref<BlockMultiTouchButton> AddConfigSceneButton;
  engine::Ref<BlockMultiTouchButton> AddHelpSceneButton;
  engine::Ref<BlockMultiTouchButton> AddSupportSceneButton;
  engine::Ref<BlockMultiTouchButton> AddMigrationPopupButton;
  engine::Ref<BlockMultiTouchButton> TransitionToScenarioCollectionTopSceneButton;
  engine::Ref<BlockMultiTouchButton> TransitionToTitleSceneButton;

  void Init() override {}
};

class MenuPresenter : public Presenter<MenuModel, MenuView> {
 public:
  void Init() override {}
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
