/*
 * Connects the battle event list's view to its model: taps go to the model, and the view pulls its
 * rows through GetEventDataList. Each callback holds a Ref and tests it before use.
 */
#include "stages/BattleEventTopPresenter.h"

#include "framework/BlockMultiTouchButton.h"

namespace Vantor {

void BattleEventTopPresenter::SubscribeView() {
  BattleEventTopView& view = *GetView();
  engine::Ref<BattleEventTopModel> model = Model_;
  if (BlockMultiTouchButton* back = view.TransitionToBattleTopButton.Get())
    back->SetOnPointerClickCallback([model](engine::PointerEventData&) {
      if (model) model->TransitionToBattleTop();
    });
  view.GetEventDataList = [model]() -> const std::vector<BattleEventData>& {
    // Static because the callback returns a reference, which a local vector would leave dangling.
    static const std::vector<BattleEventData> none;
    return model ? model->AvailableEventDataList() : none;
  };
  view.OnSelectEventIndex = [model](int index) {
    if (model) model->SelectEvent(index);
  };
}

}  // namespace Vantor
