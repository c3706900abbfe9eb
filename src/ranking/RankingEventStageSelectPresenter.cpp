#include "ranking/RankingEventStageSelectPresenter.h"

#include "framework/BlockMultiTouchButton.h"
#include "stages/EventStageSelectPresenter.h"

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

void RankingEventStageSelectPresenter::SubscribeView() {
  RankingEventStageSelectView& view = *GetView();
  engine::Ref<RankingEventStageSelectModel> model = Model_;
  OnClick(view.BackButton, model, &RankingEventStageSelectModel::TransitionToBattleTop);
  OnClick(view.BonusCardButton, model, &RankingEventStageSelectModel::TransitionToBonusCard);
  OnClick(view.RankingButton, model, &RankingEventStageSelectModel::TransitionToRanking);
  OnClick(view.RewardListButton, model, &RankingEventStageSelectModel::TransitionToRewardList);
  BindStageList(view, model);
}

}  // namespace Vantor
