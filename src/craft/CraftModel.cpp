#include "craft/CraftModel.h"

#include <algorithm>
#include <limits>

#include "api/ApiRequestSchema.h"
#include "audio/AudioManager.h"
#include "data/ItemSettingData.h"
#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "data/SettingDataUtil.h"
#include "engine/async/Scheduler.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneSwitchUi.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneLoader.h"
#include "network/ServerTime.h"
#include "platform/LocalNotificationUtil.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {

namespace Req = Network::ApiRequestSchema;
namespace Res = Network::ApiResponseSchema;

namespace {


bool TutorialCompleted() { return UserData::Instance().TutorialData.IsTutorialCompleted; }

void PlaySe(int32_t id) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySeById(id);
}

// Null when the table is not there; callers also treat null as an unknown recipe.
const CraftRecipeSettingData* Recipe(int32_t recipeId) {
  auto table = MasterData::Instance().CraftRecipe();
  return table ? table->ByID(recipeId) : nullptr;
}

// Copies the entries in push order and leaves the log as it is, so a failed request loses nothing.
Network::List<Req::Definition::CraftCommand> Commands(std::span<const CraftCommandData> log) {
  std::vector<Req::Definition::CraftCommand> commands;
  commands.reserve(log.size());
  for (const CraftCommandData& entry : log) commands.emplace_back(entry);
  return commands;
}

}  // namespace

CraftRecipeStatus::CraftRecipeStatus(int32_t recipeId, int32_t facilityLevel) : RecipeId(recipeId) {
  const CraftRecipeSettingData* recipe = Recipe(recipeId);
  // The level is tested before the materials. A recipe unlocked at level 3 is Locked at level 2
  // however many materials the player holds; from level 3 on the materials decide. An unknown
  // recipe counts as locked.
  if (!recipe || facilityLevel < recipe->unlocked_level) {
    RecipeStatusType = CraftRecipeStatusType::Locked;
    return;
  }
  const auto materials = SettingDataUtil::GetRequiredItemListForCraftRecipe(recipeId);
  RecipeStatusType = UserData::Instance().ItemData.HasEnoughCount(materials)
                         ? CraftRecipeStatusType::Available
                         : CraftRecipeStatusType::InsufficientResources;
}

// Server time in Unix seconds, the same scale as PushedAt and FinishedAt, so the device clock
// plays no part in the queue.
int64_t CraftModel::Now() { return ServerTime::Instance().ServerUnixTime(); }

const UserCraftFacilityData* CraftModel::CurrentFacilityData() const {
  return UserData::Instance().CraftData.GetFacilityData(FacilityId);
}
// Points into the user data and may be null. Look it up again for each use instead of keeping it,
// because server answers update CraftData.
UserCraftFacilityData* CraftModel::CurrentFacilityData() {
  return UserData::Instance().CraftData.GetFacilityData(FacilityId);
}

// The tutorial's first step runs from the presenter's Init: its bindings need the view's cells.
void CraftModel::Init() {}

void CraftModel::OnAfterUnloadChildScene(bool isTopScene) {
  Model::OnAfterUnloadChildScene(isTopScene);
  // A closed guide scene comes back through here, which is how the tutorial moves on to its next
  // step.
  if (!TutorialCompleted()) ForceTransitionInTutorial();
}

void CraftModel::OnApplicationFocus(bool focused) {
  // The waiting log is held by this model, so it is sent when the app loses focus, pauses or
  // quits. One departure may raise more than one of these events; the check for running requests
  // keeps them from piling up.
  if (!focused) SendCraftSyncApiIfEnabled();
}
void CraftModel::OnApplicationPause(bool paused) {
  if (paused) SendCraftSyncApiIfEnabled();
}
void CraftModel::OnApplicationQuit() { SendCraftSyncApiIfEnabled(); }

// ---- Screen state ----

void CraftModel::InitFacility() {
  if (OnInitFacility) OnInitFacility();
  ReloadRecipeList();
  UpdateCraftBoxStatus(Now());
}

