/*
 * Connects the exploration model and view, so that neither needs to know the other, and starts the
 * model.
 */
#pragma once

#include "exploration/ExplorationModel.h"
#include "exploration/ExplorationView.h"
#include "framework/Presenter.h"

namespace Vantor {

class ExplorationPresenter : public Presenter<ExplorationModel, ExplorationView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
