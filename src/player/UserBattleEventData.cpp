/*
 * Joins the server's weekly openings and try counts with the master data's stages and events into
 * two lists, one of stages and one of open events. Both are built in local vectors and moved into
 * the members as the last step, so a throw on the way keeps the earlier lists. Weekly events take
 * their times from the server's answer, the others from their master row. The judged time decides
 * only which limited events are listed as open; a stage is kept whether or not its event is.
 */
#include "player/UserBattleEventData.h"

#include <algorithm>
#include <stdexcept>

#include "data/MasterData.h"
#include "data/RequireRecord.h"

namespace Vantor {
namespace {

// A missing table reads as no rows, so the loops below need no test of their own.
template <class T>
std::span<const T> Rows(const DatatablePtr<T>& table) {
  return table ? table->Array() : std::span<const T>();
}

// The span points into the list and must not outlive it.
template <class T>
std::span<const T> Elements(const Network::List<T>& list) {
  return list ? std::span<const T>(*list) : std::span<const T>();
}

}  // namespace

void UserBattleEventData::UpdateAllFromServer(int64_t judgedTime, const Network::List<BattleEvent>& weeklyAvailableEvents,
                                              const Network::List<EventStage>& weeklyEventStages,
                                              const Network::List<EventStage>& limitedEventStages) {
  const MasterData& master = MasterData::Instance();
  const auto events = master.BattleEvent();
  const auto weekly = Elements(weeklyAvailableEvents);
  // Checked up front because the stage lookup and the open list dereference the id without a test.
  for (const BattleEvent& event : weekly) {
    if (!event.event_id) throw std::runtime_error("A weekly battle event without event_id");
  }

  std::vector<EventStage> tried(Elements(weeklyEventStages).begin(), Elements(weeklyEventStages).end());
  tried.insert(tried.end(), Elements(limitedEventStages).begin(), Elements(limitedEventStages).end());

  std::vector<BattleEventStageData> stages;
  for (const BattleStageSettingData& stage : Rows(master.BattleStage())) {
    if (stage.stage_type_id != static_cast<int32_t>(StageType::PopupEvent)) continue;
    BattleEventStageData data;
    data.StageId = stage.id;
    // With 3 trials and a tried_count of 2, 1 play remains; a stage the server does not list keeps
    // all 3. A trial count of 0 leaves the field as constructed.
    if (stage.event_trial_count != 0) {
      auto entry = std::find_if(tried.begin(), tried.end(), [&](const EventStage& e) { return e.id == stage.id; });
      data.RemainPlayableCount = stage.event_trial_count - (entry == tried.end() ? 0 : entry->tried_count);
    }
    const auto& event = RequireRecord<BattleEventSettingData>(stage.battle_events_id);
    if (event.event_type == static_cast<int32_t>(BattleEventType::Weekly)) {
      auto open = std::find_if(weekly.begin(), weekly.end(),
                               [&](const BattleEvent& e) { return *e.event_id == stage.battle_events_id; });
      // A weekly event the server did not list gives its stages no times here, yet they still join
      // the list.
      if (open != weekly.end()) {
        data.StartedAt = open->started_at;
        data.FinishedAt = open->finished_at;
      }
    } else {
      data.StartedAt = event.started_at;
      data.FinishedAt = event.finished_at;
    }
    stages.push_back(data);
  }

  std::vector<BattleEventData> available;
  for (const BattleEvent& event : weekly) available.emplace_back(*event.event_id, event.started_at, event.finished_at);
  for (const BattleEventSettingData& event : Rows(events)) {
    // Both ends count as open.
    if (event.event_type == static_cast<int32_t>(BattleEventType::Limited) && event.started_at <= judgedTime &&
        judgedTime <= event.finished_at) {
      available.emplace_back(event.id, event.started_at, event.finished_at);
    }
  }
  for (const BattleEventData& event : available) {
    // The order needs every event's row: throws for the first one missing.
    if (!event.SettingData) RequireRecord<BattleEventSettingData>(event.EventId);
  }
  // Display orders 2, 1, 1 with ids 5, 7, 9 come out as ids 9, 7, 5.
  std::stable_sort(available.begin(), available.end(), [](const BattleEventData& a, const BattleEventData& b) {
    const int32_t orderA = a.SettingData.value().display_order;
    const int32_t orderB = b.SettingData.value().display_order;
    if (orderA != orderB) return orderA < orderB;
    return a.EventId > b.EventId;
  });

  _eventStageTriedInfoList = std::move(stages);
  _availableEventStageList = std::move(available);
}

}  // namespace Vantor
