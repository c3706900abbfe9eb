#pragma once

#include <cstdint>
#include <optional>

#include "records/ItemType.h"

namespace Vantor {

// What one item icon shows: the kind and id of the thing, its count, where it comes from and
// whether it is grayed out or locked (with the level that unlocks it).
class ItemIconUiData {
 public:
  ItemIconUiData(Vantor::ItemType itemType, int32_t id, std::optional<int32_t> count,
                 Vantor::RewardOriginType rewardOriginType, bool withGrayedOut, bool isLocked,
                 std::optional<int32_t> unLockedLevel)
      : _itemType(itemType),
        _id(id),
        _count(count),
        _rewardOriginType(rewardOriginType),
        _withGrayedOut(withGrayedOut),
        _isLocked(isLocked),
        _unLockedLevel(unLockedLevel) {}

  Vantor::ItemType ItemType() const { return _itemType; }
  // An item, card or trophy id, or the id of the unlocked facility or story.
  int32_t Id() const { return _id; }
  std::optional<int32_t> Count() const { return _count; }
  Vantor::RewardOriginType RewardOriginType() const { return _rewardOriginType; }
  bool WithGrayedOut() const { return _withGrayedOut; }
  bool IsLocked() const { return _isLocked; }
  std::optional<int32_t> UnLockedLevel() const { return _unLockedLevel; }

  bool operator==(const ItemIconUiData&) const = default;

 private:
  Vantor::ItemType _itemType;
  int32_t _id;
  std::optional<int32_t> _count;
  Vantor::RewardOriginType _rewardOriginType;
  bool _withGrayedOut;
  bool _isLocked;
  std::optional<int32_t> _unLockedLevel;
};

}  // namespace Vantor
