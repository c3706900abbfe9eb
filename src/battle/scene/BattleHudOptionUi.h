#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/core/BattleCardModel.h"
#include "battle/core/BattleUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class Image;
}

namespace Vantor {

class BattleUnitEnemyData;
class BlockMultiTouchButton;

// The pause, speed and auto buttons, and the pause popup they open.
class BattleOptionUi : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> PauseButton;
  engine::Ref<BlockMultiTouchButton> ChangeSpeedButton;
  engine::Ref<BlockMultiTouchButton> AutoButton;
  engine::Ref<engine::Image> _autoButtonDummy;
  engine::Ref<engine::Image> _changeSpeedButtonDummy;
  engine::Prefab _pausePopupTemplate;

  // The tutorial's battle has no pause and no auto play.
  void Init();
  void OnChangeIsAutoMode();
  void OnChangeBattleSpeed();
  // Opens the pause popup in front of the scene.
  void OnPause(std::function<void()> onResume, std::function<void()> onResign,
               std::vector<BattlePausePopupPlayerStatus> playerCardSlotList,
               std::vector<std::shared_ptr<BattleUnitEnemyData>> monsterList, const BattleUnitConditionList& conditionList);
};

}  // namespace Vantor
