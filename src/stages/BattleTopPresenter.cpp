/*
 * Links the battle top's view and model in both directions: the event state found by the model is
 * shown once, button taps call the model's transitions, and the tutorial's highlight request goes
 * back to the view.
 */
#include "stages/BattleTopPresenter.h"

#include "framework/BlockMultiTouchButton.h"

namespace Vantor {
// Reads values that the model's Init sets, so it must run after it. An empty optional tells the
// view that no such event is on.
void BattleTopPresenter::Init() {
  GetView()->UpdateExchangeEventView(GetModel()->ExchangeEventFinishedAt);
  GetView()->UpdateRankingEventView(GetModel()->HeldRankingEventId);
}

void BattleTopPresenter::SubscribeModel() {
  // Held as a Ref and tested on each call, since the model may ask for the highlight when the view
  // is gone.
  engine::Ref<BattleTopView> view = View_;
  GetModel()->BindRegularStageSelectButtonInTutorial = [view] {
    if (view) view->BindRegularStageSelectButtonInTutorial();
  };
}

// The exchange and ranking buttons need no check here, as their model methods return early when
// there is no event.
void BattleTopPresenter::SubscribeView() {
  BattleTopView& view = *GetView();
  engine::Ref<BattleTopModel> model = Model_;
  OnClick(view.TransitionToStageSelectButton, model, &BattleTopModel::TransitionToStageSelect);
  OnClick(view.TransitionToEventBattleTopButton, model, &BattleTopModel::TransitionToEventBattleTop);
  OnClick(view.TransitionToExchangeEventStageSelectButton, model, &BattleTopModel::TransitionToExchangeEventStageSelect);
  OnClick(view.TransitionToRankingEventStageSelectButton, model, &BattleTopModel::TransitionToRankingEventStageSelect);
}

}  // namespace Vantor
