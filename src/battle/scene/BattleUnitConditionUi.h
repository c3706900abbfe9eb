#pragma once

#include <vector>

#include "battle/core/BattleUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Vantor {

class BattleUnitBaseData;
class BattleUnitConditionData;

// The sprites of the condition icons, set in the scene.
class UnitConditionIconSpriteHolder : public engine::Component {
 public:
  engine::SpritePtr _changedAtkBuff;
  engine::SpritePtr _changedAtkDebuff;
  engine::SpritePtr _changedDefBuff;
  engine::SpritePtr _changedDefDebuff;
  engine::SpritePtr _changedMoveSpeedBuff;
  engine::SpritePtr _changedMoveSpeedDebuff;
  engine::SpritePtr _changedActionIntervalDecreaseSpeedBuff;
  engine::SpritePtr _changedActionIntervalDecreaseSpeedDebuff;
  engine::SpritePtr _criticalBuff;
  engine::SpritePtr _additionalEffectWhenAttack;

  // The first rule that holds, from the attack rules down; none for a condition of no effect.
  engine::SpritePtr GetIconSprite(const BattleUnitConditionData& conditionData) const;
};

// One condition icon, with the mark of the unit's own skill.
class BattleUnitConditionIconUi : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _selfSkillBase;
  engine::Ref<engine::Image> _icon;
  engine::Ref<UnitConditionIconSpriteHolder> _iconSpriteHolder;

  // Without a condition the icon hides itself.
  void UpdateView(const BattleUnitConditionData* conditionData, bool isSelfSkill);
};

// The row of condition icons of one unit; the number of icon widgets is the most it shows.
class BattleUnitConditionUi : public engine::Component {
 public:
  std::vector<engine::Ref<BattleUnitConditionIconUi>> _iconUiList;

  // The conditions reaching the unit, in display order.
  void UpdateView(const BattleUnitBaseData& unitData, const BattleUnitConditionList& conditionList);
  void ClearAll();
};

}  // namespace Vantor
