#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/core/BattleUnitTypes.h"
#include "data/BattleEffectSettingData.h"
#include "data/BattleStageSettingData.h"
#include "data/CardSettingData.h"
#include "records/CardTypes.h"

namespace Vantor {

class BattleCardData;
class BattleUnitConditionData;

// One unit on the lane. Positions, ranges and distances are integer milli-units (master distance
// x 1000) on an axis with the player's bastion at 0 and the enemy's at a negative x; speeds are
// milli-units per second. Player units walk towards negative x, enemy units towards positive x.
class BattleUnitBaseData {
 public:
  using RecoverCallback = std::function<void(BattleUnitBaseData& unit, int32_t amount)>;

  virtual ~BattleUnitBaseData() = default;
  BattleUnitBaseData(const BattleUnitBaseData&) = delete;
  BattleUnitBaseData& operator=(const BattleUnitBaseData&) = delete;

  BattleUnitKind Kind() const { return kind_; }

  int32_t SpawnedOrder = 0;
  int32_t AttackEffectiveRange = 0;  // splash radius; 0 = none
  int32_t UnitId = 0;
  int32_t SpineId = 0;
  int32_t MoveSpeed = 0;
  int32_t HpMax = 0;
  int32_t BaseAtk = 0;
  int32_t BaseDef = 0;
  int32_t ActionRange = 0;
  BattleUnitType UnitType = BattleUnitType::All;
  float ActionIntervalSec = 0;
  std::vector<int32_t> KnockBackHpRateList;  // HP percentages whose crossing knocks the unit back
  int32_t DefaultKnockBackDurationMs = 0;
  int32_t DefaultKnockBackMoveSpeed = 0;
  BattleUnitStatus UnitStatus = BattleUnitStatus::Moving;
  float RemainKnockBackDuration = 0;
  float TotalKnockBackDuration = 0;
  int32_t KnockBackMoveSpeed = 0;
  int32_t AttackHitCountSinceSpawn = 0;
  float ActionWaitElapsedSec = 0;
  int32_t CurrentX = 0;
  float RemainFreezeSec = 0;

  int32_t Hp() const { return hp_; }
  bool IsKnockBacking() const { return RemainKnockBackDuration > 0; }
  bool IsFreezing() const { return RemainFreezeSec > 0; }
  bool IsAlive() const { return hp_ > 0; }
  bool IsSupportUnit() const { return UnitType == BattleUnitType::Support; }
  // +1 for an enemy unit, -1 for a player unit and the special unit.
  int32_t MoveSign() const { return kind_ == BattleUnitKind::Enemy ? 1 : -1; }
  // hp x 100 / HpMax in single precision.
  float HpPercent() const;

  // hp := clamp(hp + delta, 0, HpMax), then the HP notice.
  void ChangeHp(int32_t delta);
  // Nothing for a dead unit or perMille <= 0; onRecover hears the computed amount, also when
  // the maximum capped the gain.
  void RecoverHpPerMille(int32_t perMille, const RecoverCallback& onRecover);
  // Whether a change of the HP rate from preHpRate to currentHpRate crosses a knock-back rate;
  // the blow that kills always does.
  bool IsKnockbackHp(float preHpRate, float currentHpRate) const;
  // Freezes an alive unit that is neither knocking back nor frozen.
  bool FreezeIfEnabled();
  // Duration in milliseconds and speed default to the unit's own.
  void BeginKnockBack(std::optional<int32_t> durationMs, std::optional<int32_t> speed);

 protected:
  explicit BattleUnitBaseData(BattleUnitKind kind) : kind_(kind) {}
  // The fields a card row and an enemy row fill alike; distances and speeds become milli-units.
  template <class Setting>
  void SetFromSetting(const Setting& setting, int32_t unitId, int32_t spawnedOrder);
  void SetInitialHp(int32_t hp) { hp_ = hp; }
  // After every HP change.
  virtual void OnChangeHp() = 0;

 private:
  BattleUnitKind kind_;
  int32_t hp_ = 0;
};

// The unit of a deck card.
class BattleUnitPlayerData final : public BattleUnitBaseData {
 public:
  using HpCallback = std::function<void(int32_t indexInDeck, int32_t hp, int32_t hpMax)>;

  // Raises the HP callback once.
  BattleUnitPlayerData(const CharacterCardSettingData& cardSetting, std::shared_ptr<BattleCardData> cardData,
                       int32_t spawnedOrder, HpCallback onChangeHp);

  std::shared_ptr<BattleCardData> CardData;  // shared with the card model
  int32_t Rarity = 0;

  // The attack and defence multiplier of the card's tension (the general row's percent list).
  float ParamRateByTension() const;
  BattleUnitConditionData CreateUnitConditionDataByPlayerSupporter(
      const BattlePlayerSupporterEffectSettingData& row) const;

 protected:
  void OnChangeHp() override;

 private:
  HpCallback onChangeHp_;
};

class BattleUnitEnemyData final : public BattleUnitBaseData {
 public:
  using HpCallback = std::function<void(BattleUnitEnemyData& enemy)>;

  // Appears behind the enemy bastion at enemyBastionX.
  BattleUnitEnemyData(int32_t unitId, const BattleEnemySettingData& enemySetting, int32_t spawnedOrder,
                      float waitTimeFromWaveBeginning, int32_t enemyBastionX, HpCallback onChangeHp);

  int32_t EnemySettingId = 0;
  float WaitTimeFromWaveBeginning = 0;  // seconds after the start of its wave

  BattleUnitConditionData CreateUnitConditionDataByEnemySupporter(
      const BattleEnemySupporterEffectSettingData& row) const;

 protected:
  void OnChangeHp() override;

 private:
  HpCallback onChangeHp_;
};

// The summoned special unit: never alive, never a target, it runs through the enemies.
class BattleUnitPlayerSpecialData final : public BattleUnitBaseData {
 public:
  BattleUnitPlayerSpecialData(int32_t unitId, const BattleSpecialUnitSettingData& specialUnitSetting);

  float RemainActiveTime = 0;
  bool willTransformWhenAttack = false;

 protected:
  void OnChangeHp() override {}
};

}  // namespace Vantor