void CraftModel::ReloadRecipeList() {
  std::vector<int32_t> all;
  auto recipes = MasterData::Instance().CraftRecipe();
  auto items = MasterData::Instance().Item();
  if (recipes)
    for (const CraftRecipeSettingData& r : recipes->Array())
      if (r.facility_id == FacilityId) all.push_back(r.id);
  // Gives a fixed order by id, whatever order the table has.
  std::sort(all.begin(), all.end());

  std::vector<int32_t> ids;
  // A recipe belongs to the tab of the item it produces; if the recipe or item is unknown it
  // matches neither type.
  auto producesType = [&](int32_t recipeId, ItemType type) {
    const CraftRecipeSettingData* r = Recipe(recipeId);
    const ItemSettingData* item = r && items ? items->ByID(r->produced_item_id) : nullptr;
    return item && item->type == static_cast<int32_t>(type);
  };
  switch (CurrentTabCategory) {
    case CraftRecipeTabCategory::Material:
      for (int32_t id : all)
        if (producesType(id, ItemType::CraftMaterial)) ids.push_back(id);
      break;
    case CraftRecipeTabCategory::Battle:
      for (int32_t id : all)
        if (producesType(id, ItemType::BattleItem)) ids.push_back(id);
      break;
    case CraftRecipeTabCategory::Recently: {
      // A saved id the tables no longer hold, or another facility's, is left out: it would
      // stand for a recipe nobody can craft here.
      if (const auto* saved = UserData::Instance().CraftFacilityRecentRecipeDic.Find(FacilityId))
        for (int32_t id : *saved)
          if (const CraftRecipeSettingData* r = Recipe(id); r && r->facility_id == FacilityId) ids.push_back(id);
      // The full list follows the recent ids, so an id may stand here twice and the loop below
      // keeps the first. Saved ids 7, 3 and a full list of 1, 3, 7, 9 give 7, 3, 1, 9.
      ids.insert(ids.end(), all.begin(), all.end());
      break;
    }
  }
  std::vector<int32_t> shown;
  for (int32_t id : ids) {
    // The limit counts ids already kept, so duplicates use up no place.
    if (shown.size() >= CraftConstant::CraftRecipeDisplayedCountMax) break;
    if (std::find(shown.begin(), shown.end(), id) == shown.end()) shown.push_back(id);
  }
  const UserCraftFacilityData* facility = CurrentFacilityData();
  // Without facility data the recipes are judged as at level 1.
  const int32_t level = facility ? facility->FacilityLevel : 1;
  _recipeStatusList.clear();
  // Each status is worked out from the level and item counts at this moment, and stays as it is
  // until the next reload.
  for (int32_t id : shown) _recipeStatusList.emplace_back(id, level);
  if (OnReloadRecipeIdList) OnReloadRecipeIdList(_recipeStatusList, Mode);
}

void CraftModel::ChangeCategory(CraftRecipeTabCategory category) {
  if (category == CurrentTabCategory) return;
  // Must change before the reload, which reads it to choose the recipes.
  CurrentTabCategory = category;
  ReloadRecipeList();
  if (OnChangeCategory) OnChangeCategory(category);
}

void CraftModel::ChangeMode() {
  Mode = Mode == CraftMode::Craft ? CraftMode::RecipeDetail : CraftMode::Craft;
  if (OnChangeMode) OnChangeMode(Mode);
  // During the tutorial a mode change binds the guided recipe's button again, found by its place
  // in the current list. The flag is false here and true in the RetryCraft step.
  if (!TutorialCompleted() && BindRecipeButtonInTutorial) {
    for (std::size_t i = 0; i < _recipeStatusList.size(); ++i)
      if (_recipeStatusList[i].RecipeId == TutorialConstant::GuidedCraftRecipeId)
        BindRecipeButtonInTutorial(static_cast<int>(i), false);
  }
}

void CraftModel::OnSelectRecipe(const CraftSelectedRecipeData& data) {
  // The same gesture opens the details in one mode and starts a drag in the other.
  if (Mode == CraftMode::RecipeDetail) {
    if (ShowRecipeDetail) ShowRecipeDetail(data.DraggingRecipeId);
  } else if (OnBeginDragRecipe) {
    OnBeginDragRecipe(data);
  }
}

void CraftModel::OnFinishRecipeDetailPopupShowAnimation() {
  if (TutorialCompleted()) return;
  // Progress is set before the guide opens, because ForceTransitionInTutorial reads it once the
  // guide has closed.
  UserData::Instance().TutorialData.Progress = TutorialProgress::GuideRecipeDetail;
  AddTutorialGuideScene();
}

