#pragma once

#include <cstdint>
#include <span>

#include "engine/json/OrderedMap.h"
#include "network/ApiResponseSchema.h"
#include "records/ItemData.h"

namespace Vantor {

// The player's item counts by item id and the storage level, as the server last reported them
// and as the client-side craft queue changes them in between.
class UserItemData {
 public:
  using CountMap = engine::OrderedMap<int32_t, int32_t>;

  // The server's counts once the tutorial is completed; before that the tutorial's counts for
  // its current checkpoint.
  const CountMap& CountDic() const;
  int32_t GetCount(int32_t itemId) const;
  // Changes the server's counts, never a tutorial dummy.
  void SetCount(int32_t itemId, int32_t count) { _count.Set(itemId, count); }
  void ChangeCount(int32_t itemId, int32_t change) { SetCount(itemId, GetCount(itemId) + change); }
  bool HasEnoughCount(std::span<const ItemData> requiredItems) const;
  // Replaces every count; a repeated id keeps its last count, a null list empties.
  void UpdateFromServer(const Network::List<Network::ApiResponseSchema::Definition::Item>& items);

  // 1 while the tutorial runs.
  int32_t StorageLevel() const;
  void SetStorageLevel(int32_t storageLevel) { _storageLevel = storageLevel; }
  // The server's counts of storage items, also during the tutorial.
  int64_t CurrentStorageTargetCount() const;
  // Needs the storage level's master row.
  int32_t StorageCapacityCount() const;
  bool IsStorageCapacityOver() const { return CurrentStorageTargetCount() > StorageCapacityCount(); }
  bool IsStorageLevelMax() const;

 private:
  CountMap _count;
  int32_t _storageLevel = 0;
};

}  // namespace Vantor
