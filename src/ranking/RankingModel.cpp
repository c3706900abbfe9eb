/*
 * Holds the rows of an event ranking and replaces them when the player picks another tab.
 * ChangeCategory sends the request for that tab; once the answer arrives, rows and timestamp are
 * replaced and ChangedTo then records the tab and calls the listener. InitInfo supplies the event
 * id that the requests carry, so it has to run before a tab is changed.
 */
#include "ranking/RankingModel.h"

#include <algorithm>

#include "api/ApiRequestSchema.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "ranking/RankingEventRewardListModel.h"

namespace Vantor {
namespace {

namespace Req = Network::ApiRequestSchema;
namespace Res = Network::ApiResponseSchema;

// One template serves the three tabs: their request and answer types differ, but each request is
// built from the event id and each answer can be passed as a RankingAnswer.
template <class Request, class Answer>
void SendRanking(RankingModel& model, ApiType apiType, RankingTabCategory category) {
  // The answer comes later, when the scene may be closed, so the callback holds a reference it can
  // test instead of a bare pointer.
  engine::Ref<RankingModel> self(&model);
  model.SendApi(apiType, Request{model.RankingEventId}, [self, category](const ApiRequest& request) {
    const Answer answer = Route::ReadAnswer<Answer>(request);
    if (!self) return;
    // Rows go in before ChangedTo, because its listener reads them and the new timestamp at once.
    self->UpdateRankingInfo(answer);
    self->ChangedTo(category);
  });
}

}  // namespace

void RankingModel::InitInfo(int32_t rankingEventId, const RankingAnswer& res) {
  RankingEventId = rankingEventId;
  UpdateRankingInfo(res);
}

void RankingModel::UpdateRankingInfo(const RankingAnswer& res) {
  _cellDataList.clear();
  for (const auto& user : Route::Items(res.ranking_users)) _cellDataList.emplace_back(user);
  std::stable_sort(_cellDataList.begin(), _cellDataList.end(),
                   [](const RankingCellData& a, const RankingCellData& b) { return a.Rank < b.Rank; });
  CachedTimestamp = res.cached_timestamp;
}

void RankingModel::ChangedTo(RankingTabCategory category) {
  _currentTabCategory = category;
  // The listener is empty until the presenter's SubscribeModel sets it.
  if (OnChangeCategory) OnChangeCategory(category, CachedTimestamp);
}

void RankingModel::ChangeCategory(int category) {
  // Compares with the tab last answered for, not the one last asked for.
  if (category == static_cast<int>(_currentTabCategory)) return;
  switch (category) {
    case static_cast<int>(RankingTabCategory::Top):
      SendRanking<Req::RankingEventRankingForTopApi, Res::RankingEventRankingForTopApi>(
          *this, ApiType::RankingEventRankingForTop, RankingTabCategory::Top);
      return;
    case static_cast<int>(RankingTabCategory::Me):
      SendRanking<Req::RankingEventRankingForMeApi, Res::RankingEventRankingForMeApi>(
          *this, ApiType::RankingEventRankingForMe, RankingTabCategory::Me);
      return;
    case static_cast<int>(RankingTabCategory::Border):
      SendRanking<Req::RankingEventRankingForBorderApi, Res::RankingEventRankingForBorderApi>(
          *this, ApiType::RankingEventRankingForBorder, RankingTabCategory::Border);
      return;
    default: return;
  }
}

void RankingModel::ShowRewardList() {
  // Copied so that the filling function holds the id itself and does not depend on this model when
  // it runs.
  const int32_t eventId = RankingEventId;
  Route::AddChildScene(SceneName::RankingEventRewardList,
                       Route::Filling<RankingEventRewardListModel>(
                           [eventId](RankingEventRewardListModel& rewards) { rewards.InitInfo(eventId); }));
}

void RankingModel::Close() {
  // The flag is never reset, so repeated calls unload the scene just once.
  if (_isClosing) return;
  _isClosing = true;
  UnloadScene();
}

}  // namespace Vantor
