/*
 * Turns a unit's battle data into what is seen of it: position, skeleton animation, enemy HP bar,
 * effects and changed-HP texts. Init stores the callbacks, the unit kind and the knock-back
 * heights, then makes the first call of OnUpdateUnitData, which places the unit and picks its
 * animation by status. The action animation reports back with the unit id at its action event and
 * at its end. Effects of new conditions go through a queue and play one after another, while hit,
 * heal and the other effects start at once.
 */
#include "battle/scene/BattleNormalUnit.h"

#include <algorithm>
#include <utility>

#include "assets/AssetBundleSpineLoader.h"
#include "battle/core/BattleActionDriver.h"
#include "battle/core/BattleUnitData.h"
#include "battle/scene/BattleGaugeSpriteHolder.h"
#include "data/MasterData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "player/UserData.h"
#include "util/Constant.h"
#include "util/SpineAnimationBaseName.h"
#include "util/SpineEventName.h"
#include "util/SpineExtension.h"

namespace Vantor {

namespace {

bool IsPlayEffect() { return UserData::Instance().Config.Battle.PlayEffect; }

// A view without this effect's skeleton skips it quietly, so callers need no check of their own.
void PlayEffect(const engine::Ref<engine::SkeletonGraphic>& effect, std::string_view name) {
  if (engine::SkeletonGraphic* graphic = effect.Get()) SpineExtension::PlayAnimationWithClear(*graphic, name);
}

// "buff_<name>" above 0, "debuff_<name>" below, none at 0.
std::string Signed(int32_t value, std::string_view name) {
  if (value == 0) return {};
  // For example, -5 with the name attack gives debuff_attack.
  return std::string(value > 0 ? "buff_" : "debuff_") + std::string(name);
}

}  // namespace

void BattleNormalUnit::Init(const BattleUnitBaseData& unitData, int32_t spineId, UnitIdAction onExecuteAction,
                            UnitIdAction onFinishActionAnim) {
  // A new unit starts with no changed-HP text and no condition mark on view; OnChangeCondition
  // switches the two icons later.
  if (BattleChangedHpText* hpTextTemplate = _changedHpTextTemplate.Get()) hpTextTemplate->gameObject().SetActive(false);
  if (engine::GameObject* buff = _buffIcon.Get()) buff->SetActive(false);
  if (engine::GameObject* debuff = _debuffIcon.Get()) debuff->SetActive(false);
  _onExecuteAction = std::move(onExecuteAction);
  _onFinishActionAnim = std::move(onFinishActionAnim);
  _unitId = unitData.UnitId;
  _isEnemy = unitData.Kind() == BattleUnitKind::Enemy;
  // Without the general table both heights stay at their initial 0, and a knock-back then shows no
  // hop.
  if (auto general = MasterData::Instance().General()) {
    _knockBackFormerHeight = static_cast<float>(general->battle_unit_knock_back_height_1);
    _knockBackLatterHeight = static_cast<float>(general->battle_unit_knock_back_height_2);
  }
  if (engine::SkeletonGraphic* skeleton = _skeletonGraphic.Get()) {
    AssetBundleSpineLoader::LoadSdFromAssetBundle(*skeleton, spineId);
  }
  if (engine::GameObject* status = _enemyStatusRoot.Get()) status->SetActive(_isEnemy);
  // Needs the skeleton loaded above, since it poses the figure and measures its bounds.
  if (_isEnemy) InitEnemyStatus(unitData);
  // Comes last because it reads _isEnemy and the knock-back heights and plays on the loaded
  // skeleton.
  OnUpdateUnitData(unitData);
}

// Picks the HP frame for the unit type and lifts the status root to the top of the standing
// figure. The frame is set even if the skeleton or the status root is missing; only the placing is
// skipped then.
void BattleNormalUnit::InitEnemyStatus(const BattleUnitBaseData& unitData) {
  if (engine::Image* frame = _enemyHpFrameImage.Get()) {
    const BattleGaugeSpriteHolder* holder = _gaugeSpriteHolder.Get();
    frame->sprite = holder ? holder->GetEnemyShortSprite(unitData.UnitType) : nullptr;
  }
  engine::SkeletonGraphic* skeleton = _skeletonGraphic.Get();
  engine::GameObject* status = _enemyStatusRoot.Get();
  if (!skeleton || !status) return;
  // Posed at once, so that the figure's bounds are those of its standing pose.
  SpineExtension::PlayAnimation(*skeleton, SpineExtension::GetAnimationNameWithDirection(*skeleton, false,
                                                                                        SpineAnimationBaseName::Wait),
                                true);
  skeleton->Advance(0);
  const engine::Rect bounds = skeleton->GetBounds();
  const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  const float pixelsPerUnit = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->referencePixelsPerUnit : 100;
  engine::Vector3 position = status->transform().localPosition();
  // y + height is the upper edge of the bounds, brought to pixels and to the figure's own scale.
  // With y 0, height 2.5, 100 pixels per unit and scale 0.8 the status stands at 200.
  position.y = pixelsPerUnit * (bounds.y + bounds.height) * skeleton->transform().localScale.y;
  status->transform().SetLocalPosition(position);
}

void BattleNormalUnit::OnUpdateUnitData(const BattleUnitBaseData& unitData) {
  if (_isEnemy) {
    engine::RectTransform* mask = _enemyHpGaugeMask.Get();
    const engine::RectTransform* base = _enemyHpGaugeBase.Get();
    if (mask && base) SetHpGaugeMaskWidth(*mask, *base, unitData.Hp(), unitData.HpMax);
  }
  engine::RectTransform& rect = transform();
  engine::Vector3 position = rect.localPosition();
  // Both coordinates are worked out afresh from the data, with nothing carried over from the last
  // call, so a repeated or skipped update causes no drift.
  position.x = static_cast<float>(unitData.CurrentX) * Constant::Battle::BattleUnitPositionMultiplier;
  position.y = CalcUnitPosY(unitData.TotalKnockBackDuration, unitData.RemainKnockBackDuration, _knockBackFormerHeight,
                            _knockBackLatterHeight) *
               Constant::Battle::BattleUnitPositionMultiplier;
  rect.SetLocalPosition(position);
  ApplyAnimation(unitData);
}

// The animation name decides whether anything changes; the status then decides how it plays.
// Waiting and moving loop, the rest play once, and only an action gets callbacks.
void BattleNormalUnit::ApplyAnimation(const BattleUnitBaseData& unitData) {
  engine::SkeletonGraphic* skeleton = _skeletonGraphic.Get();
  if (!skeleton) return;
  const std::string name = UnitAnimationName(unitData);
  // A running animation is never restarted by the same status.
  if (SpineExtension::GetCurrentAnimName(*skeleton) == name) return;
  switch (unitData.UnitStatus) {
    case BattleUnitStatus::WaitToAct:
    case BattleUnitStatus::Moving:
      SpineExtension::PlayAnimation(*skeleton, name, true);
      return;
    case BattleUnitStatus::InAction:
      // The first callback runs at the end of the animation, the second at its events, of which
      // just the action event counts. Both test IsRetired first, so a retired unit reports
      // neither.
      SpineExtension::PlayAnimation(
          *skeleton, name, false,
          [this](engine::TrackEntry&) {
            if (!IsRetired() && _onFinishActionAnim) _onFinishActionAnim(_unitId);
          },
          [this](engine::TrackEntry&, const engine::SkeletonEvent& event) {
            if (!IsRetired() && event.name == SpineEventName::Action && _onExecuteAction) _onExecuteAction(_unitId);
          });
      return;
    case BattleUnitStatus::KnockingBack:
    case BattleUnitStatus::NotSet:
      SpineExtension::PlayAnimation(*skeleton, name, false);
      return;
  }
}

// Each hop is a parabola around its own middle: 0 at both ends, its peak halfway. With a total of
// 1 s and a former height of 100, the first hop lasts 0.66 s; at 0.33 s elapsed the distance from
// the middle is 0 and the height 100, at 0.66 s the distance is 0.33 and the height is back to 0.
// Once no time remains the unit stands on the lane.
float BattleNormalUnit::CalcUnitPosY(float totalKnockBackDuration, float remainKnockBackDuration, float formerHeight,
                                     float latterHeight) {
  if (remainKnockBackDuration <= 0) return 0;
  const float elapsed = totalKnockBackDuration - remainKnockBackDuration;
  const float formerDuration = 0.66f * totalKnockBackDuration;
  float peak = 0;
  float halfLength = 0;
  float fromMiddle = 0;
  if (elapsed <= formerDuration) {
    peak = formerHeight;
    halfLength = formerDuration / 2;
    fromMiddle = elapsed - halfLength;
  } else {
    peak = latterHeight;
    halfLength = (totalKnockBackDuration - formerDuration) / 2;
    // Measured from the second hop's middle: with a total of 1 s its half length is 0.17, so it
    // peaks at 0.83 s.
    fromMiddle = elapsed - formerDuration - halfLength;
  }
  // The floor keeps the division finite when the half length is under 0.01 s, down to a total
  // duration of 0.
  return peak - fromMiddle * fromMiddle * peak / std::max(halfLength * halfLength, 0.0001f);
}

// For the four plain changes the sign of EffectValue picks buff or debuff; the by-attack effects
// are named as buffs whatever the value. An empty result, as for a change of 0, may still be
// queued, because PlayQueuedEffect skips it.
std::string BattleNormalUnit::GetContinuousEffectAnimationName(const BattleUnitConditionData& condition) {
  switch (condition.EffectType) {
    case BattleContinuousEffectType::ChangeAtk:
      return Signed(condition.EffectValue, "attack");
    case BattleContinuousEffectType::ChangeDef:
      return Signed(condition.EffectValue, "defense");
    case BattleContinuousEffectType::ChangeMoveSpeed:
      return Signed(condition.EffectValue, "move_speed");
    case BattleContinuousEffectType::ChangeActionIntervalDecreaseSpeed:
      return Signed(condition.EffectValue, "action_interval");
    case BattleContinuousEffectType::ChangeCriticalAttackRate:
      return condition.TriggeredPercentageByAttack > 0 ? "buff_critical_by_attack" : "";
    case BattleContinuousEffectType::FreezeByAttack:
      return "buff_freeze_by_attack";
    case BattleContinuousEffectType::ForceKnockBackByAttack:
      return "buff_knock_back_by_attack";
    case BattleContinuousEffectType::RecoverHpPerMilleByAttack:
      return "buff_heal_by_attack";
    case BattleContinuousEffectType::GainFuelByAttack:
      return "buff_resource_by_attack";
    case BattleContinuousEffectType::ChangeAtkGraduallyWithAttackHitCount:
      break;
  }
  return {};
}

void BattleNormalUnit::OnChangeCondition(const BattleUnitConditionList& affectedConditionList) {
  if (engine::GameObject* buff = _buffIcon.Get()) buff->SetActive(BattleUtil::HasBuff(affectedConditionList));
  if (engine::GameObject* debuff = _debuffIcon.Get()) debuff->SetActive(BattleUtil::HasDebuff(affectedConditionList));
  if (IsPlayEffect()) {
    // Only a condition that was not shown before plays its effect; one that comes back does not.
    for (const auto& condition : affectedConditionList) {
      const bool shownBefore =
          std::find(_affectedConditionList.begin(), _affectedConditionList.end(), condition) != _affectedConditionList.end();
      if (!shownBefore && condition) _effectAnimationNameQueue.push_back(GetContinuousEffectAnimationName(*condition));
    }
    // Starts the queue if no effect is running; otherwise the running one's completion handler
    // picks up the new names.
    PlayQueuedEffect();
  }
  // Replaced after the comparison above, which needs the old list, and also while effects are
  // switched off, so that switching them on does not replay conditions already there.
  _affectedConditionList = affectedConditionList;
}

// Called when names are added and again when a played effect completes. After starting one, the
// loop's next pass finds it unfinished and returns, leaving the other names for the completion
// handler. Without an effect skeleton the names are thrown away, as the queue would otherwise only
// grow.
void BattleNormalUnit::PlayQueuedEffect() {
  engine::SkeletonGraphic* effect = _queuedEffect.Get();
  if (!effect) {
    _effectAnimationNameQueue.clear();
    return;
  }
  while (!_effectAnimationNameQueue.empty()) {
    // A queued effect plays to its end before the next one.
    if (auto current = SpineExtension::GetCurrentTrackEntry(*effect); current && !current->IsComplete()) return;
    std::string name = std::move(_effectAnimationNameQueue.front());
    _effectAnimationNameQueue.pop_front();
    // Nothing was started for an empty name, so no completion would come; the loop itself must go
    // on to the next.
    if (name.empty()) continue;
    if (auto entry = SpineExtension::PlayAnimationWithClear(*effect, name)) {
      entry->OnComplete([this](engine::TrackEntry&) { PlayQueuedEffect(); });
    }
  }
}

// Plays whatever the PlayEffect setting says, unlike the effects below.
void BattleNormalUnit::OnReceiveAttack(bool isCriticalHit) { PlayEffect(_hitEffect, isCriticalHit ? "critical_hit" : "hit"); }

void BattleNormalUnit::OnReceiveDamage(int32_t damage, bool isCriticalHit) {
  ShowChangedHpText(isCriticalHit ? BattleChangedHpType::CriticalDamage : BattleChangedHpType::NormalDamage, damage);
}

void BattleNormalUnit::OnRecoverHp(int32_t amount) {
  // The setting holds back just the effect; the recovered amount is shown either way.
  if (IsPlayEffect()) PlayEffect(_healEffect, "heal");
  ShowChangedHpText(BattleChangedHpType::Recover, amount);
}

void BattleNormalUnit::OnReceiveFixedDamage() {
  if (IsPlayEffect()) PlayEffect(_fixedDamageEffect, "fixed_damage");
}

void BattleNormalUnit::OnSupportByUnit() {
  if (IsPlayEffect()) PlayEffect(_supportEffect, "support");
}

void BattleNormalUnit::BeginFreeze() {
  if (engine::SkeletonGraphic* skeleton = _skeletonGraphic.Get()) SpineExtension::SetCurrentTrackEntryTimeScale(*skeleton, 0);
  // The time scale was changed on the figure's skeleton, so the freeze effect has its own run.
  if (IsPlayEffect()) PlayEffect(_freezeEffect, "freeze");
}

void BattleNormalUnit::FinishFreeze() {
  if (engine::SkeletonGraphic* skeleton = _skeletonGraphic.Get()) SpineExtension::SetCurrentTrackEntryTimeScale(*skeleton, 1);
}

void BattleNormalUnit::PlayForceKnockBackEffect() {
  if (IsPlayEffect()) PlayEffect(_knockBackEffect, "knock_back");
}

void BattleNormalUnit::ShowChangedHpText(BattleChangedHpType changedHpType, int32_t value) {
  engine::GameObject* root = _changedHpTextRoot.Get();
  const BattleChangedHpText* hpTextTemplate = _changedHpTextTemplate.Get();
  if (!root || !hpTextTemplate) return;
  // The template is one of the root's children.
  const int count = root->childCount() - 1;
  // The count was taken before this copy joins the root: the first text gets 0, and one that comes
  // while two others are still there gets 2.
  BattleChangedHpText& text = engine::InstantiateTemplate(*hpTextTemplate, *root);
  const engine::SkeletonGraphic* skeleton = _skeletonGraphic.Get();
  text.Show(changedHpType, value, skeleton ? skeleton->transform().localScale : engine::Vector3{1, 1, 1}, count);
}

}  // namespace Vantor
