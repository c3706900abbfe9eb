/*
 * Wires the exploration model and view together through callbacks, then starts the model.
 * SubscribeModel sends model events to the view, while SubscribeView sends clicks and selections
 * to the model and gives the view getters for the current slot and the place ids. The lambdas
 * capture engine::Ref handles and test them on each call.
 */
#include "exploration/ExplorationPresenter.h"

#include "framework/BlockMultiTouchButton.h"

namespace Vantor {

// The tutorial transition comes last, because it expects the view's bindings to be wired and here
// also follows the list set-up.
void ExplorationPresenter::Init() {
  GetModel()->InitList();
  GetModel()->StartUpdateStatus();
  GetModel()->ForceTransitionInTutorial();
}

void ExplorationPresenter::SubscribeModel() {
  ExplorationModel& model = *GetModel();
  // Copied into each lambda below, so an event raised while the Ref is null is dropped instead of
  // dereferencing it.
  engine::Ref<ExplorationView> view = View_;
  model.OnReloadList = [view](const ExplorationStatusList& list) {
    if (view) view->OnReloadList(list);
  };
  model.OnChangeSelectedPlace = [view](const ExplorationStatusData& slot) {
    if (view) view->OnChangeSelectedPlace(slot);
  };
  model.OnCompleteExploration = [view](const std::vector<ExplorationModel::ReceivedReward>& rewards) {
    if (!view) return;
    std::vector<ItemIconUiData> icons;
    // Keeps the order of the rewards. An empty list still opens the popup, with no icons.
    for (const auto& reward : rewards) icons.push_back(reward.ConvertToItemIconUiData());
    view->ShowCompletePopup(icons);
  };
  model.BindExecuteExplorationButton = [view] {
    if (view) view->BindExecuteExplorationButton();
  };
  model.BindSkipExplorationButton = [view] {
    if (view) view->BindSkipExplorationButton();
  };
  model.BindCompleteExplorationPopupCloseButton = [view] {
    if (view) view->BindCompleteExplorationPopupCloseButton();
  };
}

void ExplorationPresenter::SubscribeView() {
  ExplorationView& view = *GetView();
  engine::Ref<ExplorationModel> model = Model_;
  view.OnSelectSlotIndex = [model](int32_t index) {
    if (model) model->OnSelectSlotIndex(index);
  };
  view.OnChangePlace = [model](int32_t placeId) {
    if (model) model->OnChangePlace(placeId);
  };
  // A button Ref that is null is skipped, leaving the rest of the wiring to go on. The pointer
  // event is discarded because the actions take no arguments.
  auto onClick = [](const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
    if (BlockMultiTouchButton* b = button.Get())
      b->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) { action(); });
  };
  onClick(view.StartButton, [model] {
    if (model) model->StartExploration();
  });
  onClick(view.SkipButton, [model] {
    if (model) model->OpenSkipConfirm();
  });
  onClick(view.ReceiveButton, [model] {
    if (model) model->SendExplorationFinishApi();
  });
  // The view asks for the slot when it needs it. Null means that there is either no model or no
  // slot.
  view.GetCurrentSelectedPlaceStatus = [model]() -> const ExplorationStatusData* {
    return model ? model->CurrentSelectedPlaceStatus() : nullptr;
  };
  view.GetSelectablePlaceIdList = [model]() -> const std::vector<int32_t>& {
    // Static because the lambda returns a reference; a plain local vector would be gone by the
    // time the caller read it.
    static const std::vector<int32_t> kNone;
    return model ? model->SelectablePlaceIdList() : kNone;
  };
  // One callback copied to both the view and its reward panel, since each has its own
  // ShowItemDetail member.
  ShowItemDetailCallback showItemDetail = [model](ItemType type, int32_t id) {
    if (model) model->ShowItemDetail(type, id);
  };
  view.ShowItemDetail = showItemDetail;
  if (ExplorationRewardUi* reward = view.RewardUi.Get()) reward->ShowItemDetail = showItemDetail;
  view.OnFinishCompletePopupShowAnimation = [model] {
    if (model) model->OnFinishCompletePopupShowAnimation();
  };
  view.OnFinishCompletePopupHideAnimation = [model] {
    if (model) model->OnFinishCompletePopupHideAnimation();
  };
}

}  // namespace Vantor
