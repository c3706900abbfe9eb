/*
 * Connects the exchange event's stage screen in both directions. Clicks go from the view to the
 * model, and the model's return notice goes back to the view.
 */
#include "stages/ExchangeEventStageSelectPresenter.h"

#include "framework/BlockMultiTouchButton.h"
#include "stages/EventStageSelectPresenter.h"

namespace Vantor {
void ExchangeEventStageSelectPresenter::SubscribeModel() {
  engine::Ref<ExchangeEventStageSelectModel> model = Model_;
  engine::Ref<ExchangeEventStageSelectView> view = View_;
  // Only the currency counts are refreshed, as purchases in the shop can change them. Both
  // references are tested because either object may be gone when the notice is raised.
  GetModel()->OnReturnToScene = [model, view] {
    if (model && view) view->UpdateRequiredItems(model->ExchangeShopEventId());
  };
}

void ExchangeEventStageSelectPresenter::SubscribeView() {
  ExchangeEventStageSelectView& view = *GetView();
  engine::Ref<ExchangeEventStageSelectModel> model = Model_;
  OnClick(view.BackButton, model, &ExchangeEventStageSelectModel::TransitionToBattleTop);
  OnClick(view.BonusCardButton, model, &ExchangeEventStageSelectModel::TransitionToBonusCard);
  OnClick(view.ExchangeShopButton, model, &ExchangeEventStageSelectModel::TransitionToExchangeShop);
  BindStageList(view, model);
}

}  // namespace Vantor
