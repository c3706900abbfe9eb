/*
 * Joins the stage select view and model; the view is drawn once from the event data, so the model
 * needs no subscription.
 */
#pragma once

#include "framework/Presenter.h"
#include "ranking/RankingEventStageSelectModel.h"
#include "ranking/RankingEventStageSelectView.h"

namespace Vantor {

class RankingEventStageSelectPresenter : public Presenter<RankingEventStageSelectModel, RankingEventStageSelectView> {
 public:
  void Init() override { GetView()->UpdateView(GetModel()->RankingEvent()); }
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