void CraftModel::OnCloseRecipeDetailPopup() {
  if (TutorialCompleted()) return;
  UserData::Instance().TutorialData.Progress = TutorialProgress::BeginExploration;
  AddTutorialGuideScene();
}

void CraftModel::ForceTransitionInTutorial() {
  if (TutorialCompleted()) return;
  auto& progress = UserData::Instance().TutorialData.Progress;
  // Takes one step per call. Steps with a guide store the next progress first, and the guide's
  // closing leads back here with the new value. For example, FirstCraftTransition becomes
  // EnterFirstCraft and opens a guide; when that closes, the mode button is bound.
  switch (progress) {
    case TutorialProgress::FirstCraftTransition:
      BlockMultiTouchButton::UnbindTutorialButton();
      progress = TutorialProgress::EnterFirstCraft;
      AddTutorialGuideScene();
      break;
    case TutorialProgress::EnterFirstCraft:
      if (BindChangeModeButtonInTutorial) BindChangeModeButtonInTutorial();
      break;
    case TutorialProgress::GuideRecipeDetail:
      // The new value has no case of its own here, so a repeated call falls to the default and
      // does not bind again.
      progress = TutorialProgress::CloseRecipeDetail;
      if (BindCloseRecipeDetailButtonInTutorial) BindCloseRecipeDetailButtonInTutorial();
      break;
    case TutorialProgress::ConfirmedExplorationReward:
      progress = TutorialProgress::RetryCraft;
      AddTutorialGuideScene();
      break;
    case TutorialProgress::RetryCraft:
      for (std::size_t i = 0; i < _recipeStatusList.size(); ++i)
        if (_recipeStatusList[i].RecipeId == TutorialConstant::GuidedCraftRecipeId && BindRecipeButtonInTutorial)
          BindRecipeButtonInTutorial(static_cast<int>(i), true);
      break;
    case TutorialProgress::BeginCraft:
      if (BindCraftBoxButtonInTutorial) BindCraftBoxButtonInTutorial();
      break;
    // This step and FinishCraft bind buttons on the global scene bar, since the tutorial continues
    // outside this screen.
    case TutorialProgress::BeginExploration:
      if (SceneSwitchUi* bar = GlobalCanvas::GetSceneSwitchUi().GetComponent<SceneSwitchUi>())
        bar->BindExplorationButtonInTutorial();
      break;
    case TutorialProgress::FinishCraft:
      if (SceneSwitchUi* bar = GlobalCanvas::GetSceneSwitchUi().GetComponent<SceneSwitchUi>())
        bar->BindBattleTopButtonInTutorial();
      break;
    default:
      break;
  }
}

// ---- The queue ----

int32_t CraftModel::RecipeIdAt(int index) const {
  // Zero stands for no recipe, and OnDragAndDropRecipe gives up on it.
  if (index < 0 || static_cast<std::size_t>(index) >= _recipeStatusList.size()) return 0;
  return _recipeStatusList[static_cast<std::size_t>(index)].RecipeId;
}

namespace {
// A coroutine of its own, so that the handle lives in its frame: the guard's closure dies when a
// successful sync clears the guard, while the sync still runs.
engine::Task<bool> SyncBeforeTransition(engine::Ref<CraftModel> self) {
  // The screen is gone with its log: nothing is left to send.
  if (!self) co_return true;
  co_return co_await self->SendCraftSyncApi();
}
}  // namespace

void CraftModel::SetSyncGuard() {
  engine::Ref<CraftModel> self(this);
  // Called for each push and pick. It replaces the previous closure, so repeated calls do not
  // stack up several syncs.
  SceneLoader::Instance().OnBeforeTransition = [self] { return SyncBeforeTransition(self); };
}

