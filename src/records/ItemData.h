#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/json/Json.h"
#include "records/ItemType.h"

namespace Vantor {

// An amount of one item.
struct ItemData {
  ItemData(int32_t itemId, int32_t count) : ItemId(itemId), Count(count) {}

  // One entry per id, its count from the same position of the count list; nothing is dropped.
  // The count list must be at least as long as the id list.
  static std::vector<ItemData> CreateList(std::span<const int32_t> itemIdList, std::span<const int32_t> itemCountList);

  int32_t ItemId;
  int32_t Count;

  bool operator==(const ItemData&) const = default;
};

// An amount of something whose kind the id does not imply.
struct ItemDataWithType {
  ItemDataWithType(Vantor::ItemType itemType, int32_t itemId, int32_t count)
      : ItemType(itemType), ItemId(itemId), Count(count) {}

  Vantor::ItemType ItemType;
  int32_t ItemId;
  int32_t Count;

  bool operator==(const ItemDataWithType&) const = default;
};

// The sort of the battle-item picker, kept in the saved player state.
struct ItemListingConditionData {
  ItemSortType SortType = ItemSortType::Id;
  bool IsAscending = false;

  VANTOR_JSON(ItemListingConditionData, (SortType, "sort_type"), (IsAscending, "is_ascending"))
};

}  // namespace Vantor
