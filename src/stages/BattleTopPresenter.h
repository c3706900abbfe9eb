/*
 * Pairs BattleTopModel with BattleTopView through a presenter that overrides initialisation and
 * the subscriptions to both sides.
 */
#pragma once

#include "framework/Presenter.h"
#include "stages/BattleTopModel.h"
#include "stages/BattleTopView.h"

namespace Vantor {

class BattleTopPresenter : public Presenter<BattleTopModel, BattleTopView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
