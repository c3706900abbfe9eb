/*
 * Runs the exchange event's stage list and the ways out of it: back to the battle top, to the deck
 * screen, or to the bonus cards and shop as child scenes. Two free functions here, one listing an
 * event's stages and one requesting decks, take the event type or model as arguments so that other
 * lists can use them. Scene changes pass their data through a filling callback that sets up the
 * target model. Closing a child scene raises OnReturnToScene, which lets the screen refresh.
 */
#include "stages/ExchangeEventStageSelectModel.h"

#include <algorithm>

#include "api/ApiRequestSchema.h"
#include "data/MasterData.h"
#include "decks/DeckSelectModel.h"
#include "exchange/ExchangeEventBonusCardModel.h"
#include "exchange/ExchangeShopModel.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "network/ApiResponseSchema.h"
#include "stages/BattleTopModel.h"

namespace Vantor {

std::vector<StageSelectCellBaseData> EventStageRows(StageType stageType, int32_t eventId) {
  // Pointers are collected and sorted so that the full stage records need not be copied.
  std::vector<const BattleStageSettingData*> stages;
  if (auto table = MasterData::Instance().BattleStage()) {
    for (const BattleStageSettingData& stage : table->Array())
      if (stage.stage_type_id == static_cast<int32_t>(stageType) && stage.battle_events_id == eventId &&
          IsReachableStage(stage))
        stages.push_back(&stage);
  }
  // Higher ids come first: stages 7, 9 and 8 are listed as 9, 8, 7. Without a master table the
  // result is an empty list.
  std::sort(stages.begin(), stages.end(), [](auto* a, auto* b) { return a->id > b->id; });
  std::vector<StageSelectCellBaseData> rows;
  for (const BattleStageSettingData* stage : stages) rows.emplace_back(stage->id);
  return rows;
}

void SendDeckListApiForStage(Model& model, int32_t stageId, std::optional<RankingEventData> rankingEventData) {
  // Stage id and ranking data are captured by value, because the callback runs after this function
  // has returned.
  model.SendApi(ApiType::Decks, [stageId, rankingEventData](const ApiRequest& request) {
    auto decks = Route::Items(Route::ReadAnswer<Network::ApiResponseSchema::DecksApi>(request).decks);
    Route::LoadSceneAlone(SceneName::DeckSelect,
                          Route::Filling<DeckSelectModel>(
                              [stageId, rankingEventData, decks = std::move(decks)](DeckSelectModel& deck) {
                                // The second argument is the battle event, which stays empty on
                                // this route; a ranking event goes in the last one.
                                deck.InitInfo(stageId, std::nullopt, decks, rankingEventData);
                              }));
  });
}

void ExchangeEventStageSelectModel::InitInfo(int32_t exchangeShopEventId) {
  _exchangeShopEventId = exchangeShopEventId;
  // Rows are built here and not in Init, so the list is complete before the presenter reads it.
  _stageDataList = EventStageRows(StageType::ExchangeEvent, exchangeShopEventId);
}

void ExchangeEventStageSelectModel::Init() {
  GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::ExchangeBattleEvent);
}

void ExchangeEventStageSelectModel::OnBeforeUnloadChildScene(bool isTopScene) {
  // The base handling runs before the callback, which may be unset and is therefore tested.
  Model::OnBeforeUnloadChildScene(isTopScene);
  if (OnReturnToScene) OnReturnToScene();
}

void ExchangeEventStageSelectModel::SelectStage(int index) {
  // Rejects a negative index before the cast to an unsigned type, and any index past the last row.
  if (index < 0 || static_cast<std::size_t>(index) >= _stageDataList.size()) return;
  const StageSelectCellBaseData& row = _stageDataList[static_cast<std::size_t>(index)];
  // A row still waiting for a mission is visible but cannot be entered.
  if (row.RequiredMissionIdToUnlock) return;
  SendDeckListApi(row.StageId);
}

void ExchangeEventStageSelectModel::SendDeckListApi(int32_t stageId) {
  SendDeckListApiForStage(*this, stageId, std::nullopt);
}

void ExchangeEventStageSelectModel::TransitionToBattleTop() {
  Route::LoadSceneAlone(SceneName::BattleTop,
                        Route::Filling<BattleTopModel>([](BattleTopModel& top) { top.InitInfo(false); }));
}

void ExchangeEventStageSelectModel::TransitionToBonusCard() {
  // Copied to a local so the lambda carries the id itself and not a pointer to this model.
  const int32_t eventId = _exchangeShopEventId;
  Route::AddChildScene(SceneName::ExchangeEventBonusCard,
                       Route::Filling<ExchangeEventBonusCardModel>(
                           [eventId](ExchangeEventBonusCardModel& bonus) { bonus.InitInfo(eventId); }));
}

void ExchangeEventStageSelectModel::TransitionToExchangeShop() {
  const int32_t eventId = _exchangeShopEventId;
  const Network::ApiRequestSchema::ExchangeEventsApi body{eventId};
  // The shop opens only from the answer callback, since it needs the available exchanges the
  // server sends. It is added as a child scene, so the list stays underneath.
  SendApi(ApiType::ExchangeEvents, body, [eventId](const ApiRequest& request) {
    auto exchanges =
        Route::Items(Route::ReadAnswer<Network::ApiResponseSchema::ExchangeEventsApi>(request).available_exchanges);
    Route::AddChildScene(SceneName::ExchangeShop,
                         Route::Filling<ExchangeShopModel>([eventId, exchanges = std::move(exchanges)](
                                                               ExchangeShopModel& shop) { shop.InitInfo(eventId, exchanges); }));
  });
}

}  // namespace Vantor
