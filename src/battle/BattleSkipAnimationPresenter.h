/*
 * Joins the skip animation's model and view; SubscribeModel is empty, so it hooks up nothing from
 * the model.
 */
#pragma once

#include "battle/BattleSkipAnimationModel.h"
#include "battle/BattleSkipAnimationView.h"
#include "framework/Presenter.h"

namespace Vantor {

class BattleSkipAnimationPresenter : public Presenter<BattleSkipAnimationModel, BattleSkipAnimationView> {
 public:
  void SubscribeModel() override {}
  void SubscribeView() override;
  void Init() override;
};

}  // namespace Vantor
