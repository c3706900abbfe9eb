#pragma once

#include "battle/root/BattleModel.h"
#include "battle/scene/BattleView.h"
#include "framework/Presenter.h"

namespace Vantor {

// Connects the battle model and its view once, when the scene starts: every notification of the
// model to one operation of the view or a widget, every button and widget callback to one model
// operation. After that the model's frame step runs the battle and the view only reacts.
class BattlePresenter : public Presenter<BattleModel, BattleView> {
 public:
  void SubscribeModel() override;
  void SubscribeView() override;
  void Init() override;
};

}  // namespace Vantor
