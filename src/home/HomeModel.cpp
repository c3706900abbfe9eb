/*
 * Drives the home screen: it checks for a new notice, asks the server for the home data, stores
 * the answer in UserData and tells the view through callbacks. It then opens at most one thing by
 * itself, and each child scene that closes asks for the next, so login bonuses, the notice and the
 * review request come one after another. During the tutorial no home request is sent and the
 * tutorial's steps take the place of that chain. The remaining methods answer presses by adding a
 * child scene or loading another one.
 */
#include "home/HomeModel.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "bastion/BastionModel.h"
#include "craft/CraftModel.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneSwitchUi.h"
#include "missions/MissionModel.h"
#include "network/ApiResponseSchema.h"
#include "network/ServerTime.h"
#include "network/UrlManager.h"
#include "player/UserData.h"
#include "rewards/GiftTrayModel.h"
#include "rewards/LoginBonusModel.h"
#include "text/LocalizedString.h"
#include "util/Constant.h"
#include "util/Settings.h"

namespace Vantor {
namespace {

namespace Res = Network::ApiResponseSchema;

bool IsTutorialCompleted() { return UserData::Instance().TutorialData.IsTutorialCompleted; }

}  // namespace

// Wraps a fill so that OnBeforeTransition runs before the child model gets its data. If the home
// is gone by then, only that callback is skipped; the child is still filled.
template <class M, class Fill>
SceneLoader::TransitionCallback HomeModel::FillingChild(Fill fill) {
  engine::Ref<HomeModel> self(this);
  return Route::Filling<M>([self, fill = std::move(fill)](M& child) {
    if (self && self->OnBeforeTransition) self->OnBeforeTransition();
    fill(child);
  });
}

// A child may have changed the crafts or missions, so both are shown afresh, but only when the
// home itself comes back on top.
void HomeModel::OnBeforeUnloadChildScene(bool isTopScene) {
  Model::OnBeforeUnloadChildScene(isTopScene);
  if (!isTopScene) return;
  UpdateFacilityStatus();
  if (OnUpdateRecommendedMission) OnUpdateRecommendedMission();
  if (OnReturnToHome) OnReturnToHome();
}

// Keeps the chain in ForceTransition moving: closing one login bonus opens the next one waiting.
void HomeModel::OnAfterUnloadChildScene(bool isTopScene) {
  Model::OnAfterUnloadChildScene(isTopScene);
  // The tutorial's rows run only when the home is the top scene again, as every screen's do.
  if (!IsTutorialCompleted() && !isTopScene) return;
  ForceTransition(TutorialMoment::ChildClosed);
}

void HomeModel::InitOnTransition() { _initOnTransition = InitOnTransitionAsync(); }

// The notice check must finish before the home request goes out, because the answer leads to
// ForceTransition, which reads _shouldOpenNotice.
engine::Task<> HomeModel::InitOnTransitionAsync() {
  _shouldOpenNotice = co_await FetchShouldOpenNotice();
  SendHomeApi();
}

// Asks for the headers of the notice page only, and returns true when the page answers 200 with a
// Last-Modified text other than the stored one. The texts are compared for equality, not as dates,
// so any change counts as new. A time-out, an error or a missing header returns false, and the
// home opens without the notice.
engine::Task<bool> HomeModel::FetchShouldOpenNotice() {
  if (!IsTutorialCompleted()) co_return false;
  // Lives in the coroutine's frame, so input stays blocked across the wait and is released at
  // whichever co_return ends it.
  BlockerScope blocker;
  engine::HttpRequest request =
      engine::HttpRequest::Head(UrlManager::LocalizedNotice(UserData::CurrentLanguageSuffix()));
  // A notice site that never answers must not hold the blocker for ever: the call time-out
  // bounds the wait, on the frame clock as well as on the transfer.
  const double timeout = Settings::Current().apiTimeoutSeconds;
  request.SetTimeout(timeout);
  (void)request.Send();
  const double deadline = engine::Time::UnscaledTime() + timeout;
  auto settled = [&request, deadline] { return request.IsDone() || engine::Time::UnscaledTime() >= deadline; };
  co_await engine::WaitUntil(settled);
  if (!request.IsDone()) {
    request.Abort();
    co_return false;
  }
  if (request.StatusCode() != 200 || request.IsNetworkError() || request.IsHttpError()) co_return false;
  const std::optional<std::string> lastModified = request.ResponseHeader("Last-Modified");
  UserData& user = UserData::Instance();
  if (!lastModified || lastModified->empty() || lastModified == user.NoticeLastModifiedAt) co_return false;
  // Stored as soon as it is seen, so the same page gives false at the next check.
  user.NoticeLastModifiedAt = *lastModified;
  (void)user.Save();
  co_return true;
}

// When the request fails, the second callback sends it again, as the home has nothing to show
// without an answer.
void HomeModel::SendHomeApi() {
  if (!IsTutorialCompleted()) {
    ApplyDummyStatusInTutorial();
    return;
  }
  engine::Ref<HomeModel> self(this);
  SendApi(
      ApiType::Home,
      [self](const ApiRequest& request) {
        if (self) self->OnHomeApiSucceeded(request);
      },
      [self]() {
        if (self) self->SendHomeApi();
      });
}

// The answer is read in full before anything is stored, so a failed read leaves the clock, the
// user data and the queue as they were. After that the order matters: UserData must be filled
// before UpdateFacilityStatus reads it, and the bonus queue before ForceTransitionIfNeeded takes
// from it.
void HomeModel::OnHomeApiSucceeded(const ApiRequest& request) {
  std::optional<Res::HomeApi> read;
  try {
    read = Route::ReadAnswer<Res::HomeApi>(request);
  } catch (const std::runtime_error&) {
    // An answer that does not read would leave the loading view up for good: it fails as a
    // broken exchange does, and OK asks again.
    engine::Ref<HomeModel> self(this);
    OpenCommonApiErrorPopup(
        [self](const std::optional<ApiError>&) {
          if (self) self->SendHomeApi();
        },
        std::nullopt);
    return;
  }
  const Res::HomeApi& answer = *read;
  ServerTime::Instance().SetServerTime(answer.now);
  UserData::Instance().InitWithHomeApi(answer);
  GlobalCanvas::UpdatePlayerGemCount();
  // Emptied first, so that a repeated answer does not queue the same bonuses twice. An answer
  // without login bonuses leaves it empty.
  _receivedLoginBonusPoolIdQueue.clear();
  if (answer.login_bonuses)
    for (const auto& bonus : *answer.login_bonuses) _receivedLoginBonusPoolIdQueue.push_back(bonus.bonus_pool_id);
  if (OnFinishedHomeApi) OnFinishedHomeApi();
  if (OnUpdateRecommendedMission) OnUpdateRecommendedMission();
  UpdateFacilityStatus();
  if (OnUpdateBadge) OnUpdateBadge();
  GlobalCanvas::EnqueueMissionProgressNotifications(answer.updated_missions, answer.updated_trophy_missions);
  ForceTransitionIfNeeded();
  StartUpdateCraftFacilityStatus();
}

// Stands in for the home answer during the tutorial: the view is filled from UserData as it is,
// and neither server time nor login bonuses are touched.
void HomeModel::ApplyDummyStatusInTutorial() {
  UpdateFacilityStatus();
  ForceTransitionIfNeeded();
  if (OnFinishedHomeApi) OnFinishedHomeApi();
}

// Builds the list anew from the facilities the player has; one left out of it is drawn by the
// field as not built. A single frame in use is enough to count as crafting: of three frames with
// only the second filled, the result is true.
void HomeModel::UpdateFacilityStatus() {
  _facilityStatusList.clear();
  for (const auto& [id, facility] : UserData::Instance().CraftData.AvailableFacilityDataList()) {
    const auto frames = facility.CraftFrameList();
    const bool crafting = std::any_of(frames.begin(), frames.end(), [](const CraftFrameData& f) { return !f.IsEmpty(); });
    _facilityStatusList.emplace_back(facility.FacilityId, facility.FacilityLevel, crafting);
  }
  if (OnUpdateFacilityStatus) OnUpdateFacilityStatus(_facilityStatusList);
}

void HomeModel::ForceTransitionIfNeeded() { ForceTransition(TutorialMoment::Start); }

// Opens one thing per call and returns, in the order login bonus, notice, review request, mission
// tutorial. With two bonuses and a new notice, the home answer opens the first bonus, closing it
// opens the second, and closing that opens the notice. In the tutorial none of these are reached.
void HomeModel::ForceTransition(TutorialMoment moment) {
  UserData& user = UserData::Instance();
  if (!user.TutorialData.IsTutorialCompleted) {
    ForceTransitionInTutorial(moment);
    return;
  }
  if (!_receivedLoginBonusPoolIdQueue.empty()) {
    const int32_t poolId = _receivedLoginBonusPoolIdQueue.front();
    // Taken off the queue before the scene is added, so the call made when that scene closes finds
    // the next bonus and not this one again.
    _receivedLoginBonusPoolIdQueue.pop_front();
    Route::AddChildScene(SceneName::LoginBonus,
                         FillingChild<LoginBonusModel>([poolId](LoginBonusModel& bonus) { bonus.InitInfo(poolId); }));
    return;
  }
  if (_shouldOpenNotice) {
    AddNoticeWebViewScene();
    _shouldOpenNotice = false;
    return;
  }
  const std::optional<int32_t> level = user.BastionLevel();
  // A player without a bastion level is not asked; the level and the saved flag are both tested,
  // so reaching the level again changes nothing.
  if (!user.HasRequestedReview && level && *level >= Constant::RequestReviewBastionLevel) {
    // Saved before the popup opens, so that the player is asked once whatever they answer.
    user.HasRequestedReview = true;
    (void)user.Save();
    RequestReview();
    return;
  }
  GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::Mission);
}

