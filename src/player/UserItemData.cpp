/*
 * Answers item counts and storage figures, choosing between the server's values and the tutorial's
 * by the TutorialData held in UserData. GetCount and HasEnoughCount read through CountDic and so
 * follow the tutorial, while CurrentStorageTargetCount reads _count directly.
 */
#include "player/UserItemData.h"

#include "data/ItemUtil.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"

namespace Vantor {

const UserItemData::CountMap& UserItemData::CountDic() const {
  const UserTutorialData& tutorial = UserData::Instance().TutorialData;
  if (tutorial.IsTutorialCompleted) return _count;
  // The bounds are exclusive: a Progress that has just reached a checkpoint already gets the
  // counts that follow it.
  if (tutorial.Progress < TutorialProgress::CompletedExploration) return TutorialConstant::DummyItemDicBeforeExploration();
  if (tutorial.Progress < TutorialProgress::FinishCraft) return TutorialConstant::DummyItemDicAfterExploration();
  return TutorialConstant::DummyItemDicAfterCraft();
}

int32_t UserItemData::GetCount(int32_t itemId) const {
  const int32_t* count = CountDic().Find(itemId);
  return count ? *count : 0;
}

bool UserItemData::HasEnoughCount(std::span<const ItemData> requiredItems) const {
  for (const ItemData& item : requiredItems) {
    if (GetCount(item.ItemId) < item.Count) return false;
  }
  return true;
}

void UserItemData::UpdateFromServer(const Network::List<Network::ApiResponseSchema::Definition::Item>& items) {
  // Built from empty rather than merged, so an item the answer leaves out counts as 0 afterwards.
  CountMap rebuilt;
  if (items) {
    for (const auto& item : *items) rebuilt.Set(item.id, item.count);
  }
  _count = std::move(rebuilt);
}

int32_t UserItemData::StorageLevel() const {
  return UserData::Instance().TutorialData.IsTutorialCompleted ? _storageLevel : 1;
}

int64_t UserItemData::CurrentStorageTargetCount() const {
  // Summed in 64 bits, since many int32 counts together can exceed the range of one.
  int64_t sum = 0;
  for (const auto& [itemId, count] : _count) {
    if (ItemUtil::IsStorageTarget(itemId)) sum += count;
  }
  return sum;
}

int32_t UserItemData::StorageCapacityCount() const {
  return RequireRecord<StorageLevelSettingData>(StorageLevel()).max_capacity;
}

bool UserItemData::IsStorageLevelMax() const {
  // At level 4 this looks for a row 5; a table that is not there also answers true.
  auto levels = MasterData::Instance().StorageLevel();
  return !(levels && levels->Exist(StorageLevel() + 1));
}

}  // namespace Vantor
