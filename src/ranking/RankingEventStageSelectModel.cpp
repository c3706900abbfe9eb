/*
 * Holds the chosen ranking event with its stages and leads to the scenes around it. InitInfo
 * supplies the event that the later calls depend on: the bonus cards, ranking and rewards do
 * nothing without it. Those three open as child scenes, filled with the event's id by a callback,
 * while the battle top is loaded alone. Picking a stage sends a deck list request instead of
 * changing scene directly.
 */
#include "ranking/RankingEventStageSelectModel.h"

#include "api/ApiRequestSchema.h"
#include "data/RankingSettingData.h"
#include "data/RequireRecord.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "network/ApiResponseSchema.h"
#include "network/ServerTime.h"
#include "ranking/RankingEventBonusCardModel.h"
#include "ranking/RankingEventRewardListModel.h"
#include "ranking/RankingModel.h"
#include "stages/BattleTopModel.h"
#include "stages/ExchangeEventStageSelectModel.h"

namespace Vantor {

void RankingEventStageSelectModel::InitInfo(const RankingEventData& rankingEventData) {
  _rankingEventData = rankingEventData;
  // Cleared before the checks, so that an early return leaves an empty list and not the stages of
  // a previous event.
  _stageDataList.clear();
  // The end is inclusive: an event whose battle_finished_at equals the current server second still
  // lists its stages.
  const auto* event = FindRecord<RankingEventSettingData>(rankingEventData.RankingEventId);
  // Without its master row the end of the battles is unknown: nothing is offered.
  if (!event || event->battle_finished_at < ServerTime::Instance().ServerUnixTime()) return;
  _stageDataList = EventStageRows(StageType::RankingEvent, rankingEventData.RankingEventId);
}

void RankingEventStageSelectModel::Init() {
  GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::RankingEvent);
}

void RankingEventStageSelectModel::SelectStage(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _stageDataList.size()) return;
  const StageSelectCellBaseData& row = _stageDataList[static_cast<std::size_t>(index)];
  // A stage that still names a mission to unlock it is listed but cannot be entered.
  if (row.RequiredMissionIdToUnlock) return;
  SendDeckListApi(row.StageId);
}

void RankingEventStageSelectModel::SendDeckListApi(int32_t stageId) {
  SendDeckListApiForStage(*this, stageId, _rankingEventData);
}

void RankingEventStageSelectModel::TransitionToBattleTop() {
  Route::LoadSceneAlone(SceneName::BattleTop,
                        Route::Filling<BattleTopModel>([](BattleTopModel& top) { top.InitInfo(false); }));
}

void RankingEventStageSelectModel::TransitionToBonusCard() {
  if (!_rankingEventData) return;
  // The id is copied out so that the fill callback captures a plain number and does not depend on
  // this model.
  const int32_t eventId = _rankingEventData->RankingEventId;
  Route::AddChildScene(SceneName::RankingEventBonusCard,
                       Route::Filling<RankingEventBonusCardModel>(
                           [eventId](RankingEventBonusCardModel& bonus) { bonus.InitInfo(eventId); }));
}

void RankingEventStageSelectModel::TransitionToRanking() {
  if (!_rankingEventData) return;
  const int32_t eventId = _rankingEventData->RankingEventId;
  const Network::ApiRequestSchema::RankingEventRankingForTopApi body{eventId};
  // The ranking scene is added only from the answer's callback, as it is filled with that answer.
  // The callback captures just the id, not this model.
  SendApi(ApiType::RankingEventRankingForTop, body, [eventId](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Network::ApiResponseSchema::RankingEventRankingForTopApi>(request);
    // The answer is captured by value, because the fill callback may run after the request is
    // gone.
    Route::AddChildScene(SceneName::Ranking, Route::Filling<RankingModel>([eventId, answer](RankingModel& ranking) {
                           ranking.InitInfo(eventId, answer);
                         }));
  });
}

void RankingEventStageSelectModel::TransitionToRewardList() {
  if (!_rankingEventData) return;
  const int32_t eventId = _rankingEventData->RankingEventId;
  Route::AddChildScene(SceneName::RankingEventRewardList,
                       Route::Filling<RankingEventRewardListModel>(
                           [eventId](RankingEventRewardListModel& rewards) { rewards.InitInfo(eventId); }));
}

}  // namespace Vantor
