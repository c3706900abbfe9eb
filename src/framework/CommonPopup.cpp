/*
 * Hands the type, the button texts and the callbacks to the setup shared by popups, then fills the
 * three labels of its own. A label that is not assigned is skipped, and the popup opens without
 * that text.
 */
#include "framework/CommonPopup.h"

#include "engine/ui/Graphic.h"

namespace Vantor {

void CommonPopup::Init(PopupType popupType, const std::string& title, const std::string& body,
                       const std::string& notice, const std::optional<std::string>& okButtonText,
                       const std::optional<std::string>& cancelButtonText, PreCheck onOkPreCallback,
                       Action onOkPostCallback, Action onCancelPostCallback, bool withBlur) {
  PopupBase::Init(popupType, std::move(onOkPreCallback), std::move(onOkPostCallback), std::move(onCancelPostCallback),
                  okButtonText, cancelButtonText, std::nullopt, withBlur, {});
  if (_titleText) _titleText->SetText(title);
  if (_bodyText) _bodyText->SetText(body);
  if (_noticeText) _noticeText->SetText(notice);
}

}  // namespace Vantor
