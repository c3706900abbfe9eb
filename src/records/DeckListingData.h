#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace Vantor {

class CardParameterData;

// A picker row's relation to the deck being edited.
enum class DeckMemberSelectableStatusType : int32_t {
  Addable = 0,
  Removable = 1,  // the card sits in the slot being edited
  ExistsInAnotherSlot = 2,
};

enum class DeckItemSelectableStatusType : int32_t {
  Addable = 0,
  Removable = 1,
  ExistsInAnotherSlot = 2,
};

// One row of the deck member picker. The card's computed parameters are shared, never changed.
struct DeckMemberListingCardData {
  DeckMemberListingCardData(std::shared_ptr<const CardParameterData> parameterData,
                            DeckMemberSelectableStatusType statusType)
      : Parameter(std::move(parameterData)), SelectableStatus(statusType) {}

  std::shared_ptr<const CardParameterData> Parameter;
  DeckMemberSelectableStatusType SelectableStatus;
};

// One row of the battle-item picker.
struct DeckItemListingData {
  DeckItemListingData(int32_t itemId, int32_t count, DeckItemSelectableStatusType status)
      : ItemId(itemId), Count(count), Status(status) {}

  int32_t ItemId;
  int32_t Count;  // the owned count
  DeckItemSelectableStatusType Status;
};

}  // namespace Vantor
