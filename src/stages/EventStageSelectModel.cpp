/*
 * Builds the stage list of one battle event and opens the deck screen for a chosen row. The list
 * joins the master's stages with the player's tried-stage records, then puts playable stages
 * first. InitInfo has to set the event before Init, since the list is filtered by its id.
 * Selecting a row requests the decks, and the answer loads the deck scene with the stage and
 * event.
 */
#include "stages/EventStageSelectModel.h"

#include <algorithm>

#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "decks/DeckSelectModel.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "network/ApiResponseSchema.h"
#include "player/UserData.h"

namespace Vantor {

void EventStageSelectModel::InitStageList() {
  // Cleared before the early returns, so a missing event or table leaves an empty list and not the
  // previous one.
  _stageDataList.clear();
  // An event the master lacks has no stages to list.
  if (!_eventData || !_eventData->SettingData) return;
  const auto& tried = UserData::Instance().BattleEventData.EventStageTriedInfoList();
  auto table = MasterData::Instance().BattleStage();
  if (!table) return;
  for (const BattleStageSettingData& stage : table->Array()) {
    if (stage.battle_events_id != _eventData->EventId ||
        stage.stage_type_id != static_cast<int32_t>(StageType::PopupEvent) || !IsReachableStage(stage))
      continue;
    // A stage the last fetch did not cover (none yet, or a failed one) counts no plays.
    auto entry = std::find_if(tried.begin(), tried.end(),
                              [&](const BattleEventStageData& data) { return data.StageId == stage.id; });
    // An absent count is kept as nullopt, which differs from zero: the row then shows no
    // plays-left text and is not marked exhausted.
    _stageDataList.emplace_back(stage.id, entry == tried.end() ? std::nullopt : entry->RemainPlayableCount);
  }
  // Sorts by playability, then display order ascending, then id descending. For example, playable
  // stages 11 (order 2) and 12 (order 1) and unplayable 13 (order 0) end up as 12, 11, 13.
  // RequireRecord is used because each id was just taken from the same master table.
  std::stable_sort(_stageDataList.begin(), _stageDataList.end(),
                   [](const EventStageSelectCellData& a, const EventStageSelectCellData& b) {
                     if (a.IsPlayable() != b.IsPlayable()) return a.IsPlayable();
                     const int32_t orderA = RequireRecord<BattleStageSettingData>(a.StageId).display_order;
                     const int32_t orderB = RequireRecord<BattleStageSettingData>(b.StageId).display_order;
                     if (orderA != orderB) return orderA < orderB;
                     return a.StageId > b.StageId;
                   });
}

void EventStageSelectModel::SelectStage(int index) {
  // The negative test comes first, since a negative index cast to size_t would become a huge
  // number.
  if (index < 0 || static_cast<std::size_t>(index) >= _stageDataList.size()) return;
  const EventStageSelectCellData& row = _stageDataList[static_cast<std::size_t>(index)];
  // Locked and used-up rows stay in the list, so the tap has to be refused here.
  if (row.RequiredMissionIdToUnlock || !row.IsPlayable()) return;
  SendDeckListApi(row.StageId);
}

void EventStageSelectModel::SendDeckListApi(int32_t stageId) {
  // The callback holds its own copies of the stage id and event, so it does not read this model
  // when the answer arrives.
  SendApi(ApiType::Decks, [stageId, event = _eventData](const ApiRequest& request) {
    auto decks = Route::Items(Route::ReadAnswer<Network::ApiResponseSchema::DecksApi>(request).decks);
    Route::LoadSceneAlone(SceneName::DeckSelect, Route::Filling<DeckSelectModel>(
                                                     [stageId, event, decks = std::move(decks)](DeckSelectModel& deck) {
                                                       deck.InitInfo(stageId, event, decks, std::nullopt);
                                                     }));
  });
}

void EventStageSelectModel::TransitionToEventTop() { Route::LoadSceneAlone(SceneName::BattleEventTop); }

}  // namespace Vantor
