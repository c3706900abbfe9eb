#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "framework/PopupBase.h"
#include "gacha/GachaTopEventData.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

// The confirmation of a draw paid from free and paid gems together: both amounts before and after.
class GachaUseTotalGemConfirmPopup : public PopupBase {
 public:
  engine::Ref<engine::Label> _bodyText;
  engine::Ref<engine::Label> _freeGemBeforeText;
  engine::Ref<engine::Label> _freeGemAfterText;
  engine::Ref<engine::Label> _paidGemBeforeText;
  engine::Ref<engine::Label> _paidGemAfterText;

  // An amount that does not change shows its after-label in the before-label's colour.
  void Init(const ConsumedGemDataWithTotalGem& consumedGemDataWithTotalGem, Action onOk);
};

// The confirmation of a draw paid from paid gems alone.
class GachaUsePaidGemConfirmPopup : public PopupBase {
 public:
  engine::Ref<engine::Label> _bodyText;
  engine::Ref<engine::Label> _paidGemBeforeText;
  engine::Ref<engine::Label> _paidGemAfterText;

  void Init(int32_t requiredGem, int32_t paidGemBefore, Action onOk);
};

// The templates the gacha top and the results keep.
engine::GameObject& BuildGachaUseTotalGemConfirmPopup(engine::GameObject& parent);
engine::GameObject& BuildGachaUsePaidGemConfirmPopup(engine::GameObject& parent);

}  // namespace Vantor
