#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/BattleScreenParts.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "items/ItemIconUiData.h"
#include "items/ItemType.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;

// The rewards of a won battle, with OK to leave and retry.
class BattleWinRewardUi : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> RetryButton;
  engine::Ref<BlockMultiTouchButton> OkButton;
  engine::Ref<engine::GameObject> _rewardIconUiRoot;
  engine::Ref<ItemIconUi> _rewardIconUiTemplate;  // a template object (engine/ui/Template.h)
  engine::Ref<engine::CanvasGroup> _popupRoot;
  ShowItemDetailCallback ShowItemDetail;

  // Also with no reward; in the tutorial, OK becomes the one button that reacts once shown.
  void Show(const std::vector<ItemIconUiData>& rewardItemUiDataList);

  const std::vector<engine::Ref<ItemIconUi>>& CreatedIcons() const { return _createdIcons; }

 private:
  std::vector<engine::Ref<ItemIconUi>> _createdIcons;
};

}  // namespace Vantor
