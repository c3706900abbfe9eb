/*
 * Joins the item detail's model and view; SubscribeModel is empty because the model declares no
 * callbacks.
 */
#pragma once

#include "framework/Presenter.h"
#include "items/ItemDetailModel.h"
#include "items/ItemDetailView.h"

namespace Vantor {

class ItemDetailPresenter : public Presenter<ItemDetailModel, ItemDetailView> {
 public:
  void Init() override;
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
