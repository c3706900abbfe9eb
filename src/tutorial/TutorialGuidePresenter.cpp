/*
 * Wires the guide's model and view: button presses call model methods, and the model's texts come
 * back to the view.
 */
#include "tutorial/TutorialGuidePresenter.h"

#include <functional>

#include "framework/BlockMultiTouchButton.h"

namespace Vantor {
namespace {

void OnClick(const engine::Ref<BlockMultiTouchButton>& button, engine::Ref<TutorialGuideModel> model,
             void (TutorialGuideModel::*action)()) {
  if (!button) return;
  button->SetOnPointerClickCallback([model, action](engine::PointerEventData&) {
    // The model is tested at each press, since the callback can outlive it.
    if (model) (model.Get()->*action)();
  });
}

}  // namespace

void TutorialGuidePresenter::SubscribeModel() {
  engine::Ref<TutorialGuideView> view = View_;
  GetModel()->OnProceedMessage = [view](const std::string& message) {
    if (view) view->ShowMessage(message);
  };
}

void TutorialGuidePresenter::SubscribeView() {
  TutorialGuideView& view = *GetView();
  OnClick(view.ProceedButton, Model_, &TutorialGuideModel::ProceedMessage);
  // An inherited method; its pointer converts to the TutorialGuideModel member type OnClick takes.
  OnClick(view.SkipAllButton, Model_, &TutorialGuideModel::FinishAllTutorial);
  OnClick(view.SkipButton, Model_, &TutorialGuideModel::Skip);
}

// SubscribeModel must have run before this: ProceedMessage advances even without a listener, and
// the first text would be lost.
void TutorialGuidePresenter::Init() { GetModel()->ProceedMessage(); }

}  // namespace Vantor
