/*
 * Joins the skip's view to its model: closing unloads the scene, a reward icon asks for its
 * detail, and Init passes the model's results on.
 */
#include "battle/scene/BattleSkipAnimationPresenter.h"

#include "battle/scene/BattleSkipResultUi.h"

namespace Vantor {

void BattleSkipAnimationPresenter::SubscribeView() {
  engine::Ref<BattleSkipAnimationModel> model(GetModel());
  BattleSkipAnimationView& view = *GetView();
  view.OnClose = [model] {
    if (model) model->UnloadScene();
  };
  if (view.RewardUi) {
    view.RewardUi->ShowItemDetail = [model](ItemType itemType, int32_t itemId) {
      if (model) model->ShowItemDetail(itemType, itemId);
    };
  }
}

void BattleSkipAnimationPresenter::Init() {
  BattleSkipAnimationModel& model = *GetModel();
  BattleSkipAnimationView& view = *GetView();
  // The ticket count is set before Show starts the chain that opens this popup.
  if (view.CharaExpListUi) view.CharaExpListUi->Init(model.ConsumedSkipTicketCount);
  view.Show(model.RewardData);
}

}  // namespace Vantor
