#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/PopupBase.h"

namespace engine {
class Label;
}

namespace Vantor {

// The confirmation before a skip: tickets and stamina before and after; OK skips.
class UseSkipTicketConfirmPopup : public PopupBase {
 public:
  engine::Ref<engine::Label> _skipTicketCountBeforeText;
  engine::Ref<engine::Label> _skipTicketCountAfterText;
  engine::Ref<engine::Label> _staminaBeforeText;
  engine::Ref<engine::Label> _staminaAfterText;

  void Init(int32_t skipTicketCountBefore, int32_t requiredSkipTicketCount, int32_t staminaBefore,
            int32_t requiredStamina, std::function<void()> onOk);
};

engine::GameObject& BuildUseSkipTicketConfirmPopup(engine::GameObject& parent);

}  // namespace Vantor