void CraftModel::OnDragAndDropRecipe(int droppedItemIndex) {
  // The tutorial branch ends here, before anything is logged or the guard is set.
  if (!TutorialCompleted()) {
    if (HideDragGuideText) HideDragGuideText();
    BeginDummyCraft(droppedItemIndex);
    return;
  }
  const int32_t recipeId = RecipeIdAt(droppedItemIndex);
  UserCraftFacilityData* facility = CurrentFacilityData();
  if (recipeId == 0 || !facility) return;
  // One reading serves both the queue and the refresh below, so the two cannot differ by a second.
  const int64_t now = Now();
  auto [notice, frame] = facility->EnqueueRecipe(recipeId, now, _pickedAnimatingFrameList);
  // Without a frame the recipe was not queued. The notice is shown and nothing is logged, which
  // keeps the log in step with the local queue.
  if (!frame) {
    if (OnShowNoticeText) OnShowNoticeText(notice);
    return;
  }
  // Number, order and time come from the queued frame itself, so the server is told what the local
  // queue holds.
  _pushedCommandList.push_back({.RecipeId = recipeId,
                                .FrameNumber = frame->FrameNumber,
                                .CommandType = CraftCommandType::Start,
                                .OrderInSamePushedAt = frame->OrderInSamePushedAt,
                                .PushedAt = frame->PushedAt});
  SetSyncGuard();
  PlaySe(CraftConstant::PushSe);
  (void)UserData::Instance().SaveRecentRecipe(FacilityId, recipeId);
  // This tab starts with the recent recipes, which have just changed.
  if (CurrentTabCategory == CraftRecipeTabCategory::Recently) ReloadRecipeList();
  UpdateCraftBoxStatus(now);
}

void CraftModel::OnClickBox(int32_t frameNumber) {
  if (!TutorialCompleted()) {
    DummySkipConfirm();
    return;
  }
  // A box whose product is still animating ignores clicks, so the same product is not picked
  // twice.
  for (const CraftFrameData& f : _pickedAnimatingFrameList)
    if (f.FrameNumber == frameNumber) return;
  UserCraftFacilityData* facility = CurrentFacilityData();
  if (!facility) return;
  // A server queue that repeats a number, or names one past the facility's frames, leaves a
  // box with no frame: it answers as an empty one.
  const CraftFrameData* frame = facility->GetProductByFrameNumber(frameNumber);
  if (!frame || frame->IsEmpty()) return;
  UserData& user = UserData::Instance();
  // Tested before both the pick and the paid skip, since either one brings in items.
  if (user.ItemData.IsStorageCapacityOver()) {
    TransitionToStorageWithConfirmation();
    return;
  }
  // The remaining time dates from the last UpdateCraftBoxStatus, not from this click.
  if (frame->TotalRemainTime <= 0) {
    const int64_t now = Now();
    // This changes the facility's frames, so the frame pointer is not used afterwards. The
    // returned copy feeds the animation list and the log.
    std::optional<CraftFrameData> removed = facility->RemoveFinishedRecipeAndAddItem(frameNumber);
    if (!removed) return;
    _pickedAnimatingFrameList.push_back(*removed);
    PlaySe(CraftConstant::PickSe);
    _pushedCommandList.push_back({.RecipeId = removed->CraftRecipeId.value_or(0),
                                  .FrameNumber = frameNumber,
                                  .CommandType = CraftCommandType::Finish,
                                  .OrderInSamePushedAt = 0,
                                  .PushedAt = now});
    SetSyncGuard();
    UpdateCraftBoxStatus(now);
    return;
  }
  const int32_t recipeId = *frame->CraftRecipeId;
  const CraftRecipeSettingData* recipe = Recipe(recipeId);
  auto general = MasterData::Instance().General();
  const int32_t unit = general ? general->required_gem_for_craft_skip : 0;
  const int32_t price = SkipPrice(recipe ? recipe->required_sec : 0, frame->TotalRemainTime, unit);
  OpenSkipConfirm(price, recipeId, frameNumber);
}

// Charges by started units of time. Were a unit 60 seconds at 2 gems, 150 seconds left would give
// 2.5 + 1 = 3.5, cut to 3 units, or 6 gems. Exactly 120 seconds also gives 3 units, and zero
// seconds still gives 1. The smaller of the two times counts, so 900 seconds left on a 600-second
// recipe is priced as 600.
int32_t CraftModel::SkipPrice(int32_t requiredSec, int64_t totalRemainTime, int32_t unitPrice) {
  const float m = std::min(static_cast<float>(requiredSec), static_cast<float>(totalRemainTime));
  const float unitsExact = m / static_cast<float>(CraftConstant::RequiredGemForSkipUnitSec) + 1.0f;
  // A negative or absurd time from outside must not reach an undefined conversion.
  const int64_t units = unitsExact <= 0.0f ? 0 : unitsExact >= 2.0e9f ? 2'000'000'000 : static_cast<int64_t>(unitsExact);
  // Multiplied in 64 bits: two billion units times the largest 32-bit price still fits, and the
  // clamp then brings the result into the 32-bit range.
  const int64_t price = units * unitPrice;
  return static_cast<int32_t>(std::clamp<int64_t>(price, 0, std::numeric_limits<int32_t>::max()));
}

