/*
 * Counts events during the battle and judges the stage's challenges from those counters and the
 * deck. OnStageFinished must come before the judging: without a stored time the counter reads 0,
 * which meets any time limit of 0 or more.
 */
#include "battle/root/BattleChallengeModel.h"

#include "battle/core/BattleArithmetic.h"
#include "battle/root/BattleModel.h"
#include "data/CardSettingData.h"
#include "data/ChallengeSettingSupportData.h"
#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "util/Constant.h"

namespace Vantor {

void BattleChallengeModel::OnDefeatedPlayerUnit() {
  int32_t& count = counters_[BattleChallengeType::PlayerUnitDefeatedCount];
  count = BattleArithmetic::Add(count, 1);
}

void BattleChallengeModel::OnStageFinished(int32_t clearedSec) { counters_[BattleChallengeType::ClearedTime] = clearedSec; }

std::vector<bool> BattleChallengeModel::GetChallengeResultListOnFinish(int32_t stageId) const {
  const auto& stage = RequireRecord<BattleStageSettingData>(stageId);
  // Finds the last existing challenge, which sets the length of the result. With challenges 1 and
  // 3 the result has three entries, the second false; with none it is empty.
  int32_t last = Constant::Battle::ChallengeCountMax;
  while (last > 0 && !SettingDataUtil::ExistsChallenge(stage, last)) --last;
  std::vector<bool> results;
  for (int32_t number = 1; number <= last; ++number) {
    if (!SettingDataUtil::ExistsChallenge(stage, number)) {
      results.push_back(false);
      continue;
    }
    const ChallengeSettingSupportData challenge(stage, number);
    results.push_back(HasAchievedChallengeOnFinished(static_cast<BattleChallengeType>(challenge.TargetChallengeType),
                                                     challenge.TargetChallengeValue));
  }
  return results;
}

bool BattleChallengeModel::HasAchievedChallengeOnFinished(BattleChallengeType challengeType,
                                                          int32_t targetValue) const {
  switch (challengeType) {
    // Met without a check, because judging is meant for a battle already won.
    case BattleChallengeType::StageClear:
      return true;
    case BattleChallengeType::PlayerUnitDefeatedCount:
      // The limit itself fails here but passes for time: a target of 3 allows 2 defeats, while a
      // target of 60 allows 60 seconds.
      return Counter(BattleChallengeType::PlayerUnitDefeatedCount) < targetValue;
    case BattleChallengeType::ClearedTime:
      return Counter(BattleChallengeType::ClearedTime) <= targetValue;
    case BattleChallengeType::ClearWithCharaId:
      // Being in the deck is enough; the card needn't have been spawned. Empty slots are skipped.
      for (const auto& cardId : parent_.CardModel().DeckCardIdList) {
        if (cardId && RequireRecord<CharacterCardSettingData>(*cardId).character_id == targetValue) return true;
      }
      return false;
  }
  return false;
}

int32_t BattleChallengeModel::Counter(BattleChallengeType challengeType) const {
  // Uses find because operator[] would insert an entry and can't be called on a const map.
  auto it = counters_.find(challengeType);
  return it == counters_.end() ? 0 : it->second;
}

}  // namespace Vantor
