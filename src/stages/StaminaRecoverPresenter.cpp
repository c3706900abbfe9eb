/*
 * Joins the stamina recovery model and view: a finished recovery redraws the view, the two recover
 * buttons call the model, and the end of the hide animation unloads the scene. The callbacks hold
 * a Ref and test it when they run, as the target may be gone by then.
 */
#include "stages/StaminaRecoverPresenter.h"

#include "framework/BlockMultiTouchButton.h"

namespace Vantor {

void StaminaRecoverPresenter::SubscribeModel() {
  engine::Ref<StaminaRecoverView> view = View_;
  GetModel()->OnFinishedStaminaRecover = [view] {
    if (view) view->UpdateView();
  };
}

void StaminaRecoverPresenter::SubscribeView() {
  engine::Ref<StaminaRecoverModel> model = Model_;
  StaminaRecoverView& view = *GetView();
  if (BlockMultiTouchButton* gem = view.RecoverWithGemButton.Get())
    gem->SetOnPointerClickCallback([model](engine::PointerEventData&) {
      if (model) model->OnClickRecoverWithGemButton();
    });
  if (BlockMultiTouchButton* item = view.RecoverWithItemButton.Get())
    item->SetOnPointerClickCallback([model](engine::PointerEventData&) {
      if (model) model->SendApiRecoverWithItem();
    });
  view.OnFinishCloseAnim = [model] {
    if (model) model->UnloadScene();
  };
}

}  // namespace Vantor
