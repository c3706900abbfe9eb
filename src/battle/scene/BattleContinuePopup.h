#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "framework/PopupBase.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

// After a lost battle: pay gems to continue (OK, which awaits the continue and stays open when
// it answers false) or give up (Cancel).
class BattleContinueConfirmPopup : public PopupBase {
 public:
  engine::Ref<engine::Label> _gemBeforeText;
  engine::Ref<engine::Label> _gemAfterText;
  engine::Ref<engine::Label> _bodyText;

  static int32_t RequiredGemForContinue();

  void Init(PreCheck onOkPreCallback, Action onCancel);
  // The player's gems now and after paying; negative when short.
  void UpdateGemDiff();
};

// The popup's template.
engine::GameObject& BuildBattleContinueConfirmPopup(engine::GameObject& parent);

}  // namespace Vantor
