/*
 * Drives the name entry popup and connects it to its model. The view's Init fills in the
 * description and wires the submit button and the field; SetEditType then picks the widgets for a
 * first entry or a rename and wires the close button. The view knows nothing of the model: the
 * presenter's SubscribeView fills OnClickSubmitButton and OnClose, which the view tests and calls
 * when they are due.
 */
#include "title/EditUserNameView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedString.h"

namespace Vantor {

void EditUserNameView::Init() {
  // Without a field the limit shown in the description is 0.
  const int limit = _inputField ? _inputField->characterLimit : 0;
  WidgetParts::SetText(_descriptionText, LocalizedString::ReplaceWithKey("eu_desc", "max", limit));
  engine::Ref<EditUserNameView> self(this);
  if (BlockMultiTouchButton* submit = _submitButton.Get()) {
    submit->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      // The handler is looked up at the click, so SubscribeView may set it after Init has run.
      if (self && self->_inputField && self->OnClickSubmitButton) self->OnClickSubmitButton(self->_inputField->text());
    });
  }
  if (engine::InputField* field = _inputField.Get())
    field->onValueChanged.AddListener([self](const std::string&) {
      if (self) self->UpdateSubmitButton();
    });
  // The listener runs on changes only; this call sets the button's state for the text the field
  // starts with.
  UpdateSubmitButton();
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupShowAnimation(*root);
}

void EditUserNameView::UpdateSubmitButton() {
  if (BlockMultiTouchButton* submit = _submitButton.Get())
    submit->SetEnabledAsCommonButton(_inputField && !_inputField->text().empty());
}

void EditUserNameView::SetEditType(EditUserNameType type) {
  WidgetParts::SetShown(_noticeObject, type == EditUserNameType::FirstSubmit);
  BlockMultiTouchButton* close = _closeButton.Get();
  if (!close) return;
  close->gameObject().SetActive(type == EditUserNameType::Change);
  engine::Ref<EditUserNameView> self(this);
  close->SetOnPointerClickCallback([self](engine::PointerEventData&) {
    if (!self || !self->_popupRoot) return;
    // OnClose unloads the scene through the presenter, so it waits in the animation's end
    // callback; called directly, it would not let the popup finish hiding.
    AnimationUtil::PlayPopupHideAnimation(*self->_popupRoot, [self] {
      if (self && self->OnClose) self->OnClose();
    });
  });
}

void EditUserNamePresenter::Init() { GetView()->SetEditType(GetModel()->EditType); }

void EditUserNamePresenter::SubscribeView() {
  engine::Ref<EditUserNameModel> model = Model_;
  GetView()->OnClickSubmitButton = [model](const std::string& name) {
    if (model) model->EditUserName(name);
  };
  GetView()->OnClose = [model] {
    if (model) model->UnloadScene();
  };
}

}  // namespace Vantor
