#pragma once

#include <cstdint>

#include "data/ItemSettingData.h"

namespace Vantor {

// The item's master record. An item id without one means a broken archive, which throws.
const ItemSettingData& RequireItemSetting(int32_t itemId);

}  // namespace Vantor
