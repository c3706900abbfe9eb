/*
 * Holds the logic of the storage screen and of the disposal screen opened from it. StorageModel
 * derives its list from UserData by tab, keeps the selection as an item id, and reloads after a
 * tab change, a level-up or the unloading of a child scene. DisposeItemModel steps a count and
 * sends it if the player owns that many. Server answers are written to UserData first, and the
 * callbacks that redraw the views follow.
 */
#include "storage/StorageModel.h"

#include <algorithm>

#include "api/ApiRequestSchema.h"
#include "data/ItemLookup.h"
#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "player/UserData.h"
#include "records/ItemType.h"
#include "text/LocalizedString.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

namespace Res = Network::ApiResponseSchema;
namespace Req = Network::ApiRequestSchema;

// A type in neither pair falls to Other, so a new item type shows up there and under All without a
// change here.
bool PassesTab(StorageTabCategory category, ItemType type) {
  const bool craftOrBattle = type == ItemType::CraftMaterial || type == ItemType::BattleItem;
  const bool buildUp = type == ItemType::BuildupItem || type == ItemType::SkillUpItem;
  switch (category) {
    case StorageTabCategory::All: return true;
    case StorageTabCategory::CraftOrBattle: return craftOrBattle;
    case StorageTabCategory::BuildUp: return buildUp;
    case StorageTabCategory::Other: return !craftOrBattle && !buildUp;
  }
  return false;
}

// Empty when the item table is missing or has no row for the id.
std::optional<ItemType> TypeOf(int32_t itemId) {
  auto items = MasterData::Instance().Item();
  const ItemSettingData* row = items ? items->ByID(itemId) : nullptr;
  if (!row) return std::nullopt;
  return static_cast<ItemType>(row->type);
}

}  // namespace

// Rebuilds the list from nothing, so an index taken from the earlier list may name another item
// afterwards.
void StorageModel::ReloadItemList() {
  StorageItemDataList.clear();
  const UserData& user = UserData::Instance();
  for (const auto& [itemId, count] : user.ItemData.CountDic()) {
    if (count < 1) continue;
    // An id the item table lacks has no tab to go in.
    const std::optional<ItemType> type = TypeOf(itemId);
    if (!type || !PassesTab(CurrentTabCategory, *type)) continue;
    StorageItemDataList.push_back(ItemData(itemId, count));
  }
  // These counts are kept outside ItemData, so they are added separately, after the ordinary
  // items, and only under All and Other.
  if (CurrentTabCategory == StorageTabCategory::All || CurrentTabCategory == StorageTabCategory::Other) {
    for (const auto& [ticketId, count] : user.GachaTicketCountDic)
      if (count >= 1) StorageItemDataList.push_back(ItemData(ticketId, count));
    if (user.SkipTicketCount > 0)
      StorageItemDataList.push_back(ItemData(Constant::ItemId::SkipTicket, user.SkipTicketCount));
    if (user.StaminaItemCount > 0)
      StorageItemDataList.push_back(ItemData(Constant::ItemId::StaminaItem, user.StaminaItemCount));
  }
  if (OnReloadStorageItemList) OnReloadStorageItemList();
}

void StorageModel::ChangeCategory(StorageTabCategory category) {
  // Pressing the tab that is already open keeps the selection and does not reload.
  if (category == CurrentTabCategory) return;
  CurrentTabCategory = category;
  if (OnChangeCategory) OnChangeCategory(category);
  // Cleared because the selected item may not belong to the new tab.
  ChangeSelectedItemIndex(std::nullopt);
  ReloadItemList();
}

void StorageModel::ChangeSelectedItemIndex(std::optional<int32_t> index) {
  // An index outside the list counts as no selection: with 5 entries, 4 selects the last one,
  // while 5 and -1 both clear it.
  if (index && (*index < 0 || static_cast<std::size_t>(*index) >= StorageItemDataList.size())) index.reset();
  SelectedItemId = index ? std::optional<int32_t>(StorageItemDataList[static_cast<std::size_t>(*index)].ItemId)
                         : std::nullopt;
  if (OnChangeSelectedItemId) OnChangeSelectedItemId(SelectedItemId);
}

