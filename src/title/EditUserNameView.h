#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "title/EditUserNameModel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class InputField;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// The name entry: a popup with the description (the field's character limit in it), the name
// field, the submit button (enabled while the field holds text), the first run's notice and
// the rename's close button.
class EditUserNameView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> _submitButton;
  engine::Ref<engine::Label> _descriptionText;
  engine::Ref<engine::GameObject> _noticeObject;
  engine::Ref<engine::InputField> _inputField;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  std::function<void(const std::string&)> OnClickSubmitButton;
  // Runs once the close animation has ended.
  std::function<void()> OnClose;

  void Init() override;
  // The notice shows for the first entry only, the close button for a rename only.
  void SetEditType(EditUserNameType type);

 private:
  void UpdateSubmitButton();
};

class EditUserNamePresenter : public Presenter<EditUserNameModel, EditUserNameView> {
 public:
  void Init() override;
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
