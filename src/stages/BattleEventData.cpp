/*
 * Builds a battle event from its id and period and copies in its master row; without the table or
 * the row, SettingData is left as default-constructed.
 */
#include "stages/BattleEventData.h"

#include "data/MasterData.h"

namespace Vantor {

BattleEventData::BattleEventData(int32_t eventId, int64_t startedAt, int64_t finishedAt)
    : EventId(eventId), StartedAt(startedAt), FinishedAt(finishedAt) {
  auto events = MasterData::Instance().BattleEvent();
  if (const BattleEventSettingData* row = events ? events->ByID(eventId) : nullptr) SettingData = *row;
}

}  // namespace Vantor
