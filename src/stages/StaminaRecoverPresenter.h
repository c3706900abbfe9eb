/*
 * Ties the stamina recovery model to its view; Init is empty because the view draws itself.
 */
#pragma once

#include "framework/Presenter.h"
#include "stages/StaminaRecoverModel.h"
#include "stages/StaminaRecoverView.h"

namespace Vantor {

class StaminaRecoverPresenter : public Presenter<StaminaRecoverModel, StaminaRecoverView> {
 public:
  void Init() override {}
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
