/*
 * Keeps the battle state of one deck card. Base stats, skill level and unlocked skills are taken
 * once in the constructor, while tension and cooldown change during play. Tensions and skill
 * numbers count from 1 but the master lists from 0, so list positions are shifted. Changes made
 * here announce nothing; the caller has to notify listeners.
 */
#include "battle/core/BattleCardData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/core/BattleEnvironment.h"
#include "battle/core/BattleMasterData.h"
#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "util/Constant.h"

namespace Vantor {

BattleCardData::BattleCardData(int32_t cardId, int32_t indexInDeck, const IBattlePlayerState& playerState)
    : CardId(cardId), IndexInDeck(indexInDeck), Tension(Constant::Card::DefaultTension) {
  const CardParameterData* parameter = playerState.GetCardParameter(cardId);
  if (!parameter) throw std::runtime_error("The player owns no card " + std::to_string(cardId));
  BaseHp = parameter->Hp();
  BaseAtk = parameter->Atk();
  BaseDef = parameter->Def();
  SkillLevel = parameter->SkillLevel();
  const auto& requiredTensions = CardSetting().skill_required_tension_to_invoke_list;
  // Skill n reads entry n - 1: with two skills unlocked, skills 1 and 2 take positions 0 and 1 of
  // the tension list.
  for (int32_t n = 1; n <= parameter->UnlockedSkillCount(); ++n) {
    unlockedSkillDataDic_.emplace(
        n, BattlePlayerSkillData{n, BattleMasterData::At(requiredTensions, n - 1),
                                 SettingDataUtil::GetBattlePlayerSkillEffectSettingDataList(cardId, n)});
  }
}

const CharacterCardSettingData& BattleCardData::CardSetting() const {
  return RequireRecord<CharacterCardSettingData>(CardId);
}

// At tension 3 a spawn reads entry 2, the price of tension 3, while a raise reads entry 3, the
// price of tension 4. The maximum is tested before the raise lookup, because no further entry is
// needed there.
std::optional<int32_t> BattleCardData::RequiredCost(bool existsUnit, int32_t tension) const {
  const auto& costs = CardSetting().cost_list;
  if (!existsUnit) return BattleMasterData::At(costs, tension - 1);
  if (tension >= Constant::Battle::PlayerUnitTensionMax) return std::nullopt;
  return BattleMasterData::At(costs, tension);
}

void BattleCardData::RaiseTension() {
  if (Tension < Constant::Battle::PlayerUnitTensionMax) ++Tension;
}

// The pointers lead into this card's own map, so they must not outlive the card.
std::vector<const BattlePlayerSkillData*> BattleCardData::GetAddedSkillByRaisedTension(int32_t raisedTension) const {
  std::vector<const BattlePlayerSkillData*> skills;
  for (const auto& [number, skill] : unlockedSkillDataDic_) {
    if (skill.RequiredTension == raisedTension) skills.push_back(&skill);
  }
  return skills;
}

void BattleCardData::StartCooldown(float totalCooldownSec) { RemainCooldownSec = TotalCooldownSec = totalCooldownSec; }

// Clamping matters for callers that test for more than 0: with 0.01 left, a step of 0.02 ends at
// exactly 0.
void BattleCardData::ReduceCooldownSec(float reducedSec) {
  if (RemainCooldownSec > 0) RemainCooldownSec = std::max(0.0f, RemainCooldownSec - reducedSec);
}

// Tension is left alone, so a continued battle keeps the raises already paid for.
void BattleCardData::ResetOnContinue() {
  RemainCooldownSec = 0;
  HasAlreadySpawnedOnce = false;
}

}  // namespace Vantor
