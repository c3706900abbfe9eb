/*
 * An item's master record, keyed by id; type is a raw integer that ItemUtil casts to ItemType when
 * it needs it.
 */
#pragma once

#include <cstdint>

#include "engine/json/Json.h"

namespace Vantor {

struct ItemSettingData {
  int32_t id = 0;
  int32_t rarity = 0;  // from 1
  int32_t type = 0;    // ItemType
  int32_t bringable_count_in_battle = 0;
  int32_t cooldown_millisec = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(ItemSettingData, id, rarity, type, bringable_count_in_battle, cooldown_millisec)
};

}  // namespace Vantor
