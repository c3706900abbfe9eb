/*
 * Declares a popup that holds one toggle and one button for each card sort type, together with the
 * current choice. The fields are public because the choice table reaches them through pointers to
 * members.
 */
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "framework/PopupBase.h"
#include "records/CardTypes.h"

namespace engine {
class GameObject;
}

namespace Vantor {

class ToggleableObject;

// Chooses how a card list sorts: OK reports the choice, Cancel nothing.
class SelectCardSortTypePopup : public PopupBase {
 public:
  using DecideCallback = std::function<void(CardSortType)>;

  CardSortType _selectedSortType = CardSortType::Id;
  // Each toggle belongs to the button of the same name further down; a table row joins the two
  // with their sort type.
  engine::Ref<ToggleableObject> _idObject;
  engine::Ref<ToggleableObject> _rarityObject;
  engine::Ref<ToggleableObject> _rankObject;
  engine::Ref<ToggleableObject> _levelObject;
  engine::Ref<ToggleableObject> _costObject;
  engine::Ref<ToggleableObject> _hpObject;
  engine::Ref<ToggleableObject> _atkObject;
  engine::Ref<ToggleableObject> _defObject;
  engine::Ref<BlockMultiTouchButton> _idButton;
  engine::Ref<BlockMultiTouchButton> _rarityButton;
  engine::Ref<BlockMultiTouchButton> _rankButton;
  engine::Ref<BlockMultiTouchButton> _levelButton;
  engine::Ref<BlockMultiTouchButton> _costButton;
  engine::Ref<BlockMultiTouchButton> _hpButton;
  engine::Ref<BlockMultiTouchButton> _atkButton;
  engine::Ref<BlockMultiTouchButton> _defButton;

  // The callback runs later, on OK, so whatever it captures must still be valid then or be tested
  // inside it.
  void Init(CardSortType beforeType, DecideCallback onDecideSortType);
  void ChangeSelectedCartType(CardSortType sortType);
};

engine::GameObject& BuildSelectCardSortTypePopup(engine::GameObject& parent);

}  // namespace Vantor
