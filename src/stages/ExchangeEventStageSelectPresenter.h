/*
 * Starts the exchange event's stage screen by giving the view the model's event id, so the model's
 * InitInfo must have run by then.
 */
#pragma once

#include "framework/Presenter.h"
#include "stages/ExchangeEventStageSelectModel.h"
#include "stages/ExchangeEventStageSelectView.h"

namespace Vantor {

class ExchangeEventStageSelectPresenter
    : public Presenter<ExchangeEventStageSelectModel, ExchangeEventStageSelectView> {
 public:
  void Init() override { GetView()->UpdateView(GetModel()->ExchangeShopEventId()); }
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
