/*
 * Runs the exploration screen: it tracks the selected slot and place, sends the start, skip and
 * finish requests, and keeps slot statuses up to date with server time. _explorationStatusList is
 * the shared state; server answers replace it, the periodic updater advances it, and RaiseReload
 * and RaiseSelectedPlace publish it through callbacks. Skip and finish both end in
 * OnFinishExploration, which stores the items and announces the result. Until the tutorial is
 * completed, start and skip branch to dummy versions that fill the list from constants and send
 * nothing.
 */
#include "exploration/ExplorationModel.h"

#include <algorithm>

#include "api/ApiRequestSchema.h"
#include "audio/AudioManager.h"
#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "engine/async/Scheduler.h"
#include "framework/CommonPopup.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneSwitchUi.h"
#include "network/ServerTime.h"
#include "platform/LocalNotificationUtil.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"
#include "records/AdditionalTutorial.h"
#include "text/LocalizedString.h"
#include "util/Constant.h"
#include "util/ZQLog.h"

namespace Vantor {
namespace {

namespace Res = Network::ApiResponseSchema;
namespace Req = Network::ApiRequestSchema;

// Read afresh at each branch, so the screen turns to real requests as soon as the tutorial is
// marked completed.
bool InTutorial() { return !UserData::Instance().TutorialData.IsTutorialCompleted; }
void SetProgress(TutorialProgress progress) { UserData::Instance().TutorialData.Progress = progress; }

// The bar may be absent, in which case there is no badge to refresh.
void UpdateBadge() {
  if (SceneSwitchUi* bar = GlobalCanvas::CurrentSceneSwitchUi()) bar->UpdateExplorationBadge();
}

void PlayStartSe() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayExplorationStartSe();
}
void PlayFinishSe() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayExplorationFinishSe();
}

}  // namespace

void ExplorationModel::Init() {
  // Cleared first so that another Init does not list places twice. Without a bastion level the
  // list stays empty.
  _selectablePlaceIdList.clear();
  if (const std::optional<int32_t> level = UserData::Instance().BastionLevel()) {
    if (auto places = MasterData::Instance().ExplorablePoint())
      for (const ExplorablePointSettingData& place : places->Array())
        if (place.explorable_unlocked_level <= *level) _selectablePlaceIdList.push_back(place.id);
  }
  // Lets the tutorial steps reach this screen's controls; BindTutorialControl picks the one that a
  // row names.
  tutorialStep_.BindControl = [this](const TutorialRoadRow& row) { BindTutorialControl(row); };
  GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::Exploration);
}

void ExplorationModel::OnAfterUnloadChildScene(bool isTopScene) {
  Model::OnAfterUnloadChildScene(isTopScene);
  if (InTutorial()) tutorialStep_.RunAfterChildClosed(isTopScene);
}

void ExplorationModel::ForceTransitionInTutorial() { tutorialStep_.Run(TutorialMoment::Step); }

// The start, skip and close buttons are bound through callbacks that may be unset, whereas the OK
// button belongs to the popup that OpenSkipConfirm remembered. Controls of other screens fall
// through to the default and are ignored.
void ExplorationModel::BindTutorialControl(const TutorialRoadRow& row) {
  switch (row.control) {
    case TutorialControl::ExplorationStartButton:
      if (BindExecuteExplorationButton) BindExecuteExplorationButton();
      return;
    case TutorialControl::ExplorationSkipButton:
      if (BindSkipExplorationButton) BindSkipExplorationButton();
      return;
    case TutorialControl::ExplorationSkipOkButton:
      if (CommonPopup* popup = _skipPopup.Get()) popup->BindOkButtonInTutorial();
      return;
    case TutorialControl::ExplorationCompleteCloseButton:
      if (BindCompleteExplorationPopupCloseButton) BindCompleteExplorationPopupCloseButton();
      return;
    default:
      return;
  }
}

void ExplorationModel::RaiseReload() {
  if (OnReloadList) OnReloadList(_explorationStatusList);
}

// With no slot selected nothing is raised, so the listener keeps what it last showed.
void ExplorationModel::RaiseSelectedPlace() {
  const ExplorationStatusData* slot = _explorationStatusList.CurrentSelectedStatusData();
  if (slot && OnChangeSelectedPlace) OnChangeSelectedPlace(*slot);
}

