/*
 * Decides what the battle top offers and where its buttons lead. Init finds the current exchange
 * and ranking events in the master tables, then either runs the tutorial step or fetches stage
 * data from the server. Answers are written to UserData, where other screens read them, not to
 * this model. The exchange button checks the end time again and asks the server before it changes
 * scene.
 */
#include "stages/BattleTopModel.h"

#include "data/MasterData.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneLoader.h"
#include "network/ApiResponseSchema.h"
#include "network/ServerTime.h"
#include "player/UserData.h"
#include "stages/ExchangeEventStageSelectModel.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

namespace Res = Network::ApiResponseSchema;

// Event periods are compared with server time, not the device clock.
int64_t Now() { return ServerTime::Instance().ServerUnixTime(); }

// A missing table gives an empty span, so the searches below simply find nothing.
template <class T>
std::span<const T> Rows(const DatatablePtr<T>& table) {
  return table ? table->Array() : std::span<const T>();
}

}  // namespace

// An event from 100 to a battle end of 200 matches at 200 but not at 201. The pointer leads into
// the master table, so Init copies out the value it needs instead of keeping it.
const ExchangeShopEventSettingData* BattleTopModel::FindCurrentExchangeEvent(int64_t now) {
  for (const ExchangeShopEventSettingData& event : Rows(MasterData::Instance().ExchangeShopEvent())) {
    if (event.with_battle != 0 && event.started_at <= now && now <= event.battle_finished_at) return &event;
  }
  return nullptr;
}

const RankingEventSettingData* BattleTopModel::FindHeldRankingEvent(int64_t now) {
  for (const RankingEventSettingData& event : Rows(MasterData::Instance().RankingEvent())) {
    if (event.started_at <= now && now <= event.finished_at) return &event;
  }
  return nullptr;
}

void BattleTopModel::Init() {
  // Read once so that both searches judge the same moment.
  const int64_t now = Now();
  const ExchangeShopEventSettingData* exchange = FindCurrentExchangeEvent(now);
  ExchangeEventFinishedAt = exchange ? std::optional<int64_t>(exchange->battle_finished_at) : std::nullopt;
  const RankingEventSettingData* ranking = FindHeldRankingEvent(now);
  HeldRankingEventId = ranking ? std::optional<int32_t>(ranking->id) : std::nullopt;

  // Set before RunAtStart. The inner callback is looked up only when the step runs, so the
  // presenter may set it later.
  tutorialStep_.BindControl = [this](const TutorialRoadRow&) {
    if (BindRegularStageSelectButtonInTutorial) BindRegularStageSelectButtonInTutorial();
  };
  // During the tutorial no stage data is fetched, whatever InitInfo asked for.
  if (!UserData::Instance().TutorialData.IsTutorialCompleted) {
    tutorialStep_.RunAtStart();
    return;
  }
  if (_isRequiredToFetchStageInfo) FetchStageInfo();
}

// Regular and battle event records go into the same store. The callback captures nothing from this
// model, and Now() is read when the answer arrives, not when the request is sent.
void BattleTopModel::FetchStageInfo() {
  SendApi(ApiType::Stages, [](const ApiRequest& request) {
    const auto answer = Route::ReadAnswer<Res::Stages>(request);
    UserData& user = UserData::Instance();
    user.StageRecordData.UpdateStageRecordsFromServer(answer.stage_records);
    user.StageRecordData.UpdateStageRecordsFromServer(answer.battle_event_stage_records);
    user.BattleEventData.UpdateAllFromServer(Now(), answer.weekly_available_events, answer.weekly_event_stages,
                                             answer.limited_event_stages);
  });
}

void BattleTopModel::TransitionToStageSelect() { Route::LoadSceneAlone(SceneName::StageSelect); }

void BattleTopModel::TransitionToEventBattleTop() { Route::LoadSceneAlone(SceneName::BattleEventTop); }

void BattleTopModel::TransitionToExchangeEventStageSelect() {
  if (!ExchangeEventFinishedAt) return;
  // The screen may stay open past the end of the event, so the time is compared again. With an end
  // of 200, a tap at 200 goes on and one at 201 opens the popup, which agrees with the inclusive
  // end in FindCurrentExchangeEvent.
  if (*ExchangeEventFinishedAt < Now()) {
    GlobalCanvas::OpenCommonPopup(PopupType::OkOnly, LocalizedString::Get("bt_expire_title"),
                                  LocalizedString::Get("bt_expire_body"), "");
    return;
  }
  SendApi(ApiType::ExchangeEventStages, [](const ApiRequest& request) {
    const auto answer = Route::ReadAnswer<Res::ExchangeEventStagesApi>(request);
    UserData::Instance().StageRecordData.UpdateStageRecordsFromServer(answer.exchange_event_stage_records);
    // The records are already updated here; without an event id in the answer the player just
    // stays on this screen. The id passed on is the server's, not that of the row found in Init.
    if (!answer.available_exchange_event || !answer.available_exchange_event->event_id) return;
    const int32_t eventId = *answer.available_exchange_event->event_id;
    Route::LoadSceneAlone(SceneName::ExchangeEventStageSelect,
                          Route::Filling<ExchangeEventStageSelectModel>(
                              [eventId](ExchangeEventStageSelectModel& list) { list.InitInfo(eventId); }));
  });
}

void BattleTopModel::TransitionToRankingEventStageSelect() {
  if (HeldRankingEventId) TransitionToRankingEventBattleStageSelect();
}

// The base class handles the closed child first, then the tutorial step may go on.
void BattleTopModel::OnAfterUnloadChildScene(bool isTopScene) {
  Model::OnAfterUnloadChildScene(isTopScene);
  tutorialStep_.RunAfterChildClosed(isTopScene);
}

}  // namespace Vantor
