/*
 * Ties the popup to the shared SortTypeChoices templates through one table that pairs each sort
 * type with the toggle and button fields showing it. Building, opening and choosing all walk that
 * table. The builder has to run before Init, because it fills the fields that Init reaches through
 * the table's member pointers, and empty ones are skipped.
 */
#include "items/SelectItemSortTypePopup.h"

#include "data/LocalizeUtil.h"
#include "framework/GlobalCanvasBuilder.h"
#include "items/SortTypeChoices.h"

namespace Vantor {
namespace {

using Choice = SortTypeChoices::Choice<SelectItemSortTypePopup, ItemSortType>;
// Order is layout order, two to a row: Id at (-200, 220), Rarity at (200, 220), PossessedCount at
// (-200, 110).
constexpr Choice kChoices[] = {
    {ItemSortType::Id, &SelectItemSortTypePopup::_idObject, &SelectItemSortTypePopup::_idButton},
    {ItemSortType::Rarity, &SelectItemSortTypePopup::_rarityObject, &SelectItemSortTypePopup::_rarityButton},
    {ItemSortType::PossessedCount, &SelectItemSortTypePopup::_countObject, &SelectItemSortTypePopup::_countButton},
};

}  // namespace

void SelectItemSortTypePopup::Init(ItemSortType beforeType, DecideCallback onDecideSortType) {
  SortTypeChoices::Init<SelectItemSortTypePopup, ItemSortType>(*this, kChoices, beforeType, std::move(onDecideSortType),
                                                               &SelectItemSortTypePopup::ChangeSelectedSortType);
}

void SelectItemSortTypePopup::ChangeSelectedSortType(ItemSortType sortType) {
  SortTypeChoices::Choose<SelectItemSortTypePopup, ItemSortType>(*this, kChoices, sortType);
}

engine::GameObject& BuildSelectItemSortTypePopup(engine::GameObject& parent) {
  auto& popup = BuildPopupFrame<SelectItemSortTypePopup>(parent, "SelectItemSortTypePopup");
  SortTypeChoices::Build<SelectItemSortTypePopup, ItemSortType>(popup, PopupWindow(popup), kChoices,
                                                                LocalizeUtil::GetItemSortTypeText);
  return popup.gameObject();
}

}  // namespace Vantor
