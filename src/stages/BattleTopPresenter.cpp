#include "stages/BattleTopPresenter.h"

#include "framework/BlockMultiTouchButton.h"

namespace Vantor {
namespace {

template <class M>
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, engine::Ref<M> model, void (M::*action)()) {
  if (BlockMultiTouchButton* b = button.Get())
    b->SetOnPointerClickCallback([model, action](engine::PointerEventData&) {
      if (model) (model.Get()->*action)();
    });
}

}  // namespace

void BattleTopPresenter::Init() {
  GetView()->UpdateExchangeEventView(GetModel()->ExchangeEventFinishedAt);
  GetView()->UpdateRankingEventView(GetModel()->HeldRankingEventId);
}

void BattleTopPresenter::SubscribeModel() {
  engine::Ref<BattleTopView> view = View_;
  GetModel()->BindRegularStageSelectButtonInTutorial = [view] {
    if (view) view->BindRegularStageSelectButtonInTutorial();
  };
}

void BattleTopPresenter::SubscribeView() {
  BattleTopView& view = *GetView();
  engine::Ref<BattleTopModel> model = Model_;
  OnClick(view.TransitionToStageSelectButton, model, &BattleTopModel::TransitionToStageSelect);
  OnClick(view.TransitionToEventBattleTopButton, model, &BattleTopModel::TransitionToEventBattleTop);
  OnClick(view.TransitionToExchangeEventStageSelectButton, model, &BattleTopModel::TransitionToExchangeEventStageSelect);
  OnClick(view.TransitionToRankingEventStageSelectButton, model, &BattleTopModel::TransitionToRankingEventStageSelect);
}

}  // namespace Vantor
