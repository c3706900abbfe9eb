#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// The panel that asks before fighting the stage again, with the stamina it costs. It stays
// open while the retry sends the player to a child scene, and is refreshed when that closes.
class BattleRetryConfirmUi : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> OkButton;
  engine::Ref<BlockMultiTouchButton> _cancelButton;
  engine::Ref<engine::Label> _bodyText;
  engine::Ref<engine::Label> _beforeStaminaText;
  engine::Ref<engine::Label> _afterStaminaText;
  engine::Ref<engine::CanvasGroup> _popupRoot;

  void Show(int32_t stageId);
  // The stamina now and after paying; negative when short. Also while the panel is hidden.
  void UpdateStamina(int32_t stageId);
};

engine::GameObject& BuildBattleRetryConfirmUi(engine::GameObject& parent);

}  // namespace Vantor