// The callback is set before Run, since Run may need it for the current row. Of the controls a row
// can name, it handles only the craft facility, whose button belongs to the view.
void HomeModel::ForceTransitionInTutorial(TutorialMoment moment) {
  _tutorialStep.BindControl = [self = engine::Ref<HomeModel>(this)](const TutorialRoadRow& row) {
    if (self && row.control == TutorialControl::CraftFacility && self->BindCraftFacilityButtonInTutorial)
      self->BindCraftFacilityButtonInTutorial();
  };
  _tutorialStep.Run(moment);
}

void HomeModel::ShowGachaGuideMessage() {
  // The progress moves on before the guide scene is added, so the guide already finds the new step
  // in the tutorial data.
  UserData::Instance().TutorialData.Progress = TutorialProgress::TransitionToGacha;
  AddTutorialGuideScene();
}

void HomeModel::BindGachaButton() {
  if (SceneSwitchUi* bar = GlobalCanvas::GetSceneSwitchUi().GetComponent<SceneSwitchUi>())
    bar->BindGachaButtonInTutorial();
}

void HomeModel::ShowCraftGuideMessage() {
  UserData::Instance().TutorialData.Progress = TutorialProgress::FirstCraftTransition;
  AddTutorialGuideScene();
}

// An id without a record does nothing, and neither does a transition_target outside the listed
// values, since the switch has no default.
void HomeModel::OnClickHomeBanner(int32_t bannerSettingId) {
  const auto* banner = FindRecord<HomeBannerSettingData>(bannerSettingId);
  if (!banner) return;
  switch (static_cast<HomeBannerTransitionType>(banner->transition_target)) {
    case HomeBannerTransitionType::BattleTop:
      Route::LoadSceneAlone(SceneName::BattleTop);
      return;
    case HomeBannerTransitionType::GachaTop:
      TransitionToGachaTopScene(std::nullopt);
      return;
    case HomeBannerTransitionType::ShopTop:
      TransitionToShopTopScene();
      return;
    case HomeBannerTransitionType::Exporation:
      TransitionToExporationScene();
      return;
    case HomeBannerTransitionType::Notice:
      AddNoticeWebViewScene();
      return;
  }
}