void ExplorationModel::InitList() {
  RaiseReload();
  RaiseSelectedPlace();
}

void ExplorationModel::OnSelectSlotIndex(int32_t slotIndex) {
  // Selecting the current slot again causes no reload. With no selection yet, the empty optional
  // equals no index, so the first choice gets through.
  if (_explorationStatusList.CurrentSelectedIndex() == slotIndex) return;
  if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= _explorationStatusList.StatusList().size()) return;
  _explorationStatusList.SetCurrentSelectedIndex(slotIndex);
  RaiseReload();
  RaiseSelectedPlace();
}

void ExplorationModel::OnChangePlace(int32_t placeId) {
  ExplorationStatusData* slot = _explorationStatusList.CurrentSelectedStatusData();
  if (!slot) return;
  // slot points into the list itself, so the change is already part of what RaiseReload publishes.
  slot->ChangePlace(placeId);
  RaiseReload();
  RaiseSelectedPlace();
}

void ExplorationModel::StartExploration() {
  if (InTutorial()) {
    StartDummyExploration();
    return;
  }
  const ExplorationStatusData* slot = _explorationStatusList.CurrentSelectedStatusData();
  // Only an idle slot may start, so a tap on a slot that is running or finished sends nothing.
  if (!slot || slot->Status != ExplorationStatus::Explorable) return;
  // Slot and place are copied because the answer replaces the status list, and the selection may
  // have moved on by then.
  const int32_t slotIndex = slot->SlotIndex;
  const int32_t placeId = slot->PlaceId;
  engine::Ref<ExplorationModel> self(this);
  SendApi(ApiType::ExplorationStart, Req::ExplorationStartApi{placeId, slotIndex},
          [self, slotIndex, placeId](const ApiRequest& request) {
            auto answer = Route::ReadAnswer<Res::ExplorationStartApi>(request);
            // The model may be gone when the answer arrives; nothing is applied then.
            if (!self) return;
            self->_explorationStatusList.DeserializeFromServer(Route::Items(std::move(answer.statuses)));
            self->RaiseReload();
            PlayStartSe();
            const ExplorablePointSettingData* place = MasterData::Instance().ExplorablePoint()->ByID(placeId);
            // Needs both the player's setting and a known place. The delay is the place's full
            // required_sec, since the exploration has only just begun.
            if (UserData::Instance().Config.Notification.ExplorationCompleted && place)
              LocalNotificationUtil::RegisterExplorationCompleted(slotIndex, place->required_sec);
            // Has to follow the list update, because it looks for the earliest finish among the
            // new statuses.
            self->UpdateEarliestExplorationFinishedAtOnUserData();
            GlobalCanvas::OpenMessagePopup(
                LocalizedString::Get("ep_start_title"),
                LocalizedString::ReplaceWithKey("ep_start_body", "name", LocalizeUtil::GetExplorationPlaceName(placeId)),
                "");
          });
}

void ExplorationModel::OpenSkipConfirm() {
  const ExplorationStatusData* slot = _explorationStatusList.CurrentSelectedStatusData();
  if (!slot) return;
  // The price is worked out once, from the time remaining as the popup opens. The callback carries
  // this number on, so the player confirms and sends the amount shown even though the countdown
  // goes on behind the popup.
  const int32_t requiredGem =
      ExplorationSkipRequiredGem(slot->RemainTime, MasterData::Instance().General()->required_gem_for_exploration_skip);
  engine::Ref<ExplorationModel> self(this);
  CommonPopup& popup = GlobalCanvas::OpenConfirmPopup(
      LocalizedString::Get("ep_skip_title"), LocalizedString::ReplaceWithKey("ep_skip_body", "count", requiredGem), "",
      std::nullopt, std::nullopt, {}, [self, requiredGem] {
        if (self) self->OnConfirmSkip(requiredGem);
      });
  // Kept so that a tutorial step can bind this popup's OK button later.
  _skipPopup = popup;
  if (InTutorial()) {
    GlobalCanvas::HideTutorialHighlight();
    // The guide scene waits for the end of the show animation, so the popup is fully shown before
    // the tutorial points at its button.
    popup.ForceOverwriteOnFinishShowAnimation([self] {
      if (!self) return;
      SetProgress(TutorialProgress::BeforeSkipExploration);
      self->AddTutorialGuideScene();
    });
  }
}

