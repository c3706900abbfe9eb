#pragma once

#include <cstdint>

namespace Vantor {

enum class BattleUnitStatus : int32_t {
  NotSet = 0,
  WaitToAct = 1,
  InAction = 2,
  Moving = 3,
  KnockingBack = 4,
};

// The three record kinds of the unit table. The summoned special unit is a kind of its own: it is
// never a player unit, a target or reached by a side's effects.
enum class BattleUnitKind {
  Player,
  Enemy,
  PlayerSpecial,
};

// What created a continuous effect. AttackerUnit is never created.
enum class BattleEffectSourceType : int32_t {
  AttackerUnit = 0,
  SupporterUnit = 1,
  BattleItem = 2,
  LeaderSkill = 3,
  Skill = 4,
};

}  // namespace Vantor