// The price is fixed when the popup opens and goes into the request as the expected cost, so the
// figure sent is the one the player agreed to. The gem balance is read at confirmation, as it may
// change while the popup is open.
void CraftModel::OpenSkipConfirm(int32_t expectedRequiredGem, int32_t recipeId, int32_t frameNumber) {
  engine::Ref<CraftModel> self(this);
  GlobalCanvas::OpenConfirmPopup(LocalizedString::Get("cr_skip_title"),
                                 LocalizedString::ReplaceWithKey("cr_skip_body", "count", expectedRequiredGem), "",
                                 LocalizedString::Get("co_skip"), LocalizedString::Get("co_cancel"), {},
                                 [self, expectedRequiredGem, recipeId, frameNumber] {
                                   if (!self) return;
                                   if (UserData::Instance().ResourceData.TotalGem() < expectedRequiredGem)
                                     self->TransitionToIapShopWithConfirmation(std::nullopt);
                                   else
                                     self->SendCraftSkipWithSync(expectedRequiredGem, recipeId, frameNumber);
                                 });
}

void CraftModel::SendCraftSkipWithSync(int32_t expectedRequiredGem, int32_t recipeId, int32_t frameNumber) {
  // The waiting log travels with the skip, so the server learns of the pushes and picks without a
  // separate sync first.
  Req::CraftSkipWithSyncApi body{.commands = Commands(_pushedCommandList),
                                 .expected_required_gem = expectedRequiredGem,
                                 .paid_craft_id = recipeId,
                                 .paid_frame_number = frameNumber};
  engine::Ref<CraftModel> self(this);
  const int32_t facilityId = FacilityId;
  SendApi(ApiType::CraftSkipWithSync, body, [self, facilityId, frameNumber](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Res::CraftSkipWithSyncApi>(request);
    UserData& user = UserData::Instance();
    user.ItemData.UpdateFromServer(answer.items);
    if (answer.vc) user.ResourceData.UpdateGemFromServer(*answer.vc);
    GlobalCanvas::UpdatePlayerGemCount();
    GlobalCanvas::EnqueueMissionProgressNotifications(answer.updated_missions, answer.updated_trophy_missions);
    // The answer means the log has arrived. If the screen is gone, its log went with it, but the
    // guard sits in SceneLoader and still has to be removed.
    if (self) self->ClearCommandList();
    else SceneLoader::Instance().OnBeforeTransition = nullptr;
    // The skipped frame must be copied before UpdateFromServer, which brings in the queue as it
    // stands after the skip. Done later, the product to animate could no longer be found.
    if (self)
      if (const UserCraftFacilityData* facility = user.CraftData.GetFacilityData(facilityId))
        if (const CraftFrameData* skipped = facility->GetProductByFrameNumber(frameNumber))
          self->_pickedAnimatingFrameList.push_back(*skipped);
    user.CraftData.UpdateFromServer(answer.available_facilities);
    if (!self) return;
    self->UpdateCraftBoxStatus(Now());
    PlaySe(CraftConstant::PickSe);
    // The skip can move the time at which the last recipe ends, so the reminder is set anew from
    // the updated queue.
    self->RegisterLocalNotificationAllRecipeFinishedAtOnSync();
  });
}

void CraftModel::OnFinishPickAnimation(int32_t frameNumber) {
  // In the tutorial the entry stays: the dummy pick leaves its frame in the facility, and this
  // list is what marks it as picked.
  if (!TutorialCompleted()) return;
  // Once the entry is gone, OnClickBox accepts clicks on this box again.
  std::erase_if(_pickedAnimatingFrameList, [&](const CraftFrameData& f) { return f.FrameNumber == frameNumber; });
  UpdateCraftBoxStatus(Now());
}

