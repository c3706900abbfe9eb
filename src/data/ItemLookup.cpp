/*
 * Finds an item's master record by id and turns a missing one into an exception that names the id.
 */
#include "data/ItemLookup.h"

#include <stdexcept>
#include <string>

#include "data/RequireRecord.h"

namespace Vantor {

const ItemSettingData& RequireItemSetting(int32_t itemId) {
  const ItemSettingData* item = FindRecord<ItemSettingData>(itemId);
  if (item == nullptr) throw std::runtime_error("No item record for item id " + std::to_string(itemId));
  return *item;
}

}  // namespace Vantor
