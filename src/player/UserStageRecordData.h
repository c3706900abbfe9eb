#pragma once

#include <cstdint>

#include "engine/json/OrderedMap.h"
#include "network/ApiResponseSchema.h"
#include "records/StageRecordData.h"

namespace Vantor {

// The player's clear records by stage id; a stage is cleared exactly when it has one. Records
// are replaced by newer ones and never removed.
class UserStageRecordData {
 public:
  void UpdateStageRecordFromServer(const Network::ApiResponseSchema::Definition::StageRecord& record);
  // A null list changes nothing.
  void UpdateStageRecordsFromServer(const Network::List<Network::ApiResponseSchema::Definition::StageRecord>& records);

  bool IsClearedStage(int32_t stageId) const { return _stageRecordDic.Contains(stageId); }
  // A stage without a record answers time 0 and no challenge met (not stored).
  StageRecordData GetStageRecord(int32_t stageId) const;
  const engine::OrderedMap<int32_t, StageRecordData>& StageRecordDic() const { return _stageRecordDic; }

 private:
  engine::OrderedMap<int32_t, StageRecordData> _stageRecordDic;
};

}  // namespace Vantor