// Serves both the notice banner and the automatic opening. There is no child model to fill here,
// so OnBeforeTransition is called directly instead of through FillingChild.
void HomeModel::AddNoticeWebViewScene() {
  engine::Ref<HomeModel> self(this);
  NavigationRoutes::Current().AddWebViewScene(LocalizedString::Get("es_wb_nt_title"),
                                              UrlManager::LocalizedNotice(UserData::CurrentLanguageSuffix()),
                                              [self] {
                                                if (self && self->OnBeforeTransition) self->OnBeforeTransition();
                                              });
}

// The scene is added only once the server has answered. The answer is read while the callback is
// being built and is then held by value, so filling the child later does not depend on the
// request.
void HomeModel::AddMissionScene() {
  engine::Ref<HomeModel> self(this);
  SendApi(ApiType::Missions, [self](const ApiRequest& request) {
    if (!self) return;
    Route::AddChildScene(SceneName::Mission,
                         self->FillingChild<MissionModel>([answer = Route::ReadAnswer<Res::MissionsApi>(request)](
                                                              MissionModel& mission) { mission.InitMissionInfo(answer); }));
  });
}

// Works as AddMissionScene does: the request comes first, then the scene with the answer already
// read.
void HomeModel::AddGiftTrayScene() {
  engine::Ref<HomeModel> self(this);
  SendApi(ApiType::Tray, [self](const ApiRequest& request) {
    if (!self) return;
    Route::AddChildScene(SceneName::GiftTray,
                         self->FillingChild<GiftTrayModel>([answer = Route::ReadAnswer<Res::TrayApi>(request)](
                                                               GiftTrayModel& tray) { tray.SetGiftList(answer); }));
  });
}

