#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/core/BattleUnitData.h"
#include "battle/core/BattleUnitTable.h"
#include "records/BattleEffectTypes.h"

namespace Vantor {

class BattleCardData;
class BattleSimulation;
enum class VoiceType;

using BattleUnitList = std::vector<std::shared_ptr<BattleUnitBaseData>>;

// The units on the lane: the unit table, spawning and removal, the two frontlines, the frame's
// unit step (action timer, movement, knock-back, freeze, the special unit's run), and what a
// unit does when its view reports its action: attacks, supports and every kind of damage.
class BattleUnitModel {
 public:
  // Deck slots 0..5 are the player units' ids; new ids start above them.
  static constexpr int32_t FirstNewUnitId = 6;
  // The battle_special_units row of every summon.
  static constexpr int32_t SpecialUnitSettingId = 1;

  explicit BattleUnitModel(BattleSimulation& parent) : parent_(parent) {}
  BattleUnitModel(const BattleUnitModel&) = delete;
  BattleUnitModel& operator=(const BattleUnitModel&) = delete;

  // Notices for the views and the other sub-models; every one is skipped while unset.
  std::function<void(BattleUnitBaseData&)> OnUpdateUnitData;
  std::function<void(BattleUnitBaseData&)> OnRemoveUnit;
  std::function<void(const std::shared_ptr<BattleUnitPlayerData>&)> OnSpawnPlayerUnit;
  std::function<void(const std::shared_ptr<BattleUnitEnemyData>&)> OnSpawnEnemyUnit;
  std::function<void(BattleUnitPlayerSpecialData&)> OnTransformSpecialUnit;
  std::function<void(const std::shared_ptr<BattleUnitPlayerSpecialData>&)> OnSpawnPlayerSpecialUnit;
  std::function<void(BattleUnitBaseData& attacker)> OnAttackBastion;
  std::function<void(BattleUnitBaseData&)> OnBeginFreezeUnit;
  std::function<void(BattleUnitBaseData&)> OnFinishFreezeUnit;
  std::function<void(BattleUnitBaseData& supporter)> OnSupportByUnit;
  std::function<void(BattleUnitBaseData&, int32_t amount)> OnRecoverHp;
  std::function<void(BattleUnitBaseData&)> OnReceiveFixedDamage;
  std::function<void(BattleUnitBaseData&, bool isCritical)> OnReceiveAttackCallback;
  std::function<void(int32_t fuel)> OnGainFuelByAttack;  // whole fuel units
  std::function<void(int32_t indexInDeck, int32_t hp, int32_t hpMax)> OnChangePlayerUnitHp;
  std::function<void()> OnForceKnockbackWhenWaveProceeded;
  std::function<void(BattleUnitBaseData&, int32_t damage, bool isCritical)> OnReceiveDamageCallback;

  // The frame's unit step: frontlines, then every unit in table order, then OnUpdateUnitData for
  // each. A unit whose step fails (a data error) is reported and the others go on.
  void UpdateModel();

  // After the card model's cooldown and fuel tests.
  void SpawnPlayerUnit(const std::shared_ptr<BattleCardData>& cardData);
  // An enemy record the wave model made with NewUnitId; one without HP is defeated at once.
  void SpawnEnemyUnit(const std::shared_ptr<BattleUnitEnemyData>& enemyData);
  void SpawnPlayerSpecialUnit();
  int32_t NewUnitId() { return ++highestUnitId_; }
  void RemoveUnit(BattleUnitBaseData& unit);
  void OnDefeatUnit(BattleUnitBaseData& unit);
  // Removals without defeat processing: every unit (a continue), or the enemies (a win).
  void ForceRemoveAllUnit();
  void ForceRemoveAllEnemyUnit();

  // A unit already knocking back is knocked back again only when a new wave forces it.
  void BeginKnockBack(BattleUnitBaseData& unit, bool forceKnockbackWithWave, std::optional<int32_t> durationMs = {},
                      std::optional<int32_t> speed = {});
  void BeginKnockBackWithRange(BattleTargetUnitRangeType rangeType, BattleUnitType unitType,
                               bool forceKnockbackWithWave, std::optional<int32_t> durationMs = {},
                               std::optional<int32_t> speed = {});
  // Every player unit, when a wave begins; nothing when either value is 0.
  void ForceKnockbackWhenWaveProceeded(int32_t knockBackMillisec, int32_t knockBackSpeed);
  void FinishFreeze(BattleUnitBaseData& unit);
  // The view's end of a unit's action animation.
  void OnFinishActionAnim(int32_t unitId);
  void RaisePlayerUnitTension(BattleCardData& cardData, BattleUnitPlayerData& existingUnit);

