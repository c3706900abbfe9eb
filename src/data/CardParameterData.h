#pragma once

#include <cstdint>

#include "data/CardSettingData.h"
#include "records/CardTypes.h"

namespace Vantor {

// The computed, immutable view of one card: everything a screen or the battle shows of it,
// from the five numbers the server stores. The arithmetic is single precision in a fixed
// order, so the same card comes out the same everywhere.
class CardParameterData {
 public:
  // A rank outside the card's per-rank lists is a broken answer or archive: std::out_of_range.
  CardParameterData(int32_t cardId, int32_t totalExp, int32_t rank, int32_t leaderSkillLevel, int32_t skillLevel);

  // Experience 0, rank 1, leader-skill level 1, skill level 1.
  static CardParameterData CreateWithInitialParameter(int32_t cardId);
  // The experience of the rarity's maximum level, rank 5, leader-skill level 5, skill level 5.
  static CardParameterData CreateWithMaxParameter(int32_t cardId);
  // The same card at another rank.
  CardParameterData CreateCardParameterDataWithAnotherRank(int32_t anotherRank) const;

  // Hp, Atk or Def; any other type throws "Invalid ParamterType".
  int32_t GetParameter(ParameterType parameterType) const;

  // Looked up in the current master data at every call.
  const CharacterCardSettingData& CardSetting() const;
  const RaritySettingData& RaritySetting() const;
  bool IsRankMax() const;

  int32_t UnlockedSkillCount() const { return _unlockedSkillCount; }
  int32_t CardId() const { return _cardId; }
  BattleUnitType UnitType() const { return _unitType; }
  int32_t TotalExp() const { return _totalExp; }
  int32_t Rank() const { return _rank; }
  int32_t LeaderSkillLevel() const { return _leaderSkillLevel; }
  int32_t SkillLevel() const { return _skillLevel; }
  int32_t Level() const { return _level; }
  bool IsMaxLevel() const { return _isMaxLevel; }
  // 0 at level 1, 1 at the rarity's maximum level.
  float GrowRate() const { return _growRate; }
  int32_t HpWithMaxLevel() const { return _hpWithMaxLevel; }
  int32_t AtkWithMaxLevel() const { return _atkWithMaxLevel; }
  int32_t DefWithMaxLevel() const { return _defWithMaxLevel; }
  int32_t Hp() const { return _hp; }
  int32_t Atk() const { return _atk; }
  int32_t Def() const { return _def; }
  int32_t MoveSpeed() const { return _moveSpeed; }
  int32_t ActionIntervalMilliSec() const { return _actionIntervalMilliSec; }
  int32_t ActionRange() const { return _actionRange; }
  int32_t TotalPower() const { return _totalPower; }

 private:
  int32_t _unlockedSkillCount = 0;
  int32_t _cardId = 0;
  BattleUnitType _unitType = BattleUnitType::None;
  int32_t _totalExp = 0;
  int32_t _rank = 0;
  int32_t _leaderSkillLevel = 0;
  int32_t _skillLevel = 0;
  int32_t _level = 0;
  bool _isMaxLevel = false;
  float _growRate = 0;
  int32_t _hpWithMaxLevel = 0;
  int32_t _atkWithMaxLevel = 0;
  int32_t _defWithMaxLevel = 0;
  int32_t _hp = 0;
  int32_t _atk = 0;
  int32_t _def = 0;
  int32_t _moveSpeed = 0;
  int32_t _actionIntervalMilliSec = 0;
  int32_t _actionRange = 0;
  int32_t _totalPower = 0;
};

// A card's experience before or after a battle or a skip.
struct CardExpData {
  CardExpData(int32_t cardId, int32_t totalExp) : CardId(cardId), TotalExp(totalExp) {}

  int32_t CardId;
  int32_t TotalExp;

  bool operator==(const CardExpData&) const = default;
};

// How a card list is filtered and sorted; kept in the saved player state.
struct CardListingConditionData {
  CardSortType SortType = CardSortType::Id;
  BattleUnitType FilteredUnitType = BattleUnitType::All;  // All filters nothing out
  bool IsAscending = false;

  VANTOR_JSON(CardListingConditionData, (SortType, "sort_type"), (FilteredUnitType, "filtered_unit_type"),
              (IsAscending, "is_ascending"))
};

}  // namespace Vantor
