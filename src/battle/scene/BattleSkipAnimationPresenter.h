/*
 * Declares the presenter of the skip result; it listens to the view only, since SubscribeModel
 * does nothing.
 */
#pragma once

#include "battle/root/BattleSkipAnimationModel.h"
#include "battle/scene/BattleSkipAnimationView.h"
#include "framework/Presenter.h"

namespace Vantor {

class BattleSkipAnimationPresenter : public Presenter<BattleSkipAnimationModel, BattleSkipAnimationView> {
 public:
  void SubscribeModel() override {}
  void SubscribeView() override;
  void Init() override;
};

}  // namespace Vantor