void ExplorationModel::OnConfirmSkip(int32_t requiredGem) {
  // Comes before the gem check, so the tutorial's skip costs nothing.
  if (InTutorial()) {
    DummySkipExploration();
    return;
  }
  // Having exactly the price is enough: for a price of 30, 30 gems go on to the request and 29
  // lead to the shop.
  if (UserData::Instance().ResourceData.TotalGem() < requiredGem) {
    TransitionToIapShopWithConfirmation(std::nullopt);
    return;
  }
  SendExplorationSkipApi(requiredGem);
}

void ExplorationModel::SendExplorationSkipApi(int32_t expectedRequiredGem) {
  // Checked before sending, because the rewards need room in the storage; the player is led there
  // and nothing is spent.
  if (UserData::Instance().ItemData.IsStorageCapacityOver()) {
    TransitionToStorageWithConfirmation();
    return;
  }
  const ExplorationStatusData* slot = _explorationStatusList.CurrentSelectedStatusData();
  if (!slot) return;
  engine::Ref<ExplorationModel> self(this);
  // Sends the price the player agreed to, not one recalculated from the shorter time now left.
  SendApi(ApiType::ExplorationSkip, Req::ExplorationSkipApi{slot->SlotIndex, expectedRequiredGem},
          [self](const ApiRequest& request) {
            auto answer = Route::ReadAnswer<Res::ExplorationSkipApi>(request);
            if (!self) return;
            self->_explorationStatusList.DeserializeFromServer(Route::Items(std::move(answer.statuses)));
            // The balance changes only if the answer carries one, and it is stored before the
            // displayed count is refreshed.
            if (answer.vc) UserData::Instance().ResourceData.UpdateGemFromServer(*answer.vc);
            GlobalCanvas::UpdatePlayerGemCount();
            self->OnFinishExploration(answer.items, Route::Items(std::move(answer.received_rewards)),
                                      answer.updated_missions, answer.updated_trophy_missions);
          });
}

void ExplorationModel::SendExplorationFinishApi() {
  const ExplorationStatusData* slot = _explorationStatusList.CurrentSelectedStatusData();
  // Unlike a skip, a finish requires that the slot's time has already run out.
  if (!slot || slot->Status != ExplorationStatus::Finished) return;
  if (UserData::Instance().ItemData.IsStorageCapacityOver()) {
    TransitionToStorageWithConfirmation();
    return;
  }
  engine::Ref<ExplorationModel> self(this);
  SendApi(ApiType::ExplorationFinish, Req::ExplorationFinishApi{slot->SlotIndex}, [self](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Res::ExplorationFinishApi>(request);
    if (!self) return;
    self->_explorationStatusList.DeserializeFromServer(Route::Items(std::move(answer.statuses)));
    self->OnFinishExploration(answer.items, Route::Items(std::move(answer.received_rewards)), answer.updated_missions,
                              answer.updated_trophy_missions);
  });
}

// The common end of skip and finish. Both callers replace the status list first, since the reloads
// and the earliest finish time below are taken from it. The items are stored before
// OnCompleteExploration is raised, so a listener already finds the new stock.
void ExplorationModel::OnFinishExploration(const Items& items, const std::vector<ReceivedReward>& receivedRewards,
                                           const UpdatedMissions& updatedMissions,
                                           const UpdatedMissions& updatedTrophyMissions) {
  UserData::Instance().ItemData.UpdateFromServer(items);
  GlobalCanvas::EnqueueMissionProgressNotifications(updatedMissions, updatedTrophyMissions);
  if (OnCompleteExploration) OnCompleteExploration(receivedRewards);
  RaiseReload();
  RaiseSelectedPlace();
  UpdateEarliestExplorationFinishedAtOnUserData();
  // Start registered the notice under its slot index for the full duration, so after a skip it
  // would still appear at the old time if it were not cancelled.
  if (std::optional<int32_t> selected = _explorationStatusList.CurrentSelectedIndex())
    LocalNotificationUtil::CancelExplorationCompleted(*selected);
  PlayFinishSe();
}

