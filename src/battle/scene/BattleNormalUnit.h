#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "battle/core/BattleUnitConditionData.h"
#include "battle/scene/BattleChangedHpText.h"
#include "battle/scene/BattleUnitBase.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Vantor {

class BattleGaugeSpriteHolder;

// The view of a card's unit or an enemy: its skeleton animates by status and reports the action
// event and the end of its action animation, which is when the unit acts and when it waits again.
// It also shows the unit's effects, condition marks, damage numbers and, over an enemy, its HP.
class BattleNormalUnit : public BattleUnitBase {
 public:
  using UnitIdAction = std::function<void(int32_t unitId)>;

  engine::Ref<engine::GameObject> _buffIcon;
  engine::Ref<engine::GameObject> _debuffIcon;
  engine::Ref<engine::GameObject> _enemyStatusRoot;
  engine::Ref<engine::RectTransform> _enemyHpGaugeBase;
  engine::Ref<engine::Image> _enemyHpFrameImage;
  engine::Ref<engine::RectTransform> _enemyHpGaugeMask;
  engine::Ref<BattleGaugeSpriteHolder> _gaugeSpriteHolder;
  engine::Ref<engine::SkeletonGraphic> _hitEffect;
  engine::Ref<engine::SkeletonGraphic> _fixedDamageEffect;
  engine::Ref<engine::SkeletonGraphic> _healEffect;
  engine::Ref<engine::SkeletonGraphic> _knockBackEffect;
  engine::Ref<engine::SkeletonGraphic> _freezeEffect;
  engine::Ref<engine::SkeletonGraphic> _supportEffect;
  engine::Ref<engine::SkeletonGraphic> _queuedEffect;
  engine::Ref<engine::GameObject> _changedHpTextRoot;
  engine::Ref<BattleChangedHpText> _changedHpTextTemplate;

  void Init(const BattleUnitBaseData& unitData, int32_t spineId, UnitIdAction onExecuteAction,
            UnitIdAction onFinishActionAnim);
  void OnUpdateUnitData(const BattleUnitBaseData& unitData) override;
  void OnChangeCondition(const BattleUnitConditionList& affectedConditionList) override;

  void OnReceiveAttack(bool isCriticalHit);
  void OnReceiveDamage(int32_t damage, bool isCriticalHit);
  void OnRecoverHp(int32_t amount);
  void OnReceiveFixedDamage();
  void OnSupportByUnit();
  // The current animation stands (its action event and end wait) until FinishFreeze.
  void BeginFreeze();
  void FinishFreeze();
  void PlayForceKnockBackEffect();

  // Height above the lane in milli-units after elapsed = total - remain seconds of a knock-back:
  // a hop of formerHeight over the first 66 % of the time, then one of latterHeight.
  static float CalcUnitPosY(float totalKnockBackDuration, float remainKnockBackDuration, float formerHeight,
                            float latterHeight);
  // The effect a condition plays when it comes; empty when it plays none.
  static std::string GetContinuousEffectAnimationName(const BattleUnitConditionData& condition);

 private:
  void InitEnemyStatus(const BattleUnitBaseData& unitData);
  void ApplyAnimation(const BattleUnitBaseData& unitData);
  void PlayQueuedEffect();
  void ShowChangedHpText(BattleChangedHpType changedHpType, int32_t value);

  bool _isEnemy = false;
  std::deque<std::string> _effectAnimationNameQueue;
  UnitIdAction _onExecuteAction;
  UnitIdAction _onFinishActionAnim;
  BattleUnitConditionList _affectedConditionList;
  float _knockBackFormerHeight = 0;
  float _knockBackLatterHeight = 0;
};

}  // namespace Vantor
