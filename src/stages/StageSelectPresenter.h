/*
 * Declares the presenter that ties the stage list's model to its view through three overridden
 * framework hooks.
 */
#pragma once

#include "framework/Presenter.h"
#include "stages/StageSelectModel.h"
#include "stages/StageSelectView.h"

namespace Vantor {

class StageSelectPresenter : public Presenter<StageSelectModel, StageSelectView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