  float CalcMoveSpeed(const BattleUnitBaseData& unit) const;
  void AddActionWaitElapsedSec(BattleUnitBaseData& unit, float addedTimeBase) const;
  int32_t CalcUnitStopPos(const BattleUnitBaseData& unit) const;
  int32_t GetRemainDistToActionEnabledPos(const BattleUnitBaseData& unit) const;
  bool IsMovable(const BattleUnitBaseData& unit) const { return GetRemainDistToActionEnabledPos(unit) > 0; }

  const BattleUnitTable& UnitDic() const { return unitDic_; }
  // Copies in table order.
  BattleUnitList UnitList() const;
  std::vector<std::shared_ptr<BattleUnitPlayerData>> SpawnedPlayerUnitList() const;
  std::shared_ptr<BattleUnitBaseData> GetUnitData(int32_t unitId) const { return unitDic_.Find(unitId); }
  std::shared_ptr<BattleUnitPlayerData> GetExistingPlayerUnit(int32_t cardId) const;
  bool IsRemainEnemy() const;
  BattleUnitList GetUnitListByClass(BattleUnitKind kind) const;
  // A player unit's enemies, an enemy's player units; none for the special unit.
  BattleUnitList GetOpponentNormalUnitList(const BattleUnitBaseData& unit) const;
  BattleUnitList GetSameClassUnitList(const BattleUnitBaseData& unit) const;
  // The alive units of the unit's kind strictly ahead of it.
  BattleUnitList GetFrontUnitListInSameClass(const BattleUnitBaseData& unit) const;
  int32_t PlayerFrontline() const { return playerFrontline_; }
  int32_t EnemyFrontline() const { return enemyFrontline_; }

  // The view's action event: the unit's timer restarts and it supports or attacks.
  void ActionByUnit(int32_t unitId);
  void SupportByUnit(BattleUnitBaseData& supporter);
  void SupportByPlayerUnit(BattleUnitPlayerData& playerUnit);
  void SupportByEnemyUnit(BattleUnitEnemyData& enemyUnit);
  bool IsEnabledToSupport(const BattleUnitBaseData& supporter) const;
  // Whether a unit or the bastion was hit.
  bool AttackByUnit(BattleUnitBaseData& attacker);
  std::shared_ptr<BattleUnitBaseData> GetNearestAttackableUnit(const BattleUnitBaseData& attacker) const;
  bool IsInActionRange(const BattleUnitBaseData& unit, int32_t targetX) const;
  void AdditiveAttackWithRange(BattleUnitBaseData& attacker, int32_t firstAttackX,
                               const BattleUnitBaseData* firstAttackedUnit);
  void OnReceiveAttack(BattleUnitBaseData& attacker, BattleUnitBaseData& defender, bool isForceKnockBack);
  float CalcAtk(const BattleUnitBaseData& attacker, BattleUnitType defenderUnitType) const;
  float CalcDef(const BattleUnitBaseData& defender, BattleUnitType attackerUnitType) const;
  void OnReceiveDamage(BattleUnitBaseData& unit, int32_t damage, bool withFreeze, bool withForceKnockBack,
                       bool isCriticalDamage);
  void FreezeUnitIfEnabled(BattleUnitBaseData& unit);

  // The direct effects on units.
  void RecoverHpPerMille(BattleTargetUnitRangeType rangeType, BattleUnitType unitType, int32_t perMille);
  void AddFixedDamage(BattleTargetUnitRangeType rangeType, BattleUnitType unitType, int32_t damage);
  void FreezeUnit(BattleTargetUnitRangeType rangeType, BattleUnitType unitType);
  BattleUnitList GetUnitListByRangeType(BattleTargetUnitRangeType rangeType,
                                        const std::shared_ptr<BattleUnitBaseData>& selfUnit) const;
  BattleUnitList GetAffectedUnitList(BattleTargetUnitRangeType rangeType, BattleUnitType unitType,
                                     const std::shared_ptr<BattleUnitBaseData>& selfUnit) const;

 private:
  void UpdateFrontlines();
  void StepUnit(BattleUnitBaseData& unit, float deltaTime);
  void StepKnockBack(BattleUnitBaseData& unit, float deltaTime);
  void RunSpecialUnit(BattleUnitPlayerSpecialData& special, float deltaTime);
  // The stage's bonus percentage of that kind for a player unit, 0 for others.
  int32_t StageEffectValue(const BattleUnitBaseData& unit, StageEffectType effectType) const;
  // Attack or defence: a player unit's base times its tension rate, with its stage effect added to
  // the percentage; then value x 0.01 x (100 + percent), never below 0.
  float ScaledParameter(const BattleUnitBaseData& unit, int32_t base, int32_t percent,
                        StageEffectType stageEffectType) const;
  void PlayVoice(const BattleUnitBaseData& unit, VoiceType voiceType) const;

  BattleSimulation& parent_;
  BattleUnitTable unitDic_;
  int32_t highestUnitId_ = FirstNewUnitId - 1;
  int32_t playerFrontline_ = 0;
  int32_t enemyFrontline_ = 0;
  int32_t playerSpawnCounter_ = 0;
};

}  // namespace Vantor
