#pragma once

#include <cstdint>

#include "data/BattleEffectSettingData.h"
#include "data/BattleStageSettingData.h"
#include "data/RecordList.h"

namespace Vantor::SettingDataUtil {

// The effect rows of one owner, found by derived ids: the first missing id ends the list.
RecordList<BattlePlayerSkillEffectSettingData> GetBattlePlayerSkillEffectSettingDataList(int32_t cardId,
                                                                                        int32_t skillNumber);
RecordList<BattleEnemySkillEffectSettingData> GetBattleEnemySkillEffectSettingDataList(int32_t enemyId);
RecordList<BattleLeaderSkillEffectSettingData> GetLeaderSkillEffectList(int32_t cardId);
RecordList<BattlePlayerSupporterEffectSettingData> GetPlayerSupporterEffectList(int32_t cardId);
RecordList<BattleEnemySupporterEffectSettingData> GetEnemySupporterEffectList(int32_t enemyId);
RecordList<BattleItemEffectSettingData> GetBattleItemEffectSettingDataList(int32_t itemId);

// Whether challenge 1, 2 or 3 of the stage exists (its reward item id is above 0); any other
// number throws.
bool ExistsChallenge(const BattleStageSettingData& stage, int32_t challengeNumber);

}  // namespace Vantor::SettingDataUtil
