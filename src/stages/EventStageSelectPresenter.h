/*
 * Fills the event stage screen from its model and supplies the list binding that other stage
 * screens reuse. The view pulls rows through callbacks, so it stores no copy of the list.
 */
#pragma once

#include "framework/Presenter.h"
#include "stages/EventStageSelectModel.h"
#include "stages/EventStageSelectView.h"

namespace Vantor {

class EventStageSelectPresenter : public Presenter<EventStageSelectModel, EventStageSelectView> {
 public:
  void Init() override { GetView()->UpdateView(GetModel()->EventData()); }
  void SubscribeModel() override {}
  void SubscribeView() override;
};

// Binds a list's rows, selection and item details to its model.
template <class M>
void BindStageList(StageListView& view, const engine::Ref<M>& model) {
  view.GetRowCount = [model] { return model ? static_cast<int>(model->StageDataList().size()) : 0; };
  // The index must be below GetRowCount's result, as at() throws otherwise. The returned reference
  // points into the model's vector and is invalid once that list is rebuilt.
  view.GetRow = [model](int index) -> const StageSelectCellBaseData& {
    return model->StageDataList().at(static_cast<std::size_t>(index));
  };
  view.OnSelectStage = [model](int index) {
    if (model) model->SelectStage(index);
  };
  // One handler serves both item callbacks, so M needs ShowItemDetail besides StageDataList and
  // SelectStage.
  const auto showItem = [model](ItemType itemType, int32_t itemId) {
    if (model) model->ShowItemDetail(itemType, itemId);
  };
  view.OnLongPressRewardItemIcon = showItem;
  view.ShowItemDetail = showItem;
}

}  // namespace Vantor
