/*
 * Finds an item record by id and throws an error naming the id when table or record is missing, so
 * callers never get null.
 */
#include "items/ItemLookup.h"

#include <stdexcept>
#include <string>

#include "data/MasterData.h"

namespace Vantor {

const ItemSettingData& RequireItemSetting(int32_t itemId) {
  auto items = MasterData::Instance().Item();
  const ItemSettingData* item = items ? items->ByID(itemId) : nullptr;
  if (item == nullptr) throw std::runtime_error("No item record for item id " + std::to_string(itemId));
  return *item;
}

}  // namespace Vantor
