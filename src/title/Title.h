#pragma once

#include "framework/Presenter.h"

namespace Vantor {

// The title screen; for now it only tells the player what start-up could not use.
class TitleModel : public Model {
 public:
  void Init() override {}
};

class TitleView : public View {
 public:
  void Init() override {}
};

class TitlePresenter : public Presenter<TitleModel, TitleView> {
 public:
  void SubscribeModel() override {}
  void SubscribeView() override {}
  void Init() override;
};

}  // namespace Vantor