void CraftModel::UpdateCraftBoxStatus(int64_t currentTime) {
  UserCraftFacilityData* facility = CurrentFacilityData();
  if (!facility) return;
  // Remaining times are stored values, so they are brought up to date before the view reads them.
  facility->RefreshRemainTimes(currentTime);
  if (OnUpdateCraftBoxStatus) OnUpdateCraftBoxStatus(facility->CraftFrameList(), _pickedAnimatingFrameList);
}

void CraftModel::StartUpdateCraftStatus() {
  if (!TutorialCompleted()) return;
  engine::StartRoutine(*this, CraftStatusUpdater());
}

engine::Task<> CraftModel::CraftStatusUpdater() {
  // Updates before it waits, so the boxes are current at once and not one interval late. The loop
  // has no exit of its own.
  while (true) {
    UpdateCraftBoxStatus(Now());
    co_await engine::Delay(CraftConstant::CraftViewUpdateInterval);
  }
}

// ---- The log ----

engine::Task<bool> CraftModel::SendCraftSyncApi() {
  // Nothing to send counts as success, so a scene change that waits on the guard can go on.
  if (_pushedCommandList.empty()) co_return true;
  // Set from the local queue before the request goes out, because the app may be on its way to the
  // background and the answer may come late.
  RegisterLocalNotificationAllRecipeFinishedAtOnSync();
  Req::CraftSyncApi body{.commands = Commands(_pushedCommandList)};
  engine::Ref<CraftModel> self(this);
  // Named, not a temporary of the awaited call: the compiler's temporaries inside a co_await
  // are not to be trusted with a handle's count.
  OnSuccess onSuccess = [self](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Res::CraftSyncApi>(request);
    UserData& user = UserData::Instance();
    // User data is updated even when the screen is gone; clearing the log and redrawing the boxes
    // need the model.
    user.ItemData.UpdateFromServer(answer.items);
    GlobalCanvas::EnqueueMissionProgressNotifications(answer.updated_missions, answer.updated_trophy_missions);
    if (self) self->ClearCommandList();
    else SceneLoader::Instance().OnBeforeTransition = nullptr;
    user.CraftData.UpdateFromServer(answer.available_facilities);
    if (self) self->UpdateCraftBoxStatus(Now());
  };
  const bool sent = co_await SendApiWithResult(ApiType::CraftSync, body, std::move(onSuccess));
  // When this is false because the request failed, the log and guard remain, so a later sync can
  // send the same entries.
  co_return sent;
}

void CraftModel::SendCraftSyncApiIfEnabled() {
  // While any request is running the sync is skipped; the entries stay in the log for the next
  // occasion.
  if (!TutorialCompleted() || ApiRequest::RequestingCount() > 0) return;
  SendCraftSyncApi().Forget();
}

void CraftModel::ClearCommandList() {
  // Log and guard go together: the guard is set when an entry is added and has no work once the
  // log is empty.
  _pushedCommandList.clear();
  SceneLoader::Instance().OnBeforeTransition = nullptr;
}

void CraftModel::RegisterLocalNotificationAllRecipeFinishedAtOnSync() {
  // Cancelled before the setting is tested, so a reminder registered earlier also goes away once
  // the player has turned them off.
  LocalNotificationUtil::CancelCraftCompleted(FacilityId);
  UserData& user = UserData::Instance();
  if (!user.Config.Notification.CraftCompleted) return;
  const UserCraftFacilityData* facility = user.CraftData.GetFacilityData(FacilityId);
  if (!facility) return;
  // Looks for the latest finish. Frames ending at 1000 and 1600 with the time at 1200 give a
  // reminder in 400 seconds; if the latest end has passed, none is registered.
  int64_t last = 0;
  for (const CraftFrameData& f : facility->CraftFrameList()) last = std::max(last, f.FinishedAt);
  const int64_t delay = last - Now();
  if (delay > 0) LocalNotificationUtil::RegisterCraftCompleted(FacilityId, delay);
}

// ---- Facility level-up ----

