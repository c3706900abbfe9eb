#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
class GameObject;
class RectTransform;
}

namespace Vantor {

class BattleFieldUi;
class BattleGaugeSpriteHolder;

// The built-in skeleton of the unit, bastion and condition effects.
std::shared_ptr<const engine::SkeletonData> BattleEffectSkeleton();

// An HP gauge's mask, filled from the left: its width is the HP shown.
engine::RectTransform& BuildHpGaugeMask(engine::GameObject& gauge);

// The unit views as the battle scene holds them.
engine::Prefab BattleNormalUnitPrefab(engine::Ref<BattleGaugeSpriteHolder> gaugeSprites);
engine::Prefab BattleSpecialUnitPrefab();

// The field, stretched over parent: scenery, the pan and zoom surface with the ground, the two
// bastions and the unit lines, and the unit view templates.
BattleFieldUi& BuildBattleFieldUi(engine::GameObject& parent, engine::Ref<BattleGaugeSpriteHolder> gaugeSprites);

}  // namespace Vantor
