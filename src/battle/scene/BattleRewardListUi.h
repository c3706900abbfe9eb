#pragma once

#include <vector>

#include "battle/scene/BattleScreenParts.h"
#include "engine/core/Object.h"
#include "records/ItemIconUiData.h"
#include "records/ItemType.h"

namespace Vantor {

class BlockMultiTouchButton;

// The rewards of a won battle, with OK to leave and retry.
class BattleWinRewardUi : public BattleRewardIconListUi {
 public:
  engine::Ref<BlockMultiTouchButton> RetryButton;
  engine::Ref<BlockMultiTouchButton> OkButton;

  // Also with no reward; in the tutorial, OK becomes the one button that reacts once shown.
  void Show(const std::vector<ItemIconUiData>& rewardItemUiDataList);
};

}  // namespace Vantor
