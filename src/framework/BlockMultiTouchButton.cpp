/*
 * Filters the toolkit's pointer events so that one finger owns a press from down to click.
 * OnPointerDown decides whether the press counts and keeps the answer in _isCallbackEnabled, which
 * Update, OnPointerUp and OnPointerClick then consult. A long press clears that flag midway, so
 * neither the up nor the click callback follows it. The tutorial binding is static, shared by all
 * buttons, and is checked on pointer down.
 */
#include "framework/BlockMultiTouchButton.h"

#include "audio/AudioManager.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "player/UserData.h"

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
  // Checked after the callback has run, because a callback that disables the button clears this
  // pointer through OnDisable.
  if (_lastPointerEventData) _lastPointerEventData->pointerDrag = nullptr;
}

// Another finger on a held button is ignored; a held finger that is no longer down lost its
// release somewhere and does not keep the button.
bool BlockMultiTouchButton::IsHeldByAnotherPointer(int pointerId) const {
  return _pressPointerId && *_pressPointerId != pointerId &&
         engine::App::Current().events().IsPointerDown(*_pressPointerId);
}

void BlockMultiTouchButton::OnPointerDown(engine::PointerEventData& data) {
  if (IsHeldByAnotherPointer(data.pointerId)) return;
  // Both ids are set because OnPointerUp clears the first, while the click after it still has to
  // be matched against the second.
  _pressPointerId = _lastPressPointerId = data.pointerId;
  if (BlockMultiTouchButton* bound = TutorialBoundButton(); bound && bound != this) {
    // The finger stays recorded although the press does not count, so its release still reaches
    // the base button.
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
  // Unscaled time lets a long press fire even while game time is slowed or stopped.
  _elapsedPressingTime += engine::Time::UnscaledDeltaTime();
  if (_elapsedPressingTime >= RequiredLongPressIntervalSec) OnLongPress();
}

void BlockMultiTouchButton::OnPointerUp(engine::PointerEventData& data) {
  if (_pressPointerId != data.pointerId) return;
  _pressPointerId.reset();
  _lastPointerEventData = nullptr;
  engine::Button::OnPointerUp(data);
  // The flag is left as it is for the click still to come; clearing _isLongPressEnabled below is
  // what stops the timer in Update.
  if (!_isCallbackEnabled) return;
  if (OnPointerUpCallback) OnPointerUpCallback(data);
  _isLongPressEnabled = false;
}

void BlockMultiTouchButton::OnPointerClick(engine::PointerEventData& data) {
  if (!_isCallbackEnabled || data.pointerId != _lastPressPointerId) return;
  engine::Button::OnPointerClick(data);
  if (OnPointerClickCallback) OnPointerClickCallback(data);
  PlaySe();
}

void BlockMultiTouchButton::OnDisable() {
  engine::Button::OnDisable();
  _isCallbackEnabled = false;
  _isLongPressEnabled = false;
  _lastPointerEventData = nullptr;
  _pressPointerId.reset();
}

}  // namespace Vantor
