/*
 * Declares the screen for choosing a character: a cell, a view that is also the delegate of its
 * scroll list, and a presenter that joins view and model. The presenter fills the view's
 * std::function members, and the list pulls its contents through the delegate overrides.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "characters/CharaEnhanceSelectModel.h"
#include "data/CardParameterData.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "characters/CardListingControls.h"
#include "framework/MultiCellScrollList.h"
#include "framework/Presenter.h"
#include "framework/View.h"

namespace Vantor {

class BlockMultiTouchButton;
class CardListingControls;
class LargeCardIconUi;

// One card of the character list; it reports its index on tap and on long press.
class CharaEnhanceSelectCell : public PressableCardSubCell {
 public:
  engine::Ref<LargeCardIconUi> _cardIconUi;
  void UpdateView(const CardParameterData& card, CardSortType sortType, engine::SpritePtr sprite);
};

class CharaEnhanceSelectView : public View, public IMultiCellScrollListDelegate {
 public:
  // Cells per row: 7 cards fill rows of 3, 3 and 1.
  static constexpr int ColumnCount = 3;

  engine::Ref<BlockMultiTouchButton> TransitionToDeckSelectButton;
  engine::Ref<MultiCellScrollList> MemberScrollList;
  engine::Ref<CardListingControls> _listingControls;

  // The int here and in OnLongPressCharacter is the position in the displayed list, which changes
  // with filter and sort.
  std::function<void(int)> OnSelectCharacter;
  std::function<void(int)> OnLongPressCharacter;
  std::function<void(BattleUnitType)> OnChangeFilterType;
  std::function<void(CardSortType)> OnDecideSortType;
  std::function<void()> OnSwitchOrder;
  std::function<void()> OnClickDeckButton;
  // Returns a reference, so whatever is bound must hand out a vector that outlives the call.
  std::function<const std::vector<CardParameterData>&()> GetDisplayedCardParamList;

  void Init() override;
  void OnChangeListingCondition(const CardListingConditionData& condition);
  float ScrollPosition() const;
  void SetScrollPosition(float position);

  int NumberOfTotalSubCells() override;
  int NumberOfSubCellsPerParentCell() override { return ColumnCount; }
  void UpdateSubCell(MultiCellScrollListSubCell& subCell) override;
  void SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) override;

 private:
  engine::SpritePtr CardSprite(int32_t cardId);

  // Sprites by card id, filled ahead in Init and on later misses.
  std::map<int32_t, engine::SpritePtr> _cardSpriteDic;
  // Sort type of the last listing condition; Id holds only until the first one arrives.
  CardSortType _sortType = CardSortType::Id;
};

class CharaEnhanceSelectPresenter : public Presenter<CharaEnhanceSelectModel, CharaEnhanceSelectView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
