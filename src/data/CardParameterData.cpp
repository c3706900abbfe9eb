/*
 * Computes a card's level, stats and total power from its id, experience, rank and two skill
 * levels. The constructor does all the arithmetic: experience gives the level, the level gives a
 * growth rate, and the rate blends each initial stat with the maximum for the rank. The factory
 * methods only choose the five inputs and go through that same constructor, so every card follows
 * one path.
 */
#include "data/CardParameterData.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "data/CardArithmetic.h"
#include "data/CardUtil.h"
#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "engine/core/Math.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

// Ranks count from 1, so rank 3 reads index 2. The test for rank below 1 is needed because rank 0
// would pass the size test and then index with -1.
int32_t PerRank(const std::vector<int32_t>& list, int32_t rank, const CharacterCardSettingData& card,
                const char* listName) {
  if (rank < 1 || static_cast<size_t>(rank) > list.size()) {
    throw std::out_of_range("Card " + std::to_string(card.id) + " has no " + listName + " entry for rank " +
                            std::to_string(rank));
  }
  return list[static_cast<size_t>(rank - 1)];
}

// From the stat at level 1 to the rank's maximum, by the growth.
int32_t Interpolate(int32_t init, int32_t top, float growRate) {
  // The fraction is dropped, not rounded: from 100 to 103 at growth 0.5 gives 101.5 and returns
  // 101.
  return TruncateToInt32(engine::Mathf::Lerp(static_cast<float>(init), static_cast<float>(top), growRate));
}

}  // namespace

CardParameterData::CardParameterData(int32_t cardId, int32_t totalExp, int32_t rank, int32_t leaderSkillLevel,
                                     int32_t skillLevel)
    : _cardId(cardId), _totalExp(totalExp), _rank(rank), _leaderSkillLevel(leaderSkillLevel), _skillLevel(skillLevel) {
  // CardSetting reads _cardId, which the initialiser list has already set.
  const CharacterCardSettingData& card = CardSetting();
  const int32_t maxLevel = RequireRecord<RaritySettingData>(card.rarity).max_level;
  _level = CardUtil::CalcLevel(cardId, totalExp);
  _isMaxLevel = _level >= maxLevel;

  // A maximum level of 1 would divide by zero, so growth is 0 there. Otherwise level 21 of 41
  // gives 20 / 40 = 0.5, and the clamp holds a level above the maximum at 1.
  _growRate = maxLevel == 1
                  ? 0.0f
                  : engine::Mathf::Clamp01((static_cast<float>(_level) - 1.0f) / (static_cast<float>(maxLevel) - 1.0f));
  _unitType = static_cast<BattleUnitType>(card.unit_type);

  _hpWithMaxLevel = PerRank(card.max_hp_per_rank, rank, card, "max_hp_per_rank");
  _atkWithMaxLevel = PerRank(card.max_attack_per_rank, rank, card, "max_attack_per_rank");
  _defWithMaxLevel = PerRank(card.max_defense_per_rank, rank, card, "max_defense_per_rank");
  _hp = Interpolate(card.initial_hp, _hpWithMaxLevel, _growRate);
  _atk = Interpolate(card.initial_attack, _atkWithMaxLevel, _growRate);
  _def = Interpolate(card.initial_defense, _defWithMaxLevel, _growRate);

  _moveSpeed = card.move_speed_per_sec;
  _actionIntervalMilliSec = card.action_interval_millisec;
  _actionRange = card.action_range;
  _unlockedSkillCount = PerRank(card.unlocked_skill_count_per_rank, rank, card, "unlocked_skill_count_per_rank");

  const float areaFactor = card.attack_effective_range != 0 ? 2.0f : 1.0f;
  const float supportFactor = _unitType == BattleUnitType::Support ? 1.5f : 1.0f;
  // The integer 2 x Atk wraps as 32-bit arithmetic does, before it becomes a float.
  const float doubleAtk = static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(_atk) * 2u));
  // The floor keeps an interval of 0 from dividing by zero below.
  float interval = static_cast<float>(_actionIntervalMilliSec);
  if (interval < 0.001f) interval = 0.001f;
  const float attackTerm = doubleAtk * 2500.0f / interval;
  // Float addition depends on grouping, so regrouping these sums can shift the truncated power by
  // 1. With hp 1000, attack 100, defence 50, speed 30, interval 2500 and attack_effective_range 0,
  // it is 300 + 200 + 20 + 30 = 550, or 825 for a Support unit.
  const float hpAndAttack = static_cast<float>(_hp) * 0.3f + areaFactor * attackTerm;
  const float withDef = static_cast<float>(_def) * 0.4f + hpAndAttack;
  _totalPower = TruncateToInt32(supportFactor * (withDef + static_cast<float>(_moveSpeed)));
}

CardParameterData CardParameterData::CreateWithInitialParameter(int32_t cardId) {
  return CardParameterData(cardId, 0, Constant::Card::InitialRank, Constant::Card::InitialLeaderSkillLevel,
                           Constant::Card::InitialSkillLevel);
}

CardParameterData CardParameterData::CreateWithMaxParameter(int32_t cardId) {
  const int32_t rarity = RequireRecord<CharacterCardSettingData>(cardId).rarity;
  const int32_t maxLevel = RequireRecord<RaritySettingData>(rarity).max_level;
  // The constructor takes experience, not a level, so the maximum level is first turned into the
  // total experience that this rarity needs for it.
  const int32_t totalExp =
      SettingDataUtil::GetRequiredTotalExpByRarity(RequireRecord<ExpTableSettingData>(maxLevel), rarity);
  return CardParameterData(cardId, totalExp, Constant::Card::RankMax, Constant::Card::LeaderSkillLevelMax,
                           Constant::Card::SkillLevelMax);
}

CardParameterData CardParameterData::CreateCardParameterDataWithAnotherRank(int32_t anotherRank) const {
  // Everything is computed again from the stored inputs, so a rank without list entries throws
  // here as well.
  return CardParameterData(_cardId, _totalExp, anotherRank, _leaderSkillLevel, _skillLevel);
}

int32_t CardParameterData::GetParameter(ParameterType parameterType) const {
  switch (parameterType) {
    case ParameterType::Hp: return _hp;
    case ParameterType::Atk: return _atk;
    case ParameterType::Def: return _def;
    default: break;
  }
  throw std::runtime_error("Invalid ParamterType");
}

const CharacterCardSettingData& CardParameterData::CardSetting() const {
  // Stats are fixed at construction, while this lookup follows the current master data, so the two
  // can differ after the data changes.
  return RequireRecord<CharacterCardSettingData>(_cardId);
}

const RaritySettingData& CardParameterData::RaritySetting() const {
  return RequireRecord<RaritySettingData>(CardSetting().rarity);
}

bool CardParameterData::IsRankMax() const { return _rank == Constant::Card::RankMax; }

}  // namespace Vantor
