#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "framework/PopupBase.h"

namespace engine {
class Label;
}

namespace Vantor {

// The generic popup: a title, a body and a notice over the buttons of its type.
class CommonPopup : public PopupBase {
 public:
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::Label> _bodyText;
  engine::Ref<engine::Label> _noticeText;

  void Init(PopupType popupType, const std::string& title, const std::string& body, const std::string& notice,
            const std::optional<std::string>& okButtonText, const std::optional<std::string>& cancelButtonText,
            PreCheck onOkPreCallback, Action onOkPostCallback, Action onCancelPostCallback, bool withBlur);
};

}  // namespace Vantor
