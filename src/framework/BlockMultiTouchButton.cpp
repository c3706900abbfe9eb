#include "framework/BlockMultiTouchButton.h"

#include "audio/AudioManager.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace Vantor {

void BlockMultiTouchButton::UnbindTutorialButton() {
  if (HideTutorialHighlightHook) HideTutorialHighlightHook();
  _tutorialBoundButton.Reset();
}

void BlockMultiTouchButton::SetEnabledAsCommonButton(bool isEnabled) {
  engine::Image* image = dynamic_cast<engine::Image*>(targetGraphic.Get());
  if (!image) image = GetComponent<engine::Image>();
  if (image) image->color = isEnabled ? CommonButtonOnColor : CommonButtonOffColor;
  SetEnabled(isEnabled);
}

void BlockMultiTouchButton::PlaySe() {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  switch (_seType) {
    case ButtonSeType::Common: audio->PlayCommonButtonSe(); break;
    case ButtonSeType::Ok: audio->PlayOkButtonSe(); break;
    case ButtonSeType::Cancel: audio->PlayCancelButtonSe(); break;
    case ButtonSeType::None: break;
  }
}

void BlockMultiTouchButton::OnLongPress() {
  if (OnLongPressCallback) OnLongPressCallback();
  _isCallbackEnabled = false;
  if (_lastPointerEventData) _lastPointerEventData->pointerDrag = nullptr;
}

void BlockMultiTouchButton::OnPointerDown(engine::PointerEventData& data) {
  if (BlockMultiTouchButton* bound = TutorialBoundButton(); bound && bound != this) {
    _isCallbackEnabled = false;
    return;
  }
  _isCallbackEnabled = IsActiveAndEnabled() && IsInteractable() && engine::Input::TouchCount() == 1;
  if (!_isCallbackEnabled) return;
  _lastPointerEventData = &data;
  engine::Button::OnPointerDown(data);
  if (OnPointerDownCallback) OnPointerDownCallback(data);
  _elapsedPressingTime = 0;
  _isLongPressEnabled = UserData::Instance().TutorialData.IsTutorialCompleted;
}

void BlockMultiTouchButton::Update() {
  if (!_isCallbackEnabled || !OnLongPressCallback || !_isLongPressEnabled) return;
  _elapsedPressingTime += engine::Time::UnscaledDeltaTime();
  if (_elapsedPressingTime >= RequiredLongPressIntervalSec) OnLongPress();
}

void BlockMultiTouchButton::OnPointerUp(engine::PointerEventData& data) {
  _lastPointerEventData = nullptr;
  if (!_isCallbackEnabled) return;
  engine::Button::OnPointerUp(data);
  if (OnPointerUpCallback) OnPointerUpCallback(data);
  _isLongPressEnabled = false;
}

void BlockMultiTouchButton::OnPointerClick(engine::PointerEventData& data) {
  if (!_isCallbackEnabled) return;
  engine::Button::OnPointerClick(data);
  if (OnPointerClickCallback) OnPointerClickCallback(data);
  PlaySe();
}

void BlockMultiTouchButton::OnDisable() {
  engine::Button::OnDisable();
  _isCallbackEnabled = false;
  _isLongPressEnabled = false;
  _lastPointerEventData = nullptr;
}

}  // namespace Vantor