engine::Task<bool> CraftModel::LevelUpFacility() {
  const UserCraftFacilityData* facility = CurrentFacilityData();
  if (!facility || facility->IsLevelMax()) co_return false;
  // The waiting log goes along here as well, so no sync is needed before a level-up.
  Req::FacilityLevelUpWithSyncApi body{.facility_id = FacilityId, .commands = Commands(_pushedCommandList)};
  engine::Ref<CraftModel> self(this);
  OnSuccess onSuccess = [self](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Res::FacilityLevelUpWithSyncApi>(request);
    UserData& user = UserData::Instance();
    if (self) self->ClearCommandList();
    else SceneLoader::Instance().OnBeforeTransition = nullptr;
    user.ItemData.UpdateFromServer(answer.items);
    user.CraftData.UpdateFromServer(answer.available_facilities);
    GlobalCanvas::EnqueueMissionProgressNotifications(answer.updated_missions, answer.updated_trophy_missions);
    if (!self) return;
    // Comes after the craft data update, because it reads the finish times from there.
    self->RegisterLocalNotificationAllRecipeFinishedAtOnSync();
    // A new level can unlock recipes, so the recipe list and boxes are built again.
    self->InitFacility();
  };
  const bool levelled = co_await SendApiWithResult(ApiType::FacilityLevelUpWithSync, body, std::move(onSuccess));
  co_return levelled;
}

// Gives the bastion level still needed for the next facility level. At level 2 it looks for the
// row of level 3; if that asks for bastion 5, a bastion of 4 returns 5 and a bastion of 5 returns
// nothing. Nothing is also the answer when the table, the bastion level or the next row is absent,
// so it does not by itself mean that a level-up is possible.
std::optional<int32_t> CraftModel::BastionLevelShortOf(int32_t facilityId, int32_t currentLevel) {
  auto table = MasterData::Instance().FacilityLevel();
  if (!table) return std::nullopt;
  const std::optional<int32_t> bastion = UserData::Instance().BastionLevel();
  if (!bastion) return std::nullopt;
  for (const FacilityLevelSettingData& row : table->Array())
    if (row.facility_id == facilityId && row.facility_level == currentLevel + 1)
      return *bastion < row.required_bastion_level ? std::optional(row.required_bastion_level) : std::nullopt;
  return std::nullopt;
}

// ---- The tutorial ----

void CraftModel::BeginDummyCraft(int droppedItemIndex) {
  // Queues the recipe locally but adds no log entry and sets no guard, so the tutorial craft is
  // not sent by a sync.
  if (UserCraftFacilityData* facility = CurrentFacilityData())
    (void)facility->EnqueueRecipe(RecipeIdAt(droppedItemIndex), Now(), _pickedAnimatingFrameList);
  PlaySe(CraftConstant::PushSe);
  UpdateCraftBoxStatus(Now());
  // When the guide closes, this progress binds the craft box button, whose click leads to
  // DummySkipConfirm.
  UserData::Instance().TutorialData.Progress = TutorialProgress::BeginCraft;
  AddTutorialGuideScene();
}

void CraftModel::DummySkipConfirm() {
  engine::Ref<CraftModel> self(this);
  // The popup names a fixed gem count, but confirming it spends no gems and sends no request.
  CommonPopup& popup = GlobalCanvas::OpenConfirmPopup(
      LocalizedString::Get("cr_skip_title"),
      LocalizedString::ReplaceWithKey("cr_skip_body", "count", TutorialConstant::DummyCraftSkipRequiredGemCount), "",
      LocalizedString::Get("co_skip"), LocalizedString::Get("co_cancel"), {}, [self] {
        if (!self) return;
        if (const UserCraftFacilityData* facility = self->CurrentFacilityData())
          for (const CraftFrameData& f : facility->CraftFrameList())
            if (!f.IsEmpty()) {
              // Takes the first filled frame and stops. The copy goes into the animation list
              // while the frame itself stays in the facility.
              self->_pickedAnimatingFrameList.push_back(f);
              break;
            }
        self->UpdateCraftBoxStatus(Now());
        PlaySe(CraftConstant::PickSe);
        UserData::Instance().TutorialData.Progress = TutorialProgress::FinishCraft;
        self->AddTutorialGuideScene();
      });
  // Held as a handle so that the callback below can tell whether the popup still exists when its
  // show animation ends.
  _skipPopup = engine::Ref<CommonPopup>(&popup);
  popup.ForceOverwriteOnFinishShowAnimation([self] {
    if (self && self->_skipPopup) self->_skipPopup->BindOkButtonInTutorial();
  });
}

}  // namespace Vantor
