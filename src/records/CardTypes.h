#pragma once

#include <cstdint>

namespace Vantor {

// The values are part of the master data and the saved player state.

enum class RarityType : int32_t {
  N = 1,
  R = 2,
  SR = 3,
  SSR = 4,
};

// A card's unit type is 1..5; All in a list condition filters no unit type out.
enum class BattleUnitType : int32_t {
  None = -1,
  All = 0,
  ShortRange = 1,
  Guard = 2,
  LongRange = 3,
  Assault = 4,
  Support = 5,
};

enum class CardSortType : int32_t {
  Id = 0,
  Rarity = 1,
  Rank = 2,
  Level = 3,
  Cost = 4,
  Hp = 5,
  Atk = 6,
  Def = 7,
};

enum class ParameterType : int32_t {
  Hp = 0,
  Atk = 1,
  Def = 2,
  MoveSpeed = 3,
  ActionInterval = 4,
  KnockBackCount = 5,
};

// The item ids of the three experience items.
enum class ExpItemId : int32_t {
  Small = 3301,
  Middle = 3302,
  Big = 3303,
};

enum class StageRequiredConditionTargetType : int32_t {
  CardId = 1,
  CharacterId = 2,
  UnitType = 3,
  RarityGreaterThanOrEqual = 4,
};

enum class StageRequiredConditionType : int32_t {
  Required = 1,
  Rejected = 2,
};

}  // namespace Vantor