std::optional<int64_t> ExplorationModel::CalcEarliestExplorationFinishedAt() const {
  std::optional<int64_t> earliest;
  // Slots that are not started are passed over: started ones finishing at 500 and 300 beside an
  // idle one with 100 give 300. With none started the result is empty.
  for (const ExplorationStatusData& slot : _explorationStatusList.StatusList())
    if (slot.Started && (!earliest || slot.FinishedAt < *earliest)) earliest = slot.FinishedAt;
  return earliest;
}

void ExplorationModel::UpdateEarliestExplorationFinishedAtOnUserData() {
  UserData& user = UserData::Instance();
  // The time goes into the user data and is saved before the badge is refreshed. The result of
  // Save is deliberately discarded, so a failed save raises nothing here.
  user.EarliestExplorationFinishedAt = CalcEarliestExplorationFinishedAt();
  (void)user.Save();
  UpdateBadge();
}

// Republishes the list and the badge at each tick, but not the selected place, and saves nothing.
void ExplorationModel::UpdateStatus(int64_t now) {
  _explorationStatusList.UpdateStatus(now);
  RaiseReload();
  UpdateBadge();
}

void ExplorationModel::StartUpdateStatus() {
  // No updater runs in the tutorial, so the dummy status stays as the tutorial steps set it.
  if (InTutorial()) return;
  engine::StartRoutine(*this, StatusUpdater());
}

engine::Task<> ExplorationModel::StatusUpdater() {
  engine::Ref<ExplorationModel> self(this);
  // Updates once at once and then after each interval. The reference is tested again after every
  // wait, which ends the loop when the model is gone.
  while (self) {
    self->UpdateStatus(ServerTime::Instance().ServerUnixTime());
    co_await engine::Delay(UpdateInterval, engine::TimeKind::Scaled, self);
  }
}

void ExplorationModel::StartDummyExploration() {
  ExplorationStatusRecord record = TutorialConstant::GetDummyExplorationStatus();
  const int64_t now = ServerTime::Instance().ServerUnixTime();
  int32_t requiredSec = 0;
  // The dummy's place id is none of the table's; it shows as place 1 and runs as long.
  if (auto places = MasterData::Instance().ExplorablePoint()) {
    const ExplorablePointSettingData* place = places->ByID(record.id);
    if (!place) place = places->ByID(Constant::Exploration::DefaultPlaceId);
    if (place) requiredSec = place->required_sec;
  }
  // A place with 60 seconds started at 1000 finishes at 1060. If neither lookup finds a place,
  // requiredSec is still 0 and the finish equals now.
  record.finished_at = static_cast<int32_t>(now + requiredSec);
  record.started = true;
  // The same now is passed on, so the status is judged at the very moment the finish time was
  // counted from.
  _explorationStatusList.DeserializeFromServer({record}, now);
  RaiseReload();
  PlayStartSe();
  // The progress is set before the guide scene is added, so the scene starts with the new step in
  // place.
  SetProgress(TutorialProgress::ExecutedExploration);
  AddTutorialGuideScene();
}

// Puts the slots back to their state before the start and shows fixed rewards. The progress does
// not move here; the two popup hooks below advance it once the reward popup has appeared and again
// once it has closed.
void ExplorationModel::DummySkipExploration() {
  _explorationStatusList.DeserializeFromServer(TutorialConstant::DummyExplorationStatusListBefore());
  if (OnCompleteExploration) OnCompleteExploration(TutorialConstant::DummyExplorationReceivedRewardList());
  RaiseReload();
  PlayFinishSe();
}

void ExplorationModel::OnFinishCompletePopupShowAnimation() {
  // Outside the tutorial the popup's animations have no further effect here.
  if (!InTutorial()) return;
  SetProgress(TutorialProgress::CompletedExploration);
  AddTutorialGuideScene();
}

void ExplorationModel::OnFinishCompletePopupHideAnimation() {
  if (!InTutorial()) return;
  SetProgress(TutorialProgress::ConfirmedExplorationReward);
  AddTutorialGuideScene();
}

}  // namespace Vantor
