#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/core/BattleCardModel.h"
#include "network/ApiResponseSchema.h"
#include "ranking/RankingEventBattleScoreResultData.h"

namespace Vantor {

// What a won battle shows: the deck cards' growth, the rewards, the cleared time, the
// challenges met (entry n - 1 is challenge n) and, on a ranking-event stage, the score.
struct BattleResultData {
  using ReceivedReward = Network::ApiResponseSchema::Definition::ReceivedReward;

  BattleResultData(std::vector<std::optional<BattleWinCharaStatus>> charaStatusList,
                   std::vector<ReceivedReward> rewardDataList, int32_t clearedSec, std::vector<bool> challengesAchieved,
                   std::optional<Vantor::RankingEventBattleScoreResultData> rankingEventBattleScoreResultData)
      : CharaStatusList(std::move(charaStatusList)),
        RewardDataList(std::move(rewardDataList)),
        ClearedSec(clearedSec),
        ChallengesAchieved(std::move(challengesAchieved)),
        RankingEventBattleScoreResultData(std::move(rankingEventBattleScoreResultData)) {}

  std::vector<std::optional<BattleWinCharaStatus>> CharaStatusList;  // per deck slot; none for an empty one
  std::vector<ReceivedReward> RewardDataList;
  int32_t ClearedSec;
  std::vector<bool> ChallengesAchieved;
  std::optional<Vantor::RankingEventBattleScoreResultData> RankingEventBattleScoreResultData;
};

}  // namespace Vantor
