/*
 * Pairs two parallel arrays, ids and counts, into one list of item amounts.
 */
#include "records/ItemData.h"

#include <stdexcept>

namespace Vantor {

std::vector<ItemData> ItemData::CreateList(std::span<const int32_t> itemIdList,
                                           std::span<const int32_t> itemCountList) {
  // Only a shorter count list throws; with 2 ids and 3 counts the third count is ignored.
  if (itemCountList.size() < itemIdList.size()) {
    throw std::runtime_error("Item count list is shorter than the item id list");
  }
  std::vector<ItemData> list;
  list.reserve(itemIdList.size());
  for (std::size_t i = 0; i < itemIdList.size(); ++i) list.emplace_back(itemIdList[i], itemCountList[i]);
  return list;
}

}  // namespace Vantor
