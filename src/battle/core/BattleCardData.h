#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "data/BattleEffectSettingData.h"
#include "data/CardSettingData.h"
#include "data/RecordList.h"

namespace Vantor {

class IBattlePlayerState;

// One unlocked skill of a deck card.
struct BattlePlayerSkillData {
  int32_t SkillNumber = 0;  // from 1
  int32_t RequiredTension = 0;
  RecordList<BattlePlayerSkillEffectSettingData> SkillEffectSettingDataList;
};

// One deck card in battle, from battle start to the end of the scene; its unit shares it.
class BattleCardData {
 public:
  // Takes the owned card's parameters at battle start; a card the player does not own, or a
  // card record whose skill tension list is shorter than the unlocked skills, throws.
  BattleCardData(int32_t cardId, int32_t indexInDeck, const IBattlePlayerState& playerState);

  int32_t CardId = 0;
  int32_t IndexInDeck = 0;  // slot 0 is the leader
  bool HasAlreadySpawnedOnce = false;
  int32_t BaseHp = 0;
  int32_t BaseAtk = 0;
  int32_t BaseDef = 0;
  int32_t SkillLevel = 0;
  float RemainCooldownSec = 0;
  float TotalCooldownSec = 0;
  int32_t Tension = 1;  // 1..5, never falls during a battle

  const std::map<int32_t, BattlePlayerSkillData>& UnlockedSkillDataDic() const { return unlockedSkillDataDic_; }
  // Looked up on every use.
  const CharacterCardSettingData& CardSetting() const;

  // The fuel of the next press: the spawn at the current tension without a unit on the field,
  // the next tension with one, none at tension 5 with one. A short cost list throws.
  std::optional<int32_t> RequiredCost(bool existsUnit, int32_t tension) const;
  void RaiseTension();
  // The unlocked skills that start at exactly that tension, by ascending skill number.
  std::vector<const BattlePlayerSkillData*> GetAddedSkillByRaisedTension(int32_t raisedTension) const;
  void StartCooldown(float totalCooldownSec);
  void ReduceCooldownSec(float reducedSec);
  void ResetOnContinue();

 private:
  std::map<int32_t, BattlePlayerSkillData> unlockedSkillDataDic_;
};

}  // namespace Vantor
