/*
 * Declares a popup that keeps one chosen item sort type, with a toggle and a button for each
 * choice. The builder fills the widget fields, and Init then uses them to show the earlier choice
 * and bind the clicks.
 */
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "framework/PopupBase.h"
#include "records/ItemType.h"

namespace engine {
class GameObject;
}

namespace Vantor {

class ToggleableObject;

// Chooses how the battle-item picker sorts: OK reports the choice, Cancel nothing.
class SelectItemSortTypePopup : public PopupBase {
 public:
  using DecideCallback = std::function<void(ItemSortType)>;

  // Read only when OK is pressed, so each click must store its choice here at once.
  ItemSortType _selectedSortType = ItemSortType::Id;
  engine::Ref<ToggleableObject> _idObject;
  engine::Ref<ToggleableObject> _rarityObject;
  engine::Ref<ToggleableObject> _countObject;
  engine::Ref<BlockMultiTouchButton> _idButton;
  engine::Ref<BlockMultiTouchButton> _rarityButton;
  engine::Ref<BlockMultiTouchButton> _countButton;

  void Init(ItemSortType beforeType, DecideCallback onDecideSortType);
  void ChangeSelectedSortType(ItemSortType sortType);
};

engine::GameObject& BuildSelectItemSortTypePopup(engine::GameObject& parent);

}  // namespace Vantor