void HomeModel::AddBastionScene() {
  engine::Ref<HomeModel> self(this);
  SendApi(ApiType::BastionUnreceivedMissions, [self](const ApiRequest& request) {
    if (!self) return;
    Route::AddChildScene(
        SceneName::Bastion,
        self->FillingChild<BastionModel>([answer = Route::ReadAnswer<Res::BastionUnreceivedMissionsApi>(request)](
                                             BastionModel& bastion) { bastion.InitRequiredMissionStatus(answer); }));
  });
}

// Needs no request, as the craft data is already in UserData. A facility the player does not have
// is ignored, so a press on an unbuilt one opens nothing.
void HomeModel::AddCraftScene(int32_t facilityId) {
  if (!UserData::Instance().CraftData.HasFacilityData(facilityId)) return;
  Route::AddChildScene(SceneName::Craft,
                       FillingChild<CraftModel>([facilityId](CraftModel& craft) { craft.FacilityId = facilityId; }));
}

void HomeModel::TransitionToShopTopScene() { Route::LoadSceneAlone(SceneName::ShopTop); }

void HomeModel::TransitionToExchangeShopTopScene() { Route::LoadSceneAlone(SceneName::ExchangeShopTop); }

// Both ends of the period count, and a finished_at of 0 means no end. At now = 100 a row from 50
// to 100 is shown, while one starting at 101 or ending at 99 is not. The pointers lead into rows,
// and only ids are copied out, so the result does not depend on the table.
std::vector<HomeBannerCellData> HomeModel::BuildBannerCellDataList(std::span<const HomeBannerSettingData> rows,
                                                                   int64_t now) {
  std::vector<const HomeBannerSettingData*> shown;
  for (const HomeBannerSettingData& row : rows)
    if (row.started_at <= now && (row.finished_at >= now || row.finished_at == 0)) shown.push_back(&row);
  // Higher priority comes first, and the stable sort keeps equal rows in table order: priorities
  // 1, 3, 3 give the second row, the third, then the first.
  std::stable_sort(shown.begin(), shown.end(), [](const HomeBannerSettingData* a, const HomeBannerSettingData* b) {
    return a->priority_order > b->priority_order;
  });
  std::vector<HomeBannerCellData> cells;
  cells.reserve(shown.size());
  for (const HomeBannerSettingData* row : shown) cells.emplace_back(row->id);
  return cells;
}

// The period is tested only at this moment, so a banner that ends later stays in the list until
// the next call. Without a table the list is empty, which makes the carousel hide itself.
void HomeModel::InitBannerCellDataList() {
  const auto table = MasterData::Instance().HomeBanner();
  _bannerCellDataList = table ? BuildBannerCellDataList(table->Array(), ServerTime::Instance().ServerUnixTime())
                              : std::vector<HomeBannerCellData>();
}

// Reached after every home answer, so the flag keeps a second answer from starting a second loop
// beside the first.
void HomeModel::StartUpdateCraftFacilityStatus() {
  if (!IsTutorialCompleted() || _craftUpdaterStarted) return;
  _craftUpdaterStarted = true;
  engine::StartRoutine(*this, CraftFacilityStatusUpdater());
}

// Refreshes at once and then after each interval, since crafts finish with time and not by an
// event. The loop has no exit of its own, and the callback is tested each round, so it may be set
// after the start.
engine::Task<> HomeModel::CraftFacilityStatusUpdater() {
  for (;;) {
    if (UpdateCraftingStatusView) UpdateCraftingStatusView();
    co_await engine::Delay(CraftFacilityUpdateInterval);
  }
}

}  // namespace Vantor
