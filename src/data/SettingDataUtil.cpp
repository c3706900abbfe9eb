#include "data/SettingDataUtil.h"

#include "data/MasterData.h"
#include "stages/ChallengeSettingSupportData.h"

namespace Vantor::SettingDataUtil {
namespace {

// Ids are 32-bit and wrap like the master data's own arithmetic instead of overflowing.
int32_t RowId(int32_t ownerId, int32_t offset, int32_t k) {
  return static_cast<int32_t>(static_cast<uint32_t>(ownerId) * 100u + static_cast<uint32_t>(offset) +
                              static_cast<uint32_t>(k));
}

template <class T>
RecordList<T> EffectRows(int32_t ownerId, int32_t offset) {
  auto table = MasterData::Instance().GetDatatable<T>();
  RecordList<T> list(table);
  if (!table) return list;
  // k is not bounded; the table's size is, so the walk ends at a missing id.
  for (int32_t k = 1;; ++k) {
    const T* row = table->ByID(RowId(ownerId, offset, k));
    if (row == nullptr) break;
    list.Add(*row);
  }
  return list;
}

}  // namespace

RecordList<BattlePlayerSkillEffectSettingData> GetBattlePlayerSkillEffectSettingDataList(int32_t cardId,
                                                                                        int32_t skillNumber) {
  return EffectRows<BattlePlayerSkillEffectSettingData>(
      cardId, static_cast<int32_t>(static_cast<uint32_t>(skillNumber) * 10u));
}

RecordList<BattleEnemySkillEffectSettingData> GetBattleEnemySkillEffectSettingDataList(int32_t enemyId) {
  return EffectRows<BattleEnemySkillEffectSettingData>(enemyId, 0);
}

RecordList<BattleLeaderSkillEffectSettingData> GetLeaderSkillEffectList(int32_t cardId) {
  return EffectRows<BattleLeaderSkillEffectSettingData>(cardId, 0);
}

RecordList<BattlePlayerSupporterEffectSettingData> GetPlayerSupporterEffectList(int32_t cardId) {
  return EffectRows<BattlePlayerSupporterEffectSettingData>(cardId, 0);
}

RecordList<BattleEnemySupporterEffectSettingData> GetEnemySupporterEffectList(int32_t enemyId) {
  return EffectRows<BattleEnemySupporterEffectSettingData>(enemyId, 0);
}

RecordList<BattleItemEffectSettingData> GetBattleItemEffectSettingDataList(int32_t itemId) {
  return EffectRows<BattleItemEffectSettingData>(itemId, 0);
}

bool ExistsChallenge(const BattleStageSettingData& stage, int32_t challengeNumber) {
  return ChallengeSettingSupportData(stage, challengeNumber).RewardItemId > 0;
}

}  // namespace Vantor::SettingDataUtil