engine::Task<bool> StorageModel::LevelUp() {
  engine::Ref<StorageModel> self(this);
  // The call is made before the await: a temporary inside a co_await expression is not safe here.
  OnSuccess onSuccess = [self](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Res::StorageLevelUpApi>(request);
    UserData& user = UserData::Instance();
    user.ItemData.SetStorageLevel(answer.storage_level);
    user.ItemData.UpdateFromServer(answer.items);
    GlobalCanvas::EnqueueMissionProgressNotifications(answer.updated_missions, answer.updated_trophy_missions);
    // The player's data is updated even if the screen has gone; only the redraw needs the model.
    if (!self) return;
    self->ReloadItemList();
    if (self->OnLevelUp) self->OnLevelUp();
  };
  engine::Task<bool> sending = SendApiWithResult(ApiType::StorageLevelUp, std::move(onSuccess));
  co_return co_await std::move(sending);
}

void StorageModel::AddDisposeItemScene() {
  if (!SelectedItemId || UserData::Instance().ItemData.GetCount(*SelectedItemId) < 1) return;
  // Copied so that the child scene gets this id whatever is selected later.
  const int32_t itemId = *SelectedItemId;
  Route::AddChildScene(SceneName::DisposeItem, Route::Filling<DisposeItemModel>([itemId](DisposeItemModel& dispose) {
                         dispose.DisposedItemId = itemId;
                       }));
}

void StorageModel::OnBeforeUnloadChildScene(bool isTopScene) {
  Model::OnBeforeUnloadChildScene(isTopScene);
  // Disposing of the last one leaves the selection naming an item no longer owned, so it is
  // dropped before the list is rebuilt.
  if (SelectedItemId && UserData::Instance().ItemData.GetCount(*SelectedItemId) < 1) ChangeSelectedItemIndex(std::nullopt);
  ReloadItemList();
  if (OnUpdateStorageCount) OnUpdateStorageCount();
}

int32_t DisposeItemModel::PossessedCount() const { return UserData::Instance().ItemData.GetCount(DisposedItemId); }

// Reset gives 1, or the possessed count if that is below 1, and skips the clamp. The other changes
// are held to the owned range: with 7 owned, 1 + 10 becomes 7 and 5 - 10 becomes 1.
void DisposeItemModel::ChangeDisposedCount(DisposeItemChangedCountType type) {
  const int32_t possessed = PossessedCount();
  int32_t candidate = WillDisposeCount;
  switch (type) {
    case DisposeItemChangedCountType::Reset: candidate = possessed < 1 ? possessed : DisposedCountMin; break;
    case DisposeItemChangedCountType::Max: candidate = possessed; break;
    case DisposeItemChangedCountType::Plus1: candidate = WillDisposeCount + 1; break;
    case DisposeItemChangedCountType::Plus10: candidate = WillDisposeCount + 10; break;
    case DisposeItemChangedCountType::Minus1: candidate = WillDisposeCount - 1; break;
    case DisposeItemChangedCountType::Minus10: candidate = WillDisposeCount - 10; break;
  }
  if (type != DisposeItemChangedCountType::Reset) {
    if (candidate < DisposedCountMin) candidate = DisposedCountMin;
    else if (candidate > possessed) candidate = possessed;
  }
  WillDisposeCount = candidate;
  if (OnChangeDisposedCount) OnChangeDisposedCount();
}

void DisposeItemModel::SendDisposeItemApi() {
  const int32_t possessed = PossessedCount();
  // The owned count is read again here, as it may differ from the one the player chose against.
  if (possessed < 1 || WillDisposeCount < 1 || WillDisposeCount > possessed) return;
  // Copies go into the callback, so the message names the item and count that were sent even if
  // the model changes or goes away meanwhile.
  const int32_t itemId = DisposedItemId;
  const int32_t count = WillDisposeCount;
  engine::Ref<DisposeItemModel> self(this);
  SendApi(ApiType::StorageDisposeItem, Req::StorageDisposeItemApi{itemId, count},
          [self, itemId, count](const ApiRequest& request) {
            auto answer = Route::ReadAnswer<Res::StorageDisposeItemApi>(request);
            UserData::Instance().ItemData.UpdateFromServer(answer.items);
            const std::string name = LocalizeUtil::GetItemName(itemId);
            GlobalCanvas::OpenMessagePopup(
                LocalizedString::Get("dsi_cm_title"),
                LocalizedString::Replace(LocalizedString::ReplaceWithKey("dsi_cm_body", "name", name), "count", count),
                "", std::nullopt, [self] {
                  // Handed to the message popup instead of being called here, so the disposal
                  // screen does not start closing as soon as the answer arrives.
                  if (self && self->OnFinishDisposeItem) self->OnFinishDisposeItem();
                });
          });
}

}  // namespace Vantor
