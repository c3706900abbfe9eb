/*
 * Ties each card sort type to its toggle and its button in one table, and lets the shared
 * SortTypeChoices templates build, wire and switch the choices from it. The builder has to run
 * before Init, which takes the starting type and the callback.
 */
#include "cards/SelectCardSortTypePopup.h"

#include "data/LocalizeUtil.h"
#include "framework/GlobalCanvasBuilder.h"
#include "items/SortTypeChoices.h"

namespace Vantor {
namespace {

using Popup = SelectCardSortTypePopup;
using Choice = SortTypeChoices::Choice<Popup, CardSortType>;
// Pointers to members let one constant table serve each popup instance. A new sort type needs a
// row here and the two fields that the row names.
constexpr Choice kChoices[] = {
    {CardSortType::Id, &Popup::_idObject, &Popup::_idButton},
    {CardSortType::Rarity, &Popup::_rarityObject, &Popup::_rarityButton},
    {CardSortType::Rank, &Popup::_rankObject, &Popup::_rankButton},
    {CardSortType::Level, &Popup::_levelObject, &Popup::_levelButton},
    {CardSortType::Cost, &Popup::_costObject, &Popup::_costButton},
    {CardSortType::Hp, &Popup::_hpObject, &Popup::_hpButton},
    {CardSortType::Atk, &Popup::_atkObject, &Popup::_atkButton},
    {CardSortType::Def, &Popup::_defObject, &Popup::_defButton},
};

}  // namespace

void SelectCardSortTypePopup::Init(CardSortType beforeType, DecideCallback onDecideSortType) {
  // The popup passes its own selection method along, so the shared code can change the choice
  // through it.
  SortTypeChoices::Init<Popup, CardSortType>(*this, kChoices, beforeType, std::move(onDecideSortType),
                                             &Popup::ChangeSelectedCartType);
}

void SelectCardSortTypePopup::ChangeSelectedCartType(CardSortType sortType) {
  SortTypeChoices::Choose<Popup, CardSortType>(*this, kChoices, sortType);
}

engine::GameObject& BuildSelectCardSortTypePopup(engine::GameObject& parent) {
  auto& popup = BuildPopupFrame<Popup>(parent, "SelectCardSortTypePopup");
  // Building from the same table as Init keeps the created buttons and the wired ones in step.
  SortTypeChoices::Build<Popup, CardSortType>(popup, PopupWindow(popup), kChoices, LocalizeUtil::GetCardSortTypeText);
  return popup.gameObject();
}

}  // namespace Vantor
