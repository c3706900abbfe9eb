/*
 * Declares the presenter that starts the event list.
 */
#pragma once

#include "framework/Presenter.h"
#include "stages/BattleEventTopModel.h"
#include "stages/BattleEventTopView.h"

namespace Vantor {

class BattleEventTopPresenter : public Presenter<BattleEventTopModel, BattleEventTopView> {
 public:
  // Needs the model's Init to have run first, or the list still counts as empty.
  void Init() override { GetView()->OnInitEventList(!GetModel()->AvailableEventDataList().empty()); }
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
