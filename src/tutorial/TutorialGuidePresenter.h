#pragma once

#include "framework/Presenter.h"
#include "tutorial/TutorialGuideModel.h"
#include "tutorial/TutorialGuideView.h"

namespace Vantor {

// Shows the first text when the guide starts; the whole screen goes on to the next, the skip
// popup's buttons skip a part or all of the tutorial.
class TutorialGuidePresenter : public Presenter<TutorialGuideModel, TutorialGuideView> {
 public:
  void SubscribeModel() override;
  void SubscribeView() override;
  void Init() override;
};

}  // namespace Vantor
