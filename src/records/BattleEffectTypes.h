#pragma once

#include <cstdint>

namespace Vantor {

// The kinds of battle effects, as the master data's effect rows store them.

// Applied at once.
enum class BattleDirectEffectType : int32_t {
  RecoverHpPerMille = 1,
  GainFuel = 2,
  AddDamage = 3,
  Freeze = 101,
  ForceKnockBack = 102,
  SummonSpecialUnit = 201,
};

// A timed condition.
enum class BattleContinuousEffectType : int32_t {
  ChangeAtk = 1,
  ChangeDef = 2,
  ChangeMoveSpeed = 3,
  ChangeActionIntervalDecreaseSpeed = 4,
  ChangeCriticalAttackRate = 101,
  FreezeByAttack = 102,
  ForceKnockBackByAttack = 103,
  RecoverHpPerMilleByAttack = 201,
  GainFuelByAttack = 202,
  ChangeAtkGraduallyWithAttackHitCount = 301,
};

// The hit-point requirement on the unit whose skill it is.
enum class BattleContinuousEffectRequiredConditionType : int32_t {
  None = 0,
  IsHpPercentLessOrEqual = 1,
  IsHpPercentGreaterOrEqual = 2,
};

// Which side an effect reaches.
enum class BattleTargetUnitRangeType : int32_t {
  Self = 0,
  Player = 1,
  Monster = 2,
  PlayerAndMonster = 3,
};

}  // namespace Vantor
