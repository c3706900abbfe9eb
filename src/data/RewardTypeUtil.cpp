/*
 * Maps a reward type to an item type and uses that mapping to test a reward against an item.
 */
#include "data/RewardTypeUtil.h"

#include <stdexcept>
#include <string>

#include "data/ItemLookup.h"
#include "data/RequireRecord.h"

namespace Vantor::RewardTypeUtil {

ItemType ConvertToItemType(RewardType rewardType, int32_t id) {
  switch (rewardType) {
    case RewardType::GEM: return ItemType::Gem;
    case RewardType::ITEM: return static_cast<ItemType>(RequireItemSetting(id).type);
    case RewardType::CHARACTER_CARD: return ItemType::CharacterCard;
    case RewardType::FACILITY_UNLOCKED: return ItemType::CraftFacilityUnlocked;
    case RewardType::STORY_UNLOCKED: return ItemType::StoryUnlocked;
    case RewardType::TROPHY: return ItemType::Trophy;
  }
  // Reached only by a value outside the enumeration, since every case above returns.
  throw std::runtime_error("Invalid RewardType:" + std::to_string(static_cast<int32_t>(rewardType)));
}

bool IsMatchToItemId(RewardType rewardType, int32_t rewardValue, int32_t targetItemId) {
  // Comparing the ids first lets a reward with another id answer false without any lookup, and
  // without the throw for an invalid reward type.
  if (rewardValue != targetItemId) return false;
  ItemType type = ConvertToItemType(rewardType, rewardValue);
  const ItemSettingData* item = FindRecord<ItemSettingData>(targetItemId);
  return item != nullptr && static_cast<ItemType>(item->type) == type;
}

}  // namespace Vantor::RewardTypeUtil
