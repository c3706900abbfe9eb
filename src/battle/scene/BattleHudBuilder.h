#pragma once

#include <cstddef>

#include "cards/CardSpriteHolders.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Vantor {

class BattleCharacterCardUi;
class BattleExpCharaUi;
class BattleFuelUi;
class BattleGaugeSpriteHolder;
class BattleItemUi;
class BattleLeaderSkillCutIn;
class BattleLeaderSkillUi;
class BattleOptionUi;
class BattleStrongEnemyCutIn;
class BattleTutorialUi;
class BattleUnitConditionIconUi;
class BattleUnitConditionUi;
class BattleWinRewardUi;
class BattleWinUi;
class UnitConditionIconSpriteHolder;

// The battle's HUD and result widgets as the Battle scene places them, with built-in sprites.

// The two sprite holders that the HUD, the enemy panel, the unit views and the pause popup share.
struct BattleHudSpriteHolders {
  engine::Ref<UnitConditionIconSpriteHolder> conditions;
  engine::Ref<BattleGaugeSpriteHolder> gauges;
};
BattleHudSpriteHolders BuildBattleHudSpriteHolders(engine::GameObject& parent);

// A hidden condition icon that rows made at run time copy (engine/ui/Template.h).
engine::Ref<BattleUnitConditionIconUi> BuildConditionIconTemplate(engine::GameObject& parent,
                                                                  const engine::Ref<UnitConditionIconSpriteHolder>& holder);
// A row of iconCount condition icons, side by side from the left.
BattleUnitConditionUi& BuildBattleUnitConditionUi(engine::GameObject& parent,
                                                  const engine::Ref<UnitConditionIconSpriteHolder>& holder,
                                                  std::size_t iconCount, engine::Vector2 position);

BattleCharacterCardUi& BuildBattleCharacterCardUi(engine::GameObject& parent, const BattleHudSpriteHolders& holders,
                                                  const CardSpriteHolders& cardHolders);
BattleFuelUi& BuildBattleFuelUi(engine::GameObject& parent);
BattleItemUi& BuildBattleItemUi(engine::GameObject& parent, std::size_t slotCount = 3);
BattleLeaderSkillUi& BuildBattleLeaderSkillUi(engine::GameObject& parent);
// With the pause popup's template.
BattleOptionUi& BuildBattleOptionUi(engine::GameObject& parent);
BattleTutorialUi& BuildBattleTutorialUi(engine::GameObject& parent);
BattleLeaderSkillCutIn& BuildBattleLeaderSkillCutIn(engine::GameObject& parent);
BattleStrongEnemyCutIn& BuildBattleStrongEnemyCutIn(engine::GameObject& parent);
// The card icon, level text, experience gauge and level-up effect of a deck card's growth, on
// the object that carries chara.
void BuildBattleExpCharaParts(BattleExpCharaUi& chara, const CardSpriteHolders& cardHolders);
BattleWinUi& BuildBattleWinUi(engine::GameObject& parent, const CardSpriteHolders& cardHolders);
BattleWinRewardUi& BuildBattleWinRewardUi(engine::GameObject& parent);

}  // namespace Vantor
