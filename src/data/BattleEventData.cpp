/*
 * Copies the event's master row into the new object, so SettingData holds its own values, not a
 * pointer into the table.
 */
#include "data/BattleEventData.h"

#include "data/RequireRecord.h"

namespace Vantor {

BattleEventData::BattleEventData(int32_t eventId, int64_t startedAt, int64_t finishedAt)
    : EventId(eventId), StartedAt(startedAt), FinishedAt(finishedAt) {
  if (const BattleEventSettingData* row = FindRecord<BattleEventSettingData>(eventId)) SettingData = *row;
}

}  // namespace Vantor
