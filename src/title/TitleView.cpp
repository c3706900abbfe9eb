/*
 * Drives the title screen's animations and its terms-of-use popup. Init fills the id and version
 * texts, starts the tap-to-start pulse and uncovers the screen from behind an opaque image; the
 * disappear animation later replaces the pulse on the same label. The popup reports back through
 * two handlers of the view, looked up at the press, so they may be set after the popup opens.
 */
#include <string>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/WidgetParts.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"
#include "title/Title.h"

namespace Vantor {

void TitleTermsOfUseConfirmPopup::Init(Action onOk, Action onShowTermsOfUse) {
  PopupBase::Init(PopupType::OkAndCancel, {}, std::move(onOk), {}, LocalizedString::Get("es_tu_ok"),
                  LocalizedString::Get("es_tu_cancel"), std::nullopt, false, {});
  // This button is not one of the base popup's Ok and Cancel, so it is bound here; the callback
  // runs the action and does not itself close the popup.
  if (BlockMultiTouchButton* show = _showTermsOfUseButton.Get())
    show->SetOnPointerClickCallback([onShowTermsOfUse = std::move(onShowTermsOfUse)](engine::PointerEventData&) {
      if (onShowTermsOfUse) onShowTermsOfUse();
    });
}

void TitleView::Init() {
  const UserData& user = UserData::Instance();
  const bool valid = user.IsValidUser();
  // Without a valid user both texts are emptied, the version included.
  WidgetParts::SetText(_userIdText, valid ? "UserID: " + user.OpenId : std::string());
  WidgetParts::SetText(_versionText, valid ? "Ver: " + engine::App::Version() : std::string());

  PlayTapToStartInitialAnimation();

  if (engine::Image* fade = _fadeInImage.Get()) {
    fade->gameObject().SetActive(true);
    fade->color.a = 1;
    engine::Ref<engine::Image> image(fade);
    auto sequence = engine::Tweens::NewSequence();
    // Alpha holds at 1 for FadeInDelay, then falls to 0 over FadeInDuration.
    sequence->AppendInterval(FadeInDelay).Append(engine::Tweens::Fade(*fade, 0, FadeInDuration));
    sequence->SetLink(fade->gameObject());
    sequence->OnComplete([image] {
      // Switched off at the end, so that no invisible image stays active over the screen.
      if (image) image->gameObject().SetActive(false);
    });
  }

  WidgetParts::SetShown(_titleDebugUi, false);
}

void TitleView::PlayTapToStartInitialAnimation() {
  engine::Label* label = _tapToStartText.Get();
  if (!label) return;
  engine::GameObject& object = label->gameObject();
  // The pulse and the disappear sequence both carry this object as their id, so this stops
  // whichever still runs before a new one starts on the same label.
  engine::Tweens::Kill(object);
  // The disappear animation leaves scale and alpha changed; both are reset so the pulse starts
  // from full size and opacity.
  object.transform().localScale = {1, 1, 1};
  label->color.a = 1;
  engine::Tweens::Fade(*label, TapToStartPulseAlpha, TapToStartPulseDuration)
      ->SetEase(engine::Ease::InCubic)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetId(object)
      .SetLink(object);
}

void TitleView::PlayTapToStartDisappearAnimation() {
  engine::Label* label = _tapToStartText.Get();
  if (!label) return;
  engine::GameObject& object = label->gameObject();
  // The pulse loops without end; left running, it would go on writing the alpha that the fade
  // below drives to 0.
  engine::Tweens::Kill(object);
  object.transform().localScale = {1, 1, 1};
  label->color.a = 1;
  auto sequence = engine::Tweens::NewSequence();
  // Join runs the scaling alongside the fade, so the whole sequence lasts one
  // TapToStartHideDuration, not two.
  sequence->Append(engine::Tweens::Fade(*label, 0, TapToStartHideDuration))
      .Join(engine::Tweens::Scale(object.transform(), TapToStartHideScale, TapToStartHideDuration));
  sequence->SetId(object).SetLink(object);
}

void TitleView::OpenTermsOfUseConfirmPopup() {
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<TitleTermsOfUseConfirmPopup>(_termsOfUseConfirmPopupTemplate);
  engine::Ref<TitleView> self(this);
  popup.Init(
      [self] {
        if (self && self->OnConfirmTermsOfUse) self->OnConfirmTermsOfUse();
      },
      [self] {
        if (self && self->OnClickShowTermsOfUseButton) self->OnClickShowTermsOfUseButton();
      });
}

}  // namespace Vantor
