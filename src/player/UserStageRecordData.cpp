/*
 * Keeps the latest server record of each stage. The list update passes its entries one by one
 * through the single update, so a stage repeated within a list ends up with its last record.
 */
#include "player/UserStageRecordData.h"

namespace Vantor {

void UserStageRecordData::UpdateStageRecordFromServer(const Network::ApiResponseSchema::Definition::StageRecord& record) {
  _stageRecordDic.Set(record.id, StageRecordData(record.time, record.challenge));
}

void UserStageRecordData::UpdateStageRecordsFromServer(
    const Network::List<Network::ApiResponseSchema::Definition::StageRecord>& records) {
  if (!records) return;
  for (const auto& record : *records) UpdateStageRecordFromServer(record);
}

StageRecordData UserStageRecordData::GetStageRecord(int32_t stageId) const {
  if (const auto* record = _stageRecordDic.Find(stageId)) return *record;
  return StageRecordData(0, 0);
}

}  // namespace Vantor
