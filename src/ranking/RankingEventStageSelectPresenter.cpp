/*
 * Wires the stage select view to its model: four buttons each call one transition, and
 * BindStageList, shared with other event screens, connects the stage list.
 */
#include "ranking/RankingEventStageSelectPresenter.h"

#include "framework/BlockMultiTouchButton.h"
#include "stages/EventStageSelectPresenter.h"

namespace Vantor {
void RankingEventStageSelectPresenter::SubscribeView() {
  RankingEventStageSelectView& view = *GetView();
  // Handed to the bindings as a Ref, not a raw pointer.
  engine::Ref<RankingEventStageSelectModel> model = Model_;
  OnClick(view.BackButton, model, &RankingEventStageSelectModel::TransitionToBattleTop);
  OnClick(view.BonusCardButton, model, &RankingEventStageSelectModel::TransitionToBonusCard);
  OnClick(view.RankingButton, model, &RankingEventStageSelectModel::TransitionToRanking);
  OnClick(view.RewardListButton, model, &RankingEventStageSelectModel::TransitionToRewardList);
  BindStageList(view, model);
}

}  // namespace Vantor
