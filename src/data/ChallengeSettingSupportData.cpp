/*
 * Copies the numbered columns of one challenge out of the stage record into a single shape, so
 * code using it need not know which challenge it has.
 */
#include "data/ChallengeSettingSupportData.h"

#include <stdexcept>
#include <string>

namespace Vantor {

ChallengeSettingSupportData::ChallengeSettingSupportData(const BattleStageSettingData& stageSetting,
                                                         int32_t challengeNumber) {
  // Each case fills all five members from columns with its own number and returns, so only other
  // numbers, such as 0 or 4, reach the throw.
  switch (challengeNumber) {
    case 1:
      RewardItemId = stageSetting.challenge1_reward_item_id;
      RewardCount = stageSetting.challenge1_reward_count;
      TargetChallengeType = stageSetting.challenge1_type;
      TargetChallengeValue = stageSetting.challenge1_value;
      // The member shares its name with the enum. Before "::" the lookup ignores the member, so
      // the right side names the enum value.
      RewardOriginType = RewardOriginType::STAGE_CHALLENGE1_REWARD;
      return;
    case 2:
      RewardItemId = stageSetting.challenge2_reward_item_id;
      RewardCount = stageSetting.challenge2_reward_count;
      TargetChallengeType = stageSetting.challenge2_type;
      TargetChallengeValue = stageSetting.challenge2_value;
      RewardOriginType = RewardOriginType::STAGE_CHALLENGE2_REWARD;
      return;
    case 3:
      RewardItemId = stageSetting.challenge3_reward_item_id;
      RewardCount = stageSetting.challenge3_reward_count;
      TargetChallengeType = stageSetting.challenge3_type;
      TargetChallengeValue = stageSetting.challenge3_value;
      RewardOriginType = RewardOriginType::STAGE_CHALLENGE3_REWARD;
      return;
  }
  throw std::runtime_error("Invalid challenge. StageId:" + std::to_string(stageSetting.id) +
                           ", ChallengeNumber:" + std::to_string(challengeNumber));
}

}  // namespace Vantor
