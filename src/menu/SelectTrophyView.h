#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "framework/MultiCellScrollList.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "menu/SelectTrophyModel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class TrophyUi;

// One trophy of the picker's grid: its badge, greyed unless it can be put on, and the in-use mark.
class SelectTrophySubCell : public MultiCellScrollListSubCell {
 public:
  engine::Ref<TrophyUi> _trophyUi;
  engine::Ref<BlockMultiTouchButton> SelectButton;
  engine::Ref<engine::GameObject> _inUseMark;

  // Both report the sub-cell's index.
  void Init(const SelectTrophyCellData& data, std::function<void(int)> onSelect, std::function<void(int)> onLongPress);
};

class SelectTrophyView : public View, public IMultiCellScrollListDelegate {
 public:
  static constexpr int ColumnCount = 4;

  engine::Ref<BlockMultiTouchButton> SwitchFilterButton;
  engine::Ref<MultiCellScrollList> ScrollList;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<engine::Label> _filterText;
  engine::Ref<engine::Label> _countText;
  engine::Ref<engine::GameObject> _emptyNotice;

  std::function<void()> OnClose;
  std::function<void()> OnSwitchFilter;
  std::function<void(int)> OnSelectCell;
  std::function<void(int)> OnLongPressCell;
  std::function<const std::vector<SelectTrophyCellData>&()> GetDisplayedCellList;

  void Init() override;
  void SetCount(int obtainedCount, int totalCount);
  // The filter's name, the empty-list notice (under Unobtained only) and the grid.
  void OnReloadDisplayedList(SelectTrophyFilterType filterType);

  int NumberOfTotalSubCells() override;
  int NumberOfSubCellsPerParentCell() override { return ColumnCount; }
  void UpdateSubCell(MultiCellScrollListSubCell& subCell) override;
  void SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) override;
};

class SelectTrophyPresenter : public Presenter<SelectTrophyModel, SelectTrophyView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
