#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/BattleEventData.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The battle events with their stages, rebuilt from the stages answer and the master data.
// Both lists are empty until the first rebuild.
class UserBattleEventData {
 public:
  using BattleEvent = Network::ApiResponseSchema::Definition::BattleEvent;
  using EventStage = Network::ApiResponseSchema::Definition::EventStage;

  // Null lists read as empty. A master row the rebuild needs that is missing, or a weekly event
  // without an id, throws and leaves both lists as they were.
  void UpdateAllFromServer(int64_t judgedTime, const Network::List<BattleEvent>& weeklyAvailableEvents,
                           const Network::List<EventStage>& weeklyEventStages,
                           const Network::List<EventStage>& limitedEventStages);

  // One per event stage of the master data, in table order.
  const std::vector<BattleEventStageData>& EventStageTriedInfoList() const { return _eventStageTriedInfoList; }
  // The entries stay changeable: finished and skipped plays lower their counts.
  std::span<BattleEventStageData> EventStageTriedInfoList() { return _eventStageTriedInfoList; }
  // The events open now: by display order, ties by event id descending.
  const std::vector<BattleEventData>& AvailableEventStageList() const { return _availableEventStageList; }

 private:
  std::vector<BattleEventStageData> _eventStageTriedInfoList;
  std::vector<BattleEventData> _availableEventStageList;
};

}  // namespace Vantor
