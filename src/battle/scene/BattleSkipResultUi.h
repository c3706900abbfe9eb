#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "battle/root/BattleSkipAnimationModel.h"
#include "battle/scene/BattleExpGauge.h"
#include "battle/scene/BattleScreenParts.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// One deck member of the skip's experience popup.
class BattleSkipCharaExpUi : public BattleExpCharaUi {
 public:
  BattleSkipCharaExpUi() : BattleExpCharaUi(BattleExpGauge::FlashEase::EachFade) {}

  void Init(const std::optional<BattleSkipCharaExpData>& data) { InitStatus(data); }
};

// The popup of the deck members with the tickets used; its close button shows a second after
// the gauges start, whether they have ended or not.
class BattleSkipCharaExpListUi : public engine::Component {
 public:
  static constexpr float CloseButtonDelaySec = 1;

  // One per deck slot, in slot order.
  std::vector<engine::Ref<BattleSkipCharaExpUi>> _charaUiList;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<engine::Label> _consumedSkipTicketCountText;

  void Init(int32_t consumedSkipTicketCount);
  // A member widget beyond the list shows an empty slot.
  void Show(const std::vector<std::optional<BattleSkipCharaExpData>>& members, std::function<void()> onClose);

 private:
  void PlayExpAnimation();
};

// The popup of the rewards received; closing it ends the scene.
class BattleSkipRewardUi : public BattleRewardIconListUi {
 public:
  engine::Ref<BlockMultiTouchButton> _closeButton;

  void Show(const std::vector<ItemIconUiData>& rewards, std::function<void()> onClose);
};

}  // namespace Vantor
