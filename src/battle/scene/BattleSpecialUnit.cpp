/*
 * Shows the special unit on the field: Init loads its skeleton and starts the run, unit updates
 * move it sideways, and Transform switches to the second run.
 */
#include "battle/scene/BattleSpecialUnit.h"

#include "assets/AssetBundleSpineLoader.h"
#include "battle/core/BattleUnitData.h"
#include "engine/ui/RectTransform.h"
#include "util/Constant.h"
#include "util/SpineAnimationBaseName.h"
#include "util/SpineExtension.h"

namespace Vantor {

namespace {

// The special unit is on the player's side and faces left.
void PlayRun(engine::SkeletonGraphic& skeleton, std::string_view baseName) {
  SpineExtension::PlayAnimation(skeleton, SpineExtension::GetAnimationNameWithDirection(skeleton, true, baseName), true);
}

}  // namespace

void BattleSpecialUnit::Init(const BattleUnitBaseData& unitData, int32_t spineId) {
  _unitId = unitData.UnitId;
  if (engine::SkeletonGraphic* skeleton = _skeletonGraphic.Get()) {
    AssetBundleSpineLoader::LoadSdFromAssetBundle(*skeleton, spineId);
    PlayRun(*skeleton, SpineAnimationBaseName::Move);
  }
  // Places the unit at once, even when it has no skeleton, instead of leaving it until the next
  // update.
  OnUpdateUnitData(unitData);
}

void BattleSpecialUnit::OnUpdateUnitData(const BattleUnitBaseData& unitData) {
  engine::Vector3 position = transform().localPosition();
  // Only x follows the battle data, scaled to field units; y and z keep what they were given
  // elsewhere.
  position.x = static_cast<float>(unitData.CurrentX) * Constant::Battle::BattleUnitPositionMultiplier;
  transform().SetLocalPosition(position);
}

void BattleSpecialUnit::Transform() {
  // Later calls stop here, so the second run isn't started over.
  if (_hasTransformed) return;
  _hasTransformed = true;
  if (engine::SkeletonGraphic* skeleton = _skeletonGraphic.Get()) PlayRun(*skeleton, SpineAnimationBaseName::Move2);
}

}  // namespace Vantor
