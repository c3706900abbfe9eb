#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace Vantor {

// The sound a button plays when clicked.
enum class ButtonSeType { Common = 0, Ok = 1, Cancel = 2, None = 3 };

#define VANTOR_FORBIDDEN_BUTTON_EVENT \
  "forbidden in order to handle multi-touch within one frame: use the button's OnPointerDownCallback, " \
  "OnPointerUpCallback, OnPointerClickCallback or OnLongPressCallback"

namespace detail {
template <class...>
inline constexpr bool kForbidden = false;

// The toolkit's click event as the button shows it: every use fails to build, with the reason.
struct ForbiddenClickEvent {
  template <class... A>
  void AddListener(A&&...) { static_assert(kForbidden<A...>, VANTOR_FORBIDDEN_BUTTON_EVENT); }
  template <class... A>
  void RemoveListener(A&&...) { static_assert(kForbidden<A...>, VANTOR_FORBIDDEN_BUTTON_EVENT); }
  template <class... A>
  void RemoveAllListeners(A&&...) { static_assert(kForbidden<A...>, VANTOR_FORBIDDEN_BUTTON_EVENT); }
  template <class... A>
  void Invoke(A&&...) { static_assert(kForbidden<A...>, VANTOR_FORBIDDEN_BUTTON_EVENT); }
};
}  // namespace detail

// The button of every screen and popup. A press counts only when it starts with exactly one
// finger on the screen; it reports down, up, click and long press through its own callbacks,
// plays its sound on click, and obeys the tutorial, which can make one button the only one that
// reacts (and keeps long presses off until it is completed). A press belongs to its first
// finger: another finger landing on the held button is ignored to its end, and the pressed look
// goes when the first finger lifts, whether the press still counted or not.
class BlockMultiTouchButton : public engine::Button {
 public:
  using PointerCallback = std::function<void(engine::PointerEventData&)>;

  static constexpr engine::Color CommonButtonOnColor = engine::Color::FromBytes(94, 245, 190);
  static constexpr engine::Color CommonButtonOffColor = engine::Color::FromBytes(150, 150, 150);

  ButtonSeType _seType = ButtonSeType::Common;
  PointerCallback OnPointerDownCallback;
  PointerCallback OnPointerUpCallback;
  PointerCallback OnPointerClickCallback;
  std::function<void()> OnLongPressCallback;
  float RequiredLongPressIntervalSec = 0.3f;

  // The toolkit's click event is wired in scene files only, through the engine::Button base.
  detail::ForbiddenClickEvent onClick;

  void SetOnPointerClickCallback(PointerCallback callback) { OnPointerClickCallback = std::move(callback); }

  // Makes button the only one that reacts; the binding outlives scenes until lifted, and a
  // destroyed button counts as none.
  static void BindTutorialButton(BlockMultiTouchButton* button) { _tutorialBoundButton = button; }
  // Hides the tutorial highlight and lets every button react again.
  static void UnbindTutorialButton();
  static BlockMultiTouchButton* TutorialBoundButton() { return _tutorialBoundButton.Get(); }
  // What hides the tutorial highlight; the overlay sets it.
  static inline std::function<void()> HideTutorialHighlightHook;

  // Tints the image with the common on or off colour and enables or disables the button (a
  // disabled button receives no pointer events).
  void SetEnabledAsCommonButton(bool isEnabled);
  void PlaySe();
  // Fires the long press: the callback, then the rest of the press is ignored and an
  // enclosing scroll view stops taking the drag.
  void OnLongPress();

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;
  void Update() override;

 protected:
  void OnDisable() override;

 private:
  static inline engine::Ref<BlockMultiTouchButton> _tutorialBoundButton;

  bool IsHeldByAnotherPointer(int pointerId) const;

  bool _isCallbackEnabled = false;
  bool _isLongPressEnabled = false;
  // The finger of the press under way, until it lifts.
  std::optional<int> _pressPointerId;
  // The finger of the last press, whose click may still follow its release.
  int _lastPressPointerId = -1;
  float _elapsedPressingTime = 0;
  // The event system's record of the press, valid until its release reaches this button (a
  // button disabled meanwhile forgets it).
  engine::PointerEventData* _lastPointerEventData = nullptr;
};

// The reactive pointer streams of the toolkit are closed to code as well.
struct ButtonObsolete {
  template <class Button = BlockMultiTouchButton>
  static void OnPointerDownAsObservable(Button&) { static_assert(detail::kForbidden<Button>, VANTOR_FORBIDDEN_BUTTON_EVENT); }
  template <class Button = BlockMultiTouchButton>
  static void OnPointerUpAsObservable(Button&) { static_assert(detail::kForbidden<Button>, VANTOR_FORBIDDEN_BUTTON_EVENT); }
  template <class Button = BlockMultiTouchButton>
  static void OnPointerClickAsObservable(Button&) { static_assert(detail::kForbidden<Button>, VANTOR_FORBIDDEN_BUTTON_EVENT); }
};

#undef VANTOR_FORBIDDEN_BUTTON_EVENT

// A click on the button runs the model's action while the model lives; no button, no binding.
template <class M>
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, engine::Ref<M> model, void (M::*action)()) {
  if (BlockMultiTouchButton* b = button.Get())
    b->SetOnPointerClickCallback([model, action](engine::PointerEventData&) {
      if (model) (model.Get()->*action)();
    });
}

}  // namespace Vantor
