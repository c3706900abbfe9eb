/*
 * Passes the item type and id that the opener stored in the model to the view, and unloads the
 * scene when the view closes.
 */
#include "items/ItemDetailPresenter.h"

namespace Vantor {

void ItemDetailPresenter::Init() {
  const ItemDetailModel& model = *GetModel();
  GetView()->SetItemId(model.ItemType, model.ItemId);
}

void ItemDetailPresenter::SubscribeView() {
  engine::Ref<ItemDetailModel> model = Model_;
  GetView()->OnClose = [model] {
    if (model) model->UnloadScene();
  };
}

}  // namespace Vantor
